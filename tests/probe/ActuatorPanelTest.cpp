// The actuator stage panel, its motor and piezo test panel, the Zaber test panel and the status
// read-out against the simulated actuator stage, in virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "probe/MptestZaB.h"
#include "probe/PositionerState.h"
#include "probe/ProbeZaB.h"
#include "probe/XyzZaB.h"
#include "probe/Zaber.h"
#include "probe/ZaberInstruction.h"
#include "res/ActuatorTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/probe/ProbePanelFixture.h"
#include "tests/support/ActuatorStageLine.h"

namespace fs = std::filesystem;

namespace {

using plat::HeadlessDialogScript;
using plat::MessageResult;

// These three texts must equal the panel's message boxes character for character, line breaks
// included, because the tests compare them with the complete list of boxes shown.
constexpr const char* kPiezoLimit = "Piezo stage reaches its position limit.";
constexpr const char* kStageLimit = "Stepper motor would exceed its position limit.\nPlease enter a new value.";
constexpr const char* kNeedsReset = "Stepper motor needs reset. Do you want to proceed?";

// Base fixture for the panel tests. A test starts a simulated line, optionally presets the
// position globals or the answers to message boxes, then runs the panel from a script, and finally
// checks three sides: the boxes in ui, the frames and instructions the stage received, and the g_
// globals the panel left behind.
class ActuatorPanel : public testing::Test {
protected:
    // The positions and the homed flag are globals that outlive a test, so each test begins by
    // resetting them; without this the result would depend on the order of the tests.
    void SetUp() override { ResetPositionerState(); }

    // Must run before Run, since nearly every check goes through line. It may be called again
    // within one test to begin with a fresh stage and an empty transcript, as the voltage scan
    // does for each case.
    void Start(SimActuatorStage::Options options = ActuatorStageLine::DefaultOptions(),
               std::int32_t model = ModelCatalog::kStageModel)
    {
        // The old line is destroyed before the new one is built. The assignment alone would
        // construct the new object first, and two lines would exist at once.
        line.reset();
        line = std::make_unique<ActuatorStageLine>(std::move(options), model);
    }

    // Start positions are given in micrometres for X, Y and Z. The stage holds whole microsteps of
    // about 0.0992 um, so a test has to expect the rounded-down position rather than the number
    // passed here.
    static SimActuatorStage::Options At(double x, double y, double z)
    {
        SimActuatorStage::Options options = ActuatorStageLine::DefaultOptions();
        options.actuators.startUm = {x, y, z};
        return options;
    }

    void Run(HeadlessDialogScript script)
    {
        // The script has to be registered before DoModal, which returns only after the script has
        // closed the dialog. That is why scripts here end in PressCancel, PressOk or Close.
        TestDialogs().Script(kIddProbeZaB, std::move(script));
        panel.DoModal();
        // A mismatch inside the script does not stop the test by itself; it is collected and
        // turned into a test failure here. The streamed front() is evaluated only when the
        // expectation fails, so an empty list is no problem.
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    // The instructions relayed after the first `skip`, as device, command, data.
    std::vector<std::array<int, 3>> Relayed(std::size_t skip = 0) const
    {
        std::vector<std::array<int, 3>> relayed;
        const auto& all = line->stage.Instructions();
        for (std::size_t k = skip; k < all.size(); ++k) {
            const auto& i = all[k];
            // The four data bytes come lowest first. Bytes 253, 255, 255, 255 become 0xFFFFFFFD,
            // which is -3 as a signed value. The top byte is shifted as unsigned because 255 << 24
            // does not fit a signed int.
            relayed.push_back({i[0], i[1], static_cast<std::int32_t>(i[2] | i[3] << 8 | i[4] << 16 |
                                                                     static_cast<std::uint32_t>(i[5]) << 24)});
        }
        return relayed;
    }

    // Returns the first word of each frame with this code, in the order sent, so a test can check
    // the number of drives as well as their values. Codes 63, 64 and 65 are the open-loop drives
    // of X, Y and Z.
    std::vector<int> DriveWords(int code) const
    {
        std::vector<int> words;
        for (const auto& frame : line->FramesOf(code)) {
            words.push_back(frame.words.at(0));
        }
        return words;
    }

    // The cast cuts off toward zero, as the simulated positions do: 10000 um is 100787.4
    // microsteps and gives 100787. Rounding to nearest would put some expected values one
    // microstep too high.
    static int Steps(double um) { return static_cast<int>(um / ZaberInstruction::kMicrostepUm); }

    // Members are destroyed in reverse order, so the panel goes first, then the line, and the
    // message box recorder last.
    PanelUi ui;
    std::unique_ptr<ActuatorStageLine> line;
    CProbeZaB panel;
};

TEST_F(ActuatorPanel, OpeningRenumbersReadsTheThreePositionsSetsModeZeroAndAsksNothingAtTheTravelLimit)
{
    Start(At(28000.0, 10000.0, 5000.0));
    // X is shown from a reset position of 17000 um, so 27999.93 - 17000 gives 10999.9. Z is shown
    // with the opposite sign, so 17000 - 4999.93 gives 12000.1.
    Run(HeadlessDialogScript()
            // Positions are whole microsteps: 27999.93 and 4999.93 um; Z counts up from its reset position.
            .ExpectText(kIdcStageAbsolute[0], "10999.9")
            .ExpectText(kIdcStageAbsolute[2], "12000.1")
            .ExpectVisible(kIdcClosedLoop, false)
            .ExpectVisible(kIdcDummyCalibrateAll, false)
            .ExpectText(kIdcFullRange[0], "85.0")
            .PressCancel());
    // X starts at the 28000 um limit itself. Cut to whole microsteps it is 27999.93 um, still
    // within the travel, so no reset is asked for and the stage counts as homed.
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(g_stageHomed, 1);
    const auto relayed = Relayed();
    // The opening relays exactly five instructions: renumber to all devices, one position read for
    // each of the three actuators, and Set Mode 0 to all. Other tests pass 5 to Relayed to skip
    // these, so a change here shifts their checks too.
    ASSERT_EQ(relayed.size(), 5u);
    EXPECT_EQ(relayed[0], (std::array<int, 3>{0, 2, 0}));
    EXPECT_EQ(relayed[1], (std::array<int, 3>{1, 60, 0}));
    EXPECT_EQ(relayed[3], (std::array<int, 3>{3, 60, 0}));
    EXPECT_EQ(relayed[4], (std::array<int, 3>{0, 40, 0}));
    // The open-loop drive at position 0 is 0.5 V.
    EXPECT_EQ(DriveWords(63), std::vector<int>{3276});
    EXPECT_EQ(DriveWords(65), std::vector<int>{3276});
}

TEST_F(ActuatorPanel, APositionBeyondTheTravelAsksForAReset)
{
    // 28000.5 um is cut to 28000.42 um, which still lies above the 28000 um limit. A start less
    // than one microstep above the limit could be cut back to a position within it.
    Start(At(17000.0, 28000.5, 17000.0));
    ui.answers = {MessageResult::Cancel};
    Run(HeadlessDialogScript().PressCancel());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kNeedsReset});
    EXPECT_EQ(g_stageHomed, 0);
}

