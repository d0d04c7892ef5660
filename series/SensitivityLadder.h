#pragma once

#include <cstdint>
#include <span>

// Sensitivity scales of the series parameter sets: index -> value tables and the value -> index
// mappers. A mapper tests its rungs from the largest value down; the first rung whose boundary the
// value exceeds (strictly; NaN passes no test) gets both its value and its index written. The
// boundary forms of the family:
//   decade, nearest: below rung 10^-k lies 5.001 x 10^-(k+1);
//   decade, snap up: 1.001 x 10^-(k+1);
//   1-2-5, snap up: the next lower rung with its leading digit d made d.001 (the lowest rung's
//   boundary is 0.5001 of itself);
// and a ladder whose last rung takes every value not above the earlier boundaries.
namespace series {

struct Rung {
    float value;
    double boundary;  // exact; ignored for a last rung that takes the rest
};

struct Ladder {
    std::span<const Rung> rungs;
    bool lastRungTakesRest = false;
};

// An index within the table sets the value; any other index leaves it.
void IndexToValue(std::span<const float> values, std::int32_t index, float& value);

// Snaps the value onto the ladder and writes the rung's index; a value not above the last
// boundary changes nothing unless the last rung takes the rest.
void SnapToLadder(const Ladder& ladder, float& value, std::int32_t& index);

// One channel of one class: what its index means and how a value finds its index. `chargeFrom`
// is the first charge index of the table (-1: none).
struct ChannelScale {
    std::span<const float> values;
    std::span<const Rung> ladder;
    std::int32_t chargeFrom = -1;
};

// Value -> index. For chronocoulometry with a charge index, the value becomes that charge range
// and the index stays; otherwise the first rung whose boundary the value exceeds gives both (a
// charge index never comes out), and a value above none of them (NaN included) changes nothing.
void SensitivityToIndex(const ChannelScale& scale, std::int32_t technique, float& value, std::int32_t& index);

}  // namespace series
