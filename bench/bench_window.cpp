#include "bench/ImProgramm.h"
#include "calc/OEEUnit.h"
#include "chart/OEEPanelUnit.h"
#include "window/FormUnit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

// The evaluation path as the user meets it: a click on "Berechnen" in the
// shown main window, through the calculation, the 35 fields and the thirteen
// chart figures, to the repainted window. Two sets of entries take turns, so
// that every click changes every figure and the chart is rebuilt and redrawn.

namespace {

// The entries a take-over leaves in OEEBerechnung; "Berechnen" reads nothing
// else from the window.
struct TEingaben {
    double Auftragszeit;
    double Unterbrechungszeit;
    double Ruestzeit;
    double Stoerzeit;
    std::int32_t GezaehlteMenge;
    std::int32_t AusschussNachSensor;
    std::int32_t AusschussVorSensor;
    std::int32_t Liefermenge;
    double Maschinentakt;
    double Standardtakt;

    void Uebernehmen(TOEE& O) const {
        O.Auftragszeit = Auftragszeit;
        O.Unterbrechungszeit = Unterbrechungszeit;
        O.Ruestzeit = Ruestzeit;
        O.Stoerzeit = Stoerzeit;
        O.GezaehlteMenge = GezaehlteMenge;
        O.AusschussNachSensor = AusschussNachSensor;
        O.AusschussVorSensor = AusschussVorSensor;
        O.Liefermenge = Liefermenge;
        O.Maschinentakt = Maschinentakt;
        O.Standardtakt = Standardtakt;
    }
};

// The start figures and a second shift; both pass every check.
constexpr std::array<TEingaben, 2> Eingaben{{
    {960, 60, 200, 180, 25040, 1200, 1500, 23840, 65, 90},
    {900, 90, 150, 120, 20000, 800, 1000, 19200, 60, 80},
}};

// Counts the paints a widget receives.
class TMalZaehler : public QObject {
public:
    long long Anzahl = 0;

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override {
        if (Ereignis->type() == QEvent::Paint)
            ++Anzahl;
        return QObject::eventFilter(Objekt, Ereignis);
    }
};

TForm1* Fenster = nullptr;
// The window starts with the evaluation of the first set, so the second
// comes first; the turn carries over from one run to the next.
std::size_t Naechste = 1;

enum class TNeuzeichnen {
    // What the event loop does next: the posted update request repaints the
    // dirty regions (chart panel and changed fields) into the backing store.
    Ereignisschleife,
    // The whole window repainted at once (QWidget::repaint), an upper bound.
    GanzesFenster,
};

void Berechnen(benchmark::State& State, TNeuzeichnen Art) {
    auto* Knopf = Fenster->findChild<QPushButton*>("BerechneBtn");
    auto* Panel = Fenster->findChild<TOEEPanel*>("OEEPanel1");
    auto* OEEFeld = Fenster->findChild<QLineEdit*>("OEEEdit");
    if (!Knopf || !Panel || !OEEFeld) {
        State.SkipWithError("the window lacks BerechneBtn, OEEPanel1 or OEEEdit");
        return;
    }
    TMalZaehler Kette, Ring, Feld;
    Panel->Kette(0)->installEventFilter(&Kette);
    Panel->VF()->installEventFilter(&Ring);
    OEEFeld->installEventFilter(&Feld);

    // The first click moves the focus onto the button; leaving a period or
    // entry field takes the window's entries over, which is not part of the
    // evaluation. Afterwards the entries below are what "Berechnen" sees.
    QTest::mouseClick(Knopf, Qt::LeftButton);
    QCoreApplication::processEvents();
    Kette.Anzahl = Ring.Anzahl = Feld.Anzahl = 0;

    for (auto _ : State) {
        Eingaben[Naechste].Uebernehmen(*OEEBerechnung);
        Naechste = (Naechste + 1) % Eingaben.size();
        QTest::mouseClick(Knopf, Qt::LeftButton);
        if (Art == TNeuzeichnen::Ereignisschleife) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        } else {
            Fenster->repaint();
        }
    }

    // Proof that every click repainted chart and fields, and that the chart
    // shows the last evaluation.
    const auto Runden = static_cast<long long>(State.iterations());
    if (Kette.Anzahl < Runden || Ring.Anzahl < Runden || Feld.Anzahl < Runden)
        State.SkipWithError("a click went without a repaint of chart and fields");
    else if (Panel->Gutmenge() != OEEBerechnung->Gutmengenzeit ||
             Panel->Kalender() != OEEBerechnung->Kalenderzeit)
        State.SkipWithError("the chart does not show the last evaluation");
    Panel->Kette(0)->removeEventFilter(&Kette);
    Panel->VF()->removeEventFilter(&Ring);
    OEEFeld->removeEventFilter(&Feld);
}

void BM_BerechnenKlick(benchmark::State& State) {
    Berechnen(State, TNeuzeichnen::Ereignisschleife);
}
BENCHMARK(BM_BerechnenKlick)->Unit(benchmark::kMicrosecond);

// The same with a baseline set: every click also brings the factors'
// changes and the 31 fields' hints up to date, and chart and rings draw the
// baseline's marks. The other set of entries is the baseline, so every
// change is real.
void BM_BerechnenKlickMitVergleich(benchmark::State& State) {
    Fenster->VergleichMerken();
    if (!Fenster->Vergleich()) {
        State.SkipWithError("no baseline");
        return;
    }
    Berechnen(State, TNeuzeichnen::Ereignisschleife);
    auto* Aenderung = Fenster->findChild<QLabel*>("VerFaktorAenderung");
    if (!Aenderung || !Aenderung->isVisible() || Aenderung->text().isEmpty())
        State.SkipWithError("the factors show no change");
    Fenster->VergleichAufheben();
}
BENCHMARK(BM_BerechnenKlickMitVergleich)->Unit(benchmark::kMicrosecond);

void BM_BerechnenKlickGanzesFenster(benchmark::State& State) {
    Berechnen(State, TNeuzeichnen::GanzesFenster);
}
BENCHMARK(BM_BerechnenKlickGanzesFenster)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int Argc, char** Argv) {
    return BenchmarksImProgramm(Argc, Argv, &Fenster, true);
}