TEST_F(ActuatorPanel, StepperMovesBeyondTheTravelAreRefusedAndMoveNothing)
{
    // Both moves miss by a little, one at each end. X would go to 27990 + 20 = 28010 um, above
    // 28000. Z's travel is subtracted from its position, so 100 - 150 = -50 um, below zero.
    Start(At(27990.0, 17000.0, 100.0));
    Run(HeadlessDialogScript()
            .SetText(kIdcStageTravel[0], "20")
            .Click(kIdcStageMove[0])
            .SetText(kIdcStageTravel[2], "150")
            .Click(kIdcStageMove[2])
            .PressCancel());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kStageLimit, kStageLimit}));
    // The opening's instructions are included on purpose: no absolute move may appear anywhere in
    // the session, and the microstep count below confirms that X stayed where it was.
    for (const auto& instruction : Relayed()) {
        EXPECT_NE(instruction[1], ZaberInstruction::kMoveAbsolute);
    }
    EXPECT_EQ(line->stage.Microsteps(0), Steps(27990.0));
}

TEST_F(ActuatorPanel, AStepperMoveGoesToItsTargetAndReadsTheOtherAxes)
{
    Start(At(1000.0, 2000.0, 3000.0));
    Run(HeadlessDialogScript()
            .SetText(kIdcStageTravel[2], "500")
            .Click(kIdcStageMove[2])
            .PressCancel());
    // After the five opening instructions, the panel reads the moving axis first to compute the
    // target from its actual position, then sends the absolute move, then reads the two other
    // axes.
    const auto relayed = Relayed(5);
    ASSERT_EQ(relayed.size(), 4u);
    EXPECT_EQ(relayed[0], (std::array<int, 3>{3, 60, 0}));
    EXPECT_EQ(relayed[1][0], 3);
    EXPECT_EQ(relayed[1][1], 20);
    EXPECT_EQ(relayed[2], (std::array<int, 3>{1, 60, 0}));
    EXPECT_EQ(relayed[3], (std::array<int, 3>{2, 60, 0}));
    // A travel of 500 lowers Z from 3000 to 2500 um. The tolerance of 0.2 um is about two
    // microsteps, room for the rounding of both the start and the target. The global and the
    // simulated actuator are checked separately so that they cannot drift apart.
    EXPECT_NEAR(g_stagePosition[2], 2500.0, 0.2);
    EXPECT_NEAR(line->stage.PositionUm(2), 2500.0, 0.2);
}

TEST_F(ActuatorPanel, APiezoMoveBeyondTheFullRangeIsClampedAndRampedInTwentySteps)
{
    Start();
    // 80 + 10 um would be 90, so the target is held at the full range of 85. The remaining 5 um in
    // twenty steps makes 0.25 um each, hence 80.25 um for the first step.
    g_piezoPosition[0] = 80.0f;
    Run(HeadlessDialogScript().SetText(kIdcPiezoTravel[0], "10").Click(kIdcPiezoMove[0]).PressCancel());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kPiezoLimit});
    const std::vector<int> words = DriveWords(63);
    ASSERT_EQ(words.size(), 21u);  // the opening's, then the ramp
    EXPECT_FLOAT_EQ(g_piezoPosition[0], 85.0f);
    // 80.25 um of 85 first, the full range last (9.5 V).
    EXPECT_EQ(words[1], CActuatorStageLink::DriveWord(80.25f / 85.0f * 9.0f + 0.5f));
    EXPECT_EQ(words.back(), 62258);
}

