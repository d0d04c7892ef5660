#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/CyclicScanCurve.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtImageCanvas.h"
#include "view/DrawGraph.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The curve through CDrawGraph::PlotPoint into a 1920 x 1080 image through the QPainter context,
// as the view draws it; the context batches the line into polylines of a few points per column.
void DrawCurve(benchmark::State& state, const benchcurve::ScanCurve& curve)
{
    if (std::getenv("DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "izlab";
    char* argv[] = {name, nullptr};
    plat::QtApplication application(argc, argv);
    for (auto _ : state) {
        plat::QtImageCanvas canvas(kWidth, kHeight);
        plat::DrawContext& dc = canvas.Context();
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
        for (int i = 0; i < benchcurve::kPlotPoints; ++i)
            graph.PlotPoint(dc, curve.x[i], curve.y[i]);
        graph.ReleaseTools(dc);
        dc.Flush();
        benchmark::DoNotOptimize(canvas.Width());
    }
    state.SetItemsProcessed(state.iterations() * benchcurve::kPlotPoints);
}

void BM_QPainterPlotPointSmoothScan(benchmark::State& state)
{
    static const benchcurve::ScanCurve curve = benchcurve::CyclicScan(0.0f);
    DrawCurve(state, curve);
}
BENCHMARK(BM_QPainterPlotPointSmoothScan)->Unit(benchmark::kMillisecond)->Iterations(3);

// Noise of a tenth of the current range: nearly every point lands on a new logical position.
void BM_QPainterPlotPointNoisyScan(benchmark::State& state)
{
    static const benchcurve::ScanCurve curve = benchcurve::CyclicScan(0.4f);
    DrawCurve(state, curve);
}
BENCHMARK(BM_QPainterPlotPointNoisyScan)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
