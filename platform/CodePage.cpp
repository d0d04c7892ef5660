/*
 * Converts text between Windows-1252, UTF-8 and UTF-16, one code point at a time. UTF-8 input goes
 * through NextCodePoint and UTF-8 output through AppendUtf8, so the converters share one treatment
 * of malformed bytes. Bad input does not stop a conversion: it becomes U+FFFD, which has no
 * Windows-1252 byte and so ends as a question mark there.
 */
#include "platform/CodePage.h"

#include <array>
#include <cstdint>

namespace plat {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined map to the C1
// control of the same value, as the system's converter does, so any byte string survives.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Cp1252ByteToCodePoint(unsigned char byte)
{
    // Outside this range the byte value is itself the code point, so 0xE9 gives U+00E9, while 0x80
    // picks entry 0, U+20AC.
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// Returns the byte, or -1 when the code point has no Windows-1252 form.
int CodePointToCp1252Byte(char32_t codePoint)
{
    // Code points 0x80..0x9F are left to the table search: U+0081 is found at index 1, but U+0080
    // is absent and gives -1.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// The lead byte's high bits tell the length and each following byte carries six bits: U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Decodes one code point at position and advances it. Malformed input (stray continuation bytes,
// overlong forms, surrogates, values above U+10FFFF, cut sequences) gives U+FFFD for one byte.
char32_t NextCodePoint(std::string_view utf8, std::size_t& position)
{
    // There is no bounds check here, so callers must ensure position is below the size.
    const auto lead = static_cast<unsigned char>(utf8[position]);
    ++position;
    if (lead < 0x80) return lead;
    int continuation = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1; codePoint = lead & 0x1F; minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2; codePoint = lead & 0x0F; minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3; codePoint = lead & 0x07; minimum = 0x10000;
    } else {
        return kReplacement;
    }
    // position is already past the lead byte, so this test keeps the loop below inside the text.
    if (position + continuation > utf8.size()) return kReplacement;
    for (int i = 0; i < continuation; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[position + i]);
        if ((byte & 0xC0) != 0x80) return kReplacement;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below its minimum of
    // 0x800, and ED A0 80 to the surrogate U+D800.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return kReplacement;
    }
    // Only a valid sequence moves past its continuation bytes. After a failure decoding resumes at
    // the byte behind the lead, so a good character following a cut sequence is not swallowed.
    position += continuation;
    return codePoint;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252) AppendUtf8(out, Cp1252ByteToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const int byte = CodePointToCp1252Byte(NextCodePoint(utf8, position));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

bool SurvivesCp1252(std::string_view utf8)
{
    // A question mark already in the text survives, but one put in for an unmapped character
    // differs from the original, and so does malformed UTF-8.
    return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8;
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const char32_t codePoint = NextCodePoint(utf8, position);
        if (codePoint < 0x10000) {
            out += static_cast<char16_t>(codePoint);
        } else {
            // The offset has 20 bits, ten for each surrogate: U+1F600 gives offset 0xF600 and the
            // pair D83D DE00.
            const char32_t offset = codePoint - 0x10000;
            out += static_cast<char16_t>(0xD800 | (offset >> 10));
            out += static_cast<char16_t>(0xDC00 | (offset & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // A high surrogate counts only with a low one right behind it; the length test comes first
        // so that a high surrogate at the end reads nothing beyond.
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                       (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
            AppendUtf8(out, codePoint);
            ++i;
        } else if (high || low) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace plat
