// The Analysis commands through the document: the dialogs scripted as a user fills them, the
// results in the document's display and in the report files.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "dataproc/AnalysisReportFile.h"
#include "dataproc/DataProcGlobals.h"
#include "dataproc/TimeDep.h"
#include "files/DocFile.h"
#include "plot/PlotGlobals.h"
#include "res/AnalysisTemplates.h"
#include "tests/app/AnalysisTestFiles.h"
#include "tests/app/DataProcTestSupport.h"
#include "tests/dataproc/AnalysisTestKit.h"
#include "tests/support/FileSizeLimit.h"
#include "view/ViewGlobals.h"

namespace {

using namespace analysistest;
using dataproctest::DataProcCommand;
using plat::HeadlessDialogScript;
namespace fs = std::filesystem;

// Fills the dialog's table one row per pair: row i goes to the controls kIdcEntryConc + i and
// kIdcEntryPeak + i, so both id ranges must be consecutive. Rows that are not given stay
// unscripted. It returns the script it was given, so that a test can chain further steps to it.
HeadlessDialogScript& Entries(HeadlessDialogScript& script, const std::vector<std::pair<std::string, std::string>>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        script.SetText(kIdcEntryConc + static_cast<int>(i), rows[i].first);
        script.SetText(kIdcEntryPeak + static_cast<int>(i), rows[i].second);
    }
    return script;
}

// Splits at LF alone, so the CR of each CR LF stays at the end of its line; that is why the
// expected lines below end in "\r". A final line end adds no empty line to the count.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Padded(std::string text, std::size_t width)
{
    // The larger of the two sizes keeps a text that is already wider than the column whole instead
    // of cutting it: "S1" padded to 16 gets 14 spaces, while a path of 35 characters padded to 32
    // stays at 35.
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// The fixture for the commands: each test starts with a plotted sweep, a folder of its own and the
// helpers that script the file dialog and the viewer. The helpers lay out answers in advance, so a
// test must call them before it runs the command.
class AnalysisCommand : public DataProcCommand {
protected:
    AnalysisCommand()
    {
        // The current is the potential times 1e-6, so a test can tell whether the raw data
        // survived: point 10 lies at -0.5 + 10 * 0.01 = -0.4 V and must still read -0.4e-6 A.
        SetLsv(100, -0.5f, 0.01f, 0.1f, [](double e) { return e * 1e-6; });
    }

    // Queues one answer for the next open-file dialog, with the paths in the order given. Queue it
    // just for commands that get as far as asking for files, since an answer left unused fails the
    // test when it ends.
    void ChooseFiles(const std::vector<fs::path>& paths)
    {
        plat::FileDialogResult result;
        result.paths = paths;
        TestUi().QueueOpenFiles(result);
    }

    // The viewer's text of the next report, read as the user sees it.
    void WatchViewer()
    {
        // The text is copied in a step before OK, while the dialog still exists. The step holds a
        // pointer to the fixture and runs later, inside the command, so viewerText is empty until
        // the viewer has been shown.
        Dialogs().Script(kIddListRep, HeadlessDialogScript()
                                          .Run([this](plat::Dialog& d) { viewerText = d.Text(kIdcReportText); })
                                          .PressOk());
    }

    apptest::TempFolder folder;
    std::string viewerText;
};

// The standards lie on peak = 2 * concentration, so an unknown peak of 5 must give 5 / 2 = 2.5.
// The rest checks that the plot goes to the display arrays and texts and leaves the measured data
// alone.
TEST_F(AnalysisCommand, CalibrationPlotShowsTheStandardsAndKeepsTheRawData)
{
    HeadlessDialogScript script;
    Entries(script, {{"1", "2"}, {"2", "4"}, {"3", "6"}})
        .SetText(kIdcUnknownPeak, "5")
        .SetText(kIdcXAxisTitle, "Lead")
        .SetText(kIdcXAxisUnit, "ppm")
        .SetText(kIdcYAxisTitle, "Peak")
        .SetText(kIdcYAxisUnit, "uA")
        .SetText(kIdcHeader, "Lead in water")
        .SetText(kIdcNote, "not shown")
        .Click(kIdcPlot);
    Dialogs().Script(kIddCalib, script);
    doc->OnCalibrationCurve();

    EXPECT_EQ(doc->m_xyPlot, 1);
    EXPECT_EQ(doc->m_analysisPlot, 1);
    EXPECT_EQ(doc->m_calibPlot, 1);
    EXPECT_FLOAT_EQ(g_analysisUnknownConc, 2.5f);
    EXPECT_EQ(doc->m_dataParams.pointCount, 3);
    EXPECT_EQ(doc->m_dataParams.displayFrom, 0);
    // The end of the display range equals the point count here, not the index 2 of the last point.
    EXPECT_EQ(doc->m_dataParams.displayTo, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(XDisp(i), static_cast<float>(i + 1));
        EXPECT_EQ(YDisp(i), static_cast<float>(2 * (i + 1)));
    }
    // The titles and units follow the header in fixed slots. Slot 3 must be empty even though the
    // user typed a note, because this plot does not take the note over.
    EXPECT_EQ(doc->m_dataText[2], "Lead in water");
    EXPECT_EQ(doc->m_dataText[3], "");
    EXPECT_EQ(doc->m_dataText[4], "Lead");
    EXPECT_EQ(doc->m_dataText[5], "ppm");
    EXPECT_EQ(doc->m_dataText[6], "Peak");
    EXPECT_EQ(doc->m_dataText[7], "uA");
    EXPECT_EQ(redraws, 1);
    // The measured arrays still hold the sweep of the fixture with its 100 points; the three
    // standards went to the display data alone.
    EXPECT_FLOAT_EQ(Y(10), -0.4e-6f);
    EXPECT_EQ(doc->m_params.pointCount, 100);

    // The next use starts where this one ended.
    Dialogs().Script(kIddCalib, HeadlessDialogScript()
                                    .ExpectText(kIdcEntryPeak + 2, "6")
                                    .ExpectText(kIdcHeader, "Lead in water")
                                    .PressCancel());
    doc->OnCalibrationCurve();
}

// Each case gives three points that share one coordinate, for which no usable line or axis range
// exists. The command must explain this in one box and leave the displayed data as it was.
TEST_F(AnalysisCommand, CalibrationPointsOnOneVerticalOrHorizontalLineAreNotPlotted)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> rows;
        const char* text;
    };
    const Case cases[] = {
        {{{"0", "1"}, {"0", "2"}, {"0", "3"}}, "Plot will not work if all the X points are equal."},
        {{{"1", "2"}, {"2", "2"}, {"3", "2"}}, "Plot will not work if all the Y points are equal."},
    };
    // Both cases run on the same document, so the second also shows that a refused plot leaves the
    // command usable. The redraw count is not reset between them and must still be 0 at the end.
    for (const Case& c : cases) {
        HeadlessDialogScript script;
        Entries(script, c.rows).Click(kIdcPlot);
        Dialogs().Script(kIddCalib, script);
        const Shown shown = WithBoxes(1, [&] { doc->OnCalibrationCurve(); });
        EXPECT_EQ(shown.lastText, c.text);
        // m_xyPlot reads 1 even after a refusal, so it does not tell whether a calibration plot is
        // on display; m_calibPlot does.
        EXPECT_EQ(doc->m_xyPlot, 1);
        EXPECT_EQ(doc->m_calibPlot, 0);
        EXPECT_EQ(doc->m_dataParams.pointCount, 100);
        EXPECT_EQ(redraws, 0);
    }
}

