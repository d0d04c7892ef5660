// File > Print Preview in the real window after a cyclic voltammogram, with a PDF file as the
// printer chosen: the preview opens over the window without a Print dialog, the user closes it
// with Escape, and the document and its plot are as they were.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/qt/QtPrinting.h"
#include "platform/qt/QtUserInput.h"
#include "res/CommandIds.h"
#include "view/ViewGlobals.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using PrintPreviewWindowTest = ProgramWindowFixture;

TEST_F(PrintPreviewWindowTest, PreviewOpensAndClosesWithoutChangingTheDocument)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    plat::QtPrinting::UsePdfFile(Folder() / "preview.pdf");
    plat::RgbImage before;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded(), PlotShown(before)},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-print-preview-failed.png");
    const ExperimentParams setup = Document()->m_params;
    const ExperimentParams header = Document()->m_dataParams;
    const std::vector<float> y(Document()->m_yRaw.begin(), Document()->m_yRaw.begin() + header.pointCount);

    plat::RgbImage after;
    failure = Perform({
        Menu(kIdFilePrintPreview, "File > Print Preview"),
        {"see the print preview", [] { return plat::QtUserInput::PrintPreviewShown(); }, {}},
        {"press Escape in the preview", {}, [] { return plat::QtUserInput::ClosePrintPreview(); }},
        {"see the preview closed", [this] { return !plat::QtUserInput::PrintPreviewShown() && NothingModalShown(); },
         {}},
        PlotShown(after),
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-print-preview-failed.png");
    EXPECT_TRUE(Document()->m_params == setup);
    EXPECT_TRUE(Document()->m_dataParams == header);
    EXPECT_EQ(std::vector<float>(Document()->m_yRaw.begin(), Document()->m_yRaw.begin() + header.pointCount), y);
    EXPECT_EQ(after, before);
    EXPECT_EQ(g_barRefreshPending, 0) << "the screen paint after the preview refreshed the bars";
}

}  // namespace
