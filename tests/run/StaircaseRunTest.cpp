// Staircase, square-wave and A.C. voltammetry: the point counts, reading classes and timing the
// loops compute before they talk to the instrument (on a line that never answers, so each run
// ends at its first command), and the small-signal test of the automatic gain.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/RealClock.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/run/RunTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

class StaircaseRunTest : public RunEngineTest {
protected:
    StaircaseRunTest()
    {
        engine->m_smdeDrops = 0;
        engine->m_initE = 0.0f;
        engine->m_finalE = 1.0f;
        engine->m_incrE = 0.001f;
        engine->m_segments = 1.0f;
        engine->m_sweepSegments = 1.0f;
    }
    std::int32_t Word(std::size_t slot) const { return engine->m_word.I(slot); }
};

TEST(StaircaseSmallSignal, BothVoltagesMustLieStrictlyInsideTheBand)
{
    struct Case {
        float a, b;
        bool small;
    };
    const Case cases[] = {{0.1f, -0.1f, true}, {-0.1f, 0.18f, true}, {0.185f, 0.0f, false},
                          {0.0f, -0.185f, false}, {0.3f, 0.2f, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CRunEngine::IsSmallSignal(c.a, c.b), c.small) << c.a << " " << c.b;
    }
}

TEST_F(StaircaseRunTest, StaircaseBeyondTheBufferIsThinnedByWholeSteps)
{
    engine->m_dataLength = 1000;
    engine->m_incrE = 0.0001f;  // 10000 steps asked
    engine->m_pulsePeriod = 0.2f;
    engine->m_sampleWidth = 0.0167f;
    EXPECT_EQ(engine->AcquireScv(dc), 0);  // the silent line ends the run before its block
    EXPECT_EQ(Word(176), 11);
    EXPECT_EQ(Word(175), 909);
    EXPECT_NEAR(engine->m_sampleIntervalUsed, 0.0011f, 1e-7f);
}

TEST_F(StaircaseRunTest, SquareWaveAndAcPointsStayWithinTheirShareOfTheBuffer)
{
    engine->m_dataLength = 300;
    engine->m_frequency = 25.0f;
    engine->AcquireSwv(dc);
    EXPECT_EQ(Word(175), 100);  // 1000 asked, three series share 300 points
    engine->AcquireSwvDual(dc);
    EXPECT_EQ(Word(175), 50);   // six series
    engine->m_technique = 9;
    engine->AcquireAcv(dc);
    EXPECT_EQ(Word(175), 100);
}

TEST_F(StaircaseRunTest, AZeroIncrementGivesNoPointsAndNoDivisionByZero)
{
    engine->m_incrE = 0.0f;
    engine->m_frequency = 25.0f;
    engine->AcquireScv(dc);
    EXPECT_EQ(Word(175), 0);
    engine->AcquireSwv(dc);
    EXPECT_EQ(Word(175), 0);
    engine->m_technique = 9;
    engine->AcquireAcv(dc);
    EXPECT_EQ(Word(175), 0);
    EXPECT_TRUE(line.Transcript().empty());  // the instrument is never started
}

TEST_F(StaircaseRunTest, SquareWaveReadingClassFollowsTheFrequency)
{
    struct Case {
        float hz;
        std::int32_t cls;
    };
    const Case cases[] = {{6000.0f, 0}, {5000.0f, 1}, {400.0f, 2}, {100.0f, 4}, {1.0f, 5}};
    for (const Case& c : cases) {
        engine->m_frequency = c.hz;
        engine->AcquireSwv(dc);
        EXPECT_EQ(Word(178), c.cls) << c.hz;
    }
}

TEST_F(StaircaseRunTest, AcSamplesPerCycleAndLowFrequencyClass)
{
    struct Case {
        float hz;
        std::int32_t samples;
        std::int32_t lowClass;
    };
    const Case cases[] = {{1000.0f, 40, 0}, {1001.0f, 20, 0}, {10.0f, 1600, 1}, {5.0f, 1600, 2}, {60.0f, 400, 0}};
    engine->m_technique = 9;
    engine->m_pulsePeriod = 2.0f;
    for (const Case& c : cases) {
        engine->m_frequency = c.hz;
        engine->AcquireAcv(dc);
        EXPECT_EQ(Word(176), c.samples) << c.hz;
        EXPECT_EQ(Word(179), c.lowClass) << c.hz;
    }
}

