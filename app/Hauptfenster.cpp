#include "app/Hauptfenster.h"

#include "chart/DiagrammZugang.h"
#include "window/AufBildschirmPlatzieren.h"
#include "window/Dokument.h"
#include "window/FormAktionen.h"
#include "window/FormUnit.h"
#include "window/MenueLeisteEinsetzen.h"

#include <QMenuBar>

#include <utility>

THauptfenster HauptfensterBauen() {
    // Screen readers read the chart.
    DiagrammZugangAnmelden();
    auto Fenster = std::make_unique<TForm1>();
    auto* Aktionen = new TFormAktionen(*Fenster);
    auto* Leiste = new QMenuBar;
    Aktionen->MenuesFuellen(*Leiste);
    // The bar sits above the form, so the window is placed with it.
    MenueLeisteEinsetzen(*Fenster, *Leiste);
    AufBildschirmPlatzieren(*Fenster);
    Aktionen->Dokument().Unveraendert();
    return {std::move(Fenster), Aktionen};
}