// The sample peak of 2 and the additions (1, 3), (2, 4), (3, 5) lie on y = x + 2. Slope and
// correlation are therefore 1, the intercept is 2, and the unknown concentration is intercept /
// slope = 2.
TEST_F(AnalysisCommand, StandardAdditionPlotHandsItsLineToTheView)
{
    HeadlessDialogScript script;
    script.SetText(kIdcUnknownPeak, "2");
    Entries(script, {{"1", "3"}, {"2", "4"}, {"3", "5"}}).Click(kIdcPlot);
    Dialogs().Script(kIddStdadd, script);
    doc->OnStandardAddition();
    EXPECT_EQ(doc->m_stdAddPlot, 1);
    EXPECT_EQ(doc->m_analysisPlot, 1);
    EXPECT_NEAR(g_stdAddSlope, 1.0f, 1e-5f);
    EXPECT_EQ(g_stdAddIntercept, 2.0f);
    EXPECT_NEAR(g_stdAddCorrelation, 1.0f, 1e-5f);
    EXPECT_NEAR(g_analysisUnknownConc, 2.0f, 1e-5f);
    EXPECT_EQ(doc->m_dataParams.pointCount, 4);  // the sample and three additions
    // The sample itself becomes the first point, at zero addition with its own peak height; the
    // typed rows follow it.
    EXPECT_EQ(XDisp(0), 0.0f);
    EXPECT_EQ(YDisp(0), 2.0f);
}

