#pragma once

#include "platform/DialogTemplate.h"

// Dialog resource of Sim > CV Simulate and Sim > CV Fitting for probe approach curves.
inline constexpr int kIddPacFit = 827;

inline constexpr int kIdcPacDimensionless = 438;
inline constexpr int kIdcPacTipRadius = 1046;
inline constexpr int kIdcPacRg = 1047;
inline constexpr int kIdcPacCurrentInf = 1110;
inline constexpr int kIdcPacInsulator = 201;  // "Insulator"; 202 "Conductor"
inline constexpr int kIdcPacConductor = 202;

const plat::DialogTemplate& PacFitTemplate();
