#include <benchmark/benchmark.h>

#include "bench/CyclicScanCurve.h"
#include "platform/RecordingDrawContext.h"
#include "view/DrawGraph.h"

namespace {

constexpr int kPoints = benchcurve::kPlotPoints;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

using Curve = benchcurve::ScanCurve;
using benchcurve::CyclicScan;

void DrawCurve(benchmark::State& state, const Curve& curve)
{
    std::size_t recorded = 0;
    for (auto _ : state) {
        plat::DeviceCaps caps;
        caps.widthPixels = kWidth;
        caps.heightPixels = kHeight;
        plat::RecordingDrawContext dc(caps);
        dc.SetWindowExt({10000, 10000});
        dc.SetViewportOrg({0, kHeight});
        dc.SetViewportExt({kWidth, -kHeight});
        CDrawGraph graph;
        graph.m_deviceWidth = kWidth;
        graph.m_deviceHeight = kHeight;
        graph.m_xMin = -0.2f;
        graph.m_xMax = 0.6f;
        graph.m_yMin = -2e-6f;
        graph.m_yMax = 2e-6f;
        graph.CreateTools(dc);
        graph.SelectCurvePen(dc);
        graph.SelectSymbol(dc);
        graph.m_penUp = 1;
        for (int i = 0; i < kPoints; ++i) {
            graph.PlotPoint(dc, curve.x[i], curve.y[i]);
        }
        graph.ReleaseTools(dc);
        recorded = dc.TotalPoints();
        benchmark::DoNotOptimize(recorded);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["recorded_points"] = static_cast<double>(recorded);
}

void BM_PlotPointSmoothScan(benchmark::State& state)
{
    static const Curve curve = CyclicScan(0.0f);
    DrawCurve(state, curve);
}
BENCHMARK(BM_PlotPointSmoothScan)->Unit(benchmark::kMillisecond)->Iterations(3);

// Noise of a tenth of the current range: nearly every point lands on a new logical position.
void BM_PlotPointNoisyScan(benchmark::State& state)
{
    static const Curve curve = CyclicScan(0.4f);
    DrawCurve(state, curve);
}
BENCHMARK(BM_PlotPointNoisyScan)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
