/*
 * Holds a dialog's controls as plain data built from a template and keeps a backend, which shows
 * them, informed of changes. Calls made by the program change a control and report it through
 * Changed(), without sending a notification. User input enters through the User... methods, which
 * refuse controls that are missing, hidden or disabled, update the data first and then call
 * Dispatch(), which offers the event to OnCommand() before the default OK, Cancel and Help
 * handling. m_backend is set only while the dialog is shown; without it the same calls just change
 * the data. DoModal() and Create() rebuild the controls, so what they should show has to be set
 * from OnInitDialog() onwards.
 */
#include "platform/Dialog.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/DataExchange.h"
#include "platform/DialogBackend.h"
#include "platform/HelpPages.h"
#include "platform/UnattendedUi.h"

namespace plat {

namespace {

// Sorted lists order their entries as the user expects: letters without regard to case.
bool SortsBefore(std::string_view a, std::string_view b)
{
    // The casts matter because tolower does not accept negative values other than EOF, which a
    // plain char above 127 can become.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// False for -1, the mark for no selection, and for any index into an empty list.
bool InRange(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Restores the dialog's backend link when DoModal leaves, also by an exception.
class ShownScope {
public:
    // Holds a reference to the dialog's own pointer, so the destructor can clear it. It restores
    // null rather than an earlier value, which is enough because DoModal refuses to run while the
    // dialog is shown.
    ShownScope(DialogBackend*& slot, DialogBackend& backend) : m_slot(slot) { m_slot = &backend; }
    ~ShownScope() { m_slot = nullptr; }
    ShownScope(const ShownScope&) = delete;
    ShownScope& operator=(const ShownScope&) = delete;

private:
    DialogBackend*& m_slot;
};

}  // namespace

// The controls exist from construction on, so they can be queried before the dialog is shown.
Dialog::Dialog(const DialogTemplate& dialogTemplate) : m_template(dialogTemplate)
{
    ResetControls();
}

Dialog::~Dialog()
{
    // A modeless dialog that is still open is closed here, so that the backend does not go on
    // using a destroyed object.
    if (m_modeless) {
        DestroyWindow();
    }
}

// Runs the dialog to its end and returns the backend's result. If no one may be asked, the caller
// gets kIdCancel, as if the user had cancelled, and the controls stay untouched. The controls are
// not reset on leaving, so their last state can be read until the next showing.
int Dialog::DoModal()
{
    if (IsShown()) {
        throw std::logic_error("dialog " + std::to_string(Id()) + " is already shown");
    }
    // This uses the current caption, including one given by SetCaption, because ResetControls puts
    // the template's caption back only further down.
    if (WaitsForPerson() && !UnattendedUi::MayShowDialog(m_caption)) {
        return kIdCancel;
    }
    DialogBackend& backend = CurrentDialogBackend();
    ResetControls();
    m_ended = false;
    m_result = kIdCancel;
    m_timers.clear();
    int result = kIdCancel;
    {
        // The inner block cuts the backend link as soon as RunModal returns or throws, before the
        // timers are cleared.
        ShownScope shown(m_backend, backend);
        result = backend.RunModal(*this);
    }
    m_timers.clear();  // the timers die with the window
    return result;
}

// A second call while shown does nothing, where DoModal throws. Returns as soon as the backend has
// shown the window; the dialog object must outlive it or close it in its destructor.
void Dialog::Create()
{
    if (IsShown()) {
        return;
    }
    DialogBackend& backend = CurrentDialogBackend();
    ResetControls();
    m_ended = false;
    m_result = kIdCancel;
    m_timers.clear();
    // Both fields are set before ShowModeless, so that changes made while the window is being set
    // up reach the backend and EndDialog takes the modeless path.
    m_modeless = true;
    m_backend = &backend;
    try {
        backend.ShowModeless(*this);
    } catch (...) {
        // Undone so that the destructor does not close a window that never opened and Create can
        // be tried again.
        m_modeless = false;
        m_backend = nullptr;
        throw;
    }
}

// Does nothing for a modal dialog or one already closed, so it may be called repeatedly.
void Dialog::DestroyWindow()
{
    if (!m_modeless || m_backend == nullptr) {
        return;
    }
    DialogBackend& backend = *m_backend;
    // The link is cleared before the backend is called. If closing the window leads back here, the
    // test above ends the second call at once.
    m_modeless = false;
    m_backend = nullptr;
    m_timers.clear();
    backend.CloseModeless(*this);
}

// Throws away every runtime change: texts, list entries, checks, tree nodes and the caption return
// to the template's state. References from Control() and pointers from FindUsable() do not survive
// this. A focus id of 0 means no control.
void Dialog::ResetControls()
{
    m_caption = m_template.caption;
    m_controls.clear();
    for (const ControlTemplate& source : m_template.controls) {
        m_controls.emplace_back(source);
    }
    m_focusId = 0;
}

void Dialog::SetCaption(std::string_view caption)
{
    m_caption = caption;
    if (m_backend != nullptr) {
        m_backend->CaptionChanged(*this);
    }
}

// ---- Lookup ----

DialogControl& Dialog::Find(int id)
{
    // Casting away const is allowed here because this overload runs only on a non-const dialog,
    // whose controls are not const either.
    return const_cast<DialogControl&>(static_cast<const Dialog&>(*this).Find(id));
}

// Searches in template order and returns the first match, so of several controls sharing an id
// only the first can be reached. An unknown id throws.
const DialogControl& Dialog::Find(int id) const
{
    for (const DialogControl& control : m_controls) {
        if (control.id == id) {
            return control;
        }
    }
    throw std::invalid_argument("dialog " + std::to_string(Id()) + " has no control " + std::to_string(id));
}

DialogControl& Dialog::FindOfKind(int id, bool (DialogControl::*test)() const, const char* what)
{
    return const_cast<DialogControl&>(static_cast<const Dialog&>(*this).FindOfKind(id, test, what));
}

// Adds a kind check to Find(). The predicate is a member function of DialogControl, and the last
// argument completes the exception text, as in "control 5 of dialog 12 is not an edit".
const DialogControl& Dialog::FindOfKind(int id, bool (DialogControl::*test)() const, const char* what) const
{
    const DialogControl& control = Find(id);
    if (!(control.*test)()) {
        throw std::invalid_argument("control " + std::to_string(id) + " of dialog " + std::to_string(Id()) +
                                    " is not " + what);
    }
    return control;
}

// Gate for user input. It returns null where Find() throws, since input for an unusable control is
// simply refused. The first control with the id decides; a later one with the same id is not
// tried.
DialogControl* Dialog::FindUsable(int id)
{
    for (DialogControl& control : m_controls) {
        if (control.id == id) {
            return control.enabled && control.visible ? &control : nullptr;
        }
    }
    return nullptr;
}

const DialogControl& Dialog::Control(int id) const
{
    return Find(id);
}

bool Dialog::HasControl(int id) const
{
    return std::any_of(m_controls.begin(), m_controls.end(), [id](const DialogControl& c) { return c.id == id; });
}

// Works by pointer distance, so the argument must be an element of m_controls itself, not a copy.
std::size_t Dialog::IndexOf(const DialogControl& control) const
{
    return static_cast<std::size_t>(&control - m_controls.data());
}

// Call this after the data has been changed, since the backend may read the control at once. The
// index, unlike an id, is unambiguous even when ids repeat.
void Dialog::Changed(const DialogControl& control)
{
    if (m_backend != nullptr) {
        m_backend->ControlChanged(*this, IndexOf(control));
    }
}

// ---- Text ----

std::string Dialog::Text(int id) const
{
    const DialogControl& control = Find(id);
    // Tested before the list case so that a drop-down combo gives the text in its edit part, which
    // need not match any entry.
    if (control.IsEditable()) {
        return control.text;
    }
    if (control.IsList()) {
        return InRange(control.selection, control.items.size()) ? control.items[control.selection].text : "";
    }
    return control.label;
}

// Neither the text limit nor the read-only style holds back the program, and no TextChanged is
// sent, so a handler may call this without triggering itself.
void Dialog::SetText(int id, std::string_view text)
{
    DialogControl& control = Find(id);
    if (control.IsEditable()) {
        control.text = text;
        // The old selection could lie beyond the end of the new text, so it collapses to the
        // start.
        control.selectionStart = control.selectionEnd = 0;
    } else if (control.IsList() || control.kind == ControlKind::Tree || control.kind == ControlKind::ProgressBar ||
               control.kind == ControlKind::ScrollBar) {
        throw std::invalid_argument("control " + std::to_string(id) + " of dialog " + std::to_string(Id()) +
                                    " has no text");
    } else {
        control.label = text;
    }
    Changed(control);
}

void Dialog::LimitText(int id, int maxCharacters)
{
    DialogControl& control = FindOfKind(id, &DialogControl::IsEditable, "an edit");
    // Zero means no limit to UserEditText, so zero and negative counts lift the limit. Text
    // already present is not shortened.
    control.textLimit = std::max(0, maxCharacters);
    Changed(control);
}

// Brings any pair into the text, with start never after end. In a text of 5 characters, (0, -1)
// selects 0 to 5, (3, 1) becomes 3 to 3, and (9, 12) becomes 5 to 5.
void Dialog::ChangeEditSelection(DialogControl& control, int start, int end)
{
    const int length = CharacterCount(control.text);
    control.selectionStart = std::clamp(start, 0, length);
    control.selectionEnd = end < 0 ? length : std::clamp(end, control.selectionStart, length);
}

void Dialog::SetEditSelection(int id, int start, int end)
{
    ChangeEditSelection(FindOfKind(id, &DialogControl::IsEditable, "an edit"), start, end);
    if (m_backend != nullptr) {
        // A new selection is reported as a focus change, although m_focusId is not altered here.
        m_backend->FocusChanged(*this);
    }
}

// ---- Checks ----

int Dialog::Check(int id) const
{
    return FindOfKind(id, &DialogControl::IsCheckable, "a check box or radio button").check;
}

void Dialog::SetCheck(int id, int state)
{
    // Checking a radio button this way does not clear its neighbours; CheckRadioButton or a user's
    // click does that.
    DialogControl& control = FindOfKind(id, &DialogControl::IsCheckable, "a check box or radio button");
    // A two-state box shows the indeterminate state as checked.
    control.check = control.kind == ControlKind::ThreeStateCheckBox ? std::clamp(state, 0, 2) : (state != 0 ? 1 : 0);
    Changed(control);
}

// Goes by id range, whereas ClickRadio goes by position and group style. A checkId outside the
// range clears every radio button in it, and ids without a control are skipped.
void Dialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (DialogControl& control : m_controls) {
        if (control.kind == ControlKind::RadioButton && control.id >= firstId && control.id <= lastId) {
            control.check = control.id == checkId ? 1 : 0;
            Changed(control);
        }
    }
}

// ---- Enabling, visibility, focus ----

bool Dialog::IsEnabled(int id) const
{
    return Find(id).enabled;
}

void Dialog::Enable(int id, bool enable)
{
    DialogControl& control = Find(id);
    // The focus is not moved away from a control that gets disabled; UserPressEnter copes with
    // that by clicking through FindUsable.
    control.enabled = enable;
    Changed(control);
}

bool Dialog::IsVisible(int id) const
{
    return Find(id).visible;
}

void Dialog::Show(int id, bool show)
{
    DialogControl& control = Find(id);
    control.visible = show;
    Changed(control);
}

void Dialog::SetFocus(int id)
{
    // Called only for its exception, so an unknown id is refused before m_focusId changes.
    Find(id);
    m_focusId = id;
    if (m_backend != nullptr) {
        m_backend->FocusChanged(*this);
    }
}

// ---- Lists ----

int Dialog::AddItem(int id, std::string_view text)
{
    DialogControl& control = FindOfKind(id, &DialogControl::IsList, "a combo or list box");
    auto position = control.items.end();
    if ((control.style & kSorted) != 0) {
        // upper_bound places a new entry after equal ones: adding "ALPHA" to "Alpha", "beta" gives
        // index 1. It needs the existing entries to be in this order already, which InsertItem
        // does not check.
        position = std::upper_bound(control.items.begin(), control.items.end(), text,
                                    [](std::string_view t, const ListItem& item) { return SortsBefore(t, item.text); });
    }
    // Taken before the insertion, which invalidates the iterator.
    const int index = static_cast<int>(position - control.items.begin());
    control.items.insert(position, ListItem{std::string(text)});
    // Keeps the same entry selected when it moves down: with entry 1 selected, inserting at 1
    // makes the selection 2. No selection, -1, is below every index and stays.
    if (control.selection >= index) {
        ++control.selection;
    }
    Changed(control);
    return index;
}

void Dialog::InsertItem(int id, int index, std::string_view text)
{
    DialogControl& control = FindOfKind(id, &DialogControl::IsList, "a combo or list box");
    // Any index outside the list means append: in a list of 3, both -1 and 9 insert at 3. The sort
    // style plays no part here.
    if (index < 0 || static_cast<std::size_t>(index) > control.items.size()) {
        index = static_cast<int>(control.items.size());
    }
    control.items.insert(control.items.begin() + index, ListItem{std::string(text)});
    if (control.selection >= index) {
        ++control.selection;
    }
    Changed(control);
}

void Dialog::DeleteItem(int id, int index)
{
    DialogControl& control = FindOfKind(id, &DialogControl::IsList, "a combo or list box");
    if (!InRange(index, control.items.size())) {
        return;
    }
    control.items.erase(control.items.begin() + index);
    // With entry 2 selected, deleting entry 0 moves the selection to 1, and deleting entry 2
    // itself leaves none.
    if (control.selection == index) {
        control.selection = -1;
    } else if (control.selection > index) {
        --control.selection;
    }
    Changed(control);
}

void Dialog::ClearItems(int id)
{
    DialogControl& control = FindOfKind(id, &DialogControl::IsList, "a combo or list box");
    control.items.clear();
    control.selection = -1;
    Changed(control);
}

int Dialog::ItemCount(int id) const
{
    return static_cast<int>(FindOfKind(id, &DialogControl::IsList, "a combo or list box").items.size());
}

std::string Dialog::ItemText(int id, int index) const
{
    // at() throws std::out_of_range for a bad index, -1 included, so check Selection() before
    // passing its result on.
    return FindOfKind(id, &DialogControl::IsList, "a combo or list box").items.at(index).text;
}

std::intptr_t Dialog::ItemData(int id, int index) const
{
    return FindOfKind(id, &DialogControl::IsList, "a combo or list box").items.at(index).data;
}

void Dialog::SetItemData(int id, int index, std::intptr_t data)
{
    // The value is stored in the entry and moves with it when others are inserted or deleted. The
    // backend is not told.
    FindOfKind(id, &DialogControl::IsList, "a combo or list box").items.at(index).data = data;
}

int Dialog::Selection(int id) const
{
    return FindOfKind(id, &DialogControl::IsList, "a combo or list box").selection;
}

void Dialog::SetSelection(int id, int index)
{
    DialogControl& control = FindOfKind(id, &DialogControl::IsList, "a combo or list box");
    // An index that does not exist clears the selection instead of throwing. The per-entry
    // selected flags of a multiple-selection box are separate and stay as they are.
    control.selection = InRange(index, control.items.size()) ? index : -1;
    // The edit part follows the selection and is emptied when nothing is selected; Text() reads it
    // from there.
    if (control.kind == ControlKind::ComboDropDown) {
        control.text = control.selection >= 0 ? control.items[control.selection].text : "";
    }
    Changed(control);
}

bool Dialog::IsItemSelected(int id, int index) const
{
    return FindOfKind(id, &DialogControl::IsList, "a combo or list box").items.at(index).selected;
}

void Dialog::SetItemSelected(int id, int index, bool selected)
{
    DialogControl& control = FindOfKind(id, &DialogControl::IsList, "a combo or list box");
    // Changes this one flag only; what Selection() returns does not follow it.
    control.items.at(index).selected = selected;
    Changed(control);
}

// Returns the flagged entries in ascending order. UserChoose sets the flags only in lists with
// kMultiSelect, so for a single-selection list ask Selection() instead.
std::vector<int> Dialog::SelectedItems(int id) const
{
    const DialogControl& control = FindOfKind(id, &DialogControl::IsList, "a combo or list box");
    std::vector<int> indexes;
    for (std::size_t i = 0; i < control.items.size(); ++i) {
        if (control.items[i].selected) {
            indexes.push_back(static_cast<int>(i));
        }
    }
    return indexes;
}

// ---- Trees ----

namespace {

bool IsTree(const DialogControl& control)
{
    return control.kind == ControlKind::Tree;
}

}  // namespace

TreeItem Dialog::InsertTreeItem(int id, TreeItem parent, std::string_view text, std::intptr_t data)
{
    DialogControl& control = Find(id);
    if (!IsTree(control) || (parent != kTreeRoot && !control.IsLive(parent))) {
        throw std::invalid_argument("no tree item " + std::to_string(parent) + " in control " + std::to_string(id));
    }
    // An item's handle is its position in treeNodes plus one: the first node has handle 1 and
    // index 0. Since the parent has to be live already, a parent always has the lower handle.
    control.treeNodes.push_back(TreeNode{std::string(text), data, parent});
    Changed(control);
    return static_cast<TreeItem>(control.treeNodes.size());
}

void Dialog::DeleteTreeItem(int id, TreeItem item)
{
    DialogControl& control = Find(id);
    // A handle that is no longer live is ignored, so deleting an item twice does no harm. Nodes
    // are only marked, never erased, which keeps the handles of the others valid.
    if (!IsTree(control) || !control.IsLive(item)) {
        return;
    }
    // Children always come after their parents, so one forward pass removes the whole branch.
    control.treeNodes[item - 1].removed = true;
    // Index item is the node after the deleted one. With A=1, B=2 under A, C=3 under B and D=4 at
    // the root, deleting 1 marks B through A, then C through B, and leaves D.
    for (std::size_t i = static_cast<std::size_t>(item); i < control.treeNodes.size(); ++i) {
        TreeNode& node = control.treeNodes[i];
        if (!node.removed && node.parent != kTreeRoot && control.treeNodes[node.parent - 1].removed) {
            node.removed = true;
        }
    }
    // The selected item may have been inside the removed branch; kTreeRoot then stands for no
    // selection.
    if (control.treeSelection != kTreeRoot && !control.IsLive(control.treeSelection)) {
        control.treeSelection = kTreeRoot;
    }
    Changed(control);
}

void Dialog::ClearTree(int id)
{
    DialogControl& control = Find(id);
    if (!IsTree(control)) {
        throw std::invalid_argument("control " + std::to_string(id) + " is not a tree");
    }
    // Numbering starts again at 1, so handles kept from before must be dropped: they could name
    // new, unrelated items.
    control.treeNodes.clear();
    control.treeSelection = kTreeRoot;
    Changed(control);
}

// Gives direct children only, in the order they were inserted. Going deeper takes one call per
// level, each scanning all nodes.
std::vector<TreeItem> Dialog::TreeChildren(int id, TreeItem parent) const
{
    const DialogControl& control = Find(id);
    std::vector<TreeItem> children;
    for (std::size_t i = 0; i < control.treeNodes.size(); ++i) {
        if (!control.treeNodes[i].removed && control.treeNodes[i].parent == parent) {
            children.push_back(static_cast<TreeItem>(i + 1));
        }
    }
    return children;
}

const TreeNode& Dialog::TreeNodeAt(int id, TreeItem item) const
{
    const DialogControl& control = Find(id);
    if (!control.IsLive(item)) {
        throw std::invalid_argument("no tree item " + std::to_string(item) + " in control " + std::to_string(id));
    }
    return control.treeNodes[item - 1];
}

void Dialog::SelectTreeItem(int id, TreeItem item)
{
    DialogControl& control = Find(id);
    // An item that is not live clears the selection. No SelectionChanged is sent, unlike in
    // UserSelectTreeItem.
    control.treeSelection = control.IsLive(item) ? item : kTreeRoot;
    Changed(control);
}

TreeItem Dialog::SelectedTreeItem(int id) const
{
    return Find(id).treeSelection;
}

void Dialog::ExpandTreeItem(int id, TreeItem item, bool expand)
{
    DialogControl& control = Find(id);
    if (control.IsLive(item)) {
        control.treeNodes[item - 1].expanded = expand;
        Changed(control);
    }
}

// ---- Bars ----

void Dialog::SetRange(int id, int minimum, int maximum)
{
    DialogControl& control = Find(id);
    control.rangeMin = minimum;
    // Keeps the range valid for clamp, whose lower bound must not exceed the upper one.
    // SetRange(10, 5) gives 10 to 10 and moves the position to 10.
    control.rangeMax = std::max(minimum, maximum);
    control.position = std::clamp(control.position, control.rangeMin, control.rangeMax);
    Changed(control);
}

int Dialog::Position(int id) const
{
    return Find(id).position;
}

void Dialog::SetPosition(int id, int position)
{
    DialogControl& control = Find(id);
    // Clamped against the range in force now, so set a new range before a position that needs it.
    control.position = std::clamp(position, control.rangeMin, control.rangeMax);
    Changed(control);
}

// ---- Exchange, ending, timers ----

bool Dialog::UpdateData(bool save)
{
    // Each call gets its own exchange, so neither a refusal nor StoreOutOfRangeValues carries over
    // to the next one.
    DataExchange exchange(*this, save ? DataExchange::Direction::Save : DataExchange::Direction::Load);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

// The result is stored before the backend hears of the end. A modeless window closes at once. A
// modal one is only asked to end, so the rest of the calling handler still runs and DoModal
// returns later.
void Dialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    if (m_modeless) {
        DestroyWindow();
    } else if (m_backend != nullptr) {
        m_backend->EndRequested(*this);
    }
}

// Setting a known id again replaces its interval. DoModal and Create clear the timers, so start
// them from OnInitDialog rather than before showing.
void Dialog::SetTimer(unsigned timerId, unsigned milliseconds)
{
    m_timers[timerId] = milliseconds;
    if (m_backend != nullptr) {
        m_backend->StartTimer(*this, timerId, milliseconds);
    }
}

void Dialog::KillTimer(unsigned timerId)
{
    // erase gives 0 for a timer that is not running, and the backend is then not bothered.
    if (m_timers.erase(timerId) != 0 && m_backend != nullptr) {
        m_backend->StopTimer(*this, timerId);
    }
}

// ---- Backend entry points ----

void Dialog::Initialise()
{
    // An OnInitDialog that returns false keeps the focus it has set itself. Otherwise the first
    // usable control in template order gets it, and if there is none the focus id stays as it is.
    if (!OnInitDialog()) {
        return;
    }
    for (const DialogControl& control : m_controls) {
        if (control.TakesFocus() && control.enabled && control.visible) {
            SetFocus(control.id);
            return;
        }
    }
}

// An override of OnCommand that returns true suppresses the default handling, even for OK and
// Cancel. Other notifications never reach the defaults. A handler may close the dialog or rebuild
// its controls, so callers must not touch a control pointer after this.
void Dialog::Dispatch(int id, Notification notification)
{
    if (OnCommand(id, notification) || notification != Notification::Clicked) {
        return;
    }
    if (id == kIdOk) {
        OnOK();
    } else if (id == kIdCancel) {
        OnCancel();
    } else if (id == kIdHelp) {
        OnHelp();
    }
}

void Dialog::ClickRadio(DialogControl& radio)
{
    // The group runs from the last group start at or before the button to the next group start.
    std::size_t first = IndexOf(radio);
    // With A (group start), B, C and D (group start), a click on C walks back to A, and the loop
    // below stops at D. Without any group start the walk ends at the first control.
    while (first > 0 && (m_controls[first].style & kGroupStart) == 0) {
        --first;
    }
    for (std::size_t i = first; i < m_controls.size(); ++i) {
        DialogControl& control = m_controls[i];
        if (i > first && (control.style & kGroupStart) != 0) {
            break;
        }
        if (control.kind == ControlKind::RadioButton) {
            const int check = &control == &radio ? 1 : 0;
            // Only buttons whose state really changes are reported, normally the old choice and
            // the new one.
            if (control.check != check) {
                control.check = check;
                Changed(control);
            }
        }
    }
}

// The new state is in place before Dispatch, so a click handler that calls Check() sees it.
// Returns false if the control is unusable or of a kind that does not react to clicks; the focus
// then stays put.
bool Dialog::UserClick(int id)
{
    DialogControl* control = FindUsable(id);
    if (control == nullptr) {
        return false;
    }
    switch (control->kind) {
    case ControlKind::CheckBox:
        control->check = control->check == 0 ? 1 : 0;
        Changed(*control);
        break;
    case ControlKind::ThreeStateCheckBox:
        // Cycles 0, 1, 2 and back to 0.
        control->check = (control->check + 1) % 3;
        Changed(*control);
        break;
    case ControlKind::RadioButton:
        ClickRadio(*control);
        break;
    case ControlKind::PushButton:
    case ControlKind::DefaultButton:
        break;
    default:
        return false;
    }
    m_focusId = id;
    Dispatch(id, Notification::Clicked);
    return true;
}

bool Dialog::UserEditText(int id, std::string_view text)
{
    DialogControl* control = FindUsable(id);
    if (control == nullptr || !control->IsEditable() || (control->style & kReadOnly) != 0) {
        return false;
    }
    // Typing beyond the limit is cut rather than refused: with a limit of 3, "abcd" is stored as
    // "abc".
    control->text = control->textLimit > 0 ? FirstCharacters(text, control->textLimit) : std::string(text);
    const int length = CharacterCount(control->text);
    control->selectionStart = control->selectionEnd = length;
    if (control->kind == ControlKind::ComboDropDown) {
        // Typed text belongs to no entry, even when it equals one, so Selection() gives -1 until
        // the user chooses again.
        control->selection = -1;
    }
    m_focusId = id;
    Changed(*control);
    Dispatch(id, Notification::TextChanged);
    return true;
}

bool Dialog::UserChoose(int id, int index)
{
    DialogControl* control = FindUsable(id);
    if (control == nullptr || !control->IsList() || !InRange(index, control->items.size())) {
        return false;
    }
    control->selection = index;
    if (control->kind == ControlKind::ComboDropDown) {
        control->text = control->items[index].text;
    }
    // A plain choice in a multiple-selection box makes that entry the only selected one;
    // UserSelectItems sets several.
    if ((control->style & kMultiSelect) != 0) {
        for (std::size_t i = 0; i < control->items.size(); ++i) {
            control->items[i].selected = static_cast<int>(i) == index;
        }
    }
    m_focusId = id;
    Changed(*control);
    Dispatch(id, Notification::SelectionChanged);
    return true;
}

bool Dialog::UserSelectItems(int id, const std::vector<int>& indexes)
{
    DialogControl* control = FindUsable(id);
    if (control == nullptr || control->kind != ControlKind::ListBox || (control->style & kMultiSelect) == 0) {
        return false;
    }
    // All indexes are checked before anything is changed, so one bad index leaves the old
    // selection whole.
    for (int index : indexes) {
        if (!InRange(index, control->items.size())) {
            return false;
        }
    }
    for (ListItem& item : control->items) {
        item.selected = false;
    }
    for (int index : indexes) {
        control->items[index].selected = true;
    }
    // The last index given becomes the current entry: {4, 1} flags both and makes 1 current.
    control->selection = indexes.empty() ? -1 : indexes.back();
    m_focusId = id;
    Changed(*control);
    Dispatch(id, Notification::SelectionChanged);
    return true;
}

// For a tree, index is an item handle; for a list box it is an entry's position. An unselected
// target is selected first, so handlers receive SelectionChanged before DoubleClicked.
bool Dialog::UserDoubleClick(int id, int index)
{
    DialogControl* control = FindUsable(id);
    if (control == nullptr) {
        return false;
    }
    if (control->kind == ControlKind::Tree) {
        if (!control->IsLive(index)) {
            return false;
        }
        if (control->treeSelection != index) {
            UserSelectTreeItem(id, index);
        }
    } else if (control->kind == ControlKind::ListBox) {
        if (!InRange(index, control->items.size())) {
            return false;
        }
        // The flag is tested as well because SetItemSelected can clear it while the entry is still
        // the current one.
        if (control->selection != index || ((control->style & kMultiSelect) != 0 && !control->items[index].selected)) {
            UserChoose(id, index);
        }
    } else {
        return false;
    }
    m_focusId = id;
    Dispatch(id, Notification::DoubleClicked);
    return true;
}

bool Dialog::UserSelectTreeItem(int id, TreeItem item)
{
    DialogControl* control = FindUsable(id);
    if (control == nullptr || control->kind != ControlKind::Tree || !control->IsLive(item)) {
        return false;
    }
    control->treeSelection = item;
    m_focusId = id;
    Changed(*control);
    Dispatch(id, Notification::SelectionChanged);
    return true;
}

bool Dialog::UserScroll(int id, ScrollAction action, int position)
{
    DialogControl* control = FindUsable(id);
    if (control == nullptr || control->kind != ControlKind::ScrollBar) {
        return false;
    }
    // The position is only passed on, not stored. An OnScroll override has to call SetPosition, or
    // the bar keeps its old value.
    OnScroll(id, action, position);
    return true;
}

bool Dialog::UserFocus(int id)
{
    DialogControl* control = FindUsable(id);
    if (control == nullptr || !control->TakesFocus()) {
        return false;
    }
    // Set directly rather than through SetFocus, so a focus change that came from the window is
    // not sent back to it.
    m_focusId = id;
    return true;
}

// Enter goes to the focused push button, else stays with a control that wants it, else presses the
// first default button, else counts as OK. False means that no button acted on the key.
bool Dialog::UserPressEnter()
{
    const DialogControl* focused = m_focusId != 0 && HasControl(m_focusId) ? &Find(m_focusId) : nullptr;
    if (focused != nullptr && focused->IsPushButton()) {
        // If the focused button is disabled, UserClick refuses and the default button is not tried
        // in its place.
        return UserClick(focused->id);
    }
    if (focused != nullptr && (focused->style & kWantReturn) != 0) {
        return false;
    }
    for (const DialogControl& control : m_controls) {
        if (control.kind == ControlKind::DefaultButton) {
            // A disabled default button likewise swallows Enter; the OK fallback below is only for
            // dialogs without a default button.
            return UserClick(control.id);
        }
    }
    Dispatch(kIdOk, Notification::Clicked);
    return true;
}

// Takes the same route as a Cancel click, so OnCommand can keep the dialog open. It works without
// a Cancel button in the template.
void Dialog::UserClose()
{
    Dispatch(kIdCancel, Notification::Clicked);
}

void Dialog::UserMouseMove()
{
    // After EndDialog a modal window can still deliver moves until RunModal returns; these are
    // dropped.
    if (!m_ended) {
        OnMouseMove();
    }
}

std::unique_ptr<ControlDrawing> Dialog::DrawOnControl(int id)
{
    // Null while the dialog is not shown, so callers must test the result. The caller owns the
    // drawing it gets.
    if (m_backend == nullptr) {
        return nullptr;
    }
    return m_backend->DrawOnControl(*this, IndexOf(Find(id)));
}

void Dialog::TimerElapsed(unsigned timerId)
{
    // Drops a tick that arrives after its timer was killed.
    if (HasTimer(timerId)) {
        OnTimer(timerId);
    }
}

// ---- Default behaviour ----

bool Dialog::OnInitDialog()
{
    // Loads the members into the controls. An override that fills lists should do so before
    // calling this, or the selections it loads find no entries.
    UpdateData(false);
    return true;
}

// With no exchanges UpdateData always succeeds, so a dialog without bound members closes on OK.
void Dialog::DoDataExchange(DataExchange&)
{
}

bool Dialog::OnCommand(int, Notification)
{
    return false;
}

void Dialog::OnOK()
{
    // A refused value keeps the dialog open, with the prompt already shown and the focus on the
    // failing control.
    if (UpdateData(true)) {
        EndDialog(kIdOk);
    }
}

void Dialog::OnCancel()
{
    // Ends without saving, so the bound members do not receive what the controls hold.
    EndDialog(kIdCancel);
}

void Dialog::OnHelp()
{
    RequestDialogHelp(*this);
}

void Dialog::OnTimer(unsigned)
{
}

void Dialog::OnScroll(int, ScrollAction, int)
{
}

void Dialog::OnMouseMove()
{
}

}  // namespace plat
