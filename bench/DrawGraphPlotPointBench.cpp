#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/CyclicScanCurve.h"
#include "platform/RecordingDrawContext.h"
#include "platform/Saturate.h"
#include "view/DrawGraph.h"

namespace {

constexpr int kPoints = benchcurve::kPlotPoints;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

using Curve = benchcurve::ScanCurve;
using benchcurve::CyclicScan;

// The peer: a line point as PlotPoint placed it before lines were clipped at the box's edges,
// the map written out for every point and a point outside lifting the pen.
void PlotPointUnclipped(CDrawGraph& graph, plat::DrawContext& dc, float x, float y)
{
    const double xMin = graph.m_xMin;
    const double xMax = graph.m_xMax;
    const double tolerance = std::fabs(xMax - xMin) * 1e-6;
    if (!(x >= xMin - tolerance && x <= xMax + tolerance && y >= graph.m_yMin && y <= graph.m_yMax)) {
        graph.m_penUp = 1;
        return;
    }
    const int px = plat::SaturateToInt((graph.m_plotRight - graph.m_plotLeft) * (x - xMin) / (xMax - xMin));
    const int py = plat::SaturateToInt((graph.m_plotTop - graph.m_plotBottom) * (static_cast<double>(y) - graph.m_yMin) /
                                       (static_cast<double>(graph.m_yMax) - graph.m_yMin));
    graph.DrawPoint(dc, graph.m_plotLeft + px, graph.m_plotBottom + py);
}

void PlotPoint(CDrawGraph& graph, plat::DrawContext& dc, float x, float y)
{
    graph.PlotPoint(dc, x, y);
}

// Every point of the curve, one call each, into the recording context; the current range is
// `yRange` either side of zero (2e-6 holds the whole scan).
template <void (*Plot)(CDrawGraph&, plat::DrawContext&, float, float)>
void DrawCurve(benchmark::State& state, const Curve& curve, float yRange)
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
        graph.m_yMin = -yRange;
        graph.m_yMax = yRange;
        graph.CreateTools(dc);
        graph.SelectCurvePen(dc);
        graph.SelectSymbol(dc);
        graph.m_penUp = 1;
        for (int i = 0; i < kPoints; ++i) {
            Plot(graph, dc, curve.x[i], curve.y[i]);
        }
        graph.ReleaseTools(dc);
        recorded = dc.TotalPoints();
        benchmark::DoNotOptimize(recorded);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["recorded_points"] = static_cast<double>(recorded);
}

const Curve& Smooth()
{
    static const Curve curve = CyclicScan(0.0f);
    return curve;
}

// Noise of a tenth of the current range: nearly every point lands on a new logical position.
const Curve& Noisy()
{
    static const Curve curve = CyclicScan(0.4f);
    return curve;
}

void BM_PlotPointSmoothScan(benchmark::State& state)
{
    DrawCurve<PlotPoint>(state, Smooth(), 2e-6f);
}
BENCHMARK(BM_PlotPointSmoothScan)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlotPointSmoothScanUnclippedPeer(benchmark::State& state)
{
    DrawCurve<PlotPointUnclipped>(state, Smooth(), 2e-6f);
}
BENCHMARK(BM_PlotPointSmoothScanUnclippedPeer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlotPointNoisyScan(benchmark::State& state)
{
    DrawCurve<PlotPoint>(state, Noisy(), 2e-6f);
}
BENCHMARK(BM_PlotPointNoisyScan)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlotPointNoisyScanUnclippedPeer(benchmark::State& state)
{
    DrawCurve<PlotPointUnclipped>(state, Noisy(), 2e-6f);
}
BENCHMARK(BM_PlotPointNoisyScanUnclippedPeer)->Unit(benchmark::kMillisecond)->Iterations(3);

// A current range of half the scan's: the curve leaves the box above and below for long
// stretches, where every segment lies beyond one edge.
void BM_PlotPointLeavingTheBox(benchmark::State& state)
{
    DrawCurve<PlotPoint>(state, Smooth(), 0.5e-6f);
}
BENCHMARK(BM_PlotPointLeavingTheBox)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlotPointLeavingTheBoxUnclippedPeer(benchmark::State& state)
{
    DrawCurve<PlotPointUnclipped>(state, Smooth(), 0.5e-6f);
}
BENCHMARK(BM_PlotPointLeavingTheBoxUnclippedPeer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
