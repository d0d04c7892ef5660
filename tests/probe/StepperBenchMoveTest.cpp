// The moves, Home, position read, stage type and cycle test of the stepper-motor driver's bench
// panel against the simulated driver.
#include <cmath>

#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "probe/PositionerState.h"
#include "probe/StepperArithmetic.h"
#include "probe/StepperDriver.h"
#include "tests/probe/StepperBenchFixture.h"

namespace {

using plat::HeadlessDialogScript;

// Drives the bench panel through scripted clicks and compares the frames that reached the
// simulated stage, the boxes and beeps shown and the final stage position. Open comes first in the
// panel tests, because it builds the line and panel that the script, hooks and checks refer to. A
// Move click returns only when the move's wait is over, so an action meant for the middle of a
// move is queued ahead of that click. Expected words are fixed numbers or come from the driver's
// own arithmetic, as in this 19 Hz timing.
StepperDriver::StepTiming NineteenHertz()
{
    StepperDriver::StepTiming timing;
    StepperDriver::SetStepPeriod(1.0f / 19.0f, timing);
    return timing;
}

TEST_F(StepperBenchPanel, ASpeedMoveSendsItsCountsInTwoWordsAndTheDirectionInBitZero)
{
    Open();
    HeadlessDialogScript script;
    // The first Move uses the panel's initial travel of 800 um and the second undoes it, so the
    // axis must end at the 25000 um where it began.
    script.Click(kIdcBenchMove).SetText(kIdcBenchTravel, "-800").Click(kIdcBenchMove).PressCancel();
    Run(script);
    // 199999 and 799999 counts; flags: direction, bit 1 and bit 3.
    EXPECT_EQ(WordsOf(133, 0), (std::vector<int>{1, 13567, 12, 3391, 3, 11}));
    // After the axis come distance low, distance high, speed low, speed high and flags: 12 * 65536
    // + 13567 = 799999 and 3 * 65536 + 3391 = 199999. The sign of the travel appears only in the
    // flags, 11 forward and 10 backward, so the other words match the first move's.
    EXPECT_EQ(WordsOf(133, 1), (std::vector<int>{1, 13567, 12, 3391, 3, 10}));
    EXPECT_NEAR(line->stage.PositionUm(0), 25000.0, 0.002);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.beeps.size(), 2u);
}

TEST_F(StepperBenchPanel, AnIncrementMoveSendsItsStepTimingAndClearsBitOneForCoarseSteps)
{
    // After the axis, the words begin with reload, prescaler and divider; the step count follows
    // in two halves, then the increment word and the flags. A travel of 1 um in steps of 0.019 um
    // gives 52.6, cut to 52. Stage type 2 doubles the increment word but not the count.
    struct Case {
        int stageType;
        const char* frequency;
        const char* increment;
        std::vector<int> words;  // after the axis
    };
    const Case cases[] = {
        // 52 increments of 19 nm: below 20, bit 1 cleared.
        {0, "10000", "0.019", {55536, 0, 0, 0, 52, 0, 19, 9}},
        // Stage type 2 doubles the word: 38, bit 1 set.
        {2, "10000", "0.019", {55536, 0, 0, 0, 52, 0, 38, 11}},
        {0, "32767", "0.02", {62485, 0, 0, 0, 50, 0, 20, 11}},
        // 19 Hz: prescaler mode 2, bit 1 cleared.
        {0, "19", "0.02", {NineteenHertz().reload, 2, NineteenHertz().divider, 0, 50, 0, 20, 9}},
    };
    for (const Case& c : cases) {
        Open();
        HeadlessDialogScript script;
        // The stage type must be clicked before any text is set, because that click replaces typed
        // values with the type's defaults. The control mode click turns the move from command 133
        // into command 132.
        script.Click(kIdcBenchStageType[c.stageType])
            .Click(kIdcBenchControlMode)
            .SetText(kIdcBenchTravel, "1")
            .SetText(kIdcBenchFrequency, c.frequency)
            .SetText(kIdcBenchIncrement, c.increment)
            .Click(kIdcBenchMove)
            .PressCancel();
        Run(script);
        std::vector<int> expected{1};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(WordsOf(132), expected) << c.frequency << " Hz, " << c.increment << " um, type " << c.stageType;
        EXPECT_TRUE(ui.boxes.empty());
    }
}

