// Cyclic and linear sweep runs end to end against the simulated instrument: the current-potential
// line of a resistor, the point grid at ends and turns, the Randles-Sevcik peak of a reversible
// couple, Stop, Pause and Reverse, and the journal of the acquired points.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/ProgramFiles.h"
#include "app/SweepGenerator.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunEngine.h"
#include "run/RunJournal.h"
#include "run/RunWordBlock.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/run/ArmedStopOnThePort.h"
#include "tests/support/LineFit.h"
#include "tests/support/PauseScaledClock.h"
#include "tests/support/ReversedSweep.h"
#include "tests/support/SimInstrument.h"
#include "tests/support/ThreadHold.h"
#include "tests/support/WaitFor.h"

namespace {

constexpr int kPort = 6;
constexpr std::int32_t kRange100uAPerVolt = 2;  // 1e-4 A/V

class CvLsvRunTest : public testing::Test {
protected:
    CvLsvRunTest() : dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false})
    {
        // The instrument runs in real time (scaled); so must the program's waits.
        plat::InstallClock(&clock);
        linktest::IsolatePorts();
        g_comPort = kPort;
        folder = std::filesystem::temp_directory_path() / ("izlab-cv-run-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        g_programFiles = ProgramFiles(folder, "izlab", folder);
        engine.m_modelNumber = 100;
        engine.m_link.m_modelNumber = 100;
        engine.m_technique = 0;
        engine.m_initE = 0.0f;
        engine.m_highE = 1.0f;
        engine.m_lowE = -1.0f;
        engine.m_finalE = -1.0f;
        engine.m_initPolarity = 1.0f;
        engine.m_sweepSegments = 2.0f;
        engine.m_segments = 2.0f;
        engine.m_sampleInterval = 0.001f;
        engine.m_scanRate = 0.1f;
        engine.m_sensIndex = kRange100uAPerVolt;
        engine.m_quietTime = 0.0f;
        engine.m_checkConnection = 0;
        engine.m_stopDelayMs = 20;
        engine.m_cathodicPositive = 1;  // the program's default: a reduction counts positive
    }
    ~CvLsvRunTest() override
    {
        plat::Pump().Forget(this);
        plat::InstallClock(nullptr);
        ResetLinkGlobals();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Runs the engine against an instrument with these options; false when it could not start.
    bool RunAgainst(std::vector<std::string> options)
    {
        // One instrument at a time: the old one gives up the port before the new one takes it.
        g_hComPort->Close();
        instrument.reset();
        instrument = std::make_unique<SimInstrumentProcess>(kPort, std::move(options));
        if (!instrument->Started()) {
            return false;
        }
        clock.SetScale(instrument->TimeScale());
        if (InstrumentPacedPort* paced = instrument->PacedPort()) {
            paced->holdBeforeNotedWrite = holdBeforeTheByte;
            paced->holdAfterNotedWrite = holdAfterTheByte;
        }
        CComPort opener;
        bool opened = false;
        portReader = ThreadHold::ThreadStartedBy([&opener, &opened] { opened = opener.Open() == 1; });
        if (!opened) {
            return false;
        }
        result = engine.Run(dc);
        return true;
    }

    std::vector<std::uint32_t> JournalWords() const
    {
        std::ifstream in(g_programFiles.DataFile(".tmp"), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::uint32_t> words(bytes.size() / 4);
        for (std::size_t k = 0; k < words.size(); ++k) {
            std::uint32_t word = 0;
            for (std::size_t b = 0; b < 4; ++b) {
                word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * k + b])) << (8 * b);
            }
            words[k] = word;
        }
        return words;
    }

    struct Peak {
        double potential = 0.0;
        double current = 0.0;
    };
    // The vertex of a parabola through the points within 10 mV of the largest sign x Y of
    // [first, end): the converter's steps make the raw maximum wander by a millivolt or two.
    Peak FindPeak(std::int32_t first, std::int32_t end, double sign) const
    {
        std::int32_t top = first;
        for (std::int32_t k = first; k < end; ++k) {
            top = sign * Y(k) > sign * Y(top) ? k : top;
        }
        double s[5] = {};  // sums of x^0..x^4
        double t[3] = {};  // sums of y x^0..x^2
        const double x0 = X(top);
        for (std::int32_t k = std::max(first, top - 10); k < std::min(end, top + 11); ++k) {
            const double x = X(k) - x0;
            const double y = Y(k);
            double power = 1.0;
            for (int p = 0; p < 5; ++p) {
                s[p] += power;
                if (p < 3) {
                    t[p] += y * power;
                }
                power *= x;
            }
        }
        // Normal equations of y = a + b x + c x^2 by Cramer's rule.
        const auto det = [](double a, double b, double c, double d, double e, double f, double g, double h, double i) {
            return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        };
        const double d = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
        const double a = det(t[0], s[1], s[2], t[1], s[2], s[3], t[2], s[3], s[4]) / d;
        const double b = det(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / d;
        const double c = det(s[0], s[1], t[0], s[1], s[2], t[1], s[2], s[3], t[2]) / d;
        const double vertex = -b / (2.0 * c);
        return {x0 + vertex, a + b * vertex + c * vertex * vertex};
    }

    // Asks for Reverse Scan at the engine's first pump after more than `points` points are
    // stored, as the command does between two points.
    void ReverseOncePast(std::int32_t points)
    {
        plat::Pump().Post(
            [this, points] {
                if (g_scanInProgress == 0 || engine.m_pointCount <= points) {
                    ReverseOncePast(points);
                    return;
                }
                g_reverseRequest = 1;
            },
            this);
    }

    // Asks for Reverse Scan at the engine's first pump at which its turn, by the program's rule
    // with the program's own count of the points in, would come after point `vertex` (or later,
    // should a busy machine have carried the count past it): two iterations after the one that
    // will send the byte, later by the points then in. A pump between two points comes just
    // before that iteration; one inside the wait for a point's first byte comes an iteration
    // earlier, and then the point awaited is already counted, since nothing waiting was counted
    // at the pump before.
    void ReverseForTurnAfter(std::int32_t vertex)
    {
        plat::Pump().Post(
            [this, vertex] {
                if (g_scanInProgress == 0 || engine.m_pointCount + PointsInByTheProgramsCount() + 2 < vertex) {
                    ReverseForTurnAfter(vertex);
                    return;
                }
                g_reverseRequest = 1;
                reverseAskedAfterTheStop = engine.m_stopEscapesSent > 0 || engine.m_runEndStopSent ||
                                           RealComPort().LastArmedByteSent().has_value();
            },
            this);
    }

    // The points the program would count as in, were it to send the reverse byte now: it takes in
    // what the system holds, then counts.
    std::int32_t PointsInByTheProgramsCount()
    {
        g_hComPort->TakeInArrived();
        return engine.PointsIn(g_hComPort->BytesArrived());
    }

    // Holds the program (just before its reverse byte goes out) until `points` more points have
    // left the instrument.
    void HoldWhilePointsLeave(std::int64_t points)
    {
        const std::int64_t left = SimInstrumentProcess::PointsLeft(instrument->LogLines());
        EXPECT_TRUE(instrument->WaitForLog([left, points](const std::vector<std::string>& log) {
            return SimInstrumentProcess::PointsLeft(log) >= left + points;
        })) << points << " points never left the instrument";
    }

    // Holds the program (just after its reverse byte went out) until the instrument has turned for
    // that byte and `points` points of the new direction have left it.
    void HoldUntilTheNewDirectionCame(std::int64_t points)
    {
        const std::size_t reverses = instrument->PacedPort()->NotedWrites().size();
        EXPECT_TRUE(instrument->WaitForLog([reverses, points](const std::vector<std::string>& log) {
            const std::vector<std::int64_t> turns = SimInstrumentProcess::InstrumentTurns(log);
            return turns.size() >= reverses &&
                   SimInstrumentProcess::PointLeftAt(log, turns[reverses - 1] + points - 1).has_value();
        })) << "the instrument never sent " << points << " points in the new direction";
    }

    // Asks for Reverse Scan `count` times at random, each 100 to 399 points past the program's turn
    // of the one before (the first past point `after`), keeps where each went out in `sent`, and
    // stops the run 100 points past the last turn.
    void ReverseAtRandom(int count, std::int32_t after)
    {
        plat::Pump().Post(
            [this, count, after] {
                if (g_scanInProgress == 0 || engine.m_pointCount <= after) {
                    ReverseAtRandom(count, after);
                    return;
                }
                if (count == 0) {
                    g_stopRequest = 1;
                    return;
                }
                g_reverseRequest = 1;
                OnceTheReverseWentOut(g_reverseSent.iteration, [this, count](const ReverseSent& sent) {
                    const std::int32_t turn = sent.iteration + sent.pointsWaiting + 3;
                    ReverseAtRandom(count - 1, turn + 100 + static_cast<std::int32_t>(random() % 300));
                });
            },
            this);
    }

    // Once the reverse asked for after the one that went out in iteration `before` went out, keeps
    // it in `reversesSent` and goes on with `next`.
    void OnceTheReverseWentOut(std::int32_t before, std::function<void(const ReverseSent&)> next)
    {
        plat::Pump().Post(
            [this, before, next] {
                const ReverseSent sent = g_reverseSent;
                if (sent.iteration == before) {
                    OnceTheReverseWentOut(before, next);
                    return;
                }
                reversesSent.push_back(sent);
                next(sent);
            },
            this);
    }

    // Asks for Reverse Scan again `count` times in quick succession after the one asked for after
    // iteration `before`: each at the first pump after the one before went out, once a point more
    // has come (a turn of its own), well within the first one's countdown. Keeps each in
    // `reversesSent`, and what the program had read once the last went out in
    // `stopAfterTheReverses`.
    void RecordAndReverseAgain(int count, std::int32_t before)
    {
        OnceTheReverseWentOut(before, [this, count](const ReverseSent& sent) {
            if (count == 0) {
                stopAfterTheReverses.NoteHold(engine, engine.BytesPerPoint());
                return;
            }
            EXPECT_TRUE(WaitFor(
                [this, sent] {
                    return engine.m_pointCount + PointsInByTheProgramsCount() > sent.iteration + sent.pointsWaiting;
                },
                std::chrono::minutes(1)))
                << "no point came after the reverse";
            g_reverseRequest = 1;
            RecordAndReverseAgain(count - 1, sent.iteration);
        });
    }

    // How the program falls behind the instrument before its reverses.
    enum class Backlog {
        None,
        ProgramHeld,  // a box keeps the program from the line while the port's reader takes the points in
        ReaderHeld,   // the port's reader is kept off the line too: the points wait in the system's queues
    };

    // At the first pump between two points after more than `points` are stored, lets `behind`
    // points fall behind as `backlog` says, then asks for Reverse Scan `count` times in quick
    // succession (RecordAndReverseAgain); a held reader goes on once the first byte went out. The
    // pump between two points is the first after a point was stored: at any other the program
    // waits for a point, which a held reader never brings.
    void ReverseBehindABacklog(Backlog backlog, std::int32_t points, std::int64_t behind, int count,
                               std::int32_t lastSeen = -1)
    {
        plat::Pump().Post(
            [this, backlog, points, behind, count, lastSeen] {
                const std::int32_t stored = engine.m_pointCount;
                if (g_scanInProgress == 0 || stored <= points || lastSeen < 0 || stored == lastSeen) {
                    ReverseBehindABacklog(backlog, points, behind, count, g_scanInProgress == 0 ? -1 : stored);
                    return;
                }
                const std::size_t pointBytes = engine.BytesPerPoint();
                if (backlog == Backlog::ProgramHeld) {
                    EXPECT_TRUE(WaitFor(
                        [pointBytes, behind] {
                            return g_hComPort->BytesWaiting() >= pointBytes * static_cast<std::size_t>(behind);
                        },
                        std::chrono::minutes(2)))
                        << behind << " points never waited in the input";
                } else if (backlog == Backlog::ReaderHeld) {
                    HoldTheReader();
                    const auto inTheQueue =
                        static_cast<std::int64_t>((g_hComPort->BytesWaiting() + pointBytes - 1) / pointBytes);
                    const std::int64_t last = stored + inTheQueue + behind - 1;
                    EXPECT_TRUE(instrument->WaitForLog(
                        [last](const std::vector<std::string>& log) {
                            return SimInstrumentProcess::PointLeftAt(log, last).has_value();
                        },
                        std::chrono::minutes(2)))
                        << "point " << last << " never left the instrument";
                }
                g_reverseRequest = 1;
                plat::Pump().Post([this] { readerHold.reset(); }, this);
                RecordAndReverseAgain(count - 1, g_reverseSent.iteration);
            },
            this);
    }

    // Every reverse kept in `reversesSent` turned the instrument once, by its log, never before the
    // program's turn, and later only at the link's limit or by no more than the run's warning
    // tells; every stored potential is checked against the instrument's turns, and the warning
    // is given exactly when there is one to give.
    void ExpectEachReverseTurnedAsTheInstrumentDidOrIsTold(const std::vector<std::string>& log)
    {
        const std::vector<std::int64_t> turns = SimInstrumentProcess::InstrumentTurns(log);
        const std::vector<std::chrono::steady_clock::time_point>& written = instrument->PacedPort()->NotedWrites();
        ASSERT_EQ(turns.size(), reversesSent.size());
        ASSERT_EQ(written.size(), reversesSent.size());
        const std::int32_t mayBeLateBy = engine.m_reverseMayBeLateBy;
        std::vector<std::int64_t> programTurns;
        for (std::size_t k = 0; k < reversesSent.size(); ++k) {
            const ReverseSent sent = reversesSent[k];
            const std::int64_t turn = sent.iteration + sent.pointsWaiting + 3;
            programTurns.push_back(turn);
            EXPECT_GE(turns[k], turn) << "reverse " << k << ": the program turned after the instrument";
            if (turns[k] - turn > mayBeLateBy) {
                EXPECT_EQ(reversed_sweep::NotTheLinksLimit({log, written[k]}, turn - 3), "")
                    << "reverse " << k << ": the instrument turned before point " << turns[k]
                    << ", the program before " << turn << ", and the run told of at most " << mayBeLateBy
                    << " points";
            }
        }
        reversed_sweep::ExpectAppliedPotentialsOfTurns(StoredPotentials(), StoredCurrents(), GivenSweep(),
                                                       Resistor(10000.0), programTurns, turns);
        EXPECT_EQ(TestUi().Messages().size(), mayBeLateBy > 0 ? 1u : 0u);
    }

    // At the first pump between two points after more than `points` are stored, keeps the port's
    // reader and the program off the line until it is full and `beyond` more points than went out
    // wait in the instrument, then asks for Reverse Scan; the reader goes on once the byte is out.
    // The instrument stands still while the program takes in and sends the byte: a real line
    // hands over the points waiting in the instrument at its own speed, never at once as the
    // pseudo-terminal's writer would. What then waits in the instrument, made and not yet on this
    // side, is kept in `heldInTheInstrument`. `next` is posted once the reverse is asked for.
    void ReverseWithTheLineBackedUp(std::int32_t points, std::int64_t beyond, std::function<void()> next,
                                    std::int32_t lastSeen = -1)
    {
        plat::Pump().Post(
            [this, points, beyond, next, lastSeen] {
                const std::int32_t stored = engine.m_pointCount;
                if (g_scanInProgress == 0 || stored <= points || lastSeen < 0 || stored == lastSeen) {
                    ReverseWithTheLineBackedUp(points, beyond, next, g_scanInProgress == 0 ? -1 : stored);
                    return;
                }
                HoldTheReader();
                EXPECT_TRUE(instrument->WaitForLog(
                    [beyond](const std::vector<std::string>& log) {
                        return SimInstrumentProcess::PointsMade(log) - SimInstrumentProcess::PointsLeft(log) >= beyond;
                    },
                    std::chrono::minutes(2)))
                    << beyond << " points never waited in the instrument";
                instrument->Suspend();
                heldInTheInstrument = PointsMadeBeyondThisSide(stored);
                g_reverseRequest = 1;
                plat::Pump().Post(
                    [this] {
                        instrument->Resume();
                        readerHold.reset();
                    },
                    this);
                next();
            },
            this);
    }

    // With the instrument stopped and `stored` points stored: the points it has made that have not
    // begun to reach this side, as the system's queues for the port hold them all in then (a point
    // partly on its way is on this side).
    std::int64_t PointsMadeBeyondThisSide(std::int32_t stored)
    {
        g_hComPort->TakeInArrived();
        const std::size_t pointBytes = engine.BytesPerPoint();
        const auto inTheQueue = static_cast<std::int64_t>((g_hComPort->BytesWaiting() + pointBytes - 1) / pointBytes);
        return SimInstrumentProcess::PointsMade(instrument->LogLines()) - (stored + inTheQueue);
    }

    // Once the program has read what the backed-up line held and `after` points past the turn of
    // the reverse before are stored, asks for Reverse Scan again (the turn of the first is kept in
    // `firstReverse`) and stops the run `after` points past the second turn.
    void ReverseAgainOnceCaughtUp(std::int32_t after)
    {
        plat::Pump().Post(
            [this, after] {
                const ReverseSent sent = g_reverseSent;
                if (sent.iteration < 0 || engine.m_pointCount <= sent.iteration + sent.pointsWaiting + 2 + after ||
                    PointsInByTheProgramsCount() > kCaughtUpPoints) {
                    ReverseAgainOnceCaughtUp(after);
                    return;
                }
                firstReverse = sent;
                g_reverseRequest = 1;
                plat::Pump().Post([this, after] { StopOncePastTheTurn(after, firstReverse.iteration); }, this);
            },
            this);
    }

    // Asks for Stop once `after` points past the program's turn of a reverse sent after iteration
    // `sentAfter` are stored.
    // A rising sweep from -1 V at 0.5 V/s (a point of 3 bytes every 2 ms) over 20 segments, reversed
    // after 100 points with 1,500 more backed up in the instrument; `next` as above. The run's
    // warning is answered.
    // A slow sweep up from -1 V, one point a millivolt.
    void SetSlowSweepUp()
    {
        engine.m_initE = -1.0f;
        engine.m_initPolarity = 1.0f;
        engine.m_scanRate = 0.5f;
    }

    // Runs the slow sweep against an instrument that starts 2 s late and scans at half speed, the
    // reverse asked for past `points` as the caller arranged: no backlog is told, no message, and
    // the sweep turned where the stored potentials show.
    void ExpectATimelyReverseOfALateSlowInstrument(std::int32_t points)
    {
        ASSERT_TRUE(RunAgainst(
            {"--cell=resistor", "--resistance=10000", "--log-point-times", "--start-late=2", "--time-scale=0.5"}));
        ASSERT_EQ(result, 1);
        EXPECT_EQ(engine.m_reverseMayBeLateBy, 0);
        EXPECT_TRUE(TestUi().Messages().empty());
        const reversed_sweep::Reversal reversal = TheReversal();
        const std::int32_t vertex = reversed_sweep::AgreedVertex(reversal);
        ASSERT_GT(vertex, points);
        const std::span<const float> x = StoredPotentials();
        ASSERT_EQ(x.size(), 2 * static_cast<std::size_t>(vertex) + 2);
        reversed_sweep::ExpectAppliedPotentials(x, StoredCurrents(), GivenSweep(), Resistor(10000.0), vertex,
                                                reversal);
    }

    void ReverseOnABackedUpSweep(std::function<void()> next)
    {
        SetSlowSweepUp();
        engine.m_sweepSegments = 20.0f;
        engine.m_segments = 20.0f;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        ReverseWithTheLineBackedUp(100, kWaitingInTheInstrument, std::move(next));
    }
    static constexpr std::int64_t kWaitingInTheInstrument = 1500;

    void StopOncePastTheTurn(std::int32_t after, std::int32_t sentAfter = -1)
    {
        plat::Pump().Post(
            [this, after, sentAfter] {
                const ReverseSent sent = g_reverseSent;
                if (sent.iteration <= sentAfter ||
                    engine.m_pointCount <= sent.iteration + sent.pointsWaiting + 2 + after) {
                    StopOncePastTheTurn(after, sentAfter);
                    return;
                }
                g_stopRequest = 1;
            },
            this);
    }

    // At the first pump between two points after more than `points` are stored, holds the port's
    // reader (and the program) off the line until the terminal's line buffer is full, as a busy
    // machine may, while none of the points waits in the instrument; then lets the reader catch
    // up and posts `next`.
    void StallTheReaderOnce(std::int32_t points, std::function<void()> next, std::int32_t lastSeen = -1)
    {
        plat::Pump().Post(
            [this, points, next, lastSeen] {
                const std::int32_t stored = engine.m_pointCount;
                if (g_scanInProgress == 0 || stored <= points || lastSeen < 0 || stored == lastSeen) {
                    StallTheReaderOnce(points, next, g_scanInProgress == 0 ? -1 : stored);
                    return;
                }
                HoldTheReader();
                EXPECT_TRUE(WaitFor(
                    [] { return g_hComPort->BytesArrived() >= g_hComPort->BytesWaiting() + kLineBufferBytes; },
                    std::chrono::minutes(2)))
                    << "the line buffer never filled";
                readerHold.reset();
                next();
            },
            this);
    }
    static constexpr std::size_t kLineBufferBytes = 4095;

    // Asks for Reverse Scan at the engine's first pump after more than `points` points are stored
    // at which the program has caught up with the instrument.
    void ReverseOnceCaughtUpPast(std::int32_t points)
    {
        plat::Pump().Post(
            [this, points] {
                if (g_scanInProgress == 0 || engine.m_pointCount <= points ||
                    PointsInByTheProgramsCount() > kCaughtUpPoints) {
                    ReverseOnceCaughtUpPast(points);
                    return;
                }
                g_reverseRequest = 1;
            },
            this);
    }

    // Stops a run whose instrument has sent 100 points more than `points` (the program never
    // ended it), and says so in `endless`.
    void StopASweepThatRunsPast(std::int32_t points, bool& endless)
    {
        plat::Pump().SetTimer(this, kEndlessTimer, 20, [this, points, &endless] {
            const std::uint64_t bytes = g_hComPort->InputArrivals().bytes;
            if (g_scanInProgress != 0 && bytes > (static_cast<std::uint64_t>(points) + 100) * engine.BytesPerPoint()) {
                endless = true;
                g_stopRequest = 1;
            }
        });
    }
    static constexpr std::uint32_t kEndlessTimer = 7;

    // Holds the port's reader off the line with nothing left to take: the instrument stands still
    // meanwhile, so that no byte can wake the reader once its input was taken in.
    void HoldTheReader()
    {
        instrument->Suspend();
        g_hComPort->TakeInArrived();
        readerHold = std::make_unique<ThreadHold>(portReader);
        instrument->Resume();
        ASSERT_TRUE(readerHold->Held());
    }

    // The instrument's log once the program has ended the run with its two ESC bytes.
    std::vector<std::string> LogAfterTheEnd() const
    {
        std::vector<std::string> log;
        EXPECT_TRUE(instrument->WaitForLog([&log](const std::vector<std::string>& lines) {
            log = lines;
            return SimInstrumentProcess::Count(lines, "control 1B") == 2;
        })) << "the program ends the run";
        return log;
    }

    // What the reversed run left to check it by.
    reversed_sweep::Reversal TheReversal() const { return reversed_sweep::Observe(*instrument, LogAfterTheEnd()); }

    std::span<const float> StoredPotentials() const
    {
        return {engine.m_xData.data(), static_cast<std::size_t>(engine.m_pointCount)};
    }

    std::span<const float> StoredCurrents() const
    {
        return {engine.m_yData.data(), static_cast<std::size_t>(engine.m_pointCount)};
    }

    // The sweep the engine was given.
    reversed_sweep::Sweep GivenSweep() const
    {
        return {engine.m_initE, engine.m_highE, engine.m_lowE, sweep::GeneratorStep(engine.m_sampleIntervalUsed),
                static_cast<std::int32_t>(engine.m_initPolarity)};
    }

    // A resistor of `ohms` read in the engine's sign convention.
    reversed_sweep::ResistorReading Resistor(double ohms, double readingSpan = 0.001) const
    {
        return {ohms, engine.m_cathodicPositive != 0 ? -1.0 : 1.0, readingSpan};
    }

    float X(std::int32_t k) const { return engine.m_xData[static_cast<std::size_t>(k)]; }
    float Y(std::int32_t k) const { return engine.m_yData[static_cast<std::size_t>(k)]; }

    PauseScaledClock clock;
    std::filesystem::path folder;
    CRunEngine engine;
    plat::RecordingDrawContext dc;
    std::unique_ptr<SimInstrumentProcess> instrument;
    // Points waiting for the program when it is counted as caught up with the instrument.
    static constexpr std::int32_t kCaughtUpPoints = 10;

    // Run on the program's thread just before and just after its reverse byte goes to the port.
    std::function<void()> holdBeforeTheByte;
    std::function<void()> holdAfterTheByte;
    std::vector<ReverseSent> reversesSent;
    ArmedStopOnThePort stopAfterTheReverses;
    // The run's stop had gone out when ReverseForTurnAfter asked for its reverse.
    bool reverseAskedAfterTheStop = false;
    std::mt19937 random;

    pid_t portReader = 0;  // the port's reader thread
    std::unique_ptr<ThreadHold> readerHold;
    std::int64_t heldInTheInstrument = -1;
    ReverseSent firstReverse;
    std::int32_t result = -1;
};

