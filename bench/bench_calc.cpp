#include "calc/OEEUnit.h"

#include <benchmark/benchmark.h>

// One evaluation of the constructor's figures, the common case of the
// window's "Berechnen".
static void BM_Berechne(benchmark::State& State) {
    TOEE Oee;
    for (auto _ : State) {
        Oee.Maschinentakt = 65;
        Oee.Standardtakt = 90;
        benchmark::DoNotOptimize(Oee.Berechne());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Berechne);

BENCHMARK_MAIN();
