#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "platform/DrawTypes.h"
#include "platform/Saturate.h"
#include "view/DrawGraph.h"

// How the plotting engine puts a data point of a curve into the plot box: the test whether the
// point is inside the ranges (with the small tolerance in x), its logical position, and the part
// of a line segment that lies inside the box when one of its ends does not. Everything a point
// costs is inline: the map is taken once per curve by the run drawing and per point by PlotPoint.
struct CurveMap {
    // One axis: origin + sign * trunc(scale * (value - min) / span).
    struct Axis {
        double scale;  // the plot's width or height in logical units
        double min;    // the data value at the axis origin
        double span;
        int origin;  // the logical coordinate of the origin
        int sign;    // -1 on a reversed axis

        int Logical(double value) const { return origin + sign * plat::SaturateToInt(scale * (value - min) / span); }
    };

    Axis x;
    Axis y;
    double xLow;  // the x range widened by the tolerance
    double xHigh;
    float yLow;
    float yHigh;

    static CurveMap Of(const CDrawGraph& graph)
    {
        const double xMin = graph.m_xMin;
        const double xMax = graph.m_xMax;
        const double tolerance = std::fabs(xMax - xMin) * 1e-6;
        return {{static_cast<double>(graph.m_plotRight - graph.m_plotLeft), xMin, xMax - xMin,
                 graph.m_xReversed ? graph.m_plotRight : graph.m_plotLeft, graph.m_xReversed ? -1 : 1},
                {static_cast<double>(graph.m_plotTop - graph.m_plotBottom), graph.m_yMin,
                 static_cast<double>(graph.m_yMax) - graph.m_yMin,
                 graph.m_yReversed ? graph.m_plotTop : graph.m_plotBottom, graph.m_yReversed ? -1 : 1},
                xMin - tolerance,
                xMax + tolerance,
                graph.m_yMin,
                graph.m_yMax};
    }

    bool Inside(float px, float py) const
    {
        const double wide = px;
        return wide >= xLow && wide <= xHigh && py >= yLow && py <= yHigh;
    }
    plat::Point Logical(double px, double py) const { return {x.Logical(px), y.Logical(py)}; }

    // The ends of the piece of the segment from (ax, ay) to (bx, by) that lies in the box, mapped;
    // none when the segment misses the box or an end is not a finite number. An end inside the box
    // maps as the point itself does.
    std::optional<std::pair<plat::Point, plat::Point>> Clip(double ax, double ay, double bx, double by) const
    {
        // Both ends beyond the same edge: nothing to cut, which is most segments of a curve that
        // runs outside the box for a while.
        if ((Outcode(ax, ay) & Outcode(bx, by)) != 0)
            return std::nullopt;
        return CutToBox(ax, ay, bx, by);
    }

private:
    // One bit for each edge the point lies beyond; none for a point inside (or not a number).
    int Outcode(double px, double py) const
    {
        return (px < xLow ? 1 : 0) | (px > xHigh ? 2 : 0) | (py < yLow ? 4 : 0) | (py > yHigh ? 8 : 0);
    }
    std::optional<std::pair<plat::Point, plat::Point>> CutToBox(double ax, double ay, double bx, double by) const;
};
