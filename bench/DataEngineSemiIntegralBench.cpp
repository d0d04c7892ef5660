// The semi-integral is a full convolution, quadratic in the point count.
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
BENCHMARK(BM_SemiIntegral)->Arg(benchcurve::kRunPoints)->Iterations(1)->Unit(benchmark::kSecond);
