/*
 * Names the control ids of the Run Status dialog, so that the template and the code that handles
 * the dialog address the same controls.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The Run Status dialog: options around a run.
inline constexpr int kIddRunStatus = 504;
inline constexpr int kIdcOcpAsInitE = 539;
inline constexpr int kIdcAbortCurrentAbove = 1060;
inline constexpr int kIdcAbortChargeAbove = 1061;
inline constexpr int kIdcAbortCurrentBelow = 1062;
// The ids from first to last must stay consecutive, one for each radio button in the template; a
// new abort mode can't take 207 and then 208, which already opens the quiet time range.
inline constexpr int kIdcAbortModeFirst = 201;  // 201..206
inline constexpr int kIdcAbortModeLast = 206;
inline constexpr int kIdcQuietAbortLevel = 1179;
inline constexpr int kIdcQuietAbortModeFirst = 208;  // 208..210
inline constexpr int kIdcQuietAbortModeLast = 210;
inline constexpr int kIdcAbortChangeLevel = 1245;
inline constexpr int kIdcSmoothAfterRun = 363;
inline constexpr int kIdcPurgeBetweenRuns = 322;
inline constexpr int kIdcExternalTrigger = 1204;
inline constexpr int kIdcStirBetweenRuns = 329;
inline constexpr int kIdcStirActiveHigh = 211;
// Not next to 211, so this pair can't be treated as an id range.
inline constexpr int kIdcStirActiveLow = 1198;
inline constexpr int kIdcKnock = 1632;
inline constexpr int kIdcRunNow = 361;
// Group boxes (no code addresses them; ids only tie their controls to them).
inline constexpr int kIdcStirLevelGroup = 2301;
inline constexpr int kIdcAbortGroup = 2302;
inline constexpr int kIdcQuietAbortGroup = 2303;

const plat::DialogTemplate& RunStatusTemplate();
