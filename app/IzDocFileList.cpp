// Lists of data files: the multi-select dialog and its selection, File > Convert to Text, File >
// List Data File, and the run journal's word reader.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "files/DocFile.h"
#include "files/ListData.h"
#include "platform/CodePage.h"
#include "platform/UiServices.h"

namespace {

namespace fs = std::filesystem;

// The selection's text as the dialog's buffer holds it: the folder and each name with a
// terminator, and one more terminator; a single file is its full path.
constexpr std::size_t kMultiSelectBufferSize = 20480;

std::size_t SelectionLength(const std::vector<fs::path>& paths)
{
    const auto units = [](const std::string& text) { return plat::Utf8ToUtf16(text).size(); };
    if (paths.size() == 1) return units(paths.front().string()) + 2;
    std::size_t length = units(paths.front().parent_path().string()) + 2;
    for (const fs::path& path : paths) length += units(path.filename().string()) + 1;
    return length;
}

// A filter text "label|patterns|label|patterns||" as the file dialogs take it.
std::vector<plat::FileFilter> ParseFilter(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<plat::FileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
        plat::FileFilter filter{parts[i], {}};
        std::size_t from = 0;
        const std::string& patterns = parts[i + 1];
        for (std::size_t semicolon = patterns.find(';'); ; semicolon = patterns.find(';', from)) {
            filter.patterns.push_back(patterns.substr(from, semicolon - from));
            if (semicolon == std::string::npos) break;
            from = semicolon + 1;
        }
        filters.push_back(std::move(filter));
    }
    return filters;
}

constexpr const char* kDataFileFilter = "Data Files (*.bin) |*.bin||";

bool HasBinExtension(const fs::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".bin";
}

}  // namespace

std::int32_t CIzDoc::SelectDataFiles()
{
    plat::FileDialogRequest request;
    request.title = m_selectedFiles;
    request.folder = g_fileFolder;
    request.fileName = m_multiSelectBuffer;
    request.filters = ParseFilter(m_selectedFolder);
    request.multiSelect = true;
    for (;;) {
        const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
        if (!chosen || chosen->paths.empty()) return 0;
        if (SelectionLength(chosen->paths) > kMultiSelectBufferSize) {
            plat::ShowMessage("", "Buffer overflow - directory/file name(s) too long or too many files selected.",
                              plat::MessageIcon::None, plat::MessageButtons::Ok);
            continue;
        }
        m_overlayNames.clear();
        for (const fs::path& path : chosen->paths) m_overlayNames.push_back(path.string());
        m_fileListCount = static_cast<std::int32_t>(m_overlayNames.size());
        m_overlayFolder = m_overlayNames;
        RememberFileFolder();
        return 1;
    }
}

void CIzDoc::TakeNextSelectedFile()
{
    if (m_overlayNames.empty()) {
        m_currentFolder.clear();
        return;
    }
    m_currentFolder = m_overlayNames.front();
    m_overlayNames.pop_front();
}

void CIzDoc::RememberFileFolder()
{
    if (m_overlayFolder.empty()) return;
    const fs::path folder = fs::path(m_overlayFolder.front()).parent_path();
    if (!folder.empty()) g_fileFolder = folder.string();
}

std::int32_t CIzDoc::ReadJournalWord(std::int32_t& word)
{
    if (!m_retrieveFile.is_open()) return 0;
    char bytes[sizeof(std::int32_t)] = {};
    m_retrieveFile.read(bytes, sizeof bytes);
    const auto count = static_cast<std::int32_t>(m_retrieveFile.gcount());
    // The word's first bytes take what was read; the file is little-endian like the machine.
    std::memcpy(&word, bytes, static_cast<std::size_t>(count));
    return count;
}

bool CIzDoc::ReadDataFile(CDocFile& file)
{
    file.m_reading = 1;
    file.m_signature = g_fileSignature;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    const bool read = file.Serialize() != 0;
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    file.CloseFile();
    return read;
}

void CIzDoc::OnFileConvertToText()
{
    if (m_running != 0 || g_commandsLocked != 0) return;
    m_selectedFolder = kDataFileFilter;
    m_multiSelectBuffer = "*.bin";
    m_selectedFiles = "File Conversion";
    if (SelectDataFiles() == 0) return;
    for (std::int32_t i = 0; i < m_fileListCount; ++i) ConvertNextFile();
}

void CIzDoc::ConvertNextFile()
{
    TakeNextSelectedFile();
    // Only the file name's extension changes: a dotted folder never shortens the path.
    m_listingExtra = fs::path(m_currentFolder).replace_extension(".txt").string();
    CDocFile file;
    if (!file.OpenForReading(m_currentFolder)) return;  // skipped without a message
    if (!ReadDataFile(file)) return;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    WriteFileListing(file, m_listingExtra);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
}

void CIzDoc::OnFileListDataFile()
{
    if (m_running != 0 || g_commandsLocked != 0) return;
    plat::FileDialogRequest request;
    request.title = "List Data File";
    request.folder = g_fileFolder;
    request.filters = ParseFilter(kDataFileFilter);
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) return;
    const fs::path path = chosen->paths.front();
    if (!HasBinExtension(path)) {
        ErrorMessage(6);
        return;
    }
    CDocFile file;
    if (!file.OpenForReading(path.string())) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None, plat::MessageButtons::Ok);
        return;
    }
    if (!ReadDataFile(file)) return;
    CListData listing;
    if (!listing.HasArrays()) return;
    FillListingFromFile(listing, file);
    listing.m_toDialog = 1;
    listing.m_fileTitle = path.string();
    listing.DoModal();
}
