#include "platform/PolylineBatcher.h"

#include <utility>

namespace plat {

PolylineBatcher::PolylineBatcher(Sink sink) : sink_(std::move(sink)) {}

void PolylineBatcher::MoveTo(Point device)
{
    Flush();
    ++received_;
    points_.clear();
    polylineInputs_ = 1;
    penDown_ = true;
    StartRun(device);
}

void PolylineBatcher::LineTo(Point device)
{
    ++received_;
    if (!penDown_) {
        // A LineTo without a MoveTo starts from the origin, as a fresh device context does.
        penDown_ = true;
        polylineInputs_ = 1;
        StartRun({0, 0});
    }
    ++polylineInputs_;
    if (device.x == run_.first.x) {
        ExtendRun(device);
        return;
    }
    CloseRun(false);
    StartRun(device);
}

void PolylineBatcher::Flush()
{
    if (!penDown_)
        return;
    const Point penAt = run_.last;
    CloseRun(true);
    if (points_.size() == 1 && polylineInputs_ >= 2)
        points_.push_back(points_.front());  // zero-length path: let the device decide, as it would
    if (points_.size() >= 2) {
        emitted_ += points_.size();
        sink_(points_);
    }
    points_.clear();
    polylineInputs_ = 1;
    StartRun(penAt);
}

void PolylineBatcher::StartRun(Point p)
{
    run_ = ColumnRun{p, p, p.y, p.y, 0, 0, 1, false};
}

void PolylineBatcher::ExtendRun(Point p)
{
    if (p.y != run_.last.y) {
        // The segment from the last point covers that point and everything up to p; p itself
        // is covered only if the column was already drawn through it.
        run_.lastCovered = p.y >= run_.low && p.y <= run_.high;
        if (p.y < run_.low) {
            run_.low = p.y;
            run_.lowIndex = run_.count;
        }
        if (p.y > run_.high) {
            run_.high = p.y;
            run_.highIndex = run_.count;
        }
    }
    run_.last = p;
    ++run_.count;
}

void PolylineBatcher::CloseRun(bool endsPolyline)
{
    const int x = run_.first.x;
    const bool lowFirst = run_.lowIndex <= run_.highIndex;
    const int firstExtreme = lowFirst ? run_.low : run_.high;
    const int secondExtreme = lowFirst ? run_.high : run_.low;
    Emit(run_.first);
    Emit({x, firstExtreme});
    Emit({x, secondExtreme});
    // The reduced path leaves its last point uncovered when that point is the second extreme;
    // at the end of a polyline no later segment covers it, so go back once if the unreduced path did.
    if (endsPolyline && run_.lastCovered && run_.last.y == secondExtreme && run_.low != run_.high)
        Emit({x, firstExtreme});
    Emit(run_.last);
}

void PolylineBatcher::Emit(Point p)
{
    if (!points_.empty() && points_.back() == p)
        return;
    points_.push_back(p);
}

}  // namespace plat