TEST_F(CvLsvRunTest, ResistorGivesALineOfSlopeOneOverRInTheChosenSign)
{
    struct Case {
        std::int32_t cathodicPositive;
        double slope;
    };
    // The default convention counts cathodic currents positive: the resistor's current falls
    // with the potential.
    for (const Case& c : {Case{0, 1e-4}, Case{1, -1e-4}}) {
        engine.m_cathodicPositive = c.cathodicPositive;
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--time-scale=200"}));
        ASSERT_EQ(result, 1);
        ASSERT_EQ(engine.m_pointCount, 3000);
        const Line line = FitLine(engine.m_xData, engine.m_yData, engine.m_pointCount);
        EXPECT_NEAR(line.slope, c.slope, 0.005 * 1e-4) << c.cathodicPositive;
        EXPECT_NEAR(line.intercept, 0.0, 1e-7);
    }
}

// A coarse sampling in the curve style "Solid Line" is drawn live as a line through its points,
// not as dots far apart.
TEST_F(CvLsvRunTest, ACoarseSamplingIsDrawnLiveAsALineThroughItsPoints)
{
    engine.m_sampleInterval = 0.05f;
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--time-scale=200"}));
    ASSERT_EQ(result, 1);
    ASSERT_EQ(engine.m_pointCount, 60);
    const plat::Rgb curve{RedOf(engine.m_plotColors[0]), GreenOf(engine.m_plotColors[0]), BlueOf(engine.m_plotColors[0])};
    std::size_t linePoints = 0;
    std::size_t dots = 0;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == plat::RecordedKind::Lines && dc.StateOf(op).pen.colour == curve)
            linePoints += op.pointCount;
        dots += op.kind == plat::RecordedKind::Pixel ? 1 : 0;
    }
    EXPECT_EQ(dots, 0u);
    EXPECT_GE(linePoints, 60u);
}