// Builds a polarization curve whose answers are known beforehand: equilibrium at -0.3 V, a
// corrosion current of 1e-5 A and one decade of current per 0.06 V on both branches. The values
// the dialog works out must come back to these within the tolerances.
TEST_F(AnalysisCommand, CorrosionOkKeepsTheResultsAndShowsTheSegment)
{
    ExperimentParams& p = doc->m_params;
    p.technique = TechId::TAFEL;
    p.initE = -0.55f;
    p.finalE = -0.05f;
    p.sampleIntervalUsed = 0.001f;
    p.segments = 1.0f;
    p.pointCount = 501;
    for (int i = 0; i < 501; ++i) {
        // eta is the distance from equilibrium. It runs from -0.25 to 0.25 V and is zero at i =
        // 250, which is the index expected for o[4] below.
        const double eta = -0.25 + 0.001 * i;
        X(i) = static_cast<float>(-0.3 + eta);
        // The two exponentials cancel at eta = 0, so the current changes sign there. Far from it
        // one term dominates and the logarithm of the current becomes a straight line, which is
        // what the slopes are read from.
        Y(i) = static_cast<float>(1e-5 * (std::pow(10.0, eta / 0.06) - std::pow(10.0, -eta / 0.06)));
    }
    Stamp();
    // The equilibrium potential must already be filled in when the dialog opens, so it is checked
    // before the user's entries for the area and the material are typed.
    Dialogs().Script(kIddCorr, HeadlessDialogScript()
                                   .ExpectText(kIdcCorrEqPotential, "-0.300")
                                   .SetText(kIdcCorrArea, "1")
                                   .SetText(kIdcCorrFormulaWeight, "55.85")
                                   .SetText(kIdcCorrElectrons, "2")
                                   .SetText(kIdcCorrDensity, "7.87")
                                   .PressOk());
    doc->OnSpecialAnalysis();
    const auto& v = doc->m_corrosionValues;
    EXPECT_NEAR(v[3], -0.3f, 0.001f);
    EXPECT_NEAR(v[14], 1e-5f, 0.03e-5f);
    // The expectation is scaled by the current actually found, not by the ideal 1e-5. The 3 %
    // allowed for v[14] would otherwise move this value by about 0.14, far more than the 0.01
    // allowed here.
    EXPECT_NEAR(v[16], 4.566f * v[14] / 1e-5f, 0.01f);
    // One decade per 0.06 V is a slope of 1 / 0.06 = 16.67 decades per volt, negative on this
    // branch; the tolerance is 1 % of that.
    EXPECT_NEAR(v[12], -1.0f / 0.06f, 0.01f / 0.06f);  // the cathodic line falls with E
    EXPECT_EQ(doc->m_params.electrodeArea, 1.0f);
    const auto& o = doc->m_corrosionOptions;
    // The options are not stored in ascending order: o[0] and o[1] lie before the zero crossing
    // o[4], and o[2] and o[3] after it. Code that reads them by position has to keep to this
    // layout.
    EXPECT_LT(o[0], o[1]);
    EXPECT_LT(o[1], o[4]);
    EXPECT_LT(o[4], o[2]);
    EXPECT_LT(o[2], o[3]);
    EXPECT_EQ(o[4], 250);
    EXPECT_EQ(doc->m_corrosionPlot, 1);
    EXPECT_EQ(doc->m_dataParams.displayFrom, 0);
    // 0.001f is slightly more than one thousandth, so the quotient falls just short of 500 and
    // ends up as 499, although the curve has 501 points.
    EXPECT_EQ(doc->m_dataParams.displayTo, 499);  // 0.5 V / 1 mV in single precision
    EXPECT_EQ(redraws, 1);
}

// The C library on Linux prints two exponent digits, as in e-06, so the third has to be added. A
// positive value takes 11 characters and 5 spaces, a negative one 12 and 4; the report tests rely
// on this fixed width of 16 to cut out columns.
TEST(AnalysisReportFile, ValuesArePaddedToSixteenWithThreeExponentDigits)
{
    EXPECT_EQ(AnalysisReportFile::FormatValue(1.5e-6f), "1.5000e-006     ");
    EXPECT_EQ(AnalysisReportFile::FormatValue(0.0f), "0.0000e+000     ");
    EXPECT_EQ(AnalysisReportFile::FormatValue(-150.0f), "-1.5000e+002    ");
}

