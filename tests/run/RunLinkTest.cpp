// The run engine's link layer: command frames, handshake retries, resynchronisation after a stop,
// the stop-aware readers and the countdown.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/SettingsGlobals.h"
#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "run/RunGlobals.h"
#include "run/RunWordBlock.h"
#include "tests/TestEnvironment.h"
#include "tests/run/RunTestSupport.h"

namespace {

// A line that also notes when each byte was written, and whose instrument may send a reading as
// soon as it is let go.
class TimedLine : public plat::FakeSerialDevice {
public:
    ~TimedLine() override { plat::Pump().Forget(this); }

    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override
    {
        for (const std::uint8_t byte : bytes) {
            written.emplace_back(TestClock().TickCount(), byte);
            if (byte == ModelCatalog::kXon && readingAfterXon) {
                plat::Pump().SetTimer(this, 1, readingAfterXon->first, [this, reading = readingAfterXon->second] {
                    plat::Pump().KillTimer(this, 1);
                    QueueInput(reading);
                });
            }
        }
        return FakeSerialDevice::Write(bytes, timeoutMs);
    }
    std::vector<std::pair<std::uint32_t, std::uint8_t>> written;
    // The reading the instrument sends this many ms after each XON, if any.
    std::optional<std::pair<std::uint32_t, std::vector<std::uint8_t>>> readingAfterXon;
};

class RunLinkTest : public RunEngineTest {
protected:
    RunLinkTest()
    {
        timed.Open(1, 19200);
        g_hComPort = &timed;
    }

    // Sets the stop request once `afterMs` of the clock have passed, as the Stop command would.
    void PressStopAfter(std::uint32_t afterMs)
    {
        plat::Pump().SetTimer(this, 1, afterMs, [this] {
            g_stopRequest = 1;
            plat::Pump().KillTimer(this, 1);
        });
    }

