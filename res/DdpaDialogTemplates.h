#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the double differential pulse amperometry dialogs of the other series.
inline constexpr int kIddDdpaKiC = 637;
inline constexpr int kIddDdpaZi = 456;
inline constexpr int kIddDdpaZo = 494;
inline constexpr int kIddDdpaKi = 191;
inline constexpr int kIddDdpaKu = 192;
inline constexpr int kIddDdpaZa = 316;
inline constexpr int kIddDdpaZaB = 569;

// The template of the given IDD (one of the above); throws std::out_of_range for any other.
const plat::DialogTemplate& DdpaDialogTemplate(int idd);
