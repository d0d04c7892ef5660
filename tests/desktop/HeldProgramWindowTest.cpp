// A cyclic voltammogram runs in the second document while the user holds the program with a box
// from the first document's window left open, in the real window against the simulated instrument:
// Graphics > Graph Options, or the question the main window's close box asks. The box stays open
// past the silence limit (the program's clock is moved on a minute while it is up, as if the user
// had left it that long; the instrument keeps its own pace) and across the run's programmed end.
// The instrument is held back a moment first, so that the box comes up while the run waits for
// its next point, where a run spends most of its time.
// The run keeps every point up to its end with its potential, tells of no lost link, and the
// instrument's log shows the stop within half a second of points of the programmed end, while the
// box was still open. The screenshots (kept by CI) show the finished run.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "link/LinkGlobals.h"
#include "platform/SerialDevice.h"
#include "platform/RealClock.h"
#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

// The real clock, moved on at once by the time the test says the program spent held.
class HeldProgramClock : public plat::RealClock {
public:
    std::uint32_t TickCount() override { return plat::RealClock::TickCount() + m_skippedMs.load(); }
    void Skip(std::uint32_t milliseconds) { m_skippedMs += milliseconds; }

private:
    std::atomic<std::uint32_t> m_skippedMs{0};
};

// 0.5 V down to -0.5 V and back at 0.1 V/s, a point per millivolt: 20 s of the instrument's
// time, which it scans twice as fast (half a second of points is a quarter of a second then).
constexpr std::int32_t kPlannedPoints = 2000;
constexpr double kOhms = 100000.0;
constexpr float kSweepTop = 0.5f;
constexpr float kSweepBottom = -0.5f;
constexpr double kStep = 0.001;
// Half a second of the scan, 100 points a second.
constexpr long kHalfSecondOfPoints = 50;
// Longer than any silence limit of this run.
constexpr std::uint32_t kHeldMs = 60000;

class HeldProgramWindowTest;

struct HoldCase {
    const char* name;
    // The steps that put the box up, and the one that takes it down.
    std::vector<plat::QtUserInput::Step> (*open)(HeldProgramWindowTest&);
    plat::QtUserInput::Step (*close)(HeldProgramWindowTest&);
};

class HeldProgramWindowTest : public ProgramWindowFixture, public testing::WithParamInterface<HoldCase> {
public:
    std::vector<Step> GraphOptionsOfTheFirstDocument()
    {
        return {OtherDocumentToFront(), InFront(0, "the first document"),
                Menu(kIdGraphOptions, "Graphics > Graph Options"),
                {"see the Graph Options dialog", [this] { return User().TopDialogId().has_value(); }, {}}};
    }
    static Step CancelTheDialog(HeldProgramWindowTest& test) { return test.Click(plat::kIdCancel, "Cancel"); }

    std::vector<Step> CloseBoxQuestion()
    {
        return {{"click the main window's close box", {},
                 [this] {
                     plat::QtUserInput::CloseMainWindow(MainWindow());
                     return true;
                 }},
                {"see the box that asks to end the experiment first",
                 [] { return plat::QtUserInput::MessageBoxText() == std::optional<std::string>(kCloseRefused); }, {}}};
    }
    static Step AnswerTheQuestion(HeldProgramWindowTest&)
    {
        return {"click OK", {}, [] { return plat::QtUserInput::ClickMessageBoxButton("OK"); }};
    }

protected:
    static constexpr const char* kCloseRefused =
        "Please terminate the present experiment or simulation before closing the application.";

    void SetUp() override
    {
        ProgramWindowFixture::SetUp();
        plat::InstallClock(&m_clock);
    }

    // The instrument held back for a moment, as a busy machine may, until the program has read
    // all it sent: the box then comes up while the run waits for the next point.
    std::vector<Step> ProgramWaitingForTheInstrument()
    {
        return {{"hold the instrument back", {},
                 [this] {
                     Instrument().Suspend();
                     return true;
                 }},
                {"see the program read all the instrument sent", [] { return g_hComPort->BytesArrived() == 0; }, {}}};
    }

    // The box stays up a minute by the program's clock, and until the instrument has ended its
    // scan; the log's point count then.
    std::vector<Step> LeftOpenAcrossTheEnd(long& stoppedAt)
    {
        return {{"leave the box open for a minute", {},
                 [this] {
                     m_clock.Skip(kHeldMs);
                     return true;
                 }},
                {"see the instrument stop its scan while the box is open", [this, &stoppedAt] {
                     for (const std::string& line : Instrument().LogLines()) {
                         if (line.starts_with("run end ")) {
                             stoppedAt = std::stol(line.substr(8));
                             return true;
                         }
                     }
                     return false;
                 },
                 {}}};
    }

    HeldProgramClock m_clock;
};

TEST_P(HeldProgramWindowTest, ARunKeepsEveryPointAndStopsOnTimeWhileABoxHoldsTheProgram)
{
    StartProgram({"--cell=resistor", "--resistance=100000", "--time-scale=2"});
    CIzDoc* running = nullptr;
    long stoppedAt = -1;
    std::vector<Step> steps = Joined({
        {WindowReady(), Menu(kIdFileNew, "File > New"), InFront(1, "the second document")},
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"),
         {"see the scan under way", [this, &running] {
              running = Document();
              return running != nullptr && running->m_running != 0 && g_scanInProgress != 0;
          },
          {}}},
        ProgramWaitingForTheInstrument(),
        GetParam().open(*this),
        {{"let the instrument go on", {},
          [this] {
              Instrument().Resume();
              return true;
          }}},
        LeftOpenAcrossTheEnd(stoppedAt),
        {GetParam().close(*this),
         {"see the run end with no box waiting",
          [this, &running] { return running->m_running == 0 && NothingModalShown(); }, {}}},
    });
    const std::optional<std::string> failure = Perform(std::move(steps));
    Instrument().Resume();  // held back no longer, whichever step failed
    const std::filesystem::path shot = SaveScreenshot(std::string("izlab-held-program-") + GetParam().name + ".png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;

    std::printf("%s: the instrument stopped after %ld points, the run's end at %d\n", GetParam().name, stoppedAt,
                kPlannedPoints);
    EXPECT_EQ(running->m_runFailed, 0) << shot;
    EXPECT_GE(stoppedAt, kPlannedPoints);
    EXPECT_LE(stoppedAt, kPlannedPoints + kHalfSecondOfPoints) << "the stop went out at the programmed end";
    ASSERT_EQ(running->m_params.pointCount, kPlannedPoints) << shot;
    ExpectTheSweepApplied(*running, kPlannedPoints, kSweepTop, kSweepBottom, kStep, kOhms);
}

INSTANTIATE_TEST_SUITE_P(
    BoxLeftOpen, HeldProgramWindowTest,
    testing::Values(HoldCase{"graph-options",
                             [](HeldProgramWindowTest& test) { return test.GraphOptionsOfTheFirstDocument(); },
                             &HeldProgramWindowTest::CancelTheDialog},
                    HoldCase{"close-box", [](HeldProgramWindowTest& test) { return test.CloseBoxQuestion(); },
                             &HeldProgramWindowTest::AnswerTheQuestion}),
    [](const testing::TestParamInfo<HoldCase>& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

}  // namespace
