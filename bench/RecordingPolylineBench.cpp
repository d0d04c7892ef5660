#include <benchmark/benchmark.h>

#include <vector>

#include "platform/PolylineBatcher.h"
#include "platform/RecordingDrawContext.h"

namespace {

constexpr int kPoints = 1'000'000;

// A cyclic scan drawn into the graph's 10000 x 10000 space on a 1000 x 700 pixel view.
std::vector<plat::Point> ScanCurve()
{
    std::vector<plat::Point> curve;
    curve.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const int phase = i % 200'000;
        const int x = phase < 100'000 ? phase / 10 : (200'000 - phase) / 10;
        curve.push_back({x, 5000 + (x * 7 + i) % 3000});
    }
    return curve;
}

plat::DeviceCaps View()
{
    plat::DeviceCaps caps;
    caps.widthPixels = 1000;
    caps.heightPixels = 700;
    return caps;
}

void UseGraphMapping(plat::DrawContext& dc)
{
    dc.SetWindowExt({10000, 10000});
    dc.SetViewportOrg({0, 700});
    dc.SetViewportExt({1000, -700});
}

void BM_RecordingPolyline(benchmark::State& state)
{
    const std::vector<plat::Point> curve = ScanCurve();
    for (auto _ : state) {
        plat::RecordingDrawContext dc(View());
        UseGraphMapping(dc);
        dc.Polyline(curve);
        benchmark::DoNotOptimize(dc.TotalPoints());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_RecordingPolyline)->Unit(benchmark::kMillisecond);

// The way the plotting engine draws a curve: one LineTo per point.
void BM_RecordingLineTo(benchmark::State& state)
{
    const std::vector<plat::Point> curve = ScanCurve();
    for (auto _ : state) {
        plat::RecordingDrawContext dc(View());
        UseGraphMapping(dc);
        dc.MoveTo(curve.front());
        for (std::size_t i = 1; i < curve.size(); ++i)
            dc.LineTo(curve[i]);
        benchmark::DoNotOptimize(dc.Ops().size());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_RecordingLineTo)->Unit(benchmark::kMillisecond);

// What a screen backend does with the same curve: map to pixels and reduce per column.
void BM_PolylineBatcherOnDevicePixels(benchmark::State& state)
{
    const std::vector<plat::Point> curve = ScanCurve();
    plat::Mapping mapping;
    mapping.SetWindowExt({10000, 10000});
    mapping.SetViewportOrg({0, 700});
    mapping.SetViewportExt({1000, -700});
    std::size_t emitted = 0;
    for (auto _ : state) {
        plat::PolylineBatcher batcher([&](std::span<const plat::Point> polyline) { emitted += polyline.size(); });
        batcher.MoveTo(mapping.LogicalToDevice(curve.front()));
        for (std::size_t i = 1; i < curve.size(); ++i)
            batcher.LineTo(mapping.LogicalToDevice(curve[i]));
        batcher.Flush();
    }
    benchmark::DoNotOptimize(emitted);
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PolylineBatcherOnDevicePixels)->Unit(benchmark::kMillisecond);

}  // namespace
