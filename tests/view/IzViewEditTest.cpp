// Double clicks on the graph with the dialogs scripted: annotations made, found, edited and deleted,
// and Axis Options applied to one axis, its zoom and its display data.

#include <string>

#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/StyleDialogTemplates.h"
#include "sim/CvFitEngine.h"
#include "tests/view/MouseToolsKit.h"
#include "view/GraphGlobals.h"

namespace {

using plat::HeadlessDialogScript;

// Runs the double click handler with dialogs that answer by script. A script has to be set before
// the click, since the dialog opens and closes within the call. Tests then look at the annotation
// table, the update count and the number of dialogs run.
class EditOnGraph : public MouseTools {
protected:
    EditOnGraph() { UsePlot(TechId::IT, 0.0f, 10.0f, 0.0f, 10.0f); }

    void DoubleClick(int x, int y) { view->OnLButtonDblClk(Device(x, y)); }

    // Insert Text answered with OK after typing `text` (nothing typed for a null text).
    void NoteDialog(const char* text)
    {
        // A null text leaves the field as the dialog opened it and presses OK, which is different
        // from a script that types an empty text.
        HeadlessDialogScript script;
        if (text != nullptr) {
            script.SetText(kIdcNoteText, text);
        }
        TestDialogs().Script(kIddInstext, std::move(script.PressOk()));
    }

    std::size_t DialogRuns() const { return TestDialogs().Runs().size(); }