// Four files cover the cases of a report line: a plain peak, two peaks in the window, a technique
// that gets no line at all, and a file without a peak, which keeps its line but with a blank
// value. The window is entered from high to low, which must work as well.
TEST_F(AnalysisCommand, ReportOfOneSpeciesInCurrentMode)
{
    const fs::path a = folder.Path() / "a.bin";
    const fs::path b = folder.Path() / "b.bin";
    const fs::path it = folder.Path() / "it.bin";
    const fs::path none = folder.Path() / "none.bin";
    ASSERT_TRUE(WritePeakFile(a, {{-0.2f, 1.5e-6f}}));
    ASSERT_TRUE(WritePeakFile(b, {{-0.28f, 3e-6f}, {-0.12f, 2e-6f}}));  // the first peak in the window counts
    ASSERT_TRUE(WritePeakFile(it, {{-0.2f, 1e-6f}}, {}, 11));           // i-t data: no line
    ASSERT_TRUE(WritePeakFile(none, {{0.3f, 1e-6f}}));                   // nothing in the window
    Dialogs().Script(kIddReport, HeadlessDialogScript()
                                     .ExpectItems(kIdcReportPeakShape, {"Gaussian", "Diffusive", "Sigmoidal"})
                                     .SetText(kIdcSpeciesName, "Lead")
                                     .SetText(kIdcSpeciesEpFrom, "-0.1")
                                     .SetText(kIdcSpeciesEpTo, "-0.3")
                                     .Click(kIdcReportConc + 1)
                                     .Click(kIdcReportRun));
    WatchViewer();
    ChooseFiles({a, b, it, none});
    // No report name was typed, so the command asks before it goes on. After Yes the text is
    // written to temp.txt instead of a named file.
    const Shown shown = WithBoxes(1, [&] { doc->OnDataFileReport(); }, plat::MessageResult::Yes);
    EXPECT_EQ(shown.lastText, "Report name is not given, Report will not be saved.\nDo you still want to continue?");

    const std::vector<std::string> lines = Lines(viewerText);
    // Title, empty line, species names and one line for each of three files make six; the i-t file
    // is left out.
    ASSERT_EQ(lines.size(), 6u) << viewerText;
    EXPECT_EQ(lines[0], "Data File Report\r");
    EXPECT_EQ(lines[1], "\r");
    EXPECT_EQ(lines[2], std::string(32, ' ') + "Lead            \r");
    // Reads the 16 characters of one value column. Values start at column 35, after 32 for the
    // path and 3 for ":  ", whereas the species names above them start at 32.
    const auto value = [](const std::string& line, std::size_t column) {
        return std::stof(line.substr(column, 16));
    };
    EXPECT_EQ(lines[3].substr(0, 35), Padded(a.string(), 32) + ":  ");
    EXPECT_NEAR(value(lines[3], 35), 1.5e-6f, 0.015e-6f);
    // The extra character is the CR that stays when the text is split into lines.
    EXPECT_EQ(lines[3].size(), 35u + 16 + 1);
    EXPECT_NEAR(value(lines[4], 35), 3e-6f, 0.03e-6f);
    EXPECT_EQ(lines[5], Padded(none.string(), 32) + ":  " + std::string(16, ' ') + "\r");

    // The file holds the same text, CR LF ended, in the folder of the data files.
    const std::vector<std::uint8_t> file = apptest::ReadBytes(folder.Path() / "temp.txt");
    EXPECT_EQ(std::string(file.begin(), file.end()), viewerText);
    EXPECT_EQ(g_reportMemory.m_speciesName[0], "Lead");
    EXPECT_EQ(g_reportMemory.m_reportDataType, 1);
}

