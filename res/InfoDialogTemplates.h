/*
 * Declares the ids and template accessors of two read-only information dialogs.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of View > Data Information and View > Clock.
inline constexpr int kIddClock = 141;
inline constexpr int kIddDataInfo = 145;

// The numbers don't follow the display order: this lowest id belongs to the field next to last.
inline constexpr int kIdcInfoHeader = 269;
inline constexpr int kIdcInfoFileName = 276;
// Date and time keep ids 277 and 278 in both dialogs.
inline constexpr int kIdcInfoDate = 277;
inline constexpr int kIdcInfoTime = 278;
inline constexpr int kIdcInfoSource = 279;
inline constexpr int kIdcInfoNote = 281;
inline constexpr int kIdcInfoRomVersion = 282;
inline constexpr int kIdcInfoProcessing = 283;
inline constexpr int kIdcInfoProgramVersion = 284;
inline constexpr int kIdcInfoModel = 476;
inline constexpr int kIdcInfoSerialNumber = 1679;

const plat::DialogTemplate& DataInfoTemplate();
const plat::DialogTemplate& ClockTemplate();
