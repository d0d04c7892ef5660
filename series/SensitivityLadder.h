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

}  // namespace series