    TimedLine timed;
};

TEST_F(RunLinkTest, FrameLengthsOfTheBlockCommands)
{
    struct Case {
        std::uint32_t code;
        std::size_t words;
    };
    for (const Case& c : {Case{13, 30}, Case{26, 30}, Case{19, 34}, Case{81, 145}, Case{69, 54}, Case{72, 35},
                          Case{23, 3}, Case{6, 2}, Case{1, 0}, Case{103, 5}}) {
        bool hasCount = false;
        const std::vector<std::int32_t> words = engine->FrameWords(c.code, hasCount);
        EXPECT_TRUE(hasCount) << c.code;
        EXPECT_EQ(words.size(), c.words) << c.code;
    }
    bool hasCount = true;
    EXPECT_TRUE(engine->FrameWords(140, hasCount).empty());
    EXPECT_FALSE(hasCount);
}

TEST_F(RunLinkTest, BaseAndPulseBlocksTruncateTheSegmentsDifferently)
{
    engine->m_segments = 2.9999f;
    engine->m_initPolarity = 1.0f;
    bool hasCount = false;
    const std::vector<std::int32_t> base = engine->FrameWords(13, hasCount);
    EXPECT_EQ(base.at(19), 3);
    EXPECT_EQ(base.at(20), 1);
    EXPECT_EQ(base.back(), 0);
    const std::vector<std::int32_t> pulse = engine->FrameWords(19, hasCount);
    EXPECT_EQ(pulse.at(23), 2);
    // Step-table frames carry the word 30 before their base block.
    const std::vector<std::int32_t> steps = engine->FrameWords(81, hasCount);
    EXPECT_EQ(steps.at(114), 30);
    EXPECT_EQ(steps.at(115 + 19), 3);
}

TEST_F(RunLinkTest, ThirtyTwoBitSlotsTravelAsLowAndHighWords)
{
    engine->m_word.SetI(RunSlot::kTimerDivider, 70000);
    engine->m_word.SetI(RunSlot::kE1Code, 39321);
    bool hasCount = false;
    const std::vector<std::int32_t> words = engine->FrameWords(103, hasCount);
    EXPECT_EQ(words, (std::vector<std::int32_t>{39321, 0, 0, 4464, 1}));
}

TEST_F(RunLinkTest, SilentInstrumentGetsElevenHandshakesThenNothingMore)
{
    engine->SendCommand(3);
    std::vector<std::uint8_t> expected(11, ModelCatalog::kSyncByte);
    EXPECT_EQ(timed.Transcript(), expected);
    EXPECT_EQ(engine->m_word.I(RunSlot::kLinkOk), 0);
    EXPECT_TRUE(engine->LinkLost());

    // The rest of the run no longer waits on a dead line.
    timed.ClearTranscript();
    engine->CellOff();
    engine->SetModeWord(0);
    EXPECT_TRUE(timed.Transcript().empty());
}

TEST_F(RunLinkTest, StopWhileAReaderWaitsSendsTwoEscapesAHundredMillisecondsApart)
{
    PressStopAfter(50);
    EXPECT_EQ(engine->ReadWaitLE24(dc), 0.0f);
    ASSERT_EQ(timed.written.size(), 2u);
    EXPECT_EQ(timed.written[0].second, ModelCatalog::kEscape);
    EXPECT_EQ(timed.written[1].second, ModelCatalog::kEscape);
    EXPECT_GE(timed.written[1].first - timed.written[0].first, 100u);
    EXPECT_LE(timed.written[1].first - timed.written[0].first, 102u);
    EXPECT_EQ(engine->m_word.I(RunSlot::kResyncNeeded), 1);
    EXPECT_FALSE(engine->LinkLost());
}

TEST_F(RunLinkTest, AfterAStopASilentInstrumentGetsTheResynchronisationThenTheLinkIsLost)
{
    PressStopAfter(10);
    engine->ReadWaitByte(dc);
    timed.written.clear();
    timed.ClearTranscript();
    const std::uint32_t start = TestClock().TickCount();

    engine->SendCommand(32);

    // 100 attempts: the sync byte, no echo, four ESC bytes; no handshake, no frame.
    std::vector<std::uint8_t> expected;
    for (int attempt = 0; attempt < 100; ++attempt) {
        expected.push_back(ModelCatalog::kSyncByte);
        expected.insert(expected.end(), 4, ModelCatalog::kEscape);
    }
    EXPECT_EQ(timed.Transcript(), expected);
    const std::uint32_t took = TestClock().TickCount() - start;
    EXPECT_GE(took, 27500u);
    EXPECT_LE(took, 28000u);
    EXPECT_TRUE(engine->LinkLost());
    EXPECT_EQ(engine->m_word.I(RunSlot::kLinkOk), 0);

    // The end of the run sends nothing more, and the run reports the dead link.
    timed.ClearTranscript();
    engine->StirOn();
    engine->SetPotentials(0.0f, 0.0f);
    EXPECT_TRUE(timed.Transcript().empty());
}

TEST_F(RunLinkTest, ResynchronisedCommandIsFramedWithoutAHandshake)
{
    engine->m_word.SetI(RunSlot::kResyncNeeded, 1);
    engine->m_word.SetI(RunSlot::kLinkOk, 1);
    timed.ExpectExchange({ModelCatalog::kSyncByte}, {ModelCatalog::kSyncByte});
    timed.ExpectExchange({kModelCode}, {ModelCatalog::kAcknowledgeByte});
    timed.ExpectExchange(Words({31, 0}), {});
    engine->SendCommand(31);
    EXPECT_TRUE(timed.ScriptFinished());
    EXPECT_TRUE(timed.ScriptErrors().empty());
    EXPECT_EQ(engine->m_word.I(RunSlot::kResyncNeeded), 1);
}

TEST_F(RunLinkTest, ReadingsAreLittleEndian)
{
    timed.QueueInput({0x01, 0x02, 0x03, 0xFF, 0x10, 0x00, 0x00, 0x01});
    EXPECT_EQ(engine->ReadWaitLE24(dc), 197121.0f);
    EXPECT_EQ(engine->ReadWaitByte(dc), 0xFF);
    // 0x01000010 has more bits than a float keeps.
    EXPECT_EQ(engine->ReadWaitLE32(dc), 16777232.0f);
}

TEST_F(RunLinkTest, AReadingThatBreaksOffEndsInTheLinkFailurePath)
{
    timed.QueueInput({0x01});
    EXPECT_EQ(engine->ReadWaitLE32(dc), 0.0f);
    EXPECT_TRUE(engine->LinkLost());
    EXPECT_EQ(engine->m_word.I(RunSlot::kResyncNeeded), 1);
}

TEST_F(RunLinkTest, AnInstrumentSilentPastTheEndOfTheRunIsTakenAsLost)
{
    engine->m_word.SetF(RunSlot::kExpectedDuration, 5.0f);
    const std::uint32_t start = TestClock().TickCount();
    EXPECT_EQ(engine->ReadWaitLE16(dc), 0.0f);
    const std::uint32_t waited = TestClock().TickCount() - start;
    EXPECT_GE(waited, 15000u);
    EXPECT_LE(waited, 15500u);
    EXPECT_TRUE(engine->LinkLost());
    EXPECT_EQ(engine->m_word.I(RunSlot::kResyncNeeded), 1);
}

// A box opened inside the reader's message pump holds the program a minute. The instrument's
// silence is judged by when bytes last reached the port, after reading what waits: a reading that
// came during the hold is read, even one that came so early in it that the line has been silent
// past the limit since, while a hold in which nothing came is silence all the same.
TEST_F(RunLinkTest, TimeTheProgramSpentHeldIsNotTheInstrumentsSilence)
{
    struct Case {
        const char* name;
        std::optional<std::uint32_t> readingAtMs;  // into the hold
    };
    for (const Case c : {Case{"the reading came as the hold ended", 60000}, Case{"the reading came a second in", 1000},
                         Case{"nothing came", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        engine = std::make_unique<CRunEngine>();
        timed.Purge();
        engine->m_word.SetF(RunSlot::kExpectedDuration, 5.0f);
        plat::Pump().SetTimer(this, 1, 10, [this, c] {
            plat::Pump().KillTimer(this, 1);
            TestClock().Advance(c.readingAtMs.value_or(60000));
            if (c.readingAtMs) {
                timed.QueueInput({0x34, 0x12});
                TestClock().Advance(60000 - *c.readingAtMs);
            }
        });
        const std::uint32_t start = TestClock().TickCount();
        const float reading = engine->ReadWaitLE16(dc);
        EXPECT_EQ(engine->LinkLost(), !c.readingAtMs);
        if (c.readingAtMs) {
            EXPECT_EQ(reading, 4660.0f);
        } else {
            EXPECT_LT(TestClock().TickCount() - start, 61000u) << "judged as soon as the hold ended";
        }
    }
}

// Readings 200 ms apart; then a box holds the program a minute inside the reader's wait while the
// instrument goes on at its pace, and the instrument dies right after. The reading interval is
// learnt from when the readings reached the port, not from how long the program waited for one:
// the instrument is given up as soon as in a run never held (15 s and four intervals, and the
// 200 ms of stopping it), not after four times the hold.
TEST_F(RunLinkTest, AHoldIsNotLearntAsTheInstrumentsReadingInterval)
{
    engine->m_technique = 0;
    engine->m_word.SetF(RunSlot::kExpectedDuration, 3600.0f);
    engine->m_word.SetI(RunSlot::kScanStartTick, static_cast<std::int32_t>(TestClock().TickCount()));
    timed.QueueInput({0x01, 0x00});
    ASSERT_EQ(engine->ReadWaitLE16(dc), 1.0f);
    constexpr int kReadingsInTheHold = 300;
    plat::Pump().SetTimer(this, 1, 200, [this] {
        plat::Pump().KillTimer(this, 1);
        for (int k = 0; k < kReadingsInTheHold; ++k) {
            timed.QueueInput({0x02, 0x00});
            TestClock().Advance(200);
        }
    });
    for (int k = 0; k < kReadingsInTheHold; ++k) {
        ASSERT_EQ(engine->ReadWaitLE16(dc), 2.0f) << k;
    }
    const std::uint32_t start = TestClock().TickCount();
    EXPECT_EQ(engine->ReadWaitLE16(dc), 0.0f);
    const std::uint32_t sinceTheLastReading = TestClock().TickCount() - start + 200;
    EXPECT_GE(sinceTheLastReading, 16000u);
    EXPECT_LE(sinceTheLastReading, 16300u);
    EXPECT_TRUE(engine->LinkLost());
}

// Readings 200 ms apart, then a Pause of one minute or ten, made while a reading waited unread
// (the usual case: a point on its way as the XOFF goes out) or with none waiting; after the Resume
// no more readings come, or one, or two 2 s apart, or one as soon as the instrument is let go (0 to
// 99 ms after the XON, while the Resume settles), and the instrument dies. The time from Pause to
// Resume is never a gap between readings: the instrument is given up as soon as in a run never
// paused (15 s and four times the longest interval, and the 200 ms of stopping it), and an
// interval that lengthened after the Resume is learnt as it comes.
TEST_F(RunLinkTest, APauseIsNotLearntAsTheInstrumentsReadingInterval)
{
    struct After {
        int readings;
        std::uint32_t intervalMs;
        std::optional<std::uint32_t> firstAfterXonMs;  // else each `intervalMs` after the one before
    };
    const After afterResume[] = {After{0, 200, {}}, After{1, 200, {}}, After{2, 2000, {}},
                                 After{1, 200, 0},  After{1, 200, 50}, After{1, 200, 99}};
    for (const std::uint32_t pauseMs : {60000u, 600000u}) {
        for (const bool readingWaits : {true, false}) {
            for (const After& after : afterResume) {
                SCOPED_TRACE(testing::Message() << pauseMs << " ms paused, a reading waiting: " << readingWaits
                                                << ", " << after.readings << " after the Resume, the first "
                                                << after.firstAfterXonMs.value_or(after.intervalMs) << " ms after "
                                                << (after.firstAfterXonMs ? "the XON" : "it"));
                engine = std::make_unique<CRunEngine>();
                timed.Purge();
                timed.ClearTranscript();
                timed.readingAfterXon.reset();
                engine->m_technique = 0;
                engine->m_word.SetF(RunSlot::kExpectedDuration, 3600.0f);
                engine->m_word.SetI(RunSlot::kScanStartTick, static_cast<std::int32_t>(TestClock().TickCount()));
                std::uint8_t next = 1;
                const auto readingIn = [&](std::uint32_t ms) {
                    plat::Pump().SetTimer(this, 1, ms, [this, value = next] {
                        plat::Pump().KillTimer(this, 1);
                        timed.QueueInput({value, 0x00});
                    });
                    EXPECT_EQ(engine->ReadWaitLE16(dc), static_cast<float>(next++));
                };
                for (int k = 0; k < 4; ++k) {
                    readingIn(200);
                }
                TestClock().Advance(200);
                if (readingWaits) {
                    timed.QueueInput({next, 0x00});
                }
                if (after.firstAfterXonMs) {
                    const auto sentAtXon = static_cast<std::uint8_t>(next + (readingWaits ? 1 : 0));
                    timed.readingAfterXon.emplace(*after.firstAfterXonMs, std::vector<std::uint8_t>{sentAtXon, 0x00});
                }
                g_pauseRequest = 1;
                plat::Pump().SetTimer(this, 2, pauseMs, [this] {
                    plat::Pump().KillTimer(this, 2);
                    g_pauseRequest = 0;
                });
                ASSERT_EQ(engine->CheckStopPause(), 0);
                if (readingWaits) {
                    ASSERT_EQ(engine->ReadWaitLE16(dc), static_cast<float>(next++));
                }
                for (int k = 0; k < after.readings; ++k) {
                    if (k == 0 && after.firstAfterXonMs) {
                        EXPECT_EQ(engine->ReadWaitLE16(dc), static_cast<float>(next++));
                    } else {
                        readingIn(after.intervalMs);
                    }
                }
                const std::uint32_t start = TestClock().TickCount();
                EXPECT_EQ(engine->ReadWaitLE16(dc), 0.0f);
                const std::uint32_t waited = TestClock().TickCount() - start;
                const std::uint32_t unpausedWait = 15000 + 4 * after.intervalMs + 200;
                EXPECT_GE(waited, unpausedWait);
                EXPECT_LE(waited, unpausedWait + 100);
                EXPECT_TRUE(engine->LinkLost());
                EXPECT_EQ(timed.Transcript(), (std::vector<std::uint8_t>{ModelCatalog::kXoff, ModelCatalog::kXon,
                                                                         ModelCatalog::kEscape, ModelCatalog::kEscape}));
            }
        }
    }
}

// A Pause whose XOFF the line does not take is not made: the instrument goes on, the countdown
// keeps its start, and the next check asks again.
TEST_F(RunLinkTest, APauseTheLineDidNotTakeIsNotMade)
{
    engine->m_word.SetI(RunSlot::kScanStartTick, 1000);
    g_pauseRequest = 1;
    const auto resumeAfter = [this](std::uint32_t ms) {
        plat::Pump().SetTimer(this, 2, ms, [this] {
            plat::Pump().KillTimer(this, 2);
            g_pauseRequest = 0;
        });
    };
    resumeAfter(5000);  // a bound, should the pause be made
    timed.SetWritesBlocked(true);
    const std::uint32_t start = TestClock().TickCount();
    EXPECT_EQ(engine->CheckStopPause(), 0);
    EXPECT_LT(TestClock().TickCount() - start, 100u) << "waited as paused";
    EXPECT_EQ(engine->m_word.I(RunSlot::kScanStartTick), 1000);
    EXPECT_TRUE(timed.Transcript().empty());
    ASSERT_EQ(g_pauseRequest, 1);

    timed.SetWritesBlocked(false);
    resumeAfter(1000);
    EXPECT_EQ(engine->CheckStopPause(), 0);
    EXPECT_EQ(timed.Transcript(), (std::vector<std::uint8_t>{ModelCatalog::kXoff, ModelCatalog::kXon}));
    EXPECT_GE(engine->m_word.I(RunSlot::kScanStartTick), 2000);
}

// Stop while the external trigger is awaited, before the quiet time (trigger mode 0, after command
// 101) or after the parameter block (mode 1): the stop's two escape bytes go out and nothing after
// them.
TEST_F(RunLinkTest, StopInATriggerWaitSendsTheStopAndNothingMore)
{
    for (const std::int32_t triggerMode : {0, 1}) {
        SCOPED_TRACE(triggerMode);
        engine = std::make_unique<CRunEngine>();
        engine->m_modelNumber = 100;
        engine->m_link.m_modelNumber = 100;
        engine->m_externalTrigger = 1;
        engine->m_technique = 15;  // no quiet time: the stage ends with the trigger wait
        g_triggerMode = triggerMode;
        g_stopRequest = 0;
        timed.ClearTranscript();
        // Built a byte at a time: GCC 12 at -O3 takes an insert into this vector for a free of
        // memory not on the heap.
        std::vector<std::uint8_t> expected;
        if (triggerMode == 0) {
            timed.ExpectExchange({ModelCatalog::kSyncByte}, {ModelCatalog::kSyncByte});
            timed.ExpectExchange({kModelCode}, {ModelCatalog::kAcknowledgeByte});
            expected.push_back(ModelCatalog::kSyncByte);
            expected.push_back(kModelCode);
            for (const std::uint8_t byte : Words({101, 0})) {
                expected.push_back(byte);
            }
        }
        expected.push_back(ModelCatalog::kEscape);
        expected.push_back(ModelCatalog::kEscape);
        PressStopAfter(300);
        if (triggerMode == 0) {
            engine->QuietTime(dc);
        } else {
            engine->WaitForTrigger(dc);
        }
        EXPECT_EQ(timed.Transcript(), expected);
    }
}

// Input lost while the external trigger is awaited (the driver lost bytes): the trigger's byte may
// have been among them, so the wait ends as at lost input rather than going on for ever.
TEST_F(RunLinkTest, TheTriggerWaitEndsAtLostInput)
{
    engine->m_externalTrigger = 1;
    g_triggerMode = 0;
    timed.ExpectExchange({ModelCatalog::kSyncByte}, {ModelCatalog::kSyncByte});
    timed.ExpectExchange({kModelCode}, {ModelCatalog::kAcknowledgeByte});
    plat::Pump().SetTimer(this, 2, 50, [this] {
        plat::Pump().KillTimer(this, 2);
        timed.ReportOverrun();
    });
    PressStopAfter(10000);  // a bound, should the wait not see the loss
    const std::uint32_t start = TestClock().TickCount();
    EXPECT_EQ(engine->QuietTime(dc), 1);
    EXPECT_TRUE(engine->InputLost());
    EXPECT_FALSE(engine->LinkLost());
    EXPECT_LT(TestClock().TickCount() - start, 10000u);
    plat::Pump().KillTimer(this, 1);
    ASSERT_FALSE(timed.written.empty());
    EXPECT_EQ(timed.written.back().second, ModelCatalog::kEscape);
}

// Readings 200 ms apart, then silence in the middle of an hour-long scan: the silence limit
// follows the reading interval (with its floor), not the length of the run. Scans whose readings
// follow step tables of differing lengths, and runs short enough, keep the whole run and its
// grace as the limit. Each wait ends with the 200 ms of stopping the instrument.
TEST_F(RunLinkTest, SilenceMidScanIsNoticedAfterAFewReadingIntervals)
{
    struct Case {
        std::int32_t technique;
        float expectedSeconds;
        std::uint32_t lowestWait;
        std::uint32_t highestWait;
    };
    for (const Case c : {Case{0, 3600.0f, 16000, 16100}, Case{29, 3600.0f, 3610200, 3610300},
                         Case{0, 18.0f, 28200, 28300}}) {
        engine = std::make_unique<CRunEngine>();
        engine->m_technique = c.technique;
        engine->m_word.SetF(RunSlot::kExpectedDuration, c.expectedSeconds);
        engine->m_word.SetI(RunSlot::kScanStartTick, static_cast<std::int32_t>(TestClock().TickCount()));
        timed.QueueInput({0x01, 0x00});
        EXPECT_EQ(engine->ReadWaitLE16(dc), 1.0f);
        for (std::uint8_t k = 2; k <= 3; ++k) {
            plat::Pump().SetTimer(this, k, 200, [this, k] {
                timed.QueueInput({k, 0x00});
                plat::Pump().KillTimer(this, k);
            });
            EXPECT_EQ(engine->ReadWaitLE16(dc), static_cast<float>(k));
        }
        const std::uint32_t start = TestClock().TickCount();
        EXPECT_EQ(engine->ReadWaitLE16(dc), 0.0f);
        const std::uint32_t waited = TestClock().TickCount() - start;
        EXPECT_GE(waited, c.lowestWait) << c.technique << " " << c.expectedSeconds;
        EXPECT_LE(waited, c.highestWait) << c.technique << " " << c.expectedSeconds;
        EXPECT_TRUE(engine->LinkLost());
    }
}

// Readings of three bytes, each its own index, k = first, first + 1, ...
std::vector<std::uint8_t> IndexReadings(std::uint32_t first, std::size_t count)
{
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t k = first; k < first + count; ++k) {
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8),
                                   static_cast<std::uint8_t>(k >> 16)});
    }
    return bytes;
}