TEST_F(ActuatorPanel, TheZBarAtItsRightEndMeansPositionZero)
{
    Start();
    Run(HeadlessDialogScript()
            .Scroll(kIdcStageScroll[2], plat::ScrollAction::ThumbPosition, 25000)
            .Scroll(kIdcStageScroll[2], plat::ScrollAction::EndScroll, 0)
            .PressCancel());
    const auto relayed = Relayed(5);
    // The two scroll events together cause a single instruction, and unlike the Move button the
    // bar reads no positions before or after it.
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0], (std::array<int, 3>{3, 20, 0}));
    EXPECT_EQ(line->stage.Microsteps(2), 0);
}

TEST_F(ActuatorPanel, CancellingTheFiftyMillimetreWarningKeeps25mm)
{
    Start();
    // The answer must be queued before the script clicks, because the warning box opens during the
    // click.
    ui.answers = {MessageResult::Cancel};
    Run(HeadlessDialogScript()
            .Click(kIdcMotorLength50)
            .ExpectCheck(kIdcMotorLength25, 1)
            .ExpectCheck(kIdcMotorLength50, 0)
            .PressCancel());
    // Both the choice and the limit derived from it must stay as they were. If only the radio
    // button went back, later moves would be checked against the wrong travel.
    EXPECT_EQ(panel.m_motorLength, 0);
    EXPECT_FLOAT_EQ(panel.m_travelLimit, 28000.0f);
}

