#include "app/Hauptfenster.h"
#include "bench/ImProgramm.h"
#include "window/FormAktionen.h"
#include "window/FormUnit.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <memory>

// The window's share of start-up in CPU time, which a busy machine disturbs
// less than the launch-to-window time of bench/startup/run: building the main
// window from its form resource, its first evaluation display included, and
// showing and painting it once.

namespace {

void BM_FensterAufbauen(benchmark::State& State) {
    for (auto _ : State) {
        auto Fenster = HauptfensterBauen().Fenster;
        Fenster->show();
        Fenster->repaint();
        benchmark::DoNotOptimize(Fenster.get());
        Fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_FensterAufbauen)->Unit(benchmark::kMillisecond);

// What the keyboard and context-menu commands add to the window's
// construction: their actions, shortcuts and menus, built and removed again.
void BM_AktionenEinrichten(benchmark::State& State) {
    TForm1 Fenster;
    for (auto _ : State) {
        auto Aktionen = std::make_unique<TFormAktionen>(Fenster);
        benchmark::DoNotOptimize(Aktionen.get());
    }
}
BENCHMARK(BM_AktionenEinrichten)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int Argc, char** Argv) {
    return BenchmarksImProgramm(Argc, Argv, nullptr, false);
}
