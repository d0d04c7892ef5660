// Run control during a run: pause and resume, stop, abort levels, the trigger waits, the timed
// stages and the open circuit measurement.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/SettingsGlobals.h"
#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunGlobals.h"
#include "run/RunWordBlock.h"
#include "setup/CalibrationGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/run/RunTestSupport.h"

namespace {

// An instrument that answers every handshake and takes every frame without a reply.
class AnsweringLine : public plat::FakeSerialDevice {
public:
    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        for (const std::uint8_t byte : bytes) {
            if (byte == ModelCatalog::kSyncByte) {
                QueueInput({ModelCatalog::kSyncByte});
            } else if (byte == RunEngineTest::kModelCode && previous == ModelCatalog::kSyncByte) {
                QueueInput({ModelCatalog::kAcknowledgeByte});
            }
            previous = byte;
        }
        return FakeSerialDevice::Write(bytes, timeoutMs);
    }

private:
    std::uint8_t previous = 0;
};

// An answering instrument that replies to one frame with a 4-byte converter sum.
class SummingLine : public AnsweringLine {
public:
    SummingLine(std::vector<std::uint8_t> frame, std::uint32_t sum) : m_frame(std::move(frame)), m_sum(sum) {}

    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        const std::size_t taken = AnsweringLine::Write(bytes, timeoutMs);
        const auto& all = Transcript();
        if (all.size() >= m_frame.size() && std::equal(m_frame.begin(), m_frame.end(), all.end() - m_frame.size())) {
            QueueInput({static_cast<std::uint8_t>(m_sum & 0xFF), static_cast<std::uint8_t>((m_sum >> 8) & 0xFF),
                        static_cast<std::uint8_t>((m_sum >> 16) & 0xFF), static_cast<std::uint8_t>(m_sum >> 24)});
        }
        return taken;
    }

private:
    std::vector<std::uint8_t> m_frame;
    std::uint32_t m_sum;
};

// An answering instrument whose points keep coming: `arriving` more bytes reach the input while the
// reverse byte goes out, and `whileHeld` more while the line would not take it, which the port
// cannot place before or after the byte.
class StreamingLine : public AnsweringLine {
public:
    NotedWrite WriteNotingInput(std::uint8_t byte, std::uint32_t timeoutMs) override
    {
        NotedWrite noted = AnsweringLine::WriteNotingInput(byte, timeoutMs);
        noted.arrivedWhileWaiting = whileHeld;
        QueueInput(std::vector<std::uint8_t>(whileHeld + arriving, 0x55));
        return noted;
    }

    std::size_t arriving = 0;
    std::size_t whileHeld = 0;
};

class RunControlTest : public RunEngineTest {
protected:
    RunControlTest()
    {
        answering.Open(1, 19200);
        g_hComPort = &answering;
    }

    void At(std::uint32_t afterMs, std::function<void()> action)
    {
        const std::uint32_t id = ++timerId;
        plat::Pump().SetTimer(this, id, afterMs, [this, id, action = std::move(action)] {
            action();
            plat::Pump().KillTimer(this, id);
        });
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text) {
                texts.push_back(dc.Text(op));
            }
        }
        return texts;
    }

    std::size_t Count(std::uint8_t byte) const
    {
        const auto& written = answering.Transcript();
        return static_cast<std::size_t>(std::count(written.begin(), written.end(), byte));
    }

    AnsweringLine answering;
    std::uint32_t timerId = 0;
};

TEST_F(RunControlTest, PauseAndResumeShiftTheScanStartByThePause)
{
    g_pauseRequest = 1;
    engine->m_word.SetI(RunSlot::kScanStartTick, 1000);
    At(5000, [] { g_pauseRequest = 0; });
    EXPECT_EQ(engine->CheckStopPause(), 0);
    EXPECT_EQ(answering.Transcript(), (std::vector<std::uint8_t>{ModelCatalog::kXoff, ModelCatalog::kXon}));
    const std::int32_t shift = engine->m_word.I(RunSlot::kScanStartTick) - 1000;
    EXPECT_GE(shift, 5000);
    EXPECT_LE(shift, 5120);
}

TEST_F(RunControlTest, ReverseScanPressedWhilePausedIsDropped)
{
    g_pauseRequest = 1;
    At(100, [] { g_reverseRequest = 1; });
    At(300, [] { g_pauseRequest = 0; });
    EXPECT_EQ(engine->CheckStopPause(), 0);
    EXPECT_EQ(g_reverseRequest, 0);
}

