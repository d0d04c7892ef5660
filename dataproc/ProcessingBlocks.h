#pragma once

#include <cstdint>
#include <vector>

struct ExperimentParams;

// Where a technique keeps its signals in the data arrays, as point ranges for the processing
// commands: n = pointCount points per signal, one signal after another. The tables read header
// fields that may come from a file; every range is bounded by the data before use (BoundRanges).
struct PointRange {
    std::int64_t from = 0;
    std::int64_t to = 0;  // exclusive
    int segment = 0;      // sweep-step functions: the segment, 0 .. 11
};

using RangeList = std::vector<PointRange>;

// Block k of the n-point signals stored one after another.
PointRange Block(std::int64_t k, std::int64_t n);

// Derivatives and Integration.
RangeList DerivativeBlocks(const ExperimentParams& p);
// Semiinteg/Semideriv.
RangeList ConvolutionBlocks(const ExperimentParams& p);
// The signals that a technique stores one after another (3, 2 or 1): what point removing,
// background subtraction and averaging work on.
int StoredBlockCount(std::int32_t technique);
// Mathematical Operation: the number of points from index 0 (n, 2n or 3n).
std::int64_t MathOperationCount(const ExperimentParams& p);
// Interpolation: the number of signals interpolated (3, 2 or 1), and of those that share the
// regenerated X.
int InterpolationBlockCount(std::int32_t technique);
int InterpolationXCopies(std::int32_t technique);

// Sweep-step functions: the segments end at the cumulative indexes of segmentFlags; segments of
// three points or fewer are left out, and so are ends beyond the data.
RangeList SweepStepBlocks(const ExperimentParams& p);
// Multi-segment sweeps: the second and third blocks hold data when their sweeps ran.
RangeList SweepSegmentBlocks(const ExperimentParams& p);

// Cuts the ranges to [0, limit) and drops those left empty.
RangeList BoundRanges(const RangeList& ranges, std::int64_t limit);
