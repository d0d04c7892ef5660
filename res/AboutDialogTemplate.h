#pragma once

#include "platform/DialogTemplate.h"

// The About box.
inline constexpr int kIddAbout = 100;
inline constexpr int kIdcAboutVersion = 1685;
inline constexpr int kIdcAboutNotice = 1686;
inline constexpr int kIdcAboutHelp = 1687;  // where the help is

const plat::DialogTemplate& AboutDialogTemplate();
