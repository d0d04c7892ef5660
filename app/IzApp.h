#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/IniSection.h"
#include "app/ProgramFiles.h"
#include "platform/IniProfile.h"

class AppHost;
class CCommandLineInfoZOV;
class CIzDoc;

// The application object: start-up and exit, the INI profile, help-file choice, File New and
// File Open, the automatic-detection setting and the accessors through which other parts reach
// the application state and the active document. Windows are the host's (AppHost).
class CIzApp {
public:
    enum class HelpMode { Html, WinHelp };

    // The module path defaults to the running executable.
    explicit CIzApp(AppHost& host, std::filesystem::path modulePath = ProgramFiles::RunningExecutable());
    ~CIzApp();
    CIzApp(const CIzApp&) = delete;
    CIzApp& operator=(const CIzApp&) = delete;

    // Start-up with the arguments after the program name; false ends the program.
    bool InitInstance(const std::vector<std::string>& arguments);
    int ExitInstance();

    // --- Commands -----------------------------------------------------------------------------
    void OnFileNew();
    void OnFileOpen();
    void OnHelpOldHelp();
    void OnAppAbout();
    bool OnUpdateHelpOldHelpChecked() const { return m_useOldHelp != 0; }
    void WinHelp(int topic);
    // Opens a data file as a document and adds it to the recent-file list.
    CIzDoc* OpenDocumentFile(const std::filesystem::path& path);

    // --- Operations for other parts -------------------------------------------------------------
    int IsAutoscanEnabled() const { return m_autoscanDisabled == 0 ? 1 : 0; }
    void SetAutoscanEnabled(int on);
    void DisableAutoscan() { SetAutoscanEnabled(0); }
    void ForceInstrumentDetection(int force, int showErrors);
    int OpenComPort();
    CIzDoc* GetActiveIzDoc();
    std::filesystem::path GetJournalPath() const;
    std::filesystem::path GetHelpFilePath() const { return m_helpFilePath; }
    HelpMode GetHelpMode() const { return m_helpMode; }
    int GetUseOldHelp() const { return m_useOldHelp; }
    int IsModelChanged() const { return m_modelChanged; }
    int IsVersionChanged() const { return m_versionChanged; }
    int CanRestoreBarState() const { return m_resetBarState == 0 ? 1 : 0; }
    int IsInitialised() const { return m_initialised; }
    const std::string& GetCommandLineMacro() const { return m_commandLineMacro; }
    const std::vector<std::filesystem::path>& RecentFiles() const { return m_recentFiles; }
    void AddToRecentFileList(const std::filesystem::path& path);
    CIniSection& Section() { return m_section; }

    // --- Profile ----------------------------------------------------------------------------------
    void SetupProfile();
    int ProfileExists() const;
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const;
    int WriteProfileInt(const std::string& section, const std::string& key, int value);
    // The class library's reader: at most 4,095 characters.
    std::string GetLibraryProfileString(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) const;
    // The application's reader for long values: at most 409,599 characters.
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const;
    // No key: deletes the section; no value: deletes the key.
    int WriteProfileString(const std::string& section, const std::optional<std::string>& key,
                           const std::optional<std::string>& value);
    // Binary values as two letters "A".."P" per byte, low four bits first; nullopt when the value
    // is absent or empty.
    std::optional<std::vector<std::uint8_t>> GetProfileBinary(const std::string& section, const std::string& key) const;
    int WriteProfileBinary(const std::string& section, const std::string& key, const std::vector<std::uint8_t>& data);
    static std::string EncodeProfileBinary(const std::vector<std::uint8_t>& data);
    static std::vector<std::uint8_t> DecodeProfileBinary(const std::string& text);

    // --- Start-up steps -----------------------------------------------------------------------------
    void CheckInstrumentModel(int write);
    void ExchangeHideWin8Tip(int write);
    void ExchangeAutoscanDisabled(int write);
    void TakeCommandLineMacro(const CCommandLineInfoZOV& info);
    void RunStartupAction(const CCommandLineInfoZOV& info);
    static std::string GetDefaultMacroText();

    // Sentinels that tell an absent model key from a stored one: no model number or edition
    // index takes them.
    static constexpr int kModelSentinelA = -2000000001;
    static constexpr int kModelSentinelB = -2000000000;

private:
    void ChooseHelpFile();
    void LoadStdProfileSettings();
    void SaveStdProfileSettings();

    AppHost& m_host;
    std::filesystem::path m_modulePath;
    std::optional<plat::IniProfile> m_profile;
    CIniSection m_section{"CIzApp"};

    std::int32_t m_useOldHelp = 0;
    std::int32_t m_versionChanged = 1;
    std::int32_t m_modelChanged = 1;
    std::int32_t m_hideWin8Tip = 0;
    std::int32_t m_initialised = 0;
    std::int32_t m_autoscanDisabled = 0;
    std::int32_t m_resetBarState = 1;
    std::string m_commandLineMacro;
    std::filesystem::path m_helpFilePath;
    HelpMode m_helpMode = HelpMode::WinHelp;
    std::vector<std::filesystem::path> m_recentFiles;
    std::int32_t m_previewPages = 0;
};

// The running application object, or none (tests, batch tools).
CIzApp* TheIzApp();