// Concentration is the mode the dialog starts in, so no mode button is clicked. Each value is
// (peak - intercept) / slope, and the lines used for it are printed below the table.
TEST_F(AnalysisCommand, ReportOfThreeSpeciesInConcentrationMode)
{
    const fs::path a = folder.Path() / "a.bin";
    ASSERT_TRUE(WritePeakFile(a, {{-0.3f, 2e-6f}, {0.0f, 4e-6f}}));
    g_fileFolder = folder.Path().string();
    HeadlessDialogScript script;
    // The first two windows each enclose one of the peaks at -0.3 and 0.0 V; the third encloses
    // none.
    const char* windows[3][2] = {{"-0.4", "-0.2"}, {"-0.1", "0.1"}, {"0.3", "0.4"}};
    for (int k = 0; k < 3; ++k) {
        script.SetText(kIdcSpeciesName + k, "S" + std::to_string(k + 1))
            .SetText(kIdcSpeciesEpFrom + k, windows[k][0])
            .SetText(kIdcSpeciesEpTo + k, windows[k][1])
            .SetText(kIdcSpeciesSlope + k, "1e-6")
            .SetText(kIdcSpeciesIntercept + k, k == 2 ? "0" : "1e-6");
    }
    script.SetText(kIdcSpeciesCount, "3")
        .SetText(kIdcConcUnit, "mM")
        .SetText(kIdcReportName, "lead")
        .SetText(kIdcReportHeader, "Water samples")
        .SetText(kIdcReportNote, "Filtered")
        .Click(kIdcReportRun);
    Dialogs().Script(kIddReport, script);
    WatchViewer();
    ChooseFiles({a});
    doc->OnDataFileReport();

    const std::vector<std::string> lines = Lines(viewerText);
    // Four lines of header and table, an empty line, a slope and an intercept for each of three
    // species, the unit and the note: 4 + 1 + 6 + 1 + 1 = 13.
    ASSERT_EQ(lines.size(), 13u) << viewerText;
    EXPECT_EQ(lines[0], "Water samples\r");
    EXPECT_EQ(lines[2], std::string(32, ' ') + Padded("S1", 16) + Padded("S2", 16) + Padded("S3", 16) + "\r");
    EXPECT_NEAR(std::stof(lines[3].substr(35, 16)), 1.0f, 0.02f);   // (2 - 1) / 1
    EXPECT_NEAR(std::stof(lines[3].substr(51, 16)), 3.0f, 0.04f);   // (4 - 1) / 1
    EXPECT_EQ(lines[3].substr(67), std::string(16, ' ') + "\r");    // no peak and no intercept
    EXPECT_EQ(lines[4], "\r");
    EXPECT_EQ(lines[5], "Slope 1 = 1.0000e-006\r");
    EXPECT_EQ(lines[6], "Intercept 1 = 1.0000e-006\r");
    EXPECT_EQ(lines[10], "Intercept 3 = 0.0000e+000\r");
    EXPECT_EQ(lines[11], "Concentration Unit: mM\r");
    EXPECT_EQ(lines[12], "Note: Filtered\r");
    EXPECT_TRUE(fs::exists(folder.Path() / "lead.txt"));
}

TEST_F(AnalysisCommand, ReportChecksTheSpeciesFromTheLastOneDown)
{
    // Species 1 has a zero slope, while species 2 has a valid one but an empty potential window.
    // The message about the window therefore belongs to species 2. The dialog stays open after the
    // refusal, so the script has to cancel it.
    Dialogs().Script(kIddReport, HeadlessDialogScript()
                                     .SetText(kIdcSpeciesCount, "2")
                                     .SetText(kIdcSpeciesSlope, "0")
                                     .SetText(kIdcSpeciesSlope + 1, "1")
                                     .Click(kIdcReportRun)
                                     .PressCancel());
    const Shown shown = WithBoxes(1, [&] { doc->OnDataFileReport(); });
    EXPECT_EQ(shown.lastText, "Ep From and Ep To can not be the same.");
    EXPECT_EQ(shown.lastCaption, "Data File Report Error");
}

// The file to protect lies beside the chosen data, while g_fileFolder still names another folder.
// The question can come up only if the command looks in the folder of the chosen files. After No
// the dialog is still open and no viewer is scripted, because none may appear.
TEST_F(AnalysisCommand, AnExistingReportBesideTheChosenFilesIsKeptWhenTheUserSaysNo)
{
    apptest::TempFolder earlier;
    g_fileFolder = earlier.Path().string();  // the data folder of an earlier command
    const fs::path data = folder.Path() / "a.bin";
    ASSERT_TRUE(WritePeakFile(data, {{-0.2f, 1e-6f}}));
    apptest::WriteBytes(folder.Path() / "old.txt", {'k'});
    Dialogs().Script(kIddReport, HeadlessDialogScript()
                                     .SetText(kIdcReportName, "old")
                                     .Click(kIdcReportConc + 1)
                                     .Click(kIdcReportRun)
                                     .PressCancel());
    ChooseFiles({data});
    const Shown shown = WithBoxes(1, [&] { doc->OnDataFileReport(); }, plat::MessageResult::No);
    EXPECT_EQ(shown.lastText, "Report name exists, Do you want to override?");
    EXPECT_EQ(apptest::ReadBytes(folder.Path() / "old.txt"), std::vector<std::uint8_t>{'k'});
    EXPECT_FALSE(fs::exists(earlier.Path() / "old.txt"));
}

