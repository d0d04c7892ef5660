// The graph's context menu over the states of the document, the place of the click and the tools:
// the pop-up shown item by item (ids, texts, order, separators, pictures) with its help command,
// the states that show none, and the commands only that menu offers.

#include <optional>
#include <string>
#include <vector>

#include "app/FrameGlobals.h"
#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/ContextMenuResource.h"
#include "res/StyleDialogTemplates.h"
#include "tests/view/MouseToolsKit.h"
#include "view/MenuIcons.h"

namespace {

// One line per item: "-" a separator, "id text" a command with " icon=N" and " check=N" for its
// pictures, "[text]" a nested pop-up followed by its items indented by two blanks.
void Flatten(const std::vector<plat::PopupMenuItem>& items, const std::string& indent, std::vector<std::string>& lines)
{
    // Nested items go through the same function with a longer indent, so a pop-up inside a pop-up
    // would be indented by four blanks.
    for (const plat::PopupMenuItem& item : items) {
        switch (item.kind) {
        case plat::MenuItem::Kind::Separator:
            lines.push_back(indent + "-");
            break;
        case plat::MenuItem::Kind::Popup:
            lines.push_back(indent + "[" + item.text + "]");
            Flatten(item.items, indent + "  ", lines);
            break;
        case plat::MenuItem::Kind::Command: {
            std::string line = indent + std::to_string(item.command) + " " + item.text;
            if (item.icon.id != 0) {
                line += " icon=" + std::to_string(item.icon.id);
                // The picture's file is checked here because the line text carries its id alone. A
                // mismatch is reported in the running test, and the line is still added.
                EXPECT_EQ(item.icon.file, MenuBitmapFile(item.icon.id));
            }
            if (item.checkIcon.id != 0) {
                line += " check=" + std::to_string(item.checkIcon.id);
            }
            lines.push_back(line);
            break;
        }
        }
    }
}

// The last entry is the separator after the pop-up. It has no indent, so it belongs to the first
// level and not to the File items.
const std::vector<std::string> kFileItems{"[&File]", "  57600 &New...\tCtrl+N icon=876", "  57601 &Open...\tCtrl+O icon=869",
                                          "  57604 Save &As...\tCtrl+S icon=877", "-"};

// Puts the varying items between the File pop-up and the closing Help line. An empty middle with
// Graph Options gives eight lines: five from kFileItems, the option, a separator and Help. The
// axis strip cases pass false, since their menus go straight from the File pop-up to the axis
// commands.
std::vector<std::string> DefaultWith(std::vector<std::string> middle, bool graphOptions = true)
{
    std::vector<std::string> lines = kFileItems;
    if (graphOptions) {
        lines.push_back("32819 &Graph Options... icon=868");
    }
    lines.insert(lines.end(), middle.begin(), middle.end());
    lines.push_back("-");
    lines.push_back("33120 &Help\tF1");
    return lines;
}

// One row of the state table: `set` puts the document or the globals into the state, then a click
// at `at` must show exactly `items`, in that order. A helpCommand of 0 goes with the two menus
// that have no Help line.
struct MenuCase {
    const char* state;
    std::function<void(CIzDoc&, CIzView&)> set;
    plat::Point at;  // logical point of the click
    std::vector<std::string> items;
    int helpCommand;
};

// Replaces the display of the pop-up by a hook that keeps a copy of the menu and its screen point,
// so nothing waits for a user. A test clicks or calls the view, then looks at `shown`.
class ContextMenu : public MouseTools {
protected:
    ContextMenu()
    {
        // The hook captures this fixture, so it may be called only while the fixture lives.
        g_viewHooks.trackPopupMenu = [this](const plat::PopupMenu& menu, plat::Point screen) {
            shown = menu;
            shownAt = screen;
        };
        UsePlot(TechId::IT, 0.0f, 10.0f, 0.0f, 10.0f);
    }

    // A right click at a logical point after the pointer moved there; the window's corner is at
    // the screen's (100, 50).
    void RightClick(plat::Point at)
    {
        // Forgets the menu of the previous click; otherwise a click that shows nothing would seem
        // to show the old one.
        shown.reset();
        view->OnMouseMove(Device(at.x, at.y));
        view->OnRButtonDown();
        // The result of the release decides whether a menu request follows, as on Windows, where
        // the default handling of the released right button sends the context menu message. The
        // click point goes over in screen coordinates, hence the window corner added to the device
        // point.
        if (view->OnRButtonUp()) {
            const plat::Point device = Device(at.x, at.y);
            view->OnContextMenu({device.x + 100, device.y + 50}, {100, 50});
        }
    }

