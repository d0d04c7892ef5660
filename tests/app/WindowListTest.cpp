/*
 * Exercises the window list dialog against a fake set of document windows. The dialog reaches
 * windows only through the WindowListHost interface, so the fake can record close requests,
 * arrangements, minimizing and activation for the tests to inspect. Each test builds the fake,
 * constructs the dialog on it and calls Initialise before looking at the list or the buttons.
 * Selections, clicks and double-clicks then go through the dialog's own user-input methods, and
 * the results are read from both the dialog and the fake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/WindowListDialog.h"
#include "platform/headless/HeadlessUi.h"
#include "res/WindowListTemplate.h"
#include "tests/TestEnvironment.h"

namespace {

// Document windows that remember what was done to them; a refusing window stays open.
class FakeWindows : public WindowListHost {
public:
    // Returns a copy, so later changes to the fake do not alter a list that was already handed
    // out.
    std::vector<ListedWindow> DocumentWindows() override { return windows; }
    std::intptr_t ActiveWindow() override { return active; }
    bool IsWindow(std::intptr_t handle) override { return Find(handle) != windows.end(); }
    // The map's index operator adds a missing handle as false, so a window counts as not minimized
    // until something says otherwise.
    bool IsMinimized(std::intptr_t handle) override { return minimized[handle]; }
    void Restore(std::intptr_t handle) override { minimized[handle] = false; }
    void Minimize(std::intptr_t handle) override { minimized[handle] = true; }
    void Activate(std::intptr_t handle) override { active = handle; }
    // The request is recorded even when it is refused, which lets a test see which windows were
    // asked. The handle must be in the list, because erasing the end iterator is undefined.
    void RequestClose(std::intptr_t handle) override
    {
        closeRequests.push_back(handle);
        if (!refuseClose) {
            windows.erase(Find(handle));
        }
    }
    void Arrange(Arrangement arrangement) override { arrangements.push_back(arrangement); }

    std::vector<ListedWindow>::iterator Find(std::intptr_t handle)
    {
        return std::find_if(windows.begin(), windows.end(), [handle](const ListedWindow& w) { return w.handle == handle; });
    }

    // The titles are out of order on purpose of the sort check: the dialog lists a.bin, b.bin,
    // c.bin, which are handles 2, 1, 3.
    std::vector<ListedWindow> windows{{1, "b.bin"}, {2, "a.bin"}, {3, "c.bin"}};
    std::intptr_t active = 1;
    std::map<std::intptr_t, bool> minimized;
    std::vector<std::intptr_t> closeRequests;
    std::vector<Arrangement> arrangements;
    bool refuseClose = false;
};

// Finds the line by its title, as the sorted list does not follow the order of the fake's windows.
// Returns -1 when no line has that title.
int IndexOf(const plat::Dialog& dialog, const std::string& title)
{
    for (int i = 0; i < dialog.ItemCount(kIdcWindowList); ++i) {
        if (dialog.ItemText(kIdcWindowList, i) == title) {
            return i;
        }
    }
    return -1;
}

TEST(WindowList, StartsWithTheActiveWindowSelected)
{
    FakeWindows windows;
    CMFCWindowsManagerDialogZOV dialog(windows, false);
    dialog.Initialise();
    ASSERT_EQ(dialog.ItemCount(kIdcWindowList), 3);
    EXPECT_EQ(dialog.ItemText(kIdcWindowList, 0), "a.bin");  // sorted
    EXPECT_EQ(dialog.SelectedItems(kIdcWindowList), std::vector<int>{IndexOf(dialog, "b.bin")});
    EXPECT_TRUE(dialog.IsEnabled(kIdcWindowActivate));
    EXPECT_FALSE(dialog.IsEnabled(kIdcWindowCascade));
    EXPECT_FALSE(dialog.IsEnabled(kIdcWindowTileHorizontally));
    EXPECT_TRUE(dialog.IsEnabled(kIdcWindowMinimize));
    EXPECT_FALSE(dialog.IsVisible(kIdcWindowHelp));

    // Two selected lines reverse the buttons: activating needs a single window, while tiling
    // becomes available.
    ASSERT_TRUE(dialog.UserSelectItems(kIdcWindowList, {0, 1}));
    EXPECT_FALSE(dialog.IsEnabled(kIdcWindowActivate));
    EXPECT_TRUE(dialog.IsEnabled(kIdcWindowTileVertically));
    ASSERT_TRUE(dialog.UserClick(kIdcWindowTileVertically));
    EXPECT_EQ(windows.arrangements, std::vector<WindowListHost::Arrangement>{WindowListHost::Arrangement::TileVertically});
    EXPECT_TRUE(windows.minimized[3]);  // the line not selected
    EXPECT_FALSE(windows.minimized[1]);
    EXPECT_FALSE(dialog.IsEnded());
}

// The Save button only shows an error box that points to Save As, and the list keeps its three
// lines.
TEST(WindowList, SaveNeverSaves)
{
    FakeWindows windows;
    CMFCWindowsManagerDialogZOV dialog(windows, false);
    dialog.Initialise();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ASSERT_TRUE(dialog.UserClick(kIdcWindowSave));
    const plat::MessageRequest& box = TestUi().Messages().back();
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Data not saved. Please use the Save As command.");
    EXPECT_EQ(box.icon, plat::MessageIcon::Error);
    EXPECT_EQ(dialog.ItemCount(kIdcWindowList), 3);
}

TEST(WindowList, ClosingStopsAtTheFirstRefusal)
{
    FakeWindows windows;
    windows.refuseClose = true;
    CMFCWindowsManagerDialogZOV dialog(windows, false);
    dialog.Initialise();
    ASSERT_TRUE(dialog.UserSelectItems(kIdcWindowList, {0, 2}));
    ASSERT_TRUE(dialog.UserClick(kIdcWindowClose));
    EXPECT_EQ(windows.closeRequests, std::vector<std::intptr_t>{3});  // the last line only
    EXPECT_EQ(dialog.ItemCount(kIdcWindowList), 3);

    windows.refuseClose = false;
    ASSERT_TRUE(dialog.UserSelectItems(kIdcWindowList, {0, 2}));
    ASSERT_TRUE(dialog.UserClick(kIdcWindowClose));
    // With refusal off both selected windows go, and only b.bin remains.
    EXPECT_EQ(dialog.ItemCount(kIdcWindowList), 1);
}

TEST(WindowList, DoubleClickRestoresActivatesAndCloses)
{
    FakeWindows windows;
    // Starting out minimized makes the restore step visible; without it the check below would pass
    // untouched.
    windows.minimized[3] = true;
    CMFCWindowsManagerDialogZOV dialog(windows, false);
    dialog.Initialise();
    ASSERT_TRUE(dialog.UserDoubleClick(kIdcWindowList, IndexOf(dialog, "c.bin")));
    EXPECT_FALSE(windows.minimized[3]);
    EXPECT_EQ(windows.active, 3);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.Result(), plat::kIdOk);
}

TEST(WindowList, WindowsWithoutSystemMenuOrCloseItem)
{
    FakeWindows windows;
    // These indexes follow the fake's own order, not the sorted list. The active b.bin is selected
    // at the start, so its disabled close item shows at once in the Close button.
    windows.windows[0].closeDisabled = true;   // b.bin, the active one
    windows.windows[1].readOnlyDocument = true;
    CMFCWindowsManagerDialogZOV dialog(windows, false);
    dialog.Initialise();
    EXPECT_FALSE(dialog.IsEnabled(kIdcWindowClose));
    ASSERT_TRUE(dialog.UserSelectItems(kIdcWindowList, {IndexOf(dialog, "a.bin")}));
    EXPECT_TRUE(dialog.IsEnabled(kIdcWindowClose));
    EXPECT_FALSE(dialog.IsEnabled(kIdcWindowSave));

    windows.windows[2].hasSystemMenu = false;
    // A second dialog is built because the changed window has to be seen by Initialise. Passing
    // true also shows the Help button, which the first test finds hidden with false.
    CMFCWindowsManagerDialogZOV fixed(windows, true);
    fixed.Initialise();
    EXPECT_FALSE(fixed.IsArrangeAllowed());
    EXPECT_FALSE(fixed.IsVisible(kIdcWindowCascade));
    EXPECT_FALSE(fixed.IsVisible(kIdcWindowMinimize));
    EXPECT_TRUE(fixed.IsVisible(kIdcWindowHelp));
}

}  // namespace
