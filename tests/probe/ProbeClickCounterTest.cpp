// The click-counter panel and its status read-out against the simulated inchworm stage, in
// virtual time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "probe/ClickCounter.h"
#include "probe/PositionerState.h"
#include "probe/Probe.h"
#include "probe/Xyz.h"
#include "res/ProbeTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/probe/InchwormLine.h"
#include "tests/probe/ProbePanelFixture.h"

namespace {

namespace cc = ClickCounter;
using plat::HeadlessDialogScript;

// Spelled with a capital F, unlike the "Link failed." of the stage panels, and the comparison is
// exact.
constexpr const char* kLinkFailed = "Link Failed.";

// The position is the whole clicks plus the part of the ramp covered. The ramp runs between 3000
// and the top, here 50000. Phase 1 counts up from 3000, so (26500 - 3000) / 47000 adds 0.5 to 5
// clicks. Phase 0 counts down from the top, so 3000 adds a full click and 50000 adds nothing.
TEST(ClickCounter, PositionsFollowCounterPhaseAndClicks)
{
    struct Case {
        std::int32_t clicks;
        std::int32_t phase;
        std::uint32_t counter;
        float expected;
    };
    const Case cases[] = {
        {5, 1, 26500, 5.5f},
        {0, 1, 3000, 0.0f},   // after the reverse limit, phase 1
        {0, 0, 3000, 1.0f},   // after the reverse limit, phase 0
        {-2, 0, 50000, -2.0f},
    };
    for (const Case& c : cases) {
        g_clickTotal[0] = c.clicks;
        g_rampPhase[0] = c.phase;
        g_rampCounter[0] = c.counter;
        EXPECT_FLOAT_EQ(cc::AxisPositionUm(0), c.expected) << c.clicks << " " << c.phase << " " << c.counter;
    }
    // A counter above the X top raises the top first.
    g_rampTop[0] = 40000;
    // With the top left at 40000, this counter would lie outside the ramp and give a negative
    // fraction. Raised to 45000, it sits exactly at the top, which is 0 in phase 0.
    g_rampCounter[0] = 45000;
    g_rampPhase[0] = 0;
    g_clickTotal[0] = 0;
    EXPECT_FLOAT_EQ(cc::AxisPositionUm(0), 0.0f);
    EXPECT_EQ(g_rampTop[0], 45000u);
}

TEST(ClickCounter, WordsAndLookups)
{
    // 0 V is the middle word, 32768, and a volt is 10000 steps: 3.276 V is 32760 steps away, which
    // gives 8 and 65528 at the two ends.
    EXPECT_EQ(cc::PotentialWord(-3.276f), 8);
    EXPECT_EQ(cc::PotentialWord(0.0f), 32768);
    EXPECT_EQ(cc::PotentialWord(3.276f), 65528);
    EXPECT_EQ(cc::RampCounterWord(1.0f), 6553);
    // The index stands for a power of ten, from 1e-3 at 0 to 1e-11 at 8. The range code stops at
    // 6, and the remaining 2 steps become extra gain.
    const cc::Sensitivity eight = cc::SensitivityOf(8);
    EXPECT_EQ(eight.rangeCode, 6);
    EXPECT_EQ(eight.extraGain, 2);
    EXPECT_FLOAT_EQ(eight.ampsPerVolt, 1e-11f);
    EXPECT_EQ(cc::SensitivityOf(5).rangeCode, 5);
    EXPECT_FLOAT_EQ(cc::SensitivityOf(0).ampsPerVolt, 1e-3f);
    // The ratio shortens the 47000 counts above 3000, and the result is one below 3000 + 0.9 ×
    // 47000 = 45300. Axis 2 ignores the ratio, and so does a call with true.
    EXPECT_EQ(cc::MoveTop(0, false, 0.9f), 45299u);
    EXPECT_EQ(cc::MoveTop(2, false, 0.9f), 50000u);
    EXPECT_EQ(cc::MoveTop(1, true, 0.9f), 50000u);
    // A step of 47000 is a whole click per report, and 4700 is a tenth of one. At very low rates
    // the step stops at 1, since a step of 0 would not advance.
    EXPECT_EQ(cc::ReportStep(100.0f, 1.0f, 47000), 47000);
    EXPECT_EQ(cc::ReportStep(50.0f, 1.0f, 47000), 4700);
    EXPECT_EQ(cc::ReportStep(0.001f, 1.0f, 47000), 1);
    // 8388608 is 2^23, the middle of a 24-bit range, and stands for 0 V.
    EXPECT_FLOAT_EQ(cc::AdcVolts(8388608.0f), 0.0f);
}

// The read-out beside the panel records what it shows at each of its ticks.
class RecordingXyz : public CXyz {
public:
    std::map<std::uint32_t, std::string> shownX;
    std::vector<std::string> probeCurrents;

protected:
    void OnTimer(unsigned timerId) override
    {
        // The base class refreshes the fields first, so the text recorded is the one this tick has
        // just shown.
        CXyz::OnTimer(timerId);
        // Keyed by virtual milliseconds, so that ticks of this window can be matched with those of
        // the panel.
        shownX[static_cast<std::uint32_t>(TestClock().ElapsedNanoseconds() / 1000000)] = Text(kIdcClickAbsolute[0]);
        probeCurrents.push_back(Text(kIdcProbeCurrent));
    }
};

class RecordingProbe : public CProbe {
public:
    std::map<std::uint32_t, std::string> shownX;

protected:
    void OnTimer(unsigned timerId) override
    {
        CProbe::OnTimer(timerId);
        shownX[static_cast<std::uint32_t>(TestClock().ElapsedNanoseconds() / 1000000)] = Text(kIdcClickAbsolute[0]);
    }
};

// Runs the panel over a simulated inchworm. A test calls Start first, then Run.
class ClickPanel : public testing::Test {
protected:
    void Start(SimInchworm::Options options = {})
    {
        line.reset();
        line = std::make_unique<InchwormLine>(std::move(options));
        // The program starts out knowing where the stage is.
        for (int a = 0; a < 3; ++a) {
            // Must come before FillOpeningValues and the moves. Otherwise the totals left by an
            // earlier test would be compared with a stage that starts elsewhere.
            g_clickTotal[a] = line->stage.ClickTotal(a);
        }
        panel.FillOpeningValues();
    }
    void Run(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddProbe, std::move(script));
        panel.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }
    // Words of the latest frame with this code, whichever command it is, or an empty vector if
    // there was none. The reference points to a shared member, so the next call overwrites it:
    // copy one result before asking for another.
    const std::vector<int>& MoveWords(int code) const
    {
        static std::vector<int> none;
        const auto frames = line->FramesOf(code);
        last = frames.empty() ? none : frames.back().words;
        return last;
    }
    // Counts boxes whose whole text matches; a part of it is not enough.
    long Count(const std::string& text) const
    {
        long count = 0;
        for (const std::string& shown : ui.Texts()) {
            count += shown == text ? 1 : 0;
        }
        return count;
    }