TEST_F(CvLsvRunTest, PointGridIsExactAtEndsAndTurnsAndTheJournalHoldsEveryPoint)
{
    g_saveRetrieveData = 1;
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--time-scale=200"}));
    ASSERT_EQ(engine.m_pointCount, 3000);
    EXPECT_EQ(X(0), 0.001f);
    EXPECT_EQ(X(998), 0.999f);
    EXPECT_EQ(X(999), 1.0f);  // the vertex, once
    EXPECT_EQ(X(1000), 0.999f);
    EXPECT_NEAR(X(1999), 0.0f, 1e-9f);
    EXPECT_EQ(X(2998), -0.999f);
    EXPECT_EQ(X(2999), -1.0f);
    for (std::int32_t k = 0; k < 3000; ++k) {
        const double expected = k < 1000 ? 0.001 * (k + 1) : 1.0 - 0.001 * (k - 999);
        ASSERT_NEAR(X(k), expected, 1e-6) << k;
    }
    EXPECT_EQ(engine.m_segments, 2.0f);
    EXPECT_EQ(engine.m_resultsValid, 0);

    const std::vector<std::uint32_t> words = JournalWords();
    ASSERT_EQ(words.size(), RunJournal::kHeaderWords + 2u * 3000u);
    for (std::int32_t k = 0; k < 3000; ++k) {
        const std::size_t at = RunJournal::kHeaderWords + 2 * static_cast<std::size_t>(k);
        ASSERT_EQ(std::bit_cast<float>(words[at]), X(k)) << k;
        ASSERT_EQ(std::bit_cast<float>(words[at + 1]), Y(k)) << k;
    }
}

