/*
 * Declares the dialog ids, control ids and template accessors through which other code opens these
 * dialogs and finds their controls. An id beginning kIdd names a whole dialog and one beginning
 * kIdc a control inside one. Control ids are unique within a dialog only: 450 is the automatic box
 * of a filter dialog, the enable box of preconditioning and the fan box of the "Other" dialogs.
 */
#pragma once

#include <span>
#include <string>

#include "platform/DialogTemplate.h"

// The Control-menu dialogs of the filters, the step functions, preconditioning, the rotating disk
// electrode, stripping mode and the "Other" controls.

// Filter dialogs.
inline constexpr int kIddFilterZo = 477;
inline constexpr int kIddFilterZe = 433;
// The same number, 450, also serves as a control id below; dialog ids and control ids are separate
// sets.
inline constexpr int kIddFilterZi = 450;
inline constexpr int kIddFilterKaA = 581;
inline constexpr int kIddFilterKi = 151;
inline constexpr int kIddFilterKo = 152;
inline constexpr int kIddFilterKoB = 521;
inline constexpr int kIddFilterZa = 306;
inline constexpr int kIddFilterZaB = 546;
inline constexpr int kIddFilterZaC = 708;
inline constexpr int kIddFltZeA = 679;

// The .cpp file writes these filter ids as plain numbers in its Filter calls, so a change to one
// here must be made there as well. Which filter a box shows depends on the dialog, which is why
// the names carry numbers.
inline constexpr int kIdcFilterBox314 = 314;
inline constexpr int kIdcFilterBox315 = 315;
inline constexpr int kIdcFilterBox316 = 316;
inline constexpr int kIdcFilterCombo317 = 317;
inline constexpr int kIdcFilterCombo318 = 318;
inline constexpr int kIdcFilterCombo319 = 319;
inline constexpr int kIdcFilterBox320 = 320;
inline constexpr int kIdcFilterCombo321 = 321;
inline constexpr int kIdcFilterBox322 = 322;
inline constexpr int kIdcFilterCombo323 = 323;
// Used by the FilterZi dialog alone, in place of 315 and 318.
inline constexpr int kIdcFilterBox1217 = 1217;
inline constexpr int kIdcFilterCombo1216 = 1216;
inline constexpr int kIdcLineNotch = 1369;
inline constexpr int kIdcFilterAutomatic = 450;
inline constexpr int kIdcFilter1600Hz = 201;
inline constexpr int kIdcFilter16Hz = 202;

// The item lists of the filter combos.
enum class FilterList { A, B, C, D };
// The view refers to constant storage and need not be copied; list lengths differ, so take the
// size from the result.
std::span<const std::string> FilterListItems(FilterList list);

// Step Functions.
inline constexpr int kIddStep = 246;
inline constexpr int kIdcStepStartE = 535;
inline constexpr int kIdcStepDuration = 536;
inline constexpr int kIdcStepE1 = 531;
inline constexpr int kIdcStepT1 = 524;
inline constexpr int kIdcStepE2 = 522;
inline constexpr int kIdcStepT2 = 525;
inline constexpr int kIdcStepSegments = 465;
// Decides whether the E1 and E2 fields hold volts or amperes.
inline constexpr int kIdcStepGalvanostatic = 450;
inline constexpr int kIdcStepRun = 361;

// Preconditioning.
inline constexpr int kIddPreCond = 224;
inline constexpr int kIddPreconZo = 819;
inline constexpr int kIdcPrecondEnable = 450;
// The ids of the three steps are not evenly spaced, E1 to E3 being 485, 486 and 488, so address
// them by name and not by counting up.
inline constexpr int kIdcPrecondE1 = 485;
inline constexpr int kIdcPrecondE2 = 486;
inline constexpr int kIdcPrecondE3 = 488;
inline constexpr int kIdcPrecondT1 = 487;
inline constexpr int kIdcPrecondT2 = 351;
inline constexpr int kIdcPrecondT3 = 352;
inline constexpr int kIdcPrecondElectrode2 = 452;
inline constexpr int kIdcPrecondStir = 453;
inline constexpr int kIdcPrecondPurge = 454;

// Rotating Disk Electrode.
inline constexpr int kIddRde = 227;
// Deposition comes before the rate in number but after it in the dialog.
inline constexpr int kIdcRdeDuringDeposition = 450;
inline constexpr int kIdcRdeRate = 451;
inline constexpr int kIdcRdeDuringQuiet = 452;
inline constexpr int kIdcRdeDuringRun = 453;
inline constexpr int kIdcRdeBetweenRuns = 454;

// Stripping Mode.
inline constexpr int kIddStrip = 249;
inline constexpr int kIddStripZo = 505;
// Present in the kIddStrip dialog only, like kIdcStripStir.
inline constexpr int kIdcStripPurge = 322;
inline constexpr int kIdcStripStir = 329;
inline constexpr int kIdcStripOn = 344;
inline constexpr int kIdcStripDepositionE = 341;
inline constexpr int kIdcStripDepositionTime = 342;
// 201 and 202 form one radio pair, 203 and 204 the other; both pairs have one choice set at a
// time.
inline constexpr int kIdcStripDepositionInitE = 201;
inline constexpr int kIdcStripDepositionOwnE = 202;
inline constexpr int kIdcStripQuietInitE = 203;
inline constexpr int kIdcStripQuietOwnE = 204;
inline constexpr int kIdcStripQuietE = 1191;

// Other controls.
inline constexpr int kIddOther = 739;
inline constexpr int kIddOther2 = 854;
inline constexpr int kIddOther4 = 779;
// Absent from the kIddOther2 dialog, as the discharge radios are from kIddOther4.
inline constexpr int kIdcFanDuringRun = 450;
inline constexpr int kIdcFanBetweenRuns = 452;
inline constexpr int kIdcDischargeOffAtHigh = 201;
inline constexpr int kIdcDischargeAlwaysOn = 202;

// Each accessor returns a reference to a constant that lives as long as the program.
const plat::DialogTemplate& FilterZoTemplate();
const plat::DialogTemplate& FilterZeTemplate();
const plat::DialogTemplate& FilterZiTemplate();
const plat::DialogTemplate& FilterKaATemplate();
const plat::DialogTemplate& FilterKiTemplate();
const plat::DialogTemplate& FilterKoTemplate();
const plat::DialogTemplate& FilterKoBTemplate();
const plat::DialogTemplate& FilterZaTemplate();
const plat::DialogTemplate& FilterZaBTemplate();
const plat::DialogTemplate& FilterZaCTemplate();
const plat::DialogTemplate& FltZeATemplate();
const plat::DialogTemplate& StepTemplate();
const plat::DialogTemplate& PreCondTemplate();
const plat::DialogTemplate& PreconZoTemplate();
const plat::DialogTemplate& RdeTemplate();
const plat::DialogTemplate& StripTemplate();
const plat::DialogTemplate& StripZoTemplate();
const plat::DialogTemplate& OtherTemplate();
const plat::DialogTemplate& Other2Template();
const plat::DialogTemplate& Other4Template();
