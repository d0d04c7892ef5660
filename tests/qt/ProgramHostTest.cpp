/*
 * Runs the whole program frame in a real Qt main window and checks that the window and the
 * program's own model stay in step. Each test gets a fresh host with its main frame created,
 * drives it by commands, by direct calls or by simulated user input, and then reads back menus,
 * tabs, tool bar, status text and titles. Menus are compared as flat lists of text lines, with the
 * expected ones built from the command table. Pending events are processed between an action and a
 * check where the window catches up later. Answers to message boxes are queued before the action
 * that raises them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/MFCToolBarZOV.h"
#include "app/MainFrame.h"
#include "app/ProgramHost.h"
#include "platform/CommandTable.h"
#include "platform/MessagePump.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtMainWindow.h"
#include "macro/MacroKeyword.h"
#include "res/CommandIds.h"
#include "res/MenuTable.h"
#include "setup/SetupGlobals.h"
#include "view/ViewGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/qt/QtTestApp.h"
#include "platform/headless/HeadlessUi.h"
#include "platform/qt/QtUserInput.h"

namespace {

// One line per item, indented by depth: "popup <text>", "<id> <text>" or "-".
void Dump(const std::vector<plat::MenuItem>& items, int depth, std::vector<std::string>& lines)
{
    // The depth grows by one for each popup entered, and each level indents by two spaces: a
    // command inside a top-level popup has two spaces before its id. Callers that look for a line
    // without an indent therefore dump the popup's own items from depth 0.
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

// The menu table's menu with the open windows and "&Windows..." at the end of its Window popup,
// as the frame adds them.
std::vector<std::string> ExpectedMenu(int menuResourceId, const std::vector<std::string>& windows = {})
{
    const plat::CommandTable table = BuildCommandTable();
    const plat::Menu* menu = table.FindMenu(menuResourceId);
    if (menu == nullptr)
        return {};
    // Works on a copy, so the entries added below don't change the table's menu. An unknown menu
    // id has already returned an empty list.
    std::vector<plat::MenuItem> items = menu->items;
    for (plat::MenuItem& popup : items) {
        if (popup.kind != plat::MenuItem::Kind::Popup || popup.text != "&Window")
            continue;
        // The separator comes only with at least one window; without any, "&Windows..." directly
        // follows the table's own entries.
        if (!windows.empty())
            popup.items.push_back(plat::MenuSeparator());
        // Ids count up from 0xFF00 while the labels count from 1: the second window gets 0xFF01,
        // which is 65281 in the dump, and a label that starts with "&2 ".
        for (std::size_t index = 0; index < windows.size(); ++index)
            popup.items.push_back(plat::MenuCommand(static_cast<plat::CommandId>(0xFF00 + index),
                                                    "&" + std::to_string(index + 1) + " " + windows[index]));
        popup.items.push_back(plat::MenuCommand(kIdWindowList, "&Windows..."));
    }
    return Dump(items);
}

// Base of all tests here. GoogleTest builds a new fixture for each test, so no host is shared,
// though globals such as g_viewCount are. TestQtApp() comes before the main frame because Qt
// widgets need an application object, and a failed ASSERT in SetUp keeps the test body from
// running.
class ProgramHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestQtApp();
        ASSERT_TRUE(m_host.CreateMainFrame());
    }

    // Dereferences without a check, which relies on SetUp having created the main frame.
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
    const std::vector<std::string> expected = ExpectedMenu(kMenuDocument, {"Untitled"});
    // The sizes must agree before the loop indexes both lists; the loop then names the first line
    // that differs instead of printing two whole menus.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t line = 0; line < shown.size(); ++line)
        EXPECT_EQ(shown[line], expected[line]) << "menu line " << line;

    // Closing the only document leaves none active, so the frame's own menu must come back. The
    // events are processed first to let the close finish.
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
        // Asks the window which command a chord would run, without pressing the key or running the
        // command, so entries such as exit can be checked in the same loop.
        const std::optional<plat::CommandId> command = Main().CommandForShortcut(entry.chord);
        ASSERT_TRUE(command.has_value()) << "key for command " << entry.command;
        EXPECT_EQ(*command, entry.command);
    }
}

TEST_F(ProgramHostTest, SetUpWritesTheStatusPaneAndTheDocumentTitle)
{
    CIzDoc* document = m_host.NewDocument();
    ASSERT_NE(document, nullptr);
    // The hooks must be set before they are called: the setup code reaches the status pane and the
    // title through them, and creating the host's frame and document is expected to have filled
    // them.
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
    // The count is a global, so the 2 also shows that no view of an earlier test is still counted.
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
    // A new document becomes the active one. With two open, going on from the second wraps to the
    // first, and going back from the first wraps to the second, so both directions cross an end of
    // the list.
    EXPECT_EQ(m_host.ActiveDocument(), second);
    m_host.SendCommand(kIdNextWindow);
    EXPECT_EQ(m_host.ActiveDocument(), first);
    m_host.SendCommand(kIdPreviousWindow);
    EXPECT_EQ(m_host.ActiveDocument(), second);
}

TEST_F(ProgramHostTest, HelpWithoutAHelpFileNamesTheMissingFile)
{
    ASSERT_NE(m_host.NewDocument(), nullptr);
    // Queued ahead, since the message comes up inside SendCommand and needs its answer there.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    m_host.SendCommand(kIdHelp);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Help");
    EXPECT_NE(TestUi().Messages()[0].text.find("Help file. Check to see that the file exists"), std::string::npos);
}

TEST_F(ProgramHostTest, AFileThatCannotBeReadLeavesNoDocumentBehind)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // A failed open must tell the user which file it was and leave nothing half made: no window,
    // no counted view, and still the menu of a frame without documents.
    EXPECT_EQ(m_host.OpenDocumentFile("/nonexistent/folder/data.bin"), nullptr);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_NE(TestUi().Messages()[0].text.find("/nonexistent/folder/data.bin"), std::string::npos);
    EXPECT_TRUE(Main().DocumentWindows().empty());
    EXPECT_EQ(g_viewCount, 0);
    EXPECT_EQ(Main().MenuId(), kMenuMainFrame);
}

// The entries of the popup that the menu bar shows under `title`.
std::vector<std::string> PopupLines(const plat::QtMainWindow& window, const std::string& title)
{
    for (const plat::MenuItem& popup : window.MenuBarItems()) {
        if (popup.kind == plat::MenuItem::Kind::Popup && popup.text == title)
            return Dump(popup.items);
    }
    return {};
}

// Compares whole lines, so the id, the "&" marks and the text must all match; part of a line isn't
// enough.
bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ProgramHostTest, RecentFilesStandInTheFileMenuAcrossMenuRebuilds)
{
    Main().Show();
    std::vector<std::filesystem::path> opened;
    const auto open = [&opened](const std::filesystem::path& file) { opened.push_back(file); };
    // Before a list is set, the popup shows the table's placeholder under the id that the first
    // recent file takes later.
    EXPECT_TRUE(Contains(PopupLines(Main(), "&File"), "57616 Recent File"));
    Main().SetRecentFiles({"/data/a.bin", "/data/b&c.bin"}, kIdFileRecentFile, open);
    // Each document that opens or closes rebuilds the menu bar; the old menus go later.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(m_host.NewDocument(), nullptr);
        plat::QtApplication::ProcessEvents();
        m_host.SendCommand(kIdFileClose);
        plat::QtApplication::ProcessEvents();
    }
    std::vector<std::string> file = PopupLines(Main(), "&File");
    // Ids and labels count up together from the first recent id: 57616 with "&1", 57617 with "&2".
    // The "&" in the name b&c.bin is doubled, because a single one in a menu text marks the
    // shortcut letter.
    EXPECT_TRUE(Contains(file, "57616 &1 /data/a.bin"));
    EXPECT_TRUE(Contains(file, "57617 &2 /data/b&&c.bin"));
    EXPECT_FALSE(Contains(file, "57616 Recent File"));

    Main().SetRecentFiles({"/data/c.bin"}, kIdFileRecentFile, open);
    ASSERT_NE(m_host.NewDocument(), nullptr);
    plat::QtApplication::ProcessEvents();
    // A shorter list must also take the surplus entry away: 57617 is gone, and 57616 now stands
    // for the new file.
    file = PopupLines(Main(), "&File");
    EXPECT_TRUE(Contains(file, "57616 &1 /data/c.bin"));
    EXPECT_FALSE(Contains(file, "57617 &2 /data/b&&c.bin"));
    // Choosing the entry must call the callback with the file's plain path, not with the numbered
    // menu label. The single element also shows that the menu rebuilds above opened nothing.
    ASSERT_TRUE(plat::QtUserInput::ChooseMenuCommand(Main(), kIdFileRecentFile));
    EXPECT_EQ(opened, std::vector<std::filesystem::path>{"/data/c.bin"});

    // An empty list shows the table's entry again.
    Main().SetRecentFiles({}, kIdFileRecentFile, open);
    EXPECT_TRUE(Contains(PopupLines(Main(), "&File"), "57616 Recent File"));
}

TEST_F(ProgramHostTest, TheWindowMenuListsTheOpenDocumentsWithTheActiveOneChecked)
{
    Main().Show();
    CIzDoc* first = m_host.NewDocument();
    ASSERT_NE(first, nullptr);
    m_host.SetDocumentTitle(*first, "CV & LSV");
    ASSERT_NE(m_host.NewDocument(), nullptr);
    plat::QtApplication::ProcessEvents();
    std::vector<std::string> window = PopupLines(Main(), "&Window");
    // Guards the end() - 4 below, which needs at least four lines.
    ASSERT_GE(window.size(), 4u);
    // The tail of the popup is the separator, one line per document in the order of opening, and
    // the window list command. 65280 is 0xFF00, and the "&" of the title is doubled so that it
    // shows as a character.
    EXPECT_EQ(std::vector<std::string>(window.end() - 4, window.end()),
              (std::vector<std::string>{"-", "65280 &1 CV && LSV", "65281 &2 Untitled", "216 &Windows..."}));
    // The second document is in front at this point, so choosing the first one's entry has to
    // switch the active document.
    ASSERT_TRUE(plat::QtUserInput::ChooseMenuCommand(Main(), 0xFF00));
    EXPECT_EQ(m_host.ActiveDocument(), first);
}

TEST_F(ProgramHostTest, AboutCanBeChosen)
{
    Main().Show();
    EXPECT_TRUE(plat::QtUserInput::ChooseMenuCommand(Main(), kIdAppAbout));
}

TEST_F(ProgramHostTest, CustomizeHidesAndShowsButtonsAndResetsTheBar)
{
    Main().Show();
    const auto customize = [this](std::function<bool()> choice) {
        // Starts out as a failure, so a session that never reports back fails the check below. A
        // session that ran well replaces it with an empty optional, and the text is read only when
        // the check fails.
        std::optional<std::string> failure = "the session never ran";
        // Set up before the command is sent, because the customize menu is open while SendCommand
        // runs. The choice is made once MenuOpen() is true, within a limit of ten seconds.
        plat::QtUserInput::RunSteps({{"choose in the menu", [] { return plat::QtUserInput::MenuOpen(); }, choice}},
                                    std::chrono::seconds(10),
                                    [&failure](const std::optional<std::string>& outcome) { failure = outcome; });
        m_host.SendCommand(kIdViewCustomize);
        EXPECT_FALSE(failure) << *failure;
    };
    const auto shows = [this](plat::CommandId command) {
        const std::vector<plat::CommandId> buttons = Main().ToolBarButtons(kToolBarMain);
        return std::find(buttons.begin(), buttons.end(), command) != buttons.end();
    };
    // The same entry works as a switch: the first choice takes the button off the bar, and the
    // second one further down puts it back.
    customize([] { return plat::QtUserInput::ChooseOpenMenuEntry(kIdRunExperiment); });
    EXPECT_FALSE(shows(kIdRunExperiment));
    EXPECT_TRUE(shows(kIdStopRun));
    // The frame's model keeps it for the profile.
    EXPECT_EQ(m_host.Frame()->MainToolBar().ButtonIds(), Main().ToolBarButtons(kToolBarMain));
    customize([] { return plat::QtUserInput::ChooseOpenMenuEntry(kIdRunExperiment); });
    EXPECT_TRUE(shows(kIdRunExperiment));

    // A reset takes off Macro, About and Customize, as the bar's reset does.
    customize([] { return plat::QtUserInput::ChooseOpenMenuEntry(std::string("Reset Toolbar")); });
    // The run button stays while the other two go, so the reset brings back a fixed set of buttons
    // and doesn't just empty the bar.
    EXPECT_FALSE(shows(kIdAppAbout));
    EXPECT_FALSE(shows(kIdMacroCommand));
    EXPECT_TRUE(shows(kIdRunExperiment));
}

TEST_F(ProgramHostTest, EveryButtonOfTheMainToolBarShowsAPicture)
{
    const plat::CommandTable table = BuildCommandTable();
    const plat::ToolBarLayout* bar = table.FindToolBar(kToolBarMain);
    ASSERT_NE(bar, nullptr);
    for (const plat::CommandId command : bar->buttons) {
        // An entry of 0 in the layout carries no command, so there is no button to look for.
        if (command != 0) {
            EXPECT_TRUE(plat::QtUserInput::ButtonShowsPicture(Main(), command)) << command;
        }
    }
}

TEST_F(ProgramHostTest, TheStoredBarStateIsAppliedAndWhatTheUserChangedIsCaptured)
{
    Main().Show();
    // What the profile gave the bar model: docked on the left, four buttons, large pictures.
    CMFCToolBarZOV& bar = m_host.Frame()->MainToolBar();
    // This value stands for the left side and 0x8000 for the bottom, as the two checks on it below
    // show. It only changes the model; the window follows when RestoreBarState() runs.
    bar.Pane().recentFrameAlignment = 0x1000;
    bar.SetButtons({kIdFileNew, kIdFileOpen, 0, kIdRunExperiment});
    g_toolBarOptions.largeIcons = 1;
    m_host.RestoreBarState();
    EXPECT_EQ(Main().ToolBarSide(kToolBarMain), plat::QtMainWindow::DockSide::Left);
    EXPECT_EQ(Main().ToolBarButtons(kToolBarMain),
              (std::vector<plat::CommandId>{kIdFileNew, kIdFileOpen, 0, kIdRunExperiment}));

    // The user drags the bar to the bottom; the close request keeps that for the profile.
    Main().SetToolBarSide(kToolBarMain, plat::QtMainWindow::DockSide::Bottom);
    // Changes the window's bar alone. The model takes over the side and the buttons during the
    // exit command, which is why it is read only after that.
    Main().SetToolBarButtons(kToolBarMain, {kIdRunExperiment, kIdStopRun});
    m_host.SendCommand(kIdAppExit);
    EXPECT_EQ(bar.Pane().recentFrameAlignment, 0x8000u);
    EXPECT_EQ(bar.ButtonIds(), (std::vector<plat::CommandId>{kIdRunExperiment, kIdStopRun}));
    EXPECT_EQ(bar.Pane().isVisible, 1);
}

TEST_F(ProgramHostTest, TheStatusBarShowsTheIdleTextOnceTheMenuClosed)
{
    Main().Show();
    // Pointing at a command without choosing it may put that command's own text in the pane; after
    // the events are processed the idle text must be back.
    ASSERT_TRUE(plat::QtUserInput::PointAtMenuCommand(Main(), kIdFileOpen));
    plat::QtApplication::ProcessEvents();
    EXPECT_EQ(Main().StatusText(0), "Ready");
}

TEST_F(ProgramHostTest, AMiddleClickClosesATabAndTheOtherDocumentStillFillsItsTab)
{
    Main().Show();
    CIzDoc* first = m_host.NewDocument();
    ASSERT_NE(m_host.NewDocument(), nullptr);
    plat::QtApplication::ProcessEvents();
    // Tabs count from 0, so 1 is the second document, the one in front. Closing it must bring the
    // first to the front and give it the whole tab.
    ASSERT_TRUE(plat::QtUserInput::MiddleClickTab(Main(), 1));
    plat::QtApplication::ProcessEvents();
    ASSERT_EQ(Main().DocumentWindows().size(), 1u);
    EXPECT_EQ(m_host.ActiveDocument(), first);
    EXPECT_TRUE(plat::QtUserInput::FillsItsTab(*Main().ActiveDocumentWindow()));
    // Outside any tab nothing closes.
    EXPECT_FALSE(plat::QtUserInput::MiddleClickTab(Main(), 1));
    EXPECT_EQ(Main().DocumentWindows().size(), 1u);
}

// What a macro or a series does to the document behind the one in front shows in that document's
// tab at once, not only once the tab is clicked.
TEST_F(ProgramHostTest, ATabLabelFollowsItsDocumentsTitleWhileAnotherDocumentIsInFront)
{
    apptest::QuickCalibration();
    const apptest::TempFolder folder;
    Main().Show();
    CIzDoc* behind = m_host.NewDocument();
    ASSERT_NE(behind, nullptr);
    ASSERT_NE(m_host.NewDocument(), nullptr);
    plat::QtApplication::ProcessEvents();
    ASSERT_NE(m_host.ActiveDocument(), behind);
    // The document behind was opened first, so its label is at index 0. at() throws if there are
    // no tabs, where [] would be undefined.
    const auto behindLabel = [this] { return plat::QtUserInput::TabLabels(Main()).at(0); };

    ExperimentParams& run = behind->m_params;
    run.technique = 0;
    run.pointCount = 20;
    run.initE = 0.0f, run.highE = 1.0f, run.lowE = -1.0f, run.initPolarity = 1.0f;
    run.sampleIntervalUsed = 0.01f;
    run.scanRate = 0.1f;
    run.segments = 1.0f;
    // Both ends are 1, so the run has just this one segment. Its twenty points must match
    // pointCount, and x goes from 0 to 0.19.
    run.segmentFrom = run.segmentTo = 1;
    for (std::size_t i = 0; i < 20; ++i)
        behind->m_xRaw[i] = 0.01f * static_cast<float>(i);
    // The parameters are complete and the data filled in before the header is made from them and
    // the run is shown.
    behind->CopyParamsToHeader();
    behind->ShowRunData();
    EXPECT_EQ(behindLabel(), "Run Unsaved");

    // A macro's "save:m8a" in the document behind.
    const MacroKeyword* save = FindMacroKeyword("save");
    ASSERT_NE(save, nullptr);
    // The handler takes the file name from this member, not from an argument, so it must be set
    // before the call. The name has no extension; the save adds it, and both the file on disk and
    // the tab carry "m8a.bin".
    behind->m_macroParam = (folder.Path() / "m8a").string();
    EXPECT_EQ(save->handler(*behind, *save), 1);
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "m8a.bin"));
    EXPECT_EQ(behindLabel(), "m8a.bin");

    // Without data the tab goes back to the title of an empty document. The last check makes sure
    // that none of these steps brought the document to the front, which would make the label
    // checks prove less.
    behind->DropPresentData();
    EXPECT_EQ(behindLabel(), CIzDoc::kEmptyTitle);
    EXPECT_NE(m_host.ActiveDocument(), behind);
}

TEST_F(ProgramHostTest, ShiftF1EntersTheContextHelpMode)
{
    Main().Show();
    EXPECT_EQ(Main().CommandForShortcut({plat::Key::F1, false, true, false}), kIdContextHelp);
    m_host.SendCommand(kIdContextHelp);
    EXPECT_TRUE(plat::QtUserInput::HelpPointerShown());
    // Ends the help mode again, so that its pointer doesn't stay on for the tests that follow in
    // the same process.
    plat::QtUserInput::LeaveHelpPointer();
}

}  // namespace

// Stands outside the unnamed namespace but can still use the fixture, as both are in the same
// translation unit.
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
        // The remainder restarts x halfway: points 0 to 19 run from 0.5 down to -0.45, and points
        // 20 to 39 do so again, which gives two segments of twenty points. The current rises
        // steadily from 0 to 39e-6.
        document->m_xRaw[i] = 0.5f - 0.05f * static_cast<float>(i % 20);
        document->m_yRaw[i] = 1e-6f * static_cast<float>(i);
    }
    document->CopyParamsToHeader();
    document->PreparePlotData();
    // Lets the paints caused by the new data finish first, so that the picture copied afterwards
    // is the settled one.
    plat::Pump().ProcessUntilIdle();
    m_host.SendCommand(kIdCopyToClipboard);
    // The picture is taken by a paint, not by the command itself, so the pump has to run before
    // the pending flag is back at 0 and the image is there.
    plat::Pump().ProcessUntilIdle();
    plat::QtDocumentWindow* view = Main().ActiveDocumentWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(g_clipboardCopyPending, 0);
    // The paint's own picture, pixel for pixel what the window shows.
    ASSERT_EQ(TestUi().ClipboardImages().size(), 1u);
    const plat::RgbImage& copied = TestUi().ClipboardImages().back();
    EXPECT_EQ(copied.Width(), view->ClientSize().width);
    EXPECT_EQ(copied.Height(), view->ClientSize().height);
    EXPECT_TRUE(copied == view->Picture());

    // The main window's area and the view's must differ in height, or the size check at the end
    // couldn't tell which of the two was used.
    ASSERT_NE(Main().ClientSize().height, view->ClientSize().height);
    // The flag is up only around the call, which makes the copy take the path for a running
    // experiment. It is cleared at once, so the fixture doesn't close a document that seems to be
    // running.
    document->m_running = 1;
    document->OnGraphicsCopyToClipboard();
    document->m_running = 0;
    const plat::Size area = plat::ClipboardPictureSize();
    EXPECT_GT(area.cx, 0);
    EXPECT_EQ(area.cx, Main().ClientSize().width);
    EXPECT_EQ(area.cy, Main().ClientSize().height);
}
