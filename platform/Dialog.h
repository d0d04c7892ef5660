#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DialogControl.h"
#include "platform/DialogTemplate.h"

namespace plat {

class ControlDrawing;
class DataExchange;
class DialogBackend;

// What the user did to a control; handlers see only user actions, never programmatic changes.
enum class Notification {
    Clicked,           // button, check box, radio button
    DoubleClicked,     // list box entry or tree item
    TextChanged,       // edit or the text of a drop-down combo
    SelectionChanged,  // combo, list box or tree
};

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition, Top, Bottom, EndScroll };

// A modal dialog over a template: holds the state of its controls and runs initialisation,
// handlers, timers and data exchange against that state. Derived classes live on the caller's
// stack: the caller writes the members, calls DoModal and reads them back after kIdOk. The template
// must outlive the dialog (templates are static tables).
//
// Control operations take a control id and throw std::invalid_argument for an id the template
// lacks or an operation the control's kind does not have (a programming error).
class Dialog {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);
    explicit Dialog(DialogTemplate&&) = delete;  // the template must outlive the dialog
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog through the installed backend; returns kIdOk, kIdCancel or the EndDialog value.
    // With nobody there to answer (UnattendedUi), a dialog that waits for a person is not shown and
    // returns kIdCancel.
    int DoModal();
    // False for a dialog that ends by itself (a count-down), which is shown with nobody there too.
    virtual bool WaitsForPerson() const { return true; }
    // Shows the dialog modeless (status windows, progress); it stays open until DestroyWindow,
    // EndDialog or the end of the object.
    void Create();
    void DestroyWindow();
    bool IsShown() const { return m_backend != nullptr; }

    int Id() const { return m_template.id; }
    const DialogTemplate& Template() const { return m_template; }
    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string_view caption);

    // ---- Controls (programmatic: no handler runs) ----
    std::size_t ControlCount() const { return m_controls.size(); }
    const DialogControl& ControlAt(std::size_t index) const { return m_controls.at(index); }
    const DialogControl& Control(int id) const;
    bool HasControl(int id) const;

    // Edits and drop-down combos: their content; drop lists: the selected entry; other controls:
    // their label.
    std::string Text(int id) const;
    void SetText(int id, std::string_view text);
    void LimitText(int id, int maxCharacters);
    void SetEditSelection(int id, int start, int end);  // end -1: to the end of the text

    int Check(int id) const;
    void SetCheck(int id, int state);
    // Checks `checkId` and clears the other radio buttons from firstId to lastId.
    void CheckRadioButton(int firstId, int lastId, int checkId);

    bool IsEnabled(int id) const;
    void Enable(int id, bool enable = true);
    bool IsVisible(int id) const;
    void Show(int id, bool show = true);

    int FocusId() const { return m_focusId; }  // 0 when no control has the focus
    void SetFocus(int id);

    // Combo and list boxes. AddItem keeps sorted lists in order and returns the new entry's index.
    int AddItem(int id, std::string_view text);
    void InsertItem(int id, int index, std::string_view text);
    void DeleteItem(int id, int index);
    void ClearItems(int id);
    int ItemCount(int id) const;
    std::string ItemText(int id, int index) const;
    std::intptr_t ItemData(int id, int index) const;
    void SetItemData(int id, int index, std::intptr_t data);
    int Selection(int id) const;
    // An index outside the entries (such as -1) leaves nothing selected.
    void SetSelection(int id, int index);
    // Multi-select list boxes.
    bool IsItemSelected(int id, int index) const;
    void SetItemSelected(int id, int index, bool selected);
    std::vector<int> SelectedItems(int id) const;

    // Trees.
    TreeItem InsertTreeItem(int id, TreeItem parent, std::string_view text, std::intptr_t data = 0);
    void DeleteTreeItem(int id, TreeItem item);  // with its descendants
    void ClearTree(int id);
    std::vector<TreeItem> TreeChildren(int id, TreeItem parent) const;
    const TreeNode& TreeNodeAt(int id, TreeItem item) const;
    void SelectTreeItem(int id, TreeItem item);  // kTreeRoot selects nothing
    TreeItem SelectedTreeItem(int id) const;
    void ExpandTreeItem(int id, TreeItem item, bool expand = true);

    // Progress and scroll bars.
    void SetRange(int id, int minimum, int maximum);
    int Position(int id) const;
    void SetPosition(int id, int position);  // kept inside the range

    // A drawing context on a control's own surface while the dialog is shown, else null.
    std::unique_ptr<ControlDrawing> DrawOnControl(int id);

    // ---- Data exchange and ending ----
    // Members to controls (save false) or controls to members with range checks (save true);
    // false when a field was refused (its message shown, focus on it, the dialog still open).
    bool UpdateData(bool save = true);
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int Result() const { return m_result; }

    // ---- Timers ----
    void SetTimer(unsigned timerId, unsigned milliseconds);
    void KillTimer(unsigned timerId);
    bool HasTimer(unsigned timerId) const { return m_timers.count(timerId) != 0; }
    unsigned TimerPeriod(unsigned timerId) const { return m_timers.at(timerId); }

    // ---- For backends ----
    // Runs OnInitDialog; when it returns true the focus goes to the first control reachable by Tab.
    void Initialise();
    // The user's actions. Each returns false, changing nothing, when a user could not do it: unknown
    // id, a control of another kind, disabled, hidden, read-only, or an index outside the entries.
    bool UserClick(int id);
    bool UserEditText(int id, std::string_view text);  // as typed: cut to the text limit
    bool UserChoose(int id, int index);                // combo or list entry; a list box selects only it
    bool UserSelectItems(int id, const std::vector<int>& indexes);  // multi-select list boxes
    bool UserDoubleClick(int id, int index);           // list entry, or tree item handle
    bool UserSelectTreeItem(int id, TreeItem item);
    bool UserScroll(int id, ScrollAction action, int position);
    bool UserFocus(int id);
    bool UserPressEnter();  // the focused push button, else the default button, else OK
    void UserClose();       // close box or Escape: Cancel
    void UserMouseMove();   // the mouse moved over the dialog
    void TimerElapsed(unsigned timerId);

