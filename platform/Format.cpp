/*
 * Builds printf-style text by its own rules instead of the C library's. FormatV copies plain text
 * and reads each conversion's flags, width, precision and length, in that order, into a
 * Conversion; FormatConversion then takes the argument and hands it to the formatter for its kind,
 * most of which end in Pad. One argument list is passed by reference through all of these, so each
 * step must take exactly the arguments that belong to it, or the later ones are misread. Reals
 * become a string of decimal digits first, and rounding and layout work on that string.
 */
#include "platform/Format.h"
#include "platform/FormatReal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace plat {

namespace {

// Widths and precisions beyond this are taken as this, so a stray argument cannot exhaust memory.
constexpr int kMaxWidth = 65536;
// A double is converted to 17 significant digits and that digit string rounded half up;
// digits beyond the 17th print as zeros, as the program's stored texts expect.
constexpr int kSignificantDigits = 17;

// Selects the type taken from the argument list; None stands for int, unsigned or double, by
// conversion.
enum class Length { None, Char, Short, Long, LongLong, LongDouble, IntMax, Size, PtrDiff };

struct Conversion {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alternate = false;
    int width = 0;
    int precision = -1;  // -1: none given
    Length length = Length::None;
    char conversion = 0;
};

// A positive real as significant digits d0 d1 d2 ... with value d0.d1d2... x 10^exponent.
// No digits means zero; the digits after the stored ones are zeros.
struct Decimal {
    // Characters '0' to '9', not numbers. 1234.5 starts with 1, 2, 3, 4, 5 and has exponent 3.
    std::array<char, kSignificantDigits> digits{};
    int count = 0;
    int exponent = 0;
};

// ---- Reading one conversion ----

int ClampWidth(long long value) { return static_cast<int>(std::min<long long>(value, kMaxWidth)); }

int ReadNumber(const char*& p)
{
    long long value = 0;
    while (*p >= '0' && *p <= '9') {
        // Limiting the value at each digit keeps a long run of digits from overflowing. No digits
        // at all gives 0, so "%.f" has precision 0.
        value = std::min<long long>(value * 10 + (*p - '0'), kMaxWidth);
        ++p;
    }
    return ClampWidth(value);
}

void ReadFlags(const char*& p, Conversion& conv)
{
    // Flags may come in any order and repeat. A leading 0 is taken here, so "%08d" leaves 8 for
    // the width.
    for (;; ++p) {
        switch (*p) {
        case '-': conv.left = true; break;
        case '+': conv.plus = true; break;
        case ' ': conv.space = true; break;
        case '0': conv.zero = true; break;
        case '#': conv.alternate = true; break;
        default: return;
        }
    }
}

void ReadWidth(const char*& p, Conversion& conv, va_list& args)
{
    if (*p == '*') {
        ++p;
        const int width = va_arg(args, int);
        if (width < 0) conv.left = true;
        // Widened before the sign is changed, because the negative of the smallest int does not
        // fit an int. A width argument of -8 means left-aligned in 8.
        conv.width = ClampWidth(width < 0 ? -static_cast<long long>(width) : width);
    } else {
        conv.width = ReadNumber(p);
    }
}

void ReadPrecision(const char*& p, Conversion& conv, va_list& args)
{
    if (*p != '.') return;
    ++p;
    if (*p == '*') {
        ++p;
        const int precision = va_arg(args, int);
        // A negative precision argument counts as none given, so a real falls back to 6 digits.
        conv.precision = precision < 0 ? -1 : ClampWidth(precision);
    } else {
        conv.precision = ReadNumber(p);
    }
}

void ReadLength(const char*& p, Conversion& conv)
{
    switch (*p) {
    case 'h':
        ++p;
        conv.length = Length::Short;
        if (*p == 'h') { ++p; conv.length = Length::Char; }
        break;
    case 'l':
        ++p;
        conv.length = Length::Long;
        if (*p == 'l') { ++p; conv.length = Length::LongLong; }
        break;
    case 'L': ++p; conv.length = Length::LongDouble; break;
    case 'q': ++p; conv.length = Length::LongLong; break;
    case 'j': ++p; conv.length = Length::IntMax; break;
    case 'z': ++p; conv.length = Length::Size; break;
    case 't': ++p; conv.length = Length::PtrDiff; break;
    case 'I':  // the Windows forms I64, I32 and I
        if (p[1] == '6' && p[2] == '4') { p += 3; conv.length = Length::LongLong; }
        else if (p[1] == '3' && p[2] == '2') { p += 3; conv.length = Length::None; }
        else { ++p; conv.length = Length::Size; }
        break;
    default: break;
    }
}

// ---- Padding ----

// Emits prefix (sign, "0x") and body padded to the width; zero padding goes between them.
void Pad(std::string& out, std::string_view prefix, std::string_view body, const Conversion& conv, bool zeroPadding,
         std::size_t visibleLength)
{
    // The visible length is passed apart from the body because UTF-8 bytes are not columns: "é" is
    // two bytes but one character, so a width of 4 needs three fill characters.
    const std::size_t length = prefix.size() + visibleLength;
    const std::size_t fill = conv.width > 0 && static_cast<std::size_t>(conv.width) > length
                                 ? static_cast<std::size_t>(conv.width) - length
                                 : 0;
    // Left alignment is tested first, so it wins over the zero flag.
    if (conv.left) {
        out.append(prefix).append(body).append(fill, ' ');
    } else if (zeroPadding) {
        out.append(prefix).append(fill, '0').append(body);
    } else {
        out.append(fill, ' ').append(prefix).append(body);
    }
}

void Pad(std::string& out, std::string_view prefix, std::string_view body, const Conversion& conv, bool zeroPadding)
{
    // Counts each byte as one column, which suits the ASCII texts of numbers.
    Pad(out, prefix, body, conv, zeroPadding, body.size());
}

std::string SignFor(bool negative, const Conversion& conv)
{
    if (negative) return "-";
    if (conv.plus) return "+";
    if (conv.space) return " ";
    return {};
}

// ---- Integers ----

long long SignedArgument(const Conversion& conv, va_list& args)
{
    switch (conv.length) {
    // Variadic char and short arguments arrive promoted to int, so they are taken as int and then
    // narrowed: "%hhd" of 300 prints 44.
    case Length::Char: return static_cast<signed char>(va_arg(args, int));
    case Length::Short: return static_cast<short>(va_arg(args, int));
    case Length::Long: return va_arg(args, long);
    case Length::LongLong:
    // An L on an integer conversion is read as long long.
    case Length::LongDouble: return va_arg(args, long long);
    case Length::IntMax: return va_arg(args, std::intmax_t);
    case Length::Size:
    case Length::PtrDiff: return va_arg(args, std::ptrdiff_t);
    case Length::None: break;
    }
    return va_arg(args, int);
}

unsigned long long UnsignedArgument(const Conversion& conv, va_list& args)
{
    switch (conv.length) {
    case Length::Char: return static_cast<unsigned char>(va_arg(args, unsigned));
    case Length::Short: return static_cast<unsigned short>(va_arg(args, unsigned));
    case Length::Long: return va_arg(args, unsigned long);
    case Length::LongLong:
    case Length::LongDouble: return va_arg(args, unsigned long long);
    case Length::IntMax: return va_arg(args, std::uintmax_t);
    case Length::Size:
    case Length::PtrDiff: return va_arg(args, std::size_t);
    case Length::None: break;
    }
    return va_arg(args, unsigned);
}

void FormatInteger(std::string& out, unsigned long long magnitude, bool negative, int base, const Conversion& conv)
{
    const bool upper = conv.conversion == 'X';
    // A 64-bit value needs at most 22 digits, in octal, so to_chars has room and its error code
    // needs no test.
    std::array<char, 72> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, base);
    std::string digits(buffer.data(), result.ptr);
    if (upper) std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
        return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    // A precision is the least number of digits; precision 0 prints nothing for the value 0.
    if (conv.precision == 0 && magnitude == 0) digits.clear();
    if (conv.precision > 0 && digits.size() < static_cast<std::size_t>(conv.precision)) {
        // "%.5d" of 42 gives "00042"; the sign is not among the counted digits.
        digits.insert(0, static_cast<std::size_t>(conv.precision) - digits.size(), '0');
    }
    std::string prefix;
    const bool isSigned = conv.conversion == 'd' || conv.conversion == 'i';
    if (isSigned) prefix = SignFor(negative, conv);
    if (conv.alternate && magnitude != 0) {
        if (base == 16) prefix = upper ? "0X" : "0x";
        // Octal gets a leading zero only where precision has not already put one there: "%#o" of 8
        // gives "010", while "%#.5o" stays "00010".
        if (base == 8 && (digits.empty() || digits[0] != '0')) digits.insert(0, 1, '0');
    }
    // A given precision switches zero padding off: "%08.5d" of 42 gives three spaces and "00042".
    Pad(out, prefix, digits, conv, conv.zero && conv.precision < 0);
}

