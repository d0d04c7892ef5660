/*
 * Maps a technique id to the point ranges that the data-processing commands work on. RowOf looks
 * the technique up in one table; its layout columns become ranges through BlocksOf, while its
 * integer columns are handed out as they stand. Ranges are computed from header values alone, so
 * they pass through BoundRanges before they index data. No state is kept between calls.
 */
#include "dataproc/ProcessingBlocks.h"

#include <algorithm>
#include <initializer_list>

#include "app/ExperimentParams.h"
#include "app/TechniqueIds.h"

namespace {

// How a command walks the signals of a technique.
enum class Layout {
    OneOrDual,  // [0,n); [n,2n) with a second current channel
    One,        // [0,n)
    Two,        // [0,n), [n,2n)
    Three,      // [0,n), [n,2n), [2n,3n); the second channel's three after them
    SweepStep,  // the segments of segmentFlags
};

struct BlockRow {
    std::initializer_list<std::int32_t> techniques;
    Layout derivative;        // Derivatives, Integration
    Layout convolution;       // Semiinteg/Semideriv
    int mathBlocks;           // signals stored; Mathematical Operation: points = mathBlocks x n
    int interpolationBlocks;  // Interpolation: signals interpolated
    int xCopies;              // Interpolation: signals that share the new X
};

// The first row that lists a technique wins, so an id belongs in one row only. Ids found in no row
// get kOtherTechniques.
const BlockRow kBlockRows[] = {
    {{TechId::CA, TechId::CC}, Layout::OneOrDual, Layout::One, 1, 2, 1},
    {{TechId::SWV, TechId::ACV, TechId::SHACV}, Layout::Three, Layout::Three, 3, 3, 3},
    {{TechId::BE, TechId::IMP}, Layout::OneOrDual, Layout::OneOrDual, 2, 1, 1},
    {{TechId::IMPT, TechId::IMPE}, Layout::Two, Layout::Two, 2, 2, 2},
    {{TechId::SSF}, Layout::SweepStep, Layout::SweepStep, 1, 1, 1},
};
const BlockRow kOtherTechniques{{}, Layout::OneOrDual, Layout::OneOrDual, 1, 1, 1};

const BlockRow& RowOf(std::int32_t technique)
{
    for (const BlockRow& row : kBlockRows) {
        if (std::find(row.techniques.begin(), row.techniques.end(), technique) != row.techniques.end()) {
            return row;
        }
    }
    return kOtherTechniques;
}

RangeList BlocksOf(Layout layout, const ExperimentParams& p)
{
    const std::int64_t n = p.pointCount;
    const bool dual = p.dualChannelData != 0;
    switch (layout) {
    case Layout::OneOrDual:
        return dual ? RangeList{Block(0, n), Block(1, n)} : RangeList{Block(0, n)};
    case Layout::One:
        return {Block(0, n)};
    case Layout::Two:
        return {Block(0, n), Block(1, n)};
    case Layout::Three:
        if (dual) {
            return {Block(0, n), Block(1, n), Block(2, n), Block(3, n), Block(4, n), Block(5, n)};
        }
        return {Block(0, n), Block(1, n), Block(2, n)};
    case Layout::SweepStep:
        return SweepStepBlocks(p);
    }
    return {};
}

}  // namespace

PointRange Block(std::int64_t k, std::int64_t n)
{
    // With n = 1000, block 2 is [2000, 3000). The product is formed in 64 bits.
    return {k * n, (k + 1) * n};
}

RangeList DerivativeBlocks(const ExperimentParams& p)
{
    return BlocksOf(RowOf(p.technique).derivative, p);
}

RangeList ConvolutionBlocks(const ExperimentParams& p)
{
    return BlocksOf(RowOf(p.technique).convolution, p);
}

int StoredBlockCount(std::int32_t technique)
{
    return RowOf(technique).mathBlocks;
}

std::int64_t MathOperationCount(const ExperimentParams& p)
{
    // The cast makes the multiplication run in 64 bits. A second current channel is not counted:
    // SWV with n = 1000 gives 3000, dual or not.
    return StoredBlockCount(p.technique) * static_cast<std::int64_t>(p.pointCount);
}

int InterpolationBlockCount(std::int32_t technique)
{
    return RowOf(technique).interpolationBlocks;
}

int InterpolationXCopies(std::int32_t technique)
{
    return RowOf(technique).xCopies;
}

RangeList SweepStepBlocks(const ExperimentParams& p)
{
    RangeList ranges;
    std::int64_t from = 0;
    for (int k = 0; k < static_cast<int>(p.segmentFlags.size()); ++k) {
        const std::int64_t end = p.segmentFlags[static_cast<std::size_t>(k)];
        // With ends 100, 102, 300 and 1000 points, the ranges are [0, 100) as segment 0 and [102,
        // 300) as segment 2. A negative start, left by a negative end before it, is refused too.
        if (end - from > 3 && from >= 0 && end <= p.pointCount) {
            ranges.push_back({from, end, k});
        }
        // Moves on even when the segment was left out, so the next one still starts at its own
        // first point.
        from = end;
    }
    return ranges;
}

RangeList SweepSegmentBlocks(const ExperimentParams& p)
{
    const std::int64_t n = p.pointCount;
    const auto ran = [&p](std::size_t sweep) { return p.stepRate[sweep] > 0.0f ? 1 : 0; };
    // The count decides how many blocks follow: 0 or 1 gives [0, n), 2 adds [n, 2n) and 3 adds
    // [2n, 3n).
    const int sweepsRun = ran(1) + ran(3) + ran(5);
    RangeList ranges{Block(0, n)};
    if (sweepsRun >= 2) {
        ranges.push_back(Block(1, n));
    }
    if (sweepsRun == 3) {
        ranges.push_back(Block(2, n));
    }
    return ranges;
}

RangeList BoundRanges(const RangeList& ranges, std::int64_t limit)
{
    RangeList bounded;
    // Works on a copy, so the segment number is kept and the caller's list stays as it was. With
    // limit 2500, [2000, 3000) becomes [2000, 2500), while [3000, 4000) ends before it starts and
    // is dropped.
    for (PointRange r : ranges) {
        r.from = std::max<std::int64_t>(r.from, 0);
        r.to = std::min(r.to, limit);
        if (r.from < r.to) {
            bounded.push_back(r);
        }
    }
    return bounded;
}
