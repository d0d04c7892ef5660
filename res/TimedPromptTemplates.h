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
inline constexpr int kIddMrunPrm1 = 170;

inline constexpr int kIdcPauseResume = 307;
inline constexpr int kIdcPromptTotal = 349;
inline constexpr int kIdcPromptRemaining = 350;
inline constexpr int kIdcPromptTimeLeft = 353;  // step prompt only

// The repetitive-run prompt's boxes.
inline constexpr int kIdcRunNext = 302;
inline constexpr int kIdcRunTotal = 303;
inline constexpr int kIdcRunBaseName = 304;
inline constexpr int kIdcRunInterval = 305;
inline constexpr int kIdcRunRemaining = 306;

const plat::DialogTemplate& CleanPrmTemplate();
const plat::DialogTemplate& PurgePrmTemplate();
const plat::DialogTemplate& StirPrmTemplate();
const plat::DialogTemplate& DelayPrmTemplate();
const plat::DialogTemplate& DropPrmTemplate();
const plat::DialogTemplate& StepPrmTemplate();
const plat::DialogTemplate& MrunPrm1Template();
