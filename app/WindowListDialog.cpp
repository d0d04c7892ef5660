/*
 * Lists the document windows and acts on the selected ones through the host. FillWindowList stores
 * each window's handle in its row and rebuilds the lists of handles whose close or save is barred;
 * SelectActive then marks the active window, and UpdateButtons works from that selection and those
 * lists. The three run in this order on opening and again after closing or minimising windows.
 */
#include "app/WindowListDialog.h"

#include <algorithm>

#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "platform/Frame.h"
#include "platform/UiServices.h"
#include "res/WindowListTemplate.h"

namespace {

bool Contains(const std::vector<std::intptr_t>& list, std::intptr_t handle)
{
    return std::find(list.begin(), list.end(), handle) != list.end();
}

}  // namespace

CMFCWindowsManagerDialogZOV::CMFCWindowsManagerDialogZOV(WindowListHost& windows, bool showHelp)
    : plat::Dialog(WindowListTemplate()), m_windows(windows), m_showHelp(showHelp)
{
}

bool CMFCWindowsManagerDialogZOV::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    FillWindowList();
    // Hiding happens only here, at opening; when a later refill changes m_arrangeAllowed,
    // UpdateButtons just greys or enables the buttons.
    if (!m_arrangeAllowed) {
        for (const int id : {kIdcWindowTileHorizontally, kIdcWindowTileVertically, kIdcWindowCascade,
                             kIdcWindowMinimize}) {
            Show(id, false);
        }
    }
    SelectActive();
    UpdateButtons();
    Show(kIdcWindowHelp, m_showHelp);
    return true;
}

void CMFCWindowsManagerDialogZOV::FillWindowList()
{
    // Refills start from nothing; without the clearing, rows would double and handles of closed
    // windows would stay in the lists.
    ClearItems(kIdcWindowList);
    m_arrangeAllowed = true;
    m_closeDisabled.clear();
    m_saveDisabled.clear();
    for (const ListedWindow& window : m_windows.DocumentWindows()) {
        const int index = AddItem(kIdcWindowList, window.title);
        // The handle travels with the row, so two windows with the same title stay apart.
        SetItemData(kIdcWindowList, index, window.handle);
        if (window.readOnlyDocument) {
            m_saveDisabled.push_back(window.handle);
        }
        // One window without a system menu bars arranging for the whole list, and its
        // closeDisabled value is then not looked at.
        if (!window.hasSystemMenu) {
            m_arrangeAllowed = false;
        } else if (window.closeDisabled) {
            m_closeDisabled.push_back(window.handle);
        }
    }
}

void CMFCWindowsManagerDialogZOV::SelectActive()
{
    const std::intptr_t active = m_windows.ActiveWindow();
    for (int i = 0; i < ItemCount(kIdcWindowList); ++i) {
        // Sets every row, so an earlier selection is cleared as well; with no active window
        // nothing is selected.
        SetItemSelected(kIdcWindowList, i, active != 0 && HandleAt(i) == active);
    }
}

void CMFCWindowsManagerDialogZOV::UpdateButtons()
{
    const std::vector<std::intptr_t> selected = SelectedHandles();
    const std::size_t n = selected.size();
    // Close needs every selected window to allow it, Save needs just one. With two windows
    // selected and one of them in both lists, Close is grey and Save is enabled. For an empty
    // selection none_of gives true, hence the n > 0 test below, while any_of gives false by
    // itself.
    const bool closable = std::none_of(selected.begin(), selected.end(),
                                       [this](std::intptr_t handle) { return Contains(m_closeDisabled, handle); });
    const bool savable = std::any_of(selected.begin(), selected.end(),
                                     [this](std::intptr_t handle) { return !Contains(m_saveDisabled, handle); });
    Enable(kIdcWindowClose, n > 0 && closable);
    Enable(kIdcWindowSave, savable);
    for (const int id : {kIdcWindowTileHorizontally, kIdcWindowTileVertically, kIdcWindowCascade}) {
        Enable(id, m_arrangeAllowed && n >= 2);
    }
    Enable(kIdcWindowMinimize, m_arrangeAllowed && n > 0);
    Enable(kIdcWindowActivate, n == 1);
}

