#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// What the macro checker asks of a line, keyword by keyword. The keywords are those of the
// language (MacroKeywords()) with a few differences: the output and wait-line keywords are checked
// though the executor does not know them, and the second cell keywords are refused.
enum class MacroCheckRule : std::uint8_t {
    Accept,        // any parameter, as split
    Subroutine,    // any parameter here; the subroutine check tests the structure
    NoParameter,   // a parameter without digits
    Folder,        // a folder that can be written
    SaveBinary,    // a new ".bin" file name
    SaveText,      // a new ".txt" file name
    FileName,      // a new file name without extension
    FileOverride,  // existing files pass later checks; no parameter
    Range,         // a number within the row's bounds
    Polarity,      // "p" or "n"
    Direction,     // "x", "y" or "z"
    SecmMode,      // "i", "e", "ci" or "imp"
    Technique,     // a technique the program offers
};

struct MacroCheckRow {
    std::string_view name;
    MacroCheckRule rule = MacroCheckRule::Accept;
    float minimum = 0.0f;
    float maximum = 0.0f;
};

// Every keyword the checker knows, in the order of comparison.
std::span<const MacroCheckRow> MacroCheckRows();
// The row whose name equals the command (letter case ignored); nullptr when none does.
const MacroCheckRow* FindMacroCheckRow(std::string_view command);
// True when the row's test runs on the parameter as split, before the parameter filter.
bool IsRawCheck(MacroCheckRule rule);
