#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and writes of the program's own small files.
namespace FileBytes {

// At most maxSize bytes from the start of the file; nullopt when it cannot be opened.
std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxSize);

// Writes through a temporary file in the same folder and a rename, so that a failure or a crash
// never leaves half a file; false when the file could not be written.
bool WriteReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// As WriteReplacing; 0 when written, else the system's error number of the step that failed.
int Replace(const std::filesystem::path& path, std::string_view bytes);

// Puts the bytes over the start of the file and keeps whatever an existing file holds beyond
// them, written as Replace writes; 0 or the error number.
int ReplaceStart(const std::filesystem::path& path, std::string_view bytes);

// The message of a save that failed with the error number: the writer's own words and the reason.
void ShowWriteFailure(const std::string& text, int error);

// Overwrites the start of an existing file, keeping its tail, as ReplaceStart does; never creates one.
bool OverwriteExisting(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace FileBytes
