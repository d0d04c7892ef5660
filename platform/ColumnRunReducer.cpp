#include "platform/ColumnRunReducer.h"

#include <algorithm>
#include <array>

#include "platform/DrawContext.h"

namespace plat {

ColumnRunReducer::ColumnRunReducer(DrawContext& dc, Rect logicalRange) : dc_(dc), range_(logicalRange)
{
    // The mapping is separable: a device x depends on the logical x only, and likewise for y.
    for (int x = range_.left; x <= range_.right; ++x)
        deviceX_.push_back(dc_.LogicalToDevice({x, range_.top}).x);
    for (int y = range_.top; y <= range_.bottom; ++y)
        deviceY_.push_back(dc_.LogicalToDevice({range_.left, y}).y);
}

ColumnRunReducer::~ColumnRunReducer()
{
    Finish();
}

Point ColumnRunReducer::ToDevice(Point logical) const
{
    if (logical.x < range_.left || logical.x > range_.right || logical.y < range_.top || logical.y > range_.bottom)
        return dc_.LogicalToDevice(logical);
    return {deviceX_[static_cast<std::size_t>(logical.x - range_.left)],
            deviceY_[static_cast<std::size_t>(logical.y - range_.top)]};
}

void ColumnRunReducer::MoveTo(Point logical)
{
    Finish();
    Start(logical, ToDevice(logical), true);
}

void ColumnRunReducer::LineTo(Point logical)
{
    const Point device = ToDevice(logical);
    if (!pending_ || device.x != columnX_) {
        Finish();
        Start(logical, device, false);
        return;
    }
    const Kept point{logical, device.y, count_++};
    if (device.y != last_.deviceY)
        beforeLastStretch_ = last_;
    if (device.y < low_.deviceY)
        low_ = point;
    if (device.y > high_.deviceY)
        high_ = point;
    last_ = point;
}

void ColumnRunReducer::Finish()
{
    if (!pending_)
        return;
    Emit();
    pending_ = false;
}

void ColumnRunReducer::Start(Point logical, Point device, bool isMove)
{
    pending_ = true;
    startsWithMove_ = isMove;
    columnX_ = device.x;
    count_ = 0;
    first_ = Kept{logical, device.y, count_++};
    low_ = high_ = last_ = beforeLastStretch_ = first_;
}

void ColumnRunReducer::Emit()
{
    std::array<const Kept*, 5> kept{&first_, &low_, &high_, &beforeLastStretch_, &last_};
    std::sort(kept.begin(), kept.end(), [](const Kept* a, const Kept* b) { return a->index < b->index; });
    std::int64_t emitted = -1;
    for (const Kept* point : kept) {
        if (point->index == emitted)
            continue;
        if (point->index == 0 && startsWithMove_)
            dc_.MoveTo(point->logical);
        else
            dc_.LineTo(point->logical);
        emitted = point->index;
    }
}

}  // namespace plat
