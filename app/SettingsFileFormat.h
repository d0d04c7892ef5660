#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Shape of the binary settings file: a fixed block of 1204 bytes (signature, version and the
// settings at fixed offsets), then eight font records, the simulation species and reaction bytes
// and five counted UTF-16 strings. The reader checks the whole shape before it changes anything.
namespace SettingsFileFormat {

inline constexpr std::int32_t kSignature = 62080;
inline constexpr std::int32_t kVersion = 39;
inline constexpr std::size_t kFixedSize = 1204;
inline constexpr std::size_t kFontCount = 8;
inline constexpr std::size_t kFontHeadSize = 18;
inline constexpr std::int32_t kMaxFaceBytes = 31;
inline constexpr std::size_t kSpeciesBytes = 10;
inline constexpr std::size_t kReactionBytes = 112;
inline constexpr std::size_t kStringCount = 5;
inline constexpr std::int32_t kMaxStringBytes = 262142;
// No whole file is longer than this; bytes after the layout are ignored.
inline constexpr std::size_t kMaxFileSize =
    kFixedSize + kFontCount * (kFontHeadSize + 4 + kMaxFaceBytes) + kSpeciesBytes + kReactionBytes +
    kStringCount * (4 + kMaxStringBytes);

enum class Shape {
    Whole,         // every record present and every count within its bounds
    OtherFormat,   // signature or version of another format: the file is none of ours to read
    Damaged,       // ours, but short or with a count out of bounds
};

Shape Check(std::span<const std::uint8_t> bytes);

}  // namespace SettingsFileFormat