    std::vector<std::string> ShownLines() const
    {
        // With no menu shown the list stays empty, which differs from all the expected lists in
        // this test's table.
        std::vector<std::string> lines;
        if (shown) {
            Flatten(shown->Items(), "", lines);
        }
        return lines;
    }

    // Empty means that the hook has not been called since the last reset.
    std::optional<plat::PopupMenu> shown;
    plat::Point shownAt;
};

// Runs a table of states through one document. The help command is compared as well as the lines,
// because the same Help item leads to different topics depending on the state.
TEST_F(ContextMenu, PopupFollowsTheState)
{
    const std::vector<std::string> duringRun{"32793 Skip Quiet/Precond/Deposit Time icon=862", "32794 Pause / Resume icon=863",
                                             "32795 Stop Run (use toolbar for real-time) icon=864"};
    // Both lists are taken by value, so duringRun stays unchanged and can serve the two run cases,
    // which differ just in the Reverse Scan line.
    const auto withHelp = [](std::vector<std::string> lines, std::vector<std::string> tail) {
        lines.insert(lines.end(), tail.begin(), tail.end());
        return lines;
    };
    // The click point picks the zone: (5000, 5000) is inside the box, (1000, 5000) left of it,
    // (5000, 1700) in the strip under it, (1700, 5000) in the strip at its left, and (9800, 9800)
    // beyond its top right corner. A case for a state that does not depend on the place uses one
    // of these points too.
    const MenuCase cases[] = {
        {"run with Reverse Scan",
         [](CIzDoc& d, CIzView&) {
             d.m_running = 1;
             d.m_params.technique = 0;
             d.m_params.scanRate = 0.1f;
         },
         {5000, 5000}, withHelp(duringRun, {"32796 &Reverse Scan icon=865", "-", "33120 &Help\tF1"}), kIdRunExperiment},
        {"run without Reverse Scan",
         [](CIzDoc& d, CIzView&) {
             d.m_running = 1;
             d.m_params.scanRate = 1.0f;
         },
         {5000, 5000}, withHelp(duringRun, {"-", "33120 &Help\tF1"}), kIdRunExperiment},
        {"after a run",
         [](CIzDoc& d, CIzView&) {
             d.m_runStarted = 1;
             d.m_plotReady = 0;
         },
         {5000, 5000}, {"32807 &Finish Experiment icon=867"}, 0},
        {"no data", [](CIzDoc& d, CIzView&) { d.m_dataParams.pointCount = 0; }, {5000, 5000},
         {"57601 &Open...\tCtrl+O icon=869", "32799 &Macro Command... icon=870", "-", "32789 &Technique... icon=871",
          "32790 &Parameters... icon=872", "32792 &Hardware Test", "-", "32793 &Run Experiment icon=862"},
         0},
        {"parallel", [](CIzDoc& d, CIzView&) { d.m_displayMode = 2; }, {5000, 5000},
         {"32819 &Graph Options... icon=868", "33119 &Manage Data Series...", "32807 &Exit Parallel Mode icon=867", "-",
          "33120 &Help\tF1"},
         kIdNewParallelPlots},
        {"baseline waits, outside the box", [](CIzDoc& d, CIzView&) { d.m_pickState[0] = 1; }, {1000, 5000},
         {"32807 &Exit Linear Baseline Correction Mode icon=867", "33120 &Help\tF1"}, kIdLinearBaseline},
        {"point drag waits, outside the box", [](CIzDoc& d, CIzView&) { d.m_pickState[1] = 1; }, {1000, 5000},
         {"32807 &Exit Data Point Modifying Mode icon=867", "33120 &Help\tF1"}, kIdPointModifying},
        {"X axis strip", [](CIzDoc&, CIzView&) {}, {5000, 1700},
         DefaultWith({"33121 &Axis Options...", "33122 &Rescale Axis"}, false), kIdPresentDataPlot},
        {"Y axis strip with Zoom In",
         [](CIzDoc& d, CIzView&) { d.m_zoomMode = 1; }, {1700, 5000},
         DefaultWith({"33121 &Axis Options...", "32813 &Exit Zoom Mode check=873"}, false), kIdZoomIn},
        {"inside the box", [](CIzDoc&, CIzView&) {}, {5000, 5000}, DefaultWith({"33123 &Insert Text..."}),
         kIdPresentDataPlot},
        {"outside the box", [](CIzDoc&, CIzView&) {}, {9800, 9800}, DefaultWith({}), kIdPresentDataPlot},
        {"outside the box with Cursor Lock", [](CIzDoc&, CIzView&) { g_graphOptionB = 1; }, {9800, 9800},
         DefaultWith({"33124 &Exit Cursor Lock (Graph Options)"}), kIdPresentDataPlot},
        {"overlay", [](CIzDoc& d, CIzView&) { d.m_displayMode = 1; }, {9800, 9800},
         DefaultWith({"33117 &Manage Data Series...", "32807 &Exit Overlay Mode icon=867"}), kIdPresentDataPlot},
        {"Zoom In inside the box", [](CIzDoc& d, CIzView&) { d.m_zoomMode = 1; }, {5000, 5000},
         DefaultWith({"33123 &Insert Text...", "32813 &Exit Zoom Mode check=873"}), kIdZoomIn},
        {"Manual Results", [](CIzDoc& d, CIzView&) { d.m_pickState[2] = 1; }, {9800, 9800},
         DefaultWith({"32814 &Exit Manual Results Mode check=874", "32815 &Peak Definition... icon=875"}),
         kIdManualResults},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.state);
        // The rows share one document and some change its technique or point count, so the plot is
        // set up again for each row.
        UsePlot(TechId::IT, 0.0f, 10.0f, 0.0f, 10.0f);
        // Flags left by the previous row would select its menu again. They have to be cleared
        // before `set` runs, as clearing them later would remove the state under test.
        doc->m_running = doc->m_runStarted = doc->m_zoomMode = doc->m_displayMode = 0;
        doc->m_pickState = {};
        g_graphOptionB = 0;
        c.set(*doc, *view);
        RightClick(c.at);
        // A missing menu ends the whole test here, so the rows after it are not tried; a wrong
        // line or help command lets the loop go on.
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(ShownLines(), c.items);
        EXPECT_EQ(view->m_helpCommand, c.helpCommand);
    }
}

