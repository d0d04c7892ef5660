#include "view/CurveMap.h"

#include <algorithm>
#include <cmath>

#include "platform/Saturate.h"
#include "view/DrawGraph.h"

int CurveMap::Axis::Logical(double value) const
{
    return origin + sign * plat::SaturateToInt(scale * (value - min) / span);
}

CurveMap CurveMap::Of(const CDrawGraph& graph)
{
    const double xMin = graph.m_xMin;
    const double xMax = graph.m_xMax;
    const double tolerance = std::fabs(xMax - xMin) * 1e-6;
    return {{static_cast<double>(graph.m_plotRight - graph.m_plotLeft), xMin, xMax - xMin,
             graph.m_xReversed ? graph.m_plotRight : graph.m_plotLeft, graph.m_xReversed ? -1 : 1},
            {static_cast<double>(graph.m_plotTop - graph.m_plotBottom), graph.m_yMin,
             static_cast<double>(graph.m_yMax) - graph.m_yMin, graph.m_yReversed ? graph.m_plotTop : graph.m_plotBottom,
             graph.m_yReversed ? -1 : 1},
            xMin - tolerance,
            xMax + tolerance,
            graph.m_yMin,
            graph.m_yMax};
}

// The parametric clip of Liang and Barsky: the segment a + t (b - a), t in [0, 1], narrowed by
// each of the four edges in turn.
std::optional<std::pair<plat::Point, plat::Point>> CurveMap::Clip(double ax, double ay, double bx, double by) const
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
