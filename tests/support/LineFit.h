#pragma once

// The least-squares straight line through the first points of two arrays, for tests that check
// currents against a resistor. Header-only: more than one test program uses it.

#include <cstdint>
#include <vector>

struct Line {
    double slope = 0.0;
    double intercept = 0.0;
};

// Over a vector or a data file's arrays.
template <typename Values>
Line FitLine(const Values& x, const Values& y, std::int32_t count)
{
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (std::int32_t k = 0; k < count; ++k) {
        const double a = x[static_cast<std::size_t>(k)];
        const double b = y[static_cast<std::size_t>(k)];
        sx += a;
        sy += b;
        sxx += a * a;
        sxy += a * b;
    }
    const double n = count;
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {slope, (sy - slope * sx) / n};
}
