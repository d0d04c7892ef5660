#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommandTable.h"
#include "platform/DrawTypes.h"
#include "platform/RgbImage.h"
#include "platform/Window.h"

namespace plat {

class Dialog;
class QtDialogBackend;
class QtDocumentWindow;
class QtMainWindow;
enum class MouseAction;

// Acts on the Qt windows the way a user does, with real key and mouse events, so that a test
// (or a recorded session) goes through the same widgets and signals as a person at the screen.
// Dialog operations address the form the user is working in (the newest one shown).
class QtUserInput {
public:
    // One thing the user does, once the screen shows what they wait for.
    struct Step {
        std::string what;             // named when the step cannot be done
        std::function<bool()> ready;  // what the user waits to see; none: nothing
        std::function<bool()> act;    // false: the user could not do it
    };

    explicit QtUserInput(const QtDialogBackend& dialogs);

    // Runs the steps one after another from Qt's event loop, each once the previous one is done
    // and the loop is idle again: inside a modal dialog's loop, a message box's loop, and so on.
    static void RunLater(std::vector<std::function<void()>> steps);
    // Runs the steps from Qt's event loop, inside the modal loops they open, each as soon as its
    // wait is over; then `finished` hears nothing (std::nullopt). A wait longer than `patience`
    // or an action that cannot be done ends the session early: `finished` hears the step's name,
    // and Escape is pressed in the dialogs and message boxes still shown, so that the code which
    // opened them gets control back.
    static void RunSteps(std::vector<Step> steps, std::chrono::milliseconds patience,
                         std::function<void(const std::optional<std::string>&)> finished);

    // The id of the dialog the user is working in, if any.
    std::optional<int> TopDialogId() const;
    // Clicks into the field, selects its text and types the new text key by key.
    bool Type(int controlId, std::string_view text) const;
    // A mouse click in the middle of a button, check box or radio button.
    bool Click(int controlId) const;
    // Picks a combo entry as from its drop-down, or clicks a list entry.
    bool Choose(int controlId, int index) const;
    // A click with Ctrl held on a list entry: it joins the selection of a multi-select list.
    bool ChooseAlso(int controlId, int index) const;
    // The text put on the clipboard, then Ctrl+V in the field.
    bool Paste(int controlId, std::string_view text) const;
    // Return pressed in the widget that has the focus.
    bool PressEnter() const;
    // F1 pressed in the widget that has the focus.
    bool PressHelpKey() const;
    // The dialog the user is working in: its size on the screen (without the window frame),
    // whether its whole caption has room, and its picture as the window system shows it.
    std::optional<WindowSize> TopDialogSize() const;
    bool TopDialogCaptionFits() const;
    RgbImage TopDialogPicture() const;
    // A shown dialog as its form draws itself, also when it is not the top one (a modeless window
    // under a modal one); empty when it is not shown.
    RgbImage DialogPicture(const Dialog& dialog) const;
    // The controls of the dialog the user is working in as its form lays them out, in template
    // order: where the control and its field label stand in the dialog, whether it is shown, the
    // group box it is drawn in (0 for none), and whether its text and its label's text have room.
    struct ShownControl {
        int id = 0;
        Rect frame;       // in the dialog's coordinates
        Rect labelFrame;  // empty when the control has no field label
        bool shown = false;
        int groupBoxId = 0;
        bool textFits = true;
        bool labelFits = true;
        std::string labelText;  // the field label as shown, or the control's own caption
    };
    std::vector<ShownControl> TopDialogControls() const;
    // Where the first static text that reads `text` stands in the top dialog, if one does.
    std::optional<Rect> TopDialogTextFrame(const std::string& text) const;
    // The ids of the controls in the order the Tab key visits them, starting from the first one.
    std::vector<int> TopDialogTabOrder() const;
    // What the form shows in a field, and whether the field has the focus with its whole text selected.
    std::string ShownText(int controlId) const;
    bool HasFocusWithWholeTextSelected(int controlId) const;

    // The menu bar entry, then the command's entry in its menu, each clicked with the mouse; false
    // when the command is in none of the menus or is disabled there (the menu closes again).
    static bool ChooseMenuCommand(const QtMainWindow& window, CommandId command);

    // The command's tool-bar button shows a picture (not only its name).
    static bool ButtonShowsPicture(const QtMainWindow& window, CommandId command);
    // The button of the command on a shown tool bar is on the screen; a bar too wide for the
    // window is opened at its extension arrow (which takes a while), so this is asked until true.
    static bool ToolBarButtonShown(const QtMainWindow& window, CommandId command);
    // Clicks the command's enabled button on a shown tool bar; false when it is not there.
    static bool ClickToolBarButton(const QtMainWindow& window, CommandId command);
    // Whether the command's button on a shown tool bar is drawn enabled; none when no shown bar has it.
    static std::optional<bool> ToolBarButtonEnabled(const QtMainWindow& window, CommandId command);

    // A menu is open.
    static bool MenuOpen();
    // The entries of the open menu as shown: the text without access marks ("-" a separator),
    // whether a picture stands beside it and whether it is checked; and the menu's pixels.
    struct MenuEntry {
        std::string text;
        bool picture = false;
        bool checked = false;
    };
    static std::vector<MenuEntry> OpenMenuEntries();
    static RgbImage OpenMenuPicture();
    // A click on the entry of the command in the menu that is open.
    static bool ChooseOpenMenuEntry(CommandId command);
    // A click on the entry of the open menu whose text (without access keys) is the given one.
    static bool ChooseOpenMenuEntry(const std::string& text);