    // An annotation on plot kind 0 anchored at a logical point, appended to the table.
    void AddAnnotation(int x, int y, const std::string& text)
    {
        // The old count is the index of the new entry. The helper does not check the table's limit
        // of 50 and leaves the plot kind unset, so it suits tests with a few entries on kind 0.
        const auto i = static_cast<std::size_t>(doc->m_annotationCount++);
        doc->m_annotationX[i] = view->LogicalToDataX(x);
        doc->m_annotationY[i] = view->LogicalToDataY(y);
        doc->m_annotationText[i] = text;
        // The angle marks the entry by its index: 0, 10, 20. After a deletion it shows whether the
        // angle moved along with the text.
        doc->m_annotationAngle[i] = static_cast<std::int32_t>(10 * i);
    }
};

TEST_F(EditOnGraph, NewAnnotationIsAppendedWithTheCurrentPlotKind)
{
    // Set to something other than 0, so that a new entry that merely kept its initial kind would
    // fail the check.
    doc->m_params.plotKind = 2;
    NoteDialog("peak a");
    DoubleClick(5000, 6000);
    ASSERT_EQ(doc->m_annotationCount, 1);
    EXPECT_EQ(doc->m_annotationText[0], "peak a");
    EXPECT_EQ(doc->m_annotationPlotKind[0], 2);
    // As the dialog's six digits give them back.
    EXPECT_NEAR(doc->m_annotationX[0], view->LogicalToDataX(5000), 1e-5);
    EXPECT_NEAR(doc->m_annotationY[0], view->LogicalToDataY(6000), 1e-5);
    EXPECT_EQ(updates, 1);
}

TEST_F(EditOnGraph, OfTwoNearAnnotationsTheLaterIsEdited)
{
    AddAnnotation(5000, 6000, "first");
    AddAnnotation(5100, 6100, "second");
    TestDialogs().Script(kIddInstext,
                         HeadlessDialogScript().ExpectText(kIdcNoteText, "second").SetText(kIdcNoteText, "edited").PressOk());
    // The click is 50 units from both anchors in each direction, so distance cannot decide and the
    // later entry must win. The script's ExpectText confirms that its text was loaded into the
    // dialog.
    DoubleClick(5050, 6050);
    EXPECT_EQ(doc->m_annotationText[0], "first");
    EXPECT_EQ(doc->m_annotationText[1], "edited");
    EXPECT_EQ(doc->m_annotationCount, 2);
    EXPECT_EQ(updates, 1);
}

TEST_F(EditOnGraph, AnnotationOfAnotherPlotKindIsNotFound)
{
    AddAnnotation(5000, 6000, "on kind 0");
    // The entry stays at the clicked place, but its kind is 0. With kind 1 shown, the search must
    // pass over it, so the dialog opens empty and the OK appends a second entry.
    doc->m_params.plotKind = 1;
    TestDialogs().Script(kIddInstext, HeadlessDialogScript().ExpectText(kIdcNoteText, "").SetText(kIdcNoteText, "new").PressOk());
    DoubleClick(5000, 6000);
    ASSERT_EQ(doc->m_annotationCount, 2);
    EXPECT_EQ(doc->m_annotationText[0], "on kind 0");
    EXPECT_EQ(doc->m_annotationPlotKind[1], 1);
}

TEST_F(EditOnGraph, EmptiedTextDeletesItsEntryAndMovesTheRestDown)
{
    for (int i = 0; i < 3; ++i) {
        AddAnnotation(3000 + 2000 * i, 5000, "note " + std::to_string(i));
    }
    TestDialogs().Script(kIddInstext, HeadlessDialogScript().SetText(kIdcNoteText, "").PressOk());
    // The anchors are at x 3000, 5000 and 7000, so this hits the middle one. Entry 2 moves into
    // its place, and its angle of 20 proves that the columns of the table move together.
    DoubleClick(5000, 5000);
    ASSERT_EQ(doc->m_annotationCount, 2);
    EXPECT_EQ(doc->m_annotationText[1], "note 2");
    EXPECT_EQ(doc->m_annotationAngle[1], 20);
    EXPECT_EQ(updates, 1);
}

TEST_F(EditOnGraph, NoNewEntryWithoutTextOrBeyondFifty)
{
    NoteDialog(nullptr);
    DoubleClick(5000, 6000);
    EXPECT_EQ(doc->m_annotationCount, 0);
    EXPECT_EQ(updates, 0) << "nothing changed, nothing repainted";

    // The count is set directly to the limit. The dialog is answered with a text, yet the entry
    // must be dropped, as index 50 would lie past the last of the fifty.
    doc->m_annotationCount = 50;
    NoteDialog("the 51st");
    DoubleClick(5000, 6000);
    EXPECT_EQ(doc->m_annotationCount, 50);
}

TEST_F(EditOnGraph, CancelChangesNothingAndToolsOrBusyStatesOpenNoDialog)
{
    TestDialogs().Script(kIddInstext, HeadlessDialogScript().SetText(kIdcNoteText, "x").PressCancel());
    DoubleClick(5000, 6000);
    EXPECT_EQ(doc->m_annotationCount, 0);
    ASSERT_EQ(DialogRuns(), 1u);

    // Each state is set alone and cleared before the next, so every click meets a single reason to
    // be refused. The number of runs stays at the one from the cancelled dialog.
    g_graphOptionB = 1;  // Cursor Lock
    DoubleClick(5000, 6000);
    g_graphOptionB = 0;
    doc->m_running = 1;
    DoubleClick(5000, 6000);
    doc->m_running = 0;
    doc->m_displayMode = 4;
    DoubleClick(5000, 6000);
    doc->m_displayMode = 0;
    g_cvFitActive = 1;
    DoubleClick(5000, 6000);
    g_cvFitActive = 0;
    EXPECT_EQ(DialogRuns(), 1u);
}

TEST_F(EditOnGraph, AnnotationFollowsItsDataAnchorAfterAZoom)
{
    NoteDialog("anchored");
    DoubleClick(5000, 6000);
    // The anchor is kept in data units, so a new range moves its place on the graph. If the box
    // runs from 2000 to 9500, x 5000 means 4.0 on the range 0 to 10; on 2 to 6 the same 4.0 is
    // drawn at 5750.
    const float x = doc->m_annotationX[0];
    view->m_xMin = 2.0f;  // as a zoom leaves them
    view->m_xMax = 6.0f;
    doc->m_zoomed = 1;
    doc->m_params.plotKind = doc->m_dataParams.plotKind;
    plat::RecordingDrawContext dc(plat::DeviceCaps{});
    view->DrawAnnotations(dc);
    // Without this flag the test would pass when the text is not drawn at all, because the checks
    // sit inside the loop.
    bool drawn = false;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == plat::RecordedKind::Text && dc.Text(op) == "anchored") {
            EXPECT_EQ(dc.LogicalPoints(op)[0].x, view->DataToLogicalX(x));
            EXPECT_NE(dc.LogicalPoints(op)[0].x, 5000);
            drawn = true;
        }
    }
    EXPECT_TRUE(drawn);
}

// ---- Axis Options ----

