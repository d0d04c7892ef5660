/*
 * Builds an ordered list of steps, each a description and a function that acts on a dialog;
 * nothing touches a dialog while the list is built. User steps go through UserAction, which turns
 * a false result from the dialog into a DialogScriptFailure. Expectation steps read the dialog
 * when they run and compare through ExpectEqual, which throws the same exception. The lambdas own
 * their arguments, so a script can outlive the values it was built from. The order of the calls is
 * the order of the steps, because each call appends to m_steps and returns the same script.
 */
#include "platform/headless/HeadlessDialogScript.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/MessagePump.h"

namespace plat {

namespace {

// Quotes make an empty or blank text visible in a failure message. Quotes inside the text are not
// escaped, so the result is for reading, not parsing.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string OfControl(int controlId)
{
    return " of control " + std::to_string(controlId);
}

// Gives {"a", "b"} for two entries and {} for none, so an empty list still shows up in a message.
std::string Joined(const std::vector<std::string>& items)
{
    std::string text = "{";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i > 0 ? ", " : "") + Quoted(items[i]);
    }
    return text + "}";
}

// Both values must deduce to the same type, which needs only operator==. The caller words the
// difference in advance, so shown is built even when the values match. A check state of 0 where 1
// was expected on control 5 gives "check state of control 5 is 0, not 1".
template <class Value>
void ExpectEqual(const Value& found, const Value& expected, const std::string& what, const std::string& shown)
{
    if (!(found == expected)) {
        throw DialogScriptFailure(what + " is " + shown);
    }
}

}  // namespace

// Every step ends up here. Returning the script itself is what lets calls be chained.
HeadlessDialogScript& HeadlessDialogScript::Add(std::string description, std::function<void(Dialog&)> action)
{
    m_steps.push_back(Step{std::move(description), std::move(action)});
    return *this;
}

// For dialog calls that report by their result whether a user could do the thing. The description
// serves twice, as the step's name and inside the failure text, so it must read well after "a user
// cannot".
HeadlessDialogScript& HeadlessDialogScript::UserAction(std::string description, std::function<bool(Dialog&)> action)
{
    // The description is copied into both arguments instead of being moved into one, because the
    // order in which arguments are evaluated is unspecified and the lambda could otherwise capture
    // an emptied string.
    return Add(description, [description, action = std::move(action)](Dialog& dialog) {
        if (!action(dialog)) {
            throw DialogScriptFailure("a user cannot " + description + " (missing, disabled, hidden or no such entry)");
        }
    });
}

HeadlessDialogScript& HeadlessDialogScript::SetText(int controlId, std::string text)
{
    // The description is finished in its own statement because the text is moved into the lambda
    // below.
    const std::string description = "type " + Quoted(text) + " into control " + std::to_string(controlId);
    return UserAction(description,
                      [controlId, text = std::move(text)](Dialog& d) { return d.UserEditText(controlId, text); });
}

HeadlessDialogScript& HeadlessDialogScript::Click(int controlId)
{
    return UserAction("click control " + std::to_string(controlId),
                      [controlId](Dialog& d) { return d.UserClick(controlId); });
}

// A refused Choose(12, 3) fails with "a user cannot choose entry 3 of control 12" followed by the
// possible reasons.
HeadlessDialogScript& HeadlessDialogScript::Choose(int controlId, int index)
{
    return UserAction("choose entry " + std::to_string(index) + OfControl(controlId),
                      [controlId, index](Dialog& d) { return d.UserChoose(controlId, index); });
}

// The failure text names only the control, not the indexes that were asked for.
HeadlessDialogScript& HeadlessDialogScript::SelectItems(int controlId, std::vector<int> indexes)
{
    return UserAction("select entries" + OfControl(controlId),
                      [controlId, indexes = std::move(indexes)](Dialog& d) {
                          return d.UserSelectItems(controlId, indexes);
                      });
}

HeadlessDialogScript& HeadlessDialogScript::DoubleClick(int controlId, int index)
{
    return UserAction("double-click entry " + std::to_string(index) + OfControl(controlId),
                      [controlId, index](Dialog& d) { return d.UserDoubleClick(controlId, index); });
}

