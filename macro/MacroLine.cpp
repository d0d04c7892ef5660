/*
 * Splits a line of macro text into command and parameter, and turns parameters into numbers.
 * SplitMacroText filters the command but only trims the parameter, so raw text such as a path
 * survives; FilterMacroParameter is a separate step whose result MacroNumber takes. MacroCount and
 * MacroTruncated are two integer readings of that number.
 */
#include "macro/MacroLine.h"

#include <cfloat>
#include <cmath>
#include <optional>

#include "platform/Parse.h"
#include "platform/Saturate.h"

namespace {

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FilterCommand(std::string_view command)
{
    std::string kept;
    for (const char c : command) {
        // Blanks inside a command are dropped too: "a b" becomes "ab".
        if (IsAsciiLetterOrDigit(c) || c == '/' || c == '\\' || c == '-' || c == '_' || c == ';') {
            kept += c;
        }
    }
    return kept;
}

// The length of the decimal number text at the start of `text`: sign, digits, point, digits and
// an exponent only when digits follow its letter.
std::size_t LeadingNumberLength(std::string_view text)
{
    // "1.5e-3x" gives 6, "2e" gives 1 and "-." gives 0, because a number needs at least one digit
    // before any exponent.
    std::size_t k = 0;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) {
        ++k;
    }
    std::size_t digits = 0;
    for (; k < text.size() && IsDigit(text[k]); ++k) {
        ++digits;
    }
    if (k < text.size() && text[k] == '.') {
        ++k;
        for (; k < text.size() && IsDigit(text[k]); ++k) {
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        // A second index looks past the letter and sign; k moves only once a digit is found there.
        std::size_t e = k + 1;
        if (e < text.size() && (text[e] == '-' || text[e] == '+')) {
            ++e;
        }
        if (e < text.size() && IsDigit(text[e])) {
            for (k = e; k < text.size() && IsDigit(text[k]); ++k) {
            }
        }
    }
    return k;
}

}  // namespace

MacroLineParts SplitMacroText(std::string_view line)
{
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    // Comments are cut before the separator is sought, so in "a:1 # b=2" the "=" plays no part.
    line = line.substr(0, line.find('#'));
    line = line.substr(0, line.find(';'));
    std::string_view command = line;
    std::string_view parameter;
    // A separator at position 0 leaves an empty command; otherwise "=" overrides ":".
    std::size_t separator = std::string_view::npos;
    // ":a=b" gives an empty command with parameter "a=b"; "a:b=c" splits at "=", and the filter
    // then reduces the command "a:b" to "ab".
    if (!line.empty() && (line.front() == ':' || line.front() == '=')) {
        separator = 0;
    } else {
        separator = line.find('=');
        if (separator == std::string_view::npos) {
            separator = line.find(':');
        }
    }
    if (separator != std::string_view::npos) {
        command = line.substr(0, separator);
        parameter = line.substr(separator + 1);
    }
    return MacroLineParts{FilterCommand(TrimBlanks(command)), std::string(TrimBlanks(parameter))};
}

std::string FilterMacroParameter(std::string_view parameter)
{
    std::string kept;
    for (const char c : parameter) {
        // A plus sign or comma disappears: "1e+5" becomes "1e5", and "1,5" becomes "15".
        if (IsAsciiLetterOrDigit(c) || c == '.' || c == '-' || c == '_') {
            kept += c;
        }
    }
    return kept;
}

float MacroNumber(std::string_view filtered)
{
    // Trailing text is ignored, so "50mV" reads as 50. Text without a leading number gives 0,
    // which the caller cannot tell from a typed 0.
    const std::size_t length = LeadingNumberLength(filtered);
    if (length == 0) {
        return 0.0f;
    }
    const std::optional<double> value = plat::ParseReal(filtered.substr(0, length));
    // The range is tested as double, before narrowing, because converting a value beyond float's
    // range is undefined.
    if (!value || std::fabs(*value) > static_cast<double>(FLT_MAX)) {
        return 0.0f;
    }
    return static_cast<float>(*value);
}

std::int32_t MacroCount(float value)
{
    // The small addition rescues whole numbers that float holds slightly low: 2.9999 becomes
    // 3.0009 and counts as 3, where MacroTruncated gives 2.
    return plat::SaturateToInt(static_cast<double>(value) + 0.001);
}

std::int32_t MacroTruncated(float value)
{
    return plat::SaturateToInt(static_cast<double>(value));
}

bool MacroKeywordEquals(std::string_view command, std::string_view keyword)
{
    if (command.size() != keyword.size()) {
        return false;
    }
    for (std::size_t k = 0; k < command.size(); ++k) {
        if (FoldCase(command[k]) != FoldCase(keyword[k])) {
            return false;
        }
    }
    return true;
}
