#include "view/CurveMap.h"

#include <algorithm>
#include <cmath>

// The parametric clip of Liang and Barsky: the segment a + t (b - a), t in [0, 1], narrowed by
// each of the four edges in turn.
std::optional<std::pair<plat::Point, plat::Point>> CurveMap::CutToBox(double ax, double ay, double bx, double by) const
{
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return std::nullopt;
    const double dx = bx - ax;
    const double dy = by - ay;
    double enter = 0.0;
    double leave = 1.0;
    // The part where p t <= q.
    const auto within = [&](double p, double q) {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    const double yMin = yLow;
    const double yMax = yHigh;
    if (!within(-dx, ax - xLow) || !within(dx, xHigh - ax) || !within(-dy, ay - yMin) || !within(dy, yMax - ay))
        return std::nullopt;
    // The ends inside stay exactly as given; a cut lands on the edge even after rounding.
    const auto at = [&](double t) {
        if (t == 0.0)
            return Logical(ax, ay);
        if (t == 1.0)
            return Logical(bx, by);
        return Logical(std::clamp(ax + t * dx, xLow, xHigh), std::clamp(ay + t * dy, yMin, yMax));
    };
    return std::pair{at(enter), at(leave)};
}