TEST_F(ActuatorPanel, RetractAllLiftsZBeforeTheAbsoluteMovesToZero)
{
    Start();
    Run(HeadlessDialogScript().Click(kIdcRetract).PressCancel());
    const auto relayed = Relayed(5);
    // The order is the point of this test: renumber, Z by a relative 10000 um, then Y and X to
    // zero, and Z to zero only at the end. Y and X may not move before Z has made its first move.
    ASSERT_EQ(relayed.size(), 5u);
    EXPECT_EQ(relayed[0], (std::array<int, 3>{0, 2, 0}));
    EXPECT_EQ(relayed[1], (std::array<int, 3>{3, 21, Steps(10000.0)}));
    EXPECT_EQ(relayed[2], (std::array<int, 3>{2, 20, 0}));
    EXPECT_EQ(relayed[3], (std::array<int, 3>{1, 20, 0}));
    EXPECT_EQ(relayed[4], (std::array<int, 3>{3, 20, 0}));
    // The stored positions must follow the actuators to zero, because later moves are checked
    // against them.
    EXPECT_EQ(g_stagePosition, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST_F(ActuatorPanel, MotorTestRunsTheTestPanelAndThePanelRereadsThePositionsAfterwards)
{
    Start();
    // The test panel opens from within the probe panel's own modal loop, so its script is
    // registered under its own dialog id before the outer one runs.
    TestDialogs().Script(kIddMptestZaB, HeadlessDialogScript()
                                            .SetText(kIdcAbsoluteTarget, "20000")
                                            .Click(kIdcAbsoluteMove)
                                            .ExpectText(kIdcCurrentPosition, "19999.9")
                                            .PressOk());
    // The test panel shows the raw position, 19999.92 um, while the probe panel shows the same
    // position from 17000 um, which gives 2999.9. The new value appears only if the panel reads
    // the stage again after the test.
    Run(HeadlessDialogScript().Click(kIdcMotorTest).ExpectText(kIdcStageAbsolute[0], "2999.9").PressCancel());
    EXPECT_NEAR(g_stagePosition[0], 20000.0, 0.1);
    // The three drives at 0 V after the test, then X, Y and Z read again.
    EXPECT_EQ(DriveWords(63).back(), 0);
    const auto relayed = Relayed();
    ASSERT_GE(relayed.size(), 3u);
    EXPECT_EQ(relayed[relayed.size() - 3], (std::array<int, 3>{1, 60, 0}));
    EXPECT_EQ(relayed.back(), (std::array<int, 3>{3, 60, 0}));
}

// The voltage scan drives X, Y and Z up to 9.5 V and back in 500 steps each way through the
// model's drive: drive words (commands 63, 64, 65) open loop, controller requests 4, 5, 6 closed
// loop. Cancel at the question drives nothing; no position moves.
TEST_F(ActuatorPanel, TheVoltageScanGoesThroughTheModelsDrive)
{
    // One row for each way through the scan. With request set, frames are picked by the request
    // number in their first word; otherwise by the frame code itself.
    struct Case {
        const char* what;
        std::int32_t model;
        MessageResult answer;
        int firstCode;  // X's frames: this code, axes after it
        bool request;   // a controller request: the code is the request's, its word the third
        std::size_t drives;
    };
    const Case cases[] = {
        {"open loop", ModelCatalog::kStageModel, MessageResult::Ok, 63, false, 1000},
        {"closed loop", ModelCatalog::kClosedLoopPiezoModel, MessageResult::Ok, 4, true, 1000},
        {"cancelled", ModelCatalog::kStageModel, MessageResult::Cancel, 63, false, 0},
    };
    for (const Case& c : cases) {
        Start(ActuatorStageLine::DefaultOptions(), c.model);
        ui.boxes.clear();
        ui.answers = {c.answer};
        g_piezoPosition = {1.0f, 2.0f, 3.0f};
        // Counted by the script after the opening has finished, so the drives sent while opening
        // are not taken for part of the scan.
        std::size_t openingFrames = 0;
        // Each case gets a new panel, so that neither the model nor any other member carries over
        // from the case before.
        CProbeZaB fresh;
        fresh.m_linkModel = c.model;
        TestDialogs().Script(kIddProbeZaB, HeadlessDialogScript()
                                               .Run([&](plat::Dialog&) { openingFrames = line->stage.Transcript().size(); })
                                               .Click(kIdcScanPiezo)
                                               .PressCancel());
        fresh.DoModal();
        const auto& frames = line->stage.Transcript();
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<int> words;
            for (std::size_t k = openingFrames; k < frames.size(); ++k) {
                const auto& frame = frames[k];
                // Closed-loop requests share frame code 90. The first word tells the request, 4
                // for X up to 6 for Z, and the third word holds the drive value.
                if (c.request && frame.code == 90 && frame.words[0] == c.firstCode + axis) {
                    words.push_back(frame.words[2]);
                } else if (!c.request && frame.code == c.firstCode + axis) {
                    words.push_back(frame.words[0]);
                }
            }
            // This has to be an ASSERT: the checks below index words[500] and would read past the
            // end of a shorter list.
            ASSERT_EQ(words.size(), c.drives) << c.what << axis;
            if (c.drives > 0) {
                // A step is 9.5 V / 500 = 0.019 V. The way up covers indexes 0 to 499 and begins
                // at 0 V; the way down begins with 9.5 V at index 500 and ends one step above
                // zero, which is 124 of 65535 counts for 10 V.
                EXPECT_EQ(words.front(), 0) << c.what << axis;
                EXPECT_EQ(words[500], 62258) << c.what << axis;  // 9.5 V
                EXPECT_EQ(words.back(), 124) << c.what << axis;  // 0.019 V
            }
        }
        // When cancelled, the question itself is the last box shown; otherwise the closing message
        // follows it.
        const char* last = c.drives > 0 ? "Scan Done." : "The voltage scan for piezo devices will take 100 seconds, Please wait.";
        EXPECT_EQ(ui.Texts().back(), last) << c.what;
        // The odd values 1, 2 and 3 were set beforehand so that any write to a stored position by
        // the scan, even a reset to zero, would show.
        EXPECT_EQ(g_piezoPosition, (std::array<float, 3>{1.0f, 2.0f, 3.0f})) << c.what;
    }
}

TEST_F(ActuatorPanel, SampleIntervalCodesFollowTheThreeRanges)
{
    Start();
    // One interval from each range. The method is called without opening the dialog, so the frames
    // with code 42 are exactly those of these three calls, in this order.
    for (const double seconds : {0.001, 0.05, 0.2}) {
        EXPECT_EQ(panel.SetSampleInterval(seconds), 42);
    }
    std::vector<int> codes;
    for (const auto& frame : line->FramesOf(42)) {
        codes.push_back(frame.words.at(0));
        EXPECT_EQ(frame.words.at(1), 57888);
    }
    EXPECT_EQ(codes, (std::vector<int>{33079, 20289, 3905}));
}

TEST_F(ActuatorPanel, ASilentActuatorStopsTheOpeningAfterSixteenSeconds)
{
    SimActuatorStage::Options options = ActuatorStageLine::DefaultOptions();
    options.actuators.silent = {false, true, false};
    Start(options);
    // Only the difference in virtual time is checked, so the test does not depend on where the
    // clock stands when it begins.
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    Run(HeadlessDialogScript().PressCancel());
    EXPECT_GE(TestClock().ElapsedNanoseconds() - before, 16000000000u);
    EXPECT_EQ(panel.m_motorResponding, 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    // Renumber, X and the unanswered Y; nothing of Z or the piezo.
    EXPECT_EQ(Relayed().size(), 3u);
    EXPECT_TRUE(line->FramesOf(63).empty());
}

// ---- The motor and piezo test panel ----

class MotorTestPanel : public ActuatorPanel {
protected:
    // Opens the test panel directly, without the probe panel around it. No renumber, Set Mode or
    // opening drive is sent, so the instruction and drive counts in these tests start from this
    // panel alone.
    void RunTest(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddMptestZaB, std::move(script));
        test.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }
    CMptestZaB test;
};

TEST_F(MotorTestPanel, RelativeMovesStayWithinTheTravel)
{
    // 27500.06 um: the whole microstep just above 27500 um.
    Start(At(27500.07, 0.0, 0.0));
    // 27500.06 + 600 exceeds 28000 and is refused. The second move goes back by 277165 microsteps
    // from 277166, which leaves one microstep, shown as 0.1 um. A relative move sends its distance
    // cut to whole microsteps rather than the distance to a target.
    RunTest(HeadlessDialogScript()
                .SetText(kIdcRelativeTravel, "600")
                .Click(kIdcRelativeMove)
                .SetText(kIdcRelativeTravel, "-27500")
                .Click(kIdcRelativeMove)
                .ExpectText(kIdcCurrentPosition, "0.1")
                .PressOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kStageLimit});
    EXPECT_EQ(line->stage.Microsteps(0), 1);
    EXPECT_EQ(Relayed().back(), (std::array<int, 3>{1, 21, -Steps(27500.0)}));
}

