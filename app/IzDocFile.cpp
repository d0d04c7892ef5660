// Loading and saving the present data, and opening a data file into the document.
#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "app/DocGlobals.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "files/FileGlobals.h"
#include "files/PresentDataFile.h"
#include "files/PresentDataRefs.h"
#include "platform/UiServices.h"
#include "view/ViewHooks.h"

namespace {

// ".txt" and ".csv" (any case) as the last four characters open as text; every other path,
// also one without a '.', opens as a binary data file.
bool IsTextFilePath(const std::string& path)
{
    if (path.find('.') == std::string::npos || path.size() < 4) {
        return false;
    }
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".txt" || extension == ".csv";
}

bool CanOpenForReading(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    return file != nullptr;
}

std::string NameAfterLastSeparator(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr const char* kDeleteFilter =
    "Data Files (*.bin)|*.bin|Text Files (*.txt)|*.txt|Macro Files (*.mcr)|*.mcr|Sim Files (*.sim)|*.sim|"
    "XY Files (*.xy)|*.xy|Calibration Curve Files (*.cal)|*.cal|Standard addition Files (*.sa)|*.sa|"
    "Report Files (*.rep)|*.rep|Time Dependence Files (*.td)|*.td|All Files (*.*)|*.*||";
constexpr std::size_t kLongSelection = 65536;

// The selection as the confirmation lists it: the first full path, then each further bare name
// after a '|'.
std::string SelectionText(const std::deque<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths) {
        text += text.empty() ? path : "|" + NameAfterLastSeparator(path);
    }
    return text;
}

std::string DeleteConfirmation(const std::deque<std::string>& paths)
{
    const std::string count = std::to_string(paths.size());
    const std::string list = SelectionText(paths);
    if (list.size() >= kLongSelection) return count + "files will be deleted. Are you sure?";
    return count + " files: \n" + list + "\nwill be deleted. Are you sure?";
}

}  // namespace

// Loading and opening write the display arrays, or swap in new ones, while messages may be shown:
// the kept axis ranges are forgotten when the refs are made and again after the load.
PresentDataRefs CIzDoc::PresentDataFileRefs()
{
    return PresentDataRefs{
        m_params, m_dataParams, m_paramText, m_paramText8, m_dataText, m_dataText8, m_dataRefElectrode,
        m_xRaw, m_yRaw, m_auxRaw, m_xDisp, m_yDisp, m_auxDisp, m_pointTags,
        m_annotationCount, m_annotationPlotKind, m_annotationAngle, m_annotationX, m_annotationY,
        m_annotationText,
        m_simOptions, m_simOptions2, m_simValues, m_simSpecies, m_simReactions, m_simMechanism,
        m_impTableCount, m_impTableA, m_impTableB, m_storedCircuit.elements,
        m_overlayFileList, m_parallelFileList,
        m_modelNumber, m_dataSaved, m_dataStateWord, m_dataVersionWord, m_autoSaving, m_autoSaveBase,
        m_titleText, m_dataFilePath, m_openedPath, m_graphData, m_graphWordA, m_selectedSegment, m_running,
        m_displayMode, m_graphData2, m_segmentIndex, m_peakPlotValues,
        [this](std::int32_t code) { ErrorMessage(code); },
        [this](std::int32_t code, const std::string& text) { ErrorMessage(code, text); },
        [this] {
            ResetProcessingState();
            ForgetFitResults();
        },
        [this] {
            if (g_viewHooks.updateAllViews) {
                g_viewHooks.updateAllViews(*this);
            }
        },
        [](const std::string& path) {
            if (CIzApp* app = TheIzApp()) {
                app->AddToRecentFileList(path);
            }
        },
        [this](CDocFile& file, const std::string& path) { WriteTextCopy(file, path); },
        [this](const CircuitTables& tables) { m_circuit.TakeLoadedCircuit(tables); },
        [this] {
            m_circuit.Clear();
            m_circuit.ClearUndoHistory();
        },
    };
}

void CIzDoc::LoadDataFile()
{
    PresentDataRefs refs = PresentDataFileRefs();
    CPresentDataFile(refs).LoadDataFile();
}

