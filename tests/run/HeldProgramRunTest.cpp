// A program held between two points of a run (a dialog left open, a long computation in another
// document) while the simulated instrument streams on: the input queue keeps what a 1 kHz
// sweep sends for minutes, so every point is kept; and a scan the program ends by its own count
// is stopped at its last point while the program is still held.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "app/DocGlobals.h"
#include "app/SweepGenerator.h"
#include "platform/MessagePump.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunWordBlock.h"
#include "tests/TestEnvironment.h"
#include "tests/run/ArmedStopOnThePort.h"
#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 4;
constexpr double kOhms = 100000.0;
// 1 V down to -1 V and back 20 times at 1 V/s, a point a millisecond: 80 s (the count the run
// plans, in single precision, is one short of the 80,000 steps).
constexpr std::int32_t kPlannedPoints = 79999;
constexpr std::size_t kBytesPerPoint = 2;
// The hold lasts until more waits unread than a 128 KiB input queue held at 1 kHz (65.5 s), by
// 10 s of the scan.
constexpr std::size_t kHeldBytes = (65536 + 10000) * kBytesPerPoint;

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
    // holds it) until kHeldBytes wait unread, however long a busy machine makes that (the scan
    // sends more): only an instrument that left the line ends the hold sooner.
    void HoldOnceAHundredPointsAreStored()
    {
        plat::Pump().SetTimer(this, 1, 10, [this] {
            if (engine.m_pointCount <= 100) {
                return;
            }
            plat::Pump().KillTimer(this, 1);
            pointsAtHold = engine.m_pointCount;
            while (g_hComPort->BytesWaiting() < kHeldBytes && !g_hComPort->HungUp()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            waitingAtTheEnd = g_hComPort->BytesWaiting();
        });
    }

    std::int32_t pointsAtHold = 0;
    std::size_t waitingAtTheEnd = 0;  // of the hold
};

TEST_F(HeldProgramRunTest, EveryPointOfAScanHeldLongerThanTheOldQueueLastedIsKept)
{
    HoldOnceAHundredPointsAreStored();
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--time-scale=100"}));
    ASSERT_EQ(engine.m_word.I(178), 2) << "2-byte readings";
    ASSERT_EQ(engine.m_word.I(183), 1) << "read point by point as the instrument streams";
    ASSERT_GT(pointsAtHold, 100);
    ASSERT_GE(waitingAtTheEnd, kHeldBytes) << "the hold lasted";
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

struct CountedEnd {
    const char* name;
    void (*set)(CRunEngine&);
    std::int32_t points;
    std::size_t bytesPerPoint;  // as the instrument sends them
};

// Held from the third point until the instrument's log says its scan ended (10 s at most): the
// port sent the stop when the instrument's output reached the run's last point, by its own record.
TEST_F(HeldProgramRunTest, AScanEndedByTheProgramsCountStopsWhileTheProgramIsHeld)
{
    const CountedEnd cases[] = {
        {"CV, 0.1 V up and down to -0.1 V at 0.01 V/s", [](CRunEngine& e) {
             e.m_initE = 0.0f;
             e.m_highE = 0.1f;
             e.m_lowE = -0.1f;
             e.m_finalE = -0.1f;
             e.m_initPolarity = 1.0f;
             e.m_sweepSegments = 2.0f;
             e.m_segments = 2.0f;
             e.m_scanRate = 0.01f;
         }, 300, 4},
        {"DPA of 2 s, cycles of 0.2 s", [](CRunEngine& e) {
             e.m_technique = 18;
             e.m_runTime = 2.0f;
             const float levelE[] = {0.0f, 0.5f, 0.2f};
             const float levelT[] = {0.1f, 0.05f, 0.05f};
             for (std::size_t k = 0; k < 3; ++k) {
                 e.m_word.SetF(RunSlot::kStepE + k, levelE[k]);
                 e.m_word.SetF(RunSlot::kStepT + k, levelT[k]);
             }
         }, 10, 2 * 5},
    };
    for (const CountedEnd& c : cases) {
        SCOPED_TRACE(c.name);
        g_hComPort->Close();
        instrument.reset();
        c.set(engine);
        bool endedWhileHeld = false;
        ArmedStopOnThePort stop;
        plat::Pump().SetTimer(this, 2, 5, [this, &endedWhileHeld, &stop, &c] {
            if (engine.m_pointCount < 3) {
                return;
            }
            plat::Pump().KillTimer(this, 2);
            stop.NoteHold(engine, c.bytesPerPoint);
            endedWhileHeld = instrument->WaitForLog(
                [](const std::vector<std::string>& lines) {
                    return std::any_of(lines.begin(), lines.end(),
                                       [](const std::string& line) { return line.starts_with("run end "); });
                },
                std::chrono::milliseconds(10000));
        });
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--time-scale=10"}));
        EXPECT_TRUE(endedWhileHeld);
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(engine.StreamBroken());
        EXPECT_TRUE(TestUi().Messages().empty());
        EXPECT_EQ(engine.m_pointCount, c.points);
        stop.ExpectTheStopAfter(c.points - stop.PointsAtHold());
    }
}

}  // namespace
