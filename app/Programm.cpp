#include "app/Programm.h"

#include "app/Aufruf.h"
#include "app/Ausgabe.h"
#include "app/Befehlszeile.h"
#include "app/Hauptfenster.h"
#include "app/Konsole.h"
#include "calc/OEEUnit.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "version/vinfo.h"
#include "window/FormAktionen.h"
#include "window/FormUnit.h"
#include "window/VerlaufFenster.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <iostream>
#include <memory>
#include <utility>

namespace {
void Melden(const std::exception& Fehler) {
    std::cerr << "oee-rechner: " << Fehler.what() << std::endl;
}

// The program takes no command-line arguments, so Qt must not read any
// either (-reverse, -style, -stylesheet ...): the application object sees
// only the program's name. What Qt reads from the environment still counts.
struct TNurName {
    explicit TNurName(int Argc, char** Argv)
        : Werte{Argc > 0 && Argv[0] ? Argv[0] : Ersatz, nullptr} {}
    int Anzahl = 1;
    char Ersatz[12] = "oee-rechner";
    char* Werte[2];
};

// Once the event loop runs: the file named opens in the main window (one
// that cannot be opened gets the reader's message, and the start figures
// stay); with --verlauf the series window reads its paths. A bad value is
// shown, and the rest still done.
void AufrufAusfuehren(TFormAktionen& Aktionen, const TAufruf& Aufruf) {
    QMetaObject::invokeMethod(
        &Aktionen,
        [&Aktionen, Aufruf] {
            Geschuetzt([&] {
                if (!Aufruf.Fehler.isEmpty())
                    ShowMessage(Aufruf.Fehler.join(QLatin1Char('\n')));
                if (Aufruf.MitVerlauf) {
                    TVerlaufFenster& Verlauf = Aktionen.VerlaufZeigen();
                    Verlauf.SetGruppierung(Aufruf.Gruppierung);
                    Verlauf.Hinzufuegen(Aufruf.Verlauf);
                }
            });
            if (!Aufruf.Datei.isEmpty())
                Aktionen.DateiOeffnen(Aufruf.Datei);
        },
        Qt::QueuedConnection);
}

// The start-up error goes to stderr first: without a display that is all
// the user can be shown. Then, for a start from a menu, into the box.
int StartFehler(TNurName& Argumente, const std::exception& Fehler) {
    Melden(Fehler);
    TApplication Anwendung(Argumente.Anzahl, Argumente.Werte);
    TApplication::HandleException(Fehler);
    return 1;
}

// --ausgabe and --help show nothing: they run on a platform of their own,
// whatever the session offers, so that they work where there is no display.
// Their stderr carries the program's own German lines only: Qt's warnings
// (a missing runtime folder, a font the offscreen platform lacks) stay out.
int OhneFenster(TNurName& Argumente, const TAufruf& Aufruf) {
    qputenv("QT_QPA_PLATFORM", PlattformOhneFenster());
    QLoggingCategory::setFilterRules(
        QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    TApplication Anwendung(Argumente.Anzahl, Argumente.Werte);
    try {
        return OhneFensterAusfuehren(Aufruf);
    } catch (const std::exception& Fehler) {
        Melden(Fehler);
        return 1;
    }
}
} // namespace

int Programm(int& Argc, char** Argv, const TFensterGezeigt& Gezeigt) {
    TNurName Argumente(Argc, Argv);
    const TAufruf Aufruf = AufrufLesen(Befehlszeile(Argc, Argv));
    if (Aufruf.OhneFenster())
        KonsoleAnbinden();
    OEEUnitInitialisieren();
    try {
        VInfoInitialisieren();
    } catch (const std::exception& Fehler) {
        const int Ergebnis =
            Aufruf.OhneFenster() ? (Melden(Fehler), 1) : StartFehler(Argumente, Fehler);
        OEEUnitFinalisieren();
        return Ergebnis;
    }
    if (Aufruf.OhneFenster()) {
        const int Ergebnis = OhneFenster(Argumente, Aufruf);
        VInfoFinalisieren();
        OEEUnitFinalisieren();
        return Ergebnis;
    }

    int Ergebnis = 1;
    TApplication Anwendung(Argumente.Anzahl, Argumente.Werte);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("oee-rechner"));
    std::unique_ptr<TForm1> Fenster;
    try {
        THauptfenster Haupt = HauptfensterBauen();
        Fenster = std::move(Haupt.Fenster);
        Fenster->show();
        AufrufAusfuehren(*Haupt.Aktionen, Aufruf);
        if (Gezeigt)
            Gezeigt(*Fenster);
        Ergebnis = TApplication::exec();
    } catch (const std::exception& Fehler) {
        // The Windows program has no console: the box is what the user sees.
        Melden(Fehler);
        TApplication::HandleException(Fehler);
    } catch (...) {
        std::cerr << "oee-rechner: Unbekannter Fehler." << std::endl;
        TApplication::HandleUnknownException();
    }

    // The module finalisations come before the window goes: it does not use
    // either global while it is destroyed.
    VInfoFinalisieren();
    OEEUnitFinalisieren();
    Fenster.reset();
    return Ergebnis;
}