TEST_F(StepperBenchPanel, AnIncrementMoveBelowTwentyHertzKeepsTheDividerForTheNextFasterMove)
{
    Open();
    HeadlessDialogScript script;
    script.Click(kIdcBenchControlMode)
        .SetText(kIdcBenchTravel, "0.1")
        .SetText(kIdcBenchFrequency, "20")
        .Click(kIdcBenchMove)
        .SetText(kIdcBenchFrequency, "10000")
        .Click(kIdcBenchMove)
        .PressCancel();
    Run(script);
    // 0.1 um in steps of 0.02 um makes 5 steps. At 20 Hz bit 1 is still set, while 19 Hz clears
    // it. The second move has prescaler 0 and yet carries the 77 left by the first, so the timing
    // must persist between moves.
    EXPECT_EQ(WordsOf(132, 0), (std::vector<int>{1, 601, 2, 77, 0, 5, 0, 20, 11}));
    EXPECT_EQ(WordsOf(132, 1), (std::vector<int>{1, 55536, 0, 77, 0, 5, 0, 20, 11}));
}

TEST_F(StepperBenchPanel, HomeDrivesTheAxisTowardItsZeroEndAtTheStagesMaximumSpeed)
{
    for (const int type : {0, 2}) {
        Open();
        HeadlessDialogScript script;
        // The motor buttons count from zero and the axis word from one, so offset 2 selects axis
        // 3.
        script.Click(kIdcBenchStageType[type]).Click(kIdcBenchMotor + 2).Click(kIdcBenchHome).PressCancel();
        Run(script);
        const std::int32_t speed = StepperArithmetic::SearchCount(type == 0 ? 3000.0f : 650.0f, type);
        // Type 2 gets exactly twice the distance count: 442 * 65536 + 33086 = 28999998 against 885
        // * 65536 + 636 = 57999996. Flags 10 leaves the direction bit clear, which is the way
        // toward zero.
        const std::vector<int> expected = type == 0 ? std::vector<int>{3, 33086, 442, speed & 0xFFFF, speed >> 16, 10}
                                                    : std::vector<int>{3, 636, 885, speed & 0xFFFF, speed >> 16, 10};
        EXPECT_EQ(WordsOf(131), expected) << type;
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Zero position reached."}) << type;
        EXPECT_EQ(ui.boxes[0].caption, "Info");
    }
}

TEST_F(StepperBenchPanel, TheLimitAndControllerStatusesOfAMoveShowTheirBoxes)
{
    const std::pair<int, const char*> cases[] = {
        {1, "Forward limit hit."},
        {2, "Reverse limit hit."},
        {33, "Improper communication with the motor controller, please check if the motor controller is on."},
    };
    for (const auto& [status, text] : cases) {
        SimStage::Options options = StageLine::DefaultOptions();
        options.moveStatus = status;
        Open(options);
        HeadlessDialogScript script;
        script.Click(kIdcBenchMove).PressCancel();
        Run(script);
        // Comparing the whole list proves both the wording and that no second box followed.
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{text}) << status;
    }
}

