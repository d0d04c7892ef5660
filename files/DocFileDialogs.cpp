// The file dialogs of the data-file object and its two small readers (the short X-Y form and the
// line reader of the text import).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "files/DocFile.h"
#include "platform/BinaryExchange.h"
#include "platform/CodePage.h"
#include "platform/UiServices.h"
#include "plot/XYDataFile.h"

namespace {

namespace fs = std::filesystem;

// Lets the user choose a data file to open, save or import, and fills the CDocFile members from
// what is read. The three dialogs start in m_folder and record the chosen path and folder before
// any file is read or written. Opening goes on to Serialize, saving to StoreFile and importing to
// ReadTextFile, whose lines come from ReadLine. ReadLine and FillTextBlock share one block buffer,
// with m_textAt as the next unread byte and m_textEnd as the end of what was loaded.
bool EqualNoCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts keep bytes above 127 from reaching tolower as negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Extension of the name part of a path, without the dot; empty when the name has none.
std::string NameExtension(const std::string& path)
{
    const std::string name = fs::path(path).filename().string();
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// A dot before the last slash belongs to a folder: "/a.b/run" comes back unchanged and
// "/a.b/run.txt" gives "/a.b/run".
std::string WithoutExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

bool AskYesNo(const std::string& caption, const std::string& text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    return plat::ShowMessage(caption, text, plat::MessageIcon::Warning, plat::MessageButtons::YesNo) ==
           plat::MessageResult::Yes;
}

// Indexed by the filter chosen in SaveAs, so the order must match its filter list; the last entry
// makes "All Files" save as bin.
const char* const kSaveExtensions[] = {"bin", "txt", "csv", "bin"};

}  // namespace

int CDocFile::OpenDialog()
{
    plat::FileDialogRequest request;
    request.folder = m_folder;
    request.filters = {{"Data Files (*.bin) ", {"*.bin"}}};
    const auto chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) return 0;
    const std::string path = chosen->paths.front().string();
    if (!EqualNoCase(NameExtension(path), "bin")) {
        ShowError(0);
        return 0;
    }
    m_filePath = path;
    SetFolderFromPath();
    if (!OpenForReading(m_filePath)) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return 0;
    }
    const int result = Serialize();
    CloseFile();
    if (result == 0) return 0;
    m_fileTitle = fs::path(path).stem().string();
    return 1;
}

int CDocFile::SaveAsPrompt()
{
    std::string path;
    std::string extension;
    return SaveAs(path, extension, std::string());
}

// Returns 1 with both outputs set once the data is stored, or 0 with both untouched after a cancel
// or a failed store. The listing itself is not written here: for a text type the caller gets its
// path from pathOut.
int CDocFile::SaveAs(std::string& pathOut, std::string& extensionOut, const std::string& presentPath)
{
    for (;;) {
        plat::FileDialogRequest request;
        request.folder = m_folder;
        // The name without its folder and type: the chosen type adds its own.
        request.fileName = fs::path(m_fileTitle).stem().string();
        request.promptOverwrite = false;  // the prompts below know about the data file as well
        request.filters = {{"Data Files (*.bin) ", {"*.bin"}},
                           {"Text Files (*.txt) ", {"*.txt"}},
                           {"Excel Comma-Separated Value (*.csv) ", {"*.csv"}},
                           {"All Files(*.*) ", {"*.*"}}};
        const auto chosen = plat::Ui().ChooseSaveFile(request);
        if (!chosen || chosen->paths.empty()) return 0;
        const std::string dialogPath = chosen->paths.front().string();
        m_filePath = dialogPath;
        SetFolderFromPath();

        const int filter = std::clamp(chosen->filterIndex, 0, 3);
        const std::string extension = kSaveExtensions[filter];
        std::string path = dialogPath;
        const std::string typed = NameExtension(path);
        // With the text type chosen, "run" becomes "run.txt" and "run.bin" becomes "run.bin.txt",
        // but a "run.bin" that is the present path becomes "run.txt".
        if (typed.empty()) {
            path += "." + extension;
        } else if (!EqualNoCase(typed, extension)) {
            path = EqualNoCase(path, presentPath) ? WithoutExtension(path) + "." + extension : path + "." + extension;
        }

        // The overload that takes an error code does not throw; a path that cannot be checked
        // counts as absent and raises no prompt.
        std::error_code ignored;
        if (fs::exists(path, ignored) &&
            !AskYesNo("Confirm Save As", path + " already exists.\nDo you want to replace it?"))
            continue;
        // A text save stores the binary data beside the listing: "/d/run.txt" goes with
        // "/d/run.bin".
        const std::string dataPath = extension == "bin" ? path : WithoutExtension(path) + ".bin";
        if (extension != "bin" && fs::exists(dataPath, ignored) &&
            !AskYesNo("Confirm Binary Data Overwrite",
                      "Corresponding binary data file\n" + dataPath + "\nalready exists. Overwrite?"))
            continue;

        if (StoreFile(dataPath) == 0) {
            plat::ShowMessage("Error", StoreFailureText("Can not open bin file for write."), plat::MessageIcon::None);
            return 0;
        }
        m_fileTitle = fs::path(dialogPath).stem().string();
        pathOut = path;
        extensionOut = extension;
        return 1;
    }
}

