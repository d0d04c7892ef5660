// The semi-integral: the convolution of the data with the Grunwald weights over the whole range,
// at the shortest and the longest data length (its peer: bench/scipy_semi.py).
#include <benchmark/benchmark.h>

#include "DataEngineBenchCurve.h"

static void BM_SemiIntegral(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CDataEngine engine(points);
    engine.Init();
    benchcurve::FillPeakCurve(engine, points);
    for (auto _ : state)
        engine.SemiIntegral(0, points);
    state.SetItemsProcessed(state.iterations() * points);
    engine.Release();
}
BENCHMARK(BM_SemiIntegral)->Arg(benchcurve::kRunPoints)->Arg(benchcurve::kLongestPoints)->Unit(benchmark::kMillisecond);
