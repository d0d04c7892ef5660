/*
 * Checks the command table, which holds prompts, menus, tool bars and accelerators under numeric
 * ids, and the router that hands a command to its targets. The table cases fill a table of their
 * own and look entries up again, including ids that were never added. The router cases share a
 * fixture with three fake targets whose command sets overlap. Each target writes the commands it
 * runs to one common log, so the log shows who ran what and in which order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/CommandRouter.h"
#include "platform/CommandTable.h"
#include "platform/CommandTarget.h"
#include "platform/CommandUi.h"

namespace {

// One prompt string and the two texts it must split into.
struct PromptCase {
    const char* prompt;
    const char* status;
    const char* toolTip;
};

TEST(CommandTable, PromptSplitsIntoStatusTextAndToolTip)
{
    // The first newline ends the status text and a second one ends the tool tip, so the third case
    // drops "CV Fitting". Without a newline the tool tip is empty.
    const PromptCase cases[] = {
        {"Create a new document\nNew", "Create a new document", "New"},
        {"Delete data files", "Delete data files", ""},
        {"Do CV Fitting\nDo CV Fitting\nCV Fitting", "Do CV Fitting", "Do CV Fitting"},
        {"", "", ""},
    };
    for (const PromptCase& c : cases) {
        plat::CommandTable table;
        table.SetPrompt(100, c.prompt);
        EXPECT_EQ(table.StatusPrompt(100), c.status) << c.prompt;
        EXPECT_EQ(table.ToolTip(100), c.toolTip) << c.prompt;
    }
    // An id without a prompt gives an empty string, not an error.
    EXPECT_EQ(plat::CommandTable().Prompt(5), "");
}

TEST(CommandTable, MenusAreTreesSearchedThroughTheirPopups)
{
    plat::CommandTable table;
    table.AddMenu({884,
                   {plat::MenuPopup("&File", {plat::MenuCommand(57600, "&New\tCtrl+N"), plat::MenuSeparator()}),
                    plat::MenuPopup("&View", {plat::MenuPopup("Toolbar &Options",
                                                              {plat::MenuCommand(33000, "&Add or Remove Buttons...")})})}});
    // Command 33000 lies two popups deep, so the search has to descend through &View into its
    // inner popup.
    const plat::MenuItem* nested = table.FindMenuItem(884, 33000);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->text, "&Add or Remove Buttons...");
    // The text comes back as it was added, with the ampersand and the tab before the shortcut.
    EXPECT_EQ(table.FindMenuItem(884, 57600)->text, "&New\tCtrl+N");
    EXPECT_EQ(table.FindMenuItem(884, 1), nullptr);
    EXPECT_EQ(table.FindMenuItem(128, 57600), nullptr);
    // Separators keep their place among the items and carry command 0.
    const plat::MenuItem& separator = table.FindMenu(884)->items[0].items[1];
    EXPECT_EQ(separator.kind, plat::MenuItem::Kind::Separator);
    EXPECT_EQ(separator.command, 0);
}

TEST(CommandTable, ToolBarsKeepButtonOrderWithSeparators)
{
    plat::CommandTable table;
    // A 0 among the buttons stands for a separator and must stay where it was put.
    table.AddToolBar({356, {57600, 57601, 0, 32791}});
    ASSERT_NE(table.FindToolBar(356), nullptr);
    EXPECT_EQ(table.FindToolBar(356)->buttons, (std::vector<plat::CommandId>{57600, 57601, 0, 32791}));
    EXPECT_EQ(table.FindToolBar(412), nullptr);
}

TEST(CommandTable, AcceleratorsMatchTheWholeChord)
{
    plat::CommandTable table;
    // F1 appears twice and differs only in its second flag, so a lookup that ignored the flags
    // would confuse 57670 with 57669.
    table.AddAccelerators({128,
                           {{{plat::Key::F1, false, false, false}, 57670},
                            {{plat::Key::F1, false, true, false}, 57669},
                            {{plat::Key::S, true, false, false}, 57603},
                            {{plat::Key::Insert, true, false, false}, 57634}}});
    // Flags left out of the chord count as false.
    EXPECT_EQ(table.CommandForKey(128, {plat::Key::F1}), 57670);
    EXPECT_EQ(table.CommandForKey(128, {plat::Key::F1, false, true}), 57669);
    EXPECT_EQ(table.CommandForKey(128, {plat::Key::S, true}), 57603);
    EXPECT_FALSE(table.CommandForKey(128, {plat::Key::S}));
    // A flag too many fails just as a missing one does: S matches with the first flag alone.
    EXPECT_FALSE(table.CommandForKey(128, {plat::Key::S, true, true}));
    EXPECT_FALSE(table.CommandForKey(999, {plat::Key::F1}));
}

// A target with a set of handled commands and optional update rules.
class FakeTarget : public plat::CommandTarget {
public:
    // The log is borrowed, not owned, and must outlive the target.
    FakeTarget(std::string targetName, std::vector<std::string>* commandLog, std::set<plat::CommandId> commands)
        : name(std::move(targetName)), log(commandLog), handled(std::move(commands))
    {
    }

    std::string name;
    std::vector<std::string>* log;
    std::set<plat::CommandId> handled;
    // By default a target declines to update, which leaves the decision to the rest of the
    // router's query.
    std::function<bool(plat::CommandId, plat::CommandUi&)> update = [](plat::CommandId, plat::CommandUi&) {
        return false;
    };

    bool OnCommand(plat::CommandId command) override
    {
        // Returning false without logging lets the router try the next target.
        if (!handled.contains(command)) {
            return false;
        }
        log->push_back(name + " " + std::to_string(command));
        return true;
    }
    bool OnUpdate(plat::CommandId command, plat::CommandUi& ui) override { return update(command, ui); }
    bool HandlesCommand(plat::CommandId command) const override { return handled.contains(command); }
};

class CommandRouterTest : public testing::Test {
protected:
    std::vector<std::string> log;
    // Commands 2 and 3 each belong to two neighbouring targets, so the logged name tells which of
    // them the router asked first. Commands 1 and 4 have a single owner.
    FakeTarget document{"document", &log, {1, 2}};
    FakeTarget frame{"frame", &log, {2, 3}};
    FakeTarget application{"application", &log, {3, 4}};
    plat::CommandRouter router;

    void SetUp() override
    {
        router.SetActiveDocument(&document);
        router.SetFrame(&frame);
        router.SetApplication(&application);
    }
};

TEST_F(CommandRouterTest, CommandGoesToTheFirstTargetThatHandlesIt)
{
    EXPECT_TRUE(router.Execute(2));
    EXPECT_TRUE(router.Execute(3));
    EXPECT_TRUE(router.Execute(4));
    EXPECT_FALSE(router.Execute(5));
    EXPECT_EQ(log, (std::vector<std::string>{"document 2", "frame 3", "application 4"}));

    // Command 2 now falls through to the frame, while 1, which only the document handled, finds no
    // taker.
    router.SetActiveDocument(nullptr);  // no document open
    EXPECT_TRUE(router.Execute(2));
    EXPECT_FALSE(router.Execute(1));
    EXPECT_EQ(log.back(), "frame 2");
}

TEST_F(CommandRouterTest, UndecidedCommandIsEnabledExactlyWhenSomeTargetHandlesIt)
{
    // No update handler decides here, so the state rests on whether a target handles the command:
    // the application takes 4, nobody takes 9.
    EXPECT_EQ(router.QueryState(4).Enabled(), true);
    EXPECT_EQ(router.QueryState(9).Enabled(), false);
    EXPECT_FALSE(router.QueryState(4).Check());  // nobody touched the check mark
}

TEST_F(CommandRouterTest, FirstUpdateHandlerDecidesAndItsLastEnableCounts)
{
    document.update = [](plat::CommandId command, plat::CommandUi& ui) {
        if (command != 2) {
            return false;
        }
        ui.Enable(true);
        ui.Enable(false);
        ui.SetCheck(1);
        return true;
    };
    // The frame would enable command 2, so a disabled result shows that the query stopped at the
    // document.
    frame.update = [](plat::CommandId, plat::CommandUi& ui) {
        ui.Enable(true);
        return true;
    };
    const plat::CommandUi state = router.QueryState(2);
    EXPECT_EQ(state.Enabled(), false);
    EXPECT_EQ(state.Check(), 1);
    EXPECT_EQ(router.QueryState(3).Enabled(), true);  // the document has no update handler for 3
}

TEST_F(CommandRouterTest, UpdateHandlerThatOnlySetsTheCheckLeavesTheCommandEnabled)
{
    // This handler accepts the command without calling Enable, and the state must still come out
    // as enabled.
    document.update = [](plat::CommandId, plat::CommandUi& ui) {
        ui.SetRadio(true);
        ui.SetText("Ch &1");
        return true;
    };
    const plat::CommandUi state = router.QueryState(1);
    EXPECT_EQ(state.Enabled(), true);
    EXPECT_EQ(state.Radio(), true);
    EXPECT_EQ(state.Text(), "Ch &1");
}

TEST_F(CommandRouterTest, UserCannotRunADisabledCommandButCodeCan)
{
    document.update = [](plat::CommandId, plat::CommandUi& ui) {
        ui.Enable(false);
        return true;
    };
    // The user path asks for the state first and never reaches OnCommand, hence the empty log.
    // Execute skips that check and runs the same command.
    EXPECT_FALSE(router.ExecuteFromUser(1));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(router.Execute(1));
    EXPECT_EQ(log, (std::vector<std::string>{"document 1"}));
    EXPECT_FALSE(router.ExecuteFromUser(9));
}

}  // namespace