// ---- Reals ----

Decimal SignificantDigits(double magnitude)
{
    Decimal decimal;
    // Zero is stored as no digits, which the callers test through count.
    if (magnitude == 0.0) return decimal;
    std::array<char, 64> buffer{};
    // One digit before the point and 16 after it make 17: 0.1 becomes 1.0000000000000001e-01, so
    // the digits end in 1 and the exponent is -1.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const char* p = buffer.data();
    // Relies on a finite value, whose text has an 'e'; FormatReal handles infinities and NaN
    // before it comes here.
    for (; *p != 'e'; ++p) {
        if (*p != '.') decimal.digits[static_cast<std::size_t>(decimal.count++)] = *p;
    }
    ++p;
    // from_chars accepts a minus sign but not a plus sign.
    if (*p == '+') ++p;
    std::from_chars(p, result.ptr, decimal.exponent);
    return decimal;
}

// Keeps count significant digits, rounding half up on the digit string.
Decimal RoundTo(Decimal decimal, int count)
{
    // Nothing to round: the digits past the stored ones read as zeros.
    if (decimal.count == 0 || count >= decimal.count) return decimal;
    // The first digit lies at least two places below the last one kept, so the value is under half
    // a unit and becomes zero: 0.09 with no decimals has count -1.
    if (count < 0) return Decimal{};
    // Only the first dropped digit decides, so an exact half goes up: 0.125 to two decimals gives
    // 0.13.
    const bool roundUp = decimal.digits[static_cast<std::size_t>(count)] >= '5';
    decimal.count = count;
    if (!roundUp) return count == 0 ? Decimal{} : decimal;
    int i = count - 1;
    while (i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9') {
        decimal.digits[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    if (i >= 0) {
        ++decimal.digits[static_cast<std::size_t>(i)];
    } else {  // all nines: 99.9 becomes 100
        decimal.digits[0] = '1';
        // With count 0 there was no digit to raise, and the carry itself becomes the single digit:
        // 0.5 with no decimals turns into 1 with exponent 0.
        decimal.count = std::max(count, 1);
        ++decimal.exponent;
    }
    return decimal;
}

char DigitAt(const Decimal& decimal, int power)
{
    // Maps a power of ten to its digit: in 1234.5, with exponent 3, power 1 is index 2, the digit
    // 3. Places before the first digit or after the last read as 0.
    const int index = decimal.exponent - power;
    if (index < 0 || index >= decimal.count) return '0';
    return decimal.digits[static_cast<std::size_t>(index)];
}

void AppendFixedText(std::string& text, const Decimal& decimal, int precision, bool alternate)
{
    // Starting no lower than the units place gives values below 1 their leading zero: 0.05 has
    // exponent -2 but prints from power 0.
    const int top = decimal.count == 0 ? 0 : std::max(decimal.exponent, 0);
    for (int power = top; power >= 0; --power) text += DigitAt(decimal, power);
    if (precision > 0 || alternate) text += '.';
    for (int power = -1; power >= -precision; --power) text += DigitAt(decimal, power);
}

void AppendScientificText(std::string& text, const Decimal& decimal, int precision, bool alternate, bool upper)
{
    text += decimal.count == 0 ? '0' : decimal.digits[0];
    if (precision > 0 || alternate) text += '.';
    for (int i = 1; i <= precision; ++i) text += i < decimal.count ? decimal.digits[static_cast<std::size_t>(i)] : '0';
    const int exponent = decimal.count == 0 ? 0 : decimal.exponent;
    text += upper ? 'E' : 'e';
    text += exponent < 0 ? '-' : '+';
    std::array<char, 8> power{};
    // The sign is already written, so only the size of the exponent is converted; for a double it
    // has at most three digits.
    const char* end = std::to_chars(power.data(), power.data() + power.size(), exponent < 0 ? -exponent : exponent).ptr;
    const auto digits = static_cast<std::size_t>(end - power.data());
    if (digits < 3) text.append(3 - digits, '0');
    text.append(power.data(), digits);
}

void StripTrailingZeros(std::string& text)
{
    // Only zeros between the point and the exponent go: "1.500e-005" becomes "1.5e-005", while
    // "100" has no point and keeps its zeros.
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return;
    const std::size_t exponent = text.find_first_of("eE");
    const std::size_t end = exponent == std::string::npos ? text.size() : exponent;
    std::size_t last = end;
    while (last > point + 1 && text[last - 1] == '0') --last;
    // No decimals remain, so the point goes as well: "2.000" becomes "2".
    if (last == point + 1) last = point;
    text.erase(last, end - last);
}

std::string GeneralText(const Decimal& exact, int precision, bool alternate, bool upper)
{
    const int significant = precision < 0 ? 6 : std::max(precision, 1);
    // Rounding comes before the choice of form because it can raise the exponent: 999999.5 at six
    // digits becomes 1 with exponent 6 and prints as "1e+006".
    const Decimal rounded = RoundTo(exact, significant);
    const int exponent = rounded.count == 0 ? 0 : rounded.exponent;
    std::string text;
    // The precision counts all significant digits, so fixed form gets what the integer part
    // leaves: 123.456 at six digits has exponent 2 and takes three decimals.
    if (exponent < -4 || exponent >= significant)
        AppendScientificText(text, rounded, significant - 1, alternate, upper);
    else
        AppendFixedText(text, rounded, significant - 1 - exponent, alternate);
    if (!alternate) StripTrailingZeros(text);
    return text;
}

void FormatReal(std::string& out, double value, const Conversion& conv)
{
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss, so -0.0
    // prints its minus; a NaN prints without one.
    const bool negative = std::signbit(value) && !std::isnan(value);
    if (!std::isfinite(value)) {
        const std::string text = std::isnan(value) ? "1.#QNAN" : "1.#INF";
        // Zero padding is off here, so the fill around these texts is spaces.
        Pad(out, SignFor(negative, conv), text, conv, false);
        return;
    }
    const int precision = conv.precision < 0 ? 6 : conv.precision;
    const Decimal exact = SignificantDigits(std::fabs(value));
    const bool upper = conv.conversion == 'E' || conv.conversion == 'G';
    std::string text;
    switch (conv.conversion) {
    case 'e':
    case 'E': AppendScientificText(text, RoundTo(exact, precision + 1), precision, conv.alternate, upper); break;
    case 'g':
    case 'G': text = GeneralText(exact, conv.precision, conv.alternate, upper); break;
    // The digits to keep are those before the point plus the decimals: 1234.5 with two decimals
    // keeps 3 + 1 + 2 = 6. The count is zero or negative for values well below the last decimal,
    // which RoundTo allows for.
    default: AppendFixedText(text, RoundTo(exact, exact.exponent + 1 + precision), precision, conv.alternate); break;
    }
    Pad(out, SignFor(negative, conv), text, conv, conv.zero);
}

// ---- Characters and strings ----

void AppendCodePoint(std::string& out, std::uint32_t codePoint)
{
    // Surrogates and values past the Unicode range have no UTF-8 form and become U+FFFD, the
    // replacement character.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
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

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Width and precision count characters, not bytes, so a UTF-8 text lines up and is never cut
// inside a character.
void FormatText(std::string& out, std::string_view text, const Conversion& conv)
{
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < text.size() && (conv.precision < 0 || characters < static_cast<std::size_t>(conv.precision))) {
        // One byte is always taken before the continuation bytes are skipped, so the loop moves on
        // even in malformed text. "%.2s" of "aéb" takes three bytes and counts two characters.
        ++end;
        while (end < text.size() && IsContinuationByte(text[end])) ++end;
        ++characters;
    }
    Pad(out, {}, text.substr(0, end), conv, false, characters);
}

std::string WideToUtf8(const wchar_t* text)
{
    std::string utf8;
    // Each wchar_t is taken as a whole code point, which fits platforms where it is 32 bits wide.
    for (; *text != L'\0'; ++text) AppendCodePoint(utf8, static_cast<std::uint32_t>(*text));
    return utf8;
}

void FormatString(std::string& out, const Conversion& conv, va_list& args)
{
    if (conv.length == Length::Long) {
        const wchar_t* wide = va_arg(args, const wchar_t*);
        // The temporary string lives until the call ends, so the view FormatText receives stays
        // valid. Precision applies to "(null)" as well.
        FormatText(out, wide ? WideToUtf8(wide) : std::string("(null)"), conv);
    } else {
        const char* text = va_arg(args, const char*);
        // The view is measured up to the terminating null, so the text needs one even when a
        // precision is given.
        FormatText(out, text ? std::string_view(text) : std::string_view("(null)"), conv);
    }
}

void FormatCharacter(std::string& out, const Conversion& conv, va_list& args)
{
    // An int from a (signed) char holds a Latin-1 value; anything else is a code point.
    std::uint32_t codePoint = conv.length == Length::Long ? static_cast<std::uint32_t>(va_arg(args, std::wint_t))
                                                          : static_cast<std::uint32_t>(va_arg(args, int));
    // A signed char 0xE9 arrives as 0xFFFFFFE9 and is brought back to 0xE9, which prints as "é".
    if (codePoint >= 0xFFFFFF80u) codePoint &= 0xFF;
    std::string text;
    // A null character adds no byte but still counts as one column below, so "%3c" of 0 gives two
    // spaces.
    if (codePoint != 0) AppendCodePoint(text, codePoint);
    Pad(out, {}, text, conv, false, 1);
}

void FormatPointer(std::string& out, const Conversion& conv, va_list& args)
{
    const auto address = reinterpret_cast<std::uintptr_t>(va_arg(args, void*));
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), address, 16);
    std::string digits(buffer.data(), result.ptr);
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char c) { return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c; });
    // Fills up to the full width of a pointer, 16 digits where pointers have 64 bits, with no "0x"
    // in front.
    digits.insert(0, sizeof(void*) * 2 - digits.size(), '0');
    Pad(out, {}, digits, conv, false);
}

