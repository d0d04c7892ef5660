/*
 * Drives CParamZoA::EditParameters through scripted dialogs and checks what comes back into the
 * parameter set. Each test fills a set, registers a script for the dialog number it expects, and
 * then calls EditParameters, so the script has to be in place before the call. A return of 1 means
 * the values were accepted, and 0 means the dialog was cancelled. The technique and the
 * two-channel flag choose the dialog. Sensitivities, counts and list choices are converted on the
 * way in and out, and those conversions are what most checks look at.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "setup/ParamZoA.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

// Comparing raw bytes covers fields that no test names. It is stricter than comparing values,
// since 0.0f and -0.0f differ here. It suits a class that holds its data directly, because a
// member owning heap memory would be compared by pointer.
bool SameSet(const CParamZoA& a, const CParamZoA& b)
{
    return std::memcmp(&a, &b, sizeof(CParamZoA)) == 0;
}

struct RouteCase {
    int technique;
    int twoChannels;
    int dialogId;  // 0: no dialog
};

class ParamZoARouter : public testing::TestWithParam<RouteCase> {};

// With a dialog, the script cancels it and the recorded run proves which number was opened.
// Without one, EditParameters still returns 1 and still turns the indexes into values, so a
// technique that has nothing to edit counts as accepted.
TEST_P(ParamZoARouter, OpensTheDialogOfTheTechniqueAndChannelCount)
{
    const RouteCase c = GetParam();
    CParamZoA set;
    set.technique = c.technique;
    set.twoChannelInstrument = c.twoChannels;
    // Index n stands for 10^-(n+2): 2 gives 1e-4 and 6 gives 1e-8. Both differ from the 1e-6 of a
    // new set, so the checks below can't pass unless the mapping ran.
    set.sensIndex = 2;
    set.sens2Index = 6;
    if (c.dialogId == 0) {
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_TRUE(TestDialogs().Runs().empty());
        EXPECT_EQ(set.sensitivity, 1e-4f);
        EXPECT_EQ(set.sensitivity2, 1e-8f);
        return;
    }
    TestDialogs().Script(c.dialogId, HeadlessDialogScript().PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    ASSERT_EQ(TestDialogs().Runs().size(), 1u);
    EXPECT_EQ(TestDialogs().Runs()[0].dialogId, c.dialogId);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RoutingTable, ParamZoARouter, testing::Values(
    RouteCase{0, 0, 607}, RouteCase{0, 1, 603}, RouteCase{1, 0, 608}, RouteCase{1, 1, 609},
    RouteCase{2, 0, 610}, RouteCase{2, 1, 611}, RouteCase{4, 0, 605}, RouteCase{4, 1, 604},
    RouteCase{5, 0, 606}, RouteCase{5, 1, 606}, RouteCase{6, 0, 612}, RouteCase{6, 1, 613},
    RouteCase{7, 0, 614}, RouteCase{7, 1, 615}, RouteCase{8, 0, 618}, RouteCase{8, 1, 619},
    RouteCase{9, 0, 622}, RouteCase{9, 1, 622}, RouteCase{10, 1, 623}, RouteCase{11, 0, 620},
    RouteCase{11, 1, 621}, RouteCase{18, 0, 624}, RouteCase{19, 0, 626}, RouteCase{20, 0, 625},
    RouteCase{22, 0, 616}, RouteCase{22, 1, 617}, RouteCase{26, 0, 496}, RouteCase{26, 1, 496},
    RouteCase{27, 0, 343}, RouteCase{29, 1, 627},
    RouteCase{3, 0, 0}, RouteCase{12, 0, 0}, RouteCase{15, 1, 0}, RouteCase{17, 0, 0}, RouteCase{21, 0, 0},
    RouteCase{28, 0, 0}, RouteCase{30, 0, 0}, RouteCase{44, 0, 0}, RouteCase{99, 0, 0}, RouteCase{-1, 0, 0}));
// clang-format on

TEST(ParamZoAEdit, CancelLeavesEveryFieldAndShowsNoWarning)
{
    CParamZoA set;
    set.twoChannelInstrument = 1;
    // The values are chosen so that any processing would show. Index 1 would turn 7e-3 into 1e-3,
    // and rounding to millivolts would turn 0.1234 into 0.123.
    set.scanRate = 60.0f;  // the normaliser would warn about two channels
    set.sensIndex = 1;
    set.sensitivity = 7e-3f;
    set.initE = 0.1234f;
    const CParamZoA before = set;
    // The script changes a field and clicks a control before cancelling, so edits already made in
    // the dialog must be dropped as well.
    TestDialogs().Script(603, HeadlessDialogScript().SetText(134, "0.5").Click(203).PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_TRUE(SameSet(set, before));
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST(ParamZoAEdit, OkMapsTheSensitivityIndexesAndTruncatesCounts)
{
    CParamZoA set;
    // Index and value disagree on purpose. The index wins: 2 gives 1e-4, although the old value
    // was 5e-3.
    set.sensIndex = 2;
    set.sensitivity = 5e-3f;
    set.sens2Index = 1;  // no second channel in this dialog: still mapped
    set.sensitivity2 = 0.0f;
    // The count is cut, not rounded: 2.7 is shown as "2" and comes back as 2.0. The same result
    // also replaces the 9.0 in segments.
    set.sweepSegments = 2.7f;
    set.segments = 9.0f;
    set.initPolarity = 1.0f;
    TestDialogs().Script(607, HeadlessDialogScript().ExpectText(128, "2").ExpectSelection(436, 1).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensitivity, 1e-4f);
    EXPECT_EQ(set.sensitivity2, 1e-3f);
    EXPECT_EQ(set.sweepSegments, 2.0f);
    EXPECT_EQ(set.segments, 2.0f);
    EXPECT_EQ(set.initPolarity, 1.0f);
}

TEST(ParamZoAEdit, ASensitivityLeftUnselectedKeepsItsValue)
{
    CParamZoA set;
    // Index 8 has no entry in list 321, so nothing is selected and OK stores -1. An index of -1
    // maps to no value, which is why 1e-10 survives.
    set.sensIndex = 8;
    set.sensitivity = 1e-10f;
    TestDialogs().Script(607, HeadlessDialogScript().ExpectSelection(321, -1).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensIndex, -1);
    EXPECT_EQ(set.sensitivity, 1e-10f);
}

TEST(ParamZoAEdit, ScalesDuringRunTravelsAsListIndex)
{
    CParamZoA set;
    set.technique = 11;
    set.scalesDuringRun = 3;
    set.sampleInterval = 0.1f;
    // The field holds the list index plus one. Choosing index 0 therefore stores 1.
    TestDialogs().Script(620, HeadlessDialogScript().ExpectText(377, "3").Choose(377, 0).SetText(138, "0.2").PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.scalesDuringRun, 1);
    // OK also brings sampleIntervalUsed up to the newly entered interval.
    EXPECT_EQ(set.sampleInterval, set.sampleIntervalUsed);

    CParamZoA unlisted;
    unlisted.technique = 11;
    // 7 matches no list entry, so the selection is -1, and adding one on the way back gives 0.
    unlisted.scalesDuringRun = 7;
    TestDialogs().Script(620, HeadlessDialogScript().ExpectSelection(377, -1).PressOk());
    EXPECT_EQ(unlisted.EditParameters(), 1);
    EXPECT_EQ(unlisted.scalesDuringRun, 0);
}

TEST(ParamZoAEdit, StepsDialogEditsTheCycleCountAndTwelveSteps)
{
    CParamZoA set;
    set.technique = 29;
    set.segments = 3.9f;
    set.sampleInterval = 0.1f;
    // The three edited controls all land in element 5, the last of the six steps, where a shifted
    // index would be noticed. The count of 3.9 is cut to 3 before it is shown.
    TestDialogs().Script(627, HeadlessDialogScript()
                                  .ExpectText(128, "3")
                                  .SetText(1105, "0.25")
                                  .SetText(1106, "7")
                                  .SetText(1093, "0")
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.segments, 3.0f);
    EXPECT_EQ(set.stepInitE[5], 0.25f);
    EXPECT_EQ(set.stepFinalE[5], 7.0f);
    EXPECT_EQ(set.levelT[5], 0.0f);
}

TEST(ParamZoAEdit, SweepStepDialogEditsTheSequenceArrays)
{
    CParamZoA set;
    set.technique = 27;
    set.runTime = 0.01f;
    set.stepRate.fill(0.1f);
    // Control 1093 feeds levelT[5] here, as it does in dialog 627, while the other three fill
    // stepInitE, stepRate and levelE of the same step.
    TestDialogs().Script(343, HeadlessDialogScript()
                                  .SetText(1090, "-0.3")
                                  .SetText(356, "2")
                                  .SetText(1092, "0.4")
                                  .SetText(1093, "3")
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.stepInitE[5], -0.3f);
    EXPECT_EQ(set.stepRate[5], 2.0f);
    EXPECT_EQ(set.levelE[5], 0.4f);
    EXPECT_EQ(set.levelT[5], 3.0f);
}

}  // namespace
