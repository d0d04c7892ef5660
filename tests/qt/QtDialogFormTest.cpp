/*
 * Plays one scripted session on the same dialog class twice, first on the headless backend and
 * then in real Qt windows, and compares the members, clicks and messages that result. Further
 * tests cover a timer-driven modeless window, the size and caption of the program's dialog
 * templates, and the message box. Qt runs install the backends first and uninstall them last.
 * Steps for a modal window are queued before the call that opens it, because that call does not
 * return until the window is closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Clock.h"
#include "platform/DialogBackend.h"
#include "platform/MessagePump.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtUserInput.h"
#include "res/DialogTemplateList.h"
#include "tests/TestEnvironment.h"
#include "tests/qt/QtTestApp.h"

namespace {

using plat::ControlKind;
using plat::Notification;

constexpr int kPotential = 401;
constexpr int kSegments = 402;
constexpr int kName = 403;
constexpr int kMixed = 404;
constexpr int kGain = 405;
constexpr int kSlow = 406;
constexpr int kFast = 407;
constexpr int kNotes = 408;
constexpr int kDefaults = 409;

// The edits for potential and segments name group box 420 as their group. kGroupStart on the first
// radio button and again on the notes field marks off the two buttons as one group.
const plat::DialogTemplate kSampleTemplate{
    930,
    "Sample Parameters",
    {
        {ControlKind::GroupBox, 420, "Scan"},
        {ControlKind::Edit, kPotential, "&Potential (V)", plat::kStyleNone, 420},
        {ControlKind::Edit, kSegments, "&Segments", plat::kStyleNone, 420},
        {ControlKind::Edit, kName, "&Name"},
        {ControlKind::ThreeStateCheckBox, kMixed, "&Mixed"},
        {ControlKind::ComboDropList, kGain, "&Gain", plat::kStyleNone, 0, {"1", "10", "100"}},
        {ControlKind::RadioButton, kSlow, "S&low", plat::kGroupStart},
        {ControlKind::RadioButton, kFast, "&Fast"},
        {ControlKind::Edit, kNotes, "N&otes", plat::kGroupStart | plat::kMultiLine},
        {ControlKind::PushButton, kDefaults, "&Defaults"},
        {ControlKind::DefaultButton, plat::kIdOk, "OK"},
        {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    }};

// Holds a member for each exchange call in DoDataExchange, so the effect of a session can be read
// from the object after DoModal returns. It also records the clicks that reach OnCommand, in
// order.
class SampleDialog : public plat::Dialog {
public:
    SampleDialog() : plat::Dialog(kSampleTemplate) {}

    float m_potential = 0.5f;
    int m_segments = 2;
    std::string m_name = "cell";
    int m_mixed = 0;
    int m_gain = 0;
    int m_speed = -1;  // no radio button checked
    std::string m_notes;
    // Stays at -1 if OnInitDialog does not run, so the later comparison with 0 catches a missing
    // initialisation as well as a stray click.
    int m_commandsDuringInit = -1;
    std::vector<int> m_clicks;

protected:
    bool OnInitDialog() override
    {
        plat::Dialog::OnInitDialog();
        // Programmatic changes: no handler may see them.
        SetText(kNotes, "first line");
        SetSelection(kGain, 1);
        // OnCommand fills m_clicks, so its size here counts the click notifications set off by the
        // calls above.
        m_commandsDuringInit = static_cast<int>(m_clicks.size());
        return true;
    }

    void DoDataExchange(plat::DataExchange& dx) override
    {
        // The limits decide the refusals of the session: "7" lies above 5.0 and "1000" above 100,
        // while "-0.064" and "12" pass.
        dx.Real(kPotential, m_potential, -5.0f, 5.0f);
        dx.Integer(kSegments, m_segments, 1, 100);
        dx.Text(kName, m_name, 8);
        dx.Check(kMixed, m_mixed);
        dx.Selection(kGain, m_gain);
        dx.Radio(kSlow, m_speed);
        dx.Text(kNotes, m_notes);
    }

    bool OnCommand(int id, Notification notification) override
    {
        // Recorded before the id is looked at, so clicks on OK and on the check box are logged
        // too, not just the one handled below.
        if (notification == Notification::Clicked)
            m_clicks.push_back(id);
        if (id == kDefaults && notification == Notification::Clicked) {
            SetText(kNotes, "defaults");
            return true;
        }
        // False leaves the notification to the dialog's own handling, which OK and Cancel need in
        // order to close it.
        return false;
    }
};

// One step of the user's session with the sample dialog.
struct UserStep {
    enum class Kind { Type, Click, Choose, Enter, AnswerMessage, ExpectRefusedField };
    // Only Type uses the text and only Choose the index; Enter and AnswerMessage need no id
    // either, hence the defaults.
    UserStep(Kind kind, int id = 0, std::string text = {}, int index = 0)
        : kind(kind), id(id), text(std::move(text)), index(index)
    {
    }
    Kind kind;
    int id;
    std::string text;
    int index;
};

using Kind = UserStep::Kind;

// Refusals on the way: not a number, out of range, an integer out of range; the text is cut to
// its limit while typing; a second click on the three-state box gives the indeterminate state;
// Enter in the name field presses OK, not the push button clicked before.
const std::vector<UserStep> kSession = {
    {Kind::Click, kDefaults},
    {Kind::Type, kPotential, "abc"},
    {Kind::Click, plat::kIdOk},
    {Kind::AnswerMessage},
    {Kind::ExpectRefusedField, kPotential},
    {Kind::Type, kPotential, "7"},
    {Kind::Click, plat::kIdOk},
    {Kind::AnswerMessage},
    {Kind::ExpectRefusedField, kPotential},
    {Kind::Type, kPotential, "-0.064"},
    {Kind::Type, kSegments, "1000"},
    {Kind::Click, kMixed},
    {Kind::Click, kMixed},
    {Kind::Choose, kGain, "", 2},
    {Kind::Click, kFast},
    {Kind::Click, plat::kIdOk},
    {Kind::AnswerMessage},
    {Kind::ExpectRefusedField, kSegments},
    {Kind::Type, kSegments, "12"},
    {Kind::Type, kName, "electrodes"},
    {Kind::Enter},
};

// Copies what a run leaves behind out of the dialog, so two runs on different backends can be
// compared after both dialogs are gone.
struct Outcome {
    int result = 0;
    float potential = 0;
    int segments = 0;
    std::string name;
    int mixed = 0;
    int gain = 0;
    int speed = 0;
    std::string notes;
    std::vector<int> clicks;
    std::vector<std::string> messages;
    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const SampleDialog& dialog, int result, std::vector<std::string> messages)
{
    EXPECT_EQ(dialog.m_commandsDuringInit, 0);
    // The values are matched to the fields by position. Several neighbours are plain ints, so a
    // swap of mixed, gain and speed would still compile; keep this order in step with the struct.
    return {result,          dialog.m_potential, dialog.m_segments, dialog.m_name, dialog.m_mixed,
            dialog.m_gain,   dialog.m_speed,     dialog.m_notes,    dialog.m_clicks, std::move(messages)};
}

// Translates the whole session into a script before the dialog exists, registers it under the
// template id 930, and lets DoModal play it.
Outcome RunHeadless()
{
    plat::HeadlessDialogScript script;
    for (const UserStep& step : kSession) {
        switch (step.kind) {
        case Kind::Type:
            script.SetText(step.id, step.text);
            break;
        case Kind::Click:
            script.Click(step.id);
            break;
        case Kind::Choose:
            script.Choose(step.id, step.index);
            break;
        case Kind::Enter:
            script.PressEnter();
            break;
        case Kind::AnswerMessage:
            // Answers to message boxes go to the user interface's own queue, not into the dialog
            // script. All three are waiting there before DoModal starts, one for each refusal.
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
            break;
        case Kind::ExpectRefusedField:
            script.ExpectFocus(step.id).ExpectWholeTextSelected(step.id);
            break;
        }
    }
    TestDialogs().Script(930, script);
    SampleDialog dialog;
    const int result = dialog.DoModal();
    std::vector<std::string> messages;
    for (const plat::MessageRequest& request : TestUi().Messages())
        messages.push_back(request.text);
    return OutcomeOf(dialog, result, messages);
}

// Turns each step into a closure that runs from the event loop while DoModal blocks. The closures
// hold references to user and messages, so events must be processed to the end before this
// function returns.
Outcome RunThroughQt()
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    std::vector<std::string> messages;
    std::vector<std::function<void()>> steps;
    for (const UserStep& step : kSession) {
        // The step is copied into the closure; user and messages are shared by reference, so the
        // messages gather in one list across the steps.
        steps.push_back([&user, &messages, step] {
            switch (step.kind) {
            case Kind::Type:
                EXPECT_TRUE(user.Type(step.id, step.text)) << step.id;
                break;
            case Kind::Click:
                EXPECT_TRUE(user.Click(step.id)) << step.id;
                break;
            case Kind::Choose:
                EXPECT_TRUE(user.Choose(step.id, step.index)) << step.id;
                break;
            case Kind::Enter:
                EXPECT_TRUE(user.PressEnter());
                break;
            // The click on OK just before has made the dialog refuse a field, so a message box is
            // open now. Its text has to be read before the answer closes it.
            case Kind::AnswerMessage: {
                const std::optional<std::string> text = plat::QtUserInput::MessageBoxText();
                // A failed ASSERT leaves this closure only, not the test, and keeps the empty
                // optional from being dereferenced below.
                ASSERT_TRUE(text.has_value()) << "no message box on the screen";
                messages.push_back(*text);
                EXPECT_TRUE(plat::QtUserInput::AnswerMessageBox());
                break;
            }
            case Kind::ExpectRefusedField:
                // One call covers what the headless script checks in two: the refused field has
                // the focus, and its whole text is selected.
                EXPECT_TRUE(user.HasFocusWithWholeTextSelected(step.id)) << step.id;
                break;
            }
        });
    }
    // Whatever went wrong above, the dialog must not stay open for ever.
    steps.push_back([&user] {
        // After a session that went well the dialog is already closed, the id does not match and
        // this step does nothing.
        if (user.TopDialogId() == 930) {
            ADD_FAILURE() << "the dialog is still open after the session";
            user.Click(plat::kIdCancel);
        }
    });
    // Must come before DoModal: code placed after that call would run only once the dialog had
    // closed.
    plat::QtUserInput::RunLater(steps);
    SampleDialog dialog;
    const int result = dialog.DoModal();
    // The steps left over (the check above) run now, while what they refer to still lives.
    plat::QtApplication::ProcessEvents();
    plat::QtApplication::ProcessEvents();
    application.UninstallBackends();
    return OutcomeOf(dialog, result, messages);
}

TEST(QtDialogForm, UserSessionGivesTheSameMembersAndRefusalsAsTheHeadlessScript)
{
    const Outcome headless = RunHeadless();
    const Outcome qt = RunThroughQt();
    // Three refusals are expected: "abc", "7" and "1000". ASSERT stops the test on any other
    // count, since messages[0] is read next.
    ASSERT_EQ(headless.messages.size(), 3u);
    EXPECT_EQ(headless.messages[0], "Enter a number.");
    EXPECT_EQ(headless.result, plat::kIdOk);
    // The session types "electrodes", ten letters, and the limit of 8 in DoDataExchange cuts off
    // the last two.
    EXPECT_EQ(headless.name, "electrod");
    // The box starts at 0; two clicks take it through 1 to 2, the indeterminate state.
    EXPECT_EQ(headless.mixed, 2);
    // Set by the handler of the Defaults button in the first step, replacing "first line", and
    // carried into the member when OK is accepted.
    EXPECT_EQ(headless.notes, "defaults");
    EXPECT_EQ(qt.messages, headless.messages);
    EXPECT_EQ(qt.result, headless.result);
    // Exact comparison of floats works because both runs convert the same text, "-0.064".
    EXPECT_EQ(qt.potential, headless.potential);
    EXPECT_EQ(qt.segments, headless.segments);
    EXPECT_EQ(qt.name, headless.name);
    EXPECT_EQ(qt.mixed, headless.mixed);
    EXPECT_EQ(qt.gain, headless.gain);
    EXPECT_EQ(qt.speed, headless.speed);
    EXPECT_EQ(qt.notes, headless.notes);
    EXPECT_EQ(qt.clicks, headless.clicks);
}

constexpr int kTickTimer = 7;

const plat::DialogTemplate kProgressTemplate{
    940, "Purge", {{ControlKind::Label, plat::kIdStatic, "Purging..."}, {ControlKind::ProgressBar, 441, ""}}};

// A count-down window: three ticks of its timer, then it closes itself.
class CountDownDialog : public plat::Dialog {
public:
    CountDownDialog() : plat::Dialog(kProgressTemplate) {}
    int m_ticks = 0;

protected:
    bool OnInitDialog() override
    {
        // The range ends at 3, the tick at which OnTimer closes the window, so the bar is full at
        // the end.
        SetRange(441, 0, 3);
        SetTimer(kTickTimer, 15);
        return true;
    }
    void OnTimer(unsigned timerId) override
    {
        if (timerId != kTickTimer)
            return;
        // The count goes up before it is shown, so the bar moves to 1, 2 and 3, and the test below
        // can read the same number from m_ticks after the window has closed.
        SetPosition(441, ++m_ticks);
        if (m_ticks == 3)
            DestroyWindow();
    }
};

TEST(QtDialogForm, ModelessWindowRunsItsTimerUntilItClosesItself)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    plat::InstallClock(nullptr);  // Qt's timers run on real time
    const plat::QtUserInput user(application.Dialogs());
    CountDownDialog dialog;
    // Unlike DoModal, Create returns while the window is open, so the test has to pump the events
    // itself for the timer to fire.
    dialog.Create();
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(user.TopDialogId(), 940);
    // The limit of 400 rounds turns a timer that does not fire into a failed expectation instead
    // of a hang.
    for (int wait = 0; wait < 400 && dialog.IsShown(); ++wait) {
        plat::Pump().WaitForEvents(20);
        plat::Pump().PumpPending();
    }
    EXPECT_EQ(dialog.m_ticks, 3);
    EXPECT_FALSE(dialog.IsShown());
    plat::QtApplication::ProcessEvents();
    EXPECT_EQ(user.TopDialogId(), std::nullopt);
    application.UninstallBackends();
}

TEST(QtDialogForm, EveryDialogOfTheProgramFitsASmallScreenWithItsWholeCaption)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    for (const plat::DialogTemplate* shown : AllDialogTemplates()) {
        // The plain base class is enough, as only the template's layout is measured; the
        // initialisation code of the program's own dialog classes does not run.
        plat::Dialog dialog(*shown);
        dialog.Create();
        // Lets Qt handle the pending show and layout events before the size is read.
        plat::QtApplication::ProcessEvents();
        const std::optional<plat::WindowSize> size = user.TopDialogSize();
        // The size is dereferenced below, so the test ends here if no dialog is on top.
        ASSERT_TRUE(size.has_value()) << shown->id;
        // 1366 x 768 less a title bar and a panel.
        EXPECT_LE(size->width, 1366) << shown->id << " " << shown->caption;
        EXPECT_LE(size->height, 768 - 60) << shown->id << " " << shown->caption;
        EXPECT_TRUE(user.TopDialogCaptionFits()) << shown->id << " " << shown->caption;
        // Closed before the next round, so that the top dialog asked for there is the new one.
        dialog.DestroyWindow();
    }
    plat::QtApplication::ProcessEvents();
    application.UninstallBackends();
}

TEST(QtDialogForm, MessageBoxHasTheAskedButtonsAndDefault)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    std::optional<std::string> shown;
    // Queued before ShowMessage, which blocks until the box is answered. The closure writes to
    // shown by reference, and the test reads it after the call has returned.
    plat::QtUserInput::RunLater({[&shown] {
        shown = plat::QtUserInput::MessageBoxText();
        EXPECT_TRUE(plat::QtUserInput::AnswerMessageBox());
    }});
    plat::MessageRequest request;
    request.caption = "Are you sure??";
    request.text = "Present data has not been saved! Close without saving?!";
    request.icon = plat::MessageIcon::Error;
    request.buttons = plat::MessageButtons::YesNoCancel;
    // Counted from 0 in the order Yes, No, Cancel, so 1 makes No the default.
    request.defaultButton = 1;
    EXPECT_EQ(plat::Ui().ShowMessage(request), plat::MessageResult::No) << "Enter answers with the default button";
    // An empty optional does not equal any string, so this also fails if no message box was found.
    EXPECT_EQ(shown, request.text);
    application.UninstallBackends();
}

}  // namespace
