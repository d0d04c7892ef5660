// Amperometric i-t: the sample-interval rounding, and runs against the simulated instrument whose
// stored time axis must be exact however many points, and whose unpolled runs must end after a
// compaction of the stored points.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/PauseScaledClock.h"
#include "tests/support/SimInstrument.h"
#include "tests/support/WaitFor.h"

namespace {

constexpr int kPort = 7;

TEST(AmperometricInterval, RoundedUpToTheInstrumentGrid)
{
    struct Case {
        float entered;
        bool twoChannels;
        float used;
    };
    const Case cases[] = {{0.0f, false, 1e-5f},       {0.0f, true, 2e-5f},        {0.00123f, false, 0.0013f},
                          {0.000123f, false, 0.00013f}, {0.000123f, true, 0.00014f}, {0.1f, false, 0.1f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CRunEngine::ItSampleInterval(c.entered, c.twoChannels), c.used, c.used * 1e-4f)
            << c.entered << " " << c.twoChannels;
    }
}

class AmperometricRunTest : public testing::Test {
protected:
    AmperometricRunTest() : dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false})
    {
        plat::InstallClock(&clock);
        linktest::IsolatePorts();
        g_comPort = kPort;
        engine.m_modelNumber = 100;
        engine.m_link.m_modelNumber = 100;
        engine.m_technique = 11;
        engine.m_initE = 0.5f;
        engine.m_sensIndex = 2;
        engine.m_quietTime = 0.0f;
        engine.m_checkConnection = 0;
        engine.m_smdeDrops = 0;
        engine.m_stopDelayMs = 20;
    }
    ~AmperometricRunTest() override
    {
        plat::InstallClock(nullptr);
        ResetLinkGlobals();
    }

    bool RunAgainst(std::vector<std::string> options)
    {
        instrument = std::make_unique<SimInstrumentProcess>(kPort, std::move(options));
        if (!instrument->Started()) {
            return false;
        }
        clock.SetScale(instrument->TimeScale());
        CComPort opener;
        if (opener.Open() != 1) {
            return false;
        }
        result = engine.Run(dc);
        return true;
    }

    PauseScaledClock clock;
    CRunEngine engine;
    plat::RecordingDrawContext dc;
    std::unique_ptr<SimInstrumentProcess> instrument;
    std::int32_t result = 0;
};

// The instrument runs 400 times faster than the program reads; the whole stream (30000 readings
// of 4 bytes) fits the input queue, so however loaded the machine, no byte is dropped.
TEST_F(AmperometricRunTest, TimeAxisIsExactOverManyPoints)
{
    engine.m_sampleInterval = 0.01f;
    engine.m_runTime = 300.0f;
    ASSERT_TRUE(RunAgainst({"--time-scale=400"}));
    EXPECT_EQ(result, 1);
    ASSERT_EQ(engine.m_pointCount, 30000);
    ASSERT_LE(30000u * static_cast<unsigned>(engine.m_word.I(178) % 20), plat::SerialDevice::kInputQueueBytes);
    const double dt = 0.01f;
    for (std::int32_t j = 0; j < engine.m_pointCount; ++j) {
        ASSERT_EQ(engine.m_xData[static_cast<std::size_t>(j)], static_cast<float>((j + 1) * dt)) << j;
    }
    EXPECT_NEAR(engine.m_xData[29999], 300.0f, 1e-3f);
}

// The program stalls while the instrument streams more than the input queue holds (until the
// queue has dropped bytes): the run ends at the hole with the points before it, and says that
// data were lost.
TEST_F(AmperometricRunTest, AStreamWithAHoleEndsTheRunWithThePointsBeforeIt)
{
    const linktest::SmallInputQueue smallQueue;
    engine.m_sampleInterval = 0.001f;
    engine.m_runTime = 100.0f;
    bool stalled = false;
    plat::Pump().SetTimer(this, 1, 10, [&] {
        if (!stalled && engine.m_pointCount > 0) {
            stalled = true;
            WaitFor([] { return g_hComPort->InputLost(); }, std::chrono::seconds(30));
            plat::Pump().KillTimer(this, 1);
        }
    });
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ASSERT_TRUE(RunAgainst({"--time-scale=100"}));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(engine.InputLost());
    EXPECT_GT(engine.m_pointCount, 0);
    EXPECT_LT(engine.m_pointCount, 100000);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text,
              "Data were lost in transfer: the program could not keep up with the instrument.\nThe run was ended; "
              "the " + std::to_string(engine.m_pointCount) + " points taken before were kept.");
}

TEST_F(AmperometricRunTest, UnpolledRunEndsAfterCompaction)
{
    // 0.0015 s is timed by the instrument on the standard link; 2000 readings into 1000 points.
    engine.m_sampleInterval = 0.0015f;
    engine.m_runTime = 3.0f;
    engine.m_dataLength = 1000;
    ASSERT_TRUE(RunAgainst({"--time-scale=4"}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(engine.m_word.I(175), 2000);
    EXPECT_FALSE(engine.LinkLost());
    ASSERT_EQ(engine.m_pointCount, 500);
    EXPECT_NEAR(engine.m_xData[499], 3.0f, 1e-4f);
    EXPECT_NEAR(engine.m_sampleIntervalUsed, 0.006f, 1e-6f);
    for (std::int32_t k = 1; k < engine.m_pointCount; ++k) {
        EXPECT_GT(engine.m_xData[static_cast<std::size_t>(k)], engine.m_xData[static_cast<std::size_t>(k - 1)]);
    }
}

}  // namespace
