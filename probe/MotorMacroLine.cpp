/*
 * Turns one line of a stage script into a command, a parameter and a number, and tells how a
 * command is to be checked. A line first loses its comments and is split at its separator; then
 * characters that do not belong are dropped from both parts, and the number is read from the start
 * of what remains of the parameter. The check rules come from a constant table. Nothing is kept
 * between calls.
 */
#include "probe/MotorMacroLine.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace MotorMacro {

namespace {

bool IsDigit(char c)
{
    // The cast matters: the character functions are undefined for negative values, which a plain
    // char above 127 may have.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsLetterOrDigit(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string Keep(std::string_view text, bool (*keep)(char))
{
    std::string kept;
    for (const char c : text) {
        if (keep(c)) {
            kept += c;
        }
    }
    return kept;
}

bool CommandCharacter(char c)
{
    return IsLetterOrDigit(c) || c == '/' || c == '\\' || c == '-' || c == '_' || c == ';';
}

bool CheckParameterCharacter(char c)
{
    return IsLetterOrDigit(c) || c == '.' || c == '-';
}

bool RunnerParameterCharacter(char c)
{
    return CheckParameterCharacter(c) || c == '_';
}

// The first `mark` after at least one character.
std::string_view::size_type SeparatorAt(std::string_view line, char mark)
{
    // Only the first mark is looked at: in ":x:5" it stands at 0, so the line has no ':' separator
    // although another one follows.
    const std::string_view::size_type at = line.find(mark);
    return at != std::string_view::npos && at > 0 ? at : std::string_view::npos;
}

struct NamedRule {
    std::string_view name;
    CheckRule rule;
};

constexpr Range kRelative{-50000000.0f, 50000000.0f};
constexpr Range kAbsolute{0.0f, 50000000.0f};

// Names are matched whole, so "x" does not catch "xgoto" and the order is free. The empty name
// must stay: it answers an empty command before RuleOf reads the first character, which an empty
// view does not have.
constexpr std::array<NamedRule, 19> kRules{{
    {"x", {CheckKind::Ranged, kRelative}},
    {"y", {CheckKind::Ranged, kRelative}},
    {"z", {CheckKind::Ranged, kRelative}},
    {"xgoto", {CheckKind::Ranged, kAbsolute}},
    {"ygoto", {CheckKind::Ranged, kAbsolute}},
    {"zgoto", {CheckKind::Ranged, kAbsolute}},
    {"speed", {CheckKind::Ranged, {1.0f, 3000000.0f}}},
    {"Delay", {CheckKind::Ranged, {0.1f, 360000.0f}}},
    {"for", {CheckKind::Ranged, {1.0f, 99999.0f}}},
    {"xhome", {CheckKind::Plain}},
    {"yhome", {CheckKind::Plain}},
    {"zhome", {CheckKind::Plain}},
    {"xreset", {CheckKind::Plain}},
    {"yreset", {CheckKind::Plain}},
    {"zreset", {CheckKind::Plain}},
    {"next", {CheckKind::Plain}},
    {"beep", {CheckKind::Plain}},
    {"end", {CheckKind::Plain}},
    {"", {CheckKind::Ignored}},
}};

}  // namespace

std::string WithoutComments(std::string_view line)
{
    line = line.substr(0, line.find('#'));
    return std::string(line.substr(0, line.find(';')));
}

// Measures the numeric prefix itself and hands only that to strtof, which would otherwise also
// take forms such as "0x10" or "inf"; here both give 0. A leading '+' is not accepted.
float LeadingValue(std::string_view text)
{
    std::size_t end = 0;
    const auto digits = [&text, &end] {
        const std::size_t from = end;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        return end > from;
    };
    if (end < text.size() && text[end] == '-') {
        ++end;
    }
    bool any = digits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        // digits() must be the left operand, because it also moves the end past the fraction. With
        // the operands swapped, "1.5" would stop after "1.".
        any = digits() || any;
    }
    if (!any) {
        return 0.0f;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        const std::size_t mantissaEnd = end;
        ++end;
        if (end < text.size() && text[end] == '-') {
            ++end;
        }
        // An exponent mark without digits is given back, so "5e-" is read as 5.
        if (!digits()) {
            end = mantissaEnd;
        }
    }
    return std::strtof(std::string(text.substr(0, end)).c_str(), nullptr);
}

MotorMacroLine Parse(std::string_view line, bool forRunner)
{
    const std::string text = WithoutComments(line);
    std::string_view::size_type at = SeparatorAt(text, ':');
    if (at == std::string_view::npos) {
        at = SeparatorAt(text, '=');
    }
    MotorMacroLine parsed;
    const std::string_view view(text);
    // Without a separator the position is npos and the whole text becomes the command, as in
    // "next". "speed = 500 # fast" splits at '=' and is filtered to "speed" and "500". Dropping
    // characters also joins what stood around them: "x:1 000" gives 1000.
    parsed.command = Keep(view.substr(0, at), CommandCharacter);
    if (at != std::string_view::npos) {
        parsed.parameter =
            Keep(view.substr(at + 1), forRunner ? RunnerParameterCharacter : CheckParameterCharacter);
    }
    parsed.value = LeadingValue(parsed.parameter);
    return parsed;
}

bool Is(std::string_view command, std::string_view name)
{
    if (command.size() != name.size()) {
        return false;
    }
    for (std::size_t k = 0; k < name.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(command[k])) != std::tolower(static_cast<unsigned char>(name[k]))) {
            return false;
        }
    }
    return true;
}

CheckRule RuleOf(std::string_view command)
{
    for (const NamedRule& named : kRules) {
        if (Is(command, named.name)) {
            return named.rule;
        }
    }
    const char first = command.front();
    if (first == '\\' || first == '/' || first == ';' || first == '-') {
        return {CheckKind::Ignored};
    }
    return {CheckKind::Invalid};
}

}  // namespace MotorMacro
