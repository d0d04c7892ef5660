// A whole CV simulation through CCvSimEngine::Run on the recording context: the solver with the
// live display's per-point drawing, without profiles and without delay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "platform/RecordingDrawContext.h"
#include "sim/CvSimEngine.h"

namespace {

std::unique_ptr<CCvSimEngine> Mechanism(const std::u16string& letters, const std::vector<std::u16string>& lines)
{
    auto engine = std::make_unique<CCvSimEngine>(g_maxPoints);
    engine->m_speciesCount = static_cast<int>(letters.size());
    for (std::size_t k = 0; k < letters.size(); ++k) {
        engine->m_speciesLetters[k + 1] = letters[k];
    }
    engine->m_reactionCount = static_cast<int>(lines.size());
    for (std::size_t j = 0; j < lines.size(); ++j) {
        std::copy(lines[j].begin(), lines[j].end(), engine->m_lineSlots.begin() + static_cast<std::ptrdiff_t>(8 * j));
        engine->m_k0[j + 1] = 10.0;
        engine->m_e0[j + 1] = 1.0;
    }
    engine->m_conc[1] = 0.001;
    engine->m_showProfiles = 0;
    engine->m_dimensionless = 0;
    engine->m_initE = 0.5f;
    engine->m_highE = 0.5f;
    engine->m_lowE = -0.5f;
    engine->m_sweepSegments = 2.0f;
    return engine;
}

void RunSimulation(benchmark::State& state, const std::u16string& letters, const std::vector<std::u16string>& lines,
                   int extraBulkSpecies)
{
    for (auto _ : state) {
        auto engine = Mechanism(letters, lines);
        if (extraBulkSpecies > 0) {
            engine->m_conc[static_cast<std::size_t>(extraBulkSpecies)] = 0.001;
        }
        plat::RecordingDrawContext dc(plat::DeviceCaps{1920, 1080});
        benchmark::DoNotOptimize(engine->Run(dc));
        state.counters["points"] = engine->m_pointCount;
    }
}

void BM_CvSimulationReversibleCouple(benchmark::State& state)
{
    RunSimulation(state, u"AB", {u"A+e=B"}, 0);
}

void BM_CvSimulationNineSpeciesSecondOrder(benchmark::State& state)
{
    RunSimulation(state, u"ABCDFGHIJ",
                  {u"A+e=B", u"B=C", u"C+e=D", u"D=F", u"F+e=G", u"G=H", u"H+e=I", u"I+J=A"}, 9);
}

}  // namespace

BENCHMARK(BM_CvSimulationReversibleCouple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvSimulationNineSpeciesSecondOrder)->Unit(benchmark::kMillisecond);
