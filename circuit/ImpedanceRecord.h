#pragma once

#include <array>
#include <cstdint>

// The document's copies of the circuit tables, record for record as the data file stores them:
// the first 216 bytes of an element record (its fields up to the fifth right-link position) and
// a whole wire record (CircuitElement, CircuitWire).
using ImpedanceElementRecord = std::array<std::uint8_t, 216>;
using ImpedanceWireRecord = std::array<std::uint8_t, 180>;
