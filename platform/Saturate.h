#pragma once

#include <cmath>
#include <limits>

namespace plat {

// "Integer part of": truncates toward zero, saturates at the int range, NaN gives 0. Inline: curve
// mapping calls it for every point.
inline int SaturateToInt(double value)
{
    // The conversion truncates; comparing before it gives the same limits as comparing the
    // truncated value, without a rounding call.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// `base` moved by the integer part of `offset`, saturated at the int range: the sum is formed in
// double, so that an offset that saturated cannot overflow when it is added.
inline int SaturateOffset(int base, double offset)
{
    return SaturateToInt(static_cast<double>(base) + (std::isnan(offset) ? 0.0 : std::trunc(offset)));
}

}  // namespace plat