// Input lost on the way, by a full input queue or in the driver (an overrun it reports), two bytes
// into a reading: both readers take every reading received whole before the loss; the cut reading
// is not taken and nothing after it, the scan ends there (the instrument stopped) and the run
// knows that data were lost, while the link stands.
TEST_F(RunLinkTest, ReadingsEndWhereInputWasLost)
{
    constexpr std::size_t kQueueReadings = plat::SerialDevice::kInputQueueBytes / 3;
    static_assert(plat::SerialDevice::kInputQueueBytes % 3 == 2);
    struct Case {
        const char* name;
        bool overrun;
        bool blockReader;
    };
    for (const Case c : {Case{"full queue, stop-aware reader", false, false},
                         Case{"full queue, block reader", false, true},
                         Case{"overrun, stop-aware reader", true, false},
                         Case{"overrun, block reader", true, true}}) {
        SCOPED_TRACE(c.name);
        engine = std::make_unique<CRunEngine>();
        timed.Open(1, 19200);
        timed.written.clear();
        g_linkOk = 1;
        const std::size_t whole = c.overrun ? 10 : kQueueReadings;
        std::vector<std::uint8_t> before = IndexReadings(0, whole + 1);
        if (c.overrun) {
            before.pop_back();  // the loss comes two bytes into reading 10
            timed.QueueInput(before);
            timed.ReportOverrun();
        } else {
            timed.QueueInput(before);  // the queue takes two bytes of the reading after its last whole one
        }
        timed.QueueInput(IndexReadings(100, 5));
        const auto read = [&] { return c.blockReader ? engine->ReadPortWidth(3) : engine->ReadWaitLE24(dc); };
        for (std::size_t k = 0; k < whole; ++k) {
            ASSERT_EQ(read(), static_cast<float>(k)) << k;
        }
        EXPECT_FALSE(engine->InputLost());
        EXPECT_EQ(read(), 0.0f);
        EXPECT_TRUE(engine->InputLost());
        EXPECT_FALSE(engine->LinkLost());
        EXPECT_TRUE(engine->StreamBroken());
        EXPECT_EQ(engine->m_word.I(RunSlot::kResyncNeeded), 1);
        EXPECT_EQ(g_linkOk, 1);
        ASSERT_FALSE(timed.written.empty());
        EXPECT_EQ(timed.written.back().second, ModelCatalog::kEscape);
        EXPECT_EQ(read(), 0.0f) << "read on past the loss";
    }
}

