// Building an engine and dropping it: documents may do it on every repaint.
#include <benchmark/benchmark.h>

#include "dataproc/DataEngine.h"

static void BM_DataEngineInitRelease(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CDataEngine engine(points);
        benchmark::DoNotOptimize(engine.Init());
        engine.Release();
    }
}
BENCHMARK(BM_DataEngineInitRelease)->Arg(262144)->Arg(16777216)->Unit(benchmark::kMicrosecond);
