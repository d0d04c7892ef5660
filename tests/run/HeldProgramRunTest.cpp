// A program held between two points of a 1 kHz cyclic voltammogram (a dialog left open, a long
// computation in another document) while the simulated instrument streams on: the input queue
// keeps what the instrument sends for minutes, so every point is kept.

#include <chrono>
#include <cstdint>
#include <thread>

#include "app/DocGlobals.h"
#include "app/SweepGenerator.h"
#include "platform/MessagePump.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 4;
constexpr double kOhms = 100000.0;
// 1 V down to -1 V and back 20 times at 1 V/s, a point a millisecond: 80 s (the count the run
// plans, in single precision, is one short of the 80,000 steps).
constexpr std::int32_t kPlannedPoints = 79999;
constexpr std::size_t kBytesPerPoint = 2;
// The hold outlasts what a 128 KiB input queue holds at 1 kHz (65.5 s) by 10 s of the scan.
constexpr std::uint64_t kHeldBytes = (65536 + 10000) * kBytesPerPoint;

class HeldProgramRunTest : public SimRunFixture {
protected:
    HeldProgramRunTest() : SimRunFixture(kPort)
    {
        g_comFast = 1;
        engine.m_technique = 0;
        engine.m_initE = 1.0f;
        engine.m_highE = 1.0f;
        engine.m_lowE = -1.0f;
        engine.m_finalE = -1.0f;
        engine.m_initPolarity = 0.0f;
        engine.m_sweepSegments = 40.0f;
        engine.m_segments = 40.0f;
        engine.m_sampleInterval = 0.001f;
        engine.m_scanRate = 1.0f;
    }
    ~HeldProgramRunTest() override { plat::Pump().Forget(this); }

    // Once a hundred points are stored, the run is held inside its message pump (as a dialog
    // holds it) until the instrument has sent kHeldBytes more.
    void HoldOnceAHundredPointsAreStored()
    {
        plat::Pump().SetTimer(this, 1, 10, [this] {
            if (engine.m_pointCount <= 100) {
                return;
            }
            plat::Pump().KillTimer(this, 1);
            pointsAtHold = engine.m_pointCount;
            const std::uint64_t from = g_hComPort->InputArrivals().bytes;
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (g_hComPort->InputArrivals().bytes - from < kHeldBytes && std::chrono::steady_clock::now() < limit) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            heldThrough = g_hComPort->InputArrivals().bytes - from;
        });
    }

    std::int32_t pointsAtHold = 0;
    std::uint64_t heldThrough = 0;
};

TEST_F(HeldProgramRunTest, EveryPointOfAScanHeldLongerThanTheOldQueueLastedIsKept)
{
    HoldOnceAHundredPointsAreStored();
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--time-scale=100"}));
    ASSERT_EQ(engine.m_word.I(178), 2) << "2-byte readings";
    ASSERT_EQ(engine.m_word.I(183), 1) << "read point by point as the instrument streams";
    ASSERT_GT(pointsAtHold, 100);
    ASSERT_GE(heldThrough, kHeldBytes) << "the hold lasted";
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(engine.InputLost());
    EXPECT_FALSE(engine.LinkLost());
    EXPECT_TRUE(TestUi().Messages().empty());
    ASSERT_EQ(engine.m_word.I(175), kPlannedPoints);
    ASSERT_EQ(engine.m_pointCount, kPlannedPoints);
    // Each potential the generator's, and the resistor's current shows the instrument applied it.
    double e = 1.0;
    std::int32_t direction = 0;
    for (std::int32_t k = 0; k < kPlannedPoints; ++k) {
        sweep::Advance(e, direction, 0.001, -1.0, 1.0);
        ASSERT_NEAR(X(k), e, 1e-6) << k;
        ASSERT_NEAR(Y(k), -e / kOhms, 2e-8) << k;
    }
}

}  // namespace
