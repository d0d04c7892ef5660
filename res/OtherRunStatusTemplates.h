/*
 * Numbers the Run Status dialogs of nine instrument variants and the controls they add, and
 * declares one accessor per dialog that hands out its template by const reference. A control
 * number has a meaning only together with its dialog, because several of them appear here under
 * more than one name.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The Run Status dialogs of the other instrument series: the controls of the Run Status dialog
// (res/RunStatusTemplate.h) with these beside or instead of them.
inline constexpr int kIddRunStaWa = 885;
inline constexpr int kIddRunStaKia = 230;
inline constexpr int kIddRunStaKib = 231;
inline constexpr int kIddRunStaKo = 232;
inline constexpr int kIddRunStaKu = 233;
inline constexpr int kIddRunStaZa = 440;
inline constexpr int kIddRunStaZaA = 424;
inline constexpr int kIddRunStaZaB = 670;
inline constexpr int kIddRunStaZaC = 758;

inline constexpr int kIdcCheckConnection = 506;
inline constexpr int kIdcIrCompNextRun = 372;
inline constexpr int kIdcSmdeDrops = 334;
inline constexpr int kIdcQuietDisplayNo = 211;  // then "Numerical" 1198 and "Graphical"
inline constexpr int kIdcQuietDisplayNumerical = 1198;
inline constexpr int kIdcQuietDisplayGraphical = 1215;
inline constexpr int kIdcQuietDisplayGraphicalB = 207;
inline constexpr int kIdcE2OffDuringQuietTime = 1214;
// Shares 211 and 1198 with kIdcQuietDisplayNo and kIdcQuietDisplayNumerical, so code that reads
// either number must know which dialog is open.
inline constexpr int kIdcHighResAdcDisable = 211;
inline constexpr int kIdcHighResAdcEnable = 1198;
inline constexpr int kIdcTriggerBeforeQuietTime = 1109;
inline constexpr int kIdcTriggerAfterQuietTime = 1110;
// 1215 is also kIdcQuietDisplayGraphical, so the two names cannot stand for different controls in
// one dialog.
inline constexpr int kIdcCurrentBiasNo = 1215;  // then 1106, 1107, "Manual (A):" 1108
inline constexpr int kIdcBiasCurrent = 1410;
inline constexpr int kIdcRunStatusE2On = 521;
inline constexpr int kIdcRunStatusE2Potential = 522;

const plat::DialogTemplate& RunStaWaTemplate();
const plat::DialogTemplate& RunStaKiaTemplate();
const plat::DialogTemplate& RunStaKibTemplate();
const plat::DialogTemplate& RunStaKoTemplate();
const plat::DialogTemplate& RunStaKuTemplate();
const plat::DialogTemplate& RunStaZaTemplate();
const plat::DialogTemplate& RunStaZaATemplate();
const plat::DialogTemplate& RunStaZaBTemplate();
const plat::DialogTemplate& RunStaZaCTemplate();