TEST_F(StepperBenchPanel, ThePositionBoxGivesAddressPointPeriodsAndPosition)
{
    struct Case {
        int stageType;
        double startUm;
        bool homed;
        const char* text;
    };
    // The position is periods times period length plus the point, in nm. For 16.001 um that is 1 *
    // 16000 + 1 = 16001, and the address is 32768 + 2 * 1 = 32770. For -15.999 um the period count
    // is -1 while the point stays positive: -16000 + 1 = -15999. Type 2 counts 10000 + 1 = 10001
    // and halves it to 5000.5 nm.
    const Case cases[] = {
        {0, 0.0, true, "address = 32768,  (address-starting address) / 2 = 0,  number of period (16000nm) = 0  "
                       "Position (um) = 0.000 "},
        {0, 16.001, true, "address = 32770,  (address-starting address) / 2 = 1,  number of period (16000nm) = 1  "
                          "Position (um) = 16.001 "},
        // The period is 10000 nm and the count halved; the text still says 16000nm.
        {2, 5.0005, true, "address = 32770,  (address-starting address) / 2 = 1,  number of period (16000nm) = 1  "
                          "Position (um) = 5.000 "},
        {0, -15.999, true, "address = 32770,  (address-starting address) / 2 = 1,  number of period (16000nm) = -1  "
                           "Position (um) = -15.999 "},
        {0, 0.0, false, "No position data is available. Please reset the motor."},
    };
    for (const Case& c : cases) {
        SimStage::Options options = StageLine::DefaultOptions();
        options.stageType = c.stageType;
        options.startUm = {c.startUm, 0.0, 0.0};
        options.homed = c.homed;
        Open(options);
        HeadlessDialogScript script;
        // The clicked type has to match the one given to the simulated stage, since the panel
        // converts the reply with the period and scale of its own selection.
        script.Click(kIdcBenchStageType[c.stageType]).Click(kIdcBenchReadPosition).PressCancel();
        Run(script);
        ASSERT_EQ(ui.boxes.size(), 1u) << c.text;
        EXPECT_EQ(ui.boxes[0].text, c.text);
        EXPECT_EQ(ui.boxes[0].caption, c.homed ? "Info" : "Error");
        EXPECT_EQ(ui.boxes[0].icon, plat::MessageIcon::Warning);
        // The result goes to the box alone; the field keeps zero even when the stage stands
        // elsewhere.
        EXPECT_EQ(panel->m_position, 0.0f);
    }
}

TEST_F(StepperBenchPanel, AStageTypeSetsTheSharedTypeAndPeriodAndReplacesWhatWasTyped)
{
    Open();
    HeadlessDialogScript script;
    script.SetText(kIdcBenchTravel, "123")
        .SetText(kIdcBenchCycles, "7")
        .Click(kIdcBenchStageType[1])
        .ExpectText(kIdcBenchCycles, "10")
        .Run([](plat::Dialog&) {
            EXPECT_EQ(g_stageType, 1);
            EXPECT_EQ(g_stagePeriod, 10000.0);
        })
        .Click(kIdcBenchStageType[0])
        .PressCancel();
    Run(script);
    EXPECT_EQ(panel->m_travel, 800.0f);
    EXPECT_EQ(panel->m_maxSpeed, 3000.0f);
    EXPECT_EQ(g_stagePeriod, 16000.0);
    // The shared type is set before the panel is built, and the members are read without ever
    // opening it.
    g_stageType = 2;
    CStepper2 typeTwo;
    EXPECT_EQ(typeTwo.m_travel, 500.0f);
    EXPECT_EQ(typeTwo.m_cycleSpeed, 650.0f);
}

