// The Graphics commands of the document that change how the present graph is shown: each through
// the real document, its dialogs scripted, the views' redraw requests counted.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "plot/PeakDefinition.h"
#include "res/GraphOptionsTemplates.h"
#include "res/PeakDefinitionTemplates.h"
#include "res/StyleDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

using plat::HeadlessDialogScript;

// A document in a temporary program folder, with a count of the redraws asked for. Whether the
// settings file exists tells if a command saved the settings.
class GraphCommands : public testing::Test {
protected:
    GraphCommands()
    {
        apptest::QuickCalibration();
        // Comes before the document is created, so the document already works in the temporary
        // folder.
        apptest::UseProgramFolder(folder);
        doc = std::make_unique<CIzDoc>();
        // Removes whatever settings file exists once the document is built, so SettingsWritten()
        // speaks for the tested command alone.
        std::filesystem::remove(SettingsPath());
        // Installed after the document is created: redraws asked for during construction are not
        // counted.
        g_viewHooks.updateAllViews = [this](CIzDoc&) { ++redraws; };
    }

    std::filesystem::path SettingsPath() const { return folder.Path() / "izlab.cfg"; }
    bool SettingsWritten() const { return std::filesystem::exists(SettingsPath()); }

    // A cyclic voltammogram of `segments` segments of 10 points each, shown from segment 1.
    void LoadCv(int segments)
    {
        ExperimentParams& p = doc->m_params;
        p.technique = 0;
        // Ten points per segment fit the sweep of 1 V in steps of 0.1 V set below.
        p.pointCount = 10 * segments;
        p.segments = static_cast<float>(segments);
        p.segmentFrom = 1;
        p.segmentTo = segments;
        p.highE = 0.5f;
        p.lowE = -0.5f;
        p.initE = 0.5f;
        p.sampleIntervalUsed = 0.1f;
        p.electrodeArea = 1.0f;
        // x runs from -0.5 to 0.4 and starts again in each segment, while y keeps rising. With 3
        // segments, points 10 and 20 share x = -0.5 but differ in y.
        for (int i = 0; i < p.pointCount; ++i) {
            doc->m_xRaw[static_cast<std::size_t>(i)] = static_cast<float>(i % 10) * 0.1f - 0.5f;
            doc->m_yRaw[static_cast<std::size_t>(i)] = static_cast<float>(i) * 1e-6f;
        }
        // The parameters are copied to the data header first, and the plot data are prepared after
        // that. A change to m_params made later by a test does not reach m_dataParams by itself.
        doc->CopyParamsToHeader();
        doc->PreparePlotData();
        doc->m_graphData = 0;
        doc->m_graphWordA = 0;
    }