HeadlessDialogScript& HeadlessDialogScript::SelectTreeItem(int controlId, TreeItem item)
{
    return UserAction("select tree item " + std::to_string(item) + OfControl(controlId),
                      [controlId, item](Dialog& d) { return d.UserSelectTreeItem(controlId, item); });
}

HeadlessDialogScript& HeadlessDialogScript::Scroll(int controlId, ScrollAction action, int position)
{
    return UserAction("scroll control " + std::to_string(controlId),
                      [controlId, action, position](Dialog& d) { return d.UserScroll(controlId, action, position); });
}

HeadlessDialogScript& HeadlessDialogScript::Focus(int controlId)
{
    return UserAction("focus control " + std::to_string(controlId),
                      [controlId](Dialog& d) { return d.UserFocus(controlId); });
}

HeadlessDialogScript& HeadlessDialogScript::PressEnter()
{
    return UserAction("press Enter", [](Dialog& d) { return d.UserPressEnter(); });
}

// Takes the same path as Click with kIdOk, so an OK button that refuses the click fails the
// script. Only the description differs.
HeadlessDialogScript& HeadlessDialogScript::PressOk()
{
    return UserAction("press OK", [](Dialog& d) { return d.UserClick(kIdOk); });
}

HeadlessDialogScript& HeadlessDialogScript::PressCancel()
{
    return UserAction("press Cancel", [](Dialog& d) { return d.UserClick(kIdCancel); });
}

// Uses Add, not UserAction: no result of UserClose is looked at, so this step does not report a
// refusal.
HeadlessDialogScript& HeadlessDialogScript::Close()
{
    return Add("close the dialog", [](Dialog& d) { d.UserClose(); });
}

HeadlessDialogScript& HeadlessDialogScript::MoveMouse()
{
    return Add("move the mouse over the dialog", [](Dialog& d) { d.UserMouseMove(); });
}

// The result is checked inside the posted action, because at the time of the step the click has
// not happened yet. A refusal therefore throws out of the message pump, in the middle of the
// dialog's wait, and not out of this step.
HeadlessDialogScript& HeadlessDialogScript::ClickWhenPumped(int controlId)
{
    return RunWhenPumped([controlId](Dialog& d) {
        if (!d.UserClick(controlId)) {
            throw DialogScriptFailure("control " + std::to_string(controlId) + " could not be clicked in a wait");
        }
    });
}

HeadlessDialogScript& HeadlessDialogScript::RunWhenPumped(std::function<void(Dialog&)> action)
{
    return Add("act at the next message pump", [action = std::move(action)](Dialog& d) {
        // The step only posts and returns. The action is copied into the posted function, which
        // keeps it independent of the step, but the dialog is held by reference and must still
        // exist when the action runs.
        Pump().Post([&d, action] { action(d); }, &d);
    });
}

// Calls the dialog's timer handler directly, without advancing the clock or pumping messages. The
// HasTimer check keeps a script from ticking a timer that the dialog has not started or has
// already stopped.
HeadlessDialogScript& HeadlessDialogScript::FireTimer(unsigned timerId)
{
    return Add("fire timer " + std::to_string(timerId), [timerId](Dialog& d) {
        if (!d.HasTimer(timerId)) {
            throw DialogScriptFailure("timer " + std::to_string(timerId) + " is not running");
        }
        d.TimerElapsed(timerId);
    });
}

HeadlessDialogScript& HeadlessDialogScript::Wait(unsigned milliseconds)
{
    return Add("wait " + std::to_string(milliseconds) + " ms", [milliseconds](Dialog&) {
        // The clock has to move before the pump runs, otherwise timers that fall due within this
        // wait would not be due yet.
        CurrentClock().Sleep(milliseconds);
        Pump().PumpPending();
    });
}

