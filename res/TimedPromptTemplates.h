#pragma once

#include "platform/DialogTemplate.h"

// The timed prompts: small count-downs with two read-only boxes (the total and what is left), a
// pause button and an end button that cancels.
inline constexpr int kIddCleanPrm = 132;
inline constexpr int kIddDelayPrm = 146;
inline constexpr int kIddDropPrm = 149;
inline constexpr int kIddPurgePrm = 226;
inline constexpr int kIddStepPrm = 247;
inline constexpr int kIddStirPrm = 248;

inline constexpr int kIdcPauseResume = 307;
inline constexpr int kIdcPromptTotal = 349;
inline constexpr int kIdcPromptRemaining = 350;
inline constexpr int kIdcPromptTimeLeft = 353;  // step prompt only

const plat::DialogTemplate& CleanPrmTemplate();
const plat::DialogTemplate& PurgePrmTemplate();
const plat::DialogTemplate& StirPrmTemplate();
const plat::DialogTemplate& DelayPrmTemplate();
const plat::DialogTemplate& DropPrmTemplate();
const plat::DialogTemplate& StepPrmTemplate();
