/*
 * Gives the numbers by which the cell dialogs and the controls inside them are addressed, and
 * declares one accessor for each dialog. Code that opens a dialog takes its template from an
 * accessor and then reaches single controls by the kIdc numbers. Several dialogs draw on the same
 * set of control numbers, so changing a value here affects each dialog that uses it.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Control > Cell (CCellZa) and the cell dialogs of the other series, and the display of the open
// circuit potential.
inline constexpr int kIddCellZa = 300;
// Each number in this group has its own accessor below. The values follow no order, so none can be
// derived from another.
inline constexpr int kIddCell = 131;
inline constexpr int kIddCellKa = 432;
inline constexpr int kIddCellKo = 431;
inline constexpr int kIddCellKu = 140;
inline constexpr int kIddCellZo = 503;
inline constexpr int kIddCellZaB = 578;
inline constexpr int kIddOpenCirE = 229;

// A control number has meaning only within its dialog: 201 is also the first channel button of the
// channel assignment dialog.
inline constexpr int kIdcStirLineHigh = 201;  // radio "Active &High"; 202 "Active &Low"
inline constexpr int kIdcStirLineLow = 202;
inline constexpr int kIdcCapacitorOn = 203;   // radio "O&n"; 204 "O&ff"
inline constexpr int kIdcCapacitorOff = 204;
inline constexpr int kIdcCrystalFrequency = 157;
inline constexpr int kIdcDropInterval = 278;
inline constexpr int kIdcCellPurgeBetweenRuns = 322;
inline constexpr int kIdcPurgeTime = 324;
inline constexpr int kIdcPurgeNow = 325;
inline constexpr int kIdcCellE1 = 326;  // the single potential of the other series too
inline constexpr int kIdcStirTime = 327;
inline constexpr int kIdcStirNow = 328;
inline constexpr int kIdcCellStirBetweenRuns = 329;
inline constexpr int kIdcCellE2 = 330;
inline constexpr int kIdcCapacitorAuto = 332;
inline constexpr int kIdcCellOnBetweenRuns = 333;
inline constexpr int kIdcSmdeDrops = 334;
inline constexpr int kIdcDropCount = 335;
inline constexpr int kIdcCollectNow = 337;
inline constexpr int kIdcCellOnTime = 351;
inline constexpr int kIdcCellOnNow = 352;
inline constexpr int kIdcOpenCircuitValue = 359;
inline constexpr int kIdcElectrode2On = 521;
inline constexpr int kIdcElectrode2Potential = 522;
inline constexpr int kIdcFourElectrodes = 1000;
// The switches for E1 and E2 cannot be computed from the potential fields: the fields are 326 and
// 330, four apart, while the switches are 1016 and 1017.
inline constexpr int kIdcCellE1On = 1016;
inline constexpr int kIdcCellE2On = 1017;
inline constexpr int kIdcReturnToInitE = 1178;
inline constexpr int kIdcStirPurgeTogether = 1205;
inline constexpr int kIdcInternalDummyCell = 1263;

// The accessors return const references, so a caller can read a template but not adjust it.
const plat::DialogTemplate& CellZaTemplate();
const plat::DialogTemplate& CellTemplate();
const plat::DialogTemplate& CellKaTemplate();
const plat::DialogTemplate& CellKoTemplate();
const plat::DialogTemplate& CellKuTemplate();
const plat::DialogTemplate& CellZoTemplate();
const plat::DialogTemplate& CellZaBTemplate();
const plat::DialogTemplate& OpenCirETemplate();
