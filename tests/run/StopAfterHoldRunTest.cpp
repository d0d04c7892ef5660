// The end of a run whose program a box held while the simulated instrument streamed on: Stop Run
// keeps every point that reached the port before the stop went out, and once the stop went out
// (the port's armed stop at the run's last point, or Stop Run's first escape byte) Pause, Resume,
// Reverse Scan, Zero Time and Stop add nothing to the line but the rest of the stop.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/SweepGenerator.h"
#include "platform/MessagePump.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/run/ArmedStopOnThePort.h"
#include "tests/run/SimRunFixture.h"
#include "tests/support/WaitFor.h"

namespace {

constexpr int kPort = 9;
constexpr double kOhms = 100000.0;
const std::string kCellOff = "frame 01 00 00 00";

// The short cyclic sweep's points, and the bytes of each as the instrument sends them (3-byte sums;
// the long sweep's too).
constexpr std::int32_t kShortSweepPoints = 300;
constexpr std::size_t kSweepBytesPerPoint = 3;

// The short cyclic sweep between 1 V and -1 V over 20 segments: 40,000 points, 100 s of scan.
void SetLongSweep(CRunEngine& engine)
{
    SetShortCyclicSweep(engine);
    engine.m_highE = 1.0f;
    engine.m_lowE = -1.0f;
    engine.m_sweepSegments = 20.0f;
    engine.m_segments = 20.0f;
}

// A polled i-t curve of 2 s, a reading every 10 ms: 200 readings.
void SetAmperometricCurve(CRunEngine& engine)
{
    engine.m_technique = 11;
    engine.m_initE = 0.1f;
    engine.m_sampleInterval = 0.01f;
    engine.m_runTime = 2.0f;
}
constexpr std::int32_t kCurveReadings = 200;
constexpr std::size_t kCurveBytesPerReading = 4;

// The escape bytes of the scan's stop: those up to the first handshake after the scan (a
// resynchronisation on a loaded machine may add its own).
long StopEscapes(const std::vector<std::string>& log)
{
    auto end = std::find_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("run end "); });
    end = std::find(end, log.end(), std::string("sync"));
    return std::count(log.begin(), end, std::string("control 1B"));
}

bool ScanEnded(const std::vector<std::string>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("run end "); });
}

class StopAfterHoldRunTest : public SimRunFixture {
protected:
    StopAfterHoldRunTest() : SimRunFixture(kPort) { TestUi().Reset(); }
    ~StopAfterHoldRunTest() override { plat::Pump().Forget(this); }

    // At the first pump after `points` points of this run are stored, holds the program there
    // (as a box holds it) until `released` says so, then makes `requests` and lets it go on. The
    // instrument sends `bytesPerPoint` bytes a point.
    void HoldAfter(std::int32_t points, std::size_t bytesPerPoint, std::function<bool()> released,
                   std::function<void()> requests)
    {
        engine.m_pointCount = 0;
        heldUntilReleased = false;
        stop = ArmedStopOnThePort();
        plat::Pump().SetTimer(this, 1, 1, [this, points, bytesPerPoint, released, requests] {
            if (engine.m_pointCount < points) {
                return;
            }
            plat::Pump().KillTimer(this, 1);
            stop.NoteHold(engine, bytesPerPoint);
            // A bound, should the program have failed to stop the instrument.
            heldUntilReleased = WaitFor(released, std::chrono::seconds(60));
            requests();
        });
    }

    // Makes `request` at a pump a millisecond on, after the program has seen the requests before.
    void AfterAMillisecond(std::function<void()> request)
    {
        plat::Pump().SetTimer(this, 2, 1, [this, request] {
            plat::Pump().KillTimer(this, 2);
            request();
        });
    }

    // Released once the instrument's log says its scan ended: the port sent the armed stop.
    std::function<bool()> UntilTheScanEnded() const
    {
        return [this] { return ScanEnded(instrument->LogLines()); };
    }

    // The instrument's log once it holds the cell-off frame after the scan.
    std::vector<std::string> LogAfterCellOff() const
    {
        std::vector<std::string> log;
        EXPECT_TRUE(instrument->WaitForLog([&log](const std::vector<std::string>& lines) {
            log = lines;
            const auto end = std::find_if(lines.begin(), lines.end(),
                                          [](const std::string& line) { return line.starts_with("run end "); });
            return std::find(end, lines.end(), kCellOff) != lines.end();
        })) << "the run ends with the cell off";
        return log;
    }

    // Every stored point lies on the sweep's grid, and the resistor's current shows the instrument
    // applied it.
    void ExpectTheSweepsPoints()
    {
        double e = engine.m_initE;
        std::int32_t direction = static_cast<std::int32_t>(engine.m_initPolarity);
        for (std::int32_t k = 0; k < engine.m_pointCount; ++k) {
            sweep::Advance(e, direction, 0.001, engine.m_lowE, engine.m_highE);
            ASSERT_NEAR(X(k), e, 1e-6) << k;
            ASSERT_NEAR(Y(k), -e / kOhms, 2e-8) << k;
        }
    }

    bool heldUntilReleased = false;
    ArmedStopOnThePort stop;
};

