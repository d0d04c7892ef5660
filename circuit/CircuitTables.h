#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "circuit/CircuitElement.h"
#include "circuit/CircuitWire.h"

// The element and wire tables of one circuit with their counts, as a data file or a circuit file
// carries them. Slot 0 of each table is never used; slots 1 and 2 are the terminals.
struct CircuitTables {
    static constexpr std::size_t kElementSlots = 21;
    static constexpr std::size_t kWireSlots = 41;
    static constexpr std::int32_t kMaxElementCount = 19;  // the editor never inserts beyond it
    static constexpr std::int32_t kMaxWireCount = 40;
    static constexpr std::int32_t kMaxWirePoints = 20;

    std::int32_t elementCount = 2;  // n, the two terminals included
    std::int32_t wireCount = 0;     // m
    std::array<CircuitElement, kElementSlots> elements{};
    std::array<CircuitWire, kWireSlots> wires{};
};

// The sanity check of circuit tables read from outside: n in 2..19, m in 0..40, every list count
// of elements 1..n at most 19, every wire end of wires 1..m non-zero and within +-n, every wire's
// point count at most 20 and every element type known. A link list is cut at its first entry
// that is 0 or beyond +-n. Returns false when the tables must be dropped.
bool CheckCircuitTables(CircuitTables& tables);
