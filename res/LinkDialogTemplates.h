#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the serial link: the detection progress window and the model query.
inline constexpr int kIddAutoScanProgress = 860;
inline constexpr int kIddAutoScan = 831;
inline constexpr int kIdcAutoScanProgressBar = 1229;
inline constexpr int kIdcAutoScanModel = 349;

const plat::DialogTemplate& AutoScanProgressTemplate();
const plat::DialogTemplate& AutoScanTemplate();
