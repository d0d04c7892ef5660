/*
 * Checks how the tool bars and the menu bar are written to the profile and read back, from
 * whole-frame round trips down to the decoders of the stored bytes. The frame round trips build a
 * CMainFrame on a fake host, call OnCreate first and then save or restore, after which the result
 * is read from the ini file or from a second frame's bars. The ini file sits in a temporary
 * folder, while g_toolBarOptions is process-wide and outlives a frame. The last three cases need
 * no profile and work on bars, labels and bytes directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzApp.h"
#include "app/MFCToolBarZOV.h"
#include "app/MainFrame.h"
#include "app/SettingsStoreZOV.h"
#include "platform/IniProfile.h"
#include "res/CommandIds.h"
#include "res/MenuTable.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/FrameTestSupport.h"

namespace {

// Listed in the order the values are stored, because the checks compare whole key lists. The tool
// bar and the menu sections share these eight names.
const std::vector<std::string> kPaneValues{"ID",         "RectRecentFloat", "RectRecentDocked", "RecentFrameAlignment",
                                           "RecentRowIndex", "IsFloating",  "MRUWidth",         "PinState"};

// Takes head by value, so the copy is extended and the caller's list stays as it was. Nested calls
// build a section: two names, the eight pane values and IsVisible make eleven.
std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// An application with its profile in a folder of its own; the stored program version is the
// running one, so that the bar layout may be restored.
class BarState : public testing::Test {
protected:
    // SetupProfile runs on both sides of the version write, so its second call finds
    // g_programVersion already stored. AChangedProgramVersionKeepsTheStoredBars repeats that pair
    // with another number to get the opposite outcome.
    BarState()
    {
        apptest::UseProgramFolder(folder);
        app = std::make_unique<CIzApp>(appHost, folder.Path() / "izlab");
        app->SetupProfile();
        app->WriteProfileInt("CIzApp", "ProgramVersion", g_programVersion);
        app->SetupProfile();
    }

    // Builds a new object on the ini file for each call, so a check does not depend on the
    // application's own profile object.
    plat::IniProfile Profile() const { return plat::IniProfile(folder.Path() / "izlab.ini"); }

    // Members are destroyed in reverse order: the application goes first, then the host it was
    // built with, and the folder with the profile last.
    apptest::TempFolder folder;
    apptest::FakeHost appHost;
    std::unique_ptr<CIzApp> app;
};

TEST_F(BarState, SaveWritesTheSectionsAndValuesInOrder)
{
    apptest::FakeFrameHost host;
    CMainFrame frame(host);
    frame.OnCreate();
    frame.MenuBar().SetCurrentMenu(kMenuDocument);
    frame.SaveBarState();

    const plat::IniProfile profile = Profile();
    // Comparing vectors fixes the order of the names as well as their presence.
    EXPECT_EQ(profile.Keys("MFCToolBar_MFCToolBarParameters"),
              (std::vector<std::string>{"Tooltips", "ShortcutKeys", "LargeIcons", "CommandsUsage"}));
    EXPECT_EQ(profile.Keys("MFCToolBar_MFCToolBar-59392"),
              Joined(Joined({"Name", "Buttons"}, kPaneValues), {"IsVisible"}));
    EXPECT_EQ(profile.GetString("MFCToolBar_MFCToolBar-59392", "Name", ""), "Main Toolbar");
    // A menu's section name ends in the bar's control number followed by the menu number in
    // hexadecimal: 884 is 0x374, which gives 59398374.
    for (const char* menuSection : {"MFCToolBar_MFCToolBar-59398374", "MFCToolBar_MFCToolBar-593980"}) {
        EXPECT_EQ(profile.Keys(menuSection),
                  Joined(Joined({"Name", "Buttons", "OriginalItems_MenuBar", "OrigResetItems_MenuBar"}, kPaneValues),
                         {"IsVisible"}))
            << menuSection;
    }
    // Bytes as two letters per byte, low four bits first: the ID of the main tool bar in decimal.
    EXPECT_EQ(profile.GetInt("MFCToolBar_MFCToolBar-59392", "ID", 0), 59392);
    // The count takes four bytes, lowest first. 0x25 has the low half 5, written F, and the high
    // half 2, written C; the three zero bytes follow as AAAAAA.
    const std::string buttons = profile.GetString("MFCToolBar_MFCToolBar-59392", "Buttons", "");
    EXPECT_EQ(buttons.substr(0, 8), "FCAAAAAA");  // 30 buttons and 7 separators: 37 = 0x25
}

TEST_F(BarState, SavingTwiceGivesTheSameProfile)
{
    apptest::FakeFrameHost host;
    CMainFrame frame(host);
    frame.OnCreate();
    frame.SaveBarState();
    // Read before the second save, which writes to the same file. Comparing all bytes also catches
    // a repeated section or a changed order.
    const auto before = apptest::ReadBytes(folder.Path() / "izlab.ini");
    frame.SaveBarState();
    EXPECT_EQ(apptest::ReadBytes(folder.Path() / "izlab.ini"), before);
}

TEST_F(BarState, LayoutComesBackFromTheProfile)
{
    // Kept outside the block, because the first frame is gone by the time the restored bar is
    // compared with it.
    std::vector<plat::CommandId> customised;
    {
        apptest::FakeFrameHost host;
        CMainFrame frame(host);
        frame.OnCreate();
        customised = frame.MainToolBar().ButtonIds();
        customised.erase(customised.begin() + 2);  // the user removed Save As
        frame.MainToolBar().SetButtons(customised);
        BarPaneState& pane = frame.MainToolBar().Pane();
        // The negative left edge makes sure that the sign of a coordinate survives the byte
        // encoding.
        pane.rectRecentFloat = {-20, 30, 400, 90};
        pane.recentRowIndex = 2;
        pane.isFloating = 1;
        pane.isVisible = 0;
        g_toolBarOptions.largeIcons = 1;
        g_toolBarOptions.commandsUsage = {{32793, 12}, {32807, 3}};
        frame.SaveBarState();
    }
    // Without this reset the options set above would still be in memory, and the checks on them
    // would pass even if nothing were read.
    g_toolBarOptions = ToolBarOptions{};
    apptest::FakeFrameHost host;
    CMainFrame frame(host);
    frame.OnCreate();
    frame.RestoreBarState();
    EXPECT_EQ(frame.MainToolBar().ButtonIds(), customised);
    const BarPaneState& pane = frame.MainToolBar().Pane();
    EXPECT_EQ(pane.rectRecentFloat, (BarRect{-20, 30, 400, 90}));
    EXPECT_EQ(pane.recentRowIndex, 2);
    EXPECT_EQ(pane.isFloating, 1);
    EXPECT_EQ(pane.isVisible, 0);
    EXPECT_EQ(g_toolBarOptions.largeIcons, 1);
    // at() throws on a missing command, where operator[] would quietly insert a count of zero.
    EXPECT_EQ(g_toolBarOptions.commandsUsage.at(32793), 12u);
}

TEST_F(BarState, AChangedProgramVersionKeepsTheStoredBars)
{
    {
        apptest::FakeFrameHost host;
        CMainFrame frame(host);
        frame.OnCreate();
        // A single button differs from the resource layout, so the final check can tell whether
        // the stored list was applied.
        frame.MainToolBar().SetButtons({kIdFileNew});
        frame.SaveBarState();
    }
    // The lower version has to be in the profile before SetupProfile runs. RestoreBarState then
    // leaves the main tool bar with the buttons of the command table.
    app->WriteProfileInt("CIzApp", "ProgramVersion", g_programVersion - 1);
    app->SetupProfile();
    apptest::FakeFrameHost host;
    CMainFrame frame(host);
    frame.OnCreate();
    frame.RestoreBarState();
    EXPECT_EQ(frame.MainToolBar().ButtonIds(), host.commands.FindToolBar(kToolBarMain)->buttons);
}

TEST_F(BarState, DamagedOrMissingValues)
{
    apptest::FakeFrameHost host;
    CMainFrame frame(host);
    // Nothing stored: the load reports it and the bar keeps its resource layout.
    EXPECT_FALSE(frame.MainToolBar().LoadState("MFCToolBar_"));
    const std::vector<plat::CommandId> resource = frame.MainToolBar().ButtonIds();

    // A damaged button list brings back the resource layout, never an empty bar.
    app->WriteProfileString("MFCToolBar_MFCToolBar-59392", std::string("Buttons"), std::string("PPPPAB"));
    // Moves the bar away from its resource layout first; otherwise a load that did nothing would
    // pass. The six stored letters make three bytes, fewer than the four the count needs.
    frame.MainToolBar().SetButtons({kIdFileNew});
    // A damaged button list still counts as a successful load for the tool bar, whereas the menu
    // bar reports false for its damaged menu below.
    EXPECT_TRUE(frame.MainToolBar().LoadState("MFCToolBar_"));
    EXPECT_EQ(frame.MainToolBar().ButtonIds(), resource);

    // A damaged menu comes from its resource and is marked as reset.
    app->WriteProfileString("MFCToolBar_MFCToolBar-593980", std::string("Buttons"), std::string("AB"));
    frame.MenuBar().SetCurrentMenu(kMenuMainFrame);
    EXPECT_FALSE(frame.MenuBar().LoadState("MFCToolBar_"));
    EXPECT_TRUE(frame.MenuBar().WasReset(kMenuMainFrame));
    EXPECT_EQ(frame.MenuBar().Items(kMenuMainFrame).size(), 3u);
}

TEST_F(BarState, StoreTellsAbsentFromStoredValues)
{
    CSettingsStore_ZOV store;
    ASSERT_TRUE(store.CreateKey("Probe"));
    // The probe constant is itself an ordinary stored number, -30359, and must be read as present,
    // not taken for a missing value.
    ASSERT_TRUE(store.Write("Odd", CSettingsStore_ZOV::kAbsentProbeA));
    int value = 7;
    EXPECT_TRUE(store.Read("Odd", value));
    EXPECT_EQ(value, -30359);
    // Set back to 7 so that the next check shows that a failed Read leaves its output alone.
    value = 7;
    EXPECT_FALSE(store.Read("Missing", value));
    EXPECT_EQ(value, 7);
    std::string text = "kept";
    EXPECT_FALSE(store.Read("Missing", text));
    EXPECT_EQ(text, "kept");
    ASSERT_TRUE(store.Write("Empty", std::string()));
    EXPECT_TRUE(store.Read("Empty", text));
    EXPECT_EQ(text, "");
    std::uint32_t word = 0;
    // Three bytes cannot fill a 32-bit word, so ReadWord refuses the value even though the name
    // exists.
    ASSERT_TRUE(store.Write("Short", BarArchive::Bytes{1, 2, 3}));
    EXPECT_FALSE(store.ReadWord("Short", word));
    EXPECT_TRUE(store.Open(""));
    EXPECT_EQ(store.Section(), "Default");
}

// Tooltips comes first in the stored order and is absent here, so reading ends before the two
// values written below. The options keep 1 and 0 instead of taking the stored 0 and 1.
TEST_F(BarState, OptionsAreReadOnlyFromTheFirstMissingValueOn)
{
    app->WriteProfileInt("MFCToolBar_MFCToolBarParameters", "ShortcutKeys", 0);
    app->WriteProfileInt("MFCToolBar_MFCToolBarParameters", "LargeIcons", 1);
    EXPECT_FALSE(CMFCToolBarZOV::LoadParameters("MFCToolBar_"));
    EXPECT_EQ(g_toolBarOptions.shortcutKeys, 1);
    EXPECT_EQ(g_toolBarOptions.largeIcons, 0);
}

TEST(ToolBarStyles, ResetAndButtonStyles)
{
    const plat::CommandTable table = BuildCommandTable();
    CMFCToolBarZOV bar(kControlMainToolBar, kToolBarMain, kStrMainToolbar, table);
    bar.OnReset();
    const std::vector<plat::CommandId> ids = bar.ButtonIds();
    for (const plat::CommandId removed : {kIdMacroCommand, kIdAppAbout, kIdViewCustomize}) {
        EXPECT_EQ(std::count(ids.begin(), ids.end(), removed), 0) << removed;
    }
    // Exactly three fewer buttons: together with the loop above, this shows that OnReset dropped
    // nothing else.
    EXPECT_EQ(ids.size(), table.FindToolBar(kToolBarMain)->buttons.size() - 3);
    EXPECT_EQ(g_basicCommands, std::vector<std::uint16_t>{kIdPresentDataPlot});

    // A second bar is needed, because OnReset has already taken the macro button out of the first
    // one.
    CMFCToolBarZOV full(kControlMainToolBar, kToolBarMain, kStrMainToolbar, table);
    full.ApplyButtonStyles();
    const auto& buttons = full.Buttons();
    const auto macro = std::find_if(buttons.begin(), buttons.end(),
                                    [](const ToolBarButton& b) { return b.command == kIdMacroCommand; });
    // Ends the test before an end iterator could be dereferenced below.
    ASSERT_NE(macro, buttons.end());
    EXPECT_TRUE(macro->textOnly);
    EXPECT_EQ(macro->text, "Macro");
    const auto run = std::find_if(buttons.begin(), buttons.end(),
                                  [](const ToolBarButton& b) { return b.command == kIdRunExperiment; });
    EXPECT_FALSE(run->textOnly);

    CMFCToolBarZOV simulation(kControlSimulationToolBar, kToolBarSimulation, kStrSimulationToolbar, table);
    simulation.ApplyButtonStyles();
    for (const ToolBarButton& button : simulation.Buttons()) {
        // Only the rank and move buttons open a menu; the other buttons must hold 0.
        const int expected = button.command == kIdCircuitRank ? kMenuRankPopup
                             : button.command == kIdCircuitMove ? kMenuMovePopup
                                                                : 0;
        EXPECT_EQ(button.dropDownMenu, expected) << button.command;
    }
}

// The label is the part after the last newline, or the whole text when there is none. A menu
// number of -1 adds no suffix to the section name.
TEST(ToolBarStyles, TextOnlyLabels)
{
    EXPECT_EQ(CMFCToolBarZOV::TextOnlyLabel("Edit, load, save and execute macro command\nMacro"), "Macro");
    EXPECT_EQ(CMFCToolBarZOV::TextOnlyLabel("Do CV Fitting\nDo CV Fitting\nCV Fitting"), "CV Fitting");
    EXPECT_EQ(CMFCToolBarZOV::TextOnlyLabel("abc\nxyz"), "xyz");
    EXPECT_EQ(CMFCToolBarZOV::TextOnlyLabel("Delete data files"), "Delete data files");
    EXPECT_EQ(CMFCToolBarZOV::SectionName("MFCToolBar_", 59398, 884), "MFCToolBar_MFCToolBar-59398374");
    EXPECT_EQ(CMFCToolBarZOV::SectionName("MFCToolBar_", 59392, -1), "MFCToolBar_MFCToolBar-59392");
}

TEST(BarArchiveBytes, DecodersRefuseDamage)
{
    // Each input promises more than it holds: a huge count with no entries, a rectangle one byte
    // short of sixteen, one usage entry cut after its first byte, and a large menu count with
    // nothing behind it.
    EXPECT_FALSE(BarArchive::DecodeButtons({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_FALSE(BarArchive::DecodeRect(BarArchive::Bytes(15)));
    EXPECT_FALSE(BarArchive::DecodeUsage({1, 0, 0, 0, 1}));
    EXPECT_FALSE(BarArchive::DecodeMenu({0xFF, 0xFF, 0xFF, 0x7F}));
    // Copies the items, since the command table is a temporary that ends with this statement.
    const std::vector<plat::MenuItem> menu = BuildCommandTable().FindMenu(kMenuDocument)->items;
    const auto back = BarArchive::DecodeMenu(BarArchive::EncodeMenu(menu));
    ASSERT_TRUE(back);
    // Compares the encodings, so equality covers exactly what the stored form carries.
    EXPECT_EQ(BarArchive::EncodeMenu(*back), BarArchive::EncodeMenu(menu));
}

}  // namespace