    PanelUi ui;
    std::unique_ptr<InchwormLine> line;
    RecordingProbe panel;
    mutable std::vector<int> last;
};

// The status window is created before the move and destroyed after it, so both windows tick over
// the same virtual time.
TEST_F(ClickPanel, AMoveEndsWhereTheStageIsAndTheStatusWindowFollowsIt)
{
    Start();
    RecordingXyz status;
    status.Create();
    Run(HeadlessDialogScript()
            .SetText(kIdcClickTravel[0], "20")
            .SetText(kIdcClickRate[0], "1")
            .Click(kIdcClickMove[0])
            .PressOk());
    status.DestroyWindow();
    const double panelClicks = cc::AxisPositionUm(0);  // 1 um per click
    EXPECT_NEAR(panelClicks, line->stage.TrueClicks(0), 1.0);
    // The stage starts at 1000 clicks, and 20 um at 1 um per click makes 1020.
    EXPECT_NEAR(panelClicks, 1020.0, 1.0);
    EXPECT_EQ(g_clickTotal[0], line->stage.ClickTotal(0));
    // Step 47 for 1 click/s: 20000 reports over 20 s; the read-out followed all along.
    EXPECT_EQ(MoveWords(70), (std::vector<int>{54, 25, 118, 40, 180, 10, 47, 0, 1, 20000, 0, 50000}));
    int common = 0;
    for (const auto& [tick, text] : status.shownX) {
        if (const auto found = panel.shownX.find(tick); found != panel.shownX.end()) {
            EXPECT_EQ(text, found->second) << tick;
            ++common;
        }
    }
    // The loop above passes if no tick is shared. This bound makes sure that real comparisons took
    // place.
    EXPECT_GE(common, 90);
    EXPECT_GE(status.shownX.size(), 95u);
    // Nothing was asked of the stage by the read-out.
    EXPECT_EQ(g_probeCurrentShown, 0);
}

