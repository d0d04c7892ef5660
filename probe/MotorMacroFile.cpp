/*
 * Converts stage scripts between UTF-8 text in memory and Windows-1252 bytes on disk. Reading
 * takes a bounded number of bytes, cuts them at the first zero and converts the rest; writing
 * converts first, clips, and then puts the byte count in front. Write and Clipped share one
 * helper, so the text Clipped returns is the text a save stores.
 */
#include "probe/MotorMacroFile.h"

#include <array>
#include <fstream>

#include "app/FileBytes.h"
#include "platform/CodePage.h"

namespace MotorMacroFile {

namespace {

std::size_t ReadInto(std::ifstream& file, char* buffer, std::size_t count)
{
    file.read(buffer, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(file.gcount());
}

std::string ClippedBytes(const std::string& utf8Text)
{
    // Clipping comes after the conversion: a Windows-1252 character is one byte, so none is split,
    // as a cut through UTF-8 could do.
    std::string bytes = plat::Utf8ToCp1252(utf8Text);
    bytes.resize(std::min(bytes.size(), kMaxTextBytes));
    return bytes;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path, bool counted)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::size_t length = kMaxTextBytes;
    if (counted) {
        std::array<unsigned char, 4> count{};
        // A file too short to hold its count gives an empty script, not the "cannot be opened"
        // result.
        if (ReadInto(file, reinterpret_cast<char*>(count.data()), count.size()) != count.size()) {
            return std::string();
        }
        const std::uint32_t n = static_cast<std::uint32_t>(count[0]) | static_cast<std::uint32_t>(count[1]) << 8 |
                                static_cast<std::uint32_t>(count[2]) << 16 |
                                static_cast<std::uint32_t>(count[3]) << 24;
        length = std::min<std::size_t>(n, kMaxTextBytes);
    }
    std::string bytes(length, '\0');
    // Shrinks to the bytes that really came: a count of 300 followed by 120 bytes yields 120.
    bytes.resize(ReadInto(file, bytes.data(), bytes.size()));
    // An editor holds no zero characters: the text ends at the first.
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    return plat::Cp1252ToUtf8(bytes);
}

int Write(const std::filesystem::path& path, const std::string& utf8Text)
{
    const std::string bytes = ClippedBytes(utf8Text);
    const auto count = static_cast<std::uint32_t>(bytes.size());
    // 300 bytes of text are 0x012C and give 2C 01 00 00, the order in which Read puts the count
    // together.
    std::string counted{static_cast<char>(count & 0xFF), static_cast<char>((count >> 8) & 0xFF),
                        static_cast<char>((count >> 16) & 0xFF), static_cast<char>((count >> 24) & 0xFF)};
    counted += bytes;
    return FileBytes::ReplaceStart(path, counted);
}

std::string Clipped(const std::string& utf8Text)
{
    return plat::Cp1252ToUtf8(ClippedBytes(utf8Text));
}

}  // namespace MotorMacroFile
