// Graphics > X-Y Plot through a real document: the dialog's texts kept, the points shown as an
// analysis plot alone or with other X-Y files, and the files read back by the overlay reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "files/DocFile.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "plot/XYPlot.h"
#include "res/CommandIds.h"
#include "res/PlotDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "view/ViewHooks.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;

// Gives each test a document and a counter of redraws. The hook for updating the views is replaced
// by one that only counts, so a test can tell whether the command changed the display.
class XYPlotCommand : public testing::Test {
protected:
    XYPlotCommand()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        g_viewHooks.updateAllViews = [this](CIzDoc&) { ++redraws; };
        doc = std::make_unique<CIzDoc>();
        // Marks the display with values the tests do not type in. A command that must leave the
        // display alone has to leave the 5 and the 42 as they are.
        doc->m_dataParams.pointCount = 5;
        doc->m_xDisp[0] = 42.0f;
    }

    // The script is set before the command because the dialog opens and closes inside OnCommand. A
    // failed ASSERT leaves only this function, not the test that called it.
    void Run(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddXYPlot, std::move(script));
        DocCommandTarget target(*doc);
        ASSERT_TRUE(target.OnCommand(kIdXyPlot));
    }

    // An X-Y file as the dialog saves it.
    fs::path SavedFile(const std::string& name, const std::string& pairs, const std::string& xTitle)
    {
        // Parses the pairs and then writes them, in that order, as the file is made from the
        // parsed points. The name doubles as the header, which lets a later read tell the files
        // apart.
        const fs::path path = folder.Path() / name;
        CXYPlot dialog;
        dialog.m_signature = g_fileSignature;
        dialog.SetText(kIdcXYXTitle, xTitle);
        dialog.SetText(kIdcXYHeader, name);
        dialog.m_workText = pairs;
        EXPECT_EQ(dialog.ParseData(), 1);
        EXPECT_EQ(dialog.WriteXYFile(path.string()), 1);
        return path;
    }

    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
    int redraws = 0;
};

TEST_F(XYPlotCommand, PlotShowsThePairsAsAnAnalysisPlotAndKeepsTheTexts)
{
    doc->m_xyHeader = "old header";
    // The first step checks that the dialog opens with the header kept in the document; the rest
    // replaces the texts and plots.
    Run(HeadlessDialogScript()
            .ExpectText(kIdcXYHeader, "old header")
            .SetText(kIdcPlotFrom, "0,1\n1,3\n2,5")
            .SetText(kIdcXYXTitle, "Time")
            .SetText(kIdcXYXUnit, "s")
            .SetText(kIdcXYYTitle, "Charge")
            .SetText(kIdcXYYUnit, "C")
            .SetText(kIdcXYHeader, "My plot")
            .SetText(kIdcXYNote, "a note")
            .Click(kIdcPlotLinearFit)
            .Click(kIdcXYPlot));
    EXPECT_EQ(doc->m_xyDataText, "0,1\n1,3\n2,5");
    EXPECT_EQ(doc->m_xyNote, "a note");
    EXPECT_EQ(doc->m_xyPlot, 1);
    EXPECT_EQ(doc->m_dataParams.pointCount, 3);
    EXPECT_EQ(doc->m_dataParams.displayFrom, 0);
    // The end of the range equals the point count: three pairs give 0 to 3, and the last point is
    // at index 2.
    EXPECT_EQ(doc->m_dataParams.displayTo, 3);
    EXPECT_EQ(doc->m_yDisp[2], 5.0f);
    // The texts go to fixed slots of the data text: 2 for the header, 4 for the X title and 7 for
    // the Y unit.
    EXPECT_EQ(doc->m_dataText[2], "My plot");
    EXPECT_EQ(doc->m_dataText[4], "Time");
    EXPECT_EQ(doc->m_dataText[7], "C");
    EXPECT_EQ(doc->m_analysisPlot, 1);
    EXPECT_EQ(doc->m_displayMode, 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(XYPlotCommand, PointsThatMakeNoPlotLeaveTheDisplayAsItWas)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5,1", "Plot will not work if all the X points are equal."},
        {"1,2\n3,2\n4,2", "Plot will not work if all the Y points are equal."},
    };
    for (const auto& [pairs, message] : cases) {
        // Both cases share one document, so the earlier message is cleared to make entry 0 belong
        // to the current case.
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        Run(HeadlessDialogScript().SetText(kIdcPlotFrom, pairs).Click(kIdcXYPlot));
        EXPECT_EQ(TestUi().Messages().at(0).text, message);
        EXPECT_EQ(doc->m_xyDataText, pairs);  // the texts were kept all the same
        EXPECT_EQ(doc->m_dataParams.pointCount, 5);
        EXPECT_EQ(doc->m_xDisp[0], 42.0f);
        EXPECT_EQ(doc->m_analysisPlot, 0);
        EXPECT_EQ(redraws, 0);
    }
}

