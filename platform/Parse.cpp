#include "platform/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace plat {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips leading blanks and an optional sign, as scanf does before a number.
std::string_view SkipBlanksAndSign(std::string_view text, bool& negative)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return text.substr(i);
}

// A number that from_chars finds out of range is either too big (refused) or too small (it
// reads as zero, as scanf gives). Tells the two apart by the decimal magnitude of the text.
bool IsTooLarge(std::string_view digits)
{
    long long magnitude = 0;  // position of the first significant digit relative to the point
    bool seenPoint = false;
    bool seenSignificant = false;
    std::size_t i = 0;
    for (; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (IsDigit(c)) {
            if (c != '0') seenSignificant = true;
            if (seenSignificant && !seenPoint) ++magnitude;
            if (!seenSignificant && seenPoint) --magnitude;
        } else {
            break;
        }
    }
    long long exponent = 0;
    if (i < digits.size() && (digits[i] == 'e' || digits[i] == 'E')) {
        bool negative = false;
        const std::string_view rest = SkipBlanksAndSign(digits.substr(i + 1), negative);
        std::size_t j = 0;
        while (j < rest.size() && IsDigit(rest[j]) && exponent < 100000) exponent = exponent * 10 + (rest[j++] - '0');
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

}  // namespace

std::optional<double> ParseReal(std::string_view text)
{
    bool negative = false;
    const std::string_view digits = SkipBlanksAndSign(text, negative);
    // Only a digit or a point may start the number: this refuses letters, "inf" and "nan".
    if (digits.empty() || !(IsDigit(digits[0]) || digits[0] == '.')) return std::nullopt;
    double value = 0.0;
    const auto error = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::general).ec;
    if (error == std::errc::result_out_of_range) {
        if (IsTooLarge(digits)) return std::nullopt;
        value = 0.0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> ParseInt(std::string_view text)
{
    bool negative = false;
    const std::string_view digits = SkipBlanksAndSign(text, negative);
    if (digits.empty() || !IsDigit(digits[0])) return std::nullopt;
    long long magnitude = 0;
    const auto error = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec;
    if (error != std::errc()) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace plat
