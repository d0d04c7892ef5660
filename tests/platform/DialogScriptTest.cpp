/*
 * Tests the script runner of the headless backend itself: what happens when a dialog has no
 * script, when a step cannot be carried out, and when a dialog opens inside another. A small
 * dialog with id 940 can open a child with id 941, so a failure can be followed from the inner run
 * to the outer one. Failures are both thrown out of DoModal and recorded in the backend, and the
 * tests look at both. Each test starts with a backend of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Dialog.h"
#include "platform/DialogBackend.h"
#include "platform/MessagePump.h"
#include "platform/headless/DialogScriptFailure.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/UnscriptedRequest.h"

namespace {

using plat::ControlKind;
using plat::HeadlessDialogScript;

constexpr int kName = 501;
constexpr int kLocked = 502;
constexpr int kOpenChild = 503;

const plat::DialogTemplate kScriptedTemplate{
    940,
    "Scripted",
    {
        {ControlKind::Edit, kName, "&Name"},
        {ControlKind::PushButton, kLocked, "&Locked", plat::kDisabled},
        {ControlKind::PushButton, kOpenChild, "&More..."},
        {ControlKind::DefaultButton, plat::kIdOk, "OK"},
        {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    }};

// Shared by ChildDialog and CountdownDialog, so both run under id 941.
const plat::DialogTemplate kChildTemplate{941, "Child", {{ControlKind::DefaultButton, plat::kIdOk, "OK"}}};

class ChildDialog : public plat::Dialog {
public:
    ChildDialog() : plat::Dialog(kChildTemplate) {}
};

class ScriptedDialog : public plat::Dialog {
public:
    ScriptedDialog() : plat::Dialog(kScriptedTemplate) {}

protected:
    // The child runs to its end inside the click, before the outer script takes its next step. Its
    // result is ignored, so a cancelled child does not disturb the outer dialog, but an exception
    // from its run passes through here to the outer DoModal.
    bool OnCommand(int id, plat::Notification notification) override
    {
        if (id == kOpenChild && notification == plat::Notification::Clicked) {
            ChildDialog child;
            child.DoModal();
            return true;
        }
        return false;
    }
};

// A count-down that starts its timer when it opens; it may refuse Cancel.
class CountdownDialog : public plat::Dialog {
public:
    explicit CountdownDialog(bool refusesCancel) : plat::Dialog(kChildTemplate), m_refusesCancel(refusesCancel) {}

protected:
    bool OnInitDialog() override
    {
        SetTimer(1, 1000);
        return plat::Dialog::OnInitDialog();
    }
    // Leaving out the base call is what refuses: Cancel then does not end the dialog by itself.
    void OnCancel() override
    {
        if (!m_refusesCancel) {
            plat::Dialog::OnCancel();
        }
    }

private:
    bool m_refusesCancel;
};

// TearDown does not demand an empty failure list, because most tests here cause failures on
// purpose and check them themselves.
class DialogScript : public testing::Test {
protected:
    void SetUp() override { plat::InstallDialogBackend(&m_dialogs); }
    void TearDown() override { plat::InstallDialogBackend(nullptr); }

    // Runs the dialog expecting the script to fail; returns the failure's text.
    std::string FailureOf(HeadlessDialogScript script)
    {
        m_dialogs.Script(940, std::move(script));
        ScriptedDialog dialog;
        try {
            dialog.DoModal();
        } catch (const plat::DialogScriptFailure& failure) {
            // Expects exactly one entry, so the backend must hold no earlier failure when this
            // helper is called.
            EXPECT_EQ(m_dialogs.Failures().size(), 1u);
            return failure.what();
        }
        // Reached when DoModal returned normally. The empty text then also fails the caller's
        // search for the message.
        ADD_FAILURE() << "the script did not fail";
        return "";
    }

    plat::HeadlessDialogBackend m_dialogs;
};

TEST_F(DialogScript, AnUnscriptedDialogFailsWithItsId)
{
    ScriptedDialog dialog;
    try {
        dialog.DoModal();
        ADD_FAILURE() << "an unscripted dialog ran";
    } catch (const plat::UnscriptedRequest& request) {
        EXPECT_NE(std::string(request.what()).find("940"), std::string::npos) << request.what();
    }
    // The exception has been caught by now, yet the failure stays on record, so a handler that
    // swallowed it could not hide it.
    ASSERT_EQ(m_dialogs.Failures().size(), 1u);
    EXPECT_NE(m_dialogs.Failures()[0].find("dialog 940 \"Scripted\""), std::string::npos);
}

// Only the outer dialog has a script. The click opens dialog 941, whose exception leaves through
// the handler and the outer DoModal; the first recorded failure names the inner dialog.
TEST_F(DialogScript, AnUnscriptedNestedDialogFailsThroughTheOuterRun)
{
    m_dialogs.Script(940, HeadlessDialogScript().Click(kOpenChild).PressOk());
    ScriptedDialog dialog;
    EXPECT_THROW(dialog.DoModal(), plat::UnscriptedRequest);
    ASSERT_FALSE(m_dialogs.Failures().empty());
    EXPECT_NE(m_dialogs.Failures()[0].find("941"), std::string::npos);
}

// With CloseUnscripted a dialog without a script returns kIdCancel, even if its OnCancel refuses.
// The countdown starts a timer while opening, so the timer count shows whether the forced close
// took it along.
TEST_F(DialogScript, UnscriptedDialogsCanBeClosedAtOnceTakingTheirTimers)
{
    m_dialogs.CloseUnscripted();
    for (const bool refusesCancel : {false, true}) {
        CountdownDialog countdown(refusesCancel);
        EXPECT_EQ(countdown.DoModal(), plat::kIdCancel);
        EXPECT_EQ(plat::Pump().TimerCount(), 0u) << "a timer would fire on a closed dialog";
    }
    // A registered script is still played in this mode. Here only the child lacks one: it is
    // closed at once, and the outer script goes on to OK.
    m_dialogs.Script(940, HeadlessDialogScript().Click(kOpenChild).PressOk());
    ScriptedDialog dialog;
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_TRUE(m_dialogs.Failures().empty());
    // Two countdowns, the outer dialog and its child. A run is listed when it opens, so the child
    // comes after its parent, at index 3.
    ASSERT_EQ(m_dialogs.Runs().size(), 4u);
    EXPECT_EQ(m_dialogs.Runs()[3].dialogId, 941);
    EXPECT_TRUE(m_dialogs.Runs()[3].ended);
    EXPECT_EQ(m_dialogs.Runs()[3].result, plat::kIdCancel);
}

// The failure passes through two running dialogs on its way out, but must be recorded by the inner
// one alone. The child's caption is "Child", so its first step fails; steps are counted from 1.
TEST_F(DialogScript, AFailingNestedScriptIsRecordedOnce)
{
    m_dialogs.Script(940, HeadlessDialogScript().Click(kOpenChild).PressOk());
    m_dialogs.Script(941, HeadlessDialogScript().ExpectCaption("Other").PressOk());
    ScriptedDialog dialog;
    EXPECT_THROW(dialog.DoModal(), plat::DialogScriptFailure);
    ASSERT_EQ(m_dialogs.Failures().size(), 1u);
    const std::string& failure = m_dialogs.Failures()[0];
    EXPECT_NE(failure.find("dialog 941 \"Child\" step 1"), std::string::npos) << failure;
}

// Scripts are queued by dialog id: the first run of 940 takes OK and the second takes Cancel. The
// script for 941 is never played and is therefore reported as unconsumed until Reset clears it.
TEST_F(DialogScript, ScriptsOfOneDialogAreUsedInTheOrderRegistered)
{
    m_dialogs.Script(940, HeadlessDialogScript().PressOk());
    m_dialogs.Script(940, HeadlessDialogScript().PressCancel());
    m_dialogs.Script(941, HeadlessDialogScript().PressOk());
    ScriptedDialog first;
    ScriptedDialog second;
    EXPECT_EQ(first.DoModal(), plat::kIdOk);
    EXPECT_EQ(second.DoModal(), plat::kIdCancel);
    ASSERT_EQ(m_dialogs.UnconsumedScripts().size(), 1u);
    EXPECT_NE(m_dialogs.UnconsumedScripts()[0].find("941"), std::string::npos);
    m_dialogs.Reset();
    EXPECT_TRUE(m_dialogs.UnconsumedScripts().empty());
    EXPECT_TRUE(m_dialogs.Runs().empty());
}

TEST_F(DialogScript, StepsAUserCouldNotTakeFailTheRun)
{
    struct Case {
        HeadlessDialogScript script;
        const char* expected;
    };
    // Besides impossible actions and wrong expectations, two rows cover the length of a script:
    // one runs out while the dialog is open, the other has a step left after OK has closed it.
    const Case cases[] = {
        {HeadlessDialogScript().Click(kLocked).PressOk(), "cannot click control 502"},
        {HeadlessDialogScript().SetText(999, "x").PressOk(), "cannot type \"x\" into control 999"},
        {HeadlessDialogScript().FireTimer(5).PressOk(), "timer 5 is not running"},
        {HeadlessDialogScript().SetText(kName, "a"), "still open after the last step"},
        {HeadlessDialogScript().PressOk().SetText(kName, "a"), "ended before step 2"},
        {HeadlessDialogScript().SetText(kName, "abc").ExpectText(kName, "abd").PressOk(),
         "text of control 501 is \"abc\", not \"abd\""},
        {HeadlessDialogScript().ExpectEnabled(kLocked).PressOk(), "control 502 is disabled"},
        {HeadlessDialogScript().ExpectText(777, "").PressOk(), "has no control 777"},
    };
    for (const Case& c : cases) {
        // Clears the failure of the previous row, since FailureOf counts exactly one.
        m_dialogs.Reset();
        const std::string failure = FailureOf(c.script);
        EXPECT_NE(failure.find("dialog 940"), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.expected), std::string::npos) << failure;
    }
}

// RunAs hands the callback the dialog as its own type. The first script matches the running
// dialog; the second asks for a ChildDialog while a ScriptedDialog runs, and must fail instead of
// calling the callback.
TEST_F(DialogScript, RunAsChecksTheDialogType)
{
    m_dialogs.Script(940, HeadlessDialogScript()
                              .RunAs<ScriptedDialog>([](ScriptedDialog& d) { d.SetText(kName, "own"); })
                              .ExpectText(kName, "own")
                              .PressOk());
    ScriptedDialog dialog;
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);

    const std::string failure = FailureOf(HeadlessDialogScript().RunAs<ChildDialog>([](ChildDialog&) {}).PressOk());
    EXPECT_NE(failure.find("not of the type"), std::string::npos) << failure;
}

}  // namespace
