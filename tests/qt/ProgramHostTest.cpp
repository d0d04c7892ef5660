#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/ProgramHost.h"
#include "platform/CommandTable.h"
#include "platform/MessagePump.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtMainWindow.h"
#include "res/CommandIds.h"
#include "res/MenuTable.h"
#include "setup/SetupGlobals.h"
#include "view/ViewGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/qt/QtTestApp.h"
#include "platform/headless/HeadlessUi.h"

namespace {

// One line per item, indented by depth: "popup <text>", "<id> <text>" or "-".
void Dump(const std::vector<plat::MenuItem>& items, int depth, std::vector<std::string>& lines)
{
    for (const plat::MenuItem& item : items) {
        const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
        switch (item.kind) {
        case plat::MenuItem::Kind::Separator:
            lines.push_back(indent + "-");
            break;
        case plat::MenuItem::Kind::Command:
            lines.push_back(indent + std::to_string(item.command) + " " + item.text);
            break;
        case plat::MenuItem::Kind::Popup:
            lines.push_back(indent + "popup " + item.text);
            Dump(item.items, depth + 1, lines);
            break;
        }
    }
}

std::vector<std::string> Dump(const std::vector<plat::MenuItem>& items)
{
    std::vector<std::string> lines;
    Dump(items, 0, lines);
    return lines;
}

// The menu table's menu with "&Windows..." at the end of its Window popup, as the frame adds it.
std::vector<std::string> ExpectedMenu(int menuResourceId)
{
    const plat::CommandTable table = BuildCommandTable();
    const plat::Menu* menu = table.FindMenu(menuResourceId);
    if (menu == nullptr)
        return {};
    std::vector<plat::MenuItem> items = menu->items;
    for (plat::MenuItem& popup : items) {
        if (popup.kind == plat::MenuItem::Kind::Popup && popup.text == "&Window")
            popup.items.push_back(plat::MenuCommand(kIdWindowList, "&Windows..."));
    }
    return Dump(items);
}

class ProgramHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestQtApp();
        ASSERT_TRUE(m_host.CreateMainFrame());
    }

    plat::QtMainWindow& Main() { return *m_host.MainWindow(); }

    ProgramHost m_host;
};

TEST_F(ProgramHostTest, WithoutADocumentTheMainWindowShowsTheFrameMenu)
{
    EXPECT_EQ(Main().MenuId(), kMenuMainFrame);
    EXPECT_EQ(Dump(Main().MenuBarItems()), ExpectedMenu(kMenuMainFrame));
    EXPECT_TRUE(Main().IsToolBarShown(kToolBarMain));
    EXPECT_FALSE(Main().IsToolBarShown(kToolBarSimulation));
}

TEST_F(ProgramHostTest, ADocumentSwitchesToTheDocumentMenuAndItsLastWindowBack)
{
    CIzDoc* document = m_host.NewDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(m_host.ActiveDocument(), document);
    EXPECT_EQ(Main().MenuId(), kMenuDocument);
    const std::vector<std::string> shown = Dump(Main().MenuBarItems());
    const std::vector<std::string> expected = ExpectedMenu(kMenuDocument);
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t line = 0; line < shown.size(); ++line)
        EXPECT_EQ(shown[line], expected[line]) << "menu line " << line;

    m_host.SendCommand(kIdFileClose);
    plat::QtApplication::ProcessEvents();
    EXPECT_EQ(m_host.ActiveDocument(), nullptr);
    EXPECT_EQ(Main().MenuId(), kMenuMainFrame);
}

TEST_F(ProgramHostTest, EveryAcceleratorKeyRunsItsCommand)
{
    const plat::CommandTable table = BuildCommandTable();
    const plat::AcceleratorTable* keys = table.FindAccelerators(kAcceleratorsMain);
    ASSERT_NE(keys, nullptr);
    ASSERT_FALSE(keys->entries.empty());
    for (const plat::Accelerator& entry : keys->entries) {
        const std::optional<plat::CommandId> command = Main().CommandForShortcut(entry.chord);
        ASSERT_TRUE(command.has_value()) << "key for command " << entry.command;
        EXPECT_EQ(*command, entry.command);
    }
}

