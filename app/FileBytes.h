#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Whole-file reads and writes of the program's own small files.
namespace FileBytes {

// At most maxSize bytes from the start of the file; nullopt when it cannot be opened.
std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxSize);

// Writes through a temporary file in the same folder and a rename, so that a failure or a crash
// never leaves half a file; false when the file could not be written.
bool WriteReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Overwrites the start of an existing file without creating or truncating it.
bool OverwriteExisting(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace FileBytes
