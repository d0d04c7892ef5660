#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the bulk electrolysis with coulometry dialogs of the other series.
inline constexpr int kIddBeZi = 454;
inline constexpr int kIddBeZiA = 727;
inline constexpr int kIddBeKaA = 726;
inline constexpr int kIddBeKi = 136;
inline constexpr int kIddBeKiC = 725;
inline constexpr int kIddBeKu = 181;
inline constexpr int kIddBeZa = 307;
inline constexpr int kIddBeZaB = 571;

// The template of the given IDD (one of the above); throws std::out_of_range for any other.
const plat::DialogTemplate& BeDialogTemplate(int idd);
