#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the potentiometric stripping analysis dialogs of the other series.
inline constexpr int kIddPsaZi = 472;
inline constexpr int kIddPsaKi = 225;
inline constexpr int kIddPsaKiB = 517;
inline constexpr int kIddPsaKo = 210;
inline constexpr int kIddPsaKu = 211;
inline constexpr int kIddPsaZa = 321;
inline constexpr int kIddPsaZaA = 419;
inline constexpr int kIddPsaZaB = 559;

// The template of the given IDD (one of the above); throws std::out_of_range for any other.
const plat::DialogTemplate& PsaDialogTemplate(int idd);
