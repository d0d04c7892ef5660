#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dataproc/DataArray.h"

// The smallest and largest values of the display arrays over the index ranges the paints asked
// for, kept until the arrays change: a repaint of unchanged data scans none of its points. Every
// writer of the display arrays has their owner call Forget before it writes.
class DisplayExtremes {
public:
    struct Range {
        float min;
        float max;
    };

    // The extremes of values[from, to) as one pass finds them from the value at from (see
    // ScanExtremes); from is an index of values.
    Range Of(const DataArray& values, std::int64_t from, std::int64_t to);
    void Forget();

private:
    struct Kept {
        const float* data;
        std::size_t size;
        std::int64_t from;
        std::int64_t to;
        Range range;
    };

    // Both axes of the upper and lower plot and of both blocks: a few ranges a paint asks for.
    static constexpr std::size_t kMostKept = 8;
    std::vector<Kept> m_kept;
};
