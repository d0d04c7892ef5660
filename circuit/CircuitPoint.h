#pragma once

#include <cstdint>

// A position in the circuit's logical drawing space (0..10000 on both axes, y upwards), or a
// client point in pixels where the editor says so.
struct CircuitPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const CircuitPoint&) const = default;
};
