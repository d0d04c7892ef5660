#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "circuit/CircuitModel.h"

// Wires two element ends of a benchmark circuit as the editor leaves them: the wire, and an entry
// in the link lists of both ends.
inline void WireBenchCircuit(CCircuitModel& model, std::int32_t a, std::int32_t b)
{
    for (const auto& [end, entry] : {std::pair{a, b}, std::pair{b, a}}) {
        CircuitElement& element = model.m_elements[static_cast<std::size_t>(std::abs(end))];
        std::int32_t& count = end < 0 ? element.leftCount : element.rightCount;
        (end < 0 ? element.leftLinks : element.rightLinks)[static_cast<std::size_t>(++count)] = entry;
    }
    CircuitWire& wire = model.m_wires[static_cast<std::size_t>(++model.m_wireCount)];
    wire.endA = a;
    wire.endB = b;
}