TEST_F(CvLsvRunTest, ReversibleCoupleGivesTheRandlesSevcikPeakAndTheNernstianSeparation)
{
    constexpr double kFaraday = 96485.332;
    constexpr double kRT = 8.314462618 * 298.15;
    constexpr double kArea = 0.0707;
    constexpr double kConcentration = 1e-6;
    constexpr double kDiffusion = 1e-5;
    struct Case {
        float rate;
        std::int32_t sensIndex;  // the most sensitive range that holds the peak
    };
    engine.m_initE = 0.5f;
    engine.m_highE = 0.5f;
    engine.m_lowE = -0.5f;
    engine.m_finalE = -0.5f;
    engine.m_initPolarity = 0.0f;
    for (const Case& c : {Case{0.1f, 3}, Case{0.4f, 2}}) {
        engine.m_scanRate = c.rate;
        engine.m_sensIndex = c.sensIndex;
        ASSERT_TRUE(RunAgainst({"--cell=couple", "--e0=0", "--time-scale=50"}));
        ASSERT_EQ(engine.m_pointCount, 2000);
        // Reduction first: the cathodic peak (positive by default) lies in the first segment,
        // the anodic one in the second.
        const Peak cathodic = FindPeak(0, 1000, 1.0);
        const Peak anodic = FindPeak(1000, 2000, -1.0);
        const double expected =
            0.4463 * kFaraday * kArea * kConcentration * std::sqrt(kFaraday * c.rate * kDiffusion / kRT);
        EXPECT_NEAR(cathodic.current, expected, 0.02 * expected) << c.rate;
        const double separation = anodic.potential - cathodic.potential;
        EXPECT_GE(separation, 0.057) << c.rate;
        EXPECT_LE(separation, 0.060) << c.rate;
    }
}

