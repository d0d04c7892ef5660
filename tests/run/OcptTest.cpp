// Open circuit potential - time: the interval doubled into the instrument buffer, the mode of the
// interval, and a run against the simulated instrument whose data buffer overflows, so that stored
// points are merged and the time axis is rewritten exactly from the final interval.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "run/RunWordBlock.h"
#include "tests/instrument/StepScan.h"
#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 8;
constexpr float kStandardBufferLimit = 0.00149999f;

struct PlanCase {
    const char* name;
    std::int32_t fastLink;
    float runTime;
    float interval;
    float expectedInterval;
    std::int32_t readings;
    std::int32_t mode;
    std::int32_t samples;  // [173] x 65536 + [172]
    std::int32_t fastWord; // [183]
};

TEST(OcptPlanTest, IntervalReadingsAndModeOfTheWorkedExamples)
{
    const PlanCase cases[] = {
        {"100 s at 0.1 s", 0, 100.0f, 0.1f, 0.1f, 1000, 4, 32533, 0},
        {"10 s at the fastest, standard link", 0, 10.0f, 0.0f, 0.00032f, 31250, 1, 1, 0},
        {"10 s at the fastest, fast link", 1, 10.0f, 0.0f, 0.00032f, 31250, 2, 1, 1},
        {"1000 s at 0.5 s", 0, 1000.0f, 0.5f, 0.5f, 2000, 5, 165666, 0},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_comFast = c.fastLink;
        CRunEngine engine;
        engine.m_word.SetF(RunSlot::kSpeedLimits + 2, c.fastLink != 0 ? kStandardBufferLimit / 6.0f : kStandardBufferLimit);
        engine.m_runTime = c.runTime;
        engine.m_sampleInterval = c.interval;
        engine.PlanOcpt();
        EXPECT_NEAR(engine.m_sampleIntervalUsed, c.expectedInterval, c.expectedInterval * 1e-4f);
        EXPECT_EQ(engine.m_word.I(175), c.readings);
        EXPECT_EQ(engine.m_word.I(178), c.mode);
        EXPECT_EQ(engine.m_word.I(173) * 65536 + engine.m_word.I(172), c.samples);
        EXPECT_EQ(engine.m_word.I(183), c.fastWord);
    }
    ResetLinkGlobals();
}

class OcptRunTest : public SimRunFixture {
protected:
    OcptRunTest() : SimRunFixture(kPort)
    {
        engine.m_technique = 26;
        engine.m_highE = 0.5f;
        engine.m_lowE = -0.5f;
        engine.m_runTime = 2.0f;
        engine.m_sampleInterval = 0.01f;
    }
};

TEST_F(OcptRunTest, OverflowingRunMergesPointsAndKeepsAnExactTimeAxis)
{
    // 200 readings into 64 stored points: the buffer is compacted twice.
    engine.m_dataLength = 64;
    ASSERT_TRUE(RunAgainst({"--time-scale=20"}));
    EXPECT_EQ(result, 1);
    const float interval = engine.m_sampleIntervalUsed;
    EXPECT_FLOAT_EQ(interval, 0.04f);
    ASSERT_EQ(engine.m_pointCount, 50);
    for (std::int32_t k = 0; k < engine.m_pointCount; ++k) {
        EXPECT_EQ(X(k), static_cast<float>((k + 1) * static_cast<double>(interval))) << k;
        // Each stored point averages the readings of its interval of the slow drift.
        const double middle = X(k) - interval / 2.0 + 0.005;
        const double expected = StepScan::kRestPotential + StepScan::kDriftVoltsPerSecond * middle;
        ASSERT_NEAR(Y(k), expected, 5e-5) << k;
    }
    const std::vector<std::string> log = instrument->LogLines();
    const auto run = std::find(log.begin(), log.end(), "run 29");
    ASSERT_NE(run, log.end());
    // The loop stops the instrument itself when the running time is over, then switches the cell off.
    const auto stop = std::find(run, log.end(), "control 1B");
    ASSERT_NE(stop, log.end());
    EXPECT_NE(std::find(stop, log.end(), "frame 01 00 00 00"), log.end());
}

TEST_F(OcptRunTest, UnpolledRunEndsOnItsReadingCountAfterCompaction)
{
    // 1.6 ms is sent after the run (mode 2, standard link) and not held to the instrument buffer:
    // 200 readings into 64 stored points end on the count of readings, not on the stored index.
    // The running time is not a whole number of intervals: after the last reading the time still
    // falls short of it.
    engine.m_dataLength = 64;
    engine.m_runTime = 0.3205f;
    engine.m_sampleInterval = 0.0016f;
    ASSERT_TRUE(RunAgainst({"--time-scale=5"}));
    EXPECT_EQ(engine.m_word.I(178), 2);
    EXPECT_EQ(engine.m_pointCount, 50);
    EXPECT_FLOAT_EQ(engine.m_sampleIntervalUsed, 0.0064f);
    EXPECT_FALSE(engine.LinkLost());
    EXPECT_FLOAT_EQ(X(49), static_cast<float>(50 * static_cast<double>(engine.m_sampleIntervalUsed)));
}

TEST_F(OcptRunTest, PotentialBeyondTheAxisWidensItInTenthsOfAVolt)
{
    engine.m_highE = 0.02f;
    engine.m_lowE = -0.5f;
    engine.m_runTime = 0.2f;
    ASSERT_TRUE(RunAgainst({"--time-scale=20"}));
    EXPECT_EQ(engine.m_pointCount, 20);
    // Widened from 0.02 V past the readings near 0.1 V (the axis may round it further up).
    EXPECT_GE(engine.m_graph.m_yMax, 0.12f - 1e-6f);
    EXPECT_LT(engine.m_graph.m_yMax, 0.2f);
    EXPECT_FLOAT_EQ(engine.m_graph.m_yMin, -0.5f);
}

}  // namespace
