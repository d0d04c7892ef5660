// The block tables: which point ranges each command walks for a technique, and the bounds put on
// the ranges that headers bring in.

#include <gtest/gtest.h>

#include <vector>

#include "app/ExperimentParams.h"
#include "app/TechniqueIds.h"
#include "dataproc/ProcessingBlocks.h"

namespace {

std::vector<std::pair<std::int64_t, std::int64_t>> Pairs(const RangeList& ranges)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    for (const PointRange& r : ranges) {
        pairs.emplace_back(r.from, r.to);
    }
    return pairs;
}

struct BlockCase {
    std::int32_t technique;
    std::int32_t dual;
    std::vector<std::pair<std::int64_t, std::int64_t>> derivative;
    std::vector<std::pair<std::int64_t, std::int64_t>> convolution;
    std::int64_t mathCount;
};

TEST(ProcessingBlocks, EachTechniqueWalksItsSignals)
{
    const BlockCase cases[] = {
        {TechId::CA, 0, {{0, 10}}, {{0, 10}}, 10},
        {TechId::CC, 1, {{0, 10}, {10, 20}}, {{0, 10}}, 10},
        {TechId::SWV, 0, {{0, 10}, {10, 20}, {20, 30}}, {{0, 10}, {10, 20}, {20, 30}}, 30},
        {TechId::ACV, 1, {{0, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 50}, {50, 60}},
         {{0, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 50}, {50, 60}}, 30},
        {TechId::BE, 0, {{0, 10}}, {{0, 10}}, 20},
        {TechId::IMP, 1, {{0, 10}, {10, 20}}, {{0, 10}, {10, 20}}, 20},
        {TechId::IMPT, 0, {{0, 10}, {10, 20}}, {{0, 10}, {10, 20}}, 20},
        {TechId::IMPE, 0, {{0, 10}, {10, 20}}, {{0, 10}, {10, 20}}, 20},
        {TechId::CV, 1, {{0, 10}, {10, 20}}, {{0, 10}, {10, 20}}, 10},
        {TechId::OCPT, 0, {{0, 10}}, {{0, 10}}, 10},
    };
    for (const BlockCase& c : cases) {
        ExperimentParams p;
        p.technique = c.technique;
        p.pointCount = 10;
        p.dualChannelData = c.dual;
        EXPECT_EQ(Pairs(DerivativeBlocks(p)), c.derivative) << c.technique;
        EXPECT_EQ(Pairs(ConvolutionBlocks(p)), c.convolution) << c.technique;
        EXPECT_EQ(MathOperationCount(p), c.mathCount) << c.technique;
    }
}

TEST(ProcessingBlocks, SweepStepSegmentsOfMoreThanThreePointsInsideTheData)
{
    ExperimentParams p;
    p.technique = TechId::SSF;
    p.pointCount = 100;
    p.segmentFlags = {20, 23, 50, 40, 60, 200, 210, 90, 100, 100, 100, 100};
    const RangeList ranges = SweepStepBlocks(p);
    EXPECT_EQ(Pairs(ranges), (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 20}, {23, 50}, {40, 60}, {90, 100}}));
    EXPECT_EQ(ranges[1].segment, 2);
    EXPECT_EQ(ranges[3].segment, 8);
    EXPECT_EQ(Pairs(DerivativeBlocks(p)), Pairs(ranges));
}

TEST(ProcessingBlocks, StepRateBlocksFollowTheSweepsThatRan)
{
    ExperimentParams p;
    p.pointCount = 10;
    EXPECT_EQ(SweepSegmentBlocks(p).size(), 1u);
    p.stepRate[1] = 0.1f;
    p.stepRate[5] = 0.2f;
    EXPECT_EQ(SweepSegmentBlocks(p).size(), 2u);
    p.stepRate[3] = 0.3f;
    EXPECT_EQ(SweepSegmentBlocks(p).size(), 3u);
}

TEST(ProcessingBlocks, RangesAreCutToTheArrays)
{
    const RangeList ranges{{-5, 10}, {10, 20}, {15, 40}, {50, 60}, {30, 25}};
    EXPECT_EQ(Pairs(BoundRanges(ranges, 30)),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 10}, {10, 20}, {15, 30}}));
}

TEST(ProcessingBlocks, InterpolationBlocks)
{
    EXPECT_EQ(InterpolationBlockCount(TechId::SWV), 3);
    EXPECT_EQ(InterpolationBlockCount(TechId::CC), 2);
    EXPECT_EQ(InterpolationBlockCount(TechId::IMPE), 2);
    EXPECT_EQ(InterpolationBlockCount(TechId::CV), 1);
    EXPECT_EQ(InterpolationXCopies(TechId::ACV), 3);
    EXPECT_EQ(InterpolationXCopies(TechId::CC), 1);
    EXPECT_EQ(InterpolationXCopies(TechId::IMPT), 2);
}

}  // namespace