TEST_F(MotorTestPanel, AnAbsoluteTargetBeyondTheTravelIsRefusedBeforeAnythingGoesOut)
{
    Start();
    // The refused entry gets the focus back so it can be corrected, and the dialog stays open
    // until the script cancels it.
    RunTest(HeadlessDialogScript()
                .SetText(kIdcAbsoluteTarget, "28001")
                .Click(kIdcAbsoluteMove)
                .ExpectFocus(kIdcAbsoluteTarget)
                .PressCancel());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Enter a number between 0 and 28000."});
    EXPECT_EQ(Relayed().size(), 1u);  // the opening's position read
}

TEST_F(MotorTestPanel, SetSendsTheHighVoltagesAsDriveWords)
{
    Start();
    RunTest(HeadlessDialogScript()
                .SetText(kIdcHighVoltage[0], "150")
                .SetText(kIdcHighVoltage[1], "75")
                .SetText(kIdcHighVoltage[2], "0")
                .Click(kIdcSetVoltage)
                .PressOk());
    // 150 V is the full word 65535, and 75 V is half of it, 32767.5, cut to 32767. Comparing the
    // whole list also proves that opening the panel and pressing OK drive nothing themselves.
    EXPECT_EQ(DriveWords(63), std::vector<int>{65535});
    EXPECT_EQ(DriveWords(64), std::vector<int>{32767});
    EXPECT_EQ(DriveWords(65), std::vector<int>{0});
}

// ---- The Zaber test panel ----

class ZaberPanel : public ActuatorPanel {
protected:
    // Starts its own line with the Zaber test model, so a stage set up by an earlier Start in the
    // same test would be replaced.
    void RunZaber(HeadlessDialogScript script)
    {
        Start(ActuatorStageLine::DefaultOptions(), ModelCatalog::kZaberTestModel);
        TestDialogs().Script(kIddZaber, std::move(script));
        zaber.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }
    CZaber zaber;
};

TEST_F(ZaberPanel, RenumberGoesToAllWhileTheFirstBoxShowsTheMotorChosen)
{
    // The motor buttons have consecutive ids beginning with the one for all, so + 2 chooses motor
    // 2. The box shows that choice, yet the instruction relayed below is addressed to device 0.
    // Renumber carries no data, so the data boxes stay empty.
    RunZaber(HeadlessDialogScript()
                 .ExpectSelection(kIdcZaberCommand, 4)
                 .Choose(kIdcZaberCommand, 2)
                 .Click(kIdcZaberMotorAll + 2)
                 .Click(kIdcSendInstruction)
                 .ExpectText(kIdcSentBytes[0], "2")
                 .ExpectText(kIdcSentBytes[1], "2")
                 .ExpectText(kIdcSentBytes[2], "")
                 .ExpectText(kIdcReplyBytes[0], "1")
                 .ExpectText(kIdcReplyBytes[1], "")
                 .PressOk());
    EXPECT_EQ(Relayed(), (std::vector<std::array<int, 3>>{{0, 2, 0}}));
}

TEST_F(ZaberPanel, AMoveInMicrostepsShowsItsBytesAndTheReplysPosition)
{
    // The command selected at the start, 4, is the relative move. -3 in two's complement is 253,
    // 255, 255, 255, lowest byte first, and the reply gives 171338 - 3 = 171335 microsteps from
    // the start at 17000 um.
    RunZaber(HeadlessDialogScript()
                 .SetText(kIdcZaberData, "-3")
                 .Click(kIdcZaberUnitSteps)
                 .Click(kIdcSendInstruction)
                 .ExpectText(kIdcSentBytes[2], "253")
                 .ExpectText(kIdcSentBytes[5], "255")
                 .ExpectText(kIdcReplySteps, std::to_string(Steps(17000.0) - 3))
                 .Choose(kIdcZaberCommand, 1)
                 .Click(kIdcSendInstruction)
                 .ExpectText(kIdcReplyBytes[0], "1")
                 .ExpectText(kIdcReplyBytes[1], "")
                 .Choose(kIdcZaberCommand, 12)
                 .Click(kIdcSendInstruction)
                 .PressOk());
    // Command 12 is refused with a message and never relayed, so only the move and the home
    // instruction reach the stage.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Change maximum extention limit is not allowed."});
    EXPECT_EQ(Relayed().size(), 2u);
    // Home read all six bytes: nothing is left on the line.
    EXPECT_EQ(line->BytesWaiting(), 0u);
}

// ---- Calibration ----

