#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "dataproc/DataEngine.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/DataProcTemplates.h"

namespace {

// The whole command as the menu runs it: the dialog answered with OK, the engine built, the data
// length copied in and out, the blocks processed, the display rebuilt.
struct CommandBench {
    explicit CommandBench(int lengthSetting)
    {
        plat::InstallUi(&ui);
        plat::InstallDialogBackend(&dialogs);
        g_lengthSetting = lengthSetting;
        doc = std::make_unique<CIzDoc>();
        ExperimentParams& p = doc->m_params;
        p.technique = TechId::IT;
        p.pointCount = g_maxPoints;
        p.sampleIntervalUsed = 0.001f;
        p.segments = 1.0f;
        for (int i = 0; i < g_maxPoints; ++i) {
            const auto at = static_cast<std::size_t>(i);
            doc->m_xRaw[at] = 0.001f * static_cast<float>(i);
            doc->m_yRaw[at] = std::sin(0.001f * static_cast<float>(i)) + 0.01f * static_cast<float>(i % 7);
        }
        doc->CopyParamsToHeader();
        doc->m_dataParams.displayFrom = 0;
        doc->m_dataParams.displayTo = g_maxPoints;
        doc->m_procOptions.fill(0);  // the raw data stay as they are from one run to the next
    }
    ~CommandBench()
    {
        plat::InstallDialogBackend(nullptr);
        plat::InstallUi(nullptr);
        g_lengthSetting = 0;
    }

    void Run(int dialogId, void (CIzDoc::*command)())
    {
        dialogs.Script(dialogId, plat::HeadlessDialogScript().PressOk());
        (doc.get()->*command)();
    }

    plat::HeadlessUi ui;
    plat::HeadlessDialogBackend dialogs;
    std::unique_ptr<CIzDoc> doc;
};

// range(0): the Data Length setting, 0 (262,144 points) or 6 (16,777,216 points).
void BM_SmoothCommand(benchmark::State& state)
{
    CommandBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.Run(kIddSmooth, &CIzDoc::OnSmooth);
    }
    state.SetItemsProcessed(state.iterations() * g_maxPoints);
}
BENCHMARK(BM_SmoothCommand)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_DerivativesCommand(benchmark::State& state)
{
    CommandBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench.Run(kIddDeriv, &CIzDoc::OnDerivatives);
    }
    state.SetItemsProcessed(state.iterations() * g_maxPoints);
}
BENCHMARK(BM_DerivativesCommand)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);

// The numeric work of the Smooth command above alone: the same data already in the engine's
// arrays, one least-squares pass over all points with the command's settings.
void BM_SmoothWork(benchmark::State& state)
{
    CommandBench bench(static_cast<int>(state.range(0)));
    const CIzDoc& doc = *bench.doc;
    CDataEngine engine(g_maxPoints);
    engine.Init();
    engine.m_smoothMethod = doc.m_smoothMethod;
    engine.m_smoothPoints = doc.m_smoothPoints;
    engine.m_technique = doc.m_params.technique;
    engine.m_interval = doc.m_params.sampleIntervalUsed;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(doc.m_yRaw.begin(), doc.m_yRaw.end(), engine.m_y.data());
        state.ResumeTiming();
        engine.Smooth(0, g_maxPoints);
        benchmark::DoNotOptimize(engine.m_y.data());
    }
    engine.Release();
    state.SetItemsProcessed(state.iterations() * g_maxPoints);
}
BENCHMARK(BM_SmoothWork)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);

// The best exact fit of order 6 over 128,000 fit points: 18,285 point sets of seven, each
// solved and its relative squared error summed over every fit point.
void BM_BestExactFit(benchmark::State& state)
{
    constexpr int kPoints = 128000;
    CDataEngine engine(262144);
    engine.Init();
    for (int i = 0; i < kPoints; ++i) {
        const double x = 0.00001 * i;
        engine.m_re[static_cast<std::size_t>(i)] = static_cast<float>(x);
        engine.m_im[static_cast<std::size_t>(i)] = static_cast<float>(1.0 + x - 0.3 * x * x + 0.01 * std::sin(50 * x));
        engine.m_x[static_cast<std::size_t>(i)] = static_cast<float>(x);
    }
    engine.m_fitPoints = kPoints;
    engine.m_count = kPoints;
    for (auto _ : state) {
        engine.m_order = 6;
        engine.FitBestExactPolynomial();
        benchmark::DoNotOptimize(engine.m_aux[100]);
    }
    engine.Release();
}
BENCHMARK(BM_BestExactFit)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
