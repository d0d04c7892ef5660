/*
 * Gives the dialog ids, control ids and template accessors of five dialogs: self test results,
 * analog bench panel, DAC calibration, closed loop controller and iR compensation. A caller
 * fetches a template through its accessor and addresses that dialog's controls by the constants
 * listed above the accessor. Control ids are unique only within one dialog: 349 is the self test's
 * results text, the bench panel's first DAC and the loop's X track. All are plain ints, so using a
 * constant on another group's dialog still builds but may reach a different control.
 */
#pragma once

#include <array>

#include "platform/DialogTemplate.h"

// The hardware self test's results dialog.
inline constexpr int kIddSelftest = 235;
inline constexpr int kIdcSelftestResults = 349;  // multi-line, read-only

const plat::DialogTemplate& SelftestTemplate();

// "Hardware Test", the bench panel of the analog front end.
inline constexpr int kIddHardwareTest = 882;
inline constexpr int kIdcBenchDac1 = 349;
inline constexpr int kIdcBenchDac2 = 350;
inline constexpr int kIdcBenchRde = 1397;
inline constexpr int kIdcBenchCalibrated = 1753;
inline constexpr int kIdcBenchSetDacs = 459;
// The two channels' ids are not neighbours: 377 + 1 is kIdcBenchFilter2 and 441 + 1 is
// kIdcBenchFilter1, so name each constant instead of stepping from channel 1 to channel 2.
inline constexpr int kIdcBenchSens1 = 377;
inline constexpr int kIdcBenchSens2 = 441;
inline constexpr int kIdcBenchSetSens = 464;
inline constexpr int kIdcBenchE1 = 201;  // radio group E1, E2 (202), RDE (203)
inline constexpr int kIdcBenchE2 = 202;
inline constexpr int kIdcBenchRdeDac = 203;
inline constexpr int kIdcBenchReadOffset = 1674;
inline constexpr int kIdcBenchOffset = 1670;
inline constexpr int kIdcBenchAdjustOffset = 1565;
inline constexpr int kIdcBenchReadFullScale = 1675;
inline constexpr int kIdcBenchFullScale = 1676;
inline constexpr int kIdcBenchAdjustFullScale = 1677;
inline constexpr int kIdcBenchI1 = 355;  // read-only
inline constexpr int kIdcBenchI2 = 356;  // read-only
inline constexpr int kIdcBenchE = 357;   // read-only
inline constexpr int kIdcBenchAdcCorrect = 1322;
inline constexpr int kIdcBenchAdcVolts = 1323;
inline constexpr int kIdcBenchReadAdc = 460;
inline constexpr int kIdcBenchFilter1 = 442;
inline constexpr int kIdcBenchFilter2 = 378;
inline constexpr int kIdcBenchSetFilters = 1319;
inline constexpr int kIdcBenchTimes = 353;
inline constexpr int kIdcBenchDelay = 354;
inline constexpr int kIdcBenchRepetitiveTest = 1763;
inline constexpr int kIdcBenchDiagnose = 1408;
inline constexpr int kIdcBenchComPort = 1526;
inline constexpr int kIdcBenchSetComPort = 1598;
inline constexpr int kIdcBenchCellOn = 330;
inline constexpr int kIdcBenchCellOff = 331;
inline constexpr int kIdcBenchSensCalib = 1754;
inline constexpr int kIdcBenchAdcOffset = 1371;
inline constexpr int kIdcBenchFindModel = 1065;
inline constexpr int kIdcBenchModel = 476;
inline constexpr int kIdcBenchSelfTest = 463;
inline constexpr int kIdcBenchTestChannel2 = 1548;

const plat::DialogTemplate& HardwareTestTemplate();

