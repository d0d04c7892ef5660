#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the differential pulse amperometry dialogs of the other series.
inline constexpr int kIddDpaKiC = 639;
inline constexpr int kIddDpaZi = 457;
inline constexpr int kIddDpaKi = 194;
inline constexpr int kIddDpaZaB = 568;
inline constexpr int kIddDpaZaC = 762;
inline constexpr int kIddDpaZo = 493;
inline constexpr int kIddDpaKu = 195;
inline constexpr int kIddDpaZa = 315;
// With an electrode block.
inline constexpr int kIddDpaZe = 442;
inline constexpr int kIddDpaZeA = 689;
inline constexpr int kIddDpaZu = 844;

// The template of the given IDD (one of the above); throws std::out_of_range for any other.
const plat::DialogTemplate& DpaDialogTemplate(int idd);
