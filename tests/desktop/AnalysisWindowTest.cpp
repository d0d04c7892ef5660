// The Analysis menu in the real window: a calibration curve typed in and plotted, and a data file
// report shown in the "Analytical Report" viewer; the screenshots (kept by CI) show both.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Dialog.h"
#include "res/AnalysisTemplates.h"
#include "res/CommandIds.h"
#include "tests/app/AnalysisTestFiles.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using AnalysisWindowTest = ProgramWindowFixture;

// One session (each start of the program costs seconds): the calibration plot, then a report.
TEST_F(AnalysisWindowTest, CalibrationPlotThenADataFileReportInTheViewer)
{
    // The file's one peak lies at -0.2 with a height of 1.5e-6. The report dialog further down is
    // given the potential range -0.3 to -0.1, so the peak falls inside it.
    const std::filesystem::path data = Folder() / "lead-sample.bin";
    ASSERT_TRUE(analysistest::WritePeakFile(data, {{-0.2f, 1.5e-6f}}));
    StartProgram({"--cell=resistor"});
    // Declared outside the step list because the condition below fills it through a reference
    // capture, so it must live until Perform has returned.
    plat::RgbImage shown;
    std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdCalibrationCurve, "Analysis > Calibration Curve"),
        DialogShown(kIddCalib, "Calibration Curve"),
        Type(kIdcEntryConc, "1"),
        Type(kIdcEntryPeak, "2.1"),
        Type(kIdcEntryConc + 1, "2"),
        Type(kIdcEntryPeak + 1, "3.9"),
        Type(kIdcEntryConc + 2, "3"),
        Type(kIdcEntryPeak + 2, "6.2"),
        Type(kIdcEntryConc + 3, "4"),
        Type(kIdcEntryPeak + 3, "7.9"),
        Type(kIdcUnknownPeak, "5"),
        Type(kIdcXAxisTitle, "Lead"),
        Type(kIdcXAxisUnit, "ppm"),
        Type(kIdcYAxisTitle, "Peak Current"),
        Type(kIdcYAxisUnit, "uA"),
        Click(kIdcPlot, "Plot"),
        {"see the calibration plot",
         [this, &shown] {
             const CIzDoc* doc = Document();
             // The picture is read only when a calibration plot exists, no modal window is up and
             // the message queue is empty. A posted message still waiting could change the window
             // after the picture was taken.
             if (doc == nullptr || doc->m_calibPlot == 0 || !NothingModalShown() || plat::Pump().PostedCount() != 0)
                 return false;
             shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
             // What the screen shows must equal the document window's own picture, and the trace
             // must span more than a quarter of the width. A picture 803 pixels wide gives 200 by
             // integer division, so 201 columns are needed.
             return shown == DocumentWindow()->Picture() && TraceOf(shown).columns > shown.Width() / 4;
         },
         {}},
    });
    // Saved before the assertion, so a failed run leaves a picture as well, and the failure
    // message can name it.
    const std::filesystem::path plotShot = SaveScreenshot("izlab-calibration-curve.png");
    ASSERT_FALSE(failure) << *failure << "; see " << plotShot;
    // Four pairs were typed, (1, 2.1) to (4, 7.9). The unknown's peak of 5 is a separate entry and
    // does not count as a point.
    EXPECT_EQ(Document()->m_dataParams.pointCount, 4);

    std::string report;
    std::filesystem::path reportShot;
    failure = Perform({
        Menu(kIdDataFileReport, "Analysis > Data File Report"),
        DialogShown(kIddReport, "Data File Report"),
        Type(kIdcSpeciesName, "Lead"),
        Type(kIdcSpeciesEpFrom, "-0.3"),
        Type(kIdcSpeciesEpTo, "-0.1"),
        Click(kIdcReportConc + 1, "Current"),
        Type(kIdcReportName, (Folder() / "desktop-report").string()),
        Click(kIdcReportRun, "Report"),
        ChooseFile(data.string()),
        DialogShown(kIddListRep, "Analytical Report"),
        {"read the report",
         [this, &report] {
             // The text is copied out while the viewer is open, since the OK click two steps later
             // ends the dialog. The copy is what the checks after the session look at.
             report = User().ShownText(kIdcReportText);
             return report.find("Lead") != std::string::npos;
         },
         [this, &reportShot] {
             reportShot = ScreenshotFolder() / "izlab-analytical-report.png";
             return plat::SavePngFile(User().TopDialogPicture(), reportShot);
         }},
        Click(plat::kIdOk, "OK in the viewer"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure << "; see " << reportShot;
    // The value must stand directly behind the full path of the chosen file, which ties the 1.5 to
    // this data file and not to some other number in the report.
    EXPECT_NE(report.find(data.string() + ":  1.5"), std::string::npos) << report;
    // The report name was typed without an extension, yet the file is expected with .txt added.
    EXPECT_TRUE(std::filesystem::exists(Folder() / "desktop-report.txt"));
}

}  // namespace
