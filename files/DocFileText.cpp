#include "files/DocFileText.h"

#include "platform/CodePage.h"

namespace DocFileText {

Encoded EncodeDual(const std::string& utf8, std::size_t maxAnsiBytes, std::size_t maxUtf16Units)
{
    if (utf8.empty()) return {};
    if (plat::SurvivesCp1252(utf8) && utf8.front() != '\0') {
        std::string ansi = plat::Utf8ToCp1252(utf8);
        if (ansi.size() > maxAnsiBytes) ansi.resize(maxAnsiBytes);
        return Encoded(ansi.begin(), ansi.end());
    }
    std::u16string wide = plat::Utf8ToUtf16(utf8);
    if (wide.size() > maxUtf16Units) {
        wide.resize(maxUtf16Units);
        // Never leave half of a surrogate pair behind.
        if (!wide.empty() && wide.back() >= 0xD800 && wide.back() <= 0xDBFF) wide.pop_back();
    }
    Encoded bytes(2, 0);
    bytes.reserve(2 + 2 * wide.size());
    for (char16_t unit : wide) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::string DecodeDual(const Encoded& bytes)
{
    if (bytes.empty()) return {};
    if (bytes.front() != 0) {
        std::string ansi;
        for (std::uint8_t byte : bytes) {
            if (byte == 0) break;
            ansi.push_back(static_cast<char>(byte));
        }
        return plat::Cp1252ToUtf8(ansi);
    }
    std::u16string wide;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0) break;
        wide.push_back(unit);
    }
    return plat::Utf16ToUtf8(wide);
}

}  // namespace DocFileText