TEST_F(CvLsvRunTest, StopEndsTheRunWithThePointsSoFarAndLowersTheSegments)
{
    engine.m_sweepSegments = 4.0f;
    engine.m_segments = 4.0f;
    plat::Pump().SetTimer(this, 1, 50, [this] {
        if (engine.m_pointCount > 1200) {
            g_stopRequest = 1;
            plat::Pump().KillTimer(this, 1);
        }
    });
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--time-scale=100"}));
    EXPECT_EQ(result, 1);
    EXPECT_GT(engine.m_pointCount, 1200);
    EXPECT_LT(engine.m_pointCount, 3000);
    EXPECT_EQ(engine.m_segments, 2.0f);  // stopped in the second segment
    EXPECT_TRUE(instrument->WaitForLog(
        [](const std::vector<std::string>& lines) { return SimInstrumentProcess::Count(lines, "control 1B") >= 2; }));
}

// A cable cut 500 points into a 400 s sweep: the run ends a few seconds later, not after the
// expected run time, and keeps the points taken.
TEST_F(CvLsvRunTest, ACutInstrumentEndsTheRunPromptlyWithThePointsKept)
{
    engine.m_scanRate = 0.01f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--time-scale=200", "--cut-after=500"}));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 60.0);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(engine.LinkLost());
    // Readings still queued inside the instrument at the cut never leave it.
    EXPECT_GT(engine.m_pointCount, 0);
    EXPECT_LE(engine.m_pointCount, 500);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text,
              "Link failed: the instrument stopped answering during the run.\nThe run was ended; the " +
                  std::to_string(engine.m_pointCount) + " points taken before were kept.");
}

// Reverse Scan in a rising sweep at the instrument's real speed: the turn comes where the
// program's rule puts it and the instrument turned, the sweep falls back to Low E, where the second
// segment (counted from the reversal) ends the run, and the results are marked as reversed.
TEST_F(CvLsvRunTest, ReverseTurnsTheSweepWhereTheInstrumentTurnsAndMarksTheResults)
{
    engine.m_initE = -1.0f;
    engine.m_initPolarity = 1.0f;
    ReverseOncePast(100);
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--log-point-times"}));
    EXPECT_EQ(engine.m_resultsValid, 1);
    EXPECT_EQ(g_reverseRequest, 0);
    const reversed_sweep::Reversal reversal = TheReversal();
    const std::int32_t vertex = reversed_sweep::AgreedVertex(reversal);
    ASSERT_GT(vertex, 100);
    const std::span<const float> x = StoredPotentials();
    ASSERT_EQ(x.size(), 2 * static_cast<std::size_t>(vertex) + 2);
    EXPECT_EQ(x.back(), -1.0f);
    reversed_sweep::ExpectSteps(x, 0.001f, {vertex});
    reversed_sweep::ExpectAppliedPotentials(x, StoredCurrents(), GivenSweep(), Resistor(10000.0), vertex, reversal);
    EXPECT_EQ(engine.m_segments, 2.0f);
}

// A program that fell six readings behind the instrument when the user reversed (a slow paint)
// counts the readings waiting then: its generator turns with the instrument, not points early.
TEST_F(CvLsvRunTest, AReverseByAProgramBehindTheReadingsTurnsWithTheInstrument)
{
    engine.m_initE = -1.0f;
    engine.m_initPolarity = 1.0f;
    ReverseBehindABacklog(Backlog::ProgramHeld, 100, 6, 1);
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--log-point-times"}));
    // The reader may take one of them before the loop sends the byte.
    EXPECT_GE(g_reverseSent.pointsWaiting, 5);
    const reversed_sweep::Reversal reversal = TheReversal();
    const std::int32_t vertex = reversed_sweep::AgreedVertex(reversal);
    const std::span<const float> x = StoredPotentials();
    ASSERT_EQ(x.size(), 2 * static_cast<std::size_t>(vertex) + 2);
    reversed_sweep::ExpectSteps(x, 0.001f, {vertex});
    reversed_sweep::ExpectAppliedPotentials(x, StoredCurrents(), GivenSweep(), Resistor(10000.0), vertex, reversal);
}

// A program whose port's reader was held off the line while 1,500 points of 3 bytes (0.5 V/s, a
// point every 2 ms) came, more than the terminal's line buffer of 4,095 bytes takes, counts every
// one of them from the system's queues: its generator turns with the instrument.
TEST_F(CvLsvRunTest, PointsTheSystemHeldForAHeldReaderAreCountedByTheReverse)
{
    constexpr std::int64_t kHeldPoints = 1500;
    SetSlowSweepUp();
    ReverseBehindABacklog(Backlog::ReaderHeld, 100, kHeldPoints, 1);
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--log-point-times"}));
    readerHold.reset();
    ASSERT_EQ(result, 1);
    EXPECT_EQ(engine.m_word.I(178), 3) << "3-byte sums";
    EXPECT_EQ(engine.BytesPerPoint(), 3u);
    EXPECT_GE(g_reverseSent.pointsWaiting, kHeldPoints);
    const reversed_sweep::Reversal reversal = TheReversal();
    const std::int32_t vertex = reversed_sweep::AgreedVertex(reversal);
    const std::span<const float> x = StoredPotentials();
    ASSERT_EQ(x.size(), 2 * static_cast<std::size_t>(vertex) + 2);
    EXPECT_EQ(x.back(), -1.0f);
    reversed_sweep::ExpectSteps(x, 0.001f, {vertex});
    reversed_sweep::ExpectAppliedPotentials(x, StoredCurrents(), GivenSweep(), Resistor(10000.0, 0.001), vertex,
                                            reversal);
}

// The program held by a busy machine just before its reverse byte goes out, while five more points
// come, or just after it, until five points of the new direction came: the points that had come
// when the byte went out are counted, none later, so the program turns where the instrument turned
// and no warning is given.
TEST_F(CvLsvRunTest, AProgramHeldAroundItsReverseByteTurnsWhereTheInstrumentTurned)
{
    struct Case {
        const char* name;
        bool before;
    };
    constexpr std::int64_t kPoints = 5;
    SetSlowSweepUp();
    for (const Case& c : {Case{"held before the byte", true}, Case{"held after the byte", false}}) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        engine.m_resultsValid = 0;
        holdBeforeTheByte = nullptr;
        holdAfterTheByte = nullptr;
        if (c.before) {
            holdBeforeTheByte = [this] { HoldWhilePointsLeave(kPoints); };
        } else {
            holdAfterTheByte = [this] { HoldUntilTheNewDirectionCame(kPoints); };
        }
        ReverseOncePast(100);
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--log-point-times"}));
        ASSERT_EQ(result, 1);
        EXPECT_EQ(engine.m_reverseMayBeLateBy, 0);
        EXPECT_TRUE(TestUi().Messages().empty());
        const reversed_sweep::Reversal reversal = TheReversal();
        const std::int32_t vertex = reversed_sweep::AgreedVertex(reversal);
        ASSERT_GT(vertex, 100);
        const std::span<const float> x = StoredPotentials();
        ASSERT_EQ(x.size(), 2 * static_cast<std::size_t>(vertex) + 2);
        reversed_sweep::ExpectAppliedPotentials(x, StoredCurrents(), GivenSweep(), Resistor(10000.0), vertex,
                                                reversal);
    }
}