// A state may block the menu in two places: the release may report that no menu is to follow, or
// the menu request itself may show nothing. The test accepts either, since it looks only at
// whether the hook was called.
TEST_F(ContextMenu, BlockingStatesShowNoMenu)
{
    const std::function<void(CIzDoc&)> blocks[] = {
        [](CIzDoc&) { g_cvFitActive = 1; },
        [](CIzDoc& d) { d.m_cvFit.m_fitRunning = 1; },
        [](CIzDoc& d) { d.m_displayMode = 3; },
        [](CIzDoc&) { g_circuitEditorShown = 1; },
        [](CIzDoc&) { g_circuitFitRunning = 1; },
        [](CIzDoc& d) {
            d.m_params.technique = 14;
            d.m_circuitEditorOn = 1;
        },
        [](CIzDoc& d) { d.m_pickState[0] = 1; },  // inside the box
        [](CIzDoc& d) { d.m_pickState[1] = 1; },
        [](CIzDoc&) { g_graphOptionB = 1; },
        [](CIzDoc& d) { d.m_params.technique = 34; },
        [](CIzDoc& d) { d.m_dataParams.technique = 23; },
    };
    // The blocks have no names, so a failure is traced by the position in the list, counted from
    // 0: 5 is the technique 14 case, which needs two fields set together.
    int index = 0;
    for (const auto& block : blocks) {
        SCOPED_TRACE(index++);
        UsePlot(TechId::IT, 0.0f, 10.0f, 0.0f, 10.0f);
        view->OnMouseMove(Device(5000, 5000));
        // These globals are set by some of the blocks and outlive the round, so they return to 0
        // before the next block is applied.
        g_cvFitActive = g_circuitEditorShown = g_circuitFitRunning = g_graphOptionB = 0;
        block(*doc);
        shown.reset();
        if (view->OnRButtonUp()) {
            view->OnContextMenu({600, 400}, {100, 50});
        }
        EXPECT_FALSE(shown.has_value());
    }
}

