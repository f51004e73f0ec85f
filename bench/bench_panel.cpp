/*
 * Benchmarks a TOEEPanel shown offscreen in a 648×552 frame. It times Aktualisieren, the thirteen
 * setter calls, a synchronous repaint, and setters plus repaint together. Aufbau builds the frame
 * and panel freshly for each benchmark and settles pending events before timing starts. The
 * assigning benchmarks flip Satz between 0 and 1, so consecutive iterations use the two figure
 * sets in turn.
 */
#include "chart/OEEPanelUnit.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The thirteen figures the window assigns after an evaluation, in its
// order; two sets so that every assignment is a real change.
constexpr double Figuren[2][13] = {
    {1440, 480, 960, 900, 60, 180, 200, 520, 294.9, 113.4, 111.7, 30, 264.9},
    {1441, 481, 961, 901, 61, 181, 201, 521, 295.9, 114.4, 112.7, 31, 265.9}};

// F is indexed in the order the Figuren rows list the values: F[0] calendar time through F[12]
// good quantity.
void Zuweisen(TOEEPanel& P, const double (&F)[13]) {
    P.SetKalender(F[0]);
    P.SetPlanNichtProd(F[1]);
    P.SetAuftrag(F[2]);
    P.SetBetrieb(F[3]);
    P.SetUnterbrechungen(F[4]);
    P.SetStoerungen(F[5]);
    P.SetRuesten(F[6]);
    P.SetProduktion(F[7]);
    P.SetNutzen(F[8]);
    P.SetStockungen(F[9]);
    P.SetGeschwindigkeit(F[10]);
    P.SetQualitaet(F[11]);
    P.SetGutmenge(F[12]);
}

struct Aufbau {
    Aufbau() {
        Rahmen.resize(648, 552);
        // The panel is a child of Rahmen and is destroyed with it, so Aufbau never deletes it.
        Panel = new TOEEPanel(&Rahmen);
        Rahmen.show();
        Panel->setGeometry(0, 0, 648, 552);
        // Handles the show and layout events now, so the first timed iteration does not pay for
        // them.
        QCoreApplication::processEvents();
    }
    QWidget Rahmen;
    TOEEPanel* Panel = nullptr;
};

void BM_Aktualisieren(benchmark::State& State) {
    Aufbau A;
    for (auto _ : State)
        A.Panel->Aktualisieren();
}
BENCHMARK(BM_Aktualisieren);

void BM_DreizehnZuweisungen(benchmark::State& State) {
    Aufbau A;
    int Satz = 0;
    for (auto _ : State) {
        Zuweisen(*A.Panel, Figuren[Satz]);
        // XOR with 1 alternates 0, 1, 0, and each set differs by 1 in every figure.
        Satz ^= 1;
    }
}
BENCHMARK(BM_DreizehnZuweisungen);

// Paints the panel with all chains and rings, synchronously.
void BM_PanelMalen(benchmark::State& State) {
    Aufbau A;
    for (auto _ : State)
        A.Panel->repaint();
}
BENCHMARK(BM_PanelMalen);

// From the thirteen assignments to the painted chart.
void BM_ZuweisenUndMalen(benchmark::State& State) {
    Aufbau A;
    int Satz = 0;
    for (auto _ : State) {
        Zuweisen(*A.Panel, Figuren[Satz]);
        A.Panel->repaint();
        Satz ^= 1;
    }
}
BENCHMARK(BM_ZuweisenUndMalen);

} // namespace

int main(int Argc, char** Argv) {
    // An overwrite argument of 0 keeps a QT_QPA_PLATFORM value that is already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(Argc, Argv);
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
