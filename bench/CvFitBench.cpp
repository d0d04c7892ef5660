// A one-reaction CV fit (ko, Eo and alpha free, the capacitance fixed) on 1,000 points simulated
// by the CV simulator: preparation, guesses and the simplex search to a target error of 1e-4.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/DocGlobals.h"
#include "platform/RecordingDrawContext.h"
#include "sim/CvFitEngine.h"
#include "sim/CvSimEngine.h"

namespace {

void Mechanism(CvSolverState& state)
{
    state.m_speciesCount = 2;
    state.m_speciesLetters[1] = u'A';
    state.m_speciesLetters[2] = u'B';
    state.m_reactionCount = 1;
    const std::u16string line = u"A+e=B";
    std::copy(line.begin(), line.end(), state.m_lineSlots.begin());
    state.m_diff[1] = state.m_diff[2] = 1e-5;
    state.m_tempC = 25.0;
    state.m_initE = 0.3f;
    state.m_highE = 0.3f;
    state.m_lowE = -0.2f;
    state.m_initPolarity = 0.0f;
    state.m_segments = 2.0f;
    state.m_sweepSegments = 2.0f;
    state.m_scanRate = 0.1f;
    state.m_sampleInterval = 0.001f;
}

void BM_CvFitOneReactionThreeFree(benchmark::State& state)
{
    CCvSimEngine sim(g_maxPoints);
    Mechanism(sim);
    sim.m_conc[1] = 0.001;
    sim.m_showProfiles = 0;
    sim.m_dimensionless = 0;
    sim.m_k0[1] = 0.005;
    sim.m_e0[1] = 0.05;
    sim.m_alpha[1] = 0.5;
    sim.m_capacitance = 10.0;
    plat::RecordingDrawContext simDc(plat::DeviceCaps{640, 480});
    sim.Run(simDc);
    auto fit = std::make_unique<CCvFitEngine>();
    for (auto _ : state) {
        Mechanism(*fit);
        fit->m_dimensionless = 0;
        fit->m_system = 0;
        fit->m_pointCount = sim.m_pointCount;
        fit->m_windowLow = fit->m_lowE;
        fit->m_windowHigh = fit->m_highE;
        std::copy_n(sim.m_y.begin(), sim.m_pointCount, fit->m_expCurrent.begin());
        const auto [low, high] = std::minmax_element(sim.m_y.begin(), sim.m_y.begin() + sim.m_pointCount);
        fit->m_maxIndex = static_cast<int>(high - sim.m_y.begin());
        fit->m_minIndex = static_cast<int>(low - sim.m_y.begin());
        fit->m_simK0[1] = 0.02f;
        fit->m_simE0[1] = 0.0f;
        fit->m_simAlpha[1] = 0.4f;
        fit->m_simCapacitance = 10.0f;
        fit->m_evaluations = 0;
        fit->m_restartCount = 0;
        if (!fit->Prepare()) {
            state.SkipWithError("the fit could not be prepared");
            return;
        }
        fit->StartSimplex(0);
        fit->m_stride = 1;
        fit->m_targetError = 1e-4;
        fit->m_fitK0[1] = 0.02f;
        fit->m_fitE0[1] = 0.0f;
        fit->m_fitAlpha[1] = 0.4f;
        fit->m_fitCapacitance = 10.0f;
        fit->m_fixCapacitance = 1;
        fit->BuildFreeParameters();
        fit->m_currentError = fit->FitError(fit->m_x, true);
        fit->m_best = fit->m_x;
        fit->m_bestError = fit->m_currentError;
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480});
        fit->StartSimplex(1);
        benchmark::DoNotOptimize(fit->RunSimplex(dc));
        state.counters["points"] = fit->m_pointCount;
        state.counters["evaluations"] = fit->m_evaluations;
        state.counters["error"] = fit->m_bestError;
    }
}

}  // namespace

BENCHMARK(BM_CvFitOneReactionThreeFree)->Unit(benchmark::kMillisecond)->Iterations(1);
