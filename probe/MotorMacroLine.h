#pragma once

#include <optional>
#include <string>
#include <string_view>

// One line of a stage script ("x:100", "speed = 500 # fast", "for:3"): comments from '#', then
// from ';'; the first ':' after at least one character separates command and parameter, else the
// first '=' under the same rule; each part keeps only the characters it may hold; the value is the
// longest numeric prefix of the parameter.
struct MotorMacroLine {
    std::string command;
    std::string parameter;
    float value = 0.0f;
};

namespace MotorMacro {

// The line without its comments.
std::string WithoutComments(std::string_view line);
// The line parsed; the runner's parameter also keeps '_'.
MotorMacroLine Parse(std::string_view line, bool forRunner);
// The longest leading "-digits.digitsE-digits" of the text as a number; 0 when there is none.
float LeadingValue(std::string_view text);
// Commands compare without regard to case.
bool Is(std::string_view command, std::string_view name);

// The inclusive parameter range a command is checked against.
struct Range {
    float min;
    float max;
};
enum class CheckKind { Ranged, Plain, Ignored, Invalid };
struct CheckRule {
    CheckKind kind;
    Range range{};
};
// How the check treats a command: with a range, passing as it is (home, reset, next, beep, end),
// ignored (empty, or beginning with '\', '/', ';' or '-'), or invalid.
CheckRule RuleOf(std::string_view command);

}  // namespace MotorMacro
