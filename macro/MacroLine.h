#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The syntax of one macro line: the split into command and parameter, the character filters, the
// numeric reading of a parameter and the keyword comparison. Every reader of macro lines (the
// executor, its subroutine search, the checker) uses these, so that they agree on every line.

struct MacroLineParts {
    std::string command;
    std::string parameter;
};

// Splits one line: cut at the first LF, a final CR dropped, the comment cut at "#" and then at ";",
// command and parameter at ":" or, overriding it, at "=" (either only at a position above 0),
// blanks (U+0020 only) trimmed, and the command filtered to letters, digits, "/", "\", "-", "_"
// and ";". A line that starts with ":" or "=" is an empty command with the text after the
// separator as its parameter. Lines of any length are split whole.
MacroLineParts SplitMacroText(std::string_view line);

// The parameter filter of every command outside the raw group: letters, digits, ".", "-" and "_".
std::string FilterMacroParameter(std::string_view parameter);

// The leading decimal number of a filtered parameter as a 32-bit float; 0 when there is none or it
// lies outside the float range. No hexadecimal, "inf" or "nan".
float MacroNumber(std::string_view filtered);

// Counts: (int)(v + 0.001) evaluated in double with a float v; truncated counts: (int)v. Both
// saturate at the int range.
std::int32_t MacroCount(float value);
std::int32_t MacroTruncated(float value);

// Keyword comparison with ASCII case folding ("A".."Z" only).
bool MacroKeywordEquals(std::string_view command, std::string_view keyword);