// A disk that fills while the report is written: the box says so, the earlier report stays whole
// and the viewer still shows the report.
TEST_F(AnalysisCommand, AReportThatCannotBeWrittenIsReportedAndTheEarlierFileStays)
{
    const fs::path data = folder.Path() / "a.bin";
    ASSERT_TRUE(WritePeakFile(data, {{-0.2f, 1e-6f}}));
    const fs::path earlier = folder.Path() / "old.txt";
    apptest::WriteBytes(earlier, {'k'});
    Dialogs().Script(kIddReport, HeadlessDialogScript()
                                     .SetText(kIdcReportName, "old")
                                     .Click(kIdcReportConc + 1)
                                     .Click(kIdcReportRun));
    WatchViewer();
    ChooseFiles({data});
    // The answers are used in the order the boxes appear: first the question about replacing the
    // file, then the error message.
    TestUi().QueueMessageResult(plat::MessageResult::Yes);  // replace the earlier report
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    {
        // The title line with its CR LF is already 18 bytes, so a limit of 16 stops the report.
        // The inner block ends the limit before the checks below.
        const FileSizeLimit fullDisk(16);
        doc->OnDataFileReport();
    }
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[1].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[1].text,
              "Can not write " + earlier.string() + ".\nFile too large.\nThe file on disk was not changed.");
    EXPECT_EQ(apptest::ReadBytes(earlier), std::vector<std::uint8_t>{'k'});
    EXPECT_EQ(Lines(viewerText).front(), "Data File Report\r");
}

// Adds three data files whose order of selection differs from their order in time, and the dialog
// entries that the peak tests share.
class TimeDependence : public AnalysisCommand {
protected:
    // Files stamped 10:00:00, 10:05:00 and 10:02:30, selected in that order.
    std::vector<fs::path> ThreeFiles(float sign = 1.0f)
    {
        const float polarity = sign < 0 ? 1.0f : 0.0f;
        // Minutes and seconds after ten o'clock. In order of time the files are the first, the
        // third and the second, at 0, 150 and 300 s.
        const std::pair<int, int> times[] = {{0, 0}, {5, 0}, {2, 30}};
        std::vector<fs::path> paths;
        for (int i = 0; i < 3; ++i) {
            paths.push_back(folder.Path() / ("t" + std::to_string(i) + ".bin"));
            RunTime run;
            run.minute = times[i].first;
            run.second = times[i].second;
            // Heights grow with the order of selection: 1, 2 and 3 times 1e-6. Sorted by time they
            // must read 1, 3, 2, which shows that each height moved together with its time. The
            // check is an EXPECT because an ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_TRUE(WritePeakFile(paths.back(), {{-0.2f, sign * (i + 1) * 1e-6f}}, run, TechId::DPV, 0.0f,
                                      polarity));
        }
        return paths;
    }

    // Selects current mode and a window around the peak at -0.2 V, but presses no closing button:
    // each test adds its own. The list texts must match the dialog's own spelling.
    HeadlessDialogScript Window()
    {
        return HeadlessDialogScript()
            .ExpectItems(kIdcTimePeakShape, {"Gausian", "Diffusive", "Sygmoidal"})
            .SetText(kIdcTimeEpFrom, "-0.3")
            .SetText(kIdcTimeEpTo, "-0.1")
            .Click(kIdcTimeConc + 1);
    }
};

TEST_F(TimeDependence, ReportListsTheFilesInTimeOrder)
{
    const std::vector<fs::path> files = ThreeFiles();
    Dialogs().Script(kIddTimeDep, Window().SetText(kIdcTimeReportName, "series").Click(kIdcReportRun));
    WatchViewer();
    ChooseFiles(files);
    doc->OnTimeDependence();
    const std::vector<std::string> lines = Lines(viewerText);
    ASSERT_EQ(lines.size(), 6u) << viewerText;
    EXPECT_EQ(lines[0], "Time Dependence\r");
    EXPECT_EQ(lines[2], "Time (s)        Current/A\r");
    // Time in seconds since the earliest file, and the height that belongs to it.
    const float expected[3][2] = {{0.0f, 1e-6f}, {150.0f, 3e-6f}, {300.0f, 2e-6f}};
    const char* times[3] = {"0.0000e+000     ", "1.5000e+002     ", "3.0000e+002     "};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[static_cast<std::size_t>(3 + i)].substr(0, 16), times[i]);
        EXPECT_NEAR(std::stof(lines[static_cast<std::size_t>(3 + i)].substr(16, 16)), expected[i][1],
                    0.01f * expected[i][1]);
    }
    EXPECT_EQ(doc->m_timeDepPlot, 0);
    EXPECT_TRUE(fs::exists(folder.Path() / "series.txt"));
}

