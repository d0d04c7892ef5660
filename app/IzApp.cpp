/*
 * Starts and ends the program and keeps its profile, recent files and help choice. InitInstance
 * finds the program's files, opens the profile, creates the main frame, opens a document and then
 * runs the start-up action; ExitInstance writes the settings back. Settings pass through
 * m_profile, and while there is none, reads give defaults and writes return 0. Windows and
 * documents are reached through the AppHost, and functions elsewhere find the object through
 * TheIzApp.
 */
#include "app/IzApp.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/AboutDlg.h"
#include "app/AppHost.h"
#include "app/CommandLineInfoZOV.h"
#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/FileBytes.h"
#include "app/FileExists.h"
#include "app/IzDoc.h"
#include "app/ProgramFiles.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/MessagePump.h"
#include "platform/UiServices.h"

namespace {

// Set by the constructor and cleared by the destructor, so it is null outside the application's
// lifetime.
CIzApp* g_runningApp = nullptr;

// Both string limits count UTF-16 units, not bytes, and are applied by CutToUnits.
constexpr std::size_t kLibraryStringLimit = 4095;
constexpr std::size_t kLongStringLimit = 409599;
constexpr std::size_t kRecentFileCount = 8;
constexpr int kFirstBarLayoutVersion = 1404;

constexpr std::string_view kRecentFileSection = "Recent File List";
constexpr std::string_view kSettingsSection = "Settings";

// A new profile starts as two UTF-16 spaces without a byte-order mark, so that every later key
// is stored as UTF-16 text.
const std::vector<std::uint8_t> kNewProfileBytes = {0x20, 0x00, 0x20, 0x00};

constexpr std::array<std::string_view, 22> kDefaultMacroLines = {
    "# Welcome to Macro Command!",
    "#",
    "# Use this dialog box to execute a series of commands.",
    "# This is analogous to batch files in Windows or shell scripts in Unix/Linux.",
    "# Click the 'Help' button for more information.",
    "# -------------------------",
    "",
    "# Beep three times.",
    "for: 3       ; comments following ';' are also ignored",
    "  beep",
    "  delay: 1",
    "next         # end of 'for...next' loop",
    "",
    "# Run a CV with internal dummy cell (resistor).",
    "dummyon      # Control > Cell > Test with Internal Dummy Cell",
    "tech: cv",
    "ei: 0.1",
    "eh: 0.1",
    "el: -0.1",
    "qt: 0        # Quiet Time",
    "run",
    "dummyoff",
};

struct OpenFilter {
    std::string_view label;
    std::string_view pattern;
    std::string_view extension;  // appended to a typed name that does not exist
};

// The order is part of the behaviour: OnFileOpen uses the dialog's filter index as an index into
// this table and falls back on the first entry's extension.
constexpr std::array<OpenFilter, 4> kOpenFilters = {{
    {"ZOV binary data files (*.bin)", "*.bin", ".bin"},
    {"Text files (*.txt)", "*.txt", ".txt"},
    {"Excel Comma Separated Values (*.csv)", "*.csv", ".csv"},
    {"All Files (*.*)", "*.*", ""},
}};

// Cuts a text to a number of UTF-16 characters, as the fixed reading buffers do.
std::string CutToUnits(const std::string& text, std::size_t maxUnits)
{
    if (text.size() <= maxUnits) {
        return text;  // UTF-8 never has fewer bytes than UTF-16 units
    }
    // More bytes than the limit need not mean too many units: 3,000 two-byte characters take 6,000
    // bytes but only 3,000 units, so a limit of 4,095 leaves them whole.
    std::u16string units = plat::Utf8ToUtf16(text);
    if (units.size() <= maxUnits) {
        return text;
    }
    units.resize(maxUnits);
    return plat::Utf16ToUtf8(units);
}

}  // namespace

CIzApp* TheIzApp()
{
    return g_runningApp;
}

CIzApp::CIzApp(AppHost& host, std::filesystem::path modulePath) : m_host(host), m_modulePath(std::move(modulePath))
{
    g_runningApp = this;
}