HeadlessDialogScript& HeadlessDialogScript::ExpectText(int controlId, std::string text)
{
    return Add("expect text " + Quoted(text) + OfControl(controlId), [controlId, text = std::move(text)](Dialog& d) {
        const std::string found = d.Text(controlId);
        // A mismatch reads like: text of control 138 is "0.1", not "0.05".
        ExpectEqual(found, text, "text" + OfControl(controlId), Quoted(found) + ", not " + Quoted(text));
    });
}

HeadlessDialogScript& HeadlessDialogScript::ExpectCheck(int controlId, int state)
{
    return Add("expect check state", [controlId, state](Dialog& d) {
        const int found = d.Check(controlId);
        ExpectEqual(found, state, "check state" + OfControl(controlId),
                    std::to_string(found) + ", not " + std::to_string(state));
    });
}

HeadlessDialogScript& HeadlessDialogScript::ExpectSelection(int controlId, int index)
{
    return Add("expect selection", [controlId, index](Dialog& d) {
        const int found = d.Selection(controlId);
        ExpectEqual(found, index, "selection" + OfControl(controlId),
                    std::to_string(found) + ", not " + std::to_string(index));
    });
}

// Compares the entries' texts only, in order and with duplicates counted: {"a", "b"} matches
// neither {"b", "a"} nor {"a"}.
HeadlessDialogScript& HeadlessDialogScript::ExpectItems(int controlId, std::vector<std::string> items)
{
    return Add("expect entries", [controlId, items = std::move(items)](Dialog& d) {
        std::vector<std::string> found;
        for (const ListItem& item : d.Control(controlId).items) {
            found.push_back(item.text);
        }
        ExpectEqual(found, items, "entries" + OfControl(controlId), Joined(found) + ", not " + Joined(items));
    });
}

HeadlessDialogScript& HeadlessDialogScript::ExpectEnabled(int controlId, bool enabled)
{
    return Add("expect enabling", [controlId, enabled](Dialog& d) {
        // With only two states, a mismatch means the opposite of what was expected, so the message
        // can be chosen from the expected value alone: expecting enabled can only fail as
        // "disabled". ExpectVisible works the same way.
        ExpectEqual(d.IsEnabled(controlId), enabled, "control " + std::to_string(controlId),
                    enabled ? "disabled" : "enabled");
    });
}

HeadlessDialogScript& HeadlessDialogScript::ExpectVisible(int controlId, bool visible)
{
    return Add("expect visibility", [controlId, visible](Dialog& d) {
        ExpectEqual(d.IsVisible(controlId), visible, "control " + std::to_string(controlId),
                    visible ? "hidden" : "visible");
    });
}

HeadlessDialogScript& HeadlessDialogScript::ExpectFocus(int controlId)
{
    return Add("expect focus", [controlId](Dialog& d) {
        ExpectEqual(d.FocusId(), controlId, "the focus", "on control " + std::to_string(d.FocusId()) +
                                                             ", not on " + std::to_string(controlId));
    });
}

HeadlessDialogScript& HeadlessDialogScript::ExpectWholeTextSelected(int controlId)
{
    return Add("expect the whole text selected", [controlId](Dialog& d) {
        const DialogControl& control = d.Control(controlId);
        // The end is measured with CharacterCount, not with the size of the string, so it must be
        // in the same unit as the selection positions. With a count of 4, a selection of 0..4
        // passes and 0..2 fails.
        const bool whole = control.selectionStart == 0 && control.selectionEnd == CharacterCount(control.text);
        ExpectEqual(whole, true, "the selection" + OfControl(controlId),
                    std::to_string(control.selectionStart) + ".." + std::to_string(control.selectionEnd) +
                        ", not the whole text");
    });
}

HeadlessDialogScript& HeadlessDialogScript::ExpectCaption(std::string caption)
{
    return Add("expect caption", [caption = std::move(caption)](Dialog& d) {
        ExpectEqual(d.Caption(), caption, "the caption", Quoted(d.Caption()) + ", not " + Quoted(caption));
    });
}

// The action's result is not checked, so it has to throw to fail the script.
HeadlessDialogScript& HeadlessDialogScript::Run(std::function<void(Dialog&)> action)
{
    return Add("run a test action", std::move(action));
}

}  // namespace plat
