#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the triple pulse amperometry dialogs of the other series.
inline constexpr int kIddTpaKiC = 655;
inline constexpr int kIddTpaZi = 468;
inline constexpr int kIddTpaKi = 217;
inline constexpr int kIddTpaZaB = 570;
inline constexpr int kIddTpaYoB = 673;
inline constexpr int kIddTpaZo = 495;
inline constexpr int kIddTpaKu = 218;
inline constexpr int kIddTpaZa = 324;
// With an electrode block.
inline constexpr int kIddTpaZe = 443;
inline constexpr int kIddTpaZeA = 690;
inline constexpr int kIddTpaZu = 853;

// The template of the given IDD (one of the above); throws std::out_of_range for any other.
const plat::DialogTemplate& TpaDialogTemplate(int idd);
