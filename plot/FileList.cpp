/*
 * Edits a list of file paths through a list box whose rows and m_files stay index for index the
 * same. OnInitDialog shows the paths the caller put into m_files, and OnCommand sends the button
 * clicks to handlers that change both sides together. Rows reach those handlers sorted, and row 0
 * is kept out of the selection, so removing and moving need no further test for it beyond the
 * limit in MoveSelection.
 */
#include "plot/FileList.h"

#include <algorithm>
#include <optional>

#include "app/DocGlobals.h"
#include "platform/UiServices.h"
#include "res/PlotDialogTemplates.h"

CFileList::CFileList() : plat::Dialog(FileListTemplate())
{
}

bool CFileList::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // m_listKind starts as 2, so a caller must set it to 0 or 1 before opening; otherwise neither
    // caption nor rows are set.
    if (m_listKind != 0 && m_listKind != 1) return true;
    SetCaption(m_listKind == 0 ? "Manage Overlay Files" : "Manage Parallel Files");
    // The list box scrolls sideways to its widest row by itself.
    for (const std::string& path : m_files) AddItem(kIdcFileListBox, path);
    return true;
}

bool CFileList::OnCommand(int id, plat::Notification notification)
{
    switch (id) {
    case kIdcFileListBox:
        if (notification == plat::Notification::SelectionChanged) OnSelChange();
        return true;
    case kIdcFileListRemove:
        OnRemove();
        return true;
    case kIdcFileListMoveUp:
        MoveSelection(true);
        return true;
    case kIdcFileListMoveDown:
        MoveSelection(false);
        return true;
    case kIdcFileListAdd:
        OnAdd();
        return true;
    default:
        return false;
    }
}

std::vector<int> CFileList::GetSelectedIndices() const
{
    std::vector<int> rows = SelectedItems(kIdcFileListBox);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CFileList::OnSelChange()
{
    // OnRemove has no check of its own for row 0 and relies on this deselection.
    if (ItemCount(kIdcFileListBox) > 0 && IsItemSelected(kIdcFileListBox, 0)) {
        SetItemSelected(kIdcFileListBox, 0, false);
    }
}

void CFileList::DeleteRow(int index)
{
    DeleteItem(kIdcFileListBox, index);
    m_files.erase(m_files.begin() + index);
}

void CFileList::InsertRow(int index, const std::string& path)
{
    InsertItem(kIdcFileListBox, index, path);
    m_files.insert(m_files.begin() + index, path);
}

void CFileList::OnRemove()
{
    const std::vector<int> rows = GetSelectedIndices();
    // From the last row up, so the remaining indices stay valid: deleting row 2 first would shift
    // row 4 to 3.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) DeleteRow(*row);
}

void CFileList::MoveSelection(bool up)
{
    std::vector<int> rows = GetSelectedIndices();
    if (rows.empty()) return;
    // Row 1 may not rise into row 0; one blocked row stops the whole selection.
    if (up && rows.front() <= 1) return;
    if (!up && rows.back() >= ItemCount(kIdcFileListBox) - 1) return;
    // The row nearest the target goes first. Moving 1 and 2 down handles 2 to 3, then 1 to 2; in
    // ascending order the second step would pick up the row just moved.
    if (!up) std::reverse(rows.begin(), rows.end());
    const int step = up ? -1 : 1;
    for (int& row : rows) {
        // A copy, because DeleteRow erases the element it comes from.
        const std::string path = m_files[static_cast<std::size_t>(row)];
        DeleteRow(row);
        row += step;
        InsertRow(row, path);
    }
    for (int row : rows) SetItemSelected(kIdcFileListBox, row, true);
}

void CFileList::OnAdd()
{
    plat::FileDialogRequest request;
    request.title = "Add Files";
    request.folder = g_fileFolder;
    request.filters = {{"Data Files (*.bin) ", {"*.bin"}}};
    request.multiSelect = true;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen) return;
    for (const auto& path : chosen->paths) {
        AddItem(kIdcFileListBox, path.string());
        m_files.push_back(path.string());
    }
}
