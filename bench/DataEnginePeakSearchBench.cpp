// Peak search by derivative zero crossings (Gaussian shape) and by width, over a curve with a
// peak every 2000 points.
#include <benchmark/benchmark.h>

#include "DataEngineBenchCurve.h"

static void BM_FindPeaks(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CDataEngine engine(points);
    engine.Init();
    benchcurve::FillPeakCurve(engine, points);
    engine.m_minWidth = 0.2f;
    for (auto _ : state) {
        engine.FindPeaks(0, points);
        benchmark::DoNotOptimize(engine.m_peakCount);
    }
    state.SetItemsProcessed(state.iterations() * points);
    engine.Release();
}
BENCHMARK(BM_FindPeaks)->Arg(benchcurve::kRunPoints)->Arg(benchcurve::kLongestPoints)->Unit(benchmark::kMillisecond);

static void BM_FindPeaksByWidth(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CDataEngine engine(points);
    engine.Init();
    benchcurve::FillPeakCurve(engine, points);
    engine.m_minWidth = 0.05f;
    engine.m_maxWidth = 1.0f;
    engine.m_peakPolarity = 0;
    for (auto _ : state) {
        engine.FindPeaksByWidth(0, points);
        benchmark::DoNotOptimize(engine.m_peakCount);
    }
    state.SetItemsProcessed(state.iterations() * points);
    engine.Release();
}
BENCHMARK(BM_FindPeaksByWidth)
    ->Arg(benchcurve::kRunPoints)
    ->Arg(benchcurve::kLongestPoints)
    ->Unit(benchmark::kMillisecond);