    // One curve of 20 points, 0.01 apart, for technique 5. As in LoadCv, the copy to the header
    // comes before the plot data.
    void LoadChronocoulometry()
    {
        ExperimentParams& p = doc->m_params;
        p.technique = 5;
        p.pointCount = 20;
        p.sampleInterval = 0.01f;
        p.segmentCount = 20;
        p.sampleIntervalUsed = 0.01f;
        for (int i = 0; i < p.pointCount; ++i) {
            doc->m_xRaw[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.01f;
            doc->m_yRaw[static_cast<std::size_t>(i)] = static_cast<float>(i) * 1e-6f;
        }
        doc->CopyParamsToHeader();
        doc->PreparePlotData();
    }

    // Scripts the options dialog used for the voltammograms of LoadCv. It has to be called before
    // the command, and again for each further opening of the dialog.
    void ScriptGraphOptions(HeadlessDialogScript script) { TestDialogs().Script(kIddOptionCV, std::move(script)); }

    // Declared before `doc`, so the folder is destroyed after the document that uses it.
    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
    int redraws = 0;
};

TEST_F(GraphCommands, GraphOptionsCancelChangesNothingAndWritesNoSettings)
{
    LoadCv(2);
    const ExperimentParams before = doc->m_params;
    // Real edits come before the cancel; with none made, an unchanged document would prove
    // nothing.
    ScriptGraphOptions(HeadlessDialogScript().Click(kIdcYInvert).SetText(kIdcHeader, "H").PressCancel());
    doc->OnGraphicsGraphOptions();
    EXPECT_FALSE(SettingsWritten());
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(doc->m_axisOptions[1], 0);
    EXPECT_TRUE(doc->m_paramText[2].empty());
    EXPECT_EQ(doc->m_params.segmentTo, before.segmentTo);
}

// Pressing OK is enough: the settings are saved and the graph redrawn even when no control was
// touched.
TEST_F(GraphCommands, GraphOptionsOkWithoutChangeWritesTheSettingsAndRedrawsOnce)
{
    LoadCv(2);
    ScriptGraphOptions(HeadlessDialogScript().PressOk());
    doc->OnGraphicsGraphOptions();
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(redraws, 1);
}

// Each control has its own store: some values land in the document, some in its data header, some
// in globals. The test follows one value of each sort.
TEST_F(GraphCommands, GraphOptionsCarriesItsValuesToTheirHomes)
{
    LoadCv(3);
    ScriptGraphOptions(HeadlessDialogScript()
                           .Click(kIdcYInvert)
                           .SetText(kIdcHeader, "My header")
                           .SetText(kIdcXTitle, "E")
                           .Click(kIdcXGrid)
                           .SetText(kIdcSegmentFrom, "2")
                           .SetText(kIdcSegmentTo, "2")
                           .SetText(kIdcRefElectrode, "SCE")
                           .Click(kIdcCursorLock)
                           .PressOk());
    doc->OnGraphicsGraphOptions();
    EXPECT_EQ(doc->m_axisOptions[1], 1);
    // The header text goes to the parameter texts and to the texts of the shown data, both at
    // index 2.
    EXPECT_EQ(doc->m_paramText[2], "My header");
    EXPECT_EQ(doc->m_dataText[2], "My header");
    EXPECT_EQ(doc->m_dataText[4], "E");
    EXPECT_EQ(g_axisOptionA, 0);
    EXPECT_EQ(g_refElectrode, "SCE");
    EXPECT_EQ(doc->m_dataRefElectrode, "SCE");
    EXPECT_EQ(g_graphOptionB, 1);
    EXPECT_EQ(doc->m_params.segmentFrom, 2);
    EXPECT_EQ(doc->m_params.segmentTo, 2);
    // Segments 2 to 2 of the three loaded leave a single segment of 10 points on show.
    EXPECT_EQ(doc->m_dataParams.displayTo - doc->m_dataParams.displayFrom, 10);
    EXPECT_EQ(redraws, 1);
}

TEST_F(GraphCommands, ChangedXFreezeClearsTheZoomAndTheManualDivisions)
{
    LoadCv(2);
    // A zoom and divisions unlike zero are set beforehand, so that clearing them can be seen.
    // Changing X freeze drops both, as the comparison with an all-zero array shows.
    doc->m_zoomed = 1;
    doc->m_dataParams.axisDivisions = {4, 5, 6, 7};
    ScriptGraphOptions(HeadlessDialogScript().Click(kIdcXFreeze).PressOk());
    doc->OnGraphicsGraphOptions();
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(doc->m_dataParams.axisDivisions, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(doc->m_dataParams.plotOptionE, 1);
}

TEST_F(GraphCommands, ShownSemilogPlotStaysUnlessADataChoiceChanged)
{
    LoadCv(3);
    doc->m_semilogPlot = 1;
    // The value is far outside the loaded data, which stay below 3e-5, so it survives only if the
    // displayed curve is not computed again.
    doc->m_yDisp[0] = 123.0f;  // stands for the derived curve
    ScriptGraphOptions(HeadlessDialogScript().SetText(kIdcHeader, "only the header").PressOk());
    doc->OnGraphicsGraphOptions();
    EXPECT_EQ(doc->m_yDisp[0], 123.0f);
    EXPECT_EQ(redraws, 1);

    // The first segment is a data choice: the curve is now rebuilt and the marker overwritten. The
    // header text before it caused a redraw but no rebuilding.
    ScriptGraphOptions(HeadlessDialogScript().SetText(kIdcSegmentFrom, "2").PressOk());
    doc->OnGraphicsGraphOptions();
    EXPECT_NE(doc->m_yDisp[0], 123.0f);
    EXPECT_EQ(redraws, 2);
}

TEST_F(GraphCommands, GraphOptionsOnAnEmptyRangeReportsNoData)
{
    LoadCv(2);
    doc->m_params.pointCount = 0;
    // Equal bounds make the shown range empty. The command then reports it and asks for no redraw,
    // even though the dialog was closed with OK.
    doc->m_dataParams.displayTo = doc->m_dataParams.displayFrom;
    doc->m_semilogPlot = 1;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ScriptGraphOptions(HeadlessDialogScript().PressOk());
    doc->OnGraphicsGraphOptions();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "No data available.");
    EXPECT_EQ(redraws, 0);
}

TEST_F(GraphCommands, ZoomInSwitchesTheModeAndRedrawsOnlyToDropAZoom)
{
    LoadCv(1);
    // Switching the zoom mode on changes nothing in the picture, so no redraw is asked for. The
    // second call switches it off and has a zoom to drop, which takes one.
    doc->OnGraphicsZoomIn();
    EXPECT_EQ(doc->m_zoomMode, 1);
    EXPECT_EQ(redraws, 0);
    doc->m_zoomed = 1;
    // A pick state left on, to show that the zoom command ends manual results as well.
    doc->m_pickState[2] = 1;
    doc->OnGraphicsZoomIn();
    EXPECT_EQ(doc->m_zoomMode, 0);
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(doc->m_pickState[2], 0);
    EXPECT_EQ(redraws, 1);
}

// Manual results work on one segment. The display is narrowed to the first chosen one, but the
// user's choice of segments 2 to 4 stays in the parameters.
TEST_F(GraphCommands, ManualResultsOnCvShowsTheFirstChosenSegmentAlone)
{
    LoadCv(4);
    doc->m_params.segmentFrom = 2;
    doc->m_params.segmentTo = 4;
    doc->m_zoomMode = 1;
    doc->OnGraphicsManualResults();
    EXPECT_EQ(doc->m_pickState[2], 1);
    EXPECT_EQ(doc->m_pickState[3], 1);
    EXPECT_EQ(doc->m_zoomMode, 0);
    EXPECT_EQ(doc->m_params.segmentTo, 4);
    // Segment 2 of 10 points each covers indices 10 to 19; displayTo is one past the last point.
    EXPECT_EQ(doc->m_dataParams.displayFrom, 10);
    EXPECT_EQ(doc->m_dataParams.displayTo, 20);
    EXPECT_EQ(redraws, 1);

    doc->OnGraphicsManualResults();  // off: nothing to redraw for
    EXPECT_EQ(doc->m_pickState[2], 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(GraphCommands, ManualResultsOnChronocoulometryKeepsPlotKindOne)
{
    LoadChronocoulometry();
    // Two calls, on and off, since plotKind has to be 1 after both.
    doc->OnGraphicsManualResults();
    doc->OnGraphicsManualResults();
    EXPECT_EQ(doc->m_params.plotKind, 1);
}

TEST_F(GraphCommands, PeakDefinitionStoresWithoutWritingSettingsAndRedrawsOnChange)
{
    LoadCv(1);
    doc->m_params.peakWidth = 0.1f;
    // The expected "0.1" checks that the dialog opens with the document's value before the script
    // replaces it.
    TestDialogs().Script(kIddPeakGE, HeadlessDialogScript()
                                         .ExpectText(kIdcPeakSearchRange, "0.1")
                                         .SetText(kIdcPeakSearchRange, "0.2")
                                         .Click(kIdcPeakSigmoidal)
                                         .Click(kIdcReportHalfPeak)
                                         .PressOk());
    doc->OnGraphicsPeakDefinition();
    // The new values go to the parameters and to the header of the shown data alike. The settings
    // file is left alone, unlike after the graph options.
    EXPECT_EQ(doc->m_params.peakWidth, 0.2f);
    EXPECT_EQ(doc->m_dataParams.peakWidth, 0.2f);
    EXPECT_EQ(doc->m_params.peakShape, 2);
    EXPECT_EQ(doc->m_dataParams.peakShape, 2);
    EXPECT_EQ(g_peakOptionD, 1);
    EXPECT_FALSE(SettingsWritten());
    EXPECT_EQ(redraws, 1);

    doc->m_pickState[2] = 1;  // manual results on: stored, not redrawn
    TestDialogs().Script(kIddPeakGE, HeadlessDialogScript().SetText(kIdcPeakSearchRange, "0.3").PressOk());
    doc->OnGraphicsPeakDefinition();
    EXPECT_EQ(doc->m_params.peakWidth, 0.3f);
    EXPECT_EQ(redraws, 1);
}

TEST_F(GraphCommands, CopyToClipboardAsksTheNextPaint)
{
    LoadCv(1);
    doc->OnGraphicsCopyToClipboard();
    // Without a run the command copies nothing itself: it leaves a flag for the paint and asks for
    // the redraw that will bring one.
    EXPECT_EQ(g_clipboardCopyPending, 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(GraphCommands, CopyToClipboardDuringARunCopiesTheMainWindowArea)
{
    doc->m_running = 1;
    int copies = 0;
    // The hooks below capture `area` and `copyWorks` by reference, so each later step changes the
    // outcome just by assigning to them.
    plat::WindowSize area{640, 400};
    bool copyWorks = true;
    g_viewHooks.mainDrawingAreaSize = [&area] { return area; };
    g_viewHooks.copyMainDrawingArea = [&] {
        ++copies;
        return copyWorks;
    };
    doc->OnGraphicsCopyToClipboard();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(g_plotWidth, 640);
    EXPECT_EQ(g_plotHeight, 400);
    // During a run the copy is made at once, so nothing is left pending. The size of the area is
    // published as the plot size on the way.
    EXPECT_EQ(g_clipboardCopyPending, 0);

    area = {640, 0};  // nothing between the bars: nothing copied, nothing said
    doc->OnGraphicsCopyToClipboard();
    EXPECT_EQ(copies, 1);

    area = {640, 400};
    copyWorks = false;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc->OnGraphicsCopyToClipboard();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Cannot copy to the clipboard.");
}

TEST_F(GraphCommands, ColourAndHeaderFontSurviveARestart)
{
    LoadCv(1);
    // The click on the row's change button opens the colour chooser, which takes its answer from
    // this queue; the colour must be queued before the command runs.
    TestUi().QueueColour(plat::Rgb{0, 255, 0});
    TestDialogs().Script(kIddColor, HeadlessDialogScript().Click(kCurveRows[0].change).PressOk());
    doc->OnGraphicsColorAndLegend();
    EXPECT_EQ(redraws, 1);
    plat::FontChoice courier;
    courier.faceName = "Courier New";
    courier.pointSizeTenths = 140;
    courier.weight = 700;
    TestUi().QueueFont(courier);
    TestDialogs().Script(kIddFontDlg, HeadlessDialogScript().Click(kTextStyleRows[2].change).PressOk());
    doc->OnGraphicsFont();
    EXPECT_EQ(redraws, 2);
    ASSERT_TRUE(SettingsWritten());

    // Plays a restart: the document goes, the globals return to their defaults and a new document
    // reads the settings file. The check for red in between makes sure that the green found later
    // comes from the file.
    doc.reset();
    ResetSettingsGlobals();
    EXPECT_EQ(g_curveColors[0], MakeColorRef(255, 0, 0));
    doc = std::make_unique<CIzDoc>();
    EXPECT_EQ(g_curveColors[0], MakeColorRef(0, 255, 0));
    // The file keeps as many bytes of the face as it has characters (its fixed layout).
    EXPECT_EQ(g_plotFonts[2].Face(), u"Courie");
    // 14 points at 96 dots per inch are 14 * 96 / 72 = 18.67 pixels, rounded to 19. The minus sign
    // marks a character height, as Windows fonts use it.
    EXPECT_EQ(g_plotFonts[2].height, -19);
    EXPECT_EQ(g_fontSizes[2], 14);
}

TEST_F(GraphCommands, StyleDialogCancelChangesNothing)
{
    LoadCv(1);
    // Copies of the globals taken before the dialogs, which are both changed to monochrome and
    // then cancelled.
    const auto colours = g_curveColors;
    const auto fonts = g_plotFonts;
    TestDialogs().Script(kIddColor, HeadlessDialogScript().Click(kIdcStyleMonochrome).PressCancel());
    doc->OnGraphicsColorAndLegend();
    TestDialogs().Script(kIddFontDlg, HeadlessDialogScript().Click(kIdcStyleMonochrome).PressCancel());
    doc->OnGraphicsFont();
    EXPECT_EQ(g_curveColors, colours);
    EXPECT_EQ(g_fontColors[0], MakeColorRef(0, 0, 128));
    EXPECT_TRUE(g_plotFonts == fonts);
    EXPECT_FALSE(SettingsWritten());
    EXPECT_EQ(redraws, 0);
}

TEST_F(GraphCommands, CommandsWaitWhileARunGoes)
{
    LoadCv(1);
    doc->m_running = 1;
    doc->OnGraphicsZoomIn();
    doc->OnGraphicsManualResults();
    // No dialog is scripted in this test: both commands that would open one have to return before
    // that while a run goes.
    doc->OnGraphicsGraphOptions();
    doc->OnGraphicsPeakDefinition();
    EXPECT_EQ(doc->m_zoomMode, 0);
    EXPECT_EQ(doc->m_pickState[2], 0);
    EXPECT_EQ(redraws, 0);
}

}  // namespace

TEST(PeakDefinition, DialogChoiceByTechnique)
{
    struct Case {
        int technique;
        float incrE;
        bool timeBased;
    };
    // Technique 19 appears twice because its dialog depends on incrE: 0 takes the time-based one,
    // 0.01 the other. The remaining techniques are tried with incrE 0.
    for (const Case c : {Case{11, 0, true}, Case{18, 0, true}, Case{19, 0, true}, Case{19, 0.01f, false},
                         Case{20, 0, true}, Case{33, 0, true}, Case{0, 0, false}, Case{6, 0, false}}) {
        PeakDefinition d;
        d.technique = c.technique;
        d.incrE = c.incrE;
        EXPECT_EQ(UsesTimeBasedPeakDialog(d), c.timeBased) << c.technique;
    }
}

TEST(PeakDefinition, TimeBasedWidthsAreOrderedAndWidened)
{
    struct Case {
        const char* minimum;
        const char* maximum;
        float expectedMin, expectedMax;
    };
    // Entries in the wrong order are swapped: 2 and 1 become 1 and 2. Entries too close together
    // are spread: with 2 and 2.1 the maximum is raised to 1.1 times the minimum, 2.2.
    for (const Case c : {Case{"2", "1", 1.0f, 2.0f}, Case{"2", "2.1", 2.0f, 2.0f * 1.1f}}) {
        PeakDefinition d;
        d.technique = 11;
        d.peakWidth = 1;
        d.peakParamB = 1;
        // 7e-9 is not in the threshold list, whose values start with 1, 2 or 5. Had it been
        // replaced by a list entry, the last check would notice.
        d.peakParamC = 7e-9f;
        d.thresholdIndex = -1;
        TestDialogs().Script(kIddPeakIt, HeadlessDialogScript()
                                             .SetText(kIdcPeakSearchRange, c.minimum)
                                             .SetText(kIdcPeakMaxHalfWidth, c.maximum)
                                             .PressOk());
        ASSERT_EQ(EditPeakDefinition(d), 1);
        EXPECT_EQ(d.peakWidth, c.expectedMin);
        EXPECT_EQ(d.peakParamB, c.expectedMax);
        EXPECT_EQ(d.peakParamC, 7e-9f);  // no threshold chosen: kept
    }
}

TEST(PeakDefinition, ThresholdListAndValues)
{
    PeakDefinition d;
    d.technique = 18;
    d.peakWidth = 1;
    d.peakParamB = 2;
    d.thresholdIndex = 3;
    d.polarity = 1;
    std::vector<std::string> texts;
    // The script runs in order: the opening state is checked and the list texts collected before
    // new entries are chosen.
    TestDialogs().Script(kIddPeakIt, HeadlessDialogScript()
                                         .ExpectSelection(kIdcPeakThreshold, 3)
                                         .ExpectItems(kIdcPeakPolarity, {"Reduction", "Oxidation"})
                                         .ExpectSelection(kIdcPeakPolarity, 1)
                                         .Run([&texts](plat::Dialog& dialog) {
                                             for (int i = 0; i < dialog.ItemCount(kIdcPeakThreshold); ++i)
                                                 texts.push_back(dialog.ItemText(kIdcPeakThreshold, i));
                                         })
                                         .Choose(kIdcPeakThreshold, 27)
                                         .Choose(kIdcPeakPolarity, 0)
                                         .PressOk());
    ASSERT_EQ(EditPeakDefinition(d), 1);
    EXPECT_EQ(d.thresholdIndex, 27);
    EXPECT_EQ(d.polarity, 0);
    // The list has three values per decade, 1, 5 and 2, starting at 1e-3. Index 27 is nine decades
    // further down, 1e-12, and index 25 is 5e-12.
    EXPECT_EQ(d.peakParamC, 1e-12f);
    ASSERT_EQ(texts.size(), 28u);
    const std::vector<std::string> expectedStart = {"1.e-003", "5.e-004", "2.e-004", "1.e-004", "5.e-005"};
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5), expectedStart);
    EXPECT_EQ(texts[26], "2.e-012");
    EXPECT_EQ(texts[27], "1.e-012");
    const float values[] = {1e-3f, 5e-4f, 2e-4f, 1e-4f, 5e-5f, 2e-5f, 1e-5f};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PeakThresholdValue(i), values[i]);
    EXPECT_EQ(PeakThresholdValue(25), 5e-12f);
}