// The generator turns two iterations after the one that sent the reverse byte, later by one for
// each point in the input, in the acquisition mode, when the byte went out: the instrument made
// those before the byte came, in the old direction. A point begun counts; points that arrive while
// the byte goes out count as after it. Points that came while the line held the byte back are not
// counted, and the run's warning covers them.
TEST_F(RunControlTest, ReverseTurnsTwoIterationsAfterTheByteLaterByThePointsAlreadyWaiting)
{
    constexpr std::size_t kAcquisitionMode = 178;
    constexpr std::size_t kReadingsPerPoint = 184;
    struct Case {
        const char* name;
        std::int32_t mode;
        std::int32_t readingsPerPoint;
        std::size_t bytesWaiting;
        std::size_t bytesArriving;  // while the byte goes out
        std::size_t bytesWhileHeld;  // while the line would not take the byte
        std::int32_t pointsWaiting;
        std::int32_t mayBeLateBy;
    };
    const Case cases[] = {
        {"nothing waiting", 4, 1, 0, 0, 0, 0, 0},
        {"4-byte sums", 4, 1, 8, 0, 0, 2, 0},
        {"a point begun counts as made", 4, 1, 11, 0, 0, 3, 0},
        {"points arriving while the byte goes out", 4, 1, 8, 5, 0, 2, 0},
        {"points arriving into an empty input", 4, 1, 0, 4, 0, 0, 0},
        {"points arriving while the line held the byte back", 4, 1, 9, 0, 8, 3, 2},
        {"a point completed while the line held the byte back", 4, 1, 9, 0, 3, 3, 0},
        {"three 3-byte sums a point", 3, 3, 20, 0, 0, 3, 0},
        {"5-byte sums", 5, 1, 15, 0, 0, 3, 0},
        {"a gain byte before each 4-byte reading", 54, 2, 20, 0, 0, 2, 0},
        {"a gain byte before each 5-byte reading", 55, 1, 6, 0, 0, 1, 0},
        {"2-byte readings of the fast link's polled mode", 2, 1, 6, 0, 0, 3, 0},
        {"4-byte sums of two channels", 24, 1, 16, 0, 0, 2, 0},
        {"2-byte readings of two channels", 22, 1, 7, 0, 0, 2, 0},
    };
    StreamingLine streaming;
    streaming.Open(1, 19200);
    g_hComPort = &streaming;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        streaming.Purge();
        streaming.ClearTranscript();
        streaming.QueueInput(std::vector<std::uint8_t>(c.bytesWaiting, 0x55));
        streaming.arriving = c.bytesArriving;
        streaming.whileHeld = c.bytesWhileHeld;
        engine->m_reverseMayBeLateBy = 0;
        engine->m_word.SetI(kAcquisitionMode, c.mode);
        engine->m_word.SetI(kReadingsPerPoint, c.readingsPerPoint);
        engine->m_pointIndex = 40;
        engine->m_resultsValid = 0;
        g_reverseRequest = 1;
        std::int32_t turnedIn = -1;
        for (std::int32_t iteration = 0; iteration < 10 && turnedIn < 0; ++iteration) {
            turnedIn = engine->ServeReverseRequest().turns > 0 ? iteration : -1;
        }
        EXPECT_EQ(turnedIn, 2 + c.pointsWaiting);
        EXPECT_EQ(streaming.Transcript(), std::vector<std::uint8_t>{ModelCatalog::kReverse});
        EXPECT_EQ(g_reverseRequest, 0);
        EXPECT_EQ(engine->m_resultsValid, 1);
        EXPECT_EQ(g_reverseSent.iteration, 40);
        EXPECT_EQ(g_reverseSent.pointsWaiting, c.pointsWaiting);
        EXPECT_EQ(engine->m_reverseMayBeLateBy, c.mayBeLateBy);
    }
    g_hComPort = &answering;
}

