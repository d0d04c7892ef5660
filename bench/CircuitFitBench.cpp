// Equivalent-circuit fits of two circuits to their own noise-free spectra, from start values far
// from the true ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameGlobals.h"
#include "CircuitBenchWiring.h"
#include "circuit/CircuitModel.h"
#include "circuit/ElementTypeTable.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessUi.h"

namespace {

struct Element {
    std::int32_t type;
    float trueValue;
    float startValue;
};

// Slots 3 onwards with the type's parameter count, free count and fixed flags, at `value`.
void Place(CCircuitModel& model, const std::vector<Element>& elements, bool trueValues)
{
    model.m_elementCount = 2;
    for (const Element& e : elements) {
        CircuitElement& element = model.m_elements[static_cast<std::size_t>(++model.m_elementCount)];
        const ElementTypeDefaults& row = ElementTypeTable()[static_cast<std::size_t>(e.type - 1)];
        element.type = e.type;
        element.paramCount = row.paramCount;
        element.freeCount = row.freeCount;
        element.fixed = {row.fixed[0], row.fixed[1], row.fixed[2], 0, 0};
        element.value = {trueValues ? e.trueValue : e.startValue, 0.5f, 0.0f, 0.0f, 0.0f};
        model.m_savedValues[static_cast<std::size_t>(model.m_elementCount)] = element.value;
    }
}

// R1 in series with R2 parallel to C.
const std::vector<Element> kSeriesParallel = {{1, 20.0f, 35.0f}, {1, 1000.0f, 400.0f}, {2, 1e-6f, 5e-6f}};
void WireSeriesParallel(CCircuitModel& model)
{
    WireBenchCircuit(model, 1, -3);
    WireBenchCircuit(model, 3, -4);
    WireBenchCircuit(model, 3, -5);
    WireBenchCircuit(model, 4, -2);
    WireBenchCircuit(model, 5, -2);
}

// Rs, then Cdl parallel to Rct in series with a Warburg element.
const std::vector<Element> kRandles = {{1, 20.0f, 35.0f}, {2, 2e-5f, 5e-5f}, {1, 250.0f, 90.0f}, {4, 1e-3f, 3e-3f}};
void WireRandles(CCircuitModel& model)
{
    WireBenchCircuit(model, 1, -3);
    WireBenchCircuit(model, 3, -4);
    WireBenchCircuit(model, -4, -5);
    WireBenchCircuit(model, 5, -6);
    WireBenchCircuit(model, 4, -2);
    WireBenchCircuit(model, 6, -2);
}

// `points` frequencies from 100 kHz down to 0.1 Hz, the model's own impedance as the data.
void LoadSpectrum(CCircuitModel& model, std::int32_t points)
{
    model.m_dataCount = points;
    for (std::int32_t i = 0; i < points; ++i) {
        model.m_dataFreq[static_cast<std::size_t>(i)] = static_cast<float>(1e5 * std::pow(1e-6, double(i) / (points - 1)));
    }
    model.PrepareFitData();
    model.m_fitFirst = 0;
    model.m_fitLast = points;
    model.m_fitPointCount = points;
    model.EvaluatePoints(0, points - 1);
    std::copy_n(model.m_calcZRe.begin(), points, model.m_dataZre.begin());
    std::copy_n(model.m_calcZIm.begin(), points, model.m_dataZim.begin());
    model.PrepareFitData();
}

void FitOwnSpectrum(benchmark::State& state, const std::vector<Element>& elements, void (*wire)(CCircuitModel&))
{
    plat::HeadlessUi ui;
    plat::InstallUi(&ui);
    auto model = std::make_unique<CCircuitModel>();
    Place(*model, elements, true);
    wire(*model);
    LoadSpectrum(*model, static_cast<std::int32_t>(state.range(0)));
    plat::RecordingDrawContext dc(plat::DeviceCaps{800, 600});
    for (auto _ : state) {
        state.PauseTiming();
        dc.Clear();
        Place(*model, elements, false);
        g_circuitFitStop = 0;
        state.ResumeTiming();
        model->Fit(dc);
    }
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const double fitted = model->m_elements[k + 3].value[0];
        state.counters["rel_error_slot" + std::to_string(k + 3)] = std::fabs(fitted - elements[k].trueValue) / elements[k].trueValue;
    }
    state.counters["evaluations"] = static_cast<double>(model->m_fitEvaluations);
    state.counters["final_error"] = model->m_fitError;
    plat::InstallUi(nullptr);
}

void BM_FitSeriesParallel(benchmark::State& state)
{
    FitOwnSpectrum(state, kSeriesParallel, WireSeriesParallel);
}

void BM_FitRandlesWithWarburg(benchmark::State& state)
{
    FitOwnSpectrum(state, kRandles, WireRandles);
}

}  // namespace

BENCHMARK(BM_FitSeriesParallel)->Arg(60)->Arg(2599)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitRandlesWithWarburg)->Arg(60)->Arg(2599)->Iterations(1)->Unit(benchmark::kMillisecond);