// The step for a rate of 1 is 47, so a rate of 0.2 gives 9.4, cut to 9. At 100 every report is a
// full click of 47000; at 50 there are ten reports to a click.
TEST_F(ClickPanel, ShortMovesTakeASecondAndFastOnesReportEveryClick)
{
    struct Case {
        const char* travel;
        const char* rate;
        float rateAfter;
        int step;
    };
    const Case cases[] = {
        {"0.2", "1", 0.2f, 9},        // 0.2 s would be too short: the rate becomes 0.2 um/s
        {"200", "100", 100.0f, 47000},
        {"200", "50", 50.0f, 4700},
    };
    for (const Case& c : cases) {
        Start();
        // A new panel per case starts from its own opening values, so the rate changed by one case
        // does not carry over. It needs its own DoModal because Run drives the fixture's panel.
        RecordingProbe fresh;
        fresh.FillOpeningValues();
        TestDialogs().Script(kIddProbe, HeadlessDialogScript()
                                            .SetText(kIdcClickTravel[0], c.travel)
                                            .SetText(kIdcClickRate[0], c.rate)
                                            .Click(kIdcClickMove[0])
                                            .PressCancel());
        fresh.DoModal();
        EXPECT_FLOAT_EQ(fresh.m_rate[0], c.rateAfter) << c.travel;
        // at() throws when no move frame was sent, which fails the test instead of reading past
        // the end.
        EXPECT_EQ(MoveWords(70).at(6), c.step) << c.travel;
    }
}

// The stage has 3 clicks to go back and is asked for 10, so it meets the limit on the way. The
// total then becomes 0 and the counter 3000, the bottom of the ramp.
TEST_F(ClickPanel, AReverseMoveTurnsAtTheRatioAndTheReverseLimitResetsTheCount)
{
    SimInchworm::Options options;
    options.startClicks = {3, 1000, 1000};
    Start(options);
    Run(HeadlessDialogScript()
            .SetText(kIdcRatioX, "0.9")
            .SetText(kIdcClickTravel[0], "-10")
            .SetText(kIdcClickRate[0], "100")
            .Click(kIdcClickMove[0])
            .PressCancel());
    EXPECT_EQ(MoveWords(70).back(), 45299);
    EXPECT_EQ(g_rampTop[0], 45299u);
    EXPECT_EQ(Count("Reverse limit hit!"), 1);
    EXPECT_EQ(g_clickTotal[0], 0);
    EXPECT_EQ(g_rampCounter[0], 3000u);
}

// Runs the status window beside the panel, since it shows the current that the panel receives
// during the move.
TEST_F(ClickPanel, TheProbeCurrentIsShownWhileTheMoveRuns)
{
    SimInchworm::Options options;
    options.probeCurrent = 1.5e-9f;
    options.probeOffsetVolts = 0.01f;
    options.substrateOffsetVolts = -0.02f;
    Start(options);
    // Index 6 means 1e-9 A per volt, so the simulated 1.5e-9 A arrives as 1.5 V.
    panel.m_probeSensIndex = 6;
    RecordingXyz status;
    status.Create();
    Run(HeadlessDialogScript()
            .SetText(kIdcProbeE, "0.2")
            .Click(kIdcProbeOn)
            .SetText(kIdcClickTravel[1], "5")
            .SetText(kIdcClickRate[1], "1")
            .Click(kIdcClickMove[1])
            .PressCancel());
    status.DestroyWindow();
    // One matching tick is enough, because ticks outside the move have no current to show.
    EXPECT_NE(std::find(status.probeCurrents.begin(), status.probeCurrents.end(), "1.500e-009"),
              status.probeCurrents.end());
    EXPECT_EQ(g_probeCurrentShown, 0);  // released after the move
    // The word is 8 with the probe switched on, and 9 in the next test, where the substrate is.
    EXPECT_EQ(MoveWords(49), std::vector<int>{8});
    EXPECT_NEAR(g_adcOffset[0], 0.01f, 1e-5f);
    EXPECT_NEAR(g_adcOffset[1], -0.02f, 1e-5f);
    EXPECT_NEAR(g_calibGain[0], 1.0f, 1e-5f);
    EXPECT_EQ(MoveWords(3), std::vector<int>{cc::PotentialWord(0.2f)});
    EXPECT_EQ(MoveWords(0), std::vector<int>{6});
    EXPECT_EQ(line->FramesOf(91).size(), 1u);
    EXPECT_EQ(line->FramesOf(1).size(), 2u);  // in the offset test and after the move
}

