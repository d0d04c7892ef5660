#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The open-file choosers of data files (".bin" in the data folder) that carry an added
// "Override" check box: one engine, each class a row (caption, single or multiple selection).
struct OverrideFileDialogRow {
    const char* title;
    bool multiSelect;
};

class OverrideFileDialog {
public:
    // Shows the chooser with the box checked per m_override. After OK (plat::kIdOk) m_paths holds
    // the chosen files and m_override the box; Cancel (plat::kIdCancel) leaves both as they were.
    int DoModal();

    std::int32_t m_override = 0;
    std::vector<std::filesystem::path> m_paths;

protected:
    explicit OverrideFileDialog(const OverrideFileDialogRow& row) : m_row(row) {}

private:
    const OverrideFileDialogRow& m_row;
};

// The background file of Background Subtraction.
class CCmdlgck : public OverrideFileDialog {
public:
    CCmdlgck();
};

// Its twin over several files; no command opens it.
class CCmdlgck2 : public OverrideFileDialog {
public:
    CCmdlgck2();
};

// Another chooser of the background file; no command opens it.
class CBkgndSub : public OverrideFileDialog {
public:
    CBkgndSub();
};
