/*
 * Finds how a run's points are streamed by searching a constant table for the mode number.
 */
#include "tests/instrument/AcquisitionModes.h"

namespace {

// The values are positional, so reordering the fields of AcquisitionMode means reordering each row
// too.
constexpr AcquisitionMode kModes[] = {
    {0, 2, false, true, false, 1, false},
    {1, 2, false, true, false, 1, false},
    {2, 2, false, true, false, 1, true},
    {3, 3, true, false, false, 10, false},
    {4, 4, true, false, false, 10, false},
    {5, 5, true, false, false, 10, false},
    {54, 4, true, false, true, 5, false},
    {55, 5, true, false, true, 5, false},
    // Two channels: one reading of each channel per point, otherwise as 0 to 5.
    {20, 2, false, true, false, 1, false},
    {21, 2, false, true, false, 1, false},
    {22, 2, false, true, false, 1, true},
    {23, 3, true, false, false, 10, false},
    {24, 4, true, false, false, 10, false},
    {25, 5, true, false, false, 10, false},
};

}  // namespace

const AcquisitionMode* FindAcquisitionMode(std::int32_t mode)
{
    for (const AcquisitionMode& row : kModes) {
        if (row.mode == mode) {
            // The row has static storage, so the pointer stays valid and must not be freed.
            return &row;
        }
    }
    return nullptr;
}