class ActuatorCalibration : public ActuatorPanel {
protected:
    // A closed-loop stage whose X piezo extends `travelUm` at 9.5 V, with X's contact ahead.
    static SimActuatorStage::Options WithContact(double travelUm)
    {
        SimActuatorStage::Options options = ActuatorStageLine::DefaultOptions();
        // The contact lies 100 um beyond the default X start of 17000 um, well within the distance
        // an approach may travel.
        options.contactUm[0] = 17100.0;
        options.piezoTravelUm = travelUm;
        return options;
    }

    // A ".pz" file in `folder` with the marker `magic` and three records of 1000000 .. 6000000.
    static fs::path WritePzFile(const fs::path& folder, const char* name, std::int32_t magic, std::uint16_t rangeWord)
    {
        // The header is written in the machine's own byte order and the records byte by byte,
        // lowest first: 0x40, 0x42, 0x0F is 1000000 and 0x80, 0x8D, 0x5B is 6000000. The range
        // word counts hundredths of a micrometre, so 8600 stands for 86 um. The folder must exist
        // already.
        std::ofstream file(folder / name, std::ios::binary);
        const std::int32_t header[] = {magic, 122};
        file.write(reinterpret_cast<const char*>(header), sizeof header);
        for (int a = 0; a < 3; ++a) {
            const std::uint8_t record[] = {0x40, 0x42, 0x0F, 0x80, 0x8D, 0x5B, static_cast<std::uint8_t>(rangeWord),
                                           static_cast<std::uint8_t>(rangeWord >> 8)};
            file.write(reinterpret_cast<const char*>(record), sizeof record);
        }
        // The stream is closed when the function returns, so the contents are complete on disk
        // before the caller uses the path.
        return folder / name;
    }

    // The process id keeps test processes that run at the same time from writing into, or
    // removing, each other's folder.
    static fs::path PzFolder() { return fs::temp_directory_path() / ("izlab-zab-" + std::to_string(::getpid())); }
};

TEST_F(ActuatorCalibration, TheActuatorTravelBetweenTheFineApproachesIsTheFullRange)
{
    // 862 microsteps: 85.527 um.
    Start(WithContact(862 * ZaberInstruction::kMicrostepUm));
    Run(HeadlessDialogScript().Click(kIdcCalibrate[0]).ExpectText(kIdcFullRange[0], "85.5").PressCancel());
    // The range is found as a difference of actuator positions and so comes in whole microsteps.
    // The simulated travel was chosen as a whole number of them, which is what allows a tolerance
    // as small as 0.001 um.
    EXPECT_NEAR(panel.m_fullRange[0], 862 * ZaberInstruction::kMicrostepUm, 0.001);
    // 85.527 um is 8552.7 hundredths, stored cut off as 8552: low byte 104, high byte 33. The
    // display rounds the same range to 85.5, whose own record would hold 8550, as checked next.
    EXPECT_EQ(panel.m_calibrationRecord[0].bytes[6], 8552 & 0xFF);
    EXPECT_EQ(panel.m_calibrationRecord[0].bytes[7], 8552 >> 8);
    // The record bytes of 85.5 um.
    const PiezoRecord record = PiezoRecord::Make(0, 0, PiezoCalibration::RangeWord(10085.5f - 10000.0f));
    EXPECT_EQ(record.bytes[6], 102);
    EXPECT_EQ(record.bytes[7], 33);
    // A calibration that finds contact sends three approach requests; the test without contact
    // stops after the first.
    EXPECT_EQ(line->FramesOf(79).size(), 3u);
    EXPECT_TRUE(ui.boxes.empty());
    // The end: analog output 0 V, back 200 um, drive 0.5 V, Set Mode 0.
    EXPECT_EQ(line->FramesOf(3).back().words, std::vector<int>{32768});
    EXPECT_EQ(DriveWords(63).back(), 3276);
    EXPECT_EQ(Relayed().back(), (std::array<int, 3>{1, 40, 0}));
}

TEST_F(ActuatorCalibration, AnApproachWithoutContactShowsCode8AndCleansUp)
{
    Start();
    Run(HeadlessDialogScript().Click(kIdcCalibrate[0]).PressCancel());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Travel exceeds 5 mm but not hit the boundary."});
    EXPECT_EQ(line->FramesOf(79).size(), 1u);
    // The second word packs two bytes, 1 in the low one and 21 in the high one, which makes 5377.
    EXPECT_EQ(line->FramesOf(79)[0].words, (std::vector<int>{5000, 1 + 256 * 21, 10, 0}));
    EXPECT_EQ(line->FramesOf(1).size(), 1u);
    // Cleaning up must run on the failure path too: the last instruction is Set Mode 0 for X, just
    // as after a successful calibration.
    EXPECT_EQ(Relayed().back(), (std::array<int, 3>{1, 40, 0}));
}