TEST_F(ProgramHostTest, SetUpWritesTheStatusPaneAndTheDocumentTitle)
{
    CIzDoc* document = m_host.NewDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(g_setupHooks.setStatusPane);
    ASSERT_TRUE(g_setupHooks.setDocumentTitle);
    g_setupHooks.setStatusPane("CV");
    EXPECT_EQ(Main().StatusText(1), "CV");
    g_setupHooks.setDocumentTitle(*document, "Cyclic Voltammetry");
    ASSERT_NE(Main().ActiveDocumentWindow(), nullptr);
    EXPECT_EQ(Main().ActiveDocumentWindow()->Title(), "Cyclic Voltammetry");
}

TEST_F(ProgramHostTest, ExitClosesEveryDocumentBeforeTheMainWindow)
{
    ASSERT_NE(m_host.NewDocument(), nullptr);
    ASSERT_NE(m_host.NewDocument(), nullptr);
    EXPECT_EQ(g_viewCount, 2);
    Main().Show();
    m_host.SendCommand(kIdAppExit);
    EXPECT_EQ(g_viewCount, 0);
    EXPECT_TRUE(Main().DocumentWindows().empty());
    EXPECT_EQ(m_host.ActiveDocument(), nullptr);
}

TEST_F(ProgramHostTest, NextWindowWrapsAroundTheOpenDocuments)
{
    CIzDoc* first = m_host.NewDocument();
    CIzDoc* second = m_host.NewDocument();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_host.ActiveDocument(), second);
    m_host.SendCommand(kIdNextWindow);
    EXPECT_EQ(m_host.ActiveDocument(), first);
    m_host.SendCommand(kIdPreviousWindow);
    EXPECT_EQ(m_host.ActiveDocument(), second);
}

TEST_F(ProgramHostTest, HelpWithoutAHelpFileNamesTheMissingFile)
{
    ASSERT_NE(m_host.NewDocument(), nullptr);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    m_host.SendCommand(kIdHelp);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Help");
    EXPECT_NE(TestUi().Messages()[0].text.find("Help file. Check to see that the file exists"), std::string::npos);
}

TEST_F(ProgramHostTest, AFileThatCannotBeReadLeavesNoDocumentBehind)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(m_host.OpenDocumentFile("/nonexistent/folder/data.bin"), nullptr);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_NE(TestUi().Messages()[0].text.find("/nonexistent/folder/data.bin"), std::string::npos);
    EXPECT_TRUE(Main().DocumentWindows().empty());
    EXPECT_EQ(g_viewCount, 0);
    EXPECT_EQ(Main().MenuId(), kMenuMainFrame);
}

}  // namespace

TEST_F(ProgramHostTest, CopyToClipboardPutsThePictureOfTheViewOrDuringARunOfTheMainWindowThere)
{
    Main().Resize({800, 600});
    Main().Show();
    CIzDoc* document = m_host.NewDocument();
    ASSERT_NE(document, nullptr);
    ExperimentParams& cv = document->m_params;
    cv.technique = 0;
    cv.pointCount = 40;
    cv.segments = 2.0f;
    cv.segmentFrom = 1;
    cv.segmentTo = 2;
    cv.initE = 0.5f;
    cv.highE = 0.5f;
    cv.lowE = -0.5f;
    cv.sampleIntervalUsed = 0.05f;
    for (std::size_t i = 0; i < 40; ++i) {
        document->m_xRaw[i] = 0.5f - 0.05f * static_cast<float>(i % 20);
        document->m_yRaw[i] = 1e-6f * static_cast<float>(i);
    }
    document->CopyParamsToHeader();
    document->PreparePlotData();
    plat::Pump().ProcessUntilIdle();
    m_host.SendCommand(kIdCopyToClipboard);
    plat::Pump().ProcessUntilIdle();
    plat::QtDocumentWindow* view = Main().ActiveDocumentWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(g_clipboardCopyPending, 0);
    const plat::Size copied = plat::ClipboardPictureSize();
    EXPECT_EQ(copied.cx, view->ClientSize().width);
    EXPECT_EQ(copied.cy, view->ClientSize().height);

    ASSERT_NE(Main().ClientSize().height, view->ClientSize().height);
    document->m_running = 1;
    document->OnGraphicsCopyToClipboard();
    document->m_running = 0;
    const plat::Size area = plat::ClipboardPictureSize();
    EXPECT_GT(area.cx, 0);
    EXPECT_EQ(area.cx, Main().ClientSize().width);
    EXPECT_EQ(area.cy, Main().ClientSize().height);
}
