#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommandTable.h"
#include "platform/DrawTypes.h"

namespace plat {

class QtDialogBackend;
class QtDocumentWindow;

// Acts on the Qt windows the way a user does, with real key and mouse events, so that a test
// (or a recorded session) goes through the same widgets and signals as a person at the screen.
// Dialog operations address the form the user is working in (the newest one shown).
class QtUserInput {
public:
    explicit QtUserInput(const QtDialogBackend& dialogs);

    // Runs the steps one after another from Qt's event loop, each once the previous one is done
    // and the loop is idle again: inside a modal dialog's loop, a message box's loop, and so on.
    static void RunLater(std::vector<std::function<void()>> steps);

    // The id of the dialog the user is working in, if any.
    std::optional<int> TopDialogId() const;
    // Clicks into the field, selects its text and types the new text key by key.
    bool Type(int controlId, std::string_view text) const;
    // A mouse click in the middle of a button, check box or radio button.
    bool Click(int controlId) const;
    // Picks a combo entry as from its drop-down, or clicks a list entry.
    bool Choose(int controlId, int index) const;
    // Return pressed in the widget that has the focus.
    bool PressEnter() const;
    // What the form shows in a field, and whether the field has the focus with its whole text selected.
    std::string ShownText(int controlId) const;
    bool HasFocusWithWholeTextSelected(int controlId) const;

    // A left or right click at a point of a view, and a key pressed and released in it.
    static void ClickInView(const QtDocumentWindow& window, Point at, bool rightButton = false);
    static void PressKeyInView(const QtDocumentWindow& window, Key key);
    // The close box of a document window's tab.
    static void CloseDocument(const QtDocumentWindow& window);

    // The message box on the screen, if any: its text; and a click on its default button.
    static std::optional<std::string> MessageBoxText();
    static bool AnswerMessageBox();

private:
    const QtDialogBackend& m_dialogs;
};

}  // namespace plat