TEST_F(RunLinkTest, CountdownChangesAtMostOncePerTenthOfASecond)
{
    engine->m_technique = 0;
    engine->m_word.SetF(RunSlot::kExpectedDuration, 10.0f);
    engine->m_word.SetI(RunSlot::kScanStartTick, 0);
    TestClock().Advance(2000);
    engine->ShowTimeRemaining(dc);
    EXPECT_EQ(engine->m_statusText, "8.0s remaining     ");
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.LogicalPoints(dc.Ops()[0])[0], (plat::Point{7500, 10000}));

    TestClock().Advance(50);
    engine->ShowTimeRemaining(dc);
    EXPECT_EQ(dc.Ops().size(), 1u);
    TestClock().Advance(50);
    engine->ShowTimeRemaining(dc);
    EXPECT_EQ(dc.Ops().size(), 2u);
    EXPECT_EQ(engine->m_statusText, "7.9s remaining     ");
}

// A run held past its expected end (a box left open) shows none left, never a negative count.
TEST_F(RunLinkTest, TheCountdownStopsAtNoneLeft)
{
    engine->m_technique = 0;
    engine->m_word.SetF(RunSlot::kExpectedDuration, 10.0f);
    engine->m_word.SetI(RunSlot::kScanStartTick, static_cast<std::int32_t>(TestClock().TickCount()));
    TestClock().Advance(9900);
    engine->ShowTimeRemaining(dc);
    EXPECT_EQ(engine->m_statusText, "0.1s remaining     ");
    TestClock().Advance(70000);
    engine->ShowTimeRemaining(dc);
    EXPECT_EQ(engine->m_statusText, "0.0s remaining     ");
}

