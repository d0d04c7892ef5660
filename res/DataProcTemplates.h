#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the DataProc commands.
inline constexpr int kIddSmooth = 245;
inline constexpr int kIddDeriv = 147;
inline constexpr int kIddInteg = 158;
inline constexpr int kIddConvo = 143;
inline constexpr int kIddInsert = 159;
inline constexpr int kIddBaseline = 135;
inline constexpr int kIddMathOp = 165;
inline constexpr int kIddFt = 154;
inline constexpr int kIddBaseCorr = 518;
inline constexpr int kIddMathopZe = 724;
inline constexpr int kIddBaselnZe = 693;
inline constexpr int kIddBasecrZe = 695;
inline constexpr int kIddRemove = 228;
inline constexpr int kIddModifyCV = 167;
inline constexpr int kIddModifyCC = 166;
inline constexpr int kIddModifyGE = 169;
inline constexpr int kIddModifyZe = 697;    // no command opens it
inline constexpr int kIddModifySECM = 325;  // no command opens it

// "&Override Present Data", in every dialog but the baseline fitting ones.
inline constexpr int kIdcOverride = 172;

// Smoothing.
inline constexpr int kIdcLeastSquareSmoothing = 201;  // radio group 201, 202
inline constexpr int kIdcLeastSquarePoints = 163;     // also the derivative's window
inline constexpr int kIdcFtCutoff = 164;
inline constexpr int kIdcSmoothAfterRunOption = 165;
// Derivative.
inline constexpr int kIdcDerivOrder = 375;
// Semi-derivative and semi-integral.
inline constexpr int kIdcSemiDerivative = 201;  // radio group 201, 202
// Interpolation.
inline constexpr int kIdcInsertionDensity = 176;
// Mathematical operation.
inline constexpr int kIdcAddition = 201;   // radio group 201 .. 209
inline constexpr int kIdcXDataArray = 210;  // radio group 210, 211, 1198 (Ze: to 1205)
inline constexpr int kIdcYDataArray = 211;
inline constexpr int kIdcY2DataArray = 1198;
inline constexpr int kIdcOperand = 1762;
// Fourier spectrum.
inline constexpr int kIdcFtNthComponent = 201;  // X scale 201 .. 203
inline constexpr int kIdcFtPerSecond = 202;
inline constexpr int kIdcFtPerVolt = 203;
inline constexpr int kIdcFtLinear = 204;     // Y scale 204, 205
inline constexpr int kIdcFtMagnitude = 206;  // Y expression 206 .. 208
// Data point removing.
inline constexpr int kIdcRemoveBegin = 1010;
inline constexpr int kIdcRemoveEnd = 1011;
// Data point modifying.
inline constexpr int kIdcModifySegment = 1012;
inline constexpr int kIdcDataSet = 1013;
inline constexpr int kIdcModifyChannel = 1014;
inline constexpr int kIdcSecmOriginal = 1015;
inline constexpr int kIdcSecmChangeTo = 1016;
// Baseline fitting.
inline constexpr int kIdcWindowFrom1 = 349;  // From/To pairs: 349/350, 353/354 .. 359/360
inline constexpr int kIdcFitOrder = 1314;
inline constexpr int kIdcOrthogonalLs = 204;  // radio group 204, 205
inline constexpr int kIdcNoAction = 201;      // radio group 201 .. 203
inline constexpr int kIdcViewBaseline = 1312;
inline constexpr int kIdcViewDifference = 1313;
inline constexpr int kIdcZeSegment = 1315;
inline constexpr int kIdcZeForward = 206;  // radio group 206, 207

// The edit ids of the five baseline windows, From then To.
inline constexpr int kBaselineWindowIds[10] = {349, 350, 353, 354, 355, 356, 357, 358, 359, 360};

const plat::DialogTemplate& SmoothTemplate();
const plat::DialogTemplate& DerivTemplate();
const plat::DialogTemplate& IntegTemplate();
const plat::DialogTemplate& ConvoTemplate();
const plat::DialogTemplate& InsertTemplate();
const plat::DialogTemplate& BaselineTemplate();
const plat::DialogTemplate& MathOpTemplate();
const plat::DialogTemplate& FtTemplate();
const plat::DialogTemplate& BaseCorrTemplate();
const plat::DialogTemplate& MathopZeTemplate();
const plat::DialogTemplate& BaselnZeTemplate();
const plat::DialogTemplate& BasecrZeTemplate();
const plat::DialogTemplate& RemoveTemplate();
const plat::DialogTemplate& ModifyCVTemplate();
const plat::DialogTemplate& ModifyCCTemplate();
const plat::DialogTemplate& ModifyGETemplate();
const plat::DialogTemplate& ModifyZeTemplate();
const plat::DialogTemplate& ModifySECMTemplate();
