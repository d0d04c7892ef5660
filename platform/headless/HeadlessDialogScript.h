#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/headless/DialogScriptFailure.h"

namespace plat {

// What the user does in one run of a dialog, step by step, with expectations between the steps.
// The headless backend runs the steps after OnInitDialog; the dialog must end with the last step.
// A step a user could not do, or an expectation that does not hold, throws DialogScriptFailure.
//
//   backend.Script(607, HeadlessDialogScript()
//                           .ExpectText(138, "0.1")
//                           .SetText(138, "0.05")
//                           .PressOk());
class HeadlessDialogScript {
public:
    struct Step {
        std::string description;
        std::function<void(Dialog&)> action;
    };

    // User actions.
    HeadlessDialogScript& SetText(int controlId, std::string text);  // types into an edit or drop-down combo
    HeadlessDialogScript& Click(int controlId);                      // button, check box or radio button
    HeadlessDialogScript& Choose(int controlId, int index);          // combo or list entry
    HeadlessDialogScript& SelectItems(int controlId, std::vector<int> indexes);
    HeadlessDialogScript& DoubleClick(int controlId, int index);     // list entry or tree item handle
    HeadlessDialogScript& SelectTreeItem(int controlId, TreeItem item);
    HeadlessDialogScript& Scroll(int controlId, ScrollAction action, int position);
    HeadlessDialogScript& Focus(int controlId);
    HeadlessDialogScript& PressEnter();
    HeadlessDialogScript& PressOk();      // clicks the OK button
    HeadlessDialogScript& PressCancel();  // clicks the Cancel button
    HeadlessDialogScript& Close();        // close box or Escape
    HeadlessDialogScript& MoveMouse();    // the mouse moves over the dialog

    // Inside the dialog's own wait loops: the action runs when the dialog next pumps messages
    // (a Stop pressed while a move runs), not at this step.
    HeadlessDialogScript& ClickWhenPumped(int controlId);
    HeadlessDialogScript& RunWhenPumped(std::function<void(Dialog&)> action);

    // Time: a timer tick, or time passing on the installed clock with the pump's due timers run.
    HeadlessDialogScript& FireTimer(unsigned timerId);
    HeadlessDialogScript& Wait(unsigned milliseconds);

    // Expectations about what the user sees.
    HeadlessDialogScript& ExpectText(int controlId, std::string text);
    HeadlessDialogScript& ExpectCheck(int controlId, int state);
    HeadlessDialogScript& ExpectSelection(int controlId, int index);
    HeadlessDialogScript& ExpectItems(int controlId, std::vector<std::string> items);
    HeadlessDialogScript& ExpectEnabled(int controlId, bool enabled = true);
    HeadlessDialogScript& ExpectVisible(int controlId, bool visible = true);
    HeadlessDialogScript& ExpectFocus(int controlId);
    HeadlessDialogScript& ExpectWholeTextSelected(int controlId);
    HeadlessDialogScript& ExpectCaption(std::string caption);

    // Anything else, with the dialog at hand (assertions of the test, a look at members).
    HeadlessDialogScript& Run(std::function<void(Dialog&)> action);
    template <class D>
    HeadlessDialogScript& RunAs(std::function<void(D&)> action)
    {
        return Add("run on the dialog's own type", [action = std::move(action)](Dialog& dialog) {
            D* own = dynamic_cast<D*>(&dialog);
            if (own == nullptr) {
                throw DialogScriptFailure("the dialog is not of the type the script expects");
            }
            action(*own);
        });
    }

    const std::vector<Step>& Steps() const { return m_steps; }

private:
    HeadlessDialogScript& Add(std::string description, std::function<void(Dialog&)> action);
    HeadlessDialogScript& UserAction(std::string description, std::function<bool(Dialog&)> action);

    std::vector<Step> m_steps;
};

}  // namespace plat
