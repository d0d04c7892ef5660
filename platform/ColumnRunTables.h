#pragma once

#include <vector>

#include "platform/DrawTypes.h"
#include "platform/Mapping.h"

namespace plat {

// Device positions of logical points under one mapping, from tables over a logical range built
// once: the mapping is separable, a device x depends on the logical x only and likewise for y.
// Positions outside the range are mapped directly. Read-only after construction, so the reducers
// of several stretches of a curve may share one.
class ColumnRunTables {
public:
    ColumnRunTables(const Mapping& mapping, Rect logicalRange);

    Point ToDevice(Point logical) const
    {
        if (logical.x < range_.left || logical.x > range_.right || logical.y < range_.top ||
            logical.y > range_.bottom)
            return mapping_.LogicalToDevice(logical);
        return {deviceX_[static_cast<std::size_t>(logical.x - range_.left)],
                deviceY_[static_cast<std::size_t>(logical.y - range_.top)]};
    }

private:
    Mapping mapping_;
    Rect range_;
    std::vector<int> deviceX_;
    std::vector<int> deviceY_;
};

}  // namespace plat
