#pragma once

#include "platform/DialogTemplate.h"

// The About box.
inline constexpr int kIddAbout = 100;
inline constexpr int kIdcAboutVersion = 1685;
inline constexpr int kIdcAboutNotice = 1686;

const plat::DialogTemplate& AboutDialogTemplate();
