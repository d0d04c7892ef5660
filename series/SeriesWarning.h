#pragma once

#include <span>
#include <string_view>

// The boxes of the series parameter sets: owner the main window, caption "Warning", the warning
// icon and one OK button; the answer is not looked at.
namespace series {

struct WarningText {
    int code;
    std::string_view text;
};

// A class's warning routine: a beep, then the box with the class's text for the code (a code
// without a text still shows the box, empty).
void ShowWarning(int code, std::span<const WarningText> texts);

// The box a normaliser shows directly: the same box without the beep.
void ShowWarningBox(std::string_view text);

}  // namespace series
