#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Dialog.h"

// Manage Overlay and Manage Parallel: edits a copy of one replot list. Row 0 is the file of the
// present data and can be neither selected, moved nor removed; rows 1.. are the list. Every button
// changes the list box and m_files at once; the caller takes the rows back only after OK.
class CFileList : public plat::Dialog {
public:
    CFileList();

    std::vector<std::string> m_files;
    std::int32_t m_listKind = 2;  // 0 overlay, 1 parallel

    // Indices of the selected rows, ascending.
    std::vector<int> GetSelectedIndices() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void OnSelChange();
    void OnRemove();
    void OnAdd();
    void MoveSelection(bool up);
    void DeleteRow(int index);
    void InsertRow(int index, const std::string& path);
};
