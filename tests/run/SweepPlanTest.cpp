// The plan of a cyclic or linear sweep before it starts: acquisition mode, converter samples and
// step by scan rate, and the point counts that fit the buffers.

#include <cstdint>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"

namespace {

// Sets scan settings directly on an engine, calls a planning method and reads the plan back from
// the engine's word block. The constants index that block: the threshold is an input the tests
// write, the others are results. Timing and point counts are planned by separate calls, and no
// test here makes both. Each test starts from a fresh fixture engine, but g_comFast is a global
// that outlives it.
constexpr std::size_t kFastThreshold = 84;
constexpr std::size_t kPointCount = 175;
constexpr std::size_t kAcquisitionMode = 178;
constexpr std::size_t kSamplesLow = 172;
constexpr std::size_t kFastLinkPolled = 183;
constexpr std::size_t kReadingsPerPoint = 184;
constexpr std::size_t kStepsPerMv = 185;

class SweepPlanTest : public testing::Test {
protected:
    // The baseline scan rises from 0 V to 1 V, then falls to -1 V: 3 V of travel, which the
    // expected point counts build on.
    SweepPlanTest()
    {
        engine.m_technique = 0;
        engine.m_initE = 0.0f;
        engine.m_highE = 1.0f;
        engine.m_lowE = -1.0f;
        engine.m_initPolarity = 1.0f;
        engine.m_sweepSegments = 2.0f;
        engine.m_sampleInterval = 0.001f;
        engine.m_dataLength = 256000;
        engine.m_word.SetF(kFastThreshold, 0.5001f);
    }
    CRunEngine engine;
};

TEST_F(SweepPlanTest, ModeSamplesAndStepByScanRate)
{
    struct Case {
        float rate;
        std::int32_t comFast;
        std::int32_t mode;
        std::int32_t samplesWord;
        float samplesPerPoint;
        std::int32_t polled;
        std::int32_t stepsPerMv;
        bool fast;
    };
    // Where the samples word is above 1, samplesPerPoint is that word times stepsPerMv: at 0.3
    // V/s, 25 * 10 = 250. The two 1 V/s rows differ only in g_comFast and its threshold: 1 is
    // above 0.5001, so fast, but below 3.0006, so polled.
    const Case cases[] = {
        {6.0f, 0, 0, 1, 1.0f, 0, 10, true},      {3.0f, 0, 1, 1, 1.0f, 0, 10, true},
        {1.0f, 0, 2, 1, 1.0f, 0, 10, true},      {1.0f, 1, 2, 1, 1.0f, 1, 10, false},
        {4.0f, 1, 1, 1, 1.0f, 0, 10, true},      {0.3f, 0, 3, 25, 250.0f, 0, 10, false},
        {0.1f, 0, 4, 198, 1980.0f, 0, 10, false}, {0.001f, 0, 5, 19998 & 0xFFFF, 199980.0f, 0, 10, false},
        {10.0f, 0, 0, 1, 1.0f, 0, 5, true},      {50.0f, 0, 0, 1, 1.0f, 0, 1, true},
    };
    for (const Case& c : cases) {
        // The last row leaves this global at 0; keep a zero row last, or later tests in the same
        // process may inherit 1.
        g_comFast = c.comFast;
        engine.m_word.SetF(kFastThreshold, c.comFast != 0 ? 3.0006f : 0.5001f);
        engine.m_scanRate = c.rate;
        engine.SetSweepTiming(false);
        EXPECT_EQ(engine.m_word.I(kAcquisitionMode), c.mode) << c.rate;
        EXPECT_EQ(engine.m_word.I(kSamplesLow), c.samplesWord) << c.rate;
        EXPECT_EQ(engine.m_word.F(RunSlot::kSamplesPerPoint), c.samplesPerPoint) << c.rate;
        EXPECT_EQ(engine.m_word.I(kFastLinkPolled), c.polled) << c.rate;
        EXPECT_EQ(engine.m_word.I(kStepsPerMv), c.stepsPerMv) << c.rate;
        EXPECT_EQ(engine.IsFastMode(), c.fast) << c.rate;
    }
}

TEST_F(SweepPlanTest, AutomaticSensitivityUsesTheGainRangedModesWithHalfTheSamples)
{
    engine.m_autoSens = 1;
    engine.m_scanRate = 0.1f;
    engine.SetSweepTiming(false);
    EXPECT_EQ(engine.m_word.I(kAcquisitionMode), 54);
    // Half of the 1980 samples that the same 0.1 V/s gets without automatic sensitivity.
    EXPECT_EQ(engine.m_word.F(RunSlot::kSamplesPerPoint), 990.0f);
}

TEST_F(SweepPlanTest, TwoChannelsTestTwiceTheRateAndUseTheTwoChannelModes)
{
    engine.m_scanRate = 0.2f;  // 0.4 V/s for the mode: 250 samples
    engine.SetSweepTiming(true);
    EXPECT_EQ(engine.m_word.I(kAcquisitionMode), 23);
    engine.m_scanRate = 5.0f;  // the two-channel step table halves the step above 4 V/s
    engine.SetSweepTiming(true);
    EXPECT_EQ(engine.m_word.I(kAcquisitionMode), 20);
    EXPECT_EQ(engine.m_word.I(kStepsPerMv), 5);
}

TEST_F(SweepPlanTest, PointCountsOfTheGridAndTheFirstSweepDirection)
{
    engine.m_sampleInterval = 0.0005f;  // raised to 1 mV
    engine.m_scanRate = 0.1f;
    engine.SetSweepPointCounts(false);
    EXPECT_EQ(engine.m_sampleIntervalUsed, 0.001f);
    EXPECT_EQ(engine.m_word.I(RunSlot::kSweepDirection), 1);
    // 1 V up plus 2 V down at 1 mV a point.
    EXPECT_EQ(engine.m_word.I(kPointCount), 3000);
    EXPECT_EQ(engine.m_word.I(kReadingsPerPoint), 1);
    EXPECT_EQ(engine.m_segments, 2.0f);
}

TEST_F(SweepPlanTest, ALongRunGetsAWiderIntervalAndAFastOneNeverExceedsTheInstrumentBuffer)
{
    engine.m_scanRate = 0.1f;
    engine.m_sweepSegments = 200.0f;  // 399 V of travel
    engine.SetSweepPointCounts(false);
    // 399 V at 1 mV would need 399,000 points, over the 256,000 of m_dataLength; 2 mV brings it to
    // 199,500.
    EXPECT_EQ(engine.m_sampleIntervalUsed, 0.002f);
    EXPECT_EQ(engine.m_word.I(kReadingsPerPoint), 2);
    EXPECT_LE(engine.m_word.I(kPointCount), 256000);

    engine.m_scanRate = 1.0f;  // above the fast threshold
    engine.m_sweepSegments = 2000.0f;
    engine.SetSweepPointCounts(false);
    EXPECT_EQ(engine.m_sampleIntervalUsed, 0.02f);  // capped
    EXPECT_LE(engine.m_word.I(kPointCount), CRunEngine::kInstrumentBufferPoints);
    // With the interval at its cap, the plan gives up segments to fit, so m_segments can end below
    // the requested m_sweepSegments.
    EXPECT_LT(engine.m_segments, 2000.0f);
}

TEST_F(SweepPlanTest, TheProgramsOwnBufferBoundsAFastRunToo)
{
    engine.m_dataLength = 1000;
    engine.m_scanRate = 1.0f;
    engine.SetSweepPointCounts(false);
    // At 1 mV this scan would take 3000 points, three times the room.
    EXPECT_LE(engine.m_word.I(kPointCount), 1000);
}

TEST_F(SweepPlanTest, CompleteCyclesEndBackAtInitEOnlyForOddSegmentsAndAnInnerInitE)
{
    struct Case {
        float initE;
        float segments;
        std::int32_t points;
    };
    engine.m_completeCycles = 1;
    engine.m_scanRate = 0.1f;
    // From 0 V, three full segments would travel 1 + 2 + 2 = 5 V; ending back at 0 V shortens the
    // last to 1 V, hence 4000. Two segments keep their 3 V. From 1 V, 4000 matches an empty first
    // segment and two full ones.
    for (const Case& c : {Case{0.0f, 3.0f, 4000}, Case{0.0f, 2.0f, 3000}, Case{1.0f, 3.0f, 4000}}) {
        engine.m_initE = c.initE;
        engine.m_sweepSegments = c.segments;
        engine.SetSweepPointCounts(false);
        EXPECT_EQ(engine.m_word.I(kPointCount), c.points) << c.initE << " " << c.segments;
    }
}

}  // namespace
