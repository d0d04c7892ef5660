#include <benchmark/benchmark.h>

#include <memory>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"

namespace {

constexpr int kPoints = 16777216;

// One mouse move of the cursor read-out under Cursor Lock over a display range of 16,777,216
// points: the pointer lies beyond the last X of a rising series, so the snapping walk finds no
// crossing and runs over the whole range before it takes the last point, draws the cross and the
// text (on the unseen drawing a view without a window uses).
void BM_ReadoutSnapMove(benchmark::State& state)
{
    g_lengthSetting = 6;  // 16,777,216 points per array
    auto doc = std::make_unique<CIzDoc>();
    if (g_maxPoints < kPoints) {
        state.SkipWithError("the data arrays are too small");
        return;
    }
    for (int i = 0; i < kPoints; ++i) {
        const auto at = static_cast<std::size_t>(i);
        doc->m_xDisp[at] = doc->m_xRaw[at] = 0.9f * static_cast<float>(i) / kPoints;
        doc->m_yDisp[at] = 1e-6f;
    }
    for (ExperimentParams* header : {&doc->m_params, &doc->m_dataParams}) {
        header->technique = 0;
        header->pointCount = kPoints;
        header->displayFrom = 0;
        header->displayTo = kPoints;
    }
    doc->m_plotReady = 1;
    g_graphOptionB = 1;
    g_paintTechnique = 0;

    CIzView view(*doc);
    view.m_graphOrgX = 0;
    view.m_graphOrgY = 10000;
    view.m_graphExtX = 10000;
    view.m_graphExtY = 10000;
    view.m_xMin = 0.0f;
    view.m_xMax = 1.0f;
    const plat::Point pointer{view.DataToLogicalX(0.95f), 10000 - 5000};
    for (auto _ : state) {
        view.m_moveCount = 2;
        view.OnMouseMove(pointer);
        benchmark::DoNotOptimize(view.m_points[0]);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ReadoutSnapMove)->Unit(benchmark::kMillisecond);

}  // namespace