TEST_F(EditOnGraph, AxisOptionsOnTheYAxisChangesOnlyTheYEntriesAndTheShared)
{
    // Entries 4 and 5 are the X title and unit, 6 and 7 those of Y. Different texts and divisions
    // make it visible when a value lands in the wrong axis.
    doc->m_paramText = {"", "", "", "", "Time", "s", "Current", "A"};
    doc->m_params.axisDivisions = {1, 2, 3, 4};
    g_axisOptionA = 0;
    g_axisOptionB = 0;
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript()
                                          .ExpectText(kIdcAxisTitle, "Current")
                                          .SetText(kIdcAxisTitle, "Flux")
                                          .Click(kIdcAxisInvert)
                                          .Click(kIdcAxisGrid)
                                          .SetText(kIdcAxisRefElectrode, "SCE")
                                          .PressOk());
    DoubleClick(1700, 5000);  // the Y strip
    ASSERT_EQ(DialogRuns(), 1u);
    EXPECT_EQ(doc->m_paramText[6], "Flux");
    EXPECT_EQ(doc->m_paramText[4], "Time");
    EXPECT_EQ(doc->m_dataText[6], "Flux") << "the header mirrors the titles";
    EXPECT_EQ(doc->m_axisOptions[1], 1);
    EXPECT_EQ(doc->m_axisOptions[0], 0);
    EXPECT_EQ(g_axisOptionB, 1);
    // The grid and invert switches exist once for each axis. The X ones are checked to be still 0,
    // while the reference electrode is shared and reaches both the global and the data header.
    EXPECT_EQ(g_axisOptionA, 0);
    EXPECT_EQ(doc->m_params.axisDivisions, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(g_refElectrode, "SCE");
    EXPECT_EQ(doc->m_dataRefElectrode, "SCE");
    EXPECT_EQ(updates, 1);
}

TEST_F(EditOnGraph, FreezeSwitchCancelsAZoomButATitleKeepsIt)
{
    // The zoom is only marked as active, since the test is about which change clears the mark. A
    // new title leaves the ranges alone; the freeze switch affects them, so the zoom ends.
    doc->m_zoomed = 1;
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript().SetText(kIdcAxisTitle, "E").PressOk());
    DoubleClick(5000, 1700);  // the X strip
    EXPECT_EQ(doc->m_zoomed, 1);
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript().Click(kIdcAxisFreeze).PressOk());
    DoubleClick(5000, 1700);
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(doc->m_params.plotOptionE, 1);
    EXPECT_EQ(doc->m_dataParams.plotOptionE, 0) << "only the ranges and title switches reach the header";
}

TEST_F(EditOnGraph, WithManualResultsAxisOptionsLeavesItOnAndPreparesNothing)
{
    doc->m_pickState[2] = 1;
    doc->m_pickState[3] = 1;
    // The value serves as a marker: it survives as long as the display data are not built again.
    doc->m_yDisp[5] = 123.0f;  // a preparation would overwrite it
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript().PressOk());
    view->EditAxisOptions(1);
    EXPECT_EQ(doc->m_pickState[2], 1);
    EXPECT_EQ(doc->m_yDisp[5], 123.0f);
    EXPECT_EQ(updates, 1);

    // The test clears just this flag for the second half, so the same call with the same dialog
    // answers now has to overwrite the marker.
    doc->m_pickState[2] = 0;
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript().PressOk());
    view->EditAxisOptions(1);
    EXPECT_NE(doc->m_yDisp[5], 123.0f) << "without a tool the display data are prepared again";
}

TEST_F(EditOnGraph, AxisOptionsWaitsWhileABaselineOrPointToolWaits)
{
    // Both calls must return before a dialog opens, so no script is set and the count of runs
    // stays at 0.
    doc->m_pickState[1] = 1;
    view->EditAxisOptions(2);
    view->EditAxisOptions(3);
    EXPECT_EQ(DialogRuns(), 0u);
}

// ---- Keys ----

TEST_F(EditOnGraph, EscStopsARunningCvFit)
{
    doc->m_cvFit.m_fitRunning = 1;
    doc->m_cvFit.m_stopRequested = 0;
    // Another key is tried first, to show that a key press as such does not stop the fit. Only the
    // code 1 sets the stop request, and the circuit part keeps that code as well.
    view->OnKeyDown(30);
    EXPECT_EQ(doc->m_cvFit.m_stopRequested, 0);
    view->OnKeyDown(1);
    EXPECT_EQ(doc->m_cvFit.m_stopRequested, 1);
    EXPECT_EQ(doc->m_circuit.m_keyCode, 1);
    EXPECT_EQ(updates, 0);
}

}  // namespace
