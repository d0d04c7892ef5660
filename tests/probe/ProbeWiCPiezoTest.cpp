// The piezo side of "SECM Probe Control": requests to the closed-loop controller, moves, the
// start-up settle check, against the simulated stage in virtual time.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "probe/PositionerState.h"
#include "tests/probe/ProbePanelFixture.h"

namespace {

using plat::HeadlessDialogScript;
using plat::ScrollAction;

// Opens the probe panel on the simulated stage and checks the requests it sends to the piezo
// controller as command 90. The first word of such a frame is the request code, and the tests pick
// frames by it, then check their number, words and times. Those that need closed-loop control call
// CloseTheLoop before Run, because the opening already acts on these members. Positions are set
// from a script step, once the dialog is open. Refusals are checked twice, by the message shown
// and by requests that must be absent.
class ProbePiezo : public ProbePanel {
protected:
    // Requests of command 90 with this request code.
    std::vector<SimStage::ParsedFrame> Requests(int request) const
    {
        std::vector<SimStage::ParsedFrame> found;
        for (const SimStage::ParsedFrame& frame : line->FramesOf(90)) {
            if (frame.words[0] == request) {
                found.push_back(frame);
            }
        }
        return found;
    }

    // The loop closed and full ranges of 100 um before the opening.
    void CloseTheLoop()
    {
        // Set directly on the fixture's panel, so this has to come before Run. The range edit
        // boxes are a separate matter: tests that click a button which reads them still call
        // EnterFullRanges.
        panel.m_closedLoop = 1;
        panel.m_fullRange = {100.0f, 100.0f, 100.0f};
    }
};

TEST_F(ProbePiezo, TheStartUpSendsTheLoopGainsAndSettlesEachAxisWithinFivePercent)
{
    Start();
    CloseTheLoop();
    Run(HeadlessDialogScript().PressCancel());
    const auto gains = Requests(11);
    ASSERT_EQ(gains.size(), 1u);
    // Request 11 with three parameters, one gain per axis. The records span 6000000 - 1000000 =
    // 5000000, for which the gain word is 765.
    EXPECT_EQ(gains[0].words, (std::vector<int>{11, 3, 765, 765, 765}));
    for (int request = 7; request <= 9; ++request) {
        // Requests 7, 8 and 9 belong to X, Y and Z. One of each means that the axis settled at its
        // first attempt; a failed attempt would repeat the request.
        EXPECT_EQ(Requests(request).size(), 1u) << request;
    }
    EXPECT_EQ(Requests(10).size(), 1u);
    EXPECT_TRUE(ui.boxes.empty());
}

// The voltage scan drives X, Y and Z through the controller (requests 4, 5, 6) up to 9.5 V and back
// in 500 steps each way, and moves no position.
TEST_F(ProbePiezo, TheVoltageScanDrivesEachAxisUpAndDownThroughTheController)
{
    Start();
    Run(HeadlessDialogScript()
            .Run([](plat::Dialog&) { g_piezoPosition = {1.0f, 2.0f, 3.0f}; })
            .Click(kIdcScanPiezo)
            .PressCancel());
    const std::vector<std::string> texts{"The voltage scan for piezo devices will take 100 seconds, Please wait.",
                                         "Scan Done."};
    EXPECT_EQ(ui.Texts(), texts);
    for (int request = 4; request <= 6; ++request) {
        const auto drives = Requests(request);
        ASSERT_EQ(drives.size(), 1000u) << request;
        EXPECT_EQ(drives.front().words[1], 1) << request;  // one parameter: the drive word
        EXPECT_EQ(drives.front().words[2], 0) << request;
        // One step is 9.5 / 500 = 0.019 V. Drives 0 to 499 go up from 0 V to 9.481 V, drive 500 is
        // the peak with 9.5 / 10 x 65535 = 62258, and the way down ends one step above zero, at
        // 124.
        EXPECT_EQ(drives[500].words[2], 62258) << request;  // 9.5 V
        EXPECT_EQ(drives.back().words[2], 124) << request;  // 0.019 V
    }
    EXPECT_EQ(g_piezoPosition, (std::array<float, 3>{1.0f, 2.0f, 3.0f}));
}

TEST_F(ProbePiezo, ASensorSixPercentOffFailsTheSettleCheckAfterFiveAttempts)
{
    SimStage::Options options = StageLine::DefaultOptions();
    // Six percent lies just outside the five percent that the settle check allows.
    options.sensorErrorShare = 0.06;
    Start(options);
    CloseTheLoop();
    Run(HeadlessDialogScript().PressCancel());
    EXPECT_EQ(Requests(7).size(), 5u);
    // After X has failed five times the check ends: Y is not tried, and request 10 is not sent
    // either.
    EXPECT_TRUE(Requests(8).empty());
    EXPECT_TRUE(Requests(10).empty());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Piezo can not be controlled Properly. Please check if high power "
                                                   "supply is turned on and the sensor plug is connected."});
}

