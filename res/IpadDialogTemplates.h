#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the integrated pulsed amperometric detection dialogs.
inline constexpr int kIddIpad = 515;
inline constexpr int kIddIpadKiC = 656;

// The template of the given IDD (one of the above); throws std::out_of_range for any other.
const plat::DialogTemplate& IpadDialogTemplate(int idd);