CIzApp::~CIzApp()
{
    // If another application object has registered itself since, it stays registered.
    if (g_runningApp == this) {
        g_runningApp = nullptr;
    }
}

bool CIzApp::InitInstance(const std::vector<std::string>& arguments)
{
    // Has to come first, since SetupProfile takes the profile's path from it. The two reads after
    // SetupProfile in turn need the open profile.
    g_programFiles = ProgramFiles::ForExecutable(m_modulePath);
    SetupProfile();
    ExchangeAutoscanDisabled(0);
    LoadStdProfileSettings();
    if (!m_host.CreateMainFrame()) {
        return false;
    }
    g_macroText = GetDefaultMacroText();

    CCommandLineInfoZOV info;
    ParseCommandLine(arguments, info);
    TakeCommandLineMacro(info);
    // A file named on the command line that cannot be opened ends the start with false, rather
    // than falling back on an empty document.
    if (info.m_fileName.empty()) {
        OnFileNew();
    } else if (OpenDocumentFile(info.m_fileName) == nullptr) {
        return false;
    }

    CheckInstrumentModel(0);
    // The stored bar state is used only if the instrument model is the one the profile was last
    // saved with.
    if (IsModelChanged() == 0) {
        m_host.RestoreBarState();
    }
    m_host.ShowMainFrame();
    m_host.SetLandscapePrintDefault();
    RunStartupAction(info);
    // Set last, so the OnFileNew call above does not show the technique chooser; at start that
    // decision belongs to RunStartupAction.
    m_initialised = 1;
    return true;
}

// Stores the running version and instrument model, which the next start compares with its own in
// SetupProfile and CheckInstrumentModel. Results of the writes are not checked, so a profile that
// cannot be written does not hold up the exit.
int CIzApp::ExitInstance()
{
    m_section.WriteInt("UseOldHelp", m_useOldHelp);
    m_section.WriteInt("ProgramVersion", g_programVersion);
    CheckInstrumentModel(1);
    ExchangeHideWin8Tip(1);
    ExchangeAutoscanDisabled(1);
    m_host.SaveChooserSettings();
    m_host.SaveMacroEditorSettings();
    SaveStdProfileSettings();
    return 0;
}

void CIzApp::OnFileNew()
{
    m_host.NewDocument();
    if (IsInitialised() != 0 && m_host.ChooserShowsOnNewDocument()) {
        if (CIzDoc* document = GetActiveIzDoc()) {
            m_host.ChooseTechnique(*document);
        }
    }
}

void CIzApp::OnFileOpen()
{
    plat::FileDialogRequest request;
    request.title = "Open";
    request.multiSelect = true;
    for (const OpenFilter& filter : kOpenFilters) {
        request.filters.push_back({std::string(filter.label), {std::string(filter.pattern)}});
    }
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen) {
        return;
    }
    // A negative index is raised to 0. One past the table gives an empty extension, as "All Files"
    // does, and both then use ".bin".
    const std::size_t filterIndex = static_cast<std::size_t>(std::max(chosen->filterIndex, 0));
    std::string_view extension = filterIndex < kOpenFilters.size() ? kOpenFilters[filterIndex].extension : "";
    if (extension.empty()) {
        extension = kOpenFilters[0].extension;
    }
    for (std::filesystem::path path : chosen->paths) {
        // A name that exists is opened as typed. Under "All Files", a missing "run1" is tried as
        // "run1.bin".
        if (FileExists(path) == 0) {
            path += std::string(extension);
        }
        // The result is not looked at, so one file that fails to open does not keep the other
        // chosen files from opening.
        OpenDocumentFile(path);
    }
}

CIzDoc* CIzApp::OpenDocumentFile(const std::filesystem::path& path)
{
    CIzDoc* document = m_host.OpenDocumentFile(path);
    // Only a file that did open enters the recent list.
    if (document != nullptr) {
        AddToRecentFileList(path);
    }
    return document;
}