// Texts typed before Cancel do not reach the document, unlike those of a refused plot, which are
// kept.
TEST_F(XYPlotCommand, CancelStoresNothing)
{
    Run(HeadlessDialogScript().SetText(kIdcXYHeader, "typed").PressCancel());
    EXPECT_TRUE(doc->m_xyHeader.empty());
    EXPECT_EQ(redraws, 0);
}

TEST_F(XYPlotCommand, OverlayPlotThenCancelKeepsThePointCount)
{
    // An empty result stands for cancelling the file dialog that follows the plot button.
    TestUi().QueueOpenFiles(std::nullopt);
    Run(HeadlessDialogScript().SetText(kIdcPlotFrom, "1,2\n2,3").Click(kIdcXYOverlayPlot));
    const plat::FileDialogRequest& request = TestUi().OpenFileRequests().at(0);
    EXPECT_EQ(request.title, "Overlay Data Display");
    EXPECT_EQ(request.fileName, "*.xy");
    EXPECT_EQ(request.filters.at(0).patterns, std::vector<std::string>{"*.xy"});
    // Two pairs were typed, but the count stays at 5: the typed points must not replace the
    // display until files have been chosen.
    EXPECT_EQ(doc->m_dataParams.pointCount, 5);
    EXPECT_EQ(doc->m_displayMode, 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(XYPlotCommand, ParallelPlotWithFilesTheDialogSavedReadsThemBack)
{
    const fs::path a = SavedFile("a.xy", "1,10\n2,20\n3,30", "Volts");
    const fs::path b = SavedFile("b.xy", "4,40\n5,50", "Amps");
    plat::FileDialogResult chosen;
    chosen.paths = {a, b};
    TestUi().QueueOpenFiles(chosen);
    Run(HeadlessDialogScript().SetText(kIdcPlotFrom, "1,2\n2,3").Click(kIdcXYParallelPlot));
    EXPECT_EQ(TestUi().OpenFileRequests().at(0).title, "Parallel Data Display");
    EXPECT_EQ(doc->m_displayMode, 2);
    EXPECT_EQ(doc->m_analysisPlot, 1);
    EXPECT_EQ(doc->m_fileListCount, 2);
    // The count is that of the two typed pairs, not the three points of a.xy; the selected files
    // are only listed at this stage.
    EXPECT_EQ(doc->m_dataParams.pointCount, 2);

    // What the overlay loader reads of each selected file while the analysis plot is shown.
    struct Expected {
        std::int32_t count;
        float lastY;
        const char* xTitle;
        const char* header;
    };
    const Expected expected[] = {{3, 30.0f, "Volts", "a.xy"}, {2, 50.0f, "Amps", "b.xy"}};
    // Starts the names to be read from the full selection. Each TakeNextSelectedFile then moves on
    // by one and leaves the path in m_currentFolder, giving a.xy first and b.xy second.
    doc->m_overlayNames = doc->m_overlayFolder;
    for (const Expected& e : expected) {
        doc->TakeNextSelectedFile();
        CDocFile file;
        ASSERT_TRUE(file.OpenForReading(doc->m_currentFolder));
        ASSERT_EQ(file.ReadXYFile(), 1);
        EXPECT_EQ(file.m_fields.pointCount, e.count);
        // The last point is at count - 1, so a.xy is checked at index 2 for 30 and b.xy at index 1
        // for 50.
        EXPECT_EQ(file.m_yData[static_cast<std::size_t>(e.count - 1)], e.lastY);
        EXPECT_EQ(file.m_text[4], e.xTitle);
        EXPECT_EQ(file.m_text[2], e.header);
    }
    EXPECT_TRUE(TestUi().Messages().empty());
}

}  // namespace