TEST_F(RunLinkTest, NoCountdownForChronopotentiometryWithoutCurrentSwitching)
{
    engine->m_technique = 15;
    engine->m_currentSwitchMode = 0;
    TestClock().Advance(2000);
    engine->ShowTimeRemaining(dc);
    EXPECT_TRUE(dc.Ops().empty());
}

TEST_F(RunLinkTest, OffsetIndexIsLimitedToTheSevenSteps)
{
    EXPECT_EQ(CRunEngine::OffsetIndex(3, 2), 6);
    EXPECT_EQ(CRunEngine::OffsetIndex(1, 2), 4);
    EXPECT_EQ(CRunEngine::OffsetIndex(0, 5), 0);
    EXPECT_EQ(CRunEngine::OffsetIndex(0, 4), 1);
}

TEST_F(RunLinkTest, LinearRegressionOfAnExactLine)
{
    for (std::size_t k = 0; k < 5; ++k) {
        engine->m_xData[k] = static_cast<float>(k);
        engine->m_yData[k] = 2.0f * static_cast<float>(k) + 1.0f;
    }
    engine->LinearRegression(0, 5);
    EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kSlope), 2.0f);
    EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kIntercept), 1.0f);
    EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kCorrelation), 1.0f);
    engine->LinearRegression(0, 2);
    EXPECT_EQ(engine->m_word.F(RunSlot::kSlope), 0.0f);
}

}  // namespace