// Switches between the old help file and the HTML help. Without a .hlp file beside the program the
// switch always ends at 0, and the message appears only when the user was turning the old help on.
// ChooseHelpFile must follow, because the path and mode are kept in members of their own.
void CIzApp::OnHelpOldHelp()
{
    m_useOldHelp = m_useOldHelp == 0 ? 1 : 0;
    const std::filesystem::path oldHelp = g_programFiles.ExecutableSibling(".hlp");
    if (FileExists(oldHelp) == 0) {
        if (m_useOldHelp == 1) {
            plat::ShowMessage("Error: File Not Found", oldHelp.string(), plat::MessageIcon::None);
        }
        m_useOldHelp = 0;
    }
    ChooseHelpFile();
}

void CIzApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CIzApp::WinHelp(int topic)
{
    plat::ShowMessage(g_programFiles.BaseName(), "Error - CIzApp::WinHelp called directly", plat::MessageIcon::None);
    plat::Ui().RequestHelp(m_helpFilePath, topic);
}

// The flag is kept in the negative, so 1 here stores 0. It is written to the profile at once and
// does not wait for the exit.
void CIzApp::SetAutoscanEnabled(int on)
{
    m_autoscanDisabled = on != 0 ? 0 : 1;
    ExchangeAutoscanDisabled(1);
}

void CIzApp::ForceInstrumentDetection(int force, int showErrors)
{
    CIzDoc* document = GetActiveIzDoc();
    if (document == nullptr) {
        return;
    }
    // Detection runs with autoscan enabled whatever the user's setting, which is put back
    // afterwards. Both changes pass through the profile.
    const int wasEnabled = IsAutoscanEnabled();
    SetAutoscanEnabled(1);
    if (g_docHooks.autoDetectInstrument) {
        g_docHooks.autoDetectInstrument(*document, force, showErrors);
    }
    SetAutoscanEnabled(wasEnabled);
}

int CIzApp::OpenComPort()
{
    CIzDoc* document = GetActiveIzDoc();
    // The hook may be unset; that and a missing document both count as a port that did not open.
    if (document == nullptr || !g_docHooks.openComPort) {
        return 0;
    }
    return g_docHooks.openComPort(*document) != 0 ? 1 : 0;
}

CIzDoc* CIzApp::GetActiveIzDoc()
{
    return m_host.ActiveDocument();
}

std::filesystem::path CIzApp::GetJournalPath() const
{
    return g_programFiles.DataFile(".tmp");
}

void CIzApp::AddToRecentFileList(const std::filesystem::path& path)
{
    // Removing the path first moves a reopened file to the front instead of listing it twice: a,
    // b, c becomes c, a, b when c is opened. A ninth file pushes out the oldest.
    std::erase(m_recentFiles, path);
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > kRecentFileCount) {
        m_recentFiles.resize(kRecentFileCount);
    }
}

// Opens the profile, creating it if needed, then reads what the rest of the start depends on. The
// profile must be in place before the first m_section read, since those reads come back to this
// object. With an empty path no profile is opened and every setting takes its default.
void CIzApp::SetupProfile()
{
    const std::filesystem::path path = g_programFiles.DataFile(".ini");
    if (!path.empty()) {
        if (ProfileExists() == 0) {
            // A profile that cannot be created leaves the program on its defaults.
            FileBytes::WriteReplacing(path, kNewProfileBytes);
        }
        m_profile.emplace(path, plat::IniProfile::Encoding::Utf16Le);
    }
    m_useOldHelp = 0;
    // A new profile has no such key and reads as 0, which counts as a changed version for any
    // program version other than 0.
    const int stored = m_section.GetInt("ProgramVersion", 0);
    m_versionChanged = stored != g_programVersion ? 1 : 0;
    // With 1403 stored and 1404 running the result is 1; with the same version in both it is 0.
    m_resetBarState =
        (m_versionChanged != 0 || (stored < kFirstBarLayoutVersion && g_programVersion >= kFirstBarLayoutVersion)) ? 1 : 0;
    m_useOldHelp = m_section.GetInt("UseOldHelp", 0);
    // A missing .hlp file overrules the stored choice, and this has to be settled before
    // ChooseHelpFile picks the path.
    if (FileExists(g_programFiles.ExecutableSibling(".hlp")) == 0) {
        m_useOldHelp = 0;
    }
    ChooseHelpFile();
    m_host.LoadChooserSettings();
    m_host.LoadMacroEditorSettings();
}