// A sweep held until its instrument has stopped, and one held while 2,000 points came, then Stop
// Run: every point that reached the port before the stop went out is stored, each the one the
// instrument applied, and the run ends without a word.
TEST_F(StopAfterHoldRunTest, AStopAfterAHoldKeepsEveryPointThatCameBeforeIt)
{
    struct Case {
        const char* name;
        void (*set)(CRunEngine&);
        bool pastTheEnd;  // held until the instrument stopped, else while 2,000 points came
    };
    const Case cases[] = {
        {"held past the sweep's end", &SetShortCyclicSweep, true},
        {"held in the middle of the sweep", &SetLongSweep, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_hComPort->Close();
        instrument.reset();
        TestUi().Reset();
        c.set(engine);
        std::int64_t cameBeforeTheStop = -1;
        constexpr std::size_t kHeldPoints = 2000;
        const std::function<bool()> released =
            c.pastTheEnd ? UntilTheScanEnded() : std::function<bool()>([this] {
                return g_hComPort->BytesWaiting() >= kHeldPoints * engine.BytesPerPoint();
            });
        HoldAfter(3, kSweepBytesPerPoint, released, [&] {
            cameBeforeTheStop = engine.m_pointCount +
                                static_cast<std::int64_t>(g_hComPort->BytesWaiting() / engine.BytesPerPoint());
            g_stopRequest = 1;
        });
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--time-scale=10"}));
        g_stopRequest = 0;
        ASSERT_TRUE(heldUntilReleased);
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(engine.LinkLost());
        EXPECT_TRUE(TestUi().Messages().empty());
        if (c.pastTheEnd) {
            EXPECT_EQ(engine.m_pointCount, kShortSweepPoints);
            stop.ExpectTheStopAfter(kShortSweepPoints - stop.PointsAtHold());
        } else {
            EXPECT_GE(engine.m_pointCount, cameBeforeTheStop);
            EXPECT_GT(cameBeforeTheStop, static_cast<std::int64_t>(kHeldPoints));
        }
        ExpectTheSweepsPoints();
        const std::vector<std::string> log = LogAfterCellOff();
        EXPECT_EQ(StopEscapes(log), 2);
        const auto end = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("run end "); });
        ASSERT_NE(end, log.end());
        EXPECT_LE(engine.m_pointCount, std::stol(end->substr(8))) << "no point the instrument did not send";
    }
}

// Held until the port's armed stop at the sweep's last point has stopped the instrument, then
// these run controls: the line carries the second escape byte of the stop and nothing else, and
// every point of the sweep is stored.
TEST_F(StopAfterHoldRunTest, RunControlsAfterTheStopWentOutSendOnlyItsSecondEscape)
{
    struct Case {
        const char* name;
        std::function<void()> requests;
    };
    const Case cases[] = {
        {"Pause, then Resume",
         [this] {
             g_pauseRequest = 1;
             AfterAMillisecond([] { g_pauseRequest = 0; });
         }},
        {"Reverse Scan", [] { g_reverseRequest = 1; }},
        {"Stop", [] { g_stopRequest = 1; }},
        {"Pause, then Stop",
         [this] {
             g_pauseRequest = 1;
             AfterAMillisecond([] { g_stopRequest = 1; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_hComPort->Close();
        instrument.reset();
        TestUi().Reset();
        SetShortCyclicSweep(engine);
        HoldAfter(3, kSweepBytesPerPoint, UntilTheScanEnded(), c.requests);
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--time-scale=10"}));
        g_pauseRequest = 0;
        g_stopRequest = 0;
        g_reverseRequest = 0;
        ASSERT_TRUE(heldUntilReleased);
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(TestUi().Messages().empty());
        EXPECT_EQ(engine.m_pointCount, kShortSweepPoints);
        stop.ExpectTheStopAfter(kShortSweepPoints - stop.PointsAtHold());
        ExpectTheSweepsPoints();
        const std::vector<std::string> log = LogAfterCellOff();
        EXPECT_EQ(StopEscapes(log), 2);
        for (const char* control : {"control 11", "control 12", "control 13"}) {
            EXPECT_EQ(SimInstrumentProcess::Count(log, control), 0) << control;
        }
    }
}

// Zero Time in a polled i-t curve: made 50 readings in, it restarts the curve, and the stop is
// armed for the restarted count; made after a box held the program until the armed stop had
// stopped the instrument, it comes too late to restart anything, and the curve ends as a normal
// run with every reading kept.
TEST_F(StopAfterHoldRunTest, ZeroTimeRestartsBeforeTheStopWentOutAndIsDroppedAfter)
{
    struct Case {
        const char* name;
        bool afterTheStop;
        std::int32_t sentAtLeast;  // readings the instrument sent before its stop
    };
    const Case cases[] = {
        {"Zero Time 50 readings in", false, 50 + kCurveReadings},
        {"Zero Time after the stop went out", true, kCurveReadings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_hComPort->Close();
        instrument.reset();
        TestUi().Reset();
        SetAmperometricCurve(engine);
        if (c.afterTheStop) {
            HoldAfter(3, kCurveBytesPerReading, UntilTheScanEnded(), [] { g_zeroTimeRequest = 1; });
        } else {
            HoldAfter(50, kCurveBytesPerReading, [] { return true; }, [] { g_zeroTimeRequest = 1; });
        }
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=100000", "--time-scale=10"}));
        g_zeroTimeRequest = 0;
        ASSERT_TRUE(heldUntilReleased);
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(engine.LinkLost());
        EXPECT_TRUE(TestUi().Messages().empty());
        ASSERT_EQ(engine.m_pointCount, kCurveReadings);
        EXPECT_NEAR(X(0), 0.01f, 1e-6f);
        EXPECT_NEAR(X(kCurveReadings - 1), 2.0f, 1e-5f);
        // A restart comes after the reading read in the pass that serves the Zero Time.
        stop.ExpectTheStopAfter(c.afterTheStop ? kCurveReadings - stop.PointsAtHold() : kCurveReadings + 1);
        const std::vector<std::string> log = LogAfterCellOff();
        EXPECT_EQ(StopEscapes(log), 2);
        const auto end = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("run end "); });
        ASSERT_NE(end, log.end());
        EXPECT_GE(std::stol(end->substr(8)), c.sentAtLeast);
    }
}

}  // namespace