protected:
    // Base: members to controls. Returns true to put the focus on the first control.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& exchange);
    // A user action on a control; returns true when handled. Unhandled clicks of kIdOk, kIdCancel
    // and kIdHelp go to OnOK, OnCancel and OnHelp.
    virtual bool OnCommand(int id, Notification notification);
    // Base: controls to members; ends with kIdOk when every field passed.
    virtual void OnOK();
    // Base: ends with kIdCancel without exchange.
    virtual void OnCancel();
    virtual void OnHelp();
    virtual void OnTimer(unsigned timerId);
    // Base: nothing (the bar does not move by itself; the handler sets the position).
    virtual void OnScroll(int id, ScrollAction action, int position);
    // Base: nothing.
    virtual void OnMouseMove();

private:
    DialogControl& Find(int id);
    const DialogControl& Find(int id) const;
    DialogControl& FindOfKind(int id, bool (DialogControl::*test)() const, const char* what);
    const DialogControl& FindOfKind(int id, bool (DialogControl::*test)() const, const char* what) const;
    DialogControl* FindUsable(int id);
    std::size_t IndexOf(const DialogControl& control) const;
    void Changed(const DialogControl& control);
    void ResetControls();
    void Dispatch(int id, Notification notification);
    void ClickRadio(DialogControl& radio);
    void ChangeEditSelection(DialogControl& control, int start, int end);

    const DialogTemplate& m_template;
    std::string m_caption;
    std::vector<DialogControl> m_controls;
    int m_focusId = 0;
    bool m_ended = false;
    int m_result = kIdCancel;
    std::map<unsigned, unsigned> m_timers;  // id -> period in milliseconds
    DialogBackend* m_backend = nullptr;     // while the dialog is shown
    bool m_modeless = false;
};

}  // namespace plat
