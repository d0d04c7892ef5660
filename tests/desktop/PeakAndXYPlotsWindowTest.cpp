// The plots that choose their data, in the real window as a user works them: the Manage Overlay
// dialog, a peak parameter plot of several files and an X-Y plot of pasted pairs; the screenshots
// (kept by CI) show the dialog and the two plots with their fitted lines.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "res/PlotDialogTemplates.h"
#include "tests/CvDataFiles.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;
class PeakAndXYPlotsWindowTest : public ProgramWindowFixture {
protected:
    // The derived plot whose flag is set is on the screen, its points drawn.
    Step PlotOf(std::int32_t CIzDoc::*flag, plat::RgbImage& shown)
    {
        return {"see the derived plot", [this, flag, &shown] {
                    const CIzDoc* doc = Document();
                    if (doc == nullptr || doc->*flag == 0 || !NothingModalShown() || plat::Pump().PostedCount() != 0)
                        return false;
                    shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
                    return shown == DocumentWindow()->Picture() && TraceOf(shown).columns > 10;
                },
                {}};
    }
};

// One session (every start of the program in this test process costs a window): the Manage
// Overlay dialog, then a peak parameter plot, then an X-Y plot of pasted pairs.
TEST_F(PeakAndXYPlotsWindowTest, ManageOverlayThenAPeakParameterPlotThenAnXYPlot)
{
    const fs::path a = WriteCv(Folder() / "a.bin", 0.1f, 1e-5f);
    const fs::path b = WriteCv(Folder() / "b.bin", 0.1f, 2e-5f);
    const fs::path c = WriteCv(Folder() / "c.bin", 0.1f, 3e-5f);
    const fs::path present = WriteCv(Folder() / "present.bin", 0.1f, 4e-5f, {a.string(), b.string(), c.string()});
    std::string chosen;
    for (float v : {0.02f, 0.05f, 0.1f, 0.2f, 0.5f}) {
        const fs::path path = WriteCv(Folder() / ("v" + std::to_string(static_cast<int>(v * 1000)) + ".bin"), v,
                                      6e-5f * std::sqrt(v));
        chosen += "\"" + path.string() + "\" ";
    }
    // Dropped on the window rather than named on the command line: a program started again in this
    // process with a file on its command line sometimes crashes as it first shows its window.
    StartProgram({"--cell=resistor"});

    fs::path shot;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(present, 1000),
        {
            WindowReady(),
            Menu(kIdManageOverlay, "Graphics > Manage Overlay"),
            DialogShown(kIddFileList, "Manage Overlay Files"),
            Choose(kIdcFileListBox, 0),
            Choose(kIdcFileListBox, 1),
            Click(kIdcFileListMoveUp, "Move Up of the first file"),
            Choose(kIdcFileListBox, 3),
            Click(kIdcFileListMoveDown, "Move Down of the last file"),
            Choose(kIdcFileListBox, 2),
            {"add row 3 to the selection", {}, [this] { return User().ChooseAlso(kIdcFileListBox, 3); }},
            Click(kIdcFileListMoveUp, "Move Up of rows 2 and 3"),
            Choose(kIdcFileListBox, 3),
            Click(kIdcFileListRemove, "Remove"),
            {"see the rows present, b, c", [this] { return User().TopDialogId() == kIddFileList; },
             [this, &shot] {
                 shot = SaveScreenshot("izlab-manage-overlay.png");
                 return true;
             }},
            Click(plat::kIdOk, "OK"),
            WindowReady(),
        },
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    // The headless ManageDialog test drives the same steps to the same list.
    EXPECT_EQ(Document()->m_overlayFileList, (std::vector<fs::path>{b, c}));
    EXPECT_EQ(Document()->m_displayMode, 1);

    plat::RgbImage shown;
    failure = Perform({
        Menu(kIdPeakParameterPlot, "Graphics > Peak Parameter Plot"),
        DialogShown(kIddPeakParameterPlot, "Peak Parameters Plot"),
        Click(kIdcPlotTypeFirst + 1, "ip vs Sqrt (Scan Rate)"),
        Type(kIdcPlotFrom, "0.1"),
        Type(kIdcPlotTo, "0.4"),
        Click(kIdcPlotSelectFiles, "Select Files"),
        ChooseFile(chosen),
        DialogShown(kIddPeakParameterPlot, "Peak Parameters Plot again"),
        Click(plat::kIdOk, "OK"),
        PlotOf(&CIzDoc::m_peakParamPlot, shown),
    });
    shot = SaveScreenshot("izlab-peak-parameter-plot.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_dataParams.pointCount, 5);
    EXPECT_NEAR(Document()->m_yDisp[4] / Document()->m_xDisp[4], 6e-5f, 1e-6f);

    fs::path dialogShot;
    failure = Perform({
        Menu(kIdXyPlot, "Graphics > X-Y Plot"),
        DialogShown(kIddXYPlot, "X-Y Plot"),
        {"paste the pairs", {}, [this] { return User().Paste(kIdcPlotFrom, "0, 1.1\n1, 2.9\n2, 5.2\n3, 6.8\n4, 9.1\n"); }},
        Type(kIdcXYXTitle, "Time"),
        Type(kIdcXYYTitle, "Charge"),
        Click(kIdcPlotLinearFit, "Linear Curve Fitting"),
        {"see the pairs in the editor", [this] { return User().ShownText(kIdcPlotFrom).find("4, 9.1") != std::string::npos; },
         [this, &dialogShot] {
             dialogShot = SaveScreenshot("izlab-xy-plot-dialog.png");
             return true;
         }},
        Click(kIdcXYPlot, "Plot"),
        PlotOf(&CIzDoc::m_analysisPlot, shown),
    });
    shot = SaveScreenshot("izlab-xy-plot.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot << " " << dialogShot;
    const CIzDoc* doc = Document();
    EXPECT_EQ(doc->m_dataParams.pointCount, 5);
    EXPECT_EQ(doc->m_xyPlot, 1);
    EXPECT_EQ(doc->m_dataText[4], "Time");
    EXPECT_FLOAT_EQ(doc->m_yDisp[4], 9.1f);
}

}  // namespace
