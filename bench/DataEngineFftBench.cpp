// The in-place radix-2 FFT over the whole work arrays.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "DataEngineBenchCurve.h"

static void BM_Fft(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CDataEngine engine(points);
    engine.Init();
    benchcurve::FillPeakCurve(engine, points);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(engine.m_y.data(), engine.m_y.data() + points, engine.m_re.data());
        std::fill(engine.m_im.data(), engine.m_im.data() + points, 0.0f);
        state.ResumeTiming();
        engine.FFT(points);
    }
    state.SetItemsProcessed(state.iterations() * points);
    engine.Release();
}
BENCHMARK(BM_Fft)->Arg(benchcurve::kRunPoints)->Arg(1 << 20)->Arg(benchcurve::kLongestPoints)->Unit(benchmark::kMillisecond);
