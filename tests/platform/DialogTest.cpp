/*
 * Drives whole dialogs through the headless backend: exchange of members, command handlers,
 * nesting, lists, trees, timers and modeless windows. OuterDialog holds many kinds of control and
 * logs the commands it receives, so a test can compare what a script did with what the dialog
 * heard. A script must be registered before DoModal, which plays it and returns the dialog's
 * result. The timer tests depend on the clock and the message pump as well. After each test the
 * fixture checks that no script failed and none was left over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogBackend.h"
#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::ControlKind;
using plat::HeadlessDialogScript;
using plat::Notification;

constexpr int kValue = 201;
constexpr int kFlag = 202;
constexpr int kMixed = 203;
constexpr int kChoice = 204;
constexpr int kPort = 205;
constexpr int kOne = 206;
constexpr int kTwo = 207;
constexpr int kFiles = 208;
constexpr int kTree = 209;
constexpr int kNested = 210;
constexpr int kApply = 211;
constexpr int kHiddenEdit = 212;
constexpr int kDisabledButton = 213;
constexpr int kProgress = 214;
constexpr int kInnerEdit = 301;

// The initial states matter to the tests: the port and choice lists are filled from the template,
// the file list is empty but sorted, and one edit and one button start hidden or disabled.
const plat::DialogTemplate kOuterTemplate{
    910,
    "Outer",
    {
        {ControlKind::Label, plat::kIdStatic, "Everything a form holds:"},
        {ControlKind::Edit, kValue, "&Value (V)"},
        {ControlKind::CheckBox, kFlag, "&Flag"},
        {ControlKind::ThreeStateCheckBox, kMixed, "&Mixed"},
        {ControlKind::ComboDropList, kChoice, "&Choice", plat::kStyleNone, 0, {"A", "B", "C"}},
        {ControlKind::ComboDropDown, kPort, "&Port", plat::kStyleNone, 0, {"COM1", "COM2"}},
        {ControlKind::RadioButton, kOne, "One", plat::kGroupStart},
        {ControlKind::RadioButton, kTwo, "Two"},
        {ControlKind::ListBox, kFiles, "&Files", plat::kGroupStart | plat::kMultiSelect | plat::kSorted},
        {ControlKind::Tree, kTree, "&Techniques"},
        {ControlKind::PushButton, kNested, "&Nested..."},
        {ControlKind::PushButton, kApply, "&Apply and Close"},
        {ControlKind::Edit, kHiddenEdit, "Hidden", plat::kHidden},
        {ControlKind::PushButton, kDisabledButton, "Disabled", plat::kDisabled},
        {ControlKind::ProgressBar, kProgress, ""},
        {ControlKind::DefaultButton, plat::kIdOk, "OK"},
        {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    }};

const plat::DialogTemplate kInnerTemplate{
    920,
    "Inner",
    {
        {ControlKind::Edit, kInnerEdit, "&Name"},
        {ControlKind::DefaultButton, plat::kIdOk, "OK"},
        {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    }};

// The caller sets m_name before DoModal and reads it afterwards; the exchange binds it to the edit
// with a limit of 8 characters.
class InnerDialog : public plat::Dialog {
public:
    InnerDialog() : plat::Dialog(kInnerTemplate) {}
    std::string m_name;

protected:
    void DoDataExchange(plat::DataExchange& dx) override { dx.Text(kInnerEdit, m_name, 8); }
};

class OuterDialog : public plat::Dialog {
public:
    OuterDialog() : plat::Dialog(kOuterTemplate) {}

    float m_value = 0;
    int m_flag = 0;
    int m_mixed = 0;
    int m_choice = -1;
    int m_radio = -1;
    std::string m_innerName;
    int m_innerResult = 0;
    // The commands in the order they arrived, including those the dialog does not handle itself.
    std::vector<std::pair<int, Notification>> m_commands;

protected:
    bool OnInitDialog() override
    {
        // Carries the members into the controls first, so the changes below override them: the
        // flag ends up checked although m_flag is 0, and "Two" is checked whatever m_radio held.
        plat::Dialog::OnInitDialog();
        // Programmatic changes of every kind: none of them may reach OnCommand.
        SetText(kPort, "COM2");
        // Added out of order on purpose; the sorted list shows A.bin, b.bin, c.bin, and the
        // indices used in the tests refer to that order.
        AddItem(kFiles, "b.bin");
        AddItem(kFiles, "A.bin");
        AddItem(kFiles, "c.bin");
        SetSelection(kChoice, 2);
        SetCheck(kFlag, 1);
        CheckRadioButton(kOne, kTwo, kTwo);
        // The returned item serves as the parent of the next. The tree test relies on this order
        // of insertion, which gives the category number 1 and "CV" number 2.
        const plat::TreeItem sweep = InsertTreeItem(kTree, plat::kTreeRoot, "Potential Sweep", 65537);
        InsertTreeItem(kTree, sweep, "CV", 0);
        SetRange(kProgress, 0, 10);
        SetPosition(kProgress, 4);
        Enable(kApply, true);
        return true;
    }

    // The range of -5 to 5 given here is what the refusal message quotes. Radio is given the first
    // button of the group, so m_radio is 0 for "One" and 1 for "Two".
    void DoDataExchange(plat::DataExchange& dx) override
    {
        dx.Real(kValue, m_value, -5, 5);
        dx.Check(kFlag, m_flag);
        dx.Check(kMixed, m_mixed);
        dx.Selection(kChoice, m_choice);
        dx.Radio(kOne, m_radio);
    }

    bool OnCommand(int id, Notification notification) override
    {
        // Logged before anything is handled, so a command that opens a nested dialog is already in
        // the list while that dialog runs.
        m_commands.emplace_back(id, notification);
        if (id == kNested && notification == Notification::Clicked) {
            // A new object for each click, so a second run starts from "first" again and not from
            // the name entered before.
            InnerDialog inner;
            inner.m_name = "first";
            m_innerResult = inner.DoModal();
            // The name is copied on OK only. The changed text in the outer edit reaches m_value
            // later, when the outer dialog is accepted.
            if (m_innerResult == plat::kIdOk) {
                m_innerName = inner.m_name;
                SetText(kValue, "1.25");
            }
            return true;
        }
        if (id == kApply && notification == Notification::Clicked) {
            // Takes the same path as the OK button, including the exchange. If a value is refused,
            // the dialog stays open and the click still counts as handled.
            OnOK();
            return true;
        }
        // Returning false leaves the command to the dialog, which is how the OK and Cancel buttons
        // keep working although they pass through here too.
        return false;
    }
};

// TearDown makes two demands on each test: no script failed, and each registered script was
// played. A dialog that did not open is noticed by the second.
class DialogRun : public testing::Test {
protected:
    void SetUp() override { plat::InstallDialogBackend(&m_dialogs); }
    void TearDown() override
    {
        EXPECT_TRUE(m_dialogs.Failures().empty());
        EXPECT_TRUE(m_dialogs.UnconsumedScripts().empty());
        plat::InstallDialogBackend(nullptr);
    }

    plat::HeadlessDialogBackend m_dialogs;
};

TEST_F(DialogRun, HandlersRunOnUserActionsOnly)
{
    OuterDialog dialog;
    m_dialogs.Script(910, HeadlessDialogScript()
                              .Run([](plat::Dialog& d) {
                                  // The cast relies on script 910 being played by an OuterDialog
                                  // in this test. The log must still be empty after all the
                                  // changes made in OnInitDialog.
                                  EXPECT_TRUE(static_cast<OuterDialog&>(d).m_commands.empty())
                                      << "initialisation changed controls without handlers";
                              })
                              .ExpectFocus(kValue)
                              .ExpectText(kPort, "COM2")
                              .ExpectCheck(kTwo, 1)
                              .SetText(kValue, "0.5")
                              .Click(kFlag)
                              .Choose(kChoice, 0)
                              .SetText(kPort, "COM7")
                              .Click(kOne)
                              .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    // Six user actions give six entries; the expectations and the Run step add none. Typing into
    // the port combo counts as a text change, not a selection change.
    const std::vector<std::pair<int, Notification>> expected = {
        {kValue, Notification::TextChanged},    {kFlag, Notification::Clicked},
        {kChoice, Notification::SelectionChanged}, {kPort, Notification::TextChanged},
        {kOne, Notification::Clicked},          {plat::kIdCancel, Notification::Clicked},
    };
    EXPECT_EQ(dialog.m_commands, expected);
    EXPECT_EQ(dialog.m_value, 0.0f) << "Cancel exchanges nothing";
    // The control had been set to entry 0, so a value of 0 here would mean that Cancel had
    // exchanged.
    EXPECT_EQ(dialog.m_choice, -1);
}

// Separates the two sources of a control's state. The value and the three-state box show what the
// members held, while flag, choice and radio show what OnInitDialog set afterwards. OK then reads
// the controls, so m_radio goes from 0 to 1 without a click.
TEST_F(DialogRun, OkExchangesTheControlsIntoTheMembers)
{
    OuterDialog dialog;
    dialog.m_value = 2.5f;
    dialog.m_mixed = 2;
    dialog.m_radio = 0;
    m_dialogs.Script(910, HeadlessDialogScript()
                              .ExpectText(kValue, "2.5")
                              .ExpectCheck(kMixed, 2)
                              .ExpectCheck(kOne, 0)  // OnInitDialog checked "Two" after the exchange
                              .SetText(kValue, "-4.75")
                              .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_value, -4.75f);
    EXPECT_EQ(dialog.m_flag, 1);
    EXPECT_EQ(dialog.m_mixed, 2);
    EXPECT_EQ(dialog.m_choice, 2);
    EXPECT_EQ(dialog.m_radio, 1);
}

// The three-state box goes 0, 1, 2 and back to 0. The plain box starts checked, because
// OnInitDialog set it, so its first click clears it. Clicking a radio button that is already
// checked leaves it checked.
TEST_F(DialogRun, ClicksCycleCheckBoxesAndKeepRadioButtonsExclusive)
{
    OuterDialog dialog;
    m_dialogs.Script(910, HeadlessDialogScript()
                              .Click(kMixed).ExpectCheck(kMixed, 1)
                              .Click(kMixed).ExpectCheck(kMixed, 2)
                              .Click(kMixed).ExpectCheck(kMixed, 0)
                              .Click(kFlag).ExpectCheck(kFlag, 0)
                              .Click(kFlag).ExpectCheck(kFlag, 1)
                              .Click(kOne).ExpectCheck(kOne, 1).ExpectCheck(kTwo, 0)
                              .Click(kOne).ExpectCheck(kOne, 1)
                              .Click(kTwo).ExpectCheck(kOne, 0).ExpectCheck(kTwo, 1)
                              .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_radio, 1);
}

TEST_F(DialogRun, RefusedOkKeepsTheDialogOpenUntilTheFieldIsCorrected)
{
    OuterDialog dialog;
    // The refusal shows a message box, and this is the answer it gets. It has to be queued before
    // the dialog runs, because the message comes up in the middle of DoModal.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    m_dialogs.Script(910, HeadlessDialogScript()
                              .SetText(kValue, "7")
                              .PressOk()
                              .ExpectFocus(kValue)
                              .ExpectWholeTextSelected(kValue)
                              .SetText(kValue, "5")
                              .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between -5 and 5.");
    EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
    EXPECT_EQ(dialog.m_value, 5.0f);
}

// The first click plays the first script for 920 and ends with OK, so the outer edit changes
// before the next outer step checks it. The second click plays the second script, which is
// cancelled; only m_innerResult changes then.
TEST_F(DialogRun, AHandlerRunsANestedModalDialog)
{
    OuterDialog dialog;
    m_dialogs.Script(910, HeadlessDialogScript()
                              .Click(kNested)
                              .ExpectText(kValue, "1.25")
                              .Click(kNested)
                              .PressOk());
    m_dialogs.Script(920,
                     HeadlessDialogScript().ExpectText(kInnerEdit, "first").SetText(kInnerEdit, "second").PressOk());
    m_dialogs.Script(920, HeadlessDialogScript().SetText(kInnerEdit, "third").PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_innerName, "second") << "the cancelled second run copied nothing";
    EXPECT_EQ(dialog.m_innerResult, plat::kIdCancel);
    EXPECT_EQ(dialog.m_value, 1.25f);
    // Runs are listed in the order they opened, so the outer one is first although it ended last.
    ASSERT_EQ(m_dialogs.Runs().size(), 3u);
    EXPECT_EQ(m_dialogs.Runs()[0].dialogId, 910);
    EXPECT_EQ(m_dialogs.Runs()[1].dialogId, 920);
    EXPECT_EQ(m_dialogs.Runs()[1].result, plat::kIdOk);
    EXPECT_EQ(m_dialogs.Runs()[2].result, plat::kIdCancel);
    EXPECT_EQ(m_dialogs.Runs()[0].result, plat::kIdOk);
}

// The script has no OK step: the second click on Apply is what ends the dialog. The first fails on
// "x", which is not a number and gives a different message from a number out of range.
TEST_F(DialogRun, AHandlerCanPressOkItself)
{
    OuterDialog dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    m_dialogs.Script(910, HeadlessDialogScript()
                              .SetText(kValue, "x")
                              .Click(kApply)  // refused: the dialog stays open
                              .SetText(kValue, "3")
                              .Click(kApply));
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number.");
    EXPECT_EQ(dialog.m_value, 3.0f);
}

// Covers three ways to finish without clicking: Enter with the default button in effect gives OK,
// closing the window gives Cancel, and Enter follows the focus when that is on a push button.
TEST_F(DialogRun, EnterPressesTheDefaultButtonAndTheCloseBoxCancels)
{
    OuterDialog entered;
    m_dialogs.Script(910, HeadlessDialogScript().SetText(kValue, "1").PressEnter());
    EXPECT_EQ(entered.DoModal(), plat::kIdOk);
    EXPECT_EQ(entered.m_value, 1.0f);

    OuterDialog closed;
    m_dialogs.Script(910, HeadlessDialogScript().SetText(kValue, "2").Close());
    EXPECT_EQ(closed.DoModal(), plat::kIdCancel);
    EXPECT_EQ(closed.m_value, 0.0f);

    // Enter on a focused push button presses that button.
    OuterDialog pushed;
    m_dialogs.Script(910, HeadlessDialogScript().SetText(kValue, "3").Focus(plat::kIdCancel).PressEnter());
    EXPECT_EQ(pushed.DoModal(), plat::kIdCancel);
}

TEST_F(DialogRun, ListsKeepSortOrderSelectionsAndItemData)
{
    OuterDialog dialog;
    m_dialogs.Script(910, HeadlessDialogScript()
                              .ExpectItems(kFiles, {"A.bin", "b.bin", "c.bin"})
                              .SelectItems(kFiles, {0, 2})
                              .Run([](plat::Dialog& d) {
                                  EXPECT_EQ(d.SelectedItems(kFiles), (std::vector<int>{0, 2}));
                                  // The data belongs to the item, not to its position. Item 1 is
                                  // b.bin; deleting A.bin moves it to index 0 with its 42, and the
                                  // selected c.bin moves from 2 to 1, so the selection {0, 2}
                                  // becomes {1}.
                                  d.SetItemData(kFiles, 1, 42);
                                  d.DeleteItem(kFiles, 0);
                                  EXPECT_EQ(d.ItemData(kFiles, 0), 42);
                                  EXPECT_EQ(d.SelectedItems(kFiles), (std::vector<int>{1}));
                                  // The text of a drop list is that of its selected entry, here
                                  // index 2 as set in OnInitDialog.
                                  EXPECT_EQ(d.Text(kChoice), "C");
                              })
                              .DoubleClick(kFiles, 0)
                              .Choose(kPort, 0)
                              .ExpectText(kPort, "COM1")
                              .PressCancel());
    dialog.DoModal();
    const std::vector<std::pair<int, Notification>> expected = {
        {kFiles, Notification::SelectionChanged}, {kFiles, Notification::SelectionChanged},
        {kFiles, Notification::DoubleClicked},    {kPort, Notification::SelectionChanged},
        {plat::kIdCancel, Notification::Clicked},
    };
    EXPECT_EQ(dialog.m_commands, expected);
}

// Items are numbered as they are inserted: 1 is the category, 2 is "CV" and 3 is "Other". Equal
// data does not merge items: two roots carry 65537.
TEST_F(DialogRun, TreesHoldItemsWithDataAndDropWholeBranches)
{
    OuterDialog dialog;
    m_dialogs.Script(910, HeadlessDialogScript()
                              .Run([](plat::Dialog& d) {
                                  const std::vector<plat::TreeItem> roots = d.TreeChildren(kTree, plat::kTreeRoot);
                                  // Guards the use of roots[0]. A failed ASSERT leaves only this
                                  // callback, not the test.
                                  ASSERT_EQ(roots.size(), 1u);
                                  EXPECT_EQ(d.TreeNodeAt(kTree, roots[0]).data, 65537);
                                  const plat::TreeItem other = d.InsertTreeItem(kTree, plat::kTreeRoot, "Other", 65537);
                                  EXPECT_TRUE(d.TreeChildren(kTree, other).empty());
                              })
                              .SelectTreeItem(kTree, 2)
                              .DoubleClick(kTree, 2)
                              .Run([](plat::Dialog& d) {
                                  EXPECT_EQ(d.TreeNodeAt(kTree, d.SelectedTreeItem(kTree)).text, "CV");
                                  d.DeleteTreeItem(kTree, 1);  // the category with its technique
                                  // The selected item 2 went with its parent, so the selection
                                  // falls back to the root value.
                                  EXPECT_EQ(d.SelectedTreeItem(kTree), plat::kTreeRoot);
                                  // The remaining item keeps its number 3; deleting others does
                                  // not renumber it.
                                  EXPECT_EQ(d.TreeChildren(kTree, plat::kTreeRoot), (std::vector<plat::TreeItem>{3}));
                              })
                              .PressCancel());
    dialog.DoModal();
    EXPECT_EQ(dialog.m_commands[0], std::make_pair(kTree, Notification::SelectionChanged));
    EXPECT_EQ(dialog.m_commands[1], std::make_pair(kTree, Notification::DoubleClicked));
}

// The User calls do what a user could do and return false when the control does not allow it. The
// same two calls on the disabled button and the hidden edit succeed once the program has enabled
// and shown them. Entry 3 does not exist because the choice list ends at index 2.
TEST_F(DialogRun, InitiallyHiddenOrDisabledControlsRefuseTheUser)
{
    OuterDialog dialog;
    m_dialogs.Script(910, HeadlessDialogScript()
                              .ExpectVisible(kHiddenEdit, false)
                              .ExpectEnabled(kDisabledButton, false)
                              .Run([](plat::Dialog& d) {
                                  EXPECT_FALSE(d.UserClick(kDisabledButton));
                                  EXPECT_FALSE(d.UserEditText(kHiddenEdit, "x"));
                                  EXPECT_FALSE(d.UserClick(kValue)) << "an edit is not clicked";
                                  EXPECT_FALSE(d.UserChoose(kChoice, 3)) << "no such entry";
                                  d.Enable(kDisabledButton);
                                  d.Show(kHiddenEdit);
                                  EXPECT_TRUE(d.UserClick(kDisabledButton));
                                  EXPECT_TRUE(d.UserEditText(kHiddenEdit, "x"));
                                  EXPECT_EQ(d.Position(kProgress), 4);
                              })
                              .PressCancel());
    dialog.DoModal();
}

// Eleven characters are typed into an edit limited to 8, so it keeps "abcdefgh". The limit comes
// from the exchange in InnerDialog, not from the template.
TEST_F(DialogRun, TypedTextStopsAtTheLimit)
{
    InnerDialog dialog;
    dialog.m_name = "abc";
    m_dialogs.Script(
        920, HeadlessDialogScript().SetText(kInnerEdit, "abcdefghijk").ExpectText(kInnerEdit, "abcdefgh").PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_name, "abcdefgh");
}

// The dialog has not been opened, yet its controls can already be addressed. An unknown id and a
// call that does not suit the kind of control are both reported as invalid arguments.
TEST_F(DialogRun, MisuseOfControlsIsReported)
{
    OuterDialog dialog;
    EXPECT_THROW(dialog.SetText(999, "x"), std::invalid_argument);
    EXPECT_THROW(dialog.SetText(kFiles, "x"), std::invalid_argument);
    EXPECT_THROW(dialog.AddItem(kValue, "x"), std::invalid_argument);
    EXPECT_THROW(dialog.Check(kValue), std::invalid_argument);
    // Done last, because the fixture has installed a backend by now and DoModal must find none to
    // throw.
    plat::InstallDialogBackend(nullptr);
    EXPECT_THROW(dialog.DoModal(), std::logic_error);
}

// A count-down in the manner of the timed prompts: one timer, a pause button, ends by itself.
constexpr int kRemaining = 401;
constexpr int kPause = 402;
constexpr unsigned kCountTimer = 2;

const plat::DialogTemplate kCountdownTemplate{
    930,
    "Countdown",
    {
        {ControlKind::Edit, kRemaining, "Remaining", plat::kDisabled},
        {ControlKind::DefaultButton, kPause, "&Pause/Resume"},
        {ControlKind::PushButton, plat::kIdCancel, "&End"},
    }};

class CountdownDialog : public plat::Dialog {
public:
    CountdownDialog() : plat::Dialog(kCountdownTemplate) {}
    // With 3 to start from and a tick each 200 ms, the dialog ends on its third tick.
    int m_remaining = 3;
    int m_ticks = 0;

protected:
    bool OnInitDialog() override
    {
        plat::Dialog::OnInitDialog();
        SetText(kRemaining, std::to_string(m_remaining));
        SetTimer(kCountTimer, 200);
        return true;
    }

    // Whether the timer exists is the paused state, so there is no flag to keep in step. Resuming
    // starts a new timer with a full interval of 200 ms; the time that had passed before the pause
    // is not made up.
    bool OnCommand(int id, Notification notification) override
    {
        if (id != kPause || notification != Notification::Clicked) {
            return false;
        }
        if (HasTimer(kCountTimer)) {
            KillTimer(kCountTimer);
        } else {
            SetTimer(kCountTimer, 200);
        }
        return true;
    }

    void OnTimer(unsigned timerId) override
    {
        ASSERT_EQ(timerId, kCountTimer);
        ++m_ticks;
        // At the last tick the count goes from 1 to 0 and the dialog is told to end, but the
        // handler goes on: EndDialog returns, and the text can still be set.
        if (--m_remaining <= 0) {
            EndDialog(plat::kIdOk);
        }
        SetText(kRemaining, std::to_string(m_remaining));  // still shown on the last tick
    }
};

// Two waits of 100 ms add up to the first tick, which shows that time carries over between steps.
// While paused, 1000 ms bring no tick. FireTimer gives the second tick without waiting, and the
// last wait gives the third, which ends the dialog, so the script needs no closing step.
TEST_F(DialogRun, TimersTickThroughThePumpAndDieWithTheDialog)
{
    CountdownDialog dialog;
    m_dialogs.Script(930, HeadlessDialogScript()
                              .ExpectText(kRemaining, "3")
                              .Wait(100)
                              .ExpectText(kRemaining, "3")
                              .Wait(100)
                              .ExpectText(kRemaining, "2")
                              .Click(kPause)
                              .Wait(1000)
                              .ExpectText(kRemaining, "2")
                              .Click(kPause)
                              .FireTimer(kCountTimer)
                              .ExpectText(kRemaining, "1")
                              .Wait(200));
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_remaining, 0);
    EXPECT_EQ(dialog.m_ticks, 3);
    EXPECT_FALSE(dialog.HasTimer(kCountTimer));
    EXPECT_EQ(plat::Pump().TimerCount(), 0u);
}

// The dialog ends while it is still opening, so an empty script is enough. The 7 comes back from
// DoModal unchanged, though it is no button of this template.
TEST_F(DialogRun, EndDialogReturnsAnyResult)
{
    class Ender : public CountdownDialog {
    protected:
        bool OnInitDialog() override
        {
            EndDialog(7);
            return true;
        }
    };
    Ender dialog;
    m_dialogs.Script(930, HeadlessDialogScript());
    EXPECT_EQ(dialog.DoModal(), 7);
}

// A status window in the manner of the read-outs: modeless, refreshed by a timer.
constexpr int kReadout = 451;
constexpr int kZero = 452;
constexpr unsigned kRefreshTimer = 2;

const plat::DialogTemplate kStatusTemplate{
    960,
    "Status",
    {
        {ControlKind::Edit, kReadout, "Position", plat::kReadOnly},
        {ControlKind::PushButton, kZero, "&Zero"},
    }};

// Shows the position relative to a zero point. The display is worked out afresh from the two
// members each time, so a change of m_position becomes visible only at the next Refresh.
class StatusWindow : public plat::Dialog {
public:
    StatusWindow() : plat::Dialog(kStatusTemplate) {}
    int m_position = 0;
    int m_zero = 0;

protected:
    bool OnInitDialog() override
    {
        // Shows the first value at once; without it the read-out would stay blank until the first
        // tick after 200 ms.
        Refresh();
        SetTimer(kRefreshTimer, 200);
        return true;
    }
    bool OnCommand(int id, Notification notification) override
    {
        if (id == kZero && notification == Notification::Clicked) {
            // The current position becomes the zero point: at position 8 the read-out goes to 0,
            // and a later 10 would show 2.
            m_zero = m_position;
            Refresh();
            return true;
        }
        return false;
    }
    void OnTimer(unsigned) override { Refresh(); }

private:
    void Refresh() { SetText(kReadout, std::to_string(m_position - m_zero)); }
};

// Create returns while the window is open, so the test itself plays the user and moves the time.
// Without DoModal there is no script.
TEST_F(DialogRun, ModelessWindowsStayOpenAndTickUntilDestroyed)
{
    StatusWindow status;
    status.m_position = 5;
    status.Create();
    ASSERT_TRUE(status.IsShown());
    EXPECT_EQ(status.Text(kReadout), "5");
    EXPECT_FALSE(status.UserEditText(kReadout, "9")) << "a read-only edit";

    status.m_position = 8;
    // The clock has to pass the interval before the pump runs, since PumpPending delivers what is
    // due by then. The new position shows only after both.
    TestClock().Sleep(200);
    plat::Pump().PumpPending();
    EXPECT_EQ(status.Text(kReadout), "8");
    EXPECT_TRUE(status.UserClick(kZero));
    EXPECT_EQ(status.Text(kReadout), "0");

    status.DestroyWindow();
    EXPECT_FALSE(status.IsShown());
    EXPECT_EQ(plat::Pump().TimerCount(), 0u);
    ASSERT_EQ(m_dialogs.Runs().size(), 1u);
    EXPECT_TRUE(m_dialogs.Runs()[0].modeless);
    EXPECT_TRUE(m_dialogs.Runs()[0].ended);

    {
        StatusWindow second;
        second.Create();
        // The window is already open, so it cannot be run modally as well. The refused call must
        // leave it as it was, with its one timer running.
        EXPECT_THROW(second.DoModal(), std::logic_error);
        EXPECT_EQ(plat::Pump().TimerCount(), 1u);
    }
    // The block ended without DestroyWindow, so it was the destructor that closed the window,
    // stopped the timer and marked the run as ended.
    EXPECT_EQ(plat::Pump().TimerCount(), 0u) << "the window closes with its object";
    EXPECT_TRUE(m_dialogs.Runs()[1].ended);
}

}  // namespace
