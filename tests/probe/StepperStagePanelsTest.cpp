// The two stepper stage panels on one table of scenarios against the simulated stage: they share
// their stepper side and differ only where the stage-only panel was built differently.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/ModelCatalog.h"
#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "probe/PositionerState.h"
#include "probe/ProbeWiC.h"
#include "probe/ProbeZaC.h"
#include "res/ProbeTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/probe/KillableStageLine.h"
#include "tests/probe/ProbePanelFixture.h"

namespace {

using plat::HeadlessDialogScript;
using plat::ScrollAction;

// Runs the same scenarios over both stepper stage panels, with the expected differences chosen by
// the piezo flag of the table entry. Open builds a fresh simulated stage and panel, Begin starts a
// script that the panel will accept, and Run executes it with a timed Stop as a fallback. Checks
// then compare the received frames, the boxes, the panel's fields and the shared position globals.
// Time is virtual, so long waits can be measured exactly. Hooks on the stage must be installed
// between Open and Run.
constexpr const char* kMoving = "Motor is moving. Please stop the motor before execute new action.";
constexpr const char* kNoPosition = "No position data is available. Please reset the motor.";
constexpr const char* kMotorSilent =
    "Stepper motor does not respond.\nPlease check if the stepper motor is powered and connected properly.\nIf so, "
    "you may need to reset the motor. ";

// Virtual time in seconds, the scale on which the tests compare a frame's arrival with the end of
// a wait.
double Seconds() { return static_cast<double>(TestClock().ElapsedNanoseconds()) / 1e9; }

// One row of the scenario table. The model makes the simulated line answer as the instrument the
// panel expects, the factory allows a new panel for each round, and the piezo flag selects the
// expected results.
struct PanelKind {
    const char* name;
    int dialogId;
    std::int32_t model;
    std::function<std::unique_ptr<CStepperStage>()> make;
    bool piezo;
};

// The list is built once and returned by reference, so tests may hold on to its rows. The
// stage-only panel stays first, because one test takes it with front().
const std::vector<PanelKind>& Kinds()
{
    static const std::vector<PanelKind> kinds{
        {"CProbeZaC", kIddProbeZaC, ModelCatalog::kStageModel, [] { return std::make_unique<CProbeZaC>(); }, false},
        {"CProbeWiC", kIddProbeWiC, ModelCatalog::kStepperPiezoModel, [] { return std::make_unique<CProbeWiC>(); },
         true},
    };
    return kinds;
}

class StepperStagePanels : public testing::Test {
protected:
    // A fresh stage answering `kind`'s panel, and a fresh panel of that kind.
    CStepperStage& Open(const PanelKind& kind, SimStage::Options options = StageLine::DefaultOptions())
    {
        // The old line is dropped before the new one is made, so that two simulated stages never
        // exist at the same time.
        line.reset();
        line = std::make_unique<KillableStageLine>(std::move(options), kind.model);
        panel = kind.make();
        ui.boxes.clear();
        return *panel;
    }

    // The script's first steps: the piezo panel's full ranges must hold values for its data exchange.
    static HeadlessDialogScript Begin(const PanelKind& kind)
    {
        HeadlessDialogScript script;
        if (kind.piezo) {
            for (const int id : kIdcFullRange) {
                script.SetText(id, "100");
            }
        }
        return script;
    }

    void Run(const PanelKind& kind, HeadlessDialogScript script)
    {
        TestDialogs().Script(kind.dialogId, std::move(script));
        // Should a wait never end by itself, the user presses Stop after ten minutes.
        plat::Pump().SetTimer(this, kRescueTimer, kRescueMs, [this] { panel->UserClick(kIdcStop); });
        // Blocks until the script closes the panel; the timer fires only while messages are pumped
        // in here.
        panel->DoModal();
        plat::Pump().KillTimer(this, kRescueTimer);
        // front() is evaluated only when the check fails, which means the list is not empty then.
        EXPECT_TRUE(TestDialogs().Failures().empty()) << kind.name << ": " << TestDialogs().Failures().front();
    }

