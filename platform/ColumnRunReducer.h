#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ColumnRunTables.h"
#include "platform/DrawTypes.h"

namespace plat {

class DrawContext;

// Reduces a long curve, given as MoveTo/LineTo in logical units, for a context whose lines go
// through a PolylineBatcher: of each run of consecutive points in one device pixel column only
// the first point, the first points that reach the column's lowest and highest pixel, the point
// before the trailing points that share the last point's pixel, and the last point are kept, in
// drawing order. The batcher reduces a column run to its ends and extremes and whether the last
// pixel was covered before the pen came back to it; these points decide all of that the same
// way, so the picture is the one of passing every point.
//
// A curve may be cut into stretches reduced apart (on several threads) whose steps are drawn one
// after the other: a run cut in two passes the kept points of both parts, which include those
// the whole run keeps, and any such points in drawing order give the batcher the same picture.
class ColumnRunReducer {
public:
    struct Step {
        Point logical;
        bool move = false;
    };

    explicit ColumnRunReducer(const ColumnRunTables& tables);

    void MoveTo(Point logical);
    // Inline: a long curve passes most of its points here.
    void LineTo(Point logical)
    {
        const Point device = tables_.ToDevice(logical);
        if (!pending_ || device.x != columnX_) {
            Close();
            Start(logical, device, false);
            return;
        }
        const Kept point{logical, device.y, count_++};
        // The new point goes to the slot that holds neither the last point nor the point before
        // the trailing stretch; at a change of pixel the last point becomes that point. Moving
        // slot numbers instead of copying points spares the loop reading a point it has just
        // written, which the processor would have to wait for.
        const int free = lastSlot_ == stretchSlot_ ? (lastSlot_ + 1) % 3 : 3 - lastSlot_ - stretchSlot_;
        slots_[static_cast<std::size_t>(free)] = point;
        if (device.y != lastDeviceY_)
            stretchSlot_ = lastSlot_;
        lastSlot_ = free;
        lastDeviceY_ = device.y;
        if (device.y < low_.deviceY)
            low_ = point;
        if (device.y > high_.deviceY)
            high_ = point;
    }
    // Ends the curve or stretch: the steps are then complete.
    void Finish() { Close(); }

    std::span<const Step> Steps() const { return steps_; }
    // Hands the steps to the context; its pen then stands on the last point.
    void Draw(DrawContext& dc) const;

private:
    struct Kept {
        Point logical;
        int deviceY = 0;
        std::int64_t index = 0;  // position in the run
    };

    void Start(Point logical, Point device, bool isMove);
    void Close();

    const ColumnRunTables& tables_;
    std::vector<Step> steps_;
    bool pending_ = false;
    bool startsWithMove_ = false;
    int columnX_ = 0;
    std::int64_t count_ = 0;
    Kept first_;
    Kept low_;
    Kept high_;
    // The last point, and the last point before the trailing points at the last one's pixel.
    std::array<Kept, 3> slots_;
    int lastSlot_ = 0;
    int stretchSlot_ = 0;
    int lastDeviceY_ = 0;
};

}  // namespace plat