void FormatConversion(std::string& out, const Conversion& conv, va_list& args)
{
    switch (conv.conversion) {
    case 'd':
    case 'i': {
        const long long value = SignedArgument(conv, args);
        // The negation is done in unsigned arithmetic because the smallest long long has no
        // positive counterpart; it yields 2^63 there.
        const unsigned long long magnitude =
            value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        FormatInteger(out, magnitude, value < 0, 10, conv);
        break;
    }
    case 'u': FormatInteger(out, UnsignedArgument(conv, args), false, 10, conv); break;
    case 'x':
    case 'X': FormatInteger(out, UnsignedArgument(conv, args), false, 16, conv); break;
    case 'o': FormatInteger(out, UnsignedArgument(conv, args), false, 8, conv); break;
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G': {
        // A long double must be taken from the list as its own type, even though only double
        // precision is used afterwards.
        const double value = conv.length == Length::LongDouble ? static_cast<double>(va_arg(args, long double))
                                                               : va_arg(args, double);
        FormatReal(out, value, conv);
        break;
    }
    case 's': FormatString(out, conv, args); break;
    case 'c': FormatCharacter(out, conv, args); break;
    case 'p': FormatPointer(out, conv, args); break;
    // The argument is still taken, so the conversions after it find theirs.
    case 'n': (void)va_arg(args, void*); break;  // writing through a caller's pointer is unsafe: ignored
    case '%': out += '%'; break;
    // An unknown conversion prints its letter without the percent sign and takes no argument.
    default: out += conv.conversion; break;
    }
}

}  // namespace

std::string FormatV(const char* format, va_list args)
{
    std::string out;
    if (format == nullptr) return out;
    va_list arguments;
    // Where va_list is an array type, the parameter is really a pointer and cannot bind to the
    // readers' va_list&; a local copy can. It also leaves the caller's list where it was.
    va_copy(arguments, args);
    for (const char* p = format; *p != '\0';) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        Conversion conv;
        // The order matters beyond the syntax: arguments for a '*' width and then a '*' precision
        // precede the value itself.
        ReadFlags(p, conv);
        ReadWidth(p, conv, arguments);
        ReadPrecision(p, conv, arguments);
        ReadLength(p, conv);
        // A format that ends inside a conversion prints nothing for it: "50%" gives "50".
        if (*p == '\0') break;
        conv.conversion = *p++;
        FormatConversion(out, conv, arguments);
    }
    va_end(arguments);
    return out;
}

void AppendReal(std::string& out, double value, char conversion, int precision)
{
    // Flags and width keep their defaults, so the number is appended without padding.
    Conversion conv;
    conv.conversion = conversion;
    conv.precision = precision < 0 ? -1 : ClampWidth(precision);
    FormatReal(out, value, conv);
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    return text;
}

}  // namespace plat