TEST_F(ActuatorCalibration, TheDummyCalibrationWrites86UmIntoEachRecord)
{
    Start(ActuatorStageLine::DefaultOptions(), ModelCatalog::kClosedLoopPiezoModel);
    // The panel must be told the same model as the simulated line; a different one would make it
    // drive the piezo through the wrong kind of frame.
    panel.m_linkModel = ModelCatalog::kClosedLoopPiezoModel;
    // The handler is called directly on the open dialog instead of through a button, so the test
    // does not depend on the button being visible.
    Run(HeadlessDialogScript().RunAs<CProbeZaB>([](CProbeZaB& p) { p.OnDummyCalibrate(); }).PressCancel());
    for (int a = 0; a < 3; ++a) {
        // 86 um is 8600 hundredths, and 33 * 256 + 152 = 8600. The bytes are read from the
        // simulated FLASH, so this proves the write and not just the panel's own copy.
        EXPECT_EQ(line->stage.Piezo().Flash(a)[6], 152) << a;
        EXPECT_EQ(line->stage.Piezo().Flash(a)[7], 33) << a;
    }
    EXPECT_EQ(g_piezoPosition, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
}

// Each axis goes from 0.5 V up to 9.5 V and back in 500 steps each way, never in a jump.
TEST_F(ActuatorCalibration, TheDummyCalibrationRampsInFiveHundredStepsEachWay)
{
    Start(ActuatorStageLine::DefaultOptions(), ModelCatalog::kClosedLoopPiezoModel);
    panel.m_linkModel = ModelCatalog::kClosedLoopPiezoModel;
    std::size_t openingFrames = 0;
    Run(HeadlessDialogScript()
            .RunAs<CProbeZaB>([&](CProbeZaB& p) {
                openingFrames = line->stage.Transcript().size();
                p.OnDummyCalibrate();
            })
            .PressCancel());
    std::vector<int> x;
    const auto& frames = line->stage.Transcript();
    for (std::size_t k = openingFrames; k < frames.size(); ++k) {
        if (frames[k].code == 90 && frames[k].words[0] == 4) {
            x.push_back(frames[k].words[2]);
        }
    }
    // 500 up and 9.5 V, 500 down and 0.5 V, and 0.5 V once more at the end.
    ASSERT_EQ(x.size(), 1003u);
    // Index 500 is the top of the ramp: indexes 0 to 499 lead up to it, and the way down begins
    // after it.
    EXPECT_EQ(x[500], CActuatorStageLink::DriveWord(9.5f));
    EXPECT_EQ(x.back(), CActuatorStageLink::DriveWord(0.5f));
    // The loop ends before index 1002, the repeated 0.5 V, which the line above already checks. 9
    // V / 500 is 0.018 V or 117.96 counts, so neighbouring words differ by 117 or 118.
    for (std::size_t k = 1; k < 1002; ++k) {
        EXPECT_LE(std::abs(x[k] - x[k - 1]), 118) << k;  // 9 V / 500 is 118 drive counts at most
    }
}

TEST_F(ActuatorCalibration, AnErasedZRecordIsReportedAndSaveWritesNothing)
{
    SimActuatorStage::Options options = ActuatorStageLine::DefaultOptions();
    const SimPiezoController::Record good{0x40, 0x42, 0x0F, 0x80, 0x8D, 0x5B, 0x10, 0x27};
    // Only Z is erased. X and Y hold a usable record with a range word of 0x2710 = 10000, or 100
    // um, so the test shows that a single missing axis is enough to stop the save.
    options.piezo.flash = {good, good, SimPiezoController::kErasedRecord};
    Start(options, ModelCatalog::kClosedLoopPiezoModel);
    panel.m_linkModel = ModelCatalog::kClosedLoopPiezoModel;
    panel.m_closedLoop = 1;
    Run(HeadlessDialogScript().Click(kIdcSaveCalibration).PressCancel());
    const std::string erased = "No Z piezo calibration data is stored. \nPlease calibrate.";
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{erased, erased}));
    // Save must give up before it asks for a file name, so that no incomplete file can be written.
    EXPECT_TRUE(ui.saveRequests.empty());
    EXPECT_EQ(panel.m_piezoCalibrated, (std::array<std::int32_t, 3>{1, 1, 0}));
}