bool CIzDoc::WriteDataFile()
{
    PresentDataRefs refs = PresentDataFileRefs();
    const bool written = CPresentDataFile(refs).WriteDataFile();
    if (written) {
        ShowTitle(m_titleText);  // the file's name, also for a save a macro or a series made
    }
    return written;
}

void CIzDoc::OnFileSave()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    m_autoSaving = 0;
    const bool saved = WriteDataFile();
    m_idleTitleState = 0;
    // The plot's panel names the file: show the new name now, not at the next repaint.
    if (saved) {
        RedrawAllViews();
    }
    // A cancelled or failed save writes no listing either.
    if (saved && g_saveTextAsWell != 0) {
        const std::size_t dot = m_dataFilePath.find_last_of('.');
        m_listingExtra = m_dataFilePath.substr(0, dot) + ".txt";
        ListData(1);
    }
}

void CIzDoc::OnFileOpen()
{
}

void CIzDoc::SetUpTextReader(CDocFile& file) const
{
    file.m_reading = 1;
    file.m_currentModel = m_modelNumber;
    file.m_signature = g_fileSignature;
    file.m_folder = g_fileFolder;
}

// A text file opens as a document only with data to show: the import, or the take-over, says why
// it refuses one, and nothing of the document changes.
bool CIzDoc::OpenTextDocument(const std::string& path)
{
    CDocFile file;
    SetUpTextReader(file);
    if (file.ReadTextFile(path) == 0 || !TakeImportedData(file)) {
        return false;
    }
    ShowTitle(NameAfterLastSeparator(path));
    m_openedPath = path;
    g_openPath = path;
    m_dataFilePath = path;
    return true;
}

void CIzDoc::OnFileImportText()
{
    if (g_overrideWarning != 0 && m_dataSaved == 0) {
        plat::Ui().Beep(plat::BeepKind::Default);
        if (plat::ShowMessage("Warning",
                              "Present data will be lost. \nTo avoid the data lost, please click File New before import.",
                              plat::MessageIcon::Warning, plat::MessageButtons::OkCancel) != plat::MessageResult::Ok) {
            return;
        }
    }
    CDocFile file;
    SetUpTextReader(file);
    file.m_filePath = g_openPath;
    if (file.ImportText() != 0) TakeImportedData(file);
}

bool CIzDoc::TakeImportedData(CDocFile& file)
{
    PresentDataRefs refs = PresentDataFileRefs();
    const bool taken = CPresentDataFile(refs).TakeImportedData(file);
    if (!taken) return false;
    ForgetFitResults();
    ShowTitle(m_titleText);
    return true;
}

void CIzDoc::OnFileDelete()
{
    if (m_running != 0 || g_commandsLocked != 0) return;
    m_selectedFolder = kDeleteFilter;
    m_multiSelectBuffer = "*.bin";
    m_selectedFiles = "File Deletion";
    if (SelectDataFiles() == 0) return;
    plat::Ui().Beep(plat::BeepKind::Default);
    if (plat::ShowMessage("Warning", DeleteConfirmation(m_overlayNames), plat::MessageIcon::Warning,
                          plat::MessageButtons::YesNo) != plat::MessageResult::Yes) {
        return;
    }
    for (std::int32_t i = 0; i < m_fileListCount; ++i) {
        TakeNextSelectedFile();
        std::error_code error;
        if (!std::filesystem::remove(m_currentFolder, error)) {
            plat::ShowMessage("Error", "Cannot delete the file\n" + m_currentFolder, plat::MessageIcon::Error,
                              plat::MessageButtons::Ok);
            return;
        }
    }
}

bool CIzDoc::OnOpenDocument(const std::string& path)
{
    if (!CanOpenForReading(path)) {
        plat::ShowMessage("Error", "Can not open file for read.\n" + path, plat::MessageIcon::Error,
                          plat::MessageButtons::Ok);
        return false;
    }
    if (IsTextFilePath(path)) {
        if (m_running != 0 || g_commandsLocked != 0) {
            return false;
        }
        return OpenTextDocument(path);
    }
    PresentDataRefs refs = PresentDataFileRefs();
    const bool opened = CPresentDataFile(refs).OpenDataDocument(path);
    if (!opened) {
        return false;
    }
    ShowTitle(m_titleText);
    return true;
}
