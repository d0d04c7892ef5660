/*
 * Drives the macro editor: a click reaches OnCommand, which hands it to reading, saving, testing
 * or running. Text moves between the edit box, m_text and a file, as UTF-8 in memory and
 * Windows-1252 on disk, and ReadMacroFile also works without the box being shown. Testing and
 * running go through CheckAll, and a run is only requested here, by setting m_runMacro before the
 * dialog closes. The state of the run box lives in g_runOnOk, which the settings functions load
 * and store.
 */
#include "macro/Macro.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/FileBytes.h"
#include "app/IniSection.h"
#include "macro/ChannelRunFlags.h"
#include "macro/MacroLine.h"
#include "macro/SeriesGlobals.h"
#include "platform/CodePage.h"
#include "platform/DataExchange.h"
#include "platform/UiServices.h"
#include "res/MacroDialogTemplate.h"

std::int32_t g_runOnOk = 0;

void ResetMacroGlobals()
{
    g_runOnOk = 0;
    ResetSeriesGlobals();
    ResetChannelRunFlags();
}

namespace {

// The numbers select the message texts in ErrorReason of the checker, so both places must change
// together.
constexpr std::int32_t kNotMacroFile = 7;
constexpr std::int32_t kWrongExtension = 8;
constexpr std::int32_t kSaveNameExists = 9;
constexpr std::int32_t kNotMacroFileLayout = 15;
// This is 262144, one more than kMaxTextBytes; OnSave cuts the converted text to the smaller
// number.
constexpr int kEditorLimit = 0x40000;
constexpr const char* kSection = "CMacro";
constexpr const char* kRunOnOkKey = "RunOnOK";

const std::vector<plat::FileFilter>& MacroFilters()
{
    // The order matters: OnSave takes filterIndex 1 as the text entry, the second one here, and
    // any other index as "mcr".
    static const std::vector<plat::FileFilter> filters{{"Macro Files (*.mcr) ", {"*.mcr"}},
                                                       {"Text Files (*.txt)", {"*.txt"}}};
    return filters;
}

bool IsMacroExtension(std::string_view extension)
{
    return MacroKeywordEquals(extension, "mcr") || MacroKeywordEquals(extension, "txt");
}

// The extension of a path without its dot.
std::string ExtensionOf(const std::filesystem::path& path)
{
    // A name ending in a dot, such as "scan.", has the extension ".", so it also gives an empty
    // result and OnSave treats it as having none.
    const std::string extension = path.extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

}  // namespace

CMacro::CMacro() : plat::Dialog(MacroCommandTemplate()) {}

void CMacro::LoadSettings()
{
    g_runOnOk = CIniSection(kSection).GetInt(kRunOnOkKey, g_runOnOk);
}

void CMacro::SaveSettings()
{
    CIniSection(kSection).WriteInt(kRunOnOkKey, g_runOnOk);
}

bool CMacro::OnInitDialog()
{
    Dialog::OnInitDialog();
    LimitText(kIdcMacroEditor, kEditorLimit);
    return true;
}

void CMacro::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Text(kIdcMacroEditor, m_text);
    // The flag passes through a local int and is stored back whichever way the exchange runs.
    int runOnOk = g_runOnOk;
    exchange.Check(kIdcMacroRunOnOk, runOnOk);
    g_runOnOk = runOnOk;
}

bool CMacro::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    switch (id) {
    case kIdcMacroRead:
        OnRead();
        return true;
    case kIdcMacroSave:
        OnSave();
        return true;
    case kIdcMacroTest:
        OnTest();
        return true;
    case kIdcMacroRun:
        OnRunMacro();
        return true;
    default:
        return false;
    }
}

void CMacro::OnTest()
{
    // A failed check has already shown its own message, so only success is announced here.
    if (CheckAll() != 0) {
        plat::ShowMessage("", "Macro test succeeded.", plat::MessageIcon::None);
    }
}

void CMacro::OnRunMacro()
{
    if (CheckAll() == 0) {
        return;
    }
    // The flag must be set before OnOK closes the dialog. With the run box ticked, OnOK checks the
    // text once more.
    m_runMacro = 1;
    OnOK();
}

void CMacro::OnOK()
{
    // The box is read directly, because g_runOnOk follows it only when DoDataExchange runs.
    // Returning early on a failed check keeps the dialog open for corrections.
    if (Check(kIdcMacroRunOnOk) != 0) {
        if (CheckAll() == 0) {
            return;
        }
        m_runMacro = 1;
    }
    Dialog::OnOK();
}

void CMacro::OnRead()
{
    plat::FileDialogRequest request;
    request.filters = MacroFilters();
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    // A cancelled choice leaves the present text alone.
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    const std::filesystem::path& path = chosen->paths.front();
    const std::string extension = ExtensionOf(path);
    if (!IsMacroExtension(extension)) {
        ShowMacroError(kNotMacroFile);
        return;
    }
    ReadMacroFile(path, extension, true);
}

