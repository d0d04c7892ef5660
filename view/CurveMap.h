#pragma once

#include <optional>
#include <utility>

#include "platform/DrawTypes.h"

class CDrawGraph;

// How the plotting engine puts a data point of a curve into the plot box: the test whether the
// point is inside the ranges (with the small tolerance in x), its logical position, and the part
// of a line segment that lies inside the box when one of its ends does not.
struct CurveMap {
    // One axis: origin + sign * trunc(scale * (value - min) / span).
    struct Axis {
        double scale;  // the plot's width or height in logical units
        double min;    // the data value at the axis origin
        double span;
        int origin;  // the logical coordinate of the origin
        int sign;    // -1 on a reversed axis

        int Logical(double value) const;
    };

    Axis x;
    Axis y;
    double xLow;  // the x range widened by the tolerance
    double xHigh;
    float yLow;
    float yHigh;

    static CurveMap Of(const CDrawGraph& graph);

    bool Inside(float px, float py) const
    {
        const double wide = px;
        return wide >= xLow && wide <= xHigh && py >= yLow && py <= yHigh;
    }
    plat::Point Logical(double px, double py) const { return {x.Logical(px), y.Logical(py)}; }

    // The ends of the piece of the segment from (ax, ay) to (bx, by) that lies in the box, mapped;
    // none when the segment misses the box or an end is not a finite number. An end inside the box
    // maps as the point itself does.
    std::optional<std::pair<plat::Point, plat::Point>> Clip(double ax, double ay, double bx, double by) const;
};