// A long cyclic sweep (0.5 V/s, a point every 2 ms) reversed at random times, the program held at
// random just before its reverse byte goes out or just after, as a busy machine holds it: the
// program never turns after the instrument, and the instrument turns later only at the link's limit
// or by no more than the run's warning tells; every stored potential is checked against the
// instrument's turns.
TEST_F(CvLsvRunTest, ReversesAtRandomTimesOfAHeldProgramTurnWhereTheInstrumentTurnedOrAreTold)
{
    constexpr int kReverses = 12;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    random.seed(seed);
    SetSlowSweepUp();
    engine.m_sweepSegments = 40.0f;
    engine.m_segments = 40.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    holdBeforeTheByte = [this] { HoldWhilePointsLeave(static_cast<std::int64_t>(random() % 4)); };
    holdAfterTheByte = [this] { HoldUntilTheNewDirectionCame(static_cast<std::int64_t>(random() % 7)); };
    ReverseAtRandom(kReverses, 100);
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--log-point-times"}));
    ASSERT_EQ(result, 1);
    ASSERT_EQ(reversesSent.size(), static_cast<std::size_t>(kReverses));
    ExpectEachReverseTurnedAsTheInstrumentDidOrIsTold(LogAfterTheEnd());
    if (engine.m_reverseMayBeLateBy == 0) {
        TestUi().Reset();  // the answer kept for a warning that did not come
    }
}

// Reverse Scan asked for two or three times in quick succession, each byte going out once a point
// more came after the one before, well within the first one's countdown (a double-click at
// 10 mV/s, a point a millivolt): in a program that keeps up, in one a box held until about 1,000
// points waited in its input, and in one whose port's reader was held too while they came. The
// instrument turns for every byte, and so does the stored sweep, each where the instrument turned
// or told by the run's warning, and the run ends as its segments end.
TEST_F(CvLsvRunTest, ReversesInQuickSuccessionEachTurnTheStoredSweepWhereTheInstrumentTurned)
{
    struct Case {
        const char* name;
        Backlog backlog;
        int reverses;
    };
    const Case cases[] = {
        {"two, nothing behind", Backlog::None, 2},
        {"three, nothing behind", Backlog::None, 3},
        {"two, the program held", Backlog::ProgramHeld, 2},
        {"three, the program held", Backlog::ProgramHeld, 3},
        {"two, the program and its reader held", Backlog::ReaderHeld, 2},
        {"three, the program and its reader held", Backlog::ReaderHeld, 3},
    };
    constexpr std::int64_t kBehind = 1000;
    constexpr float kSegments = 16.0f;
    // 50 mV either side of 0 V: a segment of 100 points, so the turns come several vertices after
    // the reverses behind a backlog.
    engine.m_initE = 0.0f;
    engine.m_highE = 0.05f;
    engine.m_lowE = -0.05f;
    engine.m_initPolarity = 1.0f;
    engine.m_scanRate = 0.01f;
    engine.m_sweepSegments = kSegments;
    engine.m_segments = kSegments;
    engine.m_sensIndex = 3;  // 1e-5 A/V: 50 mV over the resistor reads 0.5 V
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        reversesSent.clear();
        stopAfterTheReverses = ArmedStopOnThePort();
        engine.m_resultsValid = 0;
        plat::Pump().Forget(this);
        ReverseBehindABacklog(c.backlog, 30, kBehind, c.reverses);
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--log-point-times", "--time-scale=50"}));
        readerHold.reset();
        ASSERT_EQ(result, 1);
        EXPECT_FALSE(engine.LinkLost());
        EXPECT_EQ(engine.m_resultsValid, 1);
        ASSERT_EQ(reversesSent.size(), static_cast<std::size_t>(c.reverses));
        if (c.backlog != Backlog::None) {
            EXPECT_GE(reversesSent.front().pointsWaiting, kBehind) << "the first reverse came behind the backlog";
        }
        ExpectEachReverseTurnedAsTheInstrumentDidOrIsTold(LogAfterTheEnd());
        EXPECT_EQ(engine.m_segments, kSegments);
        // Armed for the end that every turn gives: the port's stop went out as the last point came.
        stopAfterTheReverses.ExpectTheStopAfter(engine.m_pointCount - stopAfterTheReverses.PointsAtHold());
        if (engine.m_reverseMayBeLateBy == 0) {
            TestUi().Reset();  // the answer kept for a warning that did not come
        }
        if (HasFatalFailure()) {
            return;
        }
    }
}

// What a backed-up line left to check, for the checks that must fail on it.
reversed_sweep::Reversal g_backedUp;

// A program whose port's reader was held off the line longer than the system's queues for the
// port can hold (0.5 V/s, a point of 3 bytes every 2 ms): the line backs up into the instrument,
// and the program cannot count the points waiting there when it sends the reverse byte. The
// instrument turns later than the stored potentials say, and the run says so when it ends, by
// how many points at most; the reversal check fails such a turn.
TEST_F(CvLsvRunTest, AReverseOnALineBackedUpBeyondWhatTheProgramCountsIsToldAtTheRunEnd)
{
    ReverseOnABackedUpSweep([this] { StopOncePastTheTurn(100); });
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--log-point-times"}));
    readerHold.reset();
    ASSERT_EQ(result, 1);
    const reversed_sweep::Reversal reversal = TheReversal();
    const ReverseSent sent = g_reverseSent;
    ASSERT_GE(sent.iteration, 0);
    const std::int32_t vertex = sent.iteration + sent.pointsWaiting + 2;
    const std::int64_t late = SimInstrumentProcess::InstrumentTurn(reversal.log) - (vertex + 1);
    EXPECT_GE(late, heldInTheInstrument) << "the instrument turned later than the program by the points held in it";
    const std::int32_t mayBeLateBy = engine.m_reverseMayBeLateBy;
    EXPECT_GE(mayBeLateBy, late);
    // The bound exceeds the true delay by the slack at most: a second of points and 1% of the scan.
    EXPECT_LE(mayBeLateBy, late + 1000);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Warning");
    EXPECT_EQ(TestUi().Messages()[0].text,
              "Reverse Scan came while the instrument's points were backed up on the line, so the sweep may have "
              "turned up to " +
                  std::to_string(mayBeLateBy) + " points later than the stored potentials show.");
    // Stored as the program's rule labels them; the currents show where the instrument turned.
    reversed_sweep::ExpectAppliedPotentials(StoredPotentials(), StoredCurrents(), GivenSweep(), Resistor(10000.0),
                                            vertex, reversal);
    g_backedUp = reversal;
    EXPECT_NONFATAL_FAILURE(reversed_sweep::AgreedVertex(g_backedUp), "held in the instrument by a full line");
}