// Reverse Scan asked again while an earlier turn is still ahead: every byte turns in its own
// iteration, two iterations after the one that sent it, later by the points waiting then, so two
// bytes behind the same points turn together. None restarts another's countdown.
TEST_F(RunControlTest, EveryReverseByteTurnsInItsOwnCountdownHoweverCloseBehindAnEarlierOne)
{
    constexpr std::size_t kAcquisitionMode = 178;
    struct Request {
        std::int32_t iteration;
        std::size_t bytesWaiting;  // 4 a point
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        std::vector<std::int32_t> turns;  // in each iteration from 0
    };
    const Case cases[] = {
        {"three in a row behind two points", {{0, 8}, {1, 8}, {2, 8}}, {0, 0, 0, 0, 1, 1, 1, 0, 0, 0}},
        {"a second once the first one's points were read", {{0, 8}, {2, 0}}, {0, 0, 0, 0, 2, 0, 0, 0, 0, 0}},
        {"a second behind more points", {{0, 0}, {1, 12}}, {0, 0, 1, 0, 0, 0, 1, 0, 0, 0}},
    };
    StreamingLine streaming;
    streaming.Open(1, 19200);
    g_hComPort = &streaming;
    engine->m_word.SetI(kAcquisitionMode, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        streaming.ClearTranscript();
        std::vector<std::int32_t> turns;
        for (std::int32_t iteration = 0; iteration < static_cast<std::int32_t>(c.turns.size()); ++iteration) {
            engine->m_pointIndex = iteration;
            for (const Request& request : c.requests) {
                if (request.iteration == iteration) {
                    streaming.Purge();
                    streaming.QueueInput(std::vector<std::uint8_t>(request.bytesWaiting, 0x55));
                    g_reverseRequest = 1;
                }
            }
            const CRunEngine::ReverseService service = engine->ServeReverseRequest();
            turns.push_back(service.turns);
        }
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(streaming.Transcript(), std::vector<std::uint8_t>(c.requests.size(), ModelCatalog::kReverse));
    }
    g_hComPort = &answering;
}

// A reverse byte that did not go out turns nothing: the line did not take it, or the run's armed
// stop had gone out, which nothing may follow.
TEST_F(RunControlTest, AReverseByteThatDidNotGoOutTurnsNothing)
{
    struct Case {
        const char* name;
        bool writesBlocked;
        bool stopSent;
    };
    for (const Case& c : {Case{"the line takes no byte", true, false}, Case{"the stop went out", false, true}}) {
        SCOPED_TRACE(c.name);
        answering.Purge();
        answering.ClearTranscript();
        answering.SetWritesBlocked(c.writesBlocked);
        if (c.stopSent) {
            answering.ArmByteAfterInput(ModelCatalog::kEscape, 0);
        }
        engine->m_resultsValid = 0;
        g_reverseSent = {};
        g_reverseRequest = 1;
        for (std::int32_t iteration = 0; iteration < 10; ++iteration) {
            const CRunEngine::ReverseService service = engine->ServeReverseRequest();
            EXPECT_FALSE(service.byteSent) << iteration;
            EXPECT_EQ(service.turns, 0) << iteration;
        }
        EXPECT_EQ(g_reverseRequest, 0);
        EXPECT_EQ(g_reverseSent.iteration, -1);
        EXPECT_EQ(engine->m_resultsValid, 0);
        EXPECT_EQ(std::count(answering.Transcript().begin(), answering.Transcript().end(), ModelCatalog::kReverse), 0);
    }
    answering.SetWritesBlocked(false);
}

// The backlog of a Reverse Scan by the clock: the points due since the scan began (a point every
// 2 ms here) less those counted, told only beyond the slack of a second of points and 1% of the
// elapsed time, as that backlog plus the slack, and only once the port's line buffer was seen full:
// points wait in the instrument only behind a full line, and a slow or late instrument is behind
// the clock with none waiting.
TEST_F(RunControlTest, AReverseBehindTheClockBeyondTheSlackOnAFullLineMayTurnLateByTheBacklogAndTheSlack)
{
    struct Case {
        const char* name;
        float scanRate;
        std::int32_t counted;
        bool lineFull;
        std::int32_t mayBeLateBy;
    };
    // 20 s in: 10,000 points due, a slack of (1,000 + 200) ms, 600 points.
    const Case cases[] = {
        {"every point counted", 0.5f, 10000, true, 0},
        {"behind by the slack", 0.5f, 9400, true, 0},
        {"behind by one more", 0.5f, 9399, true, 1201},
        {"far behind", 0.5f, 6000, true, 4600},
        {"far behind, the line never full", 0.5f, 6000, false, 0},
        {"no scan rate", 0.0f, 0, true, 0},
    };
    TestClock().Advance(30000);
    engine->m_word.SetI(RunSlot::kScanStartTick, static_cast<std::int32_t>(TestClock().TickCount() - 20000));
    engine->m_sampleIntervalUsed = 0.001f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answering.Purge();
        if (c.lineFull) {
            answering.ReportLineFull();
        }
        engine->m_scanRate = c.scanRate;
        EXPECT_EQ(engine->ReverseMayBeLateBy(c.counted), c.mayBeLateBy);
    }
}

