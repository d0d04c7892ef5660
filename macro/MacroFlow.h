#pragma once

#include <string_view>

class CIzDoc;

// Shared pieces of the macro flow: the errors that end a macro whose subroutines cannot be followed.
namespace macro {

inline constexpr std::string_view kMissingSubroutine = "Called subroutine does not exist.";
inline constexpr std::string_view kUnpairedSubroutine = "sub and ret are not paired.";
inline constexpr std::string_view kCallsTooDeep = "Subroutine calls are nested more than 10 deep.";

// The box titled "Error" under the document's message rule (beep, warning icon, silent while
// m_showErrors is 0).
void ShowFlowError(CIzDoc& doc, std::string_view text);

}  // namespace macro