int CDocFile::ReadXYFile()
{
    if (!m_file) return 0;
    plat::BinaryExchange io(m_file, plat::BinaryExchange::Direction::Load);
    XYDataFile xy;
    // The point limit is passed as an unsigned size, so a negative m_maxPoints is first raised to
    // 0 instead of wrapping to a huge one.
    const bool read = xy.Transfer(io, static_cast<std::size_t>(std::max(m_maxPoints, 0)));
    // A newer file says so whether or not the rest could be read.
    if (xy.version > XYDataFile::kVersion) return Refuse(6);
    if (!read) return Refuse(2);
    SetVersion(xy.version);
    if (xy.version < 20) m_fields.electrodeOn[0] = 1;
    m_fields.pointCount = static_cast<std::int32_t>(xy.x.size());
    std::copy(xy.x.begin(), xy.x.end(), m_xData.begin());
    std::copy(xy.y.begin(), xy.y.end(), m_yData.begin());
    // The data editor's text is not kept; the others are the titles, units, header and note.
    constexpr std::size_t kTextSlots[] = {4, 5, 6, 7, 2, 3};
    // The source index runs one ahead, which passes over texts[0]: texts[1] lands in m_text[4] and
    // texts[6] in m_text[3].
    for (std::size_t i = 0; i < std::size(kTextSlots); ++i) m_text[kTextSlots[i]] = xy.texts[i + 1];
    return 1;
}

int CDocFile::ImportText()
{
    m_fields.technique = 0;
    plat::FileDialogRequest request;
    request.title = "Import Text File";
    request.folder = m_folder;
    // Save As writes the listing as .txt or .csv: both read back.
    request.filters = {{"Data Files (*.txt) ", {"*.txt"}}, {"Excel Comma-Separated Value (*.csv) ", {"*.csv"}}};
    const auto chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) return 0;
    m_filePath = chosen->paths.front().string();
    SetFolderFromPath();
    const std::string extension = NameExtension(m_filePath);
    if (extension.empty()) {
        m_filePath += ".txt";
    } else if (!EqualNoCase(extension, "txt") && !EqualNoCase(extension, "csv")) {
        ShowError(7);
        return 0;
    }
    return ReadTextFile(m_filePath);
}

// The text is read a block at a time and each line end found by a library scan of the block.
void CDocFile::ReadLine()
{
    // A line that reaches this length before its line feed is cut there, and the text counts as
    // ended.
    constexpr std::size_t kMaxLineBytes = 65536;
    m_line.clear();
    ++m_lineNumber;
    bool ended = false;
    while (m_file && m_line.size() < kMaxLineBytes && (m_textAt < m_textEnd || FillTextBlock())) {
        const char* from = m_textBlock.data() + m_textAt;
        const std::size_t room = std::min(m_textEnd - m_textAt, kMaxLineBytes - m_line.size());
        const auto* lineFeed = static_cast<const char*>(std::memchr(from, '\n', room));
        const std::size_t taken = lineFeed ? static_cast<std::size_t>(lineFeed - from) : room;
        m_line.append(from, taken);
        m_textAt += taken;
        if (lineFeed) {
            ++m_textAt;
            ended = true;
            break;
        }
    }
    unsigned char highBits = 0;
    for (const char c : m_line) highBits |= static_cast<unsigned char>(c);
    if (highBits >= 0x80) m_line = plat::Cp1252ToUtf8(m_line);
    // Set together with the last text when the file does not end in a line feed, so a caller that
    // needs that text must use m_line before it acts on the flag. A file that does end in one
    // gives a final empty line here.
    if (!ended) m_endOfText = 1;
}

// Called once the block is used up, since it overwrites it. False means the end of the file or a
// read error, which look the same here.
bool CDocFile::FillTextBlock()
{
    constexpr std::size_t kTextBlockBytes = std::size_t{1} << 16;
    m_textBlock.resize(kTextBlockBytes);
    m_textAt = 0;
    m_textEnd = std::fread(m_textBlock.data(), 1, m_textBlock.size(), m_file);
    return m_textEnd > 0;
}