TEST_F(RunControlTest, StopWhilePausedSendsOneEscape)
{
    g_pauseRequest = 1;
    At(200, [] { g_stopRequest = 1; });
    EXPECT_EQ(engine->CheckStopPause(), 1);
    EXPECT_EQ(answering.Transcript(), (std::vector<std::uint8_t>{ModelCatalog::kXoff, ModelCatalog::kEscape}));
    EXPECT_EQ(engine->m_word.I(RunSlot::kResyncNeeded), 1);
}

TEST_F(RunControlTest, StopAndPauseTogetherAreServedAsAStop)
{
    g_pauseRequest = 1;
    g_stopRequest = 1;
    EXPECT_EQ(engine->CheckStopPause(), 1);
    EXPECT_EQ(answering.Transcript(), (std::vector<std::uint8_t>{ModelCatalog::kEscape, ModelCatalog::kEscape}));
}

TEST_F(RunControlTest, ChangeWindowAbortComparesWithThePointAWindowEarlier)
{
    engine->m_technique = 11;
    engine->m_abortMode = 5;
    engine->m_word.SetF(RunSlot::kAbortChange, 1e-9f);
    for (std::size_t k = 0; k < 30; ++k) {
        engine->m_xData[k] = 0.5f * static_cast<float>(k);
        engine->m_yData[k] = 1e-6f;
    }
    // 10 s window at 0.5 s a point: 21 points.
    engine->m_pointCount = 20;
    EXPECT_EQ(engine->CheckAbortLevel(1e-6f), 0);
    EXPECT_TRUE(answering.Transcript().empty());

    engine->m_pointCount = 21;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(engine->CheckAbortLevel(1e-6f), 1);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Information");
    EXPECT_EQ(TestUi().Messages()[0].text, "signal change rate reached the minimum level. Abort experiment.");
    EXPECT_EQ(Count(ModelCatalog::kEscape), 2u);
}

TEST_F(RunControlTest, AbortLevelsAndTheSilentAbortOfAMacro)
{
    engine->m_abortMode = 2;
    engine->m_word.SetF(RunSlot::kAbortHigh, 1e-3f);
    EXPECT_EQ(engine->CheckAbortLevel(-0.9e-3f), 0);
    g_macroExecuting = 1;
    EXPECT_EQ(engine->CheckAbortLevel(-1e-3f), 1);
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_EQ(engine->m_word.I(RunSlot::kResyncNeeded), 1);
}

TEST_F(RunControlTest, TriggerWaitAfterTheParameterBlockOnlyInTriggerMode1)
{
    engine->m_externalTrigger = 1;
    g_triggerMode = 0;
    engine->WaitForTrigger(dc);
    EXPECT_TRUE(dc.Ops().empty());

    g_triggerMode = 1;
    At(300, [] { g_runNowRequest = 1; });
    engine->WaitForTrigger(dc);
    EXPECT_EQ(answering.Transcript(), (std::vector<std::uint8_t>{ModelCatalog::kXon}));
    EXPECT_EQ(Texts().front(), "Waiting for trigger...");
}

TEST_F(RunControlTest, TriggerBeforeAZeroQuietTimeStillAsksForTheTrigger)
{
    engine->m_externalTrigger = 1;
    engine->m_quietTime = 0.0f;
    g_triggerMode = 0;
    // The trigger byte 0 arrives 2 s after command 101.
    At(2000, [this] { answering.QueueInput({0}); });
    EXPECT_EQ(engine->QuietTime(dc), 0);
    const std::vector<std::uint8_t> command101 = Words({101, 0});
    const auto& written = answering.Transcript();
    EXPECT_NE(std::search(written.begin(), written.end(), command101.begin(), command101.end()), written.end());
    EXPECT_EQ(Texts().front(), "Waiting for trigger...");
}

