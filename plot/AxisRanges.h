#pragma once

#include <cstdint>

#include "plot/PlotDataContext.h"

// Axis ranges of the present data's plot from the display arrays: the smallest and largest X and
// Y over a half-open index range unless the axis is frozen, a collapsed range widened, then the
// rules of a few special plots.
class CAxisRanges {
public:
    explicit CAxisRanges(PlotDataContext& context);

    // Single or upper plot: reads the freeze switches from the set-up and writes its ranges.
    void ComputeAxisRanges(std::int32_t from, std::int32_t to);
    // Lower plot of the two-plot display: the same on the header.
    void ComputeLowerAxisRanges(std::int32_t from, std::int32_t to);

private:
    void ScanAndWiden(ExperimentParams& record, std::int32_t from, std::int32_t to);
    static void Widen(float& min, float& max, float zeroPad);
    static void ShareRange(ExperimentParams& record);

    PlotDataContext& m_ctx;
};
