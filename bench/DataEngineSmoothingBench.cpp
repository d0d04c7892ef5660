// Least-squares smoothing (default 7-point and widest 49-point windows) and FFT smoothing.
#include <benchmark/benchmark.h>

#include "DataEngineBenchCurve.h"

static void BM_LeastSquaresSmoothing(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CDataEngine engine(points);
    engine.Init();
    benchcurve::FillPeakCurve(engine, points);
    engine.m_smoothPoints = static_cast<int>(state.range(1));
    for (auto _ : state)
        engine.Smooth(0, points);
    state.SetItemsProcessed(state.iterations() * points);
    engine.Release();
}
BENCHMARK(BM_LeastSquaresSmoothing)
    ->Args({benchcurve::kRunPoints, 7})
    ->Args({benchcurve::kRunPoints, 49})
    ->Args({benchcurve::kLongestPoints, 7})
    ->Args({benchcurve::kLongestPoints, 49})
    ->Unit(benchmark::kMillisecond);

static void BM_FftSmoothing(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CDataEngine engine(points);
    engine.Init();
    benchcurve::FillPeakCurve(engine, points);
    engine.m_smoothMethod = 1;
    engine.m_technique = 6;
    for (auto _ : state)
        engine.Smooth(0, points);
    state.SetItemsProcessed(state.iterations() * points);
    engine.Release();
}
BENCHMARK(BM_FftSmoothing)->Arg(benchcurve::kRunPoints)->Arg(benchcurve::kLongestPoints)->Unit(benchmark::kMillisecond);