TEST_F(StepperBenchPanel, TheCycleTestCountsLegsOverTheThreeAxes)
{
    // The number typed counts single legs, not round trips: 1 gives one leg and 4 gives four, with
    // the direction alternating. Each leg is driven on all three axes, so 4 legs make 12 frames.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"1", {-50000.0}},
        {"4", {-50000.0, 48000.0, -46000.0, 46000.0}},
    };
    for (const auto& [cycles, legs] : cases) {
        Open();
        HeadlessDialogScript script;
        script.SetText(kIdcBenchCycles, cycles).Click(kIdcBenchCycle).PressCancel();
        Run(script);
        const auto frames = line->FramesOf(133);
        ASSERT_EQ(frames.size(), 3 * legs.size()) << cycles;
        const std::int32_t speed = StepperArithmetic::MoveSpeedCount(3000.0, 0);
        for (std::size_t k = 0; k < frames.size(); ++k) {
            // Frames are grouped by leg, with the axes in order inside each group: k = 7 is leg 7
            // / 3 = 2, the -46000 um one, on axis 7 % 3 + 1 = 2.
            const double leg = legs[k / 3];
            const std::int32_t distance = StepperArithmetic::MoveDistanceCount(leg, 0);
            EXPECT_EQ(frames[k].words, (std::vector<int>{static_cast<int>(k % 3) + 1, distance & 0xFFFF, distance >> 16,
                                                          speed & 0xFFFF, speed >> 16, leg > 0 ? 11 : 10}))
                << cycles << " move " << k;
        }
        EXPECT_EQ(ui.Texts().back(), "Cycle ends.");
        EXPECT_EQ(ui.boxes.front().caption, "Warning");
        // The two boxes are the question before the start and the closing message.
        EXPECT_EQ(ui.Texts().size(), 2u);
    }
}

TEST_F(StepperBenchPanel, CancelAtTheCycleQuestionMovesNothingAndLeavesThePanelIdle)
{
    Open();
    ui.answers = {plat::MessageResult::Cancel};
    HeadlessDialogScript script;
    script.Click(kIdcBenchCycle).Click(kIdcBenchMove).PressCancel();
    Run(script);
    // The single frame belongs to the Move clicked after the refusal. It shows that the cancelled
    // cycle sent nothing and did not leave the panel marked as moving.
    EXPECT_EQ(line->FramesOf(133).size(), 1u);
    EXPECT_EQ(Count("Cycle ends."), 0);
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(StepperBenchPanel, ACycleEndsAfterAFirstMoveTheControllerOrTheLinkFailed)
{
    SimStage::Options silent = StageLine::DefaultOptions();
    silent.controllerSilent = true;
    SimStage::Options deaf = StageLine::DefaultOptions();
    deaf.noHandshake = true;
    // The silent controller receives the first move but never completes it properly, so one frame
    // is seen and no link message. Without a handshake not even that frame goes out and the link
    // message appears once. In both cases the remaining axes and legs are dropped.
    for (const SimStage::Options& options : {silent, deaf}) {
        Open(options);
        HeadlessDialogScript script;
        script.Click(kIdcBenchCycle).PressCancel();
        Run(script);
        EXPECT_EQ(line->FramesOf(133).size(), options.noHandshake ? 0u : 1u);
        EXPECT_EQ(Count(kLinkFailed), options.noHandshake ? 1 : 0);
        EXPECT_EQ(ui.Texts().back(), "Cycle ends.");
    }
}

TEST_F(StepperBenchPanel, StopDuringAMoveSendsEscapeShowsNoLimitAndBeepsOnce)
{
    Open();
    HeadlessDialogScript script;
    script.SetText(kIdcBenchTravel, "20000")
        .ClickWhenPumped(kIdcBenchStop)
        .Click(kIdcBenchMove)
        .Run([this](plat::Dialog&) {
            EXPECT_EQ(line->stage.Escapes(), 1);
            EXPECT_EQ(ui.beeps.size(), 1u);
            EXPECT_EQ(panel->m_moving, 0);
        })
        .SetText(kIdcBenchTravel, "-100")
        .Click(kIdcBenchMove)
        .PressCancel();
    Run(script);
    EXPECT_EQ(line->FramesOf(133).size(), 2u);
    EXPECT_TRUE(ui.boxes.empty());
}

// A stage that goes away during a move is noticed at once, not at the next Stop.
TEST_F(StepperBenchPanel, AStageKilledDuringAMoveEndsTheWaitAtOnce)
{
    Open();
    double killed = 0.0;
    // The hook is set after Open, on the stage that Open has just built. It notes the virtual time
    // of the move frame and cuts the line there, so the measured delay covers only the wait.
    line->stage.onFrame = [&](const SimStage::ParsedFrame& frame) {
        if (frame.code == 133) {
            killed = static_cast<double>(TestClock().ElapsedNanoseconds()) / 1e9;
            line->Kill();
        }
    };
    // Should the wait not end by itself, the user presses Stop after ten minutes.
    plat::Pump().SetTimer(this, 1, 600000, [this] { panel->UserClick(kIdcBenchStop); });
    HeadlessDialogScript script;
    double ended = 0.0;
    script.SetText(kIdcBenchTravel, "20000")
        .Click(kIdcBenchMove)
        .Run([&](plat::Dialog&) { ended = static_cast<double>(TestClock().ElapsedNanoseconds()) / 1e9; })
        .PressCancel();
    Run(script);
    // The timer's callback refers to this fixture's panel, so it must not outlive the run. Had it
    // been needed, about 600 s would have passed and the one second limit below would fail.
    plat::Pump().KillTimer(this, 1);
    EXPECT_LT(ended - killed, 1.0);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kLinkFailed});
    EXPECT_EQ(panel->m_linkOk, 0);
    EXPECT_EQ(panel->m_moving, 0);
}

