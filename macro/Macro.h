#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The macro editor's object. Here it serves the start-up run of a macro named on the command
// line: it reads the file without showing itself, and its check, which finds no editor text,
// passes.
class CMacro {
public:
    // The largest text read from a plain text file, in bytes.
    static constexpr std::size_t kMaxTextBytes = 0x3FFFF;

    // Reads a macro file into m_text: "mcr" (any letter case) is a little-endian byte count and the
    // text, anything else plain text of at most kMaxTextBytes bytes; a NUL ends the text, which is
    // converted from Windows-1252. A file that cannot be opened, or an "mcr" file whose count does
    // not fit it, shows its message and reads nothing. True when the text was read.
    bool ReadMacroFile(const std::filesystem::path& path, std::string_view extension);
    // The checks of the editor's text; without an editor there is none, and the check passes.
    std::int32_t CheckMacro();

    std::string m_text;    // UTF-8
    std::string m_folder;  // the folder of the macro, empty until the editor names one
};
