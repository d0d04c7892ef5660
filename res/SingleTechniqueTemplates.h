#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the quartz crystal microbalance, displacement transducer, sampling scheme and
// chronopotentiometry-with-sonication dialogs.
inline constexpr int kIddQcm = 376;
inline constexpr int kIddLvdt = 780;
inline constexpr int kIddSmpl = 728;
inline constexpr int kIddSonicKiB = 666;

const plat::DialogTemplate& QcmTemplate();
const plat::DialogTemplate& LvdtTemplate();
const plat::DialogTemplate& SmplTemplate();
const plat::DialogTemplate& SonicKiBTemplate();
