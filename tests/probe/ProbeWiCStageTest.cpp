// The stepper side of "SECM Probe Control" against the simulated stage, in virtual time.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/VirtualClock.h"
#include "probe/PositionerState.h"
#include "tests/probe/ProbePanelFixture.h"

namespace {

using plat::HeadlessDialogScript;
using plat::ScrollAction;

// Count finds boxes by this text, so it has to match the panel's wording exactly; after a
// rewording the 50000.0 case would still pass with 0 and only the 50000.001 case would fail.
constexpr const char* kResetQuestion = "Stage needs reset. Do you want to proceed?";

// Each frame is reduced to its first word, the axis number: 1 is X, 2 is Y, 3 is Z. A frame
// without words becomes 0, which is no axis, so it shows up as a mismatch instead of being read
// out of bounds.
std::vector<int> AxesOf(const std::vector<SimStage::ParsedFrame>& frames)
{
    std::vector<int> axes;
    for (const SimStage::ParsedFrame& frame : frames) {
        axes.push_back(frame.words.empty() ? 0 : frame.words[0]);
    }
    return axes;
}

class ProbeStage : public ProbePanel {};

// The limit itself is still inside the travel: 50000.0 um raises no question, one nanometre more
// raises one. The answer is Cancel, so g_stageHomed stays 0 in the second case, yet the position
// read at the opening is kept in g_stagePosition in both.
TEST_F(ProbeStage, TheOpeningOffersAResetOnlyBeyondTheTravel)
{
    const std::pair<double, long> cases[] = {{50000.0, 0}, {50000.001, 1}};
    for (const auto& [position, questions] : cases) {
        SimStage::Options options = StageLine::DefaultOptions();
        options.startUm = {25000.0, position, 25000.0};
        Restart(options);
        ui.boxes.clear();
        ui.answers = {plat::MessageResult::Cancel};
        CProbeWiC fresh;
        TestDialogs().Script(kIddProbeWiC, HeadlessDialogScript().PressCancel());
        fresh.DoModal();
        EXPECT_EQ(Count(kResetQuestion), questions) << position;
        EXPECT_EQ(g_stageHomed, questions == 0 ? 1 : 0) << position;
        EXPECT_NEAR(g_stagePosition[1], position, 1e-9);
    }
}

// The three axes start away from the centre and from each other, so equal end positions can only
// come from the homing and centring. Homing takes Z before X and Y, while centring runs in plain
// axis order. 25000 um goes out as 24999998 nm, because the distance is cut to a whole count in
// single precision, hence 24999.998 everywhere below.
TEST_F(ProbeStage, ResetAllHomesZXYThenCentresEachAxisAndSendsTheEndCommand)
{
    SimStage::Options options = StageLine::DefaultOptions();
    options.startUm = {30000.0, 10000.0, 40000.0};
    Start(options);
    HeadlessDialogScript script;
    Run(EnterFullRanges(script).Click(kIdcReset).ExpectText(kIdcStageAbsolute[0], "24999.998").PressCancel());
    EXPECT_EQ(AxesOf(line->FramesOf(131)), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(AxesOf(line->FramesOf(133)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(line->FramesOf(137).size(), 1u);
    // One 137 in total is not enough: it also has to come after the last centring move.
    EXPECT_EQ(line->stage.Transcript().back().code, 137);
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(line->stage.PositionUm(a), 24999.998, 1e-9);
        EXPECT_NEAR(g_stagePosition[a], 24999.998, 1e-9);
        // The zero is moved along with the position, so the centre becomes the origin of the
        // relative read-out.
        EXPECT_NEAR(g_stageZero[a], 24999.998, 1e-9);
    }
    EXPECT_EQ(g_stageHomed, 1);
}

// Without consent no axis homes, so there is no 131, but 137 goes out on this path too. The end
// command therefore must not depend on the homing having run.
TEST_F(ProbeStage, ACancelledResetStillSendsTheEndCommand)
{
    Start();
    ui.answers = {plat::MessageResult::Cancel};
    HeadlessDialogScript script;
    Run(EnterFullRanges(script).Click(kIdcReset).PressCancel());
    EXPECT_TRUE(line->FramesOf(131).empty());
    EXPECT_EQ(line->FramesOf(137).size(), 1u);
}

// Z stands at 25000 um at the start. A stored 20000 is lower, so Z leads and the order is 3, 1, 2;
// a stored 30000 is higher, so Z goes last. The tolerance of 0.002 um leaves room for distances
// cut to whole nanometres.
TEST_F(ProbeStage, AGotoMovesZFirstOnlyWhenTheStoredZIsLower)
{
    const std::pair<double, std::vector<int>> cases[] = {{20000.0, {3, 1, 2}}, {30000.0, {1, 2, 3}}};
    for (const auto& [storedZ, order] : cases) {
        // A restart in each round puts the stage back at its start and empties the record of
        // frames, so the order seen belongs to this stored Z alone.
        Restart();
        CProbeWiC fresh;
        fresh.m_positions[0] = {26000.0, 24000.0, storedZ};
        HeadlessDialogScript script;
        TestDialogs().Script(kIddProbeWiC, EnterFullRanges(script).Click(kIdcGotoPosition[0]).PressCancel());
        fresh.DoModal();
        EXPECT_EQ(AxesOf(line->FramesOf(133)), order) << storedZ;
        EXPECT_NEAR(line->stage.PositionUm(2), storedZ, 0.002);
        EXPECT_NEAR(line->stage.PositionUm(0), 26000.0, 0.002);
    }
}

TEST_F(ProbeStage, StopDuringTheXLegOfAGotoStopsXAndTheOtherAxesStillMove)
{
    Start();
    panel.m_positions[0] = {30000.0, 24000.0, 26000.0};
    HeadlessDialogScript script;
    // The Stop click is queued ahead of the goto, because it has to fire while the X move is
    // pumping messages; queued after it, the click would come when all three legs are done.
    Run(EnterFullRanges(script).ClickWhenPumped(kIdcStop).Click(kIdcGotoPosition[0]).PressCancel());
    EXPECT_EQ(line->stage.Escapes(), 1);
    EXPECT_EQ(AxesOf(line->FramesOf(133)), (std::vector<int>{1, 2, 3}));
    // X is read back after the stop, between the X and Y moves.
    const auto& frames = line->stage.Transcript();
    std::vector<int> codes;
    for (const auto& frame : frames) {
        codes.push_back(frame.code);
    }
    // Read from the end: X move, position query, Y move, Z move. The query is there because a
    // stopped axis is at neither its old position nor its target. The iterator arithmetic needs at
    // least four frames.
    const std::vector<int> tail(codes.end() - 4, codes.end());
    EXPECT_EQ(tail, (std::vector<int>{133, 134, 133, 133}));
    EXPECT_GT(line->stage.PositionUm(0), 25000.0);
    EXPECT_LT(line->stage.PositionUm(0), 30000.0);
    // The stored X has to come from that query; the goto's target of 30000 would be wrong by
    // whatever the stop cut off.
    EXPECT_NEAR(g_stagePosition[0], line->stage.PositionUm(0), 0.001);
    EXPECT_NEAR(line->stage.PositionUm(1), 24000.0, 0.002);
    EXPECT_NEAR(line->stage.PositionUm(2), 26000.0, 0.002);
    EXPECT_EQ(panel.m_moving, 0);
}

// One line is 500 um of travel. The bar shows 12750 for 25500 um, so one bar unit is 2 um. The
// move waits for EndScroll, so a series of line clicks need not send a frame for each.
TEST_F(ProbeStage, ALineClickMovesTheBarAtOnceAndTheStageAtTheEndScroll)
{
    Start();
    HeadlessDialogScript script;
    Run(EnterFullRanges(script)
            .ExpectText(kIdcStageAbsolute[0], "25000.000")
            .Scroll(kIdcStageScroll[0], ScrollAction::LineDown, 0)
            .Run([this](plat::Dialog& d) {
                EXPECT_EQ(d.Position(kIdcStageScroll[0]), 12750);
                EXPECT_TRUE(line->FramesOf(133).empty());
            })
            .Scroll(kIdcStageScroll[0], ScrollAction::EndScroll, 0)
            .ExpectText(kIdcStageAbsolute[0], "25499.999")
            .PressCancel());
    const auto moves = line->FramesOf(133);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].words[0], 1);
    // The distance travels as two 16-bit words, low word first: 41247 + 7 * 65536 = 499999 nm,
    // which is 500 um cut to a whole count.
    EXPECT_EQ(moves[0].words[1] | moves[0].words[2] << 16, 499999);
    EXPECT_NEAR(line->stage.PositionUm(0), 25499.999, 1e-9);
}

// A relative move: what the panel shows is where the stage is, to the nanometre.
TEST_F(ProbeStage, TheReadOutsShowTheStagesPosition)
{
    Start();
    HeadlessDialogScript script;
    Run(EnterFullRanges(script)
            .SetText(kIdcStageTravel[1], "-1234.567")
            .Click(kIdcStageMove[1])
            .Run([this](plat::Dialog& d) {
                const double shown = std::stod(d.Text(kIdcStageAbsolute[1]));
                EXPECT_NEAR(shown, line->stage.PositionUm(1), 0.001);
                // No zero is set in this test, so the relative read-out repeats the absolute one.
                EXPECT_EQ(d.Text(kIdcStageRelative[1]), plat::Format("%.3f", shown));
            })
            .PressCancel());
    EXPECT_NEAR(line->stage.PositionUm(1), 25000.0 - 1234.567, 0.002);
}

// The attempts are made from inside the running move, and each must give one message: 13 buttons
// and one scroll make 14. Cancel is among them, so the panel must not close under a move; the same
// Cancel works once the move is over.
TEST_F(ProbeStage, EveryButtonButStopIsRefusedDuringAMove)
{
    const int buttons[] = {kIdcReset,         kIdcStageMove[0],  kIdcGotoPosition[0], kIdcSetPosition[0],
                           kIdcStageZero[0],  kIdcPiezoMove[0],  kIdcPiezoZero[0],    kIdcScanPiezo,
                           kIdcCalibrate[0],  kIdcSaveCalibration, kIdcLoadCalibration, plat::kIdOk,
                           plat::kIdCancel};
    Start();
    HeadlessDialogScript script;
    EnterFullRanges(script).SetText(kIdcStageTravel[0], "1000");
    script.RunWhenPumped([&buttons](plat::Dialog& d) {
        for (const int id : buttons) {
            d.UserClick(id);
        }
        d.UserScroll(kIdcStageScroll[1], ScrollAction::EndScroll, 0);
    });
    Run(script.Click(kIdcStageMove[0]).PressCancel());
    EXPECT_EQ(Count(kMoving), static_cast<long>(std::size(buttons)) + 1);
    // A refused button that still started something would show here as a second move frame.
    EXPECT_EQ(line->FramesOf(133).size(), 1u);
    EXPECT_NEAR(line->stage.PositionUm(0), 26000.0, 0.002);
}

// The same 0.05 um travel is tried twice. In the first setup it goes out as 50 nm on axis 1; in
// the second, with stage type 1, no frame is sent, the time left reads 0 and no box explains it.
TEST_F(ProbeStage, MovesTooShortForTheControllersStepSendNothing)
{
    Start();
    HeadlessDialogScript script;
    EnterFullRanges(script).SetText(kIdcStageTravel[0], "0.05").SetText(kIdcSpeed, "200").Click(kIdcMaxSpeed);
    Run(script.Click(kIdcStageMove[0]).PressCancel());
    const auto moves = line->FramesOf(133);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].words, (std::vector<int>{1, 50, 0, 100, 0, 15}));

    g_stageType = 1;
    Restart();
    CProbeWiC slow;
    HeadlessDialogScript second;
    EnterFullRanges(second).SetText(kIdcStageTravel[0], "0.05").SetText(kIdcSpeed, "0.01");
    TestDialogs().Script(kIddProbeWiC, second.Click(kIdcStageMove[0]).ExpectText(kIdcTimeLeft, "0").PressCancel());
    ui.boxes.clear();
    slow.DoModal();
    EXPECT_TRUE(line->FramesOf(133).empty());
    EXPECT_TRUE(ui.boxes.empty());
}

// Two different failures. An unhomed controller answers, so one query is enough and the position
// is marked invalid; a silent one is asked a second time before the communication message appears,
// and that message comes only once.
TEST_F(ProbeStage, PositionRepliesWithoutPositionOrAnswer)
{
    SimStage::Options unhomed = StageLine::DefaultOptions();
    unhomed.homed = false;
    Start(unhomed);
    Run(HeadlessDialogScript().PressCancel());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"No position data is available. Please reset the motor."});
    EXPECT_EQ(panel.m_positionValid, 0);
    EXPECT_EQ(line->FramesOf(134).size(), 1u);

    SimStage::Options silent = StageLine::DefaultOptions();
    silent.controllerSilent = true;
    Restart(silent);
    ui.boxes.clear();
    CProbeWiC second;
    TestDialogs().Script(kIddProbeWiC, HeadlessDialogScript().PressCancel());
    second.DoModal();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{
                              "Improper communication with the motor controller, please check if the motor "
                              "controller is on."});
    EXPECT_EQ(line->FramesOf(134).size(), 2u);
}

}  // namespace
