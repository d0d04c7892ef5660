#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "circuit/CircuitPoint.h"

namespace plat {
class BinaryExchange;
}

// One wire between two element ends. The same 180 little-endian bytes are the wire record of the
// circuit file and of the data file.
struct CircuitWire {
    static constexpr std::size_t kPointSlots = 21;

    std::int32_t endA = 0;  // end references (see CircuitElement)
    std::int32_t endB = 0;
    std::int32_t pointCount = 0;
    // Point 0 holds the position of endA, point 20 that of endB, points 1 to pointCount the
    // drawn polyline.
    std::array<CircuitPoint, kPointSlots> points{};
};

static_assert(offsetof(CircuitWire, endA) == 0);
static_assert(offsetof(CircuitWire, endB) == 4);
static_assert(offsetof(CircuitWire, pointCount) == 8);
static_assert(offsetof(CircuitWire, points) == 12);
static_assert(sizeof(CircuitPoint) == 8);
static_assert(sizeof(CircuitWire) == 180);

// Reads or writes one wire record field by field.
void ExchangeCircuitWire(plat::BinaryExchange& io, CircuitWire& wire);
