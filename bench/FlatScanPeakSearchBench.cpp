// The peak search and the view's paint on the flat scans where every point is a candidate: a CV
// of 250,000 zero points at 1e-6 V per point with a 0.4 V peak width (each shape), the same with
// the width left 0 (the view's default), 60,000 points at width 0.1, and the longest arrays.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "dataproc/DataEngine.h"
#include "platform/RecordingDrawContext.h"
#include "view/IzView.h"

namespace {

constexpr float kInterval = 1e-6f;

// Arguments: points, peak width in hundredths of a volt, peak shape.
void BM_FindPeaksOnAFlatScan(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    CDataEngine engine(points);
    if (!engine.Init()) {
        state.SkipWithError("no room for the arrays");
        return;
    }
    for (int i = 0; i < points; ++i) {
        engine.m_x[i] = static_cast<float>(i) * kInterval;
        engine.m_y[i] = 0.0f;
    }
    engine.m_interval = kInterval;
    engine.m_minWidth = static_cast<float>(state.range(1)) / 100.0f;
    engine.m_peakShape = static_cast<int>(state.range(2));
    for (auto _ : state) {
        engine.FindPeaks(0, points);
        benchmark::DoNotOptimize(engine.m_peakCount);
    }
    state.SetItemsProcessed(state.iterations() * points);
    engine.Release();
}
BENCHMARK(BM_FindPeaksOnAFlatScan)
    ->Args({250000, 40, 0})
    ->Args({250000, 40, 1})
    ->Args({250000, 40, 2})
    ->Args({60000, 10, 0})
    ->Args({16777216, 40, 0})
    ->Unit(benchmark::kMillisecond);

// A whole paint of the view, results panel included, into the recording context. Arguments:
// points, peak width in hundredths of a volt (0: the view's default).
void BM_PaintAFlatScan(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    g_lengthSetting = 0;  // 262,144 points per array
    auto doc = std::make_unique<CIzDoc>();
    if (g_maxPoints < points) {
        state.SkipWithError("the data arrays are too small");
        return;
    }
    ExperimentParams& setup = doc->m_params;
    setup.technique = 0;
    setup.pointCount = points;
    setup.initE = 0.0f;
    setup.highE = static_cast<float>(points) * kInterval;
    setup.lowE = 0.0f;
    setup.initPolarity = 1.0f;
    setup.segments = 1.0f;
    setup.segmentFrom = 1;
    setup.segmentTo = 1;
    setup.sampleIntervalUsed = kInterval;
    setup.peakWidth = static_cast<float>(state.range(1)) / 100.0f;
    for (int i = 0; i < points; ++i) {
        doc->m_xRaw[static_cast<std::size_t>(i)] = static_cast<float>(i) * kInterval;
        doc->m_yRaw[static_cast<std::size_t>(i)] = 0.0f;
    }
    doc->m_paramText[0] = "CV";
    doc->CopyParamsToHeader();
    doc->PreparePlotData();
    doc->m_plotReady = 1;
    CIzView view(*doc);
    view.OnSize(1000, 700);
    plat::DeviceCaps caps;
    caps.widthPixels = 1000;
    caps.heightPixels = 700;
    for (auto _ : state) {
        plat::RecordingDrawContext dc(caps);
        view.OnDraw(dc);
        benchmark::DoNotOptimize(dc.Ops().size());
    }
}
BENCHMARK(BM_PaintAFlatScan)->Args({250000, 40})->Args({250000, 0})->Args({60000, 10})->Unit(benchmark::kMillisecond);

}  // namespace
