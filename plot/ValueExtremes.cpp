#include "plot/ValueExtremes.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/WorkerPool.h"

namespace {

// Shorter ranges are scanned on the calling thread: handing out parts would cost more.
constexpr std::int64_t kLeastParallelScan = std::int64_t{1} << 20;
constexpr std::int64_t kPartsPerThread = 2;

// The extremes are locals, so that they stay in registers: through the references every value
// would cost a load and a store of each.
void ScanInOrder(const float* values, std::int64_t from, std::int64_t end, float& min, float& max)
{
    float low = min;
    float high = max;
    for (std::int64_t i = from; i < end; ++i) {
        const float v = values[i];
        if (low > v)
            low = v;
        if (high < v)
            high = v;
    }
    min = low;
    max = high;
}

}  // namespace

void ScanExtremes(const float* values, std::int64_t from, std::int64_t end, float& min, float& max)
{
    const std::int64_t count = end - from;
    if (count < kLeastParallelScan) {
        ScanInOrder(values, from, end, min, max);
        return;
    }
    plat::WorkerPool& workers = plat::Workers();
    const std::int64_t parts = kPartsPerThread * workers.Threads();
    // A part starts from the infinities, which any number it holds replaces (and an infinity of
    // its own keeps the same bits); a part of nothing but not-a-numbers gives the infinities,
    // which the join never takes.
    std::vector<float> mins(static_cast<std::size_t>(parts), std::numeric_limits<float>::infinity());
    std::vector<float> maxs(static_cast<std::size_t>(parts), -std::numeric_limits<float>::infinity());
    const auto bound = [&](std::int64_t i) { return from + count * i / parts; };
    workers.Run(parts, [&](std::int64_t i) {
        const auto at = static_cast<std::size_t>(i);
        ScanInOrder(values, bound(i), bound(i + 1), mins[at], maxs[at]);
    });
    for (std::size_t i = 0; i < mins.size(); ++i) {
        if (min > mins[i])
            min = mins[i];
        if (max < maxs[i])
            max = maxs[i];
    }
}