TEST_F(RunControlTest, PreconditioningSkipsStepsWithoutTime)
{
    engine->m_precondOn = 1;
    engine->m_precondT = {0.0f, 5.0f, 0.0f};
    engine->m_precondE = {0.1f, -0.3f, 0.2f};
    EXPECT_EQ(engine->Precondition(dc), 0);
    const std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Precond 2: -0.300V  0.0s           ");
    const auto shows = [&texts](const char* step) {
        return std::any_of(texts.begin(), texts.end(), [step](const std::string& t) { return t.starts_with(step); });
    };
    EXPECT_FALSE(shows("Precond 1"));
    EXPECT_FALSE(shows("Precond 3"));
    EXPECT_EQ(texts.back(), std::string(53, ' '));
}

TEST_F(RunControlTest, RunPressedEndsThePreconditioningStepEarly)
{
    engine->m_precondOn = 1;
    engine->m_precondT = {100.0f, 0.0f, 0.0f};
    const std::uint32_t start = TestClock().TickCount();
    At(1000, [] { g_runNowRequest = 1; });
    EXPECT_EQ(engine->Precondition(dc), 0);
    EXPECT_LT(TestClock().TickCount() - start, 3000u);
    EXPECT_EQ(g_runNowRequest, 0);
}

TEST_F(RunControlTest, StopDuringTheQuietTimeEndsTheStage)
{
    engine->m_quietTime = 60.0f;
    At(1000, [] { g_stopRequest = 1; });
    EXPECT_EQ(engine->QuietTime(dc), 1);
    EXPECT_EQ(engine->m_word.I(RunSlot::kResyncNeeded), 1);
}

TEST_F(RunControlTest, QuietTimeAbortModeShowsTheCurrentForThatQuietTimeOnly)
{
    engine->m_quietTime = 0.5f;
    engine->m_abortQuietMode = 1;
    engine->m_word.SetF(RunSlot::kQuietAbort, 1.0f);
    engine->m_word.SetF(RunSlot::kSensitivity1, 1e-6f);
    g_hComPort = &line;  // a silent instrument: the first reading finds the link gone
    EXPECT_EQ(engine->QuietTime(dc), 1);
    EXPECT_TRUE(engine->LinkLost());
    EXPECT_EQ(engine->m_quietCurrentDisplay, 0);
}

TEST_F(RunControlTest, OpenCircuitPotentialFromTheSumOfCommand9)
{
    g_adcOffset[0] = 0.001f;  // calibration already read
    // 0.25 V: 20000 samples of 32768 + 3276.8 counts.
    const std::uint32_t sum = 720896000u;
    SummingLine summing(Words({9, 2, 1, 20000}), sum);
    summing.Open(1, 19200);
    g_hComPort = &summing;
    EXPECT_FLOAT_EQ(engine->MeasureOpenCircuitPotential(), 0.25f);
    EXPECT_EQ(engine->m_word.I(RunSlot::kLinkOk), 1);
    g_hComPort = &answering;
}

TEST_F(RunControlTest, GraphicalQuietTimeGrowsTheCurrentAxisAlongOneTwoFive)
{
    // 3.2e-6 A at 2e-6 A/V: 1.6 V, a sum of 20000 x (32768 + 20971.52).
    SummingLine summing(Words({7, 1, 20000}), 1074790400u);
    summing.Open(1, 19200);
    g_hComPort = &summing;
    engine->m_quietTime = 10.0f;
    engine->m_quietCurrentDisplay = 2;
    engine->m_word.SetF(RunSlot::kHalfRange1, 1e-6f);
    engine->m_word.SetF(RunSlot::kSensitivity1, 2e-6f);
    engine->m_graph.CreateTools(dc);
    At(50, [] { g_stopRequest = 1; });
    EXPECT_EQ(engine->QuietTime(dc), 1);
    engine->m_graph.ReleaseTools(dc);
    g_hComPort = &answering;
    // 1e-6 A grew to 2e-6 A and then to 5e-6 A; the run's own half-range is left alone.
    EXPECT_FLOAT_EQ(engine->m_graph.m_yMax, 5e-6f);
    EXPECT_FLOAT_EQ(engine->m_graph.m_yMin, -5e-6f);
    EXPECT_EQ(engine->m_word.F(RunSlot::kHalfRange1), 1e-6f);
}

TEST_F(RunControlTest, OpenCircuitPotentialOfASilentInstrumentIsZeroWithTheLinkDown)
{
    g_adcOffset[0] = 0.001f;
    g_hComPort = &line;
    EXPECT_EQ(engine->MeasureOpenCircuitPotential(), 0.0f);
    EXPECT_EQ(engine->m_word.I(RunSlot::kLinkOk), 0);
}

}  // namespace
