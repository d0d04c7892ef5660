// A cyclic voltammogram runs in the second document, in the real window against the simulated
// instrument, while the user brings the first document to the front and tries each command of it
// that talks to the instrument: Control > Step Functions, Control > Cell, Control > Open Circuit
// Potential, Setup > Hardware Test, File > Update Instrument Program, Setup > System and Control >
// Run Experiment. Each is greyed in the menus; given straight to the program (as a macro line or
// another window gives it) each is refused with one box and nothing else. Control > Run Status
// opens, and its Run button is refused the same way. The run goes on undisturbed: the instrument's log
// shows nothing received between the run's start and its own stop at the programmed end, and every
// point of the run is stored with the instrument's own potential and current. The screenshot (kept by CI) shows the finished run.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "res/CommandIds.h"
#include "res/RunStatusTemplate.h"
#include "run/RunGlobals.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

struct InstrumentCommand {
    plat::CommandId command;
    const char* menuPath;
};

const InstrumentCommand kInstrumentCommands[] = {
    {kIdStepFunctions, "Control > Step Functions"},
    {kIdCell, "Control > Cell"},
    {kIdOpenCircuitPotential, "Control > Open Circuit Potential"},
    {kIdSetupHardwareTest, "Setup > Hardware Test"},
    {kIdFileUpdateProgram, "File > Update Instrument Program"},
    {kIdSetupSystem, "Setup > System"},
    {kIdRunExperiment, "Control > Run Experiment"},
};

// 0.5 V down to -0.5 V and back at 0.1 V/s, a point per millivolt: 20 s, far longer than the user
// takes to try the commands.
constexpr std::int32_t kPlannedPoints = 2000;
constexpr double kOhms = 100000.0;
constexpr float kSweepTop = 0.5f;
constexpr float kSweepBottom = -0.5f;
constexpr double kStep = 0.001;

class HeldInstrumentWindowTest : public ProgramWindowFixture {
protected:
    // Greyed in the menus while the run goes, then refused when given anyway.
    std::vector<Step> TriedWhileTheRunGoes(const InstrumentCommand& c, const CIzDoc* const& running)
    {
        const std::string path = c.menuPath;
        return {
            {"find " + path + " greyed while the run goes (a click on it does nothing)",
             [this, &running] { return running->m_running != 0 && NothingModalShown(); },
             [this, c] { return !plat::QtUserInput::ChooseMenuCommand(MainWindow(), c.command); }},
            Given(c.command, path),
            Refused(path),
            NothingMoreShown(),
        };
    }

    // Run Status opens beside the run, but its Run button starts nothing.
    std::vector<Step> RunStatusRunTriedWhileTheRunGoes()
    {
        return {
            Menu(kIdRunStatus, "Control > Run Status"),
            DialogShown(kIddRunStatus, "Run Status"),
            Click(kIdcRunNow, "Run"),
            Refused("Run Status's Run"),
            NothingMoreShown(),
        };
    }

    static Step Refused(const std::string& what)
    {
        return {"see " + what + " refused, and click OK",
                [] { return plat::QtUserInput::MessageBoxText() == std::optional<std::string>(kInstrumentHeld); },
                [] { return plat::QtUserInput::ClickMessageBoxButton("OK"); }};
    }

    Step NothingMoreShown()
    {
        return {"see nothing more shown", [this] { return NothingModalShown(); }, {}};
    }

    // What the instrument logged from the start of its last run to the run's end; the end's
    // point count, or -1 when the log shows no end.
    static std::vector<std::string> LoggedDuringTheRun(const std::vector<std::string>& log, long& pointsSent)
    {
        std::vector<std::string> during;
        pointsSent = -1;
        for (const std::string& line : log) {
            if (line.starts_with("run end ")) {
                pointsSent = std::stol(line.substr(8));
            } else if (line.starts_with("run ")) {
                during.clear();
                pointsSent = -1;
            } else if (pointsSent < 0) {
                during.push_back(line);
            }
        }
        return during;
    }
};

TEST_F(HeldInstrumentWindowTest, AnotherDocumentsCommandsWaitForTheRunAndLeaveItWhole)
{
    StartProgram({"--cell=resistor", "--resistance=100000"});
    const CIzDoc* running = nullptr;
    std::vector<Step> steps = Joined({
        {WindowReady(), Menu(kIdFileNew, "File > New"), InFront(1, "the second document")},
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"),
         {"see the scan under way",
          [this, &running] {
              running = Document();
              return running != nullptr && running->m_running != 0 && g_scanInProgress != 0;
          },
          {}},
         OtherDocumentToFront(), InFront(0, "the first document")},
    });
    for (const InstrumentCommand& c : kInstrumentCommands) {
        for (Step& step : TriedWhileTheRunGoes(c, running))
            steps.push_back(std::move(step));
    }
    for (Step& step : RunStatusRunTriedWhileTheRunGoes())
        steps.push_back(std::move(step));
    steps.push_back(
        {"see the run end with no box waiting", [&running] { return running->m_running == 0; }, {}});
    steps.push_back({"see nothing shown", [this] { return NothingModalShown(); }, {}});
    const std::optional<std::string> failure = Perform(std::move(steps));
    const std::filesystem::path shot = SaveScreenshot("izlab-held-instrument.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;

    long pointsSent = -1;
    std::vector<std::string> during = LoggedDuringTheRun(Instrument().LogLines(), pointsSent);
    if (!during.empty() && during.back() == "control 1B")
        during.pop_back();  // the run's own stop at its programmed end
    EXPECT_TRUE(during.empty()) << "the instrument received during the run: " << testing::PrintToString(during);
    EXPECT_GE(pointsSent, kPlannedPoints);
    EXPECT_EQ(running->m_runFailed, 0) << shot;
    ASSERT_EQ(running->m_params.pointCount, kPlannedPoints) << shot;
    ExpectTheSweepApplied(*running, kPlannedPoints, kSweepTop, kSweepBottom, kStep, kOhms);
}

}  // namespace
