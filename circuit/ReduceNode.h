#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The working copy of one element during the network reduction: its impedance and the end lists
// of its two ends, rebuilt from the element table for every frequency point. Each list has room
// for every end of a full element table (positions 1 onwards; position 0 unused), so joining the
// ends of a node can never run past it.
struct ReduceNode {
    static constexpr std::size_t kListSlots = 2 * 21 + 1;

    float zRe = 0.0f;
    float zIm = 0.0f;
    std::int32_t leftCount = 0;
    std::array<std::int32_t, kListSlots> leftLinks{};
    std::int32_t rightCount = 0;
    std::array<std::int32_t, kListSlots> rightLinks{};
};