    // The menu of the command opens and the pointer rests on the command's entry; then the menu
    // closes with Escape. False when the command is in none of the menus.
    static bool PointAtMenuCommand(const QtMainWindow& window, CommandId command);

    // Files dragged from a file manager and dropped on the main window.
    static void DropFiles(const QtMainWindow& window, const std::vector<std::filesystem::path>& files);

    // The window is shown and the window system lets it be seen.
    static bool IsOnScreen(const QtMainWindow& window);
    // What the user sees: the pixels of the main window, or of a document's view, as the window
    // system shows them.
    static RgbImage ShownPicture(const QtMainWindow& window);
    static RgbImage ShownPicture(const QtDocumentWindow& window);
    // The dialog the user is working in, as its form draws itself (also without a window system).
    RgbImage ShownDialogPicture() const;

    // A left or right click at a point of a view, and a key pressed and released in it.
    static void ClickInView(const QtDocumentWindow& window, Point at, bool rightButton = false);
    // The pointer moved over a view with no button down; and a drag with the left button from one
    // point to another, the pointer passing through `moves` points on the way.
    static void MoveInView(const QtDocumentWindow& window, Point at);
    static void DragInView(const QtDocumentWindow& window, Point from, Point to, int moves = 8);
    static void PressKeyInView(const QtDocumentWindow& window, Key key);
    // A key chord typed on the keyboard into the main window, or into the dialog the user is
    // working in: the modifiers go down, the key is pressed and released, the modifiers come up,
    // each as the window system hands keys over, so the window's shortcuts see them before the
    // widget that has the focus.
    static bool TypeKeyChord(const QtMainWindow& window, const KeyChord& chord);
    bool TypeKeyChordInDialog(const KeyChord& chord) const;
    // The command whose entry the last chord typed into the main window set off, seen before the
    // command runs; none when the toolkit handed the key to no entry (or found two that claim it).
    static std::optional<CommandId> ShortcutCommand(const QtMainWindow& window);
    // A left click on the button of that text (without access marks) in the modal window in front,
    // handed over as the window system hands clicks over: a widget that holds the mouse gets it
    // instead. False when no such button is shown.
    static bool ClickButtonInModalWindow(const std::string& text);
    // A modal window (a dialog, a chooser, a message box) is in front.
    static bool ModalWindowShown();
    // Text typed on the keyboard into the top dialog's focused field, at its cursor: each key as
    // the window system hands it over; a line feed is the Enter key.
    bool TypeOnKeyboardInDialog(std::string_view text) const;
    // One part of a left-button gesture in a view, each its own event: the press, a move, the release.
    static void PointerInView(const QtDocumentWindow& window, MouseAction action, Point at);
    // The close box of a document window's tab.
    static void CloseDocument(const QtDocumentWindow& window);
    // The close box of the main window: the window system's request comes as an event of its own,
    // so a box the program shows in answer waits while the caller goes on.
    static void CloseMainWindow(const QtMainWindow& window);
    // The focus leaves every window of the program, as when a box closes before the window system
    // hands the focus on, then comes back to the main window.
    static void FocusLeavesTheProgramAndComesBack(const QtMainWindow& window);
    // A middle click on the tab of the document window at the index, in the order of the tabs.
    static bool MiddleClickTab(const QtMainWindow& window, int index);
    // The labels of the document windows' tabs, in the order of the tabs.
    static std::vector<std::string> TabLabels(const QtMainWindow& window);
    // The document window fills its tab (it is neither minimised nor a small window of its own).
    static bool FillsItsTab(const QtDocumentWindow& window);

    // The pointer asks which button or menu item to explain (the context-help mode).
    static bool HelpPointerShown();
    static void LeaveHelpPointer();

    // The file chooser on the screen, if any: its caption; and a full path typed into its file
    // name field, then Enter.
    static std::optional<std::string> FileDialogTitle();
    static bool AnswerFileDialog(const std::string& path);
    // The entry at the index picked from the file chooser's list of file types.
    static bool ChooseFileType(int index);
    // The text of the file chooser's name field, if one is shown; Escape pressed in the chooser.
    static std::optional<std::string> FileDialogFileName();
    static bool CloseFileDialog();
    // The file chooser's added check box of that label, if shown: whether it is ticked.
    static std::optional<bool> FileDialogCheckBox(const std::string& label);
    // The file chooser as the X server shows it; empty when none is shown.
    static RgbImage ShownFileDialogPicture();
    // The colour chooser on the screen; a colour typed as "#rrggbb" into its HTML field, then OK.
    static bool ColorDialogShown();
    static bool AnswerColorDialog(const std::string& htmlColour);

    // The message box on the screen, if any: its text; a click on its default button, or on the
    // button that Esc stands for (Cancel or No).
    static std::optional<std::string> MessageBoxText();
    static bool AnswerMessageBox();
    static bool DeclineMessageBox();
    // A click on the message box's button of that text ("&Yes" is "Yes").
    static bool ClickMessageBoxButton(const std::string& text);

    // Whether the print preview window is on the screen; and Escape pressed in it, which closes it.
    static bool PrintPreviewShown();
    static bool ClosePrintPreview();

private:
    const QtDialogBackend& m_dialogs;
};

}  // namespace plat
