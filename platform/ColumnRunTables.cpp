/*
 * Precomputes one device coordinate per logical x and y, both range edges included, so entry 0
 * belongs to range_.left or range_.top.
 */
#include "platform/ColumnRunTables.h"

namespace plat {

ColumnRunTables::ColumnRunTables(const Mapping& mapping, Rect logicalRange) : mapping_(mapping), range_(logicalRange)
{
    for (int x = range_.left; x <= range_.right; ++x)
        deviceX_.push_back(mapping_.LogicalToDevice({x, range_.top}).x);
    for (int y = range_.top; y <= range_.bottom; ++y)
        deviceY_.push_back(mapping_.LogicalToDevice({range_.left, y}).y);
}

}  // namespace plat
