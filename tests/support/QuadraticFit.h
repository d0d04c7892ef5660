#pragma once

// The least-squares smoothing reference of the smoothing tests, written from the definition rather
// than from the numeric engine. Header-only: more than one test program uses it.

#include <cstddef>
#include <vector>

// The least-squares quadratic through the 2m + 1 values centred on `centre`, evaluated at `at`.
inline double QuadraticFitAt(const std::vector<double>& y, int centre, int m, int at)
{
    double s0 = 0, s2 = 0, s4 = 0, sy = 0, sty = 0, st2y = 0;
    for (int t = -m; t <= m; ++t) {
        const double v = y[static_cast<std::size_t>(centre + t)];
        s0 += 1;
        s2 += t * t;
        s4 += 1.0 * t * t * t * t;
        sy += v;
        sty += t * v;
        st2y += 1.0 * t * t * v;
    }
    const double a1 = sty / s2;
    const double det = s0 * s4 - s2 * s2;
    const double a0 = (sy * s4 - s2 * st2y) / det;
    const double a2 = (s0 * st2y - s2 * sy) / det;
    const double t = at - centre;
    return a0 + a1 * t + a2 * t * t;
}
