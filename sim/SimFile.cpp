/*
 * Wraps the desktop's file chooser as a modal dialog: the constructor packs its arguments into one
 * request, and DoModal sends it to the open or save chooser and keeps the first path. Cancelling
 * leaves the stored path unchanged.
 */
#include "sim/SimFile.h"

#include <utility>

CSimFile::CSimFile(bool open, std::string defaultExtension, std::string fileName, unsigned options,
                   std::vector<plat::FileFilter> filters, const plat::Window* owner)
    : m_open(open)
{
    m_request.defaultExtension = std::move(defaultExtension);
    m_request.fileName = std::move(fileName);
    m_request.promptOverwrite = (options & kSimFileOverwritePrompt) != 0;
    m_request.filters = std::move(filters);
    m_request.owner = owner;
}

int CSimFile::DoModal()
{
    const std::optional<plat::FileDialogResult> chosen =
        m_open ? plat::Ui().ChooseOpenFiles(m_request) : plat::Ui().ChooseSaveFile(m_request);
    if (!chosen || chosen->paths.empty()) {
        return plat::kIdCancel;
    }
    m_path = chosen->paths.front();
    return plat::kIdOk;
}