TEST_F(ActuatorCalibration, LoadRefusesAFileOfAnotherKindAndHoldsStoredRangesToTheirBounds)
{
    const fs::path folder = PzFolder();
    fs::create_directories(folder);
    Start(ActuatorStageLine::DefaultOptions(), ModelCatalog::kClosedLoopPiezoModel);
    panel.m_linkModel = ModelCatalog::kClosedLoopPiezoModel;
    // Each click on Load takes the next path in order. The files differ in their marker, 111
    // against 112, and in their range, 86 um against 45 um.
    ui.opens = {WritePzFile(folder, "wrong.pz", 111, 8600), WritePzFile(folder, "narrow.pz", 112, 4500)};
    Run(HeadlessDialogScript().Click(kIdcLoadCalibration).Click(kIdcLoadCalibration).PressCancel());
    const std::vector<std::string> expected{"Not a piezo file.", "Load from disk and save to FLASH successful."};
    EXPECT_EQ(ui.Texts(), expected);
    // Only the second file reached the FLASH.
    EXPECT_EQ(line->FramesOf(111).size(), 3u);
    // The stored 45 um is too small, so the panel works with 85 um instead. The FLASH still
    // receives the record as it was in the file, with 4500 and its low byte 148.
    EXPECT_EQ(panel.m_fullRange, (std::array<float, 3>{85.0f, 85.0f, 85.0f}));
    EXPECT_EQ(line->stage.Piezo().Flash(0)[6], 4500 & 0xFF);
    // The end of the load puts every piezo at its low end, position 0.
    EXPECT_EQ(g_piezoPosition, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    fs::remove_all(folder);
}

// A load waits 10 ms before the position request of each axis; X's shows it.
TEST_F(ActuatorCalibration, EachAxisOfALoadWaitsTenMillisecondsBeforeItsPositionRequest)
{
    const fs::path folder = PzFolder();
    fs::create_directories(folder);
    Start(ActuatorStageLine::DefaultOptions(), ModelCatalog::kClosedLoopPiezoModel);
    panel.m_linkModel = ModelCatalog::kClosedLoopPiezoModel;
    ui.opens = {WritePzFile(folder, "cal.pz", 112, 10000)};
    double clickedAt = 0.0;
    // The time is taken in the script right before the click, so the time spent on opening the
    // panel does not count.
    Run(HeadlessDialogScript()
            .Run([&clickedAt](plat::Dialog&) { clickedAt = static_cast<double>(TestClock().ElapsedNanoseconds()) / 1e9; })
            .Click(kIdcLoadCalibration)
            .PressCancel());
    // Removed before the ASSERT, which leaves the test at once when it fails and would leave the
    // folder behind.
    fs::remove_all(folder);
    const auto requests = line->FramesOf(90);
    // The first request with number 15 is X's position request. The frames are held in one
    // variable so that the iterator stays valid for the checks below.
    const auto x = std::find_if(requests.begin(), requests.end(), [](const auto& frame) { return frame.words[0] == 15; });
    ASSERT_NE(x, requests.end());
    // Before X's request only the wait takes time.
    EXPECT_NEAR(x->at - clickedAt, 0.010, 0.005);
}

TEST_F(ActuatorCalibration, APositionReadingBeyondTheRecordsHighReadingPutsThePiezoAtZero)
{
    SimActuatorStage::Options options = ActuatorStageLine::DefaultOptions();
    const SimPiezoController::Record good{0x40, 0x42, 0x0F, 0x80, 0x8D, 0x5B, 0x10, 0x27};  // 1000000 .. 6000000
    options.piezo.flash = {good, good, good};
    // The sensor reads 7000000, above the record's high reading of 6000000, so the reading cannot
    // be turned into a position within the range.
    options.piezo.sensorLow = 7000000;  // what the sensor reads now
    options.piezo.sensorHigh = 8000000;
    Start(options, ModelCatalog::kClosedLoopPiezoModel);
    panel.m_linkModel = ModelCatalog::kClosedLoopPiezoModel;
    // The values are set inside the script, after the opening, which might otherwise overwrite
    // them. Starting from 40 um makes the zero below a result of the read and not a leftover.
    Run(HeadlessDialogScript()
            .RunAs<CProbeZaB>([](CProbeZaB& p) {
                p.m_closedLoop = 1;
                g_piezoPosition[0] = 40.0f;
                p.ReadPiezoCalibration(CProbeZaB::kX);
            })
            .PressCancel());
    EXPECT_EQ(g_piezoPosition[0], 0.0f);
    // The record itself is valid, so the axis still counts as calibrated even though its position
    // was put at zero.
    EXPECT_EQ(panel.m_piezoCalibrated[0], 1);
    EXPECT_EQ(line->FramesOf(112).back().words, (std::vector<int>{244, 8}));
}

// ---- The status read-out ----

TEST(ActuatorReadout, ShowsPositionsZerosAndCurrents)
{
    // This test has no fixture, so it resets the globals itself before setting its own values.
    ResetPositionerState();
    ResetClickCounterState();
    g_stagePosition = {100.0, 200.0, 1200.0};
    g_stageZero = {0.0, 0.0, 1500.0};
    g_piezoPosition = {10.0f, 0.0f, 0.0f};
    CXyzZaB readout;
    // Z's relative position is zero minus position, 1500 - 1200 = 300. The current stays blank
    // until it is marked as shown and timer 2 has fired, and it is written with three exponent
    // digits. The zero buttons take the present position as the new zero, so the relative values
    // become 0.
    TestDialogs().Script(kIddXyzZaB, HeadlessDialogScript()
                                         .ExpectText(kIdcStageRelative[2], "300.0")
                                         .ExpectText(kIdcStageAbsolute[0], "100.0")
                                         .ExpectText(kIdcPiezoAbsolute[0], "10.000")
                                         .ExpectText(kIdcProbeCurrent, "      ")
                                         .Run([](plat::Dialog&) {
                                             g_probeCurrentShown = 1;
                                             g_probeCurrent = 1.5e-9f;
                                         })
                                         .FireTimer(2)
                                         .ExpectText(kIdcProbeCurrent, "1.500e-009")
                                         .Click(kIdcStageZero[0])
                                         .ExpectText(kIdcStageRelative[0], "0.0")
                                         .Click(kIdcPiezoZero[0])
                                         .ExpectText(kIdcPiezoRelative[0], "0.000")
                                         .Close());
    readout.DoModal();
    EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    EXPECT_EQ(g_stageZero[0], 100.0);
    EXPECT_EQ(g_piezoZero[0], 10.0f);
    // The click counter state is reset again, so that what this test left in it does not reach
    // tests that run later in the same process.
    ResetClickCounterState();
}

}  // namespace