void CIzApp::ChooseHelpFile()
{
    // The help pages are HTML, which any browser shows.
    m_helpFilePath = g_programFiles.ExecutableSibling(m_useOldHelp != 0 ? ".hlp" : ".html");
    m_helpMode = m_useOldHelp != 0 ? HelpMode::WinHelp : HelpMode::Html;
}

int CIzApp::ProfileExists() const
{
    const std::filesystem::path path = g_programFiles.DataFile(".ini");
    return !path.empty() && FileExists(path) != 0 ? 1 : 0;
}

int CIzApp::GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const
{
    return m_profile ? m_profile->GetInt(section, key, defaultValue) : defaultValue;
}

int CIzApp::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    return m_profile && m_profile->WriteInt(section, key, value) ? 1 : 0;
}

std::string CIzApp::GetLibraryProfileString(const std::string& section, const std::string& key,
                                            const std::string& defaultValue) const
{
    return CutToUnits(m_profile ? m_profile->GetString(section, key, defaultValue) : defaultValue, kLibraryStringLimit);
}

// Differs from GetLibraryProfileString only in its higher limit, which binary values need at two
// letters a byte: 409,599 letters hold 204,799 whole bytes.
std::string CIzApp::GetProfileString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const
{
    return CutToUnits(m_profile ? m_profile->GetString(section, key, defaultValue) : defaultValue, kLongStringLimit);
}

// Without a key the whole section is deleted, and without a value the key is. An empty string is
// still a value and is written.
int CIzApp::WriteProfileString(const std::string& section, const std::optional<std::string>& key,
                               const std::optional<std::string>& value)
{
    if (!m_profile) {
        return 0;
    }
    if (!key) {
        return m_profile->DeleteSection(section) ? 1 : 0;
    }
    if (!value) {
        return m_profile->DeleteKey(section, *key) ? 1 : 0;
    }
    return m_profile->WriteString(section, *key, *value) ? 1 : 0;
}

std::optional<std::vector<std::uint8_t>> CIzApp::GetProfileBinary(const std::string& section, const std::string& key) const
{
    const std::string text = GetProfileString(section, key, "");
    // A missing key and an empty value look the same here, so an empty block of data that was
    // written reads back as no value.
    if (text.empty()) {
        return std::nullopt;
    }
    return DecodeProfileBinary(text);
}

int CIzApp::WriteProfileBinary(const std::string& section, const std::string& key, const std::vector<std::uint8_t>& data)
{
    return WriteProfileString(section, key, EncodeProfileBinary(data));
}

// Writes each byte as two letters from A to P, the low half first: 0x4F gives "PE", since 15 is P
// and 4 is E. DecodeProfileBinary relies on this order and gets 4 * 16 + 15 = 79, which is 0x4F
// again.
std::string CIzApp::EncodeProfileBinary(const std::vector<std::uint8_t>& data)
{
    std::string text;
    text.reserve(2 * data.size());
    for (const std::uint8_t byte : data) {
        text.push_back(static_cast<char>('A' + (byte & 0x0F)));
        text.push_back(static_cast<char>('A' + (byte >> 4)));
    }
    return text;
}

std::vector<std::uint8_t> CIzApp::DecodeProfileBinary(const std::string& text)
{
    // An odd last letter has no partner and is ignored; other letters wrap to 8 bits as stored.
    std::vector<std::uint8_t> data(text.size() / 2);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const int low = static_cast<unsigned char>(text[2 * i]) - 'A';
        const int high = static_cast<unsigned char>(text[2 * i + 1]) - 'A';
        data[i] = static_cast<std::uint8_t>(((high << 4) + low) & 0xFF);
    }
    return data;
}

