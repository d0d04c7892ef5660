#pragma once

#include <cstdint>
#include <vector>

#include "platform/DrawTypes.h"

namespace plat {

class DrawContext;

// Feeds a long curve to a context whose lines go through a PolylineBatcher, passing of each run
// of consecutive points in one device pixel column only the first point, the first points that
// reach the column's lowest and highest pixel, the point before the trailing points that share
// the last point's pixel, and the last point, in drawing order. The batcher reduces a column run
// to its ends and extremes and whether the last pixel was covered before the pen came back to
// it; these points decide all of that the same way, so the picture is the one of passing every
// point, while the context's per-point work shrinks to a few points per column crossed.
//
// Device positions come from tables over the given logical range, built once; positions outside
// it are mapped by the context.
class ColumnRunReducer {
public:
    ColumnRunReducer(DrawContext& dc, Rect logicalRange);
    ~ColumnRunReducer();
    ColumnRunReducer(const ColumnRunReducer&) = delete;
    ColumnRunReducer& operator=(const ColumnRunReducer&) = delete;

    void MoveTo(Point logical);
    void LineTo(Point logical);
    // Hands the pending column to the context; the context's pen then stands on the last point.
    void Finish();

private:
    struct Kept {
        Point logical;
        int deviceY = 0;
        std::int64_t index = 0;
    };

    Point ToDevice(Point logical) const;
    void Start(Point logical, Point device, bool isMove);
    void Emit();

    DrawContext& dc_;
    Rect range_;
    std::vector<int> deviceX_;
    std::vector<int> deviceY_;
    bool pending_ = false;
    bool startsWithMove_ = false;
    int columnX_ = 0;
    std::int64_t count_ = 0;
    Kept first_;
    Kept low_;
    Kept high_;
    Kept beforeLastStretch_;  // the last point before the trailing points at the last one's pixel
    Kept last_;
};

}  // namespace plat