// A first Reverse Scan on a backed-up line, as above, and a second once the program has read what
// the line held: the second turns on time, but the potentials stored after the first stay off by
// twice its lateness, so the warning of the first stands at the run's end.
TEST_F(CvLsvRunTest, AWarningOfALateReverseStandsThroughALaterTimelyReverse)
{
    ReverseOnABackedUpSweep([this] { ReverseAgainOnceCaughtUp(100); });
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--log-point-times"}));
    readerHold.reset();
    ASSERT_EQ(result, 1);
    const std::vector<std::int64_t> turns = SimInstrumentProcess::InstrumentTurns(LogAfterTheEnd());
    ASSERT_EQ(turns.size(), 2u);
    const ReverseSent second = g_reverseSent;
    ASSERT_GT(second.iteration, firstReverse.iteration);
    const std::int64_t firstLate = turns[0] - (firstReverse.iteration + firstReverse.pointsWaiting + 3);
    const std::int64_t secondLate = turns[1] - (second.iteration + second.pointsWaiting + 3);
    EXPECT_GE(firstLate, heldInTheInstrument);
    EXPECT_LE(secondLate, kCaughtUpPoints) << "the second reverse came on a line the program had caught up with";
    const std::int32_t mayBeLateBy = engine.m_reverseMayBeLateBy;
    EXPECT_GE(mayBeLateBy, firstLate);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text,
              "Reverse Scan came while the instrument's points were backed up on the line, so the sweep may have "
              "turned up to " +
                  std::to_string(mayBeLateBy) + " points later than the stored potentials show.");
}

// An instrument that begins its sweep two seconds after the command and sweeps at half the rate
// asked, by the program's clock, reversed on a line that was never full: by the clock thousands
// of points are missing, but none waited behind the line, so the run tells of no backlog, and
// the sweep turned where the stored potentials show.
TEST_F(CvLsvRunTest, AReverseOfALateAndSlowInstrumentOnALineNeverFullIsNotToldAsLate)
{
    SetSlowSweepUp();
    ReverseOncePast(300);
    ExpectATimelyReverseOfALateSlowInstrument(300);
}

// The same instrument, late and slow, whose points filled the line early in the scan while the
// port's reader was held (a busy machine) and none waited in the instrument; the reader caught up
// long before the reverse. A full line seen early says nothing of the reverse: no backlog is told,
// and the sweep turned where the stored potentials show.
TEST_F(CvLsvRunTest, AnEarlyFullLineTheReaderCaughtUpWithMakesNoLaterReverseLate)
{
    SetSlowSweepUp();
    StallTheReaderOnce(100, [this] { ReverseOnceCaughtUpPast(1700); });
    ExpectATimelyReverseOfALateSlowInstrument(1700);
}

// Reverse Scan on a resistor, whose current shows the potential applied, at the instrument's real
// speed: the program's turn is aimed at every point from three before a vertex to three after it,
// at High E and at Low E, the limit point itself included, and lands on each; every stored
// potential is the one the instrument applied. A turn that a busy machine carried past its aim is
// checked as well and aimed again, a few times at most.
TEST_F(CvLsvRunTest, AReverseAroundAVertexLabelsEveryPotentialAsApplied)
{
    constexpr int kAttempts = 6;
    constexpr double kOhms = 10000.0;
    // From 0 V up to 20 mV and down to -20 mV, a point a millivolt: the program's vertices (its last
    // points before the natural turns) are the points at the two limits.
    constexpr std::int32_t kHighVertex = 19;
    constexpr std::int32_t kLowVertex = 59;
    engine.m_initE = 0.0f;
    engine.m_highE = 0.02f;
    engine.m_lowE = -0.02f;
    engine.m_initPolarity = 1.0f;
    // Four segments: after a reverse past a vertex the sweep still runs a whole segment on.
    engine.m_sweepSegments = 4.0f;
    engine.m_segments = 4.0f;
    engine.m_sensIndex = 3;  // 1e-5 A/V: 20 mV over the resistor reads 0.2 V
    std::vector<std::int32_t> wantedTurns;
    for (const std::int32_t vertex : {kHighVertex, kLowVertex}) {
        for (std::int32_t offset = -3; offset <= 3; ++offset)
            wantedTurns.push_back(vertex + offset);
    }
    for (const std::int32_t wanted : wantedTurns) {
        std::int32_t landed = -1;
        for (int attempt = 1; attempt <= kAttempts && landed != wanted && !HasFailure(); ++attempt) {
            SCOPED_TRACE("the program's turn aimed after point " + std::to_string(wanted) + ", attempt " +
                         std::to_string(attempt));
            engine.m_resultsValid = 0;
            ReverseForTurnAfter(wanted);
            ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=" + std::to_string(kOhms), "--log-point-times"}));
            ASSERT_EQ(result, 1);
            EXPECT_EQ(engine.m_resultsValid, 1);
            const reversed_sweep::Reversal reversal = TheReversal();
            landed = reversed_sweep::AgreedVertex(reversal);
            reversed_sweep::ExpectAppliedPotentials(StoredPotentials(), StoredCurrents(), GivenSweep(),
                                                    Resistor(kOhms), landed, reversal);
        }
        EXPECT_EQ(landed, wanted) << "the program's turn never landed after point " << wanted << " in " << kAttempts
                                  << " attempts";
    }
}

// Reverse Scan in the last points of a sweep, on a resistor at the instrument's real speed: the
// program's turn aimed at each of the five points before the sweep's last one, at the last one,
// and at the step of the natural turn after it (the reverse and the limit in one step), on a sweep
// that ends at Low E and on one that ends its complete cycles back at Init E. Each run ends where
// its segments end (a turn that ends the last segment ends the run in its iteration, before the
// turn's point is read); the instrument gets its stop, and every stored potential is the one the
// instrument applied. Only a reverse asked for after the stop went out is dropped.
TEST_F(CvLsvRunTest, AReverseInTheLastPointsEndsTheRunWithEveryPotentialAsApplied)
{
    struct Case {
        const char* name;
        float segments;
        std::int32_t completeCycles;
    };
    // From 0 V up to 20 mV and down to -20 mV, a point a millivolt; three segments of complete
    // cycles climb back to 0 V.
    const Case cases[] = {
        {"two segments ending at Low E", 2.0f, 0},
        {"complete cycles ending back at Init E", 3.0f, 1},
    };
    constexpr int kAttempts = 6;
    constexpr double kOhms = 10000.0;
    engine.m_initE = 0.0f;
    engine.m_highE = 0.02f;
    engine.m_lowE = -0.02f;
    engine.m_initPolarity = 1.0f;
    engine.m_sensIndex = 3;  // 1e-5 A/V: 20 mV over the resistor reads 0.2 V
    const std::vector<std::string> options = {"--cell=resistor", "--resistance=" + std::to_string(kOhms),
                                              "--log-point-times"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.m_sweepSegments = c.segments;
        engine.m_segments = c.segments;
        engine.m_completeCycles = c.completeCycles;
        engine.m_resultsValid = 0;
        plat::Pump().Forget(this);
        ASSERT_TRUE(RunAgainst(options));
        ASSERT_EQ(result, 1);
        const auto unreversed = static_cast<std::int32_t>(StoredPotentials().size());
        ASSERT_GT(unreversed, 10);
        for (std::int32_t wanted = unreversed - 6; wanted <= unreversed; ++wanted) {
            std::int32_t landed = -1;
            int dropped = 0;
            for (int attempt = 1; attempt <= kAttempts && landed != wanted && !HasFailure(); ++attempt) {
                SCOPED_TRACE("the program's turn aimed after point " + std::to_string(wanted) + ", attempt " +
                             std::to_string(attempt));
                plat::Pump().Forget(this);
                g_reverseRequest = 0;
                engine.m_resultsValid = 0;
                ReverseForTurnAfter(wanted);
                bool endless = false;
                StopASweepThatRunsPast(unreversed, endless);
                const bool ran = RunAgainst(options);
                plat::Pump().KillTimer(this, kEndlessTimer);
                ASSERT_TRUE(ran);
                EXPECT_FALSE(endless) << "the sweep ran on past its last segment";
                ASSERT_EQ(result, 1);
                const reversed_sweep::Reversal reversal = TheReversal();
                if (g_reverseSent.iteration < 0) {
                    // A program behind the instrument asked for the reverse after the stop went
                    // out: dropped, the sweep as if never reversed. No other reverse is dropped.
                    EXPECT_TRUE(reverseAskedAfterTheStop) << "a reverse asked before the stop went out was dropped";
                    EXPECT_EQ(SimInstrumentProcess::InstrumentTurn(reversal.log), -1);
                    EXPECT_EQ(StoredPotentials().size(), static_cast<std::size_t>(unreversed));
                    reversed_sweep::ExpectAppliedPotentials(StoredPotentials(), StoredCurrents(), GivenSweep(),
                                                            Resistor(kOhms), unreversed, reversal);
                    ++dropped;
                    continue;
                }
                EXPECT_EQ(engine.m_resultsValid, 1);
                landed = reversed_sweep::AgreedVertex(reversal);
                EXPECT_EQ(StoredPotentials().size(), static_cast<std::size_t>(std::min(landed, unreversed)));
                reversed_sweep::ExpectAppliedPotentials(StoredPotentials(), StoredCurrents(), GivenSweep(),
                                                        Resistor(kOhms), landed, reversal);
            }
            // A machine too busy for the program to keep up near the end may have asked for every
            // reverse after the stop went out.
            if (dropped < kAttempts) {
                EXPECT_EQ(landed, wanted) << "the program's turn never landed after point " << wanted << " in "
                                          << kAttempts << " attempts";
            }
        }
    }
}

