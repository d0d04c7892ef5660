#pragma once

#include <array>
#include <cstdint>

// What each element type starts with when a placement command inserts it: its label, the number
// of parameters, their values, how many of them are fitted and which are held fixed.
struct ElementTypeDefaults {
    std::int32_t type = 0;
    std::int32_t command = 0;  // the editor command code that places it
    const char* label = "";
    std::int32_t paramCount = 1;
    std::array<float, 3> values{};  // only the first paramCount are written
    std::int32_t freeCount = 1;
    std::array<std::uint8_t, 3> fixed{};
};

// The ten element types, R (1) to GI (10), in type order.
const std::array<ElementTypeDefaults, 10>& ElementTypeTable();
// The row of the placement command (6..10, 31..35), or null for any other code.
const ElementTypeDefaults* ElementTypeForCommand(std::int32_t command);