// With negative peaks the files carry initial polarity 1, so the search looks for minima. The
// display must keep the sign: point 1 is the file of 150 s with -3e-6 A.
TEST_F(TimeDependence, PlotFillsTheDisplayWithSignedHeights)
{
    const std::vector<fs::path> files = ThreeFiles(-1.0f);
    Dialogs().Script(kIddTimeDep, Window().Click(kIdcTimePlot));
    ChooseFiles(files);
    doc->OnTimeDependence();
    EXPECT_EQ(doc->m_timeDepPlot, 1);
    EXPECT_EQ(doc->m_analysisPlot, 1);
    // Unlike the calibration plot, this one leaves m_xyPlot at 0.
    EXPECT_EQ(doc->m_xyPlot, 0);
    ASSERT_EQ(doc->m_dataParams.pointCount, 3);
    EXPECT_EQ(XDisp(1), 150.0f);
    EXPECT_NEAR(YDisp(1), -3e-6f, 0.03e-6f);
    EXPECT_EQ(doc->m_dataText[4], "Time");
    EXPECT_EQ(doc->m_dataText[5], "sec");
    EXPECT_EQ(doc->m_dataText[6], "Peak Current");
    EXPECT_EQ(doc->m_dataText[7], "A");
    EXPECT_EQ(redraws, 1);
}

TEST(TimeDepResults, StopAtTheirCapacity)
{
    apptest::TempFolder folder;
    const fs::path path = folder.Path() / "p.bin";
    ASSERT_TRUE(WritePeakFile(path, {{-0.2f, 1e-6f}}));
    CTimeDep dialog;
    dialog.m_epFrom = -0.3f;
    dialog.m_epTo = -0.1f;
    // Setting the counter straight to the limit spares the test from processing that many files.
    // The file and the window are valid, so the capacity alone can be the reason for the refusal,
    // and the counter must not move past it.
    dialog.m_resultCount = CTimeDep::kMaxResults;
    const Shown shown = WithBoxes(1, [&] { EXPECT_FALSE(dialog.ProcessDataFile(path)); });
    EXPECT_EQ(shown.lastText, "Exceeds maximum allow points.");
    EXPECT_EQ(dialog.m_resultCount, CTimeDep::kMaxResults);
}

// The cut is made at the first dot after the last slash: "run.3.bin" becomes "run", while the dot
// in the folder "v1.2" stays. A search over the whole path would cut the folder name.
TEST(TimeDepBaseName, CutsOnlyTheFileName)
{
    EXPECT_EQ(TimeDepBaseName("/data/v1.2/run.3.bin"), "/data/v1.2/run");
    EXPECT_EQ(TimeDepBaseName("/data/v1.2/run"), "/data/v1.2/run");
    EXPECT_EQ(TimeDepBaseName("series.bin"), "series");
}

// The files are flat lines of height n * 1e-6 taken one minute apart, so the single point made
// from each has a known value. The result takes its start time from the first file.
TEST_F(TimeDependence, CombineJoinsFiveFilesAsOnePointEach)
{
    for (int n = 1; n <= 5; ++n) {
        RunTime run;
        run.minute = n;
        ASSERT_TRUE(WritePeakFile(folder.Path() / ("base" + std::to_string(n) + ".bin"), {}, run, TechId::DPV,
                                  static_cast<float>(n) * 1e-6f));
    }
    const std::string base = (folder.Path() / "base").string();
    // The base name is typed with its extension, yet the inputs are base1.bin to base5.bin and the
    // result is base.bin, so the extension has to come off before the numbers are added.
    Dialogs().Script(kIddTimeDep, HeadlessDialogScript()
                                      .SetText(kIdcTimeBaseName, base + ".bin")
                                      .SetText(kIdcTimeFileCount, "5")
                                      .Click(kIdcTimeCombine)
                                      .PressCancel());
    EXPECT_EQ(WithBoxes(0, [&] { doc->OnTimeDependence(); }).count, 0u);
    CDocFile result;
    result.m_filePath = base + ".bin";
    result.m_signature = g_fileSignature;
    ASSERT_EQ(result.ReadFile(), 1);
    ASSERT_EQ(result.m_fields.pointCount, 5);
    EXPECT_EQ(result.m_fields.runMinute, 1);
    // From minute 1 to minute 5 is 4 * 60 = 240 s.
    EXPECT_EQ(result.m_fields.runTime, 240.0f);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(result.m_xData[i], 60.0f * static_cast<float>(i));
        EXPECT_NEAR(result.m_yData[i], static_cast<float>(i + 1) * 1e-6f, static_cast<float>(i + 1) * 1e-11f);
    }
}

TEST_F(TimeDependence, CombineNeedsMoreThanThreeFiles)
{
    // All three files exist and can be read, so it is their number that causes the refusal, even
    // though the message speaks of proper files not being found. No result file may be left
    // behind.
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(WritePeakFile(folder.Path() / ("few" + std::to_string(n) + ".bin"), {}));
    Dialogs().Script(kIddTimeDep, HeadlessDialogScript()
                                      .SetText(kIdcTimeBaseName, (folder.Path() / "few").string())
                                      .SetText(kIdcTimeFileCount, "3")
                                      .Click(kIdcTimeCombine)
                                      .PressCancel());
    const Shown shown = WithBoxes(1, [&] { doc->OnTimeDependence(); });
    EXPECT_EQ(shown.lastText, "No proper data files are found.");
    EXPECT_FALSE(fs::exists(folder.Path() / "few.bin"));
}

}  // namespace