TEST_F(StepperBenchPanel, WhileAMoveRunsEveryCommandButStopIsRefused)
{
    Open();
    HeadlessDialogScript script;
    script.SetText(kIdcBenchTravel, "1000")
        .RunWhenPumped([](plat::Dialog& d) {
            // Seven commands are tried inside one wait, so seven refusals must be counted and the
            // transcript must hold nothing but the running move.
            for (const int id : {kIdcBenchMove, kIdcBenchHome, kIdcBenchReadPosition, kIdcBenchCycle, kIdcBenchSetDacs,
                                 kIdcBenchReadCalibration, kIdcBenchGenerate}) {
                d.UserClick(id);
            }
        })
        .Click(kIdcBenchMove)
        .PressCancel();
    Run(script);
    EXPECT_EQ(Count(kBusy), 7);
    EXPECT_EQ(line->stage.Transcript().size(), 1u);
}

TEST_F(StepperBenchPanel, OkDuringAMoveEndsThePanelOnceTheMoveIsOver)
{
    Open();
    HeadlessDialogScript script;
    script.SetText(kIdcBenchTravel, "1000").RunWhenPumped([](plat::Dialog& d) { d.UserClick(plat::kIdOk); });
    script.Click(kIdcBenchMove);
    // The script is queued by hand instead of through Run because the result of DoModal is
    // checked. OK comes in mid-move, yet the stage must still cover the full 1000 um, from 25000
    // to 26000.
    TestDialogs().Script(panel->Id(), std::move(script));
    EXPECT_EQ(panel->DoModal(), plat::kIdOk);
    EXPECT_NEAR(line->stage.PositionUm(0), 26000.0, 0.002);
    EXPECT_EQ(panel->m_moving, 0);
}

TEST_F(StepperBenchPanel, AValueOutOfItsRangeStopsEveryHandlerButTheCalibrationRead)
{
    Open();
    HeadlessDialogScript script;
    // The gain is not used by Move or Home, but those handlers check all of the panel's values
    // first, so one bad field blocks them. The calibration read skips that check and is the only
    // one to reach the line.
    script.SetText(kIdcBenchGain[0], "1.2")
        .Click(kIdcBenchMove)
        .Click(kIdcBenchHome)
        .Click(kIdcBenchSetDacs)
        .Click(kIdcBenchReadCalibration)
        .PressCancel();
    Run(script);
    EXPECT_EQ(line->stage.Transcript().size(), 1u);
    EXPECT_EQ(line->stage.Transcript().front().code, 135);
    // Three range messages, then the read's own answer.
    ASSERT_EQ(ui.boxes.size(), 4u);
    EXPECT_EQ(ui.Texts().back(), "No DAC calibration data is stored.");
}

}  // namespace