TEST_F(StaircaseRunTest, AcPeriodTooShortForOneCycleIsLengthened)
{
    engine->m_technique = 9;
    engine->m_frequency = 5.0f;
    engine->m_pulsePeriod = 0.15f;
    engine->AcquireAcv(dc);
    EXPECT_EQ(engine->m_segments, 1.0f);
    EXPECT_NEAR(engine->m_pulsePeriod, 0.3f, 1e-6f);
}

// A staircase over a 10 kOhm resistor on the simulated instrument.
class StaircaseSimTest : public testing::Test {
protected:
    static constexpr int kPort = 8;

    StaircaseSimTest() : dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false})
    {
        plat::InstallClock(&clock);
        linktest::IsolatePorts();
        g_comPort = kPort;
        engine.m_modelNumber = 100;
        engine.m_link.m_modelNumber = 100;
        engine.m_technique = 2;
        engine.m_initE = 0.0f;
        engine.m_finalE = 1.0f;
        engine.m_incrE = 0.1f;
        engine.m_segments = 1.0f;
        engine.m_sweepSegments = 1.0f;
        engine.m_pulsePeriod = 0.2f;
        engine.m_sampleWidth = 0.0167f;
        engine.m_sensIndex = 2;  // 1e-4 A/V
        engine.m_quietTime = 0.0f;
        engine.m_checkConnection = 0;
        engine.m_smdeDrops = 0;
        engine.m_stopDelayMs = 20;
    }
    ~StaircaseSimTest() override
    {
        plat::InstallClock(nullptr);
        ResetLinkGlobals();
    }

    plat::RealClock clock;
    CRunEngine engine;
    plat::RecordingDrawContext dc;
};

TEST_F(StaircaseSimTest, TenStepsOfATenthOfAVoltEndByCount)
{
    SimInstrumentProcess instrument(kPort, {"--time-scale=20"});
    ASSERT_TRUE(instrument.Started());
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);
    EXPECT_EQ(engine.Run(dc), 1);
    ASSERT_EQ(engine.m_pointCount, 10);
    for (std::size_t i = 0; i < 10; ++i) {
        const float e = 0.1f * static_cast<float>(i + 1);
        EXPECT_NEAR(engine.m_xData[i], e, 1e-5f) << i;
        EXPECT_NEAR(std::fabs(engine.m_yData[i]), e / 10000.0f, 2e-7f) << i;
    }
    EXPECT_EQ(SimInstrumentProcess::Count(instrument.LogLines(), "control 1B"), 0u);
}

TEST_F(StaircaseSimTest, TwoChannelsLeaveChannelTwoBehindChannelOne)
{
    engine.m_e2On = 1;
    engine.m_sens2Index = 2;
    SimInstrumentProcess instrument(kPort, {"--time-scale=20"});
    ASSERT_TRUE(instrument.Started());
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);
    EXPECT_EQ(engine.Run(dc), 1);
    EXPECT_EQ(engine.m_word.I(178), 24);  // half the sample width, summed in four bytes
    const std::int32_t n = engine.m_pointCount;
    ASSERT_EQ(n, 10);
    for (std::size_t i = 0; i < 10; ++i) {
        const float e = 0.1f * static_cast<float>(i + 1);
        const float i1 = engine.m_yData[i];
        EXPECT_NEAR(engine.m_xData[i], e, 1e-5f) << i;
        EXPECT_NEAR(std::fabs(i1), e / 10000.0f, 2e-7f) << i;
        EXPECT_EQ(engine.m_xData[n + i], engine.m_xData[i]);
        // The simulated collector returns half the current with the opposite sign.
        EXPECT_NEAR(engine.m_yData[n + i], -0.5f * i1, std::fabs(i1) * 0.01f) << i;
    }
}

TEST_F(StaircaseSimTest, PassingTheVertexBeforeTheCountEndsTheScanWithEscapes)
{
    // Two segments asked (six points of 0.3 V) but one sweep: the fourth step overshoots 1 V.
    engine.m_incrE = 0.3f;
    engine.m_segments = 2.0f;
    SimInstrumentProcess instrument(kPort, {"--time-scale=20"});
    ASSERT_TRUE(instrument.Started());
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);
    EXPECT_EQ(engine.Run(dc), 1);
    EXPECT_EQ(engine.m_word.I(175), 6);
    ASSERT_EQ(engine.m_pointCount, 3);
    EXPECT_NEAR(engine.m_xData[2], 0.9f, 1e-5f);
    EXPECT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& lines) {
        return SimInstrumentProcess::Count(lines, "control 1B") == 2;
    }));
}

}  // namespace
