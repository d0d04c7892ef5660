// A 2600-point impedance simulation of a 17-element equivalent circuit.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "circuit/CircuitModel.h"

namespace {

void Link(CCircuitModel& model, std::int32_t end, std::int32_t entry)
{
    CircuitElement& element = model.m_elements[static_cast<std::size_t>(std::abs(end))];
    std::int32_t& count = end < 0 ? element.leftCount : element.rightCount;
    (end < 0 ? element.leftLinks : element.rightLinks)[static_cast<std::size_t>(++count)] = entry;
}

void Wire(CCircuitModel& model, std::int32_t a, std::int32_t b)
{
    Link(model, a, b);
    Link(model, b, a);
    CircuitWire& wire = model.m_wires[static_cast<std::size_t>(++model.m_wireCount)];
    wire.endA = a;
    wire.endB = b;
}

std::int32_t Add(CCircuitModel& model, std::int32_t type, float v0, float v1 = 0.0f)
{
    const std::int32_t slot = ++model.m_elementCount;
    model.m_elements[static_cast<std::size_t>(slot)].type = type;
    model.m_elements[static_cast<std::size_t>(slot)].value = {v0, v1, 0.0f, 0.0f, 0.0f};
    return slot;
}

// A transmission-line ladder: Rs, then eight stages of a constant phase element to terminal 2
// and a resistor onwards; the last stage ends in a Warburg element.
std::unique_ptr<CCircuitModel> Ladder()
{
    auto model = std::make_unique<CCircuitModel>();
    const std::int32_t rs = Add(*model, 1, 15.0f);
    Wire(*model, 1, -rs);
    std::int32_t node = rs;
    for (int stage = 0; stage < 8; ++stage) {
        const std::int32_t q = Add(*model, 5, 1e-5f, 0.85f);
        const std::int32_t r = Add(*model, stage == 7 ? 4 : 1, stage == 7 ? 2e-3f : 40.0f);
        Wire(*model, node, -q);
        Wire(*model, -q, -r);
        Wire(*model, q, -2);
        node = r;
    }
    Wire(*model, node, -2);
    model->m_lowFreq = 1e-3f;
    model->m_highFreq = 9e7f;
    model->m_pointsPerDecade = 237;
    return model;
}

void BM_Simulate2600PointsOf17Elements(benchmark::State& state)
{
    const auto model = Ladder();
    for (auto _ : state) {
        if (model->Simulate() != 1) state.SkipWithError("simulation refused");
        benchmark::DoNotOptimize(model->m_calcZRe.data());
    }
    state.counters["points"] = model->m_pointCount;
    state.counters["elements"] = model->m_elementCount - 2;
    state.SetItemsProcessed(state.iterations() * model->m_pointCount);
}

}  // namespace

BENCHMARK(BM_Simulate2600PointsOf17Elements)->Unit(benchmark::kMillisecond);
