// The Graphics commands that decide which data files the view draws: the present data alone, an
// overlay or a parallel plot, and the two replot lists of the files drawn.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/DocGlobals.h"
#include "app/FileExists.h"
#include "app/IzDoc.h"
#include "platform/UiServices.h"
#include "plot/FileList.h"

namespace {

constexpr std::int32_t kOverlay = 0;
constexpr std::int32_t kParallel = 1;
constexpr std::int32_t kKeepMode = -1;

bool CommandsHeld(const CIzDoc& doc)
{
    return doc.m_running != 0 || g_commandsLocked != 0;
}

std::string MissingFilesText(const std::vector<std::string>& missing)
{
    std::string text = "The following files could not be found:\n\n";
    for (const std::string& path : missing) text += path + "\n";
    return text + "\nPress Ctrl+C to copy this information.";
}

}  // namespace

void CIzDoc::ShowPlot(std::int32_t mode)
{
    ResetProcessingState();
    PreparePlotData();
    if (m_dataParams.displayTo - m_dataParams.displayFrom < 1) {
        ErrorMessage(37);
        return;
    }
    if (mode != kKeepMode) m_displayMode = mode;
    if (m_displayMode != 0) ForgetFitResults();
    RedrawAllViews();
}

void CIzDoc::OnGraphicsPresentDataPlot()
{
    if (CommandsHeld(*this)) return;
    ShowPlot(kKeepMode);
}

std::int32_t CIzDoc::ChoosePlotFiles(const std::string& title)
{
    m_selectedFolder = "Data Files (*.bin) |*.bin||";
    m_multiSelectBuffer = "*.bin";
    m_selectedFiles = title;
    return SelectDataFiles();
}

void CIzDoc::OnGraphicsOverlayPlots()
{
    if (CommandsHeld(*this)) return;
    if (ChoosePlotFiles("Overlay Data Display") == 0) return;
    m_overlayFileList.clear();
    m_parallelFileList.clear();
    if (HasNoData() != 0 && OpenFirstSelectedFile() == 0) return;
    ShowPlot(1);
}

void CIzDoc::OnGraphicsParallelPlots()
{
    if (CommandsHeld(*this)) return;
    if (m_displayMode == 2 || !m_parallelFileList.empty()) {
        plat::MessageRequest question;
        question.text =
            "Overwrite existing parallel plots?\n\nThis will remove all but the first plot; to add data series, use "
            "the Add Data to Parallel command instead.\nTo display the current plot, use the Replot Parallel command.";
        question.icon = plat::MessageIcon::Warning;
        question.buttons = plat::MessageButtons::YesNoCancel;
        question.defaultButton = 1;
        if (plat::Ui().ShowMessage(question) != plat::MessageResult::Yes) return;
    }
    if (ChoosePlotFiles("Parallel Data Display") == 0) return;
    m_parallelFileList.clear();
    if (HasNoData() != 0 && OpenFirstSelectedFile() == 0) return;
    ShowPlot(2);
}

std::int32_t CIzDoc::OpenFirstSelectedFile()
{
    if (m_fileListCount <= 1) {
        plat::ShowMessage("", "Error: Overlay/Parallel Plot requires 2 or more data files.", plat::MessageIcon::Error);
        return 0;
    }
    TakeNextSelectedFile();
    m_overlayFolder = m_overlayNames;
    --m_fileListCount;
    if (!OnOpenDocument(m_currentFolder)) return 0;
    ShowTitle(std::filesystem::path(m_currentFolder).filename().string());
    return 1;
}

void CIzDoc::AddDataToPlot(const std::string& title, std::int32_t mode)
{
    if (CommandsHeld(*this)) return;
    const std::deque<std::string> saved = m_overlayFolder;
    if (ChoosePlotFiles(title) == 0) return;
    // No check for double entries: a file chosen twice is drawn twice.
    m_overlayFolder.insert(m_overlayFolder.begin(), saved.begin(), saved.end());
    m_overlayNames = m_overlayFolder;
    m_fileListCount = static_cast<std::int32_t>(m_overlayNames.size());
    ShowPlot(mode);
}

void CIzDoc::OnGraphicsAddDataToOverlay()
{
    AddDataToPlot("Add Data to Overlay", 1);
}

void CIzDoc::OnGraphicsAddDataToParallel()
{
    AddDataToPlot("Add Data to Parallel Plots", 2);
}

std::vector<std::filesystem::path>* CIzDoc::GetFileList(std::int32_t kind)
{
    if (kind == kOverlay) return &m_overlayFileList;
    if (kind == kParallel) return &m_parallelFileList;
    return nullptr;
}

void CIzDoc::AddToFileList(std::int32_t kind)
{
    std::vector<std::filesystem::path>* list = GetFileList(kind);
    if (list == nullptr) return;
    const std::filesystem::path path = m_currentFolder;
    if (std::find(list->begin(), list->end(), path) != list->end()) return;
    list->push_back(path);
    m_dataSaved = 0;
}

void CIzDoc::AddToOverlayList()
{
    AddToFileList(kOverlay);
}

void CIzDoc::AddToParallelList()
{
    AddToFileList(kParallel);
}

void CIzDoc::ReplotFileList(std::int32_t kind)
{
    std::vector<std::filesystem::path>* list = GetFileList(kind);
    if (list == nullptr) return;
    std::vector<std::string> missing;
    for (std::size_t i = list->size(); i-- > 0;) {
        if (FileExists((*list)[i].string())) continue;
        missing.insert(missing.begin(), (*list)[i].string());
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        m_dataSaved = 0;
    }
    if (!missing.empty()) {
        plat::ShowMessage("", MissingFilesText(missing), plat::MessageIcon::Warning);
    }
    if (list->empty()) return;
    m_fileListCount = static_cast<std::int32_t>(list->size());
    m_overlayNames.clear();
    for (const auto& path : *list) m_overlayNames.push_back(path.string());
    m_overlayFolder = m_overlayNames;
    ShowPlot(kind == kOverlay ? 1 : 2);
}

void CIzDoc::OnGraphicsReplotOverlay()
{
    ReplotFileList(kOverlay);
}

void CIzDoc::OnGraphicsReplotParallel()
{
    ReplotFileList(kParallel);
}

void CIzDoc::ManageFileList(std::int32_t kind)
{
    std::vector<std::filesystem::path>* list = GetFileList(kind);
    if (list == nullptr) return;
    CFileList dialog;
    dialog.m_files.push_back(m_dataFilePath);
    for (const auto& path : *list) dialog.m_files.push_back(path.string());
    dialog.m_listKind = kind;
    if (dialog.DoModal() != plat::kIdOk) return;
    dialog.m_files.erase(dialog.m_files.begin());
    const bool same = std::equal(dialog.m_files.begin(), dialog.m_files.end(), list->begin(), list->end(),
                                 [](const std::string& row, const std::filesystem::path& entry) { return row == entry.string(); });
    if (!same) m_dataSaved = 0;
    list->assign(dialog.m_files.begin(), dialog.m_files.end());
    if (!list->empty()) ReplotFileList(kind);
}

void CIzDoc::OnGraphicsManageOverlay()
{
    ManageFileList(kOverlay);
}

void CIzDoc::OnGraphicsManageParallel()
{
    ManageFileList(kParallel);
}