// The two results mean different things: true from the press says that the view has used it up,
// while true from the release lets the menu request follow. Technique 34 gives true and false, the
// ordinary technique the reverse.
TEST_F(ContextMenu, TechniqueThirtyFourConsumesTheRightButton)
{
    doc->m_params.technique = 34;
    EXPECT_TRUE(view->OnRButtonDown());
    EXPECT_FALSE(view->OnRButtonUp());
    doc->m_params.technique = TechId::IT;
    EXPECT_FALSE(view->OnRButtonDown());
    EXPECT_TRUE(view->OnRButtonUp());
}

TEST_F(ContextMenu, MenuKeyOpensAtTheWindowCorner)
{
    // The point (-1, -1) is how Windows reports a menu asked for by the keyboard. There is no
    // click to open at, so the menu appears 4 pixels in from the window corner: 100 + 4 and 50 +
    // 4.
    view->OnContextMenu({-1, -1}, {100, 50});
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shownAt, (plat::Point{104, 54}));
}

TEST_F(ContextMenu, InsertTextEditsAtTheClick)
{
    // The right click has to come first, because it stores the point that the later command uses;
    // the command itself receives no position.
    RightClick({6000, 7000});
    EXPECT_EQ(view->m_insertTextPoint, (plat::Point{6000, 7000}));
    TestDialogs().Script(kIddInstext, plat::HeadlessDialogScript().SetText(kIdcNoteText, "from the menu").PressOk());
    view->OnInsertText();
    ASSERT_EQ(doc->m_annotationCount, 1);
    // The comparison has a tolerance because the position passes through the dialog, which gives
    // it back as text.
    EXPECT_NEAR(doc->m_annotationX[0], view->LogicalToDataX(6000), 1e-5);
    EXPECT_NEAR(doc->m_annotationY[0], view->LogicalToDataY(7000), 1e-5);
}

TEST_F(ContextMenu, AxisOptionsFollowsTheStripOfTheMenu)
{
    // The click in the Y strip selects the axis for OnAxisOptions, which takes no argument. The
    // script then expects the Y title in the dialog, so an X dialog would fail.
    RightClick({1700, 5000});
    TestDialogs().Script(kIddOptionX, plat::HeadlessDialogScript().ExpectText(kIdcAxisTitle, "Y title").PressOk());
    doc->m_paramText[6] = "Y title";
    view->OnAxisOptions();
    EXPECT_EQ(TestDialogs().Runs().size(), 1u);
}

TEST_F(ContextMenu, ExitCursorLockClearsTheSettingWithoutARepaint)
{
    // The menu command only has to clear the global; the update count stays at 0 because no
    // repaint is asked for.
    g_graphOptionB = 1;
    view->OnExitCursorLock();
    EXPECT_EQ(g_graphOptionB, 0);
    EXPECT_EQ(updates, 0);
}

TEST_F(ContextMenu, RescaleAxisShowsItsHint)
{
    // The answer must be queued before the command runs, since the message box takes it during the
    // call.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    view->OnRescaleAxis();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages().back().text,
              "Left-click and drag this axis to rescale it (the mouse cursor will become a double-headed arrow).");
    EXPECT_EQ(TestUi().Messages().back().buttons, plat::MessageButtons::Ok);
}

TEST(ContextMenuItems, OnlyTheFirstLevelCountsForItemTexts)
{
    // This menu has five items at its first level. Index 0 holds the text, index 1 holds another
    // one, and index 9 lies past the end, where the answer is false even for an empty text.
    const plat::PopupMenu popup(GraphContextMenu().items[static_cast<std::size_t>(ContextPopup::Parallel)]);
    EXPECT_TRUE(CIzView::IsMenuItemText(popup, 0, "&Graph Options..."));
    EXPECT_FALSE(CIzView::IsMenuItemText(popup, 1, "&Graph Options..."));
    EXPECT_FALSE(CIzView::IsMenuItemText(popup, 9, ""));
    // An icon of 0 means that the command has no picture, the same value that Flatten tests for
    // before it writes one.
    EXPECT_EQ(GetMenuIcon(kIdZeroTime), 0);
    EXPECT_EQ(GetMenuIcon(kIdZeroCurrent), 866);
}

}  // namespace
