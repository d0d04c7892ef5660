/*
 * Turns a constant row into a request for the platform's file chooser and takes the answer into
 * the members. The derived classes differ only in the row they pass; the base keeps it by
 * reference, so a row must outlive its dialog.
 */
#include "dataproc/OverrideFileDialog.h"

#include "app/DocGlobals.h"
#include "platform/DialogTemplate.h"
#include "platform/UiServices.h"

namespace {

constexpr OverrideFileDialogRow kCmdlgck{"Background Subtraction", false};
constexpr OverrideFileDialogRow kCmdlgck2{"Background Subtraction", true};
constexpr OverrideFileDialogRow kBkgndSub{"Background Subtraction", false};

}  // namespace

int OverrideFileDialog::DoModal()
{
    plat::FileDialogRequest request;
    request.title = m_row.title;
    request.folder = g_fileFolder;
    request.fileName = "*.bin";
    request.filters = {{"Data Files (*.bin)", {"*.bin"}}};
    request.multiSelect = m_row.multiSelect;
    request.checkBoxLabel = "Override";
    request.checkBoxChecked = m_override != 0;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    // An accepted chooser without files counts as Cancel, so after kIdOk m_paths has at least one
    // entry.
    if (!chosen || chosen->paths.empty()) {
        return plat::kIdCancel;
    }
    m_paths = chosen->paths;
    m_override = chosen->checkBoxChecked ? 1 : 0;
    return plat::kIdOk;
}

CCmdlgck::CCmdlgck() : OverrideFileDialog(kCmdlgck) {}
CCmdlgck2::CCmdlgck2() : OverrideFileDialog(kCmdlgck2) {}
CBkgndSub::CBkgndSub() : OverrideFileDialog(kBkgndSub) {}
