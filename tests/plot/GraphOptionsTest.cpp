/*
 * Runs CGraphOptions::Edit against scripted dialogs and checks which values are shown, which come
 * back and which are refused. Most tests take a record from Filled, change the few fields they are
 * about and pass it with a script to EditWith, which queues the script, calls Edit and checks that
 * the script was used. Edit returns 1 after an accepted OK and 0 after Cancel. The dialogs and
 * messages go through the shared test environment, so scripts and message answers must be queued
 * before Edit runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "plot/GraphOptions.h"
#include "res/GraphOptionsTemplates.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

// A record whose fields all hold values the dialogs accept and that differ from one another.
CGraphOptions Filled(int technique)
{
    // The ranges are in ascending order and segments 1 to 2 lie within the count of 4, so OK has
    // nothing to normalise until a test changes a value.
    CGraphOptions o;
    o.technique = technique;
    o.printerAxis = 1;
    o.screenHeader = 1;
    o.xGrid = 1;
    o.cursorLock = 1;
    o.segments = 4.0f;
    o.segmentFrom = 1;
    o.segmentTo = 2;
    o.phase = 45.0f;
    o.electrodeArea = 0.5f;
    o.xMin = -1.0f;
    o.xMax = 2.0f;
    o.yMin = -3.0f;
    o.yMax = 4.0f;
    o.zMin = 5.0f;
    o.zMax = 6.0f;
    o.xScale = 0.8f;
    o.yScale = 0.9f;
    o.overlayDelay = 10.0f;
    o.header = "Header";
    o.note = "Note";
    o.xTitle = "Potential";
    o.xUnit = "V";
    o.yTitle = "Current";
    o.yUnit = "A";
    o.refElectrode = "Ag/AgCl";
    o.view3dZScale = 1.0f;
    // In these two fields -1 means that no choice has been made; ImpedanceThreeDRadiosStayUnchosen
    // relies on it.
    o.view3dAxes = -1;
    o.impedance3dPlot = -1;
    return o;
}

// The script has to be queued under the id of the dialog that is expected to open. If Edit opens
// another one, the script stays unconsumed and the check below fails. That check is an EXPECT
// because the ASSERT macros return without a value and cannot be used in a function returning int.
int EditWith(CGraphOptions& options, int dialogId, HeadlessDialogScript script)
{
    TestDialogs().Script(dialogId, std::move(script));
    const int result = options.Edit();
    EXPECT_TRUE(TestDialogs().UnconsumedScripts().empty());
    return result;
}

// The two texts are what is typed into the fields, the two expected numbers what the record holds
// after OK. The count is a float, so a case can have less than one whole segment. The dual flag is
// there because it changes which dialog technique 2 opens.
struct SegmentCase {
    int technique;
    int dialogId;
    float segments;
    std::string from, to;
    int expectedFrom, expectedTo;
    int dual;
};

class SegmentNormalising : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentNormalising, ClampsToTheSegmentCountAndOrders)
{
    const SegmentCase& c = GetParam();
    CGraphOptions options = Filled(c.technique);
    options.segments = c.segments;
    options.dualChannel = c.dual;
    ASSERT_EQ(EditWith(options, c.dialogId,
                  HeadlessDialogScript().SetText(kIdcSegmentFrom, c.from).SetText(kIdcSegmentTo, c.to).PressOk()),
              1);
    EXPECT_EQ(options.segmentFrom, c.expectedFrom);
    EXPECT_EQ(options.segmentTo, c.expectedTo);
}

// With 2 segments, 5 and 3 are both cut to 2; with 4, the entries 3 and 1 are within range and
// only change places. A count of 0.5 has no whole segment and gives 0 and 0. Technique 1 ends at 1
// and 1 even with 4 segments and valid entries.
INSTANTIATE_TEST_SUITE_P(
    GraphOptions, SegmentNormalising,
    testing::Values(SegmentCase{0, kIddOptionCV, 2.0f, "5", "3", 2, 2, 0},
                    SegmentCase{0, kIddOptionCV, 4.0f, "3", "1", 1, 3, 0},
                    SegmentCase{0, kIddOptionCV, 0.5f, "1", "1", 0, 0, 0},
                    SegmentCase{2, kIddOptCV2, 0.5f, "1", "2", 0, 0, 1},
                    SegmentCase{3, kIddOptTafel, 0.5f, "1", "1", 0, 0, 0},
                    SegmentCase{3, kIddOptTafel, 9.0f, "7", "3", 3, 7, 0},
                    SegmentCase{1, kIddOptCV2, 4.0f, "3", "4", 1, 1, 0}));

// The record starts with 3 and 4, so the 1s in the fields cannot come from it. OK then stores what
// was shown.
TEST(GraphOptions, LinearSweepShowsSegmentsOneAndOne)
{
    CGraphOptions options = Filled(1);
    options.segmentFrom = 3;
    options.segmentTo = 4;
    EXPECT_EQ(EditWith(options, kIddOptCV2,
                  HeadlessDialogScript().ExpectText(kIdcSegmentFrom, "1").ExpectText(kIdcSegmentTo, "1").PressOk()),
              1);
    EXPECT_EQ(options.segmentFrom, 1);
    EXPECT_EQ(options.segmentTo, 1);
}

// An area of 0 or below becomes 1. The reversed x limits 5 and -5 are exchanged, while the z
// limits 7 and -7 are stored as typed, so a z axis may run downwards.
TEST(GraphOptions, AreaAndRangesAreNormalisedButTheZRangeStays)
{
    for (const char* area : {"0", "-2"}) {
        CGraphOptions options = Filled(23);
        ASSERT_EQ(EditWith(options, kIddOptionSECM,
                      HeadlessDialogScript()
                          .SetText(kIdcElectrodeArea, area)
                          .SetText(kIdcXMin, "5")
                          .SetText(kIdcXMax, "-5")
                          .SetText(kIdcZMin, "7")
                          .SetText(kIdcZMax, "-7")
                          .PressOk()),
                  1);
        EXPECT_EQ(options.electrodeArea, 1.0f);
        EXPECT_EQ(options.xMin, -5.0f);
        EXPECT_EQ(options.xMax, 5.0f);
        EXPECT_EQ(options.zMin, 7.0f);
        EXPECT_EQ(options.zMax, -7.0f);
    }
}

// The two fields start with different values to show which one feeds the list: position 2 comes
// from dataSelection, not from graphData. The new choice goes back to dataSelection, and graphData
// is set to 0.
TEST(GraphOptions, SecondChannelChronoamperometryEditsTheChannel)
{
    CGraphOptions options = Filled(4);
    options.dualChannel = 1;
    options.graphData = 1;
    options.dataSelection = 2;
    ASSERT_EQ(EditWith(options, kIddOptionCC,
                  HeadlessDialogScript().ExpectSelection(kIdcDataList, 2).Choose(kIdcDataList, 1).PressOk()),
              1);
    EXPECT_EQ(options.dataSelection, 1);
    EXPECT_EQ(options.graphData, 0);
}

// For these techniques the list follows graphData even with a second channel, so position 1 is
// selected although dataSelection is 2. The choice is stored in graphData.
TEST(GraphOptions, SecondChannelOfTechniquesWithChannelKindsEditsThePlotKind)
{
    for (const int technique : {15, 20, 43}) {
        CGraphOptions options = Filled(technique);
        options.dualChannel = 1;
        options.graphData = 1;
        options.dataSelection = 2;
        ASSERT_EQ(EditWith(options, kIddOptionCC,
                      HeadlessDialogScript().ExpectSelection(kIdcDataList, 1).Choose(kIdcDataList, 2).PressOk()),
                  1)
            << technique;
        EXPECT_EQ(options.graphData, 2) << technique;
        EXPECT_EQ(options.dataSelection, 2) << technique;
    }
}

// Changes text, a check box, a list and a radio button, so that each kind of control is shown to
// reach the record only through OK.
TEST(GraphOptions, CancelLeavesTheRecordAsItWas)
{
    CGraphOptions options = Filled(4);
    const CGraphOptions before = options;
    EXPECT_EQ(EditWith(options, kIddOptionCC,
                  HeadlessDialogScript()
                      .SetText(kIdcHeader, "changed")
                      .SetText(kIdcXTitle, "changed")
                      .Click(kIdcXGrid)
                      .Choose(kIdcDataList, 1)
                      .Click(kIdcCursorFree)
                      .PressCancel()),
              0);
    EXPECT_TRUE(options == before);
}

// With -1 in the record neither radio button is checked, and OK must not turn that into a first
// choice. The empty second list likewise gives -1.
TEST(GraphOptions, ImpedanceThreeDRadiosStayUnchosen)
{
    CGraphOptions options = Filled(14);
    ASSERT_EQ(EditWith(options, kIddOptionCC,
                  HeadlessDialogScript()
                      .ExpectItems(kIdcDataList2, {})
                      .ExpectCheck(kIdcNyquist, 0)
                      .ExpectCheck(kIdcBode, 0)
                      .PressOk()),
              1);
    EXPECT_EQ(options.impedance3dPlot, -1);
    EXPECT_EQ(options.graphData2, -1);
}

// Kinds 0 to 5 sit at their own positions, but the two lines after them stand for kinds 10 and 11,
// an offset of 4. Kind 11 is therefore shown at 7, and choosing 6 stores 10.
TEST(GraphOptions, ChronopotentiometryShowsKindsTenAndElevenAtSixAndSeven)
{
    CGraphOptions options = Filled(15);
    options.dualChannel = 1;
    options.graphData = 11;
    ASSERT_EQ(EditWith(options, kIddOptionCC,
                  HeadlessDialogScript()
                      .ExpectSelection(kIdcDataList, 7)
                      .ExpectText(kIdcDataList, "Potential & Currnt - time")
                      .Choose(kIdcDataList, 6)
                      .PressOk()),
              1);
    EXPECT_EQ(options.graphData, 10);

    // Kind 5 is the last one below the gap and must pass through without the offset.
    options.graphData = 5;
    ASSERT_EQ(EditWith(options, kIddOptionCC,
                  HeadlessDialogScript().ExpectText(kIdcDataList, "Potential - time_zero").PressOk()),
              1);
    EXPECT_EQ(options.graphData, 5);
}

// The list has three lines, so 5 matches none of them. Pressing OK without choosing must keep the
// 5 and not store the -1 of an empty selection.
TEST(GraphOptions, ChoiceOutsideTheListShowsNoSelectionAndComesBack)
{
    CGraphOptions options = Filled(8);
    options.dualChannel = 1;
    options.dataSelection = 5;
    ASSERT_EQ(EditWith(options, kIddOptionCC, HeadlessDialogScript().ExpectSelection(kIdcDataList, -1).PressOk()), 1);
    EXPECT_EQ(options.dataSelection, 5);
}

// Technique 39 treats a value outside its list differently from the test above: it selects the
// first line, and OK stores 0 in place of the 4.
TEST(GraphOptions, SecondRunChoiceAboveTwoFallsBackToTheFirstRun)
{
    CGraphOptions options = Filled(39);
    options.graphData = 4;
    ASSERT_EQ(EditWith(options, kIddOptionCC, HeadlessDialogScript().ExpectText(kIdcDataList, "First Run").PressOk()), 1);
    EXPECT_EQ(options.graphData, 0);
}

// dataSelection starts at 1 so that its reset to -1 can be seen. The list chooses the plot kind
// here, which goes to graphData.
TEST(GraphOptions, AcWithoutSecondChannelReturnsNoChannel)
{
    CGraphOptions options = Filled(9);
    options.dataSelection = 1;
    ASSERT_EQ(EditWith(options, kIddOptionAC, HeadlessDialogScript().Choose(kIdcDataList, 3).PressOk()), 1);
    EXPECT_EQ(options.dataSelection, -1);
    EXPECT_EQ(options.graphData, 3);
}

struct RefusalCase {
    int controlId;
    std::string text;
    std::string message;
};

class GraphOptionsRefusal : public testing::TestWithParam<RefusalCase> {};

// The answer to the message box is queued first because the box appears while Edit is still
// running. Finding the focus on the refused field after OK shows that the dialog stayed open;
// Cancel then ends it, and the record must be untouched.
TEST_P(GraphOptionsRefusal, KeepsTheDialogOpenOnTheField)
{
    const RefusalCase& c = GetParam();
    CGraphOptions options = Filled(5);
    const CGraphOptions before = options;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(EditWith(options, kIddOptionCC,
                  HeadlessDialogScript().SetText(c.controlId, c.text).PressOk().ExpectFocus(c.controlId).PressCancel()),
              0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, c.message);
    EXPECT_TRUE(options == before);
}

// One value above the upper limit of 1 and one below the lower limit of 0.1, each in a different
// scale field.
INSTANTIATE_TEST_SUITE_P(GraphOptions, GraphOptionsRefusal,
                         testing::Values(RefusalCase{kIdcXScale, "1.5", "Enter a number between 0.1 and 1."},
                                         RefusalCase{kIdcYScale, "0.05", "Enter a number between 0.1 and 1."}));

// The edit takes no more than 120 characters from the keyboard; a longer header from a data file
// is refused on OK.
TEST(GraphOptions, HeaderLongerThanItsLimitIsRefused)
{
    // One character over the limit is the shortest header that is refused. It is put into the
    // record because the script stands for a user who only presses OK.
    CGraphOptions options = Filled(5);
    options.header = std::string(121, 'h');
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(EditWith(options, kIddOptionCC, HeadlessDialogScript().PressOk().ExpectFocus(kIdcHeader).PressCancel()), 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter no more than 120 characters.");
}

// Filled sets the lock, so its button starts checked, and clicking the other one must store 0.
TEST(GraphOptions, CursorLockFollowsItsButtons)
{
    CGraphOptions options = Filled(36);
    ASSERT_EQ(EditWith(options, kIddOptionGE,
                  HeadlessDialogScript().ExpectCheck(kIdcCursorLock, 1).Click(kIdcCursorFree).PressOk()),
              1);
    EXPECT_EQ(options.cursorLock, 0);
}

}  // namespace