// Every polled form of the sweep loop takes the reverse byte: one channel with 3-, 4- and 5-byte
// sums, a gain byte before each reading, the fast link's polled mode and two channels. At the
// instrument's real speed the sweep turns where the program's rule puts the turn and the instrument
// turned, climbs back to High E and ends there as a normal run: every point, one step apart, the
// segment count given and the data marked as reversed.
TEST_F(CvLsvRunTest, EveryPolledModeReversesWhereTheInstrumentTurnedAndEndsAsANormalRun)
{
    struct Case {
        const char* name;
        float rate;
        float interval;
        std::int32_t autoSens;
        std::int32_t fastLink;
        std::int32_t secondElectrode;
        std::int32_t mode;
        bool summed;  // the point's millivolt readings are summed, not only its last one kept
    };
    const Case cases[] = {
        {"3-byte sums", 0.3f, 0.003f, 0, 0, 0, 3, true},
        {"4-byte sums", 0.1f, 0.001f, 0, 0, 0, 4, true},
        {"5-byte sums", 0.003f, 0.001f, 0, 0, 0, 5, true},
        {"a gain byte before each reading", 0.1f, 0.001f, 1, 0, 0, 54, false},
        {"the fast link's polled mode", 1.0f, 0.01f, 0, 1, 0, 2, false},
        {"two channels", 0.05f, 0.001f, 0, 0, 1, 24, true},
    };
    // A few points down from High E: the 5-byte sums take a third of a second each.
    constexpr std::int32_t kReverseAfter = 3;
    engine.m_initE = 0.1f;
    engine.m_highE = 0.1f;
    engine.m_lowE = -0.1f;
    engine.m_initPolarity = 0.0f;
    engine.m_sens2Index = kRange100uAPerVolt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        engine.m_scanRate = c.rate;
        engine.m_sampleInterval = c.interval;
        engine.m_autoSens = c.autoSens;
        engine.m_twoChannelInstrument = c.secondElectrode;
        engine.m_e2On = c.secondElectrode;
        engine.m_resultsValid = 0;
        g_comFast = c.fastLink;
        ReverseOncePast(kReverseAfter);
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", "--log-point-times"}));
        EXPECT_EQ(engine.m_word.I(178), c.mode);
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(engine.LinkLost());
        EXPECT_TRUE(TestUi().Messages().empty());
        EXPECT_EQ(engine.m_resultsValid, 1);
        EXPECT_EQ(engine.m_segments, 2.0f);
        const reversed_sweep::Reversal reversal = TheReversal();
        const std::int32_t vertex = reversed_sweep::AgreedVertex(reversal);
        ASSERT_GT(vertex, kReverseAfter);
        const std::span<const float> x = StoredPotentials();
        ASSERT_EQ(x.size(), 2 * static_cast<std::size_t>(vertex) + 2);
        const float step = engine.m_sampleIntervalUsed;
        EXPECT_NEAR(x.front(), 0.1f - step, 1e-6f);
        EXPECT_NEAR(x.back(), 0.1f, 1e-6f) << "back at High E";
        reversed_sweep::ExpectSteps(x, -step, {vertex});
        const double readingSpan = c.summed ? static_cast<double>(step) : 0.001;
        reversed_sweep::ExpectAppliedPotentials(x, StoredCurrents(), GivenSweep(), Resistor(10000.0, readingSpan),
                                                vertex, reversal);
    }
}

TEST_F(CvLsvRunTest, PauseHoldsTheScanUntilResumed)
{
    engine.m_sweepSegments = 1.0f;
    engine.m_technique = 1;
    engine.m_initE = -1.0f;
    engine.m_finalE = 1.0f;
    std::int32_t pausedAt = -1;
    std::int32_t afterPause = -1;
    plat::Pump().SetTimer(this, 1, 20, [this, &pausedAt, &afterPause] {
        if (engine.m_pointCount > 200) {
            pausedAt = engine.m_pointCount;
            g_pauseRequest = 1;
            plat::Pump().KillTimer(this, 1);
            plat::Pump().SetTimer(this, 2, 300, [this, &afterPause] {
                afterPause = engine.m_pointCount;
                g_pauseRequest = 0;
                plat::Pump().KillTimer(this, 2);
            });
        }
    });
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--time-scale=100"}));
    ASSERT_GT(pausedAt, 0);
    // While paused no point arrives beyond those already on their way.
    EXPECT_LE(afterPause, pausedAt + 3);
    EXPECT_TRUE(instrument->WaitForLine("control 13"));
    EXPECT_TRUE(instrument->WaitForLine("control 11"));
    EXPECT_EQ(engine.m_pointCount, 2000);
    EXPECT_EQ(X(1999), 1.0f);
}

TEST_F(CvLsvRunTest, ASecondElectrodeRunsTheTwoChannelLoopAndFollowsChannelOne)
{
    engine.m_twoChannelInstrument = 1;
    engine.m_e2On = 1;
    engine.m_sens2Index = kRange100uAPerVolt;
    ASSERT_TRUE(RunAgainst({"--cell=resistor", "--time-scale=200"}));
    ASSERT_EQ(result, 1);
    const std::int32_t n = engine.m_pointCount;
    ASSERT_EQ(n, 3000);
    EXPECT_EQ(engine.m_dualChannelData, 1);
    EXPECT_EQ(engine.m_word.I(178), 24);  // the two-channel code of mode 4
    for (std::int32_t k = 0; k < n; k += 250) {
        EXPECT_EQ(X(n + k), X(k)) << k;
        // Channel 2 collects half of channel 1's current; the sign rule applies to both.
        EXPECT_NEAR(Y(n + k), 0.5f * Y(k), 2e-7f) << k;
    }
}

}  // namespace
