/*
 * Gives the ids of the two System Setup dialogs and of the controls they are built from, and
 * declares the accessors of both templates.
 */
#pragma once

#include "platform/DialogTemplate.h"

// System Setup: the current dialog and the older one without the speed group.
inline constexpr int kIddSystem2 = 701;
inline constexpr int kIddSystem = 251;

inline constexpr int kIdcWindowsEnglish = 201;
inline constexpr int kIdcWindowsOriental = 202;
inline constexpr int kIdcCathodicPositive = 203;
inline constexpr int kIdcAnodicPositive = 204;
inline constexpr int kIdcPotentialLeft = 205;
inline constexpr int kIdcPotentialRight = 206;
inline constexpr int kIdcCurrentUp = 207;
inline constexpr int kIdcCurrentDown = 208;
inline constexpr int kIdc60Hz = 209;
inline constexpr int kIdc50Hz = 210;
// The two speed buttons are present only in the dialog with id kIddSystem2.
inline constexpr int kIdcSpeedStandard = 211;
inline constexpr int kIdcSpeedFast = 1198;
inline constexpr int kIdcCom1 = 1222;  // to kIdcCom12
// Must stay equal to kIdcCom1 + 11, because the twelve port buttons get their ids by counting up
// from kIdcCom1. No other control of the dialog may take an id between the two.
inline constexpr int kIdcCom12 = 1233;
inline constexpr int kIdcDataLength = 1248;
inline constexpr int kIdcSaveRetrieveData = 452;
inline constexpr int kIdcAutoSaveAfterRun = 1761;
inline constexpr int kIdcOverrideWarning = 450;
inline constexpr int kIdcSaveTextAsWell = 1262;
inline constexpr int kIdcCheckComIdle = 1630;
inline constexpr int kIdcAutoDetectCom = 1724;
inline constexpr int kIdcAdcCalibration = 1373;
inline constexpr int kIdcSetComPort = 1598;

const plat::DialogTemplate& System2Template();
const plat::DialogTemplate& SystemTemplate();