void CIzApp::CheckInstrumentModel(int write)
{
    if (write != 0) {
        m_section.WriteInt("InstrumentModel", g_profileModel);
        m_section.WriteInt("InstrumentModelExt", g_modelExt);
        return;
    }
    // Taken as changed until both stored values have been read; a missing key returns early and
    // leaves it so.
    m_modelChanged = 1;
    // Tells a missing key from any stored number by asking with two defaults. A missing key
    // answers with whichever default it is given, so it yields A and then B. A stored number that
    // happens to equal A yields A both times and is returned as a value.
    const auto readStored = [this](const std::string& key) -> std::optional<int> {
        const int value = m_section.GetInt(key, kModelSentinelA);
        if (value == kModelSentinelA && m_section.GetInt(key, kModelSentinelB) == kModelSentinelB) {
            return std::nullopt;
        }
        return value;
    };
    const std::optional<int> model = readStored("InstrumentModel");
    if (!model) {
        return;
    }
    const std::optional<int> edition = readStored("InstrumentModelExt");
    if (!edition) {
        return;
    }
    m_modelChanged = (*model != g_profileModel || *edition != g_modelExt) ? 1 : 0;
}

void CIzApp::ExchangeHideWin8Tip(int write)
{
    if (write != 0) {
        m_section.WriteInt("HideWin8PinTipOnStartup", m_hideWin8Tip);
    } else {
        m_hideWin8Tip = m_section.GetInt("HideWin8PinTipOnStartup", 0);
    }
}

// Reads the setting with 0 and writes it with any other value. InitInstance reads it once the
// profile is open; SetAutoscanEnabled and ExitInstance write it.
void CIzApp::ExchangeAutoscanDisabled(int write)
{
    if (write != 0) {
        m_section.WriteInt("AutoscanDisabledOnStartup", m_autoscanDisabled);
    } else {
        m_autoscanDisabled = m_section.GetInt("AutoscanDisabledOnStartup", 0);
    }
}

void CIzApp::TakeCommandLineMacro(const CCommandLineInfoZOV& info)
{
    // A data file takes precedence, so a macro given along with one is not kept.
    if (info.m_fileName.empty() && info.m_hasMacro != 0) {
        m_commandLineMacro = info.m_macroPath;
    }
}

void CIzApp::RunStartupAction(const CCommandLineInfoZOV& info)
{
    CIzDoc* document = GetActiveIzDoc();
    if (document == nullptr) {
        return;
    }
    // A data file on the command line suppresses both the macro and the chooser.
    if (!info.m_fileName.empty()) {
        return;
    }
    // A macro from the command line replaces the chooser; the two never both run at start.
    if (!m_commandLineMacro.empty()) {
        document->RunMacroFile(m_commandLineMacro);
    } else if (m_host.ChooserShowsOnStartup()) {
        m_host.ChooseTechnique(*document);
    }
    // Repeats until nothing is pending, so messages posted during the start are handled before
    // InitInstance marks the program as initialised.
    while (plat::Pump().PumpPending() > 0) {
    }
}

std::string CIzApp::GetDefaultMacroText()
{
    std::string text;
    for (const std::string_view line : kDefaultMacroLines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void CIzApp::LoadStdProfileSettings()
{
    m_recentFiles.clear();
    for (std::size_t i = 1; i <= kRecentFileCount; ++i) {
        const std::string path = GetLibraryProfileString(std::string(kRecentFileSection), plat::Format("File%zu", i), "");
        // Empty entries are skipped and the rest close up: with only File1 and File3 stored, the
        // list has two files.
        if (!path.empty()) {
            m_recentFiles.emplace_back(path);
        }
    }
    m_previewPages = GetProfileInt(std::string(kSettingsSection), "PreviewPages", 0);
}

void CIzApp::SaveStdProfileSettings()
{
    const std::string section(kRecentFileSection);
    for (std::size_t i = 1; i <= kRecentFileCount; ++i) {
        const std::string key = plat::Format("File%zu", i);
        if (i <= m_recentFiles.size()) {
            WriteProfileString(section, key, m_recentFiles[i - 1].string());
        } else {
            // Deletes the keys past the end of the list; with three files, File4 to File8 go.
            // Otherwise entries from an earlier, longer list would return at the next start.
            WriteProfileString(section, key, std::nullopt);
        }
    }
    if (m_previewPages != 0) {
        WriteProfileInt(std::string(kSettingsSection), "PreviewPages", m_previewPages);
    }
}
