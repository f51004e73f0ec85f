/*
 * Benchmarks one offscreen paint of a TBalkenKette and of a TRing, each placed at a fixed geometry
 * inside a 648×274 parent widget. The paint result is the image from PaintImage, whose bits are
 * kept from being optimised away. main selects the offscreen platform unless QT_QPA_PLATFORM is
 * already set. It then creates the QApplication before any widget exists and sets a German locale.
 */
#include "chart/BalkenKetteUnit.h"
#include "chart/RingUnit.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include <benchmark/benchmark.h>

// One paint of a chain and of a ring in the sizes the main window gives
// them; a chart refresh paints seven chains and four rings.

static void BM_BalkenKettePaint(benchmark::State& State) {
    QWidget Eltern;
    Eltern.resize(648, 274);
    TBalkenKette Kette(&Eltern);
    Kette.setGeometry(120, 139, 408, 30);
    Kette.SetBorderStyle(bsNone);
    Kette.SetMaxValue(1024);
    // The three bars sum to 784 of the maximum 1024, so the chain is about 77% filled.
    Kette.AddBalken(604, clLime, "Produktion");
    Kette.AddBalken(120, clBlue, QString::fromUtf8("Rüsten"));
    Kette.AddBalken(60, clRed, QString::fromUtf8("Störung"));
    // Borders are set per bar after adding, because each bar is an object of its own in the list.
    for (std::int32_t I = 0; I < Kette.BalkenListe().Count(); ++I)
        Kette.BalkenListe()[I]->SetBorderStyle(bsSingle);
    for (auto _ : State)
        benchmark::DoNotOptimize(Kette.PaintImage().constBits());
}
BENCHMARK(BM_BalkenKettePaint)->Unit(benchmark::kMicrosecond);

static void BM_RingPaint(benchmark::State& State) {
    QWidget Eltern;
    Eltern.resize(648, 274);
    TRing Ring(&Eltern);
    Ring.setGeometry(48, 0, 119, 134);
    Ring.SetMaxValue(784);
    // 604 of 784 gives a ring at about 77%, matching the chain's first bar.
    Ring.SetValue(604);
    Ring.SetCaption(QString::fromUtf8("Verfügbarkeit"));
    for (auto _ : State)
        benchmark::DoNotOptimize(Ring.PaintImage().constBits());
}
BENCHMARK(BM_RingPaint)->Unit(benchmark::kMicrosecond);

int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(Argc, Argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&Argc, Argv);
    // Arguments that the benchmark library did not consume end the run with exit code 1 before
    // anything is measured.
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
