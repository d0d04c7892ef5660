#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/RecordingDrawContext.h"
#include "view/DrawGraph.h"

namespace {

constexpr int kPoints = 16'777'216;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Curve {
    std::vector<float> x;
    std::vector<float> y;
};

// A cyclic voltammogram of eight sweeps between -0.2 and 0.6 V: x goes back and forth, the
// current is a smooth wave with a little deterministic noise, as a slow scan sampled fast gives.
Curve CyclicScan(float noise)
{
    Curve curve;
    curve.x.resize(kPoints);
    curve.y.resize(kPoints);
    constexpr int kSweep = kPoints / 8;
    std::uint32_t seed = 12345;
    for (int i = 0; i < kPoints; ++i) {
        const int along = i % kSweep;
        const bool back = (i / kSweep) % 2 == 1;
        const float fraction = static_cast<float>(back ? kSweep - along : along) / kSweep;
        const float e = -0.2f + 0.8f * fraction;
        seed = seed * 1664525u + 1013904223u;
        const float jitter = (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * noise;
        curve.x[i] = e;
        curve.y[i] = 1e-6f * (std::sin(e * 12.0f) + (back ? -0.3f : 0.3f)) + jitter * 1e-6f;
    }
    return curve;
}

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
