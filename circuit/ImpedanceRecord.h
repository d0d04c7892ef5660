#pragma once

#include <array>
#include <cstdint>

// One record of the document's impedance result tables. Stand-in layout until the circuit
// subsystem gives the records their fields: the words the document initialises are words 0, 1, 4
// and 5.
struct ImpedanceRecord {
    std::array<std::int32_t, 8> words{};

    bool operator==(const ImpedanceRecord&) const = default;
};
