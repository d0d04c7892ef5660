#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the amperometric i-t curve dialogs of the other series.
inline constexpr int kIddItZi = 460;
inline constexpr int kIddItZiA = 599;
inline constexpr int kIddItZo = 484;
inline constexpr int kIddItYu = 485;
inline constexpr int kIddItKa = 364;
inline constexpr int kIddItKaA = 585;
inline constexpr int kIddItKaB = 775;
inline constexpr int kIddItKi = 253;
inline constexpr int kIddItKiA = 335;
inline constexpr int kIddItKiB = 519;
inline constexpr int kIddItKiC = 644;
inline constexpr int kIddItKo = 201;
inline constexpr int kIddItKoA = 350;
inline constexpr int kIddItKoB = 528;
inline constexpr int kIddItKoC = 645;
inline constexpr int kIddItYa = 202;
inline constexpr int kIddItYe = 203;
inline constexpr int kIddItWeC = 795;
inline constexpr int kIddItKuC = 794;
inline constexpr int kIddItYi = 313;
inline constexpr int kIddItYiB = 566;
inline constexpr int kIddItYo = 314;
inline constexpr int kIddItYoB = 567;
// With an electrode or channel block.
inline constexpr int kIddItZe = 427;
inline constexpr int kIddItZeA = 688;
inline constexpr int kIddItZu = 839;
inline constexpr int kIddItWa = 803;

// The template of the given IDD (one of the above); throws std::out_of_range for any other.
const plat::DialogTemplate& ItDialogTemplate(int idd);
