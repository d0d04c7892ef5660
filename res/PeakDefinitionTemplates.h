#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of Peak Definition: voltammetric (CPeakGE) and time-based (CPeakIt) data.
inline constexpr int kIddPeakGE = 221;
inline constexpr int kIddPeakIt = 222;

inline constexpr int kIdcPeakSearchRange = 288;  // CPeakIt: minimum half peak width
inline constexpr int kIdcPeakMaxHalfWidth = 289;
inline constexpr int kIdcReportPotential = 290;  // CPeakIt: retention time
inline constexpr int kIdcReportCurrent = 291;
inline constexpr int kIdcReportArea = 292;
inline constexpr int kIdcReportHalfPeak = 293;
inline constexpr int kIdcPeakThreshold = 377;
inline constexpr int kIdcPeakPolarity = 441;
inline constexpr int kIdcPeakGaussian = 201;
inline constexpr int kIdcPeakDiffusive = 202;
inline constexpr int kIdcPeakSigmoidal = 203;

const plat::DialogTemplate& PeakGETemplate();
const plat::DialogTemplate& PeakItTemplate();