    long Count(const std::string& text) const
    {
        long count = 0;
        for (const std::string& shown : ui.Texts()) {
            count += shown == text ? 1 : 0;
        }
        return count;
    }

    // The frames of code 133 or 131 of one axis.
    std::vector<SimStage::ParsedFrame> MovesOf(int code, int axis) const
    {
        std::vector<SimStage::ParsedFrame> moves;
        for (const SimStage::ParsedFrame& frame : line->FramesOf(code)) {
            if (frame.words[0] == axis) {
                moves.push_back(frame);
            }
        }
        return moves;
    }

    static constexpr unsigned kRescueTimer = 99;
    // Far above the 120 s allowed to a homing below, so a wait that only the fallback ended still
    // fails its time limit.
    static constexpr std::uint32_t kRescueMs = 600000;

    PanelUi ui;
    std::unique_ptr<KillableStageLine> line;
    std::unique_ptr<CStepperStage> panel;
};

TEST_F(StepperStagePanels, EachRefusesDuringAMoveWithItsOwnMovingCode)
{
    // The same sentence has number 22 in one panel and 25 in the other, where 22 means something
    // else. A number is therefore meaningful only together with its panel.
    EXPECT_EQ(ProbeErrorText(PositionerPanel::StepperStage, 22), kMoving);
    EXPECT_EQ(ProbeErrorText(PositionerPanel::StepperPiezo, 25), kMoving);
    EXPECT_EQ(ProbeErrorText(PositionerPanel::StepperPiezo, 22), "X ADS1256 does not work properly.");
    for (const PanelKind& kind : Kinds()) {
        Open(kind);
        HeadlessDialogScript script = Begin(kind);
        // Both clicks arrive while the first move is pumping. A move on another axis and OK are
        // refused alike, which makes two messages and leaves a single move frame.
        script.SetText(kIdcStageTravel[0], "1000").RunWhenPumped([](plat::Dialog& d) {
            d.UserClick(kIdcStageMove[1]);
            d.UserClick(plat::kIdOk);
        });
        Run(kind, script.Click(kIdcStageMove[0]).PressCancel());
        EXPECT_EQ(Count(kMoving), 2) << kind.name;
        EXPECT_EQ(line->FramesOf(133).size(), 1u) << kind.name;
    }
}

TEST_F(StepperStagePanels, ReverseLimitAtTheEndOfAForwardMoveIsShownOnlyByTheStageOnlyPanel)
{
    for (const PanelKind& kind : Kinds()) {
        SimStage::Options options = StageLine::DefaultOptions();
        // The stage completes the forward move but reports status 2, so the box depends on the
        // panel alone and not on where the stage ended up.
        options.moveStatus = 2;
        Open(kind, options);
        HeadlessDialogScript script = Begin(kind);
        Run(kind, script.SetText(kIdcStageTravel[0], "1000").Click(kIdcStageMove[0]).PressCancel());
        EXPECT_EQ(Count("Reverse limit hit."), kind.piezo ? 0 : 1) << kind.name;
        // The position words are read in both.
        EXPECT_NEAR(g_stagePosition[0], 26000.0, 0.002) << kind.name;
        EXPECT_NEAR(line->stage.PositionUm(0), 26000.0, 0.002) << kind.name;
    }
}

TEST_F(StepperStagePanels, OnlyThePiezoPanelEndsAResetWithCommand137)
{
    for (const PanelKind& kind : Kinds()) {
        for (const plat::MessageResult answer : {plat::MessageResult::Ok, plat::MessageResult::Cancel}) {
            Open(kind);
            // Answers the question that Reset asks. Cancel skips the three homings in both panels,
            // but the piezo panel sends its command 137 after either answer.
            ui.answers = {answer};
            HeadlessDialogScript script = Begin(kind);
            Run(kind, script.Click(kIdcReset).PressCancel());
            EXPECT_EQ(line->FramesOf(137).size(), kind.piezo ? 1u : 0u) << kind.name;
            EXPECT_EQ(line->FramesOf(131).size(), answer == plat::MessageResult::Ok ? 3u : 0u) << kind.name;
            if (!kind.piezo && answer == plat::MessageResult::Ok) {
                // For the stage-only panel the last frame of an accepted reset is a move, so
                // nothing is sent after the centring.
                EXPECT_EQ(line->stage.Transcript().back().code, 133);
            }
        }
    }
}

// After "No position data ..." the stage-only panel trusts no position until it is built anew;
// the piezo panel trusts them again after a move's position reply.
TEST_F(StepperStagePanels, ALostPositionStaysLostInTheStageOnlyPanel)
{
    for (const PanelKind& kind : Kinds()) {
        Open(kind);
        HeadlessDialogScript script = Begin(kind);
        script.SetText(kIdcStageTravel[0], "100")
            .Run([this](plat::Dialog&) { line->stage.ForgetPositions(); })
            .Click(kIdcStageMove[0])
            .Run([this, &kind](plat::Dialog&) {
                EXPECT_EQ(Count(kNoPosition), 1) << kind.name;
                EXPECT_TRUE(line->FramesOf(133).empty()) << kind.name;
            })
            .Click(kIdcResetX)
            .Click(kIdcReset)
            .Run([this, &kind](plat::Dialog&) {
                // The homing still goes out; nothing follows it.
                EXPECT_EQ(line->FramesOf(131).size(), 1u) << kind.name;
                EXPECT_TRUE(line->FramesOf(133).empty()) << kind.name;
            })
            .Click(kIdcStageMove[0])
            .Run([this, &kind](plat::Dialog&) { EXPECT_TRUE(line->FramesOf(133).empty()) << kind.name; })
            .Scroll(kIdcStageScroll[0], ScrollAction::LineDown, 0)
            .Scroll(kIdcStageScroll[0], ScrollAction::EndScroll, 0)
            .Run([this, &kind](plat::Dialog&) { EXPECT_EQ(line->FramesOf(133).size(), 1u) << kind.name; })
            .Click(kIdcStageMove[0]);
        Run(kind, script.PressCancel());
        // Only the piezo panel regained trust through the scroll move, so only its last Move click
        // sends a frame. That 100 um is the whole difference between the end points 25600 and
        // 25500.
        EXPECT_EQ(line->FramesOf(133).size(), kind.piezo ? 2u : 1u) << kind.name;
        EXPECT_EQ(panel->m_positionValid, kind.piezo ? 1 : 0) << kind.name;
        EXPECT_NEAR(line->stage.PositionUm(0), kind.piezo ? 25600.0 : 25500.0, 0.005) << kind.name;
    }
}

TEST_F(StepperStagePanels, AnUnknownStageTypeKeepsThePeriodAndGivesEachPanelsSpeed)
{
    for (const PanelKind& kind : Kinds()) {
        // Both globals are set before the panel is built, because the constructor picks its speed
        // from the shared type. A type it does not know must leave the odd period 12345 alone,
        // while type 1 below sets 10000.
        g_stageType = 5;
        g_stagePeriod = 12345.0;
        const std::unique_ptr<CStepperStage> made = kind.make();
        EXPECT_EQ(made->m_maxSpeed, kind.piezo ? 1500.0f : 3200.0f) << kind.name;
        EXPECT_EQ(g_stagePeriod, 12345.0) << kind.name;
    }
    g_stageType = 1;
    CProbeZaC typeOne;
    EXPECT_EQ(typeOne.m_maxSpeed, 1500.0f);
    EXPECT_EQ(g_stagePeriod, 10000.0);
}

TEST_F(StepperStagePanels, AStageOnlyPanelWithoutAWindowMovesTheStageAndTouchesNoReadOut)
{
    Open(Kinds().front());
    CStepperStage& driver = *panel;
    // The calls go straight to the panel without DoModal, so there are no controls. The stage and
    // the shared position must follow the move all the same.
    driver.ReadStagePosition(CStepperStage::kX);
    driver.m_useMaxSpeed = 0;
    driver.MoveStageTo(CStepperStage::kX, 25100.0);
    EXPECT_EQ(driver.m_linkOk, 1);
    EXPECT_EQ(driver.m_positionValid, 1);
    EXPECT_NEAR(line->stage.PositionUm(0), 25100.0, 0.002);
    EXPECT_NEAR(g_stagePosition[0], 25100.0, 0.002);
    // Text and scroll position give their empty values, which shows that the move wrote no
    // read-out while no window existed.
    for (const int id : {kIdcTimeLeft, kIdcStageAbsolute[0], kIdcStageRelative[0]}) {
        EXPECT_EQ(driver.Text(id), "") << id;
    }
    EXPECT_EQ(driver.Position(kIdcStageScroll[0]), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

// ---- Waits that end ----

// A stage that never sends its end byte: the move is given up after its expected time and a
// margin, the controller is told to stop, and the position is lost until the next read.
TEST_F(StepperStagePanels, ASilentStageEndsTheMoveAfterItsExpectedTimeWithAMessage)
{
    for (const PanelKind& kind : Kinds()) {
        SimStage::Options options = StageLine::DefaultOptions();
        // The stage takes the move but never reports its end, so only the panel's own time limit
        // can finish the wait.
        options.moveEndSilent = true;
        Open(kind, options);
        HeadlessDialogScript script = Begin(kind);
        double ended = 0.0;
        script.SetText(kIdcStageTravel[0], "1000")
            .Click(kIdcStageMove[0])
            .Run([&](plat::Dialog&) {
                // Taken as soon as the first Move returns; the second Move would add its own wait
                // to the measured time.
                ended = Seconds();
                EXPECT_EQ(panel->m_positionValid, 0) << kind.name;
                EXPECT_EQ(panel->m_moving, 0) << kind.name;
            })
            .Click(kIdcStageMove[0]);
        Run(kind, script.PressCancel());
        EXPECT_EQ(Count(kMotorSilent), 2) << kind.name;
        // One escape for each move given up, so the controller is not left driving after the panel
        // has stopped waiting.
        EXPECT_EQ(line->stage.Escapes(), 2) << kind.name;
        const auto moves = line->FramesOf(133);
        ASSERT_EQ(moves.size(), 2u) << kind.name;
        // 1000 um at 3000 um/s: a third of a second, and ten seconds of margin.
        EXPECT_GT(ended - moves[0].at, 10.3) << kind.name;
        EXPECT_LT(ended - moves[0].at, 10.6) << kind.name;
        // The second move read the position first, which trusted it again.
        EXPECT_EQ(line->FramesOf(134).size(), 5u) << kind.name;
        EXPECT_EQ(panel->m_positionValid, 0) << kind.name;
    }
}

TEST_F(StepperStagePanels, AHomingWithoutItsStatusEndsAndTheResetStops)
{
    for (const PanelKind& kind : Kinds()) {
        SimStage::Options options = StageLine::DefaultOptions();
        options.moveEndSilent = true;
        Open(kind, options);
        HeadlessDialogScript script = Begin(kind);
        Run(kind, script.Click(kIdcReset).PressCancel());
        EXPECT_EQ(Count(kMotorSilent), 1) << kind.name;
        // A reset normally homes three axes. After the first one fails, neither the other homings
        // nor the centre moves may go out, because they would start from an unknown position.
        EXPECT_EQ(line->FramesOf(131).size(), 1u) << kind.name;
        EXPECT_TRUE(line->FramesOf(133).empty()) << kind.name;
        EXPECT_LT(Seconds() - line->FramesOf(131)[0].at, 120.0) << kind.name;
        EXPECT_EQ(panel->m_moving, 0) << kind.name;
    }
}

TEST_F(StepperStagePanels, AStageKilledMidMoveIsNoticedWithinASecond)
{
    for (const PanelKind& kind : Kinds()) {
        Open(kind);
        double killed = 0.0;
        // The frame hook cuts the line at the moment the move arrives, so the panel has already
        // sent its command and is about to wait for the end byte.
        line->stage.onFrame = [&](const SimStage::ParsedFrame& frame) {
            if (frame.code == 133) {
                killed = Seconds();
                line->Kill();
            }
        };
        HeadlessDialogScript script = Begin(kind);
        double ended = 0.0;
        script.SetText(kIdcStageTravel[0], "10000")
            .Click(kIdcStageMove[0])
            .Run([&](plat::Dialog&) { ended = Seconds(); });
        Run(kind, script.PressCancel());
        // Exactly one box is allowed: the lost link must not also be reported as a motor that does
        // not respond.
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Link failed."}) << kind.name;
        EXPECT_LT(ended - killed, 1.0) << kind.name;
        EXPECT_EQ(panel->m_linkOk, 0) << kind.name;
        EXPECT_EQ(panel->m_positionValid, 0) << kind.name;
        EXPECT_EQ(panel->m_moving, 0) << kind.name;
    }
}

// Stop during the X centre move of a reset of all axes: X stops and is read back, Y and Z still
// reach their centres, and the three zeros come from the last replies.
TEST_F(StepperStagePanels, StopDuringTheResetsXCentreMoveStopsXOnly)
{
    for (const PanelKind& kind : Kinds()) {
        SimStage::Options options = StageLine::DefaultOptions();
        // No axis starts at the 25000 um centre, so an axis found there afterwards must have been
        // driven there.
        options.startUm = {30000.0, 10000.0, 40000.0};
        Open(kind, options);
        line->stage.onFrame = [this](const SimStage::ParsedFrame& frame) {
            if (frame.code == 133 && frame.words[0] == CStepperStage::kX) {
                // The Stop is posted, not called directly, because the hook runs while the stage
                // is still handling the frame. The message is delivered once the panel pumps
                // during its wait.
                plat::Pump().Post([this] { panel->UserClick(kIdcStop); });
            }
        };
        HeadlessDialogScript script = Begin(kind);
        Run(kind, script.Click(kIdcReset).PressCancel());
        EXPECT_EQ(line->stage.Escapes(), 1) << kind.name;
        ASSERT_EQ(line->FramesOf(133).size(), 3u) << kind.name;
        const double stoppedAt = line->stage.PositionUm(0);
        // The axis has left its zero end but not reached the centre, which proves that the Stop
        // fell inside the move.
        EXPECT_GT(stoppedAt, 0.5) << kind.name;
        EXPECT_LT(stoppedAt, 24999.0) << kind.name;
        // The zero of X is the place where it really stopped, not the centre it was sent to; using
        // the target would shift every relative reading.
        EXPECT_NEAR(g_stageZero[0], stoppedAt, 0.002) << kind.name;
        EXPECT_NEAR(g_stageZero[1], 25000.0, 0.005) << kind.name;
        EXPECT_NEAR(g_stageZero[2], 25000.0, 0.005) << kind.name;
        EXPECT_NEAR(line->stage.PositionUm(1), 25000.0, 0.005) << kind.name;
        EXPECT_NEAR(line->stage.PositionUm(2), 25000.0, 0.005) << kind.name;
        EXPECT_EQ(panel->m_positionValid, 1) << kind.name;
        EXPECT_EQ(panel->m_moving, 0) << kind.name;
    }
}

// Distances and speeds travel doubled on a stage of type 2, and its positions read halved.
TEST_F(StepperStagePanels, AType2StageGetsDoubledCountsAndReadsHalvedPositions)
{
    for (const PanelKind& kind : Kinds()) {
        // The panel takes its type from the global and the simulated stage from its options, so
        // both have to say 2 before Open builds them.
        g_stageType = 2;
        SimStage::Options options = StageLine::DefaultOptions();
        options.stageType = 2;
        Open(kind, options);
        HeadlessDialogScript script = Begin(kind);
        script.SetText(kIdcStageTravel[0], "100").SetText(kIdcSpeed, "200");
        Run(kind, script.Click(kIdcStageMove[0]).PressCancel());
        const auto moves = line->FramesOf(133);
        ASSERT_EQ(moves.size(), 1u) << kind.name;
        // The shift binds before the or, so this joins the high and low halves. 100 um at 1000
        // counts per um, doubled, is 200000, and the frame carries one less; the speed of 200
        // gives 399999 in the same way.
        EXPECT_EQ(moves[0].words[1] | moves[0].words[2] << 16, 199999) << kind.name;
        EXPECT_EQ(moves[0].words[3] | moves[0].words[4] << 16, 399999) << kind.name;
        EXPECT_NEAR(line->stage.PositionUm(0), 25100.0, 0.002) << kind.name;
        EXPECT_NEAR(g_stagePosition[0], 25100.0, 0.002) << kind.name;
    }
}

// A scroll action that repeats its axis's last direction within 100 ms goes out as a repeat
// (flags bit 1 clear); the next action starts afresh. Every move refreshes all three bars, so
// one action moves one axis.
TEST_F(StepperStagePanels, AQuickRepeatMarksOnlyItsOwnScrollAction)
{
    for (const PanelKind& kind : Kinds()) {
        Open(kind);
        HeadlessDialogScript script = Begin(kind);
        script
            .Run([this](plat::Dialog& d) {
                // Bars 0 and 1 are both displaced, yet only bar 0 is released. The move it causes
                // refreshes all the bars, so the displacement of bar 1 must not turn into a move.
                d.SetPosition(kIdcStageScroll[0], 12510);
                d.SetPosition(kIdcStageScroll[1], 12510);
                panel->m_lastScrollDir[0] = 1;
                // Storing the current tick puts the last action within 100 ms in virtual time, and
                // direction 1 matches the coming move, so both conditions for a repeat hold.
                panel->m_lastScrollTick[0] = TestClock().TickCount();
            })
            .Scroll(kIdcStageScroll[0], ScrollAction::EndScroll, 0)
            .Run([](plat::Dialog& d) { d.SetPosition(kIdcStageScroll[2], 12510); })
            .Scroll(kIdcStageScroll[2], ScrollAction::EndScroll, 0);
        Run(kind, script.PressCancel());
        const auto moves = line->FramesOf(133);
        ASSERT_EQ(moves.size(), 2u) << kind.name;
        EXPECT_EQ(moves[0].words[0], 1) << kind.name;
        // 13 is 8 + 4 + 1 and 15 is 8 + 4 + 2 + 1. The two moves differ in bit 1 alone, so the
        // repeat mark of axis 1 did not leak into the action on axis 3.
        EXPECT_EQ(moves[0].words[5], 13) << kind.name;
        EXPECT_EQ(moves[1].words[0], 3) << kind.name;
        EXPECT_EQ(moves[1].words[5], 15) << kind.name;
        EXPECT_EQ(panel->m_quickRepeat, 0) << kind.name;
    }
}

// Number 10 must give the same text in the four panels that share the numbering. The other three
// panels have lists of their own, where a number without an entry gives an empty text instead of
// borrowing a shared one.
TEST(PositionerMessages, TheSharedNumberingServesOnlyThePanelsThatShareIt)
{
    const PositionerPanel sharing[] = {PositionerPanel::StepperStage, PositionerPanel::StepperPiezo,
                                       PositionerPanel::StepperActuator, PositionerPanel::MotorPiezoTest};
    for (const PositionerPanel panel : sharing) {
        EXPECT_EQ(ProbeErrorText(panel, 10), "X piezo is not calibrated, please calibrate.");
    }
    const PositionerPanel own[] = {PositionerPanel::ClickCounter, PositionerPanel::ZaberTest,
                                   PositionerPanel::StepperBench};
    for (const PositionerPanel panel : own) {
        EXPECT_EQ(ProbeErrorText(panel, 1), "Link failed.");
        EXPECT_EQ(ProbeErrorText(panel, 10), "");
        EXPECT_EQ(ProbeErrorText(panel, 13), "");
    }
    EXPECT_EQ(ProbeErrorText(PositionerPanel::ClickCounter, 7), "");
    EXPECT_EQ(ProbeErrorText(PositionerPanel::ZaberTest, 5), "");
    // Number 4 has a text of its own in the bench panel, so its low numbers are not all empty.
    EXPECT_EQ(ProbeErrorText(PositionerPanel::StepperBench, 4), "Offset should not be grater than 0.1V.");
}

}  // namespace