TEST_F(ProbePiezo, AMoveRampsInTwentyStepsThenEndsTheMotion)
{
    Start();
    CloseTheLoop();
    HeadlessDialogScript script;
    Run(EnterFullRanges(script)
            .Run([](plat::Dialog&) { g_piezoPosition[0] = 40.0f; })
            .SetText(kIdcPiezoTravel[0], "10")
            .Click(kIdcPiezoMove[0])
            .ExpectText(kIdcPiezoAbsolute[0], "50.000")
            .PressCancel());
    const auto all = Requests(1);
    ASSERT_GE(all.size(), 20u);
    // Only the last twenty are the ramp of this move; earlier ones may come from the opening.
    const std::vector<SimStage::ParsedFrame> ramp(all.end() - 20, all.end());
    for (std::size_t k = 0; k < ramp.size(); ++k) {
        EXPECT_EQ(ramp[k].words[4], k < 19 ? 1040 : 1600) << k;
        const float position = 40.0f + 0.5f * static_cast<float>(k + 1);
        // The span of 5000000 over 100 um gives 50000 a um, on top of the low reading of 1000000.
        // Step k = 0 aims at 40.5 um, or 3025000. The tolerance of 2 allows for float rounding.
        const std::int32_t target = 1000000 + static_cast<std::int32_t>(50000.0f * position);
        EXPECT_NEAR(ramp[k].words[2] | ramp[k].words[3] << 16, target, 2) << k;
    }
    // The last step aims at 50 um, or 3500000, which is 53 x 65536 + 26592.
    EXPECT_EQ(ramp.back().words, (std::vector<int>{1, 3, 26592, 53, 1600}));
    for (std::size_t k = 0; k + 1 < ramp.size(); ++k) {
        // At least 16 ms between steps and 64 ms before the closing request 10. The 1e-9 only
        // absorbs rounding in the times.
        EXPECT_GE(ramp[k + 1].at - ramp[k].at, 0.016 - 1e-9) << k;
    }
    EXPECT_EQ(line->stage.Transcript().back().code, 90);
    EXPECT_EQ(line->stage.Transcript().back().words[0], 10);
    EXPECT_GE(line->stage.Transcript().back().at - ramp.back().at, 0.064 - 1e-9);
}

// The limit has a small margin: 0.0005 um above the full range of 100 is accepted, 0.002 um is
// not, and Y stays at 0. MovePiezoTo counts axes from 1, while the position array starts at 0.
TEST_F(ProbePiezo, TargetsJustBeyondTheFullRangeAreRefused)
{
    Start();
    CloseTheLoop();
    Run(HeadlessDialogScript()
            .RunAs<CProbeWiC>([](CProbeWiC& p) { p.MovePiezoTo(1, 100.0005f); })
            .RunAs<CProbeWiC>([](CProbeWiC& p) { p.MovePiezoTo(2, 100.002f); })
            .PressCancel());
    EXPECT_FLOAT_EQ(g_piezoPosition[0], 100.0005f);
    EXPECT_FLOAT_EQ(g_piezoPosition[1], 0.0f);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Piezo stage reaches its position limit."});
}

