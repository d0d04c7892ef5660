#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Stage script files: ".mcr" holds a 32-bit little-endian byte count and then that many bytes of
// Windows-1252 text; ".txt" holds the text alone. At most 4095 bytes of text are taken from
// either; a count beyond that or beyond the bytes that follow takes what is there.
namespace MotorMacroFile {

inline constexpr std::size_t kMaxTextBytes = 4095;

// The script's text (UTF-8), none when the file cannot be opened.
std::optional<std::string> Read(const std::filesystem::path& path, bool counted);
// Writes the count and the text into the file, created when missing and otherwise written over
// from its start without being cut: the count makes readers ignore older bytes beyond the text.
// The file is replaced whole or not at all; 0, or the system's error number of the failed step.
int Write(const std::filesystem::path& path, const std::string& utf8Text);
// The text as it fits a file: its first 4095 characters.
std::string Clipped(const std::string& utf8Text);

}  // namespace MotorMacroFile