bool CMFCWindowsManagerDialogZOV::OnCommand(int id, plat::Notification notification)
{
    // The list's notifications are all taken here, so the click test below concerns the other
    // controls.
    if (id == kIdcWindowList) {
        if (notification == plat::Notification::SelectionChanged) {
            UpdateButtons();
        } else if (notification == plat::Notification::DoubleClicked) {
            OnActivate();
        }
        return true;
    }
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    switch (id) {
    case kIdcWindowActivate:
        OnActivate();
        return true;
    case kIdcWindowSave:
        OnSave();
        return true;
    case kIdcWindowClose:
        OnCloseWindows();
        return true;
    case kIdcWindowCascade:
        ArrangeWindows(WindowListHost::Arrangement::Cascade);
        return true;
    case kIdcWindowTileHorizontally:
        ArrangeWindows(WindowListHost::Arrangement::TileHorizontally);
        return true;
    case kIdcWindowTileVertically:
        ArrangeWindows(WindowListHost::Arrangement::TileVertically);
        return true;
    case kIdcWindowMinimize:
        OnMinimize();
        return true;
    default:
        return false;
    }
}

void CMFCWindowsManagerDialogZOV::OnActivate()
{
    const std::vector<std::intptr_t> selected = SelectedHandles();
    // A double click gets here without passing the Activate button's enabling, so the count is
    // tested again; the window may also have gone since the list was filled.
    if (selected.size() != 1 || !m_windows.IsWindow(selected.front())) {
        return;
    }
    if (m_windows.IsMinimized(selected.front())) {
        m_windows.Restore(selected.front());
    }
    m_windows.Activate(selected.front());
    // The one handler in this class that ends the dialog; the others leave it open.
    EndDialog(plat::kIdOk);
}

void CMFCWindowsManagerDialogZOV::OnSave()
{
    CMainFrame* frame = TheMainFrame();
    plat::ShowMessage("Error", "Data not saved. Please use the Save As command.", plat::MessageIcon::Error,
                      plat::MessageButtons::Ok, frame != nullptr ? &frame->Host().Window() : nullptr);
}

void CMFCWindowsManagerDialogZOV::OnCloseWindows()
{
    const std::vector<std::intptr_t> selected = SelectedHandles();
    // Works on handles copied before the first close, from the last selected row upwards.
    for (auto handle = selected.rbegin(); handle != selected.rend(); ++handle) {
        // The request returns no result, so a refusal shows only in the window still existing
        // afterwards.
        m_windows.RequestClose(*handle);
        // A window that refused (a run is going) stops the rest: they would refuse as well.
        if (m_windows.IsWindow(*handle)) {
            break;
        }
    }
    // Needed after a refusal too, since windows handled before it may already be closed.
    FillWindowList();
    SelectActive();
    UpdateButtons();
}

void CMFCWindowsManagerDialogZOV::OnMinimize()
{
    for (const std::intptr_t handle : SelectedHandles()) {
        m_windows.Minimize(handle);
    }
    FillWindowList();
    SelectActive();
    UpdateButtons();
}

void CMFCWindowsManagerDialogZOV::ArrangeWindows(WindowListHost::Arrangement arrangement)
{
    // Rows are in z order with the topmost first, so going backwards handles the topmost window
    // last. Windows that are not selected are minimised, which leaves the selected ones open for
    // Arrange.
    for (int i = ItemCount(kIdcWindowList) - 1; i >= 0; --i) {
        if (IsItemSelected(kIdcWindowList, i)) {
            m_windows.Restore(HandleAt(i));
        } else {
            m_windows.Minimize(HandleAt(i));
        }
    }
    m_windows.Arrange(arrangement);
}

std::intptr_t CMFCWindowsManagerDialogZOV::HandleAt(int index) const
{
    return ItemData(kIdcWindowList, index);
}

std::vector<std::intptr_t> CMFCWindowsManagerDialogZOV::SelectedHandles() const
{
    std::vector<std::intptr_t> handles;
    for (const int index : SelectedItems(kIdcWindowList)) {
        handles.push_back(HandleAt(index));
    }
    return handles;
}
