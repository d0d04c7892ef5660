#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The boxes of the second group beside the engine's warning boxes (series::ShowWarning: the beep,
// then "Warning" with the warning icon; series::ShowWarningBox: the same box without the beep).
namespace series::second {

// "Invalid technique ID = <id>.", a blank line, then the request to report it to the support
// address.
std::string InvalidTechniqueText(std::int32_t technique);

// The invalid-technique notice of a set that has no case for the id.
void ShowInvalidTechnique(std::int32_t technique);

// A notice captioned with the program's title, one OK button, over the main window.
void ShowNotice(std::string_view text);

// A correction reported under the caption "Inform": OK, no icon, no beep, over the main window.
void ShowInform(std::string_view text);

}  // namespace series::second
