#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The macro editor's object: it reads macro files and checks a macro before it runs. It also
// serves the start-up run of a macro named on the command line: it reads the file without showing
// itself, and its check, which finds no editor text, passes.
class CMacro {
public:
    // The largest text read from a file, in bytes.
    static constexpr std::size_t kMaxTextBytes = 0x3FFFF;

    // Reads a macro file into m_text: "mcr" (any letter case) is a little-endian byte count and the
    // text, anything else plain text of at most kMaxTextBytes bytes; a NUL ends the text, which is
    // converted from Windows-1252. A file that cannot be opened, or an "mcr" file with a negative
    // count, shows its message and reads nothing; a larger count is cut to the bytes present and to
    // kMaxTextBytes. True when the text was read.
    bool ReadMacroFile(const std::filesystem::path& path, std::string_view extension);

    // The three checks of the editor's text; 1 passed, 0 refused with its message shown. Without an
    // editor there is no text, and every check passes.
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
    std::int32_t m_runMacro = 0;
    std::int32_t m_fileOverride = 0;
    std::int32_t m_hasParameter = 0;
    std::int32_t m_parameterHasDigit = 0;
    std::int32_t m_lineNumber = 0;
    float m_value = 0.0f;
    std::string m_folder;    // the folder of the macro, empty until the editor names one
    std::string m_fileName;  // the full name a file line names
    std::string m_restText;
    std::string m_line;
    std::string m_command;
    std::string m_parameter;
    std::string m_spareLine;
    std::string m_spareCommand;
    std::string m_spareParameter;
    // The editor's text while the dialog is shown; none when it is not.
    std::optional<std::string> m_editorText;

private:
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
