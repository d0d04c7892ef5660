/*
 * Collects the points of a curve one device column at a time and turns each finished column into
 * steps. Start opens a run, LineTo updates its kept points, and Close appends them to steps_.
 * Finish must come before Draw, or the last run is missing.
 */
#include "platform/ColumnRunReducer.h"

#include <algorithm>
#include <array>

#include "platform/DrawContext.h"

namespace plat {

ColumnRunReducer::ColumnRunReducer(const ColumnRunTables& tables) : tables_(tables) {}

void ColumnRunReducer::MoveTo(Point logical)
{
    Close();
    Start(logical, tables_.ToDevice(logical), true);
}

void ColumnRunReducer::Draw(DrawContext& dc) const
{
    for (const Step& step : steps_) {
        if (step.move)
            dc.MoveTo(step.logical);
        else
            dc.LineTo(step.logical);
    }
}

void ColumnRunReducer::Start(Point logical, Point device, bool isMove)
{
    pending_ = true;
    startsWithMove_ = isMove;
    columnX_ = device.x;
    count_ = 0;
    first_ = Kept{logical, device.y, count_++};
    // All the kept points begin as the first one with index 0, so a run of one point yields one
    // step.
    low_ = high_ = slots_[0] = first_;
    lastSlot_ = stretchSlot_ = 0;
    lastDeviceY_ = device.y;
}

// The kept points of the pending run become steps, in drawing order, each once.
void ColumnRunReducer::Close()
{
    if (!pending_)
        return;
    pending_ = false;
    std::array<const Kept*, 5> kept{&first_, &low_, &high_, &slots_[static_cast<std::size_t>(stretchSlot_)],
                                    &slots_[static_cast<std::size_t>(lastSlot_)]};
    // One point may fill several roles; sorting by index puts its copies side by side for the
    // duplicate test.
    std::sort(kept.begin(), kept.end(), [](const Kept* a, const Kept* b) { return a->index < b->index; });
    std::int64_t emitted = -1;
    for (const Kept* point : kept) {
        if (point->index == emitted)
            continue;
        steps_.push_back({point->logical, point->index == 0 && startsWithMove_});
        emitted = point->index;
    }
}

}  // namespace plat
