// The run's buttons pressed with another document's window in front, in the real window against
// the simulated instrument at its real speed: a slow cyclic voltammogram runs in the second
// document, the user brings the first one to the front and clicks Stop, Pause / Resume or Reverse
// Scan on the tool bar. Each reaches the run at once: the instrument's log shows the byte the
// click sends while the run still goes (each wait has only the fixture's generous limit), and the
// run ends with the points it took; while paused, Reverse Scan is greyed. The screenshots (kept by
// CI) show the paused and the stopped run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "res/CommandIds.h"
#include "run/RunGlobals.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

// One click on a tool-bar button and the control byte it sends to the instrument.
struct Press {
    plat::CommandId command;
    const char* button;
    const char* logLine;
};

struct ControlCase {
    const char* name;
    std::vector<Press> presses;  // the last one stops the run
};

const Press kStop{kIdStopRun, "Stop Run", "control 1B"};
const Press kPause{kIdPauseResume, "Pause / Resume", "control 13"};
const Press kResume{kIdPauseResume, "Pause / Resume", "control 11"};
const Press kReverse{kIdReverseScan, "Reverse Scan", "control 12"};

// 0.5 V down to -0.5 V and back at 10 mV/s: 200 s, far longer than the user takes.
constexpr std::int32_t kFullRunPoints = 2000;

class RunControlsWindowTest : public ProgramWindowFixture, public testing::WithParamInterface<ControlCase> {
protected:
    // The click, once the button is enabled while the scan goes, and the byte in the log after it.
    std::vector<Step> Clicked(const Press& press)
    {
        struct Sent {
            long before = 0;
            std::chrono::steady_clock::time_point at;
        };
        auto sent = std::make_shared<Sent>();
        return {
            {std::string("click ") + press.button + " on the tool bar",
             [this, press] {
                 return g_scanInProgress != 0 &&
                        plat::QtUserInput::ToolBarButtonEnabled(MainWindow(), press.command) == std::optional<bool>(true);
             },
             [this, press, sent] {
                 sent->before = SimInstrumentProcess::Count(Instrument().LogLines(), press.logLine);
                 sent->at = std::chrono::steady_clock::now();
                 return plat::QtUserInput::ClickToolBarButton(MainWindow(), press.command);
             }},
            {std::string("see ") + press.logLine + " in the instrument's log",
             [this, press, sent] {
                 if (SimInstrumentProcess::Count(Instrument().LogLines(), press.logLine) <= sent->before)
                     return false;
                 const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - sent->at;
                 std::printf("%s: %s logged %.3f s after the click\n", press.button, press.logLine, taken.count());
                 return true;
             },
             {}},
        };
    }
};

TEST_P(RunControlsWindowTest, ReachTheRunOfADocumentBehindTheOneInFront)
{
    // A resistor: the current follows the potential, so the points taken show as a sloped line.
    StartProgram({"--cell=resistor", "--resistance=100000"});
    CIzDoc* running = nullptr;
    std::vector<Step> steps = Joined({
        {WindowReady(), Menu(kIdFileNew, "File > New"), InFront(1, "the second document")},
        SetCvParameters("0.5", "0.5", "-0.5", "0.01"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"),
         {"see the live curve a tenth of the way across", [this, &running] {
              running = Document();
              if (running == nullptr || running->m_running == 0 || g_scanInProgress == 0)
                  return false;
              const plat::RgbImage live = DocumentWindow()->Picture();
              return TraceOf(live).columns > live.Width() / 10;
          },
          {}},
         OtherDocumentToFront(),
         {"see the first document in front, idle",
          [this] { return DocumentWindow() == MainWindow().DocumentWindows()[0] && Document()->m_running == 0; }, {}}},
    });
    for (const Press& press : GetParam().presses) {
        for (Step& step : Clicked(press))
            steps.push_back(std::move(step));
        // A paused run would drop a reverse: its button is greyed until Resume.
        if (press.logLine == kPause.logLine) {
            steps.push_back({"see Reverse Scan greyed while paused",
                             [this] {
                                 return plat::QtUserInput::ToolBarButtonEnabled(MainWindow(), kIdReverseScan) ==
                                        std::optional<bool>(false);
                             },
                             [this] {
                                 SaveScreenshot("izlab-run-controls-paused.png");
                                 return true;
                             }});
        }
    }
    plat::RgbImage shown;
    steps.push_back({"see the run end with no box waiting",
                     [this, &running] { return running->m_running == 0 && NothingModalShown(); }, {}});
    steps.push_back(OtherDocumentToFront());
    steps.push_back(InFront(1, "the stopped run's document"));
    steps.push_back(Painted(shown, true));
    const std::optional<std::string> failure = Perform(std::move(steps));
    const std::filesystem::path shot = SaveScreenshot(std::string("izlab-run-controls-") + GetParam().name + ".png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;

    // Stopped early, with the points taken until then.
    EXPECT_EQ(running->m_runFailed, 0);
    EXPECT_GT(running->m_params.pointCount, 0) << shot;
    EXPECT_LT(running->m_params.pointCount, kFullRunPoints) << shot;
    if (GetParam().presses.front().command == kIdReverseScan) {
        EXPECT_GE(SimInstrumentProcess::InstrumentTurn(Instrument().LogLines()), 0) << "the instrument turned";
    }
}

INSTANTIATE_TEST_SUITE_P(FromAnotherWindow, RunControlsWindowTest,
                         testing::Values(ControlCase{"stop", {kStop}}, ControlCase{"pause-resume", {kPause, kResume, kStop}},
                                         ControlCase{"reverse", {kReverse, kStop}}),
                         [](const testing::TestParamInfo<ControlCase>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
