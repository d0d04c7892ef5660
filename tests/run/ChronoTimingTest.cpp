// Chronoamperometry's interval and point-count rules, and the acquisition mode of an interval:
// the worked examples of the rounding function and of the run set-ups.

#include <cstdint>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "link/LinkGlobals.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"

namespace {

// Each test writes this into the engine's word block before calling PlanChrono; the fast-link case
// writes a sixth of it.
constexpr float kStandardBufferLimit = 0.00149999f;

TEST(ChronoTimingTest, NiceCeilingRaisesToTheNextWholeMultipleOfAPowerOfTen)
{
    struct Case {
        float x;
        float expected;
    };
    // 3.3e-5 is 3.3 units of 1e-5 and rises to 4; 2.0 is already whole and stays; 95 is 9.5 tens
    // and carries into the next decade as 100.
    for (const Case c : {Case{3.3e-5f, 4e-5f}, Case{1.05e-5f, 2e-5f}, Case{0.000123f, 0.0002f}, Case{2.0f, 2.0f},
                         Case{6.64e-5f, 7e-5f}, Case{0.0033f, 0.004f}, Case{95.0f, 100.0f}}) {
        EXPECT_NEAR(CRunEngine::NiceCeiling(c.x), c.expected, c.expected * 1e-5f) << c.x;
    }
    EXPECT_EQ(CRunEngine::NiceCeiling(0.0f), 0.0f);
}

// The rows below fill these fields by position, so reordering them shifts inputs into
// expectations. Bracketed numbers are word block indices.
struct PlanCase {
    const char* name;
    bool dual;
    std::int32_t fastLink;
    float pulseWidth;
    float segments;
    float interval;
    float expectedInterval;
    std::int32_t perStep;
    std::int32_t points;
    std::int32_t mode;
    std::int32_t samples;    // [172]
    std::int32_t fastCode;   // [182]
    std::int32_t fastWord;   // [183]
};

TEST(ChronoTimingTest, WorkedExamplesOfIntervalCountsAndMode)
{
    // In the first row 0.25 s / 0.002 s gives 125 points a step, 250 over two. In the fourth, 0.1
    // s would give only 10 points a step, so the interval drops to 0.01 s for 100.
    const PlanCase cases[] = {
        {"two steps of 0.25 s", false, 0, 0.25f, 2.0f, 0.002f, 0.002f, 125, 250, 3, 66, 0, 0},
        {"one second at the fastest", false, 0, 1.0f, 1.0f, 0.0f, 4e-5f, 25000, 25000, 0, 1, 8, 0},
        {"two channels at the fastest", true, 0, 1.0f, 1.0f, 0.0f, 8e-5f, 12500, 12500, 20, 1, 8, 0},
        {"at least 100 points a step", false, 0, 1.0f, 2.0f, 0.1f, 0.01f, 100, 200, 4, 2533, 0, 0},
        {"limit chosen at 10 us", false, 0, 100.0f, 2.0f, 0.0f, 0.004f, 25000, 50000, 4, 533, 0, 0},
        {"at least 5 points a step", false, 0, 0.004f, 3.0f, 0.002f, 0.0008f, 5, 15, 1, 1, 0, 0},
        {"fast link, 1 ms", false, 1, 1.0f, 2.0f, 0.001f, 0.001f, 1000, 2000, 2, 1, 0, 1},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_comFast = c.fastLink;
        // A fresh engine for each row, because PlanChrono writes its results back into the engine,
        // which the next row must not inherit.
        CRunEngine engine;
        engine.m_word.SetF(RunSlot::kSpeedLimits + 2, c.fastLink != 0 ? kStandardBufferLimit / 6.0f : kStandardBufferLimit);
        engine.m_pulseWidth = c.pulseWidth;
        engine.m_segments = c.segments;
        engine.m_sampleInterval = c.interval;
        engine.PlanChrono(c.dual);
        EXPECT_NEAR(engine.m_sampleIntervalUsed, c.expectedInterval, c.expectedInterval * 1e-4f);
        EXPECT_EQ(engine.m_word.I(176), c.perStep);
        EXPECT_EQ(engine.m_word.I(175), c.points);
        EXPECT_EQ(engine.m_word.I(178), c.mode);
        EXPECT_EQ(engine.m_word.I(172), c.samples);
        EXPECT_EQ(engine.m_word.I(182), c.fastCode);
        EXPECT_EQ(engine.m_word.I(183), c.fastWord);
        EXPECT_FLOAT_EQ(engine.m_word.F(RunSlot::kSamplesPerPoint), static_cast<float>(c.samples));
        // The planned step must last a whole number of intervals, as in 125 x 0.002 s = 0.25 s.
        EXPECT_NEAR(engine.m_pulseWidth, static_cast<float>(c.perStep) * engine.m_sampleIntervalUsed, 1e-6f);
    }
    // The last row leaves g_comFast at 1, which later tests in this process would otherwise see.
    ResetLinkGlobals();
}

TEST(ChronoTimingTest, PointsNeverExceedTheDataBufferAndAZeroStepIsSafe)
{
    CRunEngine engine;
    engine.m_word.SetF(RunSlot::kSpeedLimits + 2, kStandardBufferLimit);
    // Asks for 10 / 0.01 = 1,000 points in each of 1,000 steps, a million in all, which the plan
    // must fit to m_xData.
    engine.m_pulseWidth = 10.0f;
    engine.m_segments = 1000.0f;
    engine.m_sampleInterval = 0.01f;
    engine.PlanChrono(false);
    EXPECT_LE(engine.m_word.I(175), static_cast<std::int32_t>(engine.m_xData.size()));
    EXPECT_GT(engine.m_word.I(175), 0);

    CRunEngine zero;
    zero.m_word.SetF(RunSlot::kSpeedLimits + 2, kStandardBufferLimit);
    zero.m_pulseWidth = 0.0f;
    zero.m_segments = 2.0f;
    zero.m_sampleInterval = 0.0f;
    zero.PlanChrono(false);
    // With width and interval both zero, the interval must still come out positive, with one point
    // for each of the two steps.
    EXPECT_GT(zero.m_sampleIntervalUsed, 0.0f);
    EXPECT_EQ(zero.m_word.I(176), 1);
    EXPECT_EQ(zero.m_word.I(175), 2);
}

TEST(ChronoTimingTest, IntervalsRoundUpToTheirGrid)
{
    // 12.3 grid units rise to 13.
    EXPECT_NEAR(CRunEngine::RoundSampleInterval(0.000123f, 1e-5f), 0.00013f, 1e-9f);
    EXPECT_NEAR(CRunEngine::RoundSampleInterval(0.00012f, 1e-5f), 0.00012f, 1e-9f);
    EXPECT_NEAR(CRunEngine::RoundSampleInterval(7e-5f, 2e-5f), 8e-5f, 1e-9f);
    // This is already 234 units of 1e-5, yet 0.0024 is expected: at this size the grid is coarser
    // than the argument, and 23.4 units of 1e-4 rise to 24.
    EXPECT_NEAR(CRunEngine::RoundSampleInterval(0.00234f, 1e-5f), 0.0024f, 1e-8f);
    EXPECT_FLOAT_EQ(CRunEngine::RoundSampleInterval(0.0123f, 1e-5f), 0.0123f);
}

}  // namespace
