// First derivative by the default 7-point least-squares window.
#include <benchmark/benchmark.h>

#include "DataEngineBenchCurve.h"

static void BM_Derivative(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CDataEngine engine(points);
    engine.Init();
    benchcurve::FillPeakCurve(engine, points);
    for (auto _ : state)
        engine.Derivative(0, points);  // the derivative of the derivative costs the same
    state.SetItemsProcessed(state.iterations() * points);
    engine.Release();
}
BENCHMARK(BM_Derivative)->Arg(benchcurve::kRunPoints)->Arg(benchcurve::kLongestPoints)->Unit(benchmark::kMillisecond);
