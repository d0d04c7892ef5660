#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/UiServices.h"

// Options of CSimFile, combined with |.
enum SimFileOption : unsigned {
    kSimFileNoOptions = 0,
    kSimFileOverwritePrompt = 1u << 0,  // save: ask before replacing an existing file
    kSimFileHideReadOnly = 1u << 1,     // no read-only check box (ours never has one)
    kSimFileMustExist = 1u << 2,        // open: only existing files (ours never offers others)
};

// The file dialog of the equivalent-circuit file commands: open or save, default extension,
// initial file name, options, filters and owner, passed on to the desktop's file chooser.
class CSimFile {
public:
    CSimFile(bool open, std::string defaultExtension, std::string fileName, unsigned options,
             std::vector<plat::FileFilter> filters, const plat::Window* owner);

    // kIdOk with the chosen path, or kIdCancel.
    int DoModal();
    const std::filesystem::path& GetPathName() const { return m_path; }

private:
    bool m_open;
    plat::FileDialogRequest m_request;
    std::filesystem::path m_path;
};