// An offset of 0.06 V is refused, while 0.01 and -0.02 V pass in the test above.
TEST_F(ClickPanel, AnOffsetBeyondTheLimitFailsTheAdcTest)
{
    SimInchworm::Options options;
    options.probeOffsetVolts = 0.06f;
    Start(options);
    // Values other than 1, so that the return to a gain of 1 after the failed test can be seen.
    g_calibGain = {2.0f, 2.0f, 2.0f};
    Run(HeadlessDialogScript()
            .Click(kIdcSubstrateOn)
            .SetText(kIdcClickTravel[2], "2")
            .Click(kIdcClickMove[2])
            .PressCancel());
    EXPECT_EQ(MoveWords(49), std::vector<int>{9});
    EXPECT_EQ(g_adcOffset, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(g_calibGain[0], 1.0f);
    EXPECT_EQ(g_calibGain[2], 1.0f);
    EXPECT_EQ(Count("ADC offset test error!\n Turn off the instrument and turn on again."), 1);
    EXPECT_EQ(line->FramesOf(72).size(), 1u);  // the move goes on
}

// The stage stops reporting after 100 reports. The panel must leave its moving state by itself,
// blank the current and release it, or later moves would be refused.
TEST_F(ClickPanel, AStageThatFallsSilentMidMoveIsStoppedAndReportedOnce)
{
    SimInchworm::Options options;
    options.silentAfterReports = 100;
    Start(options);
    Run(HeadlessDialogScript()
            .Click(kIdcProbeOn)
            .SetText(kIdcClickTravel[0], "20")
            .Click(kIdcClickMove[0])
            .ExpectText(kIdcProbeCurrent, "      ")
            .PressCancel());
    EXPECT_EQ(Count(kLinkFailed), 1);
    EXPECT_EQ(line->stage.Escapes(), 2);  // at the silence and at Cancel
    EXPECT_EQ(panel.m_moving, 0);
    EXPECT_EQ(g_probeCurrentShown, 0);
}

// The stop is queued before the click on Move, which returns when the move is over. It is the
// button of another axis, yet it ends the X move.
TEST_F(ClickPanel, StopWritesEscapeAtOnceAndTheMoveEnds)
{
    Start();
    HeadlessDialogScript script;
    script.SetText(kIdcClickTravel[0], "20").ClickWhenPumped(kIdcClickStop[1]);
    Run(script.Click(kIdcClickMove[0]).PressCancel());
    EXPECT_EQ(line->stage.Escapes(), 2);
    EXPECT_EQ(g_clickTotal[0], line->stage.ClickTotal(0));
    // Stopped within 2 of the 20 clicks, and the total still agrees with the stage.
    EXPECT_LT(g_clickTotal[0], 1002);
    EXPECT_EQ(panel.m_moving, 0);
}

// Both requests come from the pump while X is moving. No Y move (71) and no calibration (77) may
// reach the stage.
TEST_F(ClickPanel, AMoveOrACalibrationDuringAMoveIsRefused)
{
    Start();
    HeadlessDialogScript script;
    script.SetText(kIdcClickTravel[0], "5").RunWhenPumped([](plat::Dialog& d) {
        d.UserClick(kIdcClickMove[1]);
        d.UserClick(kIdcClickCalibrate[1]);
    });
    Run(script.Click(kIdcClickMove[0]).PressCancel());
    EXPECT_EQ(Count("The previous move is not finished. Please wait."), 2);
    EXPECT_TRUE(line->FramesOf(71).empty());
    EXPECT_TRUE(line->FramesOf(77).empty());
}

// The first run drives back by up to 50000 clicks, far more than the 40 there are, and so ends at
// the limit with a total of 0. The second goes forward by the 2000 clicks set above. Without the
// zeroing, the total would come to 2040.
TEST_F(ClickPanel, ACalibrationRunFindsTheReverseLimitThenCountsItsClicks)
{
    SimInchworm::Options options;
    options.startClicks = {1000, 40, 1000};
    Start(options);
    g_inchwormClicks[1] = 2000.0f;
    Run(HeadlessDialogScript().Click(kIdcClickCalibrate[1]).PressCancel());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              "Please measure the Y motor position 1.",
                              "Please measure the Y motor position 2.\nEnter the motor moving distance to the Y edit "
                              "box on the left."}));
    EXPECT_EQ(g_clickTotal[1], 2000);
    EXPECT_EQ(line->stage.ClickTotal(1), 2000);
    const auto runs = line->FramesOf(77);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].words, (std::vector<int>{47000, 1, 0, 50000, 50000}));
    EXPECT_EQ(runs[1].words[2], 1);
    EXPECT_EQ(runs[1].words[3], 2000);
    EXPECT_EQ(MoveWords(51), std::vector<int>{3000});
}

TEST_F(ClickPanel, AnUnansweredLinkCheckMovesNothing)
{
    Start();
    // Takes the answering stage away before the silent one is made. From here on line is null, so
    // MoveWords must not be called; the checks use the local line instead.
    line.reset();
    StageLine silent([] {
        SimStage::Options o;
        o.noHandshake = true;
        return o;
    }());
    Run(HeadlessDialogScript().Click(kIdcClickMove[0]).Click(kIdcClickCalibrate[0]).PressCancel());
    EXPECT_EQ(Count(kLinkFailed), 2);
    // One attempt per click, with no retry, which matches the two messages.
    EXPECT_EQ(silent.stage.Handshakes(), 2);
}

}  // namespace
