#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "macro/MacroText.h"
#include "platform/Dialog.h"

// The state of the "R&un on OK" box between dialogs and program runs.
extern std::int32_t g_runOnOk;
void ResetMacroGlobals();

// The "Macro Command" editor: the user writes a macro, reads it from a file, saves it, checks it
// and asks for its run. It also serves the start-up run of a macro named on the command line: it
// reads the file and checks its text without showing itself.
class CMacro : public plat::Dialog {
public:
    CMacro();

    static void LoadSettings();
    static void SaveSettings();

    void OnRead();
    void OnSave();
    void OnTest();
    void OnRunMacro();

    // The largest text read from a file, in bytes.
    static constexpr std::size_t kMaxTextBytes = 0x3FFFF;

    // Reads a macro file into m_text: "mcr" (any letter case) is a little-endian byte count and the
    // text, anything else plain text of at most kMaxTextBytes bytes; a NUL ends the text, which is
    // converted from Windows-1252. A file that cannot be opened (a folder among them), or an "mcr"
    // file whose count is negative or more than the bytes after it, shows its message and reads
    // nothing; a count above kMaxTextBytes is cut to it. True when the text was read.
    bool ReadMacroFile(const std::filesystem::path& path, std::string_view extension, bool toEditor = false);
    // Reads count bytes of m_file into buffer; the number of bytes read.
    std::size_t TransferBytes(char* buffer, std::size_t count);

    // The three checks of the editor's text, or of m_text while the editor is not shown; 1 passed,
    // 0 refused with its message shown.
    std::int32_t CheckMacro();
    std::int32_t CheckLoops();
    std::int32_t CheckSubroutines();
    // All three in order, up to the first that fails.
    std::int32_t CheckAll();

    void ParseLine();
    void ParseSpareLine();
    std::int32_t LoopCode();
    std::int32_t CheckLine();
    std::int32_t CheckRange(float minimum, float maximum);
    std::int32_t CheckNoParameter();
    void ShowMacroError(std::int32_t code, float minimum = 0.0f, float maximum = 0.0f);

    std::string m_text;  // UTF-8
    std::fstream m_file;
    std::int32_t m_runMacro = 0;
    std::int32_t m_fileOverride = 0;
    std::int32_t m_hasParameter = 0;
    std::int32_t m_parameterHasDigit = 0;
    std::int32_t m_lineNumber = 0;
    float m_value = 0.0f;
    std::string m_folder;    // the folder of the macro, empty until the editor names one
    std::string m_fileName;  // the full name a file line names
    MacroText m_restText;
    std::string m_line;
    std::string m_command;
    std::string m_parameter;
    std::string m_spareLine;
    std::string m_spareCommand;
    std::string m_spareParameter;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;

private:
    // Bytes of m_file from the read position to its end.
    std::uintmax_t BytesLeft();
    // The editor's text while it is shown, else m_text (a macro read from a file).
    std::string MacroTextToCheck() const;
    // The editor's text with one LF appended, as the checks read it.
    void StartLines();
    // Moves the next line of m_restText into m_line; false when no LF is left (m_line is then the
    // remainder).
    bool NextLine();
    std::int32_t CheckFolder();
    std::int32_t CheckFileName(std::string_view extension);
    std::int32_t CheckWords(std::initializer_list<std::string_view> words, std::int32_t error);
    std::int32_t CheckTechnique();
    void ShowPairingError(const std::string& text);
};