namespace {

TEST_F(TimeDependence, ConcentrationReportUsesTheCalibrationLine)
{
    const std::vector<fs::path> files = ThreeFiles();
    Dialogs().Script(kIddTimeDep, HeadlessDialogScript()
                                      .SetText(kIdcTimeEpFrom, "-0.3")
                                      .SetText(kIdcTimeEpTo, "-0.1")
                                      .SetText(kIdcTimeSlope, "1e-6")
                                      .SetText(kIdcTimeIntercept, "0")
                                      .SetText(kIdcTimeYAxisUnit, "mM")
                                      .SetText(kIdcTimeReportName, "conc")
                                      .Click(kIdcReportRun));
    WatchViewer();
    ChooseFiles(files);
    doc->OnTimeDependence();
    const std::vector<std::string> lines = Lines(viewerText);
    ASSERT_EQ(lines.size(), 9u) << viewerText;
    EXPECT_EQ(lines[2], "Time (s)        Concentration/mM\r");
    EXPECT_NEAR(std::stof(lines[4].substr(16, 16)), 3.0f, 0.03f);
    EXPECT_EQ(lines[6], "\r");
    EXPECT_EQ(lines[7], "Slope = 1.0000e-006\r");
    EXPECT_EQ(lines[8], "Intercept = 0.0000e+000\r");
}

TEST_F(TimeDependence, FolderBrowseTakesTheBaseNameAndItsFolder)
{
    // Nothing is created at this path; the test uses just its name. The dots in both the folder
    // and the file show that the base name is cut in the file name alone.
    const fs::path chosen = folder.Path() / "v1.2" / "run.3.bin";
    Dialogs().Script(kIddTimeDep, HeadlessDialogScript()
                                      .Click(kIdcTimeFolderBrowse)
                                      .ExpectText(kIdcTimeBaseName, (folder.Path() / "v1.2" / "run").string())
                                      .PressOk());
    ChooseFiles({chosen});
    doc->OnTimeDependence();
    // With no base name entered yet, the file dialog is opened without a starting folder.
    EXPECT_EQ(TestUi().OpenFileRequests().back().folder, fs::path());
    EXPECT_EQ(g_timeDepMemory.m_baseName, (folder.Path() / "v1.2" / "run").string());
}

// 261 * 251 = 65,511 points fit, and one more file would make 65,762. The command must report the
// limit and still write a result with the files that did fit, none of them cut short.
TEST_F(TimeDependence, CombineOfAllPointsStopsBeforeTheLimit)
{
    // 261 files of 251 points fit below 65,534 points; the 262nd does not.
    constexpr int kFiles = 262;
    for (int n = 1; n <= kFiles; ++n) {
        RunTime run;
        // Carrying the minutes over into hours keeps each stamp valid and the files 60 s apart:
        // file 262 is stamped 4:22.
        run.hour = n / 60;
        run.minute = n % 60;
        ASSERT_TRUE(WritePeakFile(folder.Path() / ("all" + std::to_string(n) + ".bin"), {}, run));
    }
    // One point per file is the setting the dialog starts with, so this click turns it off and all
    // points are joined.
    Dialogs().Script(kIddTimeDep, HeadlessDialogScript()
                                      .SetText(kIdcTimeBaseName, (folder.Path() / "all").string())
                                      .SetText(kIdcTimeFileCount, std::to_string(kFiles))
                                      .Click(kIdcTimeOnePoint)
                                      .Click(kIdcTimeCombine)
                                      .PressCancel());
    const Shown shown = WithBoxes(1, [&] { doc->OnTimeDependence(); });
    EXPECT_EQ(shown.lastText, "Exceeds maximum allow points.");
    CDocFile result;
    result.m_filePath = (folder.Path() / "all.bin").string();
    result.m_signature = g_fileSignature;
    ASSERT_EQ(result.ReadFile(), 1);
    EXPECT_EQ(result.m_fields.pointCount, 261 * 251);
    EXPECT_EQ(result.m_fields.procXMath, 1);
    // The second file's points start at its run time, 60 s after the first one's.
    EXPECT_NEAR(result.m_xData[251], 60.0f, 1e-3f);
    // Within a file the points are 0.004 apart, the step its data was written with, so the second
    // point of the second file lies at 60 + 0.004.
    EXPECT_NEAR(result.m_xData[252], 60.004f, 1e-3f);
}

}  // namespace
