#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the open circuit potential - time dialogs of the other series.
inline constexpr int kIddOcptZi = 463;
inline constexpr int kIddOcptZu = 849;
inline constexpr int kIddOcptWa = 856;
inline constexpr int kIddOcptKaA = 759;
inline constexpr int kIddOcptKab = 833;
inline constexpr int kIddOcptKi = 341;
inline constexpr int kIddOcptKia = 446;
inline constexpr int kIddOcptKiD = 832;

// The template of the given IDD (one of the above); throws std::out_of_range for any other.
const plat::DialogTemplate& OcptDialogTemplate(int idd);