void CMacro::OnSave()
{
    plat::FileDialogRequest request;
    request.filters = MacroFilters();
    request.folder = m_folder;
    request.promptOverwrite = true;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseSaveFile(request);
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    std::filesystem::path path = chosen->paths.front();
    std::string extension = ExtensionOf(path);
    if (extension.empty()) {
        // The overwrite prompt saw the name without extension: a file of the full name is refused.
        extension = chosen->filterIndex == 1 ? "txt" : "mcr";
        // With the text filter chosen, "scan" becomes "scan.txt" here.
        path += "." + extension;
        std::error_code status;
        // symlink_status does not follow links, so a link whose target is gone still counts as an
        // existing name.
        if (std::filesystem::exists(std::filesystem::symlink_status(path, status))) {
            ShowMacroError(kSaveNameExists);
            return;
        }
    } else if (!IsMacroExtension(extension)) {
        ShowMacroError(kWrongExtension);
        return;
    }
    // The conversion comes before the cut: the limit then counts bytes as they are stored, and no
    // UTF-8 sequence can be split.
    std::string bytes = plat::Utf8ToCp1252(Text(kIdcMacroEditor));
    bytes.resize(std::min(bytes.size(), kMaxTextBytes));
    std::string record;
    if (MacroKeywordEquals(extension, "mcr")) {
        const auto count = static_cast<std::uint32_t>(bytes.size());
        // The count is stored lowest byte first, as ReadMacroFile expects it: 300 bytes (0x012C)
        // give 2C 01 00 00.
        record = {static_cast<char>(count & 0xFF), static_cast<char>((count >> 8) & 0xFF),
                  static_cast<char>((count >> 16) & 0xFF), static_cast<char>((count >> 24) & 0xFF)};
    }
    record += bytes;
    if (const int error = FileBytes::Replace(path, record); error != 0) {
        FileBytes::ShowWriteFailure("Can not open file for write.", error);
        return;
    }
    SetFocus(kIdcMacroEditor);
}

std::size_t CMacro::TransferBytes(char* buffer, std::size_t count)
{
    // A read that meets the end of the file early is no error here; gcount still tells how many
    // bytes arrived.
    m_file.read(buffer, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(m_file.gcount());
}

std::uintmax_t CMacro::BytesLeft()
{
    // The read position is put back, so the next TransferBytes goes on at the same byte. A failed
    // tellg gives -1 and the result 0, which makes ReadMacroFile refuse a count above 0.
    const std::streampos here = m_file.tellg();
    m_file.seekg(0, std::ios::end);
    const std::streampos end = m_file.tellg();
    m_file.seekg(here);
    return here < 0 || end < here ? 0 : static_cast<std::uintmax_t>(end - here);
}

bool CMacro::ReadMacroFile(const std::filesystem::path& path, std::string_view extension, bool toEditor)
{
    // A folder would open here and read as an empty macro.
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        m_file.open(path, std::ios::in | std::ios::binary);
    }
    if (!m_file.is_open()) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return false;
    }
    // Plain text has no count, so the limit is asked for and the buffer shrinks to what was read.
    std::size_t length = kMaxTextBytes;
    if (MacroKeywordEquals(extension, "mcr")) {
        std::array<unsigned char, 4> count{};
        const bool counted = TransferBytes(reinterpret_cast<char*>(count.data()), count.size()) == count.size();
        // The bytes are joined unsigned and then made signed, so FF FF FF FF becomes -1 and is
        // refused. Plain text starting with "init" would give 1953066601, far more than such a
        // file holds.
        const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(count[0]) |
                                                 static_cast<std::uint32_t>(count[1]) << 8 |
                                                 static_cast<std::uint32_t>(count[2]) << 16 |
                                                 static_cast<std::uint32_t>(count[3]) << 24);
        // A count that the bytes after it do not hold is no count: most likely a plain text saved
        // as ".mcr", whose first four characters must not be eaten as one.
        if (!counted || n < 0 || static_cast<std::uintmax_t>(n) > BytesLeft()) {
            m_file.close();
            ShowMacroError(kNotMacroFileLayout);
            return false;
        }
        // The cut follows the layout test, so a long but complete file is accepted and shortened.
        length = std::min(static_cast<std::size_t>(n), kMaxTextBytes);
    }
    std::string bytes(length, '\0');
    bytes.resize(TransferBytes(bytes.data(), bytes.size()));
    // Opening an fstream that is still open fails, so the file is closed on each path out. The
    // next successful open clears the end-of-file state.
    m_file.close();
    // Without a NUL, find returns npos, the largest value, and min keeps the whole text.
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    const std::string text = plat::Cp1252ToUtf8(bytes);
    // A hidden editor gets its text through m_text even when toEditor is set, since
    // MacroTextToCheck reads m_text then.
    if (toEditor && IsShown()) {
        SetText(kIdcMacroEditor, text);
        SetFocus(kIdcMacroEditor);
    } else {
        m_text = text;
    }
    return true;
}

std::string CMacro::MacroTextToCheck() const
{
    return IsShown() ? Text(kIdcMacroEditor) : m_text;
}