// "DAC Calibration" of the eight DACs of series Ze: per DAC the readings at +10 V, -10 V and 0 V
// and the computed gain and offset.
inline constexpr int kIddDacZeB = 765;
// Listed one by one because the ids jump from 1556 to 351, so first id plus index fails here. The
// index is the DAC counted from 0, the same index that is added to the kIdcDac...First constants:
// index 7 gives 356 here, 1564 for -10 V, 1572 for 0 V, 1580 for the gain and 1588 for the offset.
inline constexpr std::array<int, 8> kIdcDacPlus10{1555, 1556, 351, 352, 353, 354, 355, 356};
// This run and the three after it adjoin, so the index must stay within 0 to 7: 1557 + 8 is
// already 1565, the 0 V reading of the first DAC.
inline constexpr int kIdcDacMinus10First = 1557;  // to 1564
inline constexpr int kIdcDacZeroFirst = 1565;     // to 1572
inline constexpr int kIdcDacGainFirst = 1573;     // to 1580, read-only
// The last run ends right before kIdcDacCalibrate: an index of 8 would give 1589.
inline constexpr int kIdcDacOffsetFirst = 1581;   // to 1588, read-only
// From here on each id stands for one control of the whole dialog, not for the start of a run per
// DAC.
inline constexpr int kIdcDacRawPlus10 = 1590;
inline constexpr int kIdcDacRawMinus10 = 1591;
inline constexpr int kIdcDacRawZero = 1592;
inline constexpr int kIdcDacPlus9 = 1593;
inline constexpr int kIdcDacZero = 1594;
inline constexpr int kIdcDacMinus9 = 1595;
inline constexpr int kIdcDacCalibrate = 1589;
inline constexpr int kIdcDacWrite = 1597;
inline constexpr int kIdcDacRead = 380;

const plat::DialogTemplate& DacZeBTemplate();

// "Closed Loop Controller" of the XYZ positioner of series Yi.
inline constexpr int kIddCloseLp = 588;
// X and Y are consecutive but Z is 353, not 351, so the axes can't be reached by adding an index
// to this id.
inline constexpr int kIdcLoopTrackX = 349;
inline constexpr int kIdcLoopTrackY = 350;
inline constexpr int kIdcLoopTrackZ = 353;
// Index 0 to 3 covers X, Y, Z and U; index 4 would give 366, which is kIdcLoopReadZ.
inline constexpr int kIdcLoopDacX = 362;  // to 365 (U)
inline constexpr int kIdcLoopReadX = 387;  // read-only
inline constexpr int kIdcLoopReadY = 361;  // read-only
inline constexpr int kIdcLoopReadZ = 366;  // read-only
inline constexpr int kIdcLoopHvFilter = 1370;
inline constexpr int kIdcLoopDataRate = 1377;
inline constexpr int kIdcLoopGain = 1378;
inline constexpr int kIdcLoopTrack = 1379;
inline constexpr int kIdcLoopStop = 1380;
inline constexpr int kIdcLoopSetDacs = 1381;
inline constexpr int kIdcLoopRead = 1382;
inline constexpr int kIdcLoopSetConverter = 1383;

const plat::DialogTemplate& CloseLpTemplate();

// "iR Compensation" of series Wu.
inline constexpr int kIddIrComp = 161;
inline constexpr int kIdcIrStepAmplitude = 154;
inline constexpr int kIdcIrCompLevel = 369;
inline constexpr int kIdcIrManualResistance = 373;
inline constexpr int kIdcIrTestE = 368;
inline constexpr int kIdcIrOvershoot = 351;
inline constexpr int kIdcIrResistance = 370;    // read-only results
inline constexpr int kIdcIrRcConstant = 371;
inline constexpr int kIdcIrLevelFound = 353;
inline constexpr int kIdcIrUncompensated = 354;
// A bool can't hold this control's value, as it would merge two of the three states.
inline constexpr int kIdcIrNextRun = 372;       // three states
inline constexpr int kIdcIrAutomatic = 201;
inline constexpr int kIdcIrManual = 202;
inline constexpr int kIdcIrOnce = 203;
inline constexpr int kIdcIrAlways = 204;
inline constexpr int kIdcIrTest = 1612;

const plat::DialogTemplate& IrCompTemplate();