TEST_F(ProbePiezo, AnErasedRecordLeavesTheAxisUncalibrated)
{
    SimStage::Options options = StageLine::DefaultOptions();
    options.flash[1] = SimStage::kErasedRecord;
    options.flash[1][5] = 7;  // data after the erased head change nothing
    Start(options);
    CloseTheLoop();
    Run(HeadlessDialogScript().PressCancel());
    // Only Y loses its flag. X and Z keep theirs, and Y's reading, request 8, is not asked for.
    EXPECT_EQ(panel.m_piezoCalibrated, (std::array<std::int32_t, 3>{1, 0, 1}));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"No Y piezo calibration data is stored. \nPlease calibrate."});
    EXPECT_EQ(ui.boxes[0].caption, "Information");
    EXPECT_TRUE(Requests(8).empty());
}

// Equal readings at both ends would give an infinite gain and a target of 0.
TEST_F(ProbePiezo, ARecordWithoutASensorSpanDoesNotCalibrate)
{
    SimStage::Options options = StageLine::DefaultOptions();
    // Both readings are 0x0F4240 = 1000000 and the range is 0x2710 = 10000, so the record is
    // filled in and only its span is zero.
    options.flash[0] = {0x40, 0x42, 0x0F, 0x40, 0x42, 0x0F, 0x10, 0x27};
    Start(options);
    CloseTheLoop();
    Run(HeadlessDialogScript()
            .RunAs<CProbeWiC>([](CProbeWiC& p) { p.MovePiezoTo(1, 50.0f); })
            .PressCancel());
    EXPECT_EQ(panel.m_piezoCalibrated[0], 0);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"X piezo is not calibrated, please calibrate."});
    EXPECT_TRUE(Requests(1).empty());
}

// The hook turns any frame into a failure. It is set once the dialog is open and taken off before
// Cancel, so only the scrolling is watched. Here the scroll position 10000 stands for 40 um.
TEST_F(ProbePiezo, WithTheLoopOpenAScrollBarMovesOnlyThePosition)
{
    Start();
    HeadlessDialogScript script;
    Run(EnterFullRanges(script)
            .Run([this](plat::Dialog&) { line->stage.onFrame = [](const SimStage::ParsedFrame& frame) {
                ADD_FAILURE() << "sent command " << frame.code;
            }; })
            .Scroll(kIdcPiezoScroll[0], ScrollAction::ThumbPosition, 10000)
            .Scroll(kIdcPiezoScroll[0], ScrollAction::EndScroll, 0)
            .ExpectText(kIdcPiezoAbsolute[0], "40.000")
            .ExpectText(kIdcPiezoRelative[0], "40.000")
            .Run([this](plat::Dialog&) { line->stage.onFrame = nullptr; })
            .PressCancel());
    EXPECT_FLOAT_EQ(g_piezoPosition[0], 40.0f);
}

// The full ranges start at 0.0, outside the 50 to 200 allowed, so five buttons and the end of a
// scroll each bring the range message, six in all, and no stage command goes out. Other tests call
// EnterFullRanges for this reason.
TEST_F(ProbePiezo, RightAfterOpeningTheExchangeStopsAtTheFullRange)
{
    const int buttons[] = {kIdcStageMove[0], kIdcGotoPosition[0], kIdcReset, kIdcPiezoMove[0], kIdcSaveCalibration};
    Start();
    HeadlessDialogScript script;
    script.ExpectText(kIdcFullRange[0], "0.0");
    for (const int id : buttons) {
        script.Click(id);
    }
    script.Scroll(kIdcStageScroll[0], ScrollAction::EndScroll, 0);
    Run(script.PressCancel());
    EXPECT_EQ(Count(kRangeMessage), static_cast<long>(std::size(buttons)) + 1);
    EXPECT_TRUE(line->FramesOf(133).empty());
    EXPECT_TRUE(line->FramesOf(131).empty());
}

}  // namespace
