/*
 * Lays down at compile time which field of a parameter set goes with which field and control of a
 * technique dialog. The tables are variable templates over the set type, made of rows: Value and
 * Count rows pair a set member with a dialog member, hook rows run a rule on the set. A row's
 * numbers are the control (0 for none), the element of the set's array, then the element of the
 * dialog's. A set needs only the members named in the tables it uses, since a table is
 * instantiated on use. Set fields are reused between techniques, so the row, not the field's name,
 * gives the meaning.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "series/ElectrodeExchange.h"
#include "series/SecondGroupFrame.h"
#include "series/SeriesExchange.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/IpadDialogs.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/SingleTechniqueDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwgDialog.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

// The exchange rows of dialogs that several series sets edit in exactly the same way: a dialog's
// rows depend only on the dialog, so they are written once over the set type `S` and each set
// names them in its routing table.
namespace series::shared {

// The address of rule::Follows for the two members, handed to HookOut by the tables whose count is
// edited into sweepSegments. Rules such as rule::CyclicWindowWithFinalPotential read and lower
// both fields, so the two have to agree: 4 entered in a dialog must end as 4 in segments as well.
// Without the hook, segments would keep the count from before the edit.
template <class S>
inline constexpr auto SegmentsFollowSweepSegments = &rule::Follows<&S::segments, &S::sweepSegments>;

// A dialog's shared rows with the dialog told which sensitivity list to show (`List`, written into
// `ListMember` before the dialog runs).
template <class S, class Dialog, auto ListMember, std::int32_t List, std::size_t N>
constexpr auto TellingList(const std::array<Exchange<S, Dialog>, N>& rows)
{
    // Puts one Tell row behind the dialog's own, so the 10 rows of kAcvKiCRows would become 11.
    // The row names no set member: the list number is a template argument of the set that builds
    // the table, and nothing of it comes back into the set. The rows passed in stay unchanged, so
    // sets with different lists can start from the same shared table.
    return electrodes::Join(rows, std::to_array({Bind<S, Dialog>::template Tell<ListMember, List>()}));
}

// ---- AcDialogs

template <class S>
using AcvKiC = Bind<S, CAcvKiC>;
// impBias is a general field. Here it carries m_biasDcCurrent, in kImpKiCRows m_biasIndex, and in
// kSonicKiBRows m_sonicationWhen, so it can be read only together with the technique in force. The
// frequency is a Value row and keeps its fraction, whereas kHmvKiCRows sends the same field as a
// Count.
template <class S>
inline constexpr auto kAcvKiCRows = std::to_array({
    AcvKiC<S>::template Value<&S::initE, &CAcvKiC::m_initE>(134),
    AcvKiC<S>::template Value<&S::finalE, &CAcvKiC::m_finalE>(135),
    AcvKiC<S>::template Value<&S::incrE, &CAcvKiC::m_incrE>(153),
    AcvKiC<S>::template Value<&S::amplitude, &CAcvKiC::m_amplitude>(154),
    AcvKiC<S>::template Value<&S::frequency, &CAcvKiC::m_frequency>(157),
    AcvKiC<S>::template Value<&S::pulsePeriod, &CAcvKiC::m_pulsePeriod>(156),
    AcvKiC<S>::template Value<&S::quietTime, &CAcvKiC::m_quietTime>(139),
    AcvKiC<S>::template Value<&S::sensIndex, &CAcvKiC::m_sensIndex>(321),
    AcvKiC<S>::template Value<&S::autoSens, &CAcvKiC::m_autoSens>(523),
    AcvKiC<S>::template Value<&S::impBias, &CAcvKiC::m_biasDcCurrent>(1338),
});

// The nine rows have the same fields and controls as in kAcvKiCRows. The one left out is the bias
// on control 1338, so impBias keeps whatever the set held before the edit. A member pointer such
// as &CAcvKi::m_initE belongs to one class, which is why the rows are bound anew for each dialog
// even where the numbers agree.
template <class S>
using AcvKi = Bind<S, CAcvKi>;
// Automatic sensitivity goes through without a limit here.
template <class S>
inline constexpr auto kAcvKiRows = std::to_array({
    AcvKi<S>::template Value<&S::initE, &CAcvKi::m_initE>(134),
    AcvKi<S>::template Value<&S::finalE, &CAcvKi::m_finalE>(135),
    AcvKi<S>::template Value<&S::incrE, &CAcvKi::m_incrE>(153),
    AcvKi<S>::template Value<&S::amplitude, &CAcvKi::m_amplitude>(154),
    AcvKi<S>::template Value<&S::frequency, &CAcvKi::m_frequency>(157),
    AcvKi<S>::template Value<&S::pulsePeriod, &CAcvKi::m_pulsePeriod>(156),
    AcvKi<S>::template Value<&S::quietTime, &CAcvKi::m_quietTime>(139),
    AcvKi<S>::template Value<&S::sensIndex, &CAcvKi::m_sensIndex>(321),
    AcvKi<S>::template Value<&S::autoSens, &CAcvKi::m_autoSens>(523),
});

// ---- BeDialogs

template <class S>
using BeKiC = Bind<S, CBeKiC>;
// The electrolysis values borrow general fields: initE holds the electrolysis potential,
// sampleInterval the data storage interval and holdTime the preelectrolysis time. The run time is
// on control 1681 here, but on 158 in kOcptKiRows and 1095 in kSsfRows. Control numbers belong to
// the dialog, so look them up there and don't copy them from another table by field name.
template <class S>
inline constexpr auto kBeKiCRows = std::to_array({
    BeKiC<S>::template Value<&S::initE, &CBeKiC::m_electrolysisE>(134),
    BeKiC<S>::template Value<&S::sampleInterval, &CBeKiC::m_dataStorageInterval>(138),
    BeKiC<S>::template Value<&S::endCurrentRatio, &CBeKiC::m_endCurrentRatio>(477),
    BeKiC<S>::template Value<&S::runTime, &CBeKiC::m_runTime>(1681),
    BeKiC<S>::template Value<&S::preelectrolysisE, &CBeKiC::m_preelectrolysisE>(503),
    BeKiC<S>::template Value<&S::holdTime, &CBeKiC::m_preelectrolysisTime>(504),
    BeKiC<S>::template Value<&S::sensIndex, &CBeKiC::m_sensIndex>(321),
    BeKiC<S>::template Value<&S::autoSens, &CBeKiC::m_autoSens>(523),
});

// Five rows against the eight of kBeKiCRows. The run time is missing along with the two
// sensitivity rows, so an edit through this dialog leaves runTime, sensIndex and autoSens as they
// were. Code that reads those three after such an edit gets values that came from somewhere else.
template <class S>
using BeKi = Bind<S, CBeKi>;
// This dialog has no sensitivity control.
template <class S>
inline constexpr auto kBeKiRows = std::to_array({
    BeKi<S>::template Value<&S::initE, &CBeKi::m_electrolysisE>(134),
    BeKi<S>::template Value<&S::sampleInterval, &CBeKi::m_dataStorageInterval>(138),
    BeKi<S>::template Value<&S::endCurrentRatio, &CBeKi::m_endCurrentRatio>(477),
    BeKi<S>::template Value<&S::preelectrolysisE, &CBeKi::m_preelectrolysisE>(503),
    BeKi<S>::template Value<&S::holdTime, &CBeKi::m_preelectrolysisTime>(504),
});

// ---- ChronocoulometryDialogs

template <class S>
using CcKiA = Bind<S, CCcKiA>;
// sweepSegments is a floating-point count in the set and a number of steps in the dialog, hence
// Count and not Value. The hook row stands behind it because it passes on the number that the
// Count row brings back: 2 steps entered give sweepSegments 2, and from that segments 2. Keep that
// order when adding rows.
template <class S>
inline constexpr auto kCcKiARows = std::to_array({
    CcKiA<S>::template Value<&S::initE, &CCcKiA::m_initE>(134),
    CcKiA<S>::template Value<&S::finalE, &CCcKiA::m_finalE>(135),
    CcKiA<S>::template Count<&S::sweepSegments, &CCcKiA::m_steps>(128),
    CcKiA<S>::template Value<&S::sampleInterval, &CCcKiA::m_sampleInterval>(138),
    CcKiA<S>::template Value<&S::pulseWidth, &CCcKiA::m_pulseWidth>(152),
    CcKiA<S>::template Value<&S::quietTime, &CCcKiA::m_quietTime>(139),
    CcKiA<S>::template Value<&S::sensIndex, &CCcKiA::m_sensIndex>(321),
    CcKiA<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// Fields and controls match kCcKiARows, but sensIndex is a position in the list that the dialog
// shows, and the lists differ. Position 20 exists among the 44 entries of the dialog in kCcKiBRows
// and lies past the end of the sixteen here, so a position can't be carried from one of these
// dialogs to another without a check.
template <class S>
using CcKiC = Bind<S, CCcKiC>;
// The dialog keeps its own list: sixteen entries, the decades then the four charge scales.
template <class S>
inline constexpr auto kCcKiCRows = std::to_array({
    CcKiC<S>::template Value<&S::initE, &CCcKiC::m_initE>(134),
    CcKiC<S>::template Value<&S::finalE, &CCcKiC::m_finalE>(135),
    CcKiC<S>::template Count<&S::sweepSegments, &CCcKiC::m_steps>(128),
    CcKiC<S>::template Value<&S::sampleInterval, &CCcKiC::m_sampleInterval>(138),
    CcKiC<S>::template Value<&S::pulseWidth, &CCcKiC::m_pulseWidth>(152),
    CcKiC<S>::template Value<&S::quietTime, &CCcKiC::m_quietTime>(139),
    CcKiC<S>::template Value<&S::sensIndex, &CCcKiC::m_sensIndex>(321),
    CcKiC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// ---- CurrentStepDialogs

template <class S>
using CpcrKi = Bind<S, CCpcrKi>;
// highE and lowE are potential limits of a current ramp here, not the vertices that
// rule::CyclicWindowWithFinalPotential works on. scanRate is the rate of the current, while
// kTafelKiARows gives the same field to m_scanRate on the same control 137. Control 450 is the
// final current in this dialog and an open-circuit check in kDpaKiRows.
template <class S>
inline constexpr auto kCpcrKiRows = std::to_array({
    CpcrKi<S>::template Value<&S::current1, &CCpcrKi::m_initialCurrent>(449),
    CpcrKi<S>::template Value<&S::current2, &CCpcrKi::m_finalCurrent>(450),
    CpcrKi<S>::template Value<&S::highE, &CCpcrKi::m_highELimit>(149),
    CpcrKi<S>::template Value<&S::lowE, &CCpcrKi::m_lowELimit>(150),
    CpcrKi<S>::template Value<&S::scanRate, &CCpcrKi::m_currentScanRate>(137),
    CpcrKi<S>::template Value<&S::sampleInterval, &CCpcrKi::m_dataStorageInterval>(138),
});

template <class S>
using CpcrZaC = Bind<S, CCpcrZaC>;
// Number for number the rows of kCpcrKiRows, bound to another class. Nothing ties the two tables
// together, so a control that moves in one dialog has to be checked separately in the other.
// Neither table has a row for sensIndex or quietTime, and both fields come through such an edit
// unchanged.
template <class S>
inline constexpr auto kCpcrZaCRows = std::to_array({
    CpcrZaC<S>::template Value<&S::current1, &CCpcrZaC::m_initialCurrent>(449),
    CpcrZaC<S>::template Value<&S::current2, &CCpcrZaC::m_finalCurrent>(450),
    CpcrZaC<S>::template Value<&S::highE, &CCpcrZaC::m_highELimit>(149),
    CpcrZaC<S>::template Value<&S::lowE, &CCpcrZaC::m_lowELimit>(150),
    CpcrZaC<S>::template Value<&S::scanRate, &CCpcrZaC::m_currentScanRate>(137),
    CpcrZaC<S>::template Value<&S::sampleInterval, &CCpcrZaC::m_dataStorageInterval>(138),
});

// The step currents travel in levelE, although its name speaks of a potential, and their times in
// levelT. In a row with three numbers the second is the set's element and the third the dialog's,
// so (1084, 3, 3) is step 4. The controls are unevenly spaced (1076, 1077, 1080, 1084, 1088, 1092)
// and can't be computed from the step. Both the six-step and the twelve-step table use this alias.
template <class S>
using Cpcs = Bind<S, CCpcs>;
// The set carries six of the dialog's twelve steps; rows 7 to 12 are neither filled nor read.
template <class S>
inline constexpr auto kCpcsRows = std::to_array({
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1076, 0, 0),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1077, 1, 1),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1080, 2, 2),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1084, 3, 3),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1088, 4, 4),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1092, 5, 5),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1072, 0, 0),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1075, 1, 1),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1081, 2, 2),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1085, 3, 3),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1089, 4, 4),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1093, 5, 5),
    Cpcs<S>::template Count<&S::segments, &CCpcs::m_cycles>(128),
    Cpcs<S>::template Value<&S::sampleInterval, &CCpcs::m_sampleInterval>(1095),
    Cpcs<S>::template Value<&S::highE, &CCpcs::m_highELimit>(149),
    Cpcs<S>::template Value<&S::lowE, &CCpcs::m_lowELimit>(150),
});

// All twelve rows of the dialog: steps 7 to 12 travel in the step-sweep tables.
template <class S>
inline constexpr auto kCpcsTwelveStepRows = std::to_array({
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1076, 0, 0),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1077, 1, 1),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1080, 2, 2),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1084, 3, 3),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1088, 4, 4),
    Cpcs<S>::template Value<&S::levelE, &CCpcs::m_stepCurrent>(1092, 5, 5),
    Cpcs<S>::template Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1094, 0, 6),
    Cpcs<S>::template Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1097, 1, 7),
    Cpcs<S>::template Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1099, 2, 8),
    Cpcs<S>::template Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1101, 3, 9),
    Cpcs<S>::template Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1103, 4, 10),
    Cpcs<S>::template Value<&S::stepInitE, &CCpcs::m_stepCurrent>(1105, 5, 11),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1072, 0, 0),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1075, 1, 1),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1081, 2, 2),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1085, 3, 3),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1089, 4, 4),
    Cpcs<S>::template Value<&S::levelT, &CCpcs::m_stepTime>(1093, 5, 5),
    Cpcs<S>::template Value<&S::stepFinalE, &CCpcs::m_stepTime>(1096, 0, 6),
    Cpcs<S>::template Value<&S::stepFinalE, &CCpcs::m_stepTime>(1098, 1, 7),
    Cpcs<S>::template Value<&S::stepFinalE, &CCpcs::m_stepTime>(1100, 2, 8),
    Cpcs<S>::template Value<&S::stepFinalE, &CCpcs::m_stepTime>(1102, 3, 9),
    Cpcs<S>::template Value<&S::stepFinalE, &CCpcs::m_stepTime>(1104, 4, 10),
    Cpcs<S>::template Value<&S::stepFinalE, &CCpcs::m_stepTime>(1106, 5, 11),
    Cpcs<S>::template Count<&S::segments, &CCpcs::m_cycles>(128),
    Cpcs<S>::template Value<&S::sampleInterval, &CCpcs::m_sampleInterval>(1095),
    Cpcs<S>::template Value<&S::highE, &CCpcs::m_highELimit>(149),
    Cpcs<S>::template Value<&S::lowE, &CCpcs::m_lowELimit>(150),
});

// For steps 7 to 12 the currents go to stepInitE and the times to stepFinalE, six elements lower
// than in the dialog. Step 9 is m_stepCurrent[8] on control 1099 with stepInitE[2], and
// m_stepTime[8] on 1100 with stepFinalE[2]. Control 1095 is the sample interval and falls between
// 1094 and 1096, the two controls of step 7. The numbers equal those of kCpcsTwelveStepRows.
template <class S>
using CpcsZaC = Bind<S, CCpcsZaC>;
// All twelve rows of the dialog: steps 7 to 12 travel in the step-sweep tables.
template <class S>
inline constexpr auto kCpcsZaCRows = std::to_array({
    CpcsZaC<S>::template Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1076, 0, 0),
    CpcsZaC<S>::template Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1077, 1, 1),
    CpcsZaC<S>::template Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1080, 2, 2),
    CpcsZaC<S>::template Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1084, 3, 3),
    CpcsZaC<S>::template Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1088, 4, 4),
    CpcsZaC<S>::template Value<&S::levelE, &CCpcsZaC::m_stepCurrent>(1092, 5, 5),
    CpcsZaC<S>::template Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1094, 0, 6),
    CpcsZaC<S>::template Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1097, 1, 7),
    CpcsZaC<S>::template Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1099, 2, 8),
    CpcsZaC<S>::template Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1101, 3, 9),
    CpcsZaC<S>::template Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1103, 4, 10),
    CpcsZaC<S>::template Value<&S::stepInitE, &CCpcsZaC::m_stepCurrent>(1105, 5, 11),
    CpcsZaC<S>::template Value<&S::levelT, &CCpcsZaC::m_stepTime>(1072, 0, 0),
    CpcsZaC<S>::template Value<&S::levelT, &CCpcsZaC::m_stepTime>(1075, 1, 1),
    CpcsZaC<S>::template Value<&S::levelT, &CCpcsZaC::m_stepTime>(1081, 2, 2),
    CpcsZaC<S>::template Value<&S::levelT, &CCpcsZaC::m_stepTime>(1085, 3, 3),
    CpcsZaC<S>::template Value<&S::levelT, &CCpcsZaC::m_stepTime>(1089, 4, 4),
    CpcsZaC<S>::template Value<&S::levelT, &CCpcsZaC::m_stepTime>(1093, 5, 5),
    CpcsZaC<S>::template Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1096, 0, 6),
    CpcsZaC<S>::template Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1098, 1, 7),
    CpcsZaC<S>::template Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1100, 2, 8),
    CpcsZaC<S>::template Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1102, 3, 9),
    CpcsZaC<S>::template Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1104, 4, 10),
    CpcsZaC<S>::template Value<&S::stepFinalE, &CCpcsZaC::m_stepTime>(1106, 5, 11),
    CpcsZaC<S>::template Count<&S::segments, &CCpcsZaC::m_cycles>(128),
    CpcsZaC<S>::template Value<&S::sampleInterval, &CCpcsZaC::m_sampleInterval>(1095),
    CpcsZaC<S>::template Value<&S::highE, &CCpcsZaC::m_highELimit>(149),
    CpcsZaC<S>::template Value<&S::lowE, &CCpcsZaC::m_lowELimit>(150),
});

// ---- DdpaDialogs

template <class S>
using DdpaKiC = Bind<S, CDdpaKiC>;
// The six elements run cleaning, pulse, pulse, and then the same again: 0 and 3 are the cleanings,
// while 1, 2, 4 and 5 are pulses 1 to 4. Pulse 3 is therefore element 4, on controls 523 and 528,
// not element 3. Control 523 is automatic sensitivity in kAcvKiCRows. The two cleanings have
// separate open-circuit fields, openCircuit and openCircuit2.
template <class S>
inline constexpr auto kDdpaKiCRows = std::to_array({
    DdpaKiC<S>::template Value<&S::levelE, &CDdpaKiC::m_cleaningE1>(531, 0),
    DdpaKiC<S>::template Value<&S::levelE, &CDdpaKiC::m_pulseE1>(522, 1),
    DdpaKiC<S>::template Value<&S::levelE, &CDdpaKiC::m_pulseE2>(535, 2),
    DdpaKiC<S>::template Value<&S::levelE, &CDdpaKiC::m_cleaningE2>(532, 3),
    DdpaKiC<S>::template Value<&S::levelE, &CDdpaKiC::m_pulseE3>(523, 4),
    DdpaKiC<S>::template Value<&S::levelE, &CDdpaKiC::m_pulseE4>(536, 5),
    DdpaKiC<S>::template Value<&S::levelT, &CDdpaKiC::m_cleaningTime1>(524, 0),
    DdpaKiC<S>::template Value<&S::levelT, &CDdpaKiC::m_pulseT1>(525, 1),
    DdpaKiC<S>::template Value<&S::levelT, &CDdpaKiC::m_pulseT2>(526, 2),
    DdpaKiC<S>::template Value<&S::levelT, &CDdpaKiC::m_cleaningTime2>(527, 3),
    DdpaKiC<S>::template Value<&S::levelT, &CDdpaKiC::m_pulseT3>(528, 4),
    DdpaKiC<S>::template Value<&S::levelT, &CDdpaKiC::m_pulseT4>(529, 5),
    DdpaKiC<S>::template Value<&S::initE, &CDdpaKiC::m_initE>(134),
    DdpaKiC<S>::template Count<&S::sweepSegments, &CDdpaKiC::m_cycles>(128),
    DdpaKiC<S>::template Value<&S::quietTime, &CDdpaKiC::m_quietTime>(139),
    DdpaKiC<S>::template Value<&S::scalesDuringRun, &CDdpaKiC::m_scalesIndex>(377),
    DdpaKiC<S>::template Value<&S::sensIndex, &CDdpaKiC::m_sensIndex>(321),
    DdpaKiC<S>::template Value<&S::openCircuit, &CDdpaKiC::m_openCircuitCleaning1>(450),
    DdpaKiC<S>::template Value<&S::openCircuit2, &CDdpaKiC::m_openCircuitCleaning2>(452),
    DdpaKiC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using DdpaKi = Bind<S, CDdpaKi>;
// Elements and controls are those of kDdpaKiCRows. scalesDuringRun is a plain Value here, so the
// number in the set is the combo position itself. kDdpaKiCountedScalesRows edits the same dialog
// but stores a count one higher: a stored 2 is position 2 here and position 1 there. A set has to
// keep to one of the two tables, or its scale count shifts by one.
template <class S>
inline constexpr auto kDdpaKiRows = std::to_array({
    DdpaKi<S>::template Value<&S::levelE, &CDdpaKi::m_cleaningE1>(531, 0),
    DdpaKi<S>::template Value<&S::levelE, &CDdpaKi::m_pulseE1>(522, 1),
    DdpaKi<S>::template Value<&S::levelE, &CDdpaKi::m_pulseE2>(535, 2),
    DdpaKi<S>::template Value<&S::levelE, &CDdpaKi::m_cleaningE2>(532, 3),
    DdpaKi<S>::template Value<&S::levelE, &CDdpaKi::m_pulseE3>(523, 4),
    DdpaKi<S>::template Value<&S::levelE, &CDdpaKi::m_pulseE4>(536, 5),
    DdpaKi<S>::template Value<&S::levelT, &CDdpaKi::m_cleaningTime1>(524, 0),
    DdpaKi<S>::template Value<&S::levelT, &CDdpaKi::m_pulseT1>(525, 1),
    DdpaKi<S>::template Value<&S::levelT, &CDdpaKi::m_pulseT2>(526, 2),
    DdpaKi<S>::template Value<&S::levelT, &CDdpaKi::m_cleaningTime2>(527, 3),
    DdpaKi<S>::template Value<&S::levelT, &CDdpaKi::m_pulseT3>(528, 4),
    DdpaKi<S>::template Value<&S::levelT, &CDdpaKi::m_pulseT4>(529, 5),
    DdpaKi<S>::template Value<&S::initE, &CDdpaKi::m_initE>(134),
    DdpaKi<S>::template Count<&S::sweepSegments, &CDdpaKi::m_cycles>(128),
    DdpaKi<S>::template Value<&S::quietTime, &CDdpaKi::m_quietTime>(139),
    DdpaKi<S>::template Value<&S::scalesDuringRun, &CDdpaKi::m_scalesIndex>(377),
    DdpaKi<S>::template Value<&S::sensIndex, &CDdpaKi::m_sensIndex>(321),
    DdpaKi<S>::template Value<&S::openCircuit, &CDdpaKi::m_openCircuitCleaning1>(450),
    DdpaKi<S>::template Value<&S::openCircuit2, &CDdpaKi::m_openCircuitCleaning2>(452),
    DdpaKi<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// ---- DnpvDialogs

template <class S>
using DnpvKiC = Bind<S, CDnpvKiC>;
template <class S>
inline constexpr auto kDnpvKiCRows = std::to_array({
    DnpvKiC<S>::template Value<&S::initE, &CDnpvKiC::m_initE>(134),
    DnpvKiC<S>::template Value<&S::finalE, &CDnpvKiC::m_finalE>(135),
    DnpvKiC<S>::template Value<&S::incrE, &CDnpvKiC::m_incrE>(153),
    DnpvKiC<S>::template Value<&S::amplitude, &CDnpvKiC::m_amplitude>(154),
    DnpvKiC<S>::template Value<&S::pulseWidth, &CDnpvKiC::m_pulseWidth>(157),
    DnpvKiC<S>::template Value<&S::pulseWidth2, &CDnpvKiC::m_pulseWidth2>(540),
    DnpvKiC<S>::template Value<&S::sampleWidth, &CDnpvKiC::m_sampleWidth>(155),
    DnpvKiC<S>::template Value<&S::pulsePeriod, &CDnpvKiC::m_pulsePeriod>(156),
    DnpvKiC<S>::template Value<&S::quietTime, &CDnpvKiC::m_quietTime>(139),
    DnpvKiC<S>::template Value<&S::sensIndex, &CDnpvKiC::m_sensIndex>(321),
    DnpvKiC<S>::template Value<&S::openCircuit, &CDnpvKiC::m_openCircuitInitE>(450),
});

template <class S>
using DnpvKi = Bind<S, CDnpvKi>;
// Agrees with kDnpvKiCRows in fields and controls, including the open-circuit check, which goes to
// the single field openCircuit. kDnpvKiCSecondGroupRows departs from both at that point and uses
// an array element. The member pointers are formed when the table is instantiated, so a set
// without pulseWidth2 or openCircuit fails to compile only if it names this table.
template <class S>
inline constexpr auto kDnpvKiRows = std::to_array({
    DnpvKi<S>::template Value<&S::initE, &CDnpvKi::m_initE>(134),
    DnpvKi<S>::template Value<&S::finalE, &CDnpvKi::m_finalE>(135),
    DnpvKi<S>::template Value<&S::incrE, &CDnpvKi::m_incrE>(153),
    DnpvKi<S>::template Value<&S::amplitude, &CDnpvKi::m_amplitude>(154),
    DnpvKi<S>::template Value<&S::pulseWidth, &CDnpvKi::m_pulseWidth>(157),
    DnpvKi<S>::template Value<&S::pulseWidth2, &CDnpvKi::m_pulseWidth2>(540),
    DnpvKi<S>::template Value<&S::sampleWidth, &CDnpvKi::m_sampleWidth>(155),
    DnpvKi<S>::template Value<&S::pulsePeriod, &CDnpvKi::m_pulsePeriod>(156),
    DnpvKi<S>::template Value<&S::quietTime, &CDnpvKi::m_quietTime>(139),
    DnpvKi<S>::template Value<&S::sensIndex, &CDnpvKi::m_sensIndex>(321),
    DnpvKi<S>::template Value<&S::openCircuit, &CDnpvKi::m_openCircuitInitE>(450),
});

// ---- DpaDialogs

template <class S>
using DpaKiC = Bind<S, CDpaKiC>;
// Uses the first three elements of levelE and levelT: 0 for the cleaning, 1 and 2 for the pulses.
// Elements 3 to 5, which kDdpaKiCRows also fills, keep their old content. The time controls follow
// the stages, 524, 525, 526, but the potential controls do not: 531, 522, 535. Match them by
// meaning when adding a stage.
template <class S>
inline constexpr auto kDpaKiCRows = std::to_array({
    DpaKiC<S>::template Value<&S::initE, &CDpaKiC::m_initE>(134),
    DpaKiC<S>::template Value<&S::levelE, &CDpaKiC::m_cleaningE>(531, 0),
    DpaKiC<S>::template Value<&S::levelE, &CDpaKiC::m_pulseE1>(522, 1),
    DpaKiC<S>::template Value<&S::levelE, &CDpaKiC::m_pulseE2>(535, 2),
    DpaKiC<S>::template Value<&S::levelT, &CDpaKiC::m_cleaningTime>(524, 0),
    DpaKiC<S>::template Value<&S::levelT, &CDpaKiC::m_pulseT1>(525, 1),
    DpaKiC<S>::template Value<&S::levelT, &CDpaKiC::m_pulseT2>(526, 2),
    DpaKiC<S>::template Count<&S::sweepSegments, &CDpaKiC::m_cycles>(128),
    DpaKiC<S>::template Value<&S::quietTime, &CDpaKiC::m_quietTime>(139),
    DpaKiC<S>::template Value<&S::scalesDuringRun, &CDpaKiC::m_scalesIndex>(377),
    DpaKiC<S>::template Value<&S::sensIndex, &CDpaKiC::m_sensIndex>(321),
    DpaKiC<S>::template Value<&S::openCircuit, &CDpaKiC::m_openCircuitCleaning>(450),
    DpaKiC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using DpaKi = Bind<S, CDpaKi>;
// Repeats the numbers of kDpaKiCRows for CDpaKi. That dialog is edited in a second way by
// kDpaKiCountedScalesRows, which differs in how it stores the scale count on control 377 and the
// open-circuit check on 450. A control that moves in this dialog has to be changed in both tables.
template <class S>
inline constexpr auto kDpaKiRows = std::to_array({
    DpaKi<S>::template Value<&S::initE, &CDpaKi::m_initE>(134),
    DpaKi<S>::template Value<&S::levelE, &CDpaKi::m_cleaningE>(531, 0),
    DpaKi<S>::template Value<&S::levelE, &CDpaKi::m_pulseE1>(522, 1),
    DpaKi<S>::template Value<&S::levelE, &CDpaKi::m_pulseE2>(535, 2),
    DpaKi<S>::template Value<&S::levelT, &CDpaKi::m_cleaningTime>(524, 0),
    DpaKi<S>::template Value<&S::levelT, &CDpaKi::m_pulseT1>(525, 1),
    DpaKi<S>::template Value<&S::levelT, &CDpaKi::m_pulseT2>(526, 2),
    DpaKi<S>::template Count<&S::sweepSegments, &CDpaKi::m_cycles>(128),
    DpaKi<S>::template Value<&S::quietTime, &CDpaKi::m_quietTime>(139),
    DpaKi<S>::template Value<&S::scalesDuringRun, &CDpaKi::m_scalesIndex>(377),
    DpaKi<S>::template Value<&S::sensIndex, &CDpaKi::m_sensIndex>(321),
    DpaKi<S>::template Value<&S::openCircuit, &CDpaKi::m_openCircuitCleaning>(450),
    DpaKi<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// ---- DpvDialogs

template <class S>
using DpvKiC = Bind<S, CDpvKiC>;
// rule::ThirdOfWidthPulseTiming reads and sets the three timing fields of this table. With a width
// of 0.06 and a period of 0.1 the width is cut to 0.05, half the period. The sampling width
// becomes about 0.0167 whatever was typed on control 155, and the least period of about 0.0692 is
// already met, so the period stays.
template <class S>
inline constexpr auto kDpvKiCRows = std::to_array({
    DpvKiC<S>::template Value<&S::initE, &CDpvKiC::m_initE>(134),
    DpvKiC<S>::template Value<&S::finalE, &CDpvKiC::m_finalE>(135),
    DpvKiC<S>::template Value<&S::incrE, &CDpvKiC::m_incrE>(153),
    DpvKiC<S>::template Value<&S::amplitude, &CDpvKiC::m_amplitude>(154),
    DpvKiC<S>::template Value<&S::pulseWidth, &CDpvKiC::m_pulseWidth>(152),
    DpvKiC<S>::template Value<&S::sampleWidth, &CDpvKiC::m_sampleWidth>(155),
    DpvKiC<S>::template Value<&S::pulsePeriod, &CDpvKiC::m_pulsePeriod>(156),
    DpvKiC<S>::template Value<&S::quietTime, &CDpvKiC::m_quietTime>(139),
    DpvKiC<S>::template Value<&S::sensIndex, &CDpvKiC::m_sensIndex>(321),
});

template <class S>
using DpvKi = Bind<S, CDpvKi>;
// Same fields and controls as kDpvKiCRows. No row here tells the dialog which sensitivity list to
// show, in contrast to kDpvKoRows, which brings a selector from the set. Where a dialog has a
// member for a list and the list is fixed for the set, TellingList adds the row without a copy of
// the table.
template <class S>
inline constexpr auto kDpvKiRows = std::to_array({
    DpvKi<S>::template Value<&S::initE, &CDpvKi::m_initE>(134),
    DpvKi<S>::template Value<&S::finalE, &CDpvKi::m_finalE>(135),
    DpvKi<S>::template Value<&S::incrE, &CDpvKi::m_incrE>(153),
    DpvKi<S>::template Value<&S::amplitude, &CDpvKi::m_amplitude>(154),
    DpvKi<S>::template Value<&S::pulseWidth, &CDpvKi::m_pulseWidth>(152),
    DpvKi<S>::template Value<&S::sampleWidth, &CDpvKi::m_sampleWidth>(155),
    DpvKi<S>::template Value<&S::pulsePeriod, &CDpvKi::m_pulsePeriod>(156),
    DpvKi<S>::template Value<&S::quietTime, &CDpvKi::m_quietTime>(139),
    DpvKi<S>::template Value<&S::sensIndex, &CDpvKi::m_sensIndex>(321),
});

// ---- HydrodynamicDialogs

template <class S>
using HmvKiC = Bind<S, CHmvKiC>;
// The amplitude is a change of rotation rate here, not a potential as in kSwvKiCRows.
// rule::ModulationWithinRotation compares it directly with rdeRate: at a rate of 1000, an
// amplitude of 1500 is lowered to 1000. The frequency goes as a Count, a whole number in the
// dialog. Control 155 is the rotation rate, although kDpvKiCRows has the sampling width there.
template <class S>
inline constexpr auto kHmvKiCRows = std::to_array({
    HmvKiC<S>::template Value<&S::initE, &CHmvKiC::m_initE>(134),
    HmvKiC<S>::template Value<&S::finalE, &CHmvKiC::m_finalE>(135),
    HmvKiC<S>::template Value<&S::incrE, &CHmvKiC::m_incrE>(153),
    HmvKiC<S>::template Value<&S::rdeRate, &CHmvKiC::m_rdeRate>(155),
    HmvKiC<S>::template Count<&S::frequency, &CHmvKiC::m_frequency>(157),
    HmvKiC<S>::template Value<&S::amplitude, &CHmvKiC::m_amplitude>(154),
    HmvKiC<S>::template Count<&S::segments, &CHmvKiC::m_segments>(465),
    HmvKiC<S>::template Value<&S::quietTime, &CHmvKiC::m_quietTime>(139),
    HmvKiC<S>::template Value<&S::sensIndex, &CHmvKiC::m_sensIndex>(321),
});

template <class S>
using HmvKi = Bind<S, CHmvKi>;
// The count on control 465 goes straight into segments, so no hook row follows and sweepSegments
// stays as it was. kScvKiCRows is the opposite case: it edits sweepSegments on control 128 and
// needs the hook to bring segments along. The other pairings are the same as in kHmvKiCRows.
template <class S>
inline constexpr auto kHmvKiRows = std::to_array({
    HmvKi<S>::template Value<&S::initE, &CHmvKi::m_initE>(134),
    HmvKi<S>::template Value<&S::finalE, &CHmvKi::m_finalE>(135),
    HmvKi<S>::template Value<&S::incrE, &CHmvKi::m_incrE>(153),
    HmvKi<S>::template Value<&S::rdeRate, &CHmvKi::m_rdeRate>(155),
    HmvKi<S>::template Count<&S::frequency, &CHmvKi::m_frequency>(157),
    HmvKi<S>::template Value<&S::amplitude, &CHmvKi::m_amplitude>(154),
    HmvKi<S>::template Count<&S::segments, &CHmvKi::m_segments>(465),
    HmvKi<S>::template Value<&S::quietTime, &CHmvKi::m_quietTime>(139),
    HmvKi<S>::template Value<&S::sensIndex, &CHmvKi::m_sensIndex>(321),
});

// ---- ImpedanceDialogs

template <class S>
using ImpKiA = Bind<S, CImpKiA>;
// The nine manual sensitivity words and the measurement mode travel without a control of their own.
template <class S>
inline constexpr auto kImpKiARows = std::to_array({
    ImpKiA<S>::template Value<&S::initE, &CImpKiA::m_initE>(134),
    ImpKiA<S>::template Value<&S::highFreq, &CImpKiA::m_highFreq>(159),
    ImpKiA<S>::template Value<&S::lowFreq, &CImpKiA::m_lowFreq>(469),
    ImpKiA<S>::template Value<&S::amplitude, &CImpKiA::m_amplitude>(154),
    ImpKiA<S>::template Value<&S::quietTime, &CImpKiA::m_quietTime>(139),
    ImpKiA<S>::template Count<&S::cycleCounts, &CImpKiA::m_cycles0p1>(466, 1),
    ImpKiA<S>::template Count<&S::cycleCounts, &CImpKiA::m_cycles0p01>(467, 2),
    ImpKiA<S>::template Count<&S::cycleCounts, &CImpKiA::m_cycles0p001>(468, 3),
    ImpKiA<S>::template Count<&S::cycleCounts, &CImpKiA::m_cycles0p0001>(470, 4),
    ImpKiA<S>::template Value<&S::pointsPerDecade, &CImpKiA::m_points0p1>(1068, 0),
    ImpKiA<S>::template Value<&S::pointsPerDecade, &CImpKiA::m_points0p01>(1071, 1),
    ImpKiA<S>::template Value<&S::pointsPerDecade, &CImpKiA::m_points0p001>(1072, 2),
    ImpKiA<S>::template Value<&S::pointsPerDecade, &CImpKiA::m_points0p0001>(1073, 3),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens10k>(0, 0),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens1k>(0, 1),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens100>(0, 2),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens10>(0, 3),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens1>(0, 4),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens0p1>(0, 5),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens0p01>(0, 6),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens0p001>(0, 7),
    ImpKiA<S>::template Value<&S::impSensFlags, &CImpKiA::m_sens0p0001>(0, 8),
    ImpKiA<S>::template Value<&S::impMeasureMode, &CImpKiA::m_ftMode>(0),
});

template <class S>
using ImpKiC = Bind<S, CImpKiC>;
// The ten manual sensitivity words and the measurement mode travel without a control of their own.
template <class S>
inline constexpr auto kImpKiCRows = std::to_array({
    ImpKiC<S>::template Value<&S::initE, &CImpKiC::m_initE>(134),
    ImpKiC<S>::template Value<&S::highFreq, &CImpKiC::m_highFreq>(159),
    ImpKiC<S>::template Value<&S::lowFreq, &CImpKiC::m_lowFreq>(469),
    ImpKiC<S>::template Value<&S::amplitude, &CImpKiC::m_amplitude>(154),
    ImpKiC<S>::template Value<&S::quietTime, &CImpKiC::m_quietTime>(139),
    ImpKiC<S>::template Count<&S::cycleCounts, &CImpKiC::m_cycles1>(1409, 0),
    ImpKiC<S>::template Count<&S::cycleCounts, &CImpKiC::m_cycles0p1>(466, 1),
    ImpKiC<S>::template Count<&S::cycleCounts, &CImpKiC::m_cycles0p01>(467, 2),
    ImpKiC<S>::template Count<&S::cycleCounts, &CImpKiC::m_cycles0p001>(468, 3),
    ImpKiC<S>::template Count<&S::cycleCounts, &CImpKiC::m_cycles0p0001>(470, 4),
    ImpKiC<S>::template Count<&S::cycleCounts, &CImpKiC::m_cycles0p00001>(471, 5),
    ImpKiC<S>::template Count<&S::highBandCycles, &CImpKiC::m_cycles10k>(279, 1),
    ImpKiC<S>::template Count<&S::highBandCycles, &CImpKiC::m_cycles1k>(280, 2),
    ImpKiC<S>::template Count<&S::highBandCycles, &CImpKiC::m_cycles100>(281, 3),
    ImpKiC<S>::template Count<&S::highBandCycles, &CImpKiC::m_cycles10>(282, 4),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points0p1>(1068, 0),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points0p01>(1071, 1),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points0p001>(1072, 2),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points0p0001>(1073, 3),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points0p00001>(1074, 4),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points1>(1079, 5),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points10>(1078, 6),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points100>(1077, 7),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points1k>(1076, 8),
    ImpKiC<S>::template Value<&S::pointsPerDecade, &CImpKiC::m_points10k>(1075, 9),
    ImpKiC<S>::template Value<&S::impBias, &CImpKiC::m_biasIndex>(1338),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens10k>(0, 0),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens1k>(0, 1),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens100>(0, 2),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens10>(0, 3),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens1>(0, 4),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens0p1>(0, 5),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens0p01>(0, 6),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens0p001>(0, 7),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens0p0001>(0, 8),
    ImpKiC<S>::template Value<&S::impSensFlags, &CImpKiC::m_sens0p00001>(0, 9),
    ImpKiC<S>::template Value<&S::impMeasureMode, &CImpKiC::m_ftMode>(0),
});

// Unlike kImpKiARows, this table has neither the points per decade nor the measurement mode, so
// pointsPerDecade and impMeasureMode keep their old values. The cycle counts begin at element 1,
// the 0.1 band; element 0, which is the band of 1 in kImpKiCRows, is not edited. The zero
// correction takes control 450.
template <class S>
using ImpKi = Bind<S, CImpKi>;
// The nine manual sensitivity words travel without a control of their own, highest band first.
template <class S>
inline constexpr auto kImpKiRows = std::to_array({
    ImpKi<S>::template Value<&S::initE, &CImpKi::m_initE>(134),
    ImpKi<S>::template Value<&S::highFreq, &CImpKi::m_highFreq>(159),
    ImpKi<S>::template Value<&S::lowFreq, &CImpKi::m_lowFreq>(469),
    ImpKi<S>::template Value<&S::amplitude, &CImpKi::m_amplitude>(154),
    ImpKi<S>::template Value<&S::quietTime, &CImpKi::m_quietTime>(139),
    ImpKi<S>::template Count<&S::cycleCounts, &CImpKi::m_cycles0p1>(466, 1),
    ImpKi<S>::template Count<&S::cycleCounts, &CImpKi::m_cycles0p01>(467, 2),
    ImpKi<S>::template Count<&S::cycleCounts, &CImpKi::m_cycles0p001>(468, 3),
    ImpKi<S>::template Count<&S::cycleCounts, &CImpKi::m_cycles0p0001>(470, 4),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens10k>(0, 0),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens1k>(0, 1),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens100>(0, 2),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens10>(0, 3),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens1>(0, 4),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens0p1>(0, 5),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens0p01>(0, 6),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens0p001>(0, 7),
    ImpKi<S>::template Value<&S::impSensFlags, &CImpKi::m_sens0p0001>(0, 8),
    ImpKi<S>::template Value<&S::zeroCorrection, &CImpKi::m_zeroCorrection>(450),
});

// ---- ImpedanceStepDialogs

template <class S>
using EcnKiC = Bind<S, CEcnKiC>;
// No potential moves here: neither initE nor finalE has a row. Two sensitivity positions do, and
// the second, sens2Index on control 204, is the potential gain in this technique, while
// kScvKoCRows uses the same field for the second channel on 510. Control 201 is the measuring mode
// here and m_sonicationWhen in kSonicKiBRows.
template <class S>
inline constexpr auto kEcnKiCRows = std::to_array({
    EcnKiC<S>::template Value<&S::sampleInterval, &CEcnKiC::m_sampleInterval>(138),
    EcnKiC<S>::template Value<&S::runTime, &CEcnKiC::m_runTime>(158),
    EcnKiC<S>::template Value<&S::quietTime, &CEcnKiC::m_quietTime>(139),
    EcnKiC<S>::template Value<&S::sensIndex, &CEcnKiC::m_sensIndex>(321),
    EcnKiC<S>::template Value<&S::sens2Index, &CEcnKiC::m_potentialGain>(204),
    EcnKiC<S>::template Value<&S::ecnMode, &CEcnKiC::m_measureMode>(201),
});

template <class S>
using ImpEKi = Bind<S, CImpEKi>;
// The sensitivity position is not sensIndex but impSensFlags[0], although it sits on the usual
// control 321. The same element is the word of the 10k band in kImpKiARows, and the single cycle
// count in cycleCounts[0] is the band of 1 in kImpKiCRows. A set that moves between these
// techniques reuses both elements with another meaning.
template <class S>
inline constexpr auto kImpEKiRows = std::to_array({
    ImpEKi<S>::template Value<&S::initE, &CImpEKi::m_initE>(134),
    ImpEKi<S>::template Value<&S::finalE, &CImpEKi::m_finalE>(135),
    ImpEKi<S>::template Value<&S::incrE, &CImpEKi::m_incrE>(153),
    ImpEKi<S>::template Value<&S::amplitude, &CImpEKi::m_amplitude>(154),
    ImpEKi<S>::template Value<&S::frequency, &CImpEKi::m_frequency>(157),
    ImpEKi<S>::template Count<&S::cycleCounts, &CImpEKi::m_cycles>(465, 0),
    ImpEKi<S>::template Value<&S::quietTime, &CImpEKi::m_quietTime>(139),
    ImpEKi<S>::template Value<&S::impSensFlags, &CImpEKi::m_sensIndex>(321, 0),
});

template <class S>
using ImpeKiC = Bind<S, CImpeKiC>;
// The rows of kImpEKiRows on the same controls, with one more: impBias as m_biasIndex on 1338. The
// names ImpeKiC and ImpEKi differ in the case of one letter as well as in the ending, so make sure
// that a new row takes its alias and its dialog member from the same class.
template <class S>
inline constexpr auto kImpeKiCRows = std::to_array({
    ImpeKiC<S>::template Value<&S::initE, &CImpeKiC::m_initE>(134),
    ImpeKiC<S>::template Value<&S::finalE, &CImpeKiC::m_finalE>(135),
    ImpeKiC<S>::template Value<&S::incrE, &CImpeKiC::m_incrE>(153),
    ImpeKiC<S>::template Value<&S::amplitude, &CImpeKiC::m_amplitude>(154),
    ImpeKiC<S>::template Value<&S::frequency, &CImpeKiC::m_frequency>(157),
    ImpeKiC<S>::template Count<&S::cycleCounts, &CImpeKiC::m_cycles>(465, 0),
    ImpeKiC<S>::template Value<&S::quietTime, &CImpeKiC::m_quietTime>(139),
    ImpeKiC<S>::template Value<&S::impSensFlags, &CImpeKiC::m_sensIndex>(321, 0),
    ImpeKiC<S>::template Value<&S::impBias, &CImpeKiC::m_biasIndex>(1338),
});

template <class S>
using ImptKiC = Bind<S, CImptKiC>;
// finalE and incrE have no rows: the potential stays at initE and the course is given by an
// interval and a run time. The interval is on control 156, which is the pulse period in
// kAcvKiCRows, and not on 138 as in kEcnKiCRows. The cycle count and sensitivity use element 0 of
// their arrays, as in kImpeKiCRows.
template <class S>
inline constexpr auto kImptKiCRows = std::to_array({
    ImptKiC<S>::template Value<&S::initE, &CImptKiC::m_initE>(134),
    ImptKiC<S>::template Value<&S::amplitude, &CImptKiC::m_amplitude>(154),
    ImptKiC<S>::template Value<&S::frequency, &CImptKiC::m_frequency>(157),
    ImptKiC<S>::template Count<&S::cycleCounts, &CImptKiC::m_cycles>(465, 0),
    ImptKiC<S>::template Value<&S::sampleInterval, &CImptKiC::m_sampleInterval>(156),
    ImptKiC<S>::template Value<&S::runTime, &CImptKiC::m_runTime>(158),
    ImptKiC<S>::template Value<&S::quietTime, &CImptKiC::m_quietTime>(139),
    ImptKiC<S>::template Value<&S::impSensFlags, &CImptKiC::m_sensIndex>(321, 0),
    ImptKiC<S>::template Value<&S::impBias, &CImptKiC::m_biasIndex>(1338),
});

template <class S>
using ImptKi = Bind<S, CImptKi>;
// Drops the bias row of kImptKiCRows, so a bias stored earlier stays in impBias without being
// shown by this dialog. The sensitivity word is fixed as impSensFlags[0]; kImptKoRows is the form
// in which the set names the array itself.
template <class S>
inline constexpr auto kImptKiRows = std::to_array({
    ImptKi<S>::template Value<&S::initE, &CImptKi::m_initE>(134),
    ImptKi<S>::template Value<&S::amplitude, &CImptKi::m_amplitude>(154),
    ImptKi<S>::template Value<&S::frequency, &CImptKi::m_frequency>(157),
    ImptKi<S>::template Count<&S::cycleCounts, &CImptKi::m_cycles>(465, 0),
    ImptKi<S>::template Value<&S::sampleInterval, &CImptKi::m_sampleInterval>(156),
    ImptKi<S>::template Value<&S::runTime, &CImptKi::m_runTime>(158),
    ImptKi<S>::template Value<&S::quietTime, &CImptKi::m_quietTime>(139),
    ImptKi<S>::template Value<&S::impSensFlags, &CImptKi::m_sensIndex>(321, 0),
});

// ---- IpadDialogs

template <class S>
using Ipad = Bind<S, CIpad>;
// The six stages' potentials and times, the cycles and the quiet time.
template <class S>
inline constexpr auto kIpadStageRows = std::to_array({
    Ipad<S>::template Value<&S::levelE, &CIpad::m_startE>(1076, 0),
    Ipad<S>::template Value<&S::levelE, &CIpad::m_peakE>(1077, 1),
    Ipad<S>::template Value<&S::levelE, &CIpad::m_returnE>(1080, 2),
    Ipad<S>::template Value<&S::levelE, &CIpad::m_holdE>(1084, 3),
    Ipad<S>::template Value<&S::levelE, &CIpad::m_oxdE>(1088, 4),
    Ipad<S>::template Value<&S::levelE, &CIpad::m_redE>(1092, 5),
    Ipad<S>::template Value<&S::levelT, &CIpad::m_startHoldTime>(1072, 0),
    Ipad<S>::template Value<&S::levelT, &CIpad::m_forwardScanTime>(1075, 1),
    Ipad<S>::template Value<&S::levelT, &CIpad::m_reverseScanTime>(1081, 2),
    Ipad<S>::template Value<&S::levelT, &CIpad::m_holdTime>(1085, 3),
    Ipad<S>::template Value<&S::levelT, &CIpad::m_oxdTime>(1089, 4),
    Ipad<S>::template Value<&S::levelT, &CIpad::m_redTime>(1093, 5),
    Ipad<S>::template Count<&S::segments, &CIpad::m_cycles>(128),
    Ipad<S>::template Value<&S::quietTime, &CIpad::m_quietTime>(139),
});

// The stages, then the sensitivity.
template <class S>
inline constexpr auto kIpadRows = electrodes::Join(
    kIpadStageRows<S>, std::to_array({Ipad<S>::template Value<&S::sensIndex, &CIpad::m_sensIndex>(321)}));

// The stages, the scales during the run, then the sensitivity.
template <class S>
inline constexpr auto kIpadScalesRows =
    electrodes::Join(kIpadStageRows<S>, std::to_array({
                                            Ipad<S>::template Value<&S::scalesDuringRun, &CIpad::m_scalesIndex>(377),
                                            Ipad<S>::template Value<&S::sensIndex, &CIpad::m_sensIndex>(321),
                                        }));

template <class S>
using IpadKiC = Bind<S, CIpadKiC>;
// Written out whole, where kIpadScalesRows is joined from a stage table, but the order comes out
// the same: stages, cycles, quiet time, scales, sensitivity. An element number means the same
// stage in both arrays: element 3 is the hold, with m_holdE on control 1084 and m_holdTime on
// 1085. The cycles go directly into segments, so there is no hook row.
template <class S>
inline constexpr auto kIpadKiCRows = std::to_array({
    IpadKiC<S>::template Value<&S::levelE, &CIpadKiC::m_startE>(1076, 0),
    IpadKiC<S>::template Value<&S::levelE, &CIpadKiC::m_peakE>(1077, 1),
    IpadKiC<S>::template Value<&S::levelE, &CIpadKiC::m_returnE>(1080, 2),
    IpadKiC<S>::template Value<&S::levelE, &CIpadKiC::m_holdE>(1084, 3),
    IpadKiC<S>::template Value<&S::levelE, &CIpadKiC::m_oxdE>(1088, 4),
    IpadKiC<S>::template Value<&S::levelE, &CIpadKiC::m_redE>(1092, 5),
    IpadKiC<S>::template Value<&S::levelT, &CIpadKiC::m_startHoldTime>(1072, 0),
    IpadKiC<S>::template Value<&S::levelT, &CIpadKiC::m_forwardScanTime>(1075, 1),
    IpadKiC<S>::template Value<&S::levelT, &CIpadKiC::m_reverseScanTime>(1081, 2),
    IpadKiC<S>::template Value<&S::levelT, &CIpadKiC::m_holdTime>(1085, 3),
    IpadKiC<S>::template Value<&S::levelT, &CIpadKiC::m_oxdTime>(1089, 4),
    IpadKiC<S>::template Value<&S::levelT, &CIpadKiC::m_redTime>(1093, 5),
    IpadKiC<S>::template Count<&S::segments, &CIpadKiC::m_cycles>(128),
    IpadKiC<S>::template Value<&S::quietTime, &CIpadKiC::m_quietTime>(139),
    IpadKiC<S>::template Value<&S::scalesDuringRun, &CIpadKiC::m_scalesIndex>(377),
    IpadKiC<S>::template Value<&S::sensIndex, &CIpadKiC::m_sensIndex>(321),
});

// ---- NpvDialogs

template <class S>
using NpvKiC = Bind<S, CNpvKiC>;
template <class S>
inline constexpr auto kNpvKiCRows = std::to_array({
    NpvKiC<S>::template Value<&S::initE, &CNpvKiC::m_initE>(134),
    NpvKiC<S>::template Value<&S::finalE, &CNpvKiC::m_finalE>(135),
    NpvKiC<S>::template Value<&S::incrE, &CNpvKiC::m_incrE>(153),
    NpvKiC<S>::template Value<&S::pulseWidth, &CNpvKiC::m_pulseWidth>(152),
    NpvKiC<S>::template Value<&S::sampleWidth, &CNpvKiC::m_sampleWidth>(155),
    NpvKiC<S>::template Value<&S::pulsePeriod, &CNpvKiC::m_pulsePeriod>(156),
    NpvKiC<S>::template Value<&S::quietTime, &CNpvKiC::m_quietTime>(139),
    NpvKiC<S>::template Value<&S::sensIndex, &CNpvKiC::m_sensIndex>(321),
});

template <class S>
using NpvKi = Bind<S, CNpvKi>;
// The numbers are those of kNpvKiCRows. The table only moves values and has no hook row, so it
// does not relate the width, the sampling width and the period to one another. A width longer than
// the period passes through these rows as typed; bringing the two into line is the work of a
// timing rule on the set.
template <class S>
inline constexpr auto kNpvKiRows = std::to_array({
    NpvKi<S>::template Value<&S::initE, &CNpvKi::m_initE>(134),
    NpvKi<S>::template Value<&S::finalE, &CNpvKi::m_finalE>(135),
    NpvKi<S>::template Value<&S::incrE, &CNpvKi::m_incrE>(153),
    NpvKi<S>::template Value<&S::pulseWidth, &CNpvKi::m_pulseWidth>(152),
    NpvKi<S>::template Value<&S::sampleWidth, &CNpvKi::m_sampleWidth>(155),
    NpvKi<S>::template Value<&S::pulsePeriod, &CNpvKi::m_pulsePeriod>(156),
    NpvKi<S>::template Value<&S::quietTime, &CNpvKi::m_quietTime>(139),
    NpvKi<S>::template Value<&S::sensIndex, &CNpvKi::m_sensIndex>(321),
});

// ---- OcptDialogs

template <class S>
using OcptKi = Bind<S, COcptKi>;
// There is no sampleInterval row, so the interval in the set is not open to the user in this
// dialog and keeps its earlier value. highE and lowE pass as two independent numbers: the table
// does not put them in order, and a low limit above the high one goes through as typed.
template <class S>
inline constexpr auto kOcptKiRows = std::to_array({
    OcptKi<S>::template Value<&S::runTime, &COcptKi::m_runTime>(158),
    OcptKi<S>::template Value<&S::highE, &COcptKi::m_highELimit>(149),
    OcptKi<S>::template Value<&S::lowE, &COcptKi::m_lowELimit>(150),
});

template <class S>
using OcptKia = Bind<S, COcptKia>;
// The rows of kOcptKiRows with the sample interval added on control 138. Neither table moves
// initE, quietTime or sensIndex, so those fields keep what another dialog stored. The alias ends
// in a small letter, unlike CcKiA or ImpKiA, and so does the dialog class.
template <class S>
inline constexpr auto kOcptKiaRows = std::to_array({
    OcptKia<S>::template Value<&S::runTime, &COcptKia::m_runTime>(158),
    OcptKia<S>::template Value<&S::sampleInterval, &COcptKia::m_sampleInterval>(138),
    OcptKia<S>::template Value<&S::highE, &COcptKia::m_highELimit>(149),
    OcptKia<S>::template Value<&S::lowE, &COcptKia::m_lowELimit>(150),
});

// ---- PsaDialogs

template <class S>
using PsaKiB = Bind<S, CPsaKiB>;
// The stripping current goes in as its magnitude, and stays so after Cancel.
template <class S>
inline constexpr auto kPsaKiBMagnitudeRows = std::to_array({
    PsaKiB<S>::template Value<&S::depositionE, &CPsaKiB::m_depositionE>(456),
    PsaKiB<S>::template Value<&S::finalE, &CPsaKiB::m_finalE>(135),
    PsaKiB<S>::template Value<&S::depositionTime, &CPsaKiB::m_depositionTime>(457),
    PsaKiB<S>::template HookIn<&rule::Magnitude<&S::current1>>(),
    PsaKiB<S>::template Value<&S::current1, &CPsaKiB::m_strippingCurrent>(458),
    PsaKiB<S>::template Value<&S::quietTime, &CPsaKiB::m_quietTime>(139),
    PsaKiB<S>::template Value<&S::sampleInterval, &CPsaKiB::m_sampleInterval>(138),
});

// The signed form of kPsaKiBMagnitudeRows. Without the hook on the way in, current1 reaches the
// dialog with its sign, so -0.001 arrives as -0.001 and not as 0.001. In the other table the hook
// stands just ahead of the current1 row, because the magnitude has to be taken before that row
// passes the number on.
template <class S>
inline constexpr auto kPsaKiBRows = std::to_array({
    PsaKiB<S>::template Value<&S::depositionE, &CPsaKiB::m_depositionE>(456),
    PsaKiB<S>::template Value<&S::finalE, &CPsaKiB::m_finalE>(135),
    PsaKiB<S>::template Value<&S::depositionTime, &CPsaKiB::m_depositionTime>(457),
    PsaKiB<S>::template Value<&S::current1, &CPsaKiB::m_strippingCurrent>(458),
    PsaKiB<S>::template Value<&S::quietTime, &CPsaKiB::m_quietTime>(139),
    PsaKiB<S>::template Value<&S::sampleInterval, &CPsaKiB::m_sampleInterval>(138),
});

template <class S>
using PsaKi = Bind<S, CPsaKi>;
// Two differences from kPsaKiBRows: another dialog class and no sampleInterval row, so the
// interval is left alone. current1 keeps its sign, as no magnitude hook stands here. The starting
// potential is depositionE and not initE; code that reads initE after this edit sees a value the
// dialog never touched.
template <class S>
inline constexpr auto kPsaKiRows = std::to_array({
    PsaKi<S>::template Value<&S::depositionE, &CPsaKi::m_depositionE>(456),
    PsaKi<S>::template Value<&S::finalE, &CPsaKi::m_finalE>(135),
    PsaKi<S>::template Value<&S::depositionTime, &CPsaKi::m_depositionTime>(457),
    PsaKi<S>::template Value<&S::current1, &CPsaKi::m_strippingCurrent>(458),
    PsaKi<S>::template Value<&S::quietTime, &CPsaKi::m_quietTime>(139),
});

// ---- SecondHarmonicDialogs

template <class S>
using ShacvKiB = Bind<S, CShacvKiB>;
// Field for field the rows of kAcvKiCRows on the same controls. The second harmonic has a dialog
// class of its own but no set fields of its own, so in a set edited through both dialogs the two
// techniques share amplitude, frequency, period and sensitivity, and a change made in one appears
// in the other.
template <class S>
inline constexpr auto kShacvKiBRows = std::to_array({
    ShacvKiB<S>::template Value<&S::initE, &CShacvKiB::m_initE>(134),
    ShacvKiB<S>::template Value<&S::finalE, &CShacvKiB::m_finalE>(135),
    ShacvKiB<S>::template Value<&S::incrE, &CShacvKiB::m_incrE>(153),
    ShacvKiB<S>::template Value<&S::amplitude, &CShacvKiB::m_amplitude>(154),
    ShacvKiB<S>::template Value<&S::frequency, &CShacvKiB::m_frequency>(157),
    ShacvKiB<S>::template Value<&S::pulsePeriod, &CShacvKiB::m_pulsePeriod>(156),
    ShacvKiB<S>::template Value<&S::quietTime, &CShacvKiB::m_quietTime>(139),
    ShacvKiB<S>::template Value<&S::sensIndex, &CShacvKiB::m_sensIndex>(321),
    ShacvKiB<S>::template Value<&S::autoSens, &CShacvKiB::m_autoSens>(523),
    ShacvKiB<S>::template Value<&S::impBias, &CShacvKiB::m_biasDcCurrent>(1338),
});

template <class S>
using ShacvKiC = Bind<S, CShacvKiC>;
// Pairings and controls are those of kShacvKiBRows. The period of this technique is held in
// pulsePeriod, on control 156, the field that rule::ThirdOfWidthPulseTiming may lengthen for a
// pulse technique. A set that shares the field between techniques therefore sees such a change
// here as well.
template <class S>
inline constexpr auto kShacvKiCRows = std::to_array({
    ShacvKiC<S>::template Value<&S::initE, &CShacvKiC::m_initE>(134),
    ShacvKiC<S>::template Value<&S::finalE, &CShacvKiC::m_finalE>(135),
    ShacvKiC<S>::template Value<&S::incrE, &CShacvKiC::m_incrE>(153),
    ShacvKiC<S>::template Value<&S::amplitude, &CShacvKiC::m_amplitude>(154),
    ShacvKiC<S>::template Value<&S::frequency, &CShacvKiC::m_frequency>(157),
    ShacvKiC<S>::template Value<&S::pulsePeriod, &CShacvKiC::m_pulsePeriod>(156),
    ShacvKiC<S>::template Value<&S::quietTime, &CShacvKiC::m_quietTime>(139),
    ShacvKiC<S>::template Value<&S::sensIndex, &CShacvKiC::m_sensIndex>(321),
    ShacvKiC<S>::template Value<&S::autoSens, &CShacvKiC::m_autoSens>(523),
    ShacvKiC<S>::template Value<&S::impBias, &CShacvKiC::m_biasDcCurrent>(1338),
});

template <class S>
using ShacvKi = Bind<S, CShacvKi>;
// Stops at the sensitivity position: autoSens and impBias have no rows. If automatic sensitivity
// was switched on through kAcvKiRows, this edit leaves it on without showing it. The table has no
// hook either, so anything that should clear the switch for this technique has to act on the set
// outside these rows.
template <class S>
inline constexpr auto kShacvKiRows = std::to_array({
    ShacvKi<S>::template Value<&S::initE, &CShacvKi::m_initE>(134),
    ShacvKi<S>::template Value<&S::finalE, &CShacvKi::m_finalE>(135),
    ShacvKi<S>::template Value<&S::incrE, &CShacvKi::m_incrE>(153),
    ShacvKi<S>::template Value<&S::amplitude, &CShacvKi::m_amplitude>(154),
    ShacvKi<S>::template Value<&S::frequency, &CShacvKi::m_frequency>(157),
    ShacvKi<S>::template Value<&S::pulsePeriod, &CShacvKi::m_pulsePeriod>(156),
    ShacvKi<S>::template Value<&S::quietTime, &CShacvKi::m_quietTime>(139),
    ShacvKi<S>::template Value<&S::sensIndex, &CShacvKi::m_sensIndex>(321),
});

// ---- SingleTechniqueDialogs

template <class S>
using Smpl = Bind<S, CSmpl>;
// The sampling scheme edits the used interval; its point count is an integer already.
template <class S>
inline constexpr auto kSmplRows = std::to_array({
    Smpl<S>::template Value<&S::initE, &CSmpl::m_initE>(134),
    Smpl<S>::template Value<&S::srcInternalDummy, &CSmpl::m_internalDummyCell>(1263),
    Smpl<S>::template Value<&S::srcSimulation, &CSmpl::m_simulation>(1531),
    Smpl<S>::template Value<&S::sampleIntervalUsed, &CSmpl::m_sampleInterval>(138),
    Smpl<S>::template Value<&S::frequency, &CSmpl::m_signalFrequency>(1529),
    Smpl<S>::template Value<&S::phase, &CSmpl::m_phase>(273),
    Smpl<S>::template Value<&S::amplitude, &CSmpl::m_amplitude>(154),
    Smpl<S>::template Value<&S::schemePoints, &CSmpl::m_points>(1530),
    Smpl<S>::template Value<&S::sensIndex, &CSmpl::m_sensIndex>(321),
    Smpl<S>::template Value<&S::schemeGain, &CSmpl::m_gain0Index>(1378, 0),
    Smpl<S>::template Value<&S::schemeGain, &CSmpl::m_gain1Index>(1524, 1),
    Smpl<S>::template Value<&S::schemeGain, &CSmpl::m_gain2Index>(1525, 2),
    Smpl<S>::template Value<&S::schemeGain, &CSmpl::m_gain3Index>(1526, 3),
    Smpl<S>::template Value<&S::schemeChannel, &CSmpl::m_channelIndex>(1527),
});

template <class S>
using SonicKiB = Bind<S, CSonicKiB>;
// Several fields are borrowed: levelT[0], levelT[1] and levelT[2] are the on, off and sonication
// timers, amplitude is the sonication intensity and impBias the m_sonicationWhen choice. Rules
// that treat amplitude as a potential or a rotation rate don't fit this technique. The cycles on
// control 128 go straight into segments, where the pulse amperometry tables use the same control
// for sweepSegments.
template <class S>
inline constexpr auto kSonicKiBRows = std::to_array({
    SonicKiB<S>::template Value<&S::levelT, &CSonicKiB::m_onTimer>(524, 0),
    SonicKiB<S>::template Value<&S::levelT, &CSonicKiB::m_offTimer>(525, 1),
    SonicKiB<S>::template Value<&S::levelT, &CSonicKiB::m_sonicationTimer>(526, 2),
    SonicKiB<S>::template Value<&S::current1, &CSonicKiB::m_current>(458),
    SonicKiB<S>::template Value<&S::sampleInterval, &CSonicKiB::m_sampleInterval>(138),
    SonicKiB<S>::template Value<&S::amplitude, &CSonicKiB::m_sonicationIntensity>(1392),
    SonicKiB<S>::template Count<&S::segments, &CSonicKiB::m_cycles>(128),
    SonicKiB<S>::template Value<&S::impBias, &CSonicKiB::m_sonicationWhen>(201),
});

// ---- StaircaseDialogs

template <class S>
using ScvKiA = Bind<S, CScvKiA>;
// The dialog's own list (1, 2, 5 steps from 0.1 A/V) is this series' ladder.
template <class S>
inline constexpr auto kScvKiARows = std::to_array({
    ScvKiA<S>::template Value<&S::initE, &CScvKiA::m_initE>(134),
    ScvKiA<S>::template Value<&S::finalE, &CScvKiA::m_finalE>(135),
    ScvKiA<S>::template Value<&S::incrE, &CScvKiA::m_incrE>(153),
    ScvKiA<S>::template Count<&S::sweepSegments, &CScvKiA::m_sweepSegments>(128),
    ScvKiA<S>::template Value<&S::sampleWidth, &CScvKiA::m_sampleWidth>(155),
    ScvKiA<S>::template Value<&S::pulsePeriod, &CScvKiA::m_pulsePeriod>(156),
    ScvKiA<S>::template Value<&S::quietTime, &CScvKiA::m_quietTime>(139),
    ScvKiA<S>::template Value<&S::sensIndex, &CScvKiA::m_sensIndex>(321),
    ScvKiA<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using ScvKiC = Bind<S, CScvKiC>;
// Equal to kScvKiARows apart from the class. The scan is described by the increment and the
// period, and scanRate has no row: an increment of 0.005 per period of 0.05 amounts to 0.1 per
// second, but the table does not store that figure. Code that wants the rate has to derive it and
// not read scanRate.
template <class S>
inline constexpr auto kScvKiCRows = std::to_array({
    ScvKiC<S>::template Value<&S::initE, &CScvKiC::m_initE>(134),
    ScvKiC<S>::template Value<&S::finalE, &CScvKiC::m_finalE>(135),
    ScvKiC<S>::template Value<&S::incrE, &CScvKiC::m_incrE>(153),
    ScvKiC<S>::template Count<&S::sweepSegments, &CScvKiC::m_sweepSegments>(128),
    ScvKiC<S>::template Value<&S::sampleWidth, &CScvKiC::m_sampleWidth>(155),
    ScvKiC<S>::template Value<&S::pulsePeriod, &CScvKiC::m_pulsePeriod>(156),
    ScvKiC<S>::template Value<&S::quietTime, &CScvKiC::m_quietTime>(139),
    ScvKiC<S>::template Value<&S::sensIndex, &CScvKiC::m_sensIndex>(321),
    ScvKiC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// ---- StepFunctionDialogs

template <class S>
using Mps = Bind<S, CMps>;
// Step n is element n - 1 in the set and in the dialog alike: step 4 is levelE[3] with m_stepE[3]
// on control 1084, and levelT[3] with m_stepTime[3] on 1085. The controls are those that kCpcsRows
// uses for currents, but here initE, quietTime and sensIndex travel too. The sample interval is on
// 1095, not on 138.
template <class S>
inline constexpr auto kMpsRows = std::to_array({
    Mps<S>::template Value<&S::levelE, &CMps::m_stepE>(1076, 0, 0),
    Mps<S>::template Value<&S::levelE, &CMps::m_stepE>(1077, 1, 1),
    Mps<S>::template Value<&S::levelE, &CMps::m_stepE>(1080, 2, 2),
    Mps<S>::template Value<&S::levelE, &CMps::m_stepE>(1084, 3, 3),
    Mps<S>::template Value<&S::levelE, &CMps::m_stepE>(1088, 4, 4),
    Mps<S>::template Value<&S::levelE, &CMps::m_stepE>(1092, 5, 5),
    Mps<S>::template Value<&S::levelT, &CMps::m_stepTime>(1072, 0, 0),
    Mps<S>::template Value<&S::levelT, &CMps::m_stepTime>(1075, 1, 1),
    Mps<S>::template Value<&S::levelT, &CMps::m_stepTime>(1081, 2, 2),
    Mps<S>::template Value<&S::levelT, &CMps::m_stepTime>(1085, 3, 3),
    Mps<S>::template Value<&S::levelT, &CMps::m_stepTime>(1089, 4, 4),
    Mps<S>::template Value<&S::levelT, &CMps::m_stepTime>(1093, 5, 5),
    Mps<S>::template Value<&S::initE, &CMps::m_initE>(134),
    Mps<S>::template Count<&S::segments, &CMps::m_cycles>(128),
    Mps<S>::template Value<&S::sampleInterval, &CMps::m_sampleInterval>(1095),
    Mps<S>::template Value<&S::quietTime, &CMps::m_quietTime>(139),
    Mps<S>::template Value<&S::sensIndex, &CMps::m_sensIndex>(321),
});

template <class S>
using Sstep = Bind<S, CSstep>;
// stepRate holds sampling widths here, in every second element: dialog element k goes with set
// element 2k + 1, so 0, 1 and 2 pair with 1, 3 and 5 on controls 1211 to 1213. Elements 0, 2 and 4
// are not touched. kSsfRows uses all six elements as step rates, so the numbers change their
// meaning with the technique. There is no sampleInterval row.
template <class S>
inline constexpr auto kSstepRows = std::to_array({
    Sstep<S>::template Value<&S::levelE, &CSstep::m_stepE>(1076, 0, 0),
    Sstep<S>::template Value<&S::levelE, &CSstep::m_stepE>(1077, 1, 1),
    Sstep<S>::template Value<&S::levelE, &CSstep::m_stepE>(1080, 2, 2),
    Sstep<S>::template Value<&S::levelE, &CSstep::m_stepE>(1084, 3, 3),
    Sstep<S>::template Value<&S::levelE, &CSstep::m_stepE>(1088, 4, 4),
    Sstep<S>::template Value<&S::levelE, &CSstep::m_stepE>(1092, 5, 5),
    Sstep<S>::template Value<&S::levelT, &CSstep::m_stepTime>(1072, 0, 0),
    Sstep<S>::template Value<&S::levelT, &CSstep::m_stepTime>(1075, 1, 1),
    Sstep<S>::template Value<&S::levelT, &CSstep::m_stepTime>(1081, 2, 2),
    Sstep<S>::template Value<&S::levelT, &CSstep::m_stepTime>(1085, 3, 3),
    Sstep<S>::template Value<&S::levelT, &CSstep::m_stepTime>(1089, 4, 4),
    Sstep<S>::template Value<&S::levelT, &CSstep::m_stepTime>(1093, 5, 5),
    Sstep<S>::template Value<&S::stepRate, &CSstep::m_sampleWidth>(1211, 1, 0),
    Sstep<S>::template Value<&S::stepRate, &CSstep::m_sampleWidth>(1212, 3, 1),
    Sstep<S>::template Value<&S::stepRate, &CSstep::m_sampleWidth>(1213, 5, 2),
    Sstep<S>::template Value<&S::initE, &CSstep::m_initE>(134),
    Sstep<S>::template Count<&S::segments, &CSstep::m_cycles>(128),
    Sstep<S>::template Value<&S::quietTime, &CSstep::m_quietTime>(139),
    Sstep<S>::template Value<&S::sensIndex, &CSstep::m_sensIndex>(321),
});

// stepInitE carries the potentials of the upper six steps and stepFinalE their times, although
// both names speak of potentials. A step n above 6 is element n - 7 in the set and n - 1 in the
// dialog: step 10 is stepInitE[3] with m_stepE[9] on control 1101, and stepFinalE[3] with
// m_stepTime[9] on 1102. An error in either number pairs the wrong steps without a compile error.
template <class S>
using StepKiB = Bind<S, CStepKiB>;
// Steps 7 to 12 travel in the step-sweep tables.
template <class S>
inline constexpr auto kStepKiBRows = std::to_array({
    StepKiB<S>::template Value<&S::levelE, &CStepKiB::m_stepE>(1076, 0, 0),
    StepKiB<S>::template Value<&S::levelE, &CStepKiB::m_stepE>(1077, 1, 1),
    StepKiB<S>::template Value<&S::levelE, &CStepKiB::m_stepE>(1080, 2, 2),
    StepKiB<S>::template Value<&S::levelE, &CStepKiB::m_stepE>(1084, 3, 3),
    StepKiB<S>::template Value<&S::levelE, &CStepKiB::m_stepE>(1088, 4, 4),
    StepKiB<S>::template Value<&S::levelE, &CStepKiB::m_stepE>(1092, 5, 5),
    StepKiB<S>::template Value<&S::stepInitE, &CStepKiB::m_stepE>(1094, 0, 6),
    StepKiB<S>::template Value<&S::stepInitE, &CStepKiB::m_stepE>(1097, 1, 7),
    StepKiB<S>::template Value<&S::stepInitE, &CStepKiB::m_stepE>(1099, 2, 8),
    StepKiB<S>::template Value<&S::stepInitE, &CStepKiB::m_stepE>(1101, 3, 9),
    StepKiB<S>::template Value<&S::stepInitE, &CStepKiB::m_stepE>(1103, 4, 10),
    StepKiB<S>::template Value<&S::stepInitE, &CStepKiB::m_stepE>(1105, 5, 11),
    StepKiB<S>::template Value<&S::levelT, &CStepKiB::m_stepTime>(1072, 0, 0),
    StepKiB<S>::template Value<&S::levelT, &CStepKiB::m_stepTime>(1075, 1, 1),
    StepKiB<S>::template Value<&S::levelT, &CStepKiB::m_stepTime>(1081, 2, 2),
    StepKiB<S>::template Value<&S::levelT, &CStepKiB::m_stepTime>(1085, 3, 3),
    StepKiB<S>::template Value<&S::levelT, &CStepKiB::m_stepTime>(1089, 4, 4),
    StepKiB<S>::template Value<&S::levelT, &CStepKiB::m_stepTime>(1093, 5, 5),
    StepKiB<S>::template Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1096, 0, 6),
    StepKiB<S>::template Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1098, 1, 7),
    StepKiB<S>::template Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1100, 2, 8),
    StepKiB<S>::template Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1102, 3, 9),
    StepKiB<S>::template Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1104, 4, 10),
    StepKiB<S>::template Value<&S::stepFinalE, &CStepKiB::m_stepTime>(1106, 5, 11),
    StepKiB<S>::template Value<&S::initE, &CStepKiB::m_initE>(134),
    StepKiB<S>::template Count<&S::segments, &CStepKiB::m_cycles>(128),
    StepKiB<S>::template Value<&S::sampleInterval, &CStepKiB::m_sampleInterval>(1095),
    StepKiB<S>::template Value<&S::quietTime, &CStepKiB::m_quietTime>(139),
    StepKiB<S>::template Value<&S::sensIndex, &CStepKiB::m_sensIndex>(321),
});

// kSsfRows puts real initial and final potentials into stepInitE and stepFinalE. After such an
// edit the same elements are read here as potentials and as times of the upper six steps, so a set
// that offers both dialogs has to take the technique into account. The element pairs are the same
// as in kStepKiBRows, which lets a stored set read alike in either dialog.
template <class S>
using StepKiC = Bind<S, CStepKiC>;
// Steps 7 to 12 travel in the step-sweep tables.
template <class S>
inline constexpr auto kStepKiCRows = std::to_array({
    StepKiC<S>::template Value<&S::levelE, &CStepKiC::m_stepE>(1076, 0, 0),
    StepKiC<S>::template Value<&S::levelE, &CStepKiC::m_stepE>(1077, 1, 1),
    StepKiC<S>::template Value<&S::levelE, &CStepKiC::m_stepE>(1080, 2, 2),
    StepKiC<S>::template Value<&S::levelE, &CStepKiC::m_stepE>(1084, 3, 3),
    StepKiC<S>::template Value<&S::levelE, &CStepKiC::m_stepE>(1088, 4, 4),
    StepKiC<S>::template Value<&S::levelE, &CStepKiC::m_stepE>(1092, 5, 5),
    StepKiC<S>::template Value<&S::stepInitE, &CStepKiC::m_stepE>(1094, 0, 6),
    StepKiC<S>::template Value<&S::stepInitE, &CStepKiC::m_stepE>(1097, 1, 7),
    StepKiC<S>::template Value<&S::stepInitE, &CStepKiC::m_stepE>(1099, 2, 8),
    StepKiC<S>::template Value<&S::stepInitE, &CStepKiC::m_stepE>(1101, 3, 9),
    StepKiC<S>::template Value<&S::stepInitE, &CStepKiC::m_stepE>(1103, 4, 10),
    StepKiC<S>::template Value<&S::stepInitE, &CStepKiC::m_stepE>(1105, 5, 11),
    StepKiC<S>::template Value<&S::levelT, &CStepKiC::m_stepTime>(1072, 0, 0),
    StepKiC<S>::template Value<&S::levelT, &CStepKiC::m_stepTime>(1075, 1, 1),
    StepKiC<S>::template Value<&S::levelT, &CStepKiC::m_stepTime>(1081, 2, 2),
    StepKiC<S>::template Value<&S::levelT, &CStepKiC::m_stepTime>(1085, 3, 3),
    StepKiC<S>::template Value<&S::levelT, &CStepKiC::m_stepTime>(1089, 4, 4),
    StepKiC<S>::template Value<&S::levelT, &CStepKiC::m_stepTime>(1093, 5, 5),
    StepKiC<S>::template Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1096, 0, 6),
    StepKiC<S>::template Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1098, 1, 7),
    StepKiC<S>::template Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1100, 2, 8),
    StepKiC<S>::template Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1102, 3, 9),
    StepKiC<S>::template Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1104, 4, 10),
    StepKiC<S>::template Value<&S::stepFinalE, &CStepKiC::m_stepTime>(1106, 5, 11),
    StepKiC<S>::template Value<&S::initE, &CStepKiC::m_initE>(134),
    StepKiC<S>::template Count<&S::segments, &CStepKiC::m_cycles>(128),
    StepKiC<S>::template Value<&S::sampleInterval, &CStepKiC::m_sampleInterval>(1095),
    StepKiC<S>::template Value<&S::quietTime, &CStepKiC::m_quietTime>(139),
    StepKiC<S>::template Value<&S::sensIndex, &CStepKiC::m_sensIndex>(321),
});

// ---- SweepDialogsZoA

template <class S>
using Ssf = Bind<S, CSsf>;
// The sweep-step dialog has no sensitivity-list selector: it is told nothing.
template <class S>
inline constexpr auto kSsfRows = std::to_array({
    Ssf<S>::template Value<&S::stepInitE, &CSsf::m_stepInitE>(1070, 0, 0),
    Ssf<S>::template Value<&S::stepInitE, &CSsf::m_stepInitE>(1073, 1, 1),
    Ssf<S>::template Value<&S::stepInitE, &CSsf::m_stepInitE>(1078, 2, 2),
    Ssf<S>::template Value<&S::stepInitE, &CSsf::m_stepInitE>(1082, 3, 3),
    Ssf<S>::template Value<&S::stepInitE, &CSsf::m_stepInitE>(1086, 4, 4),
    Ssf<S>::template Value<&S::stepInitE, &CSsf::m_stepInitE>(1090, 5, 5),
    Ssf<S>::template Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1071, 0, 0),
    Ssf<S>::template Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1074, 1, 1),
    Ssf<S>::template Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1079, 2, 2),
    Ssf<S>::template Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1083, 3, 3),
    Ssf<S>::template Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1087, 4, 4),
    Ssf<S>::template Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1091, 5, 5),
    Ssf<S>::template Value<&S::stepRate, &CSsf::m_stepRate>(351, 0, 0),
    Ssf<S>::template Value<&S::stepRate, &CSsf::m_stepRate>(352, 1, 1),
    Ssf<S>::template Value<&S::stepRate, &CSsf::m_stepRate>(353, 2, 2),
    Ssf<S>::template Value<&S::stepRate, &CSsf::m_stepRate>(354, 3, 3),
    Ssf<S>::template Value<&S::stepRate, &CSsf::m_stepRate>(355, 4, 4),
    Ssf<S>::template Value<&S::stepRate, &CSsf::m_stepRate>(356, 5, 5),
    Ssf<S>::template Value<&S::levelE, &CSsf::m_levelE>(1076, 0, 0),
    Ssf<S>::template Value<&S::levelE, &CSsf::m_levelE>(1077, 1, 1),
    Ssf<S>::template Value<&S::levelE, &CSsf::m_levelE>(1080, 2, 2),
    Ssf<S>::template Value<&S::levelE, &CSsf::m_levelE>(1084, 3, 3),
    Ssf<S>::template Value<&S::levelE, &CSsf::m_levelE>(1088, 4, 4),
    Ssf<S>::template Value<&S::levelE, &CSsf::m_levelE>(1092, 5, 5),
    Ssf<S>::template Value<&S::levelT, &CSsf::m_levelT>(1072, 0, 0),
    Ssf<S>::template Value<&S::levelT, &CSsf::m_levelT>(1075, 1, 1),
    Ssf<S>::template Value<&S::levelT, &CSsf::m_levelT>(1081, 2, 2),
    Ssf<S>::template Value<&S::levelT, &CSsf::m_levelT>(1085, 3, 3),
    Ssf<S>::template Value<&S::levelT, &CSsf::m_levelT>(1089, 4, 4),
    Ssf<S>::template Value<&S::levelT, &CSsf::m_levelT>(1093, 5, 5),
    Ssf<S>::template Value<&S::initE, &CSsf::m_initE>(134),
    Ssf<S>::template Value<&S::sampleInterval, &CSsf::m_sampleInterval>(1094),
    Ssf<S>::template Value<&S::runTime, &CSsf::m_runTime>(1095),
    Ssf<S>::template Value<&S::quietTime, &CSsf::m_quietTime>(139),
    Ssf<S>::template Value<&S::sensIndex, &CSsf::m_sensIndex>(321),
});

// ---- SwgDialog

template <class S>
using Swg = Bind<S, CSwg>;
// The cycle count is a float field here: 2.5 cycles stay 2.5.
template <class S>
inline constexpr auto kSwgRows = std::to_array({
    Swg<S>::template Value<&S::initE, &CSwg::m_stepEi>(531),
    Swg<S>::template Value<&S::finalE, &CSwg::m_stepEf>(522),
    Swg<S>::template Value<&S::frequency, &CSwg::m_frequency>(157),
    Swg<S>::template Value<&S::segments, &CSwg::m_cycles>(465),
});

// ---- SwvDialogs

template <class S>
using SwvKiC = Bind<S, CSwvKiC>;
// The timing is given by the frequency alone: 25 stands for a cycle of 0.04. pulseWidth,
// sampleWidth and pulsePeriod have no rows and keep what a pulse dialog stored, so they say
// nothing about this technique. The frequency is a Value row and may have a fraction.
template <class S>
inline constexpr auto kSwvKiCRows = std::to_array({
    SwvKiC<S>::template Value<&S::initE, &CSwvKiC::m_initE>(134),
    SwvKiC<S>::template Value<&S::finalE, &CSwvKiC::m_finalE>(135),
    SwvKiC<S>::template Value<&S::incrE, &CSwvKiC::m_incrE>(153),
    SwvKiC<S>::template Value<&S::amplitude, &CSwvKiC::m_amplitude>(154),
    SwvKiC<S>::template Value<&S::frequency, &CSwvKiC::m_frequency>(157),
    SwvKiC<S>::template Value<&S::quietTime, &CSwvKiC::m_quietTime>(139),
    SwvKiC<S>::template Value<&S::sensIndex, &CSwvKiC::m_sensIndex>(321),
});

template <class S>
using SwvKi = Bind<S, CSwvKi>;
// The same seven pairings as kSwvKiCRows. kSwvKoRows and kSwvKoCRows begin with these seven on the
// same controls as well, then add a list selector or the fields of electrode 2. A field that all
// four dialogs gain has to be entered in four tables.
template <class S>
inline constexpr auto kSwvKiRows = std::to_array({
    SwvKi<S>::template Value<&S::initE, &CSwvKi::m_initE>(134),
    SwvKi<S>::template Value<&S::finalE, &CSwvKi::m_finalE>(135),
    SwvKi<S>::template Value<&S::incrE, &CSwvKi::m_incrE>(153),
    SwvKi<S>::template Value<&S::amplitude, &CSwvKi::m_amplitude>(154),
    SwvKi<S>::template Value<&S::frequency, &CSwvKi::m_frequency>(157),
    SwvKi<S>::template Value<&S::quietTime, &CSwvKi::m_quietTime>(139),
    SwvKi<S>::template Value<&S::sensIndex, &CSwvKi::m_sensIndex>(321),
});

// ---- TafelDialogs

template <class S>
using TafelKiA = Bind<S, CTafelKiA>;
// autoSens stands ahead of sensIndex, the reverse of kAcvKiCRows. The two rows move different
// members, so their order does not matter; the hook row, however, has to stay behind the Count
// row. holdTime, on control 278 here, is also the preelectrolysis time of kBeKiCRows, where it is
// on 504.
template <class S>
inline constexpr auto kTafelKiARows = std::to_array({
    TafelKiA<S>::template Value<&S::initE, &CTafelKiA::m_initE>(134),
    TafelKiA<S>::template Value<&S::finalE, &CTafelKiA::m_finalE>(135),
    TafelKiA<S>::template Count<&S::sweepSegments, &CTafelKiA::m_sweepSegments>(128),
    TafelKiA<S>::template Value<&S::holdTime, &CTafelKiA::m_holdTime>(278),
    TafelKiA<S>::template Value<&S::scanRate, &CTafelKiA::m_scanRate>(137),
    TafelKiA<S>::template Value<&S::quietTime, &CTafelKiA::m_quietTime>(139),
    TafelKiA<S>::template Value<&S::autoSens, &CTafelKiA::m_autoSens>(523),
    TafelKiA<S>::template Value<&S::sensIndex, &CTafelKiA::m_sensIndex>(321),
    TafelKiA<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using TafelKiC = Bind<S, CTafelKiC>;
// Repeats kTafelKiARows for another class. Both sensitivity rows are independent of each other:
// with autoSens on, sensIndex still goes through and keeps its position for the time when the
// switch is off. Which of the two applies is not decided by this table.
template <class S>
inline constexpr auto kTafelKiCRows = std::to_array({
    TafelKiC<S>::template Value<&S::initE, &CTafelKiC::m_initE>(134),
    TafelKiC<S>::template Value<&S::finalE, &CTafelKiC::m_finalE>(135),
    TafelKiC<S>::template Count<&S::sweepSegments, &CTafelKiC::m_sweepSegments>(128),
    TafelKiC<S>::template Value<&S::holdTime, &CTafelKiC::m_holdTime>(278),
    TafelKiC<S>::template Value<&S::scanRate, &CTafelKiC::m_scanRate>(137),
    TafelKiC<S>::template Value<&S::quietTime, &CTafelKiC::m_quietTime>(139),
    TafelKiC<S>::template Value<&S::autoSens, &CTafelKiC::m_autoSens>(523),
    TafelKiC<S>::template Value<&S::sensIndex, &CTafelKiC::m_sensIndex>(321),
    TafelKiC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using TafelKi = Bind<S, CTafelKi>;
// Seven rows against the nine of kTafelKiARows: autoSens and sensIndex are the two left out, so
// this dialog neither shows nor changes them. The count on control 128 still goes to
// sweepSegments, which is why the hook row is needed here too.
template <class S>
inline constexpr auto kTafelKiRows = std::to_array({
    TafelKi<S>::template Value<&S::initE, &CTafelKi::m_initE>(134),
    TafelKi<S>::template Value<&S::finalE, &CTafelKi::m_finalE>(135),
    TafelKi<S>::template Count<&S::sweepSegments, &CTafelKi::m_sweepSegments>(128),
    TafelKi<S>::template Value<&S::holdTime, &CTafelKi::m_holdTime>(278),
    TafelKi<S>::template Value<&S::scanRate, &CTafelKi::m_scanRate>(137),
    TafelKi<S>::template Value<&S::quietTime, &CTafelKi::m_quietTime>(139),
    TafelKi<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// ---- TpaDialogs

template <class S>
using TpaKiC = Bind<S, CTpaKiC>;
// levelE[2], the third potential, is the one that rule::PolarityFromThirdPotential compares with
// finalE. With an increment of 0.005, a third potential of 0.2 and a final potential of 0.6, the
// final one is not the lower, so initPolarity becomes 1. With an increment of 0 the rule does
// nothing and finalE has no influence on the polarity.
template <class S>
inline constexpr auto kTpaKiCRows = std::to_array({
    TpaKiC<S>::template Value<&S::levelE, &CTpaKiC::m_potential1>(531, 0),
    TpaKiC<S>::template Value<&S::levelE, &CTpaKiC::m_potential2>(522, 1),
    TpaKiC<S>::template Value<&S::levelE, &CTpaKiC::m_potential3>(535, 2),
    TpaKiC<S>::template Value<&S::levelT, &CTpaKiC::m_duration1>(524, 0),
    TpaKiC<S>::template Value<&S::levelT, &CTpaKiC::m_duration2>(525, 1),
    TpaKiC<S>::template Value<&S::levelT, &CTpaKiC::m_duration3>(526, 2),
    TpaKiC<S>::template Value<&S::incrE, &CTpaKiC::m_incrE>(153),
    TpaKiC<S>::template Value<&S::initE, &CTpaKiC::m_initE>(134),
    TpaKiC<S>::template Value<&S::finalE, &CTpaKiC::m_finalE>(135),
    TpaKiC<S>::template Count<&S::sweepSegments, &CTpaKiC::m_cycles>(128),
    TpaKiC<S>::template Value<&S::quietTime, &CTpaKiC::m_quietTime>(139),
    TpaKiC<S>::template Value<&S::scalesDuringRun, &CTpaKiC::m_scalesIndex>(377),
    TpaKiC<S>::template Value<&S::sensIndex, &CTpaKiC::m_sensIndex>(321),
    TpaKiC<S>::template Value<&S::openCircuit, &CTpaKiC::m_openCircuit>(450),
    TpaKiC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using TpaKi = Bind<S, CTpaKi>;
// The fields and controls are those of kTpaKiCRows. The increment on control 153 passes as typed;
// it is rule::TriplePulseIncrement that puts it on the 0.001 grid and then derives the polarity
// from the result. That order counts, because the polarity rule tests the increment against 0 and
// should see the value that is kept.
template <class S>
inline constexpr auto kTpaKiRows = std::to_array({
    TpaKi<S>::template Value<&S::levelE, &CTpaKi::m_potential1>(531, 0),
    TpaKi<S>::template Value<&S::levelE, &CTpaKi::m_potential2>(522, 1),
    TpaKi<S>::template Value<&S::levelE, &CTpaKi::m_potential3>(535, 2),
    TpaKi<S>::template Value<&S::levelT, &CTpaKi::m_duration1>(524, 0),
    TpaKi<S>::template Value<&S::levelT, &CTpaKi::m_duration2>(525, 1),
    TpaKi<S>::template Value<&S::levelT, &CTpaKi::m_duration3>(526, 2),
    TpaKi<S>::template Value<&S::incrE, &CTpaKi::m_incrE>(153),
    TpaKi<S>::template Value<&S::initE, &CTpaKi::m_initE>(134),
    TpaKi<S>::template Value<&S::finalE, &CTpaKi::m_finalE>(135),
    TpaKi<S>::template Count<&S::sweepSegments, &CTpaKi::m_cycles>(128),
    TpaKi<S>::template Value<&S::quietTime, &CTpaKi::m_quietTime>(139),
    TpaKi<S>::template Value<&S::scalesDuringRun, &CTpaKi::m_scalesIndex>(377),
    TpaKi<S>::template Value<&S::sensIndex, &CTpaKi::m_sensIndex>(321),
    TpaKi<S>::template Value<&S::openCircuit, &CTpaKi::m_openCircuit>(450),
    TpaKi<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// ---- QCM

// A set edited through the QCM dialog records QCM.
template <class S>
void QcmRecorded(S& set)
{
    // Written without a condition and without a control: editing through this dialog is itself the
    // choice to record. No row of kQcmRows sets the word back to 0, so it stays on until other
    // code clears it.
    set.qcmOn = 1;
}

template <class S>
using Qcm = Bind<S, CQcm>;
// The run time and the sample interval are the only values the user sets here; potentials,
// sensitivity and quiet time stay as they were. The hook is a function of this header and not a
// rule kind, which shows the form a hook has: the address of a function that takes the set by
// reference.
template <class S>
inline constexpr auto kQcmRows = std::to_array({
    Qcm<S>::template Value<&S::runTime, &CQcm::m_runTime>(158),
    Qcm<S>::template Value<&S::sampleInterval, &CQcm::m_sampleInterval>(138),
    Qcm<S>::template HookOut<&QcmRecorded<S>>(),
});

// ---- Sweep-step functions with the auxiliary signal limited by step rate and run time

template <class S>
inline constexpr auto SweepStepAux = &rule::InOrder<S, &rule::ClearWhenAnyAbove<&S::auxInputOn, &S::stepRate, 0.2001>,
                                                    &rule::ClearWhenBelow<&S::auxInputOn, &S::runTime, 0.004999>>;

// The same rows and the recording word, which has no control: its check box stays hidden.
template <class S>
inline constexpr auto kSsfStepAuxRows = electrodes::Join(kSsfRows<S>, std::to_array({
    Ssf<S>::template HookIn<SweepStepAux<S>>(),
    Ssf<S>::template Value<&S::auxInputOn, &CSsf::m_auxRecording>(0),
    Ssf<S>::template HookOut<SweepStepAux<S>>(),
}));

// ---- Pulse amperometries of the second group: the scale count shown as a combo position (the
// count less 1), the open-circuit checks in cleanOpenCircuit

template <class S>
using DpaKiCounted = second::Bind<S, CDpaKi>;
// The row on control 377 is ScalesDuringRun and not Value because these sets store a count: 1 is
// shown as position 0 and 3 as position 2, and the choice comes back with 1 added. kDpaKiRows
// edits the same dialog with the position stored as it is. The open-circuit check goes to element
// 0 of cleanOpenCircuit, the second number in (450, 0), in place of the field openCircuit.
template <class S>
inline constexpr auto kDpaKiCountedScalesRows = std::to_array({
    DpaKiCounted<S>::template Value<&S::initE, &CDpaKi::m_initE>(134),
    DpaKiCounted<S>::template Value<&S::levelE, &CDpaKi::m_cleaningE>(531, 0),
    DpaKiCounted<S>::template Value<&S::levelE, &CDpaKi::m_pulseE1>(522, 1),
    DpaKiCounted<S>::template Value<&S::levelE, &CDpaKi::m_pulseE2>(535, 2),
    DpaKiCounted<S>::template Value<&S::levelT, &CDpaKi::m_cleaningTime>(524, 0),
    DpaKiCounted<S>::template Value<&S::levelT, &CDpaKi::m_pulseT1>(525, 1),
    DpaKiCounted<S>::template Value<&S::levelT, &CDpaKi::m_pulseT2>(526, 2),
    DpaKiCounted<S>::template Count<&S::sweepSegments, &CDpaKi::m_cycles>(128),
    DpaKiCounted<S>::template Value<&S::quietTime, &CDpaKi::m_quietTime>(139),
    DpaKiCounted<S>::template ScalesDuringRun<&S::scalesDuringRun, &CDpaKi::m_scalesIndex>(377),
    DpaKiCounted<S>::template Value<&S::sensIndex, &CDpaKi::m_sensIndex>(321),
    DpaKiCounted<S>::template Value<&S::cleanOpenCircuit, &CDpaKi::m_openCircuitCleaning>(450, 0),
    DpaKiCounted<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// The builder comes from namespace second for the sake of the ScalesDuringRun row; the dialog
// class is the same CTpaKi that kTpaKiRows binds.
template <class S>
using TpaKiCounted = second::Bind<S, CTpaKi>;
// Departs from kTpaKiRows in the rows on controls 377 and 450 only. The dialog has one
// open-circuit check, so cleanOpenCircuit[0] is used and element 1 stays as it was. An old 1 in
// element 1 is therefore not a sign that this technique leaves anything open.
template <class S>
inline constexpr auto kTpaKiCountedScalesRows = std::to_array({
    TpaKiCounted<S>::template Value<&S::levelE, &CTpaKi::m_potential1>(531, 0),
    TpaKiCounted<S>::template Value<&S::levelE, &CTpaKi::m_potential2>(522, 1),
    TpaKiCounted<S>::template Value<&S::levelE, &CTpaKi::m_potential3>(535, 2),
    TpaKiCounted<S>::template Value<&S::levelT, &CTpaKi::m_duration1>(524, 0),
    TpaKiCounted<S>::template Value<&S::levelT, &CTpaKi::m_duration2>(525, 1),
    TpaKiCounted<S>::template Value<&S::levelT, &CTpaKi::m_duration3>(526, 2),
    TpaKiCounted<S>::template Value<&S::incrE, &CTpaKi::m_incrE>(153),
    TpaKiCounted<S>::template Value<&S::initE, &CTpaKi::m_initE>(134),
    TpaKiCounted<S>::template Value<&S::finalE, &CTpaKi::m_finalE>(135),
    TpaKiCounted<S>::template Count<&S::sweepSegments, &CTpaKi::m_cycles>(128),
    TpaKiCounted<S>::template Value<&S::quietTime, &CTpaKi::m_quietTime>(139),
    TpaKiCounted<S>::template ScalesDuringRun<&S::scalesDuringRun, &CTpaKi::m_scalesIndex>(377),
    TpaKiCounted<S>::template Value<&S::sensIndex, &CTpaKi::m_sensIndex>(321),
    TpaKiCounted<S>::template Value<&S::cleanOpenCircuit, &CTpaKi::m_openCircuit>(450, 0),
    TpaKiCounted<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using DdpaKiCounted = second::Bind<S, CDdpaKi>;
// Two checks take two elements: control 450 is the first cleaning in cleanOpenCircuit[0], control
// 452 the second in cleanOpenCircuit[1]. kDdpaKiRows has two separate fields for them. The
// numbering differs from that of the stages, where the second cleaning is element 3 of levelE and
// levelT, so an index can't be carried over from one array to the other.
template <class S>
inline constexpr auto kDdpaKiCountedScalesRows = std::to_array({
    DdpaKiCounted<S>::template Value<&S::levelE, &CDdpaKi::m_cleaningE1>(531, 0),
    DdpaKiCounted<S>::template Value<&S::levelE, &CDdpaKi::m_pulseE1>(522, 1),
    DdpaKiCounted<S>::template Value<&S::levelE, &CDdpaKi::m_pulseE2>(535, 2),
    DdpaKiCounted<S>::template Value<&S::levelE, &CDdpaKi::m_cleaningE2>(532, 3),
    DdpaKiCounted<S>::template Value<&S::levelE, &CDdpaKi::m_pulseE3>(523, 4),
    DdpaKiCounted<S>::template Value<&S::levelE, &CDdpaKi::m_pulseE4>(536, 5),
    DdpaKiCounted<S>::template Value<&S::levelT, &CDdpaKi::m_cleaningTime1>(524, 0),
    DdpaKiCounted<S>::template Value<&S::levelT, &CDdpaKi::m_pulseT1>(525, 1),
    DdpaKiCounted<S>::template Value<&S::levelT, &CDdpaKi::m_pulseT2>(526, 2),
    DdpaKiCounted<S>::template Value<&S::levelT, &CDdpaKi::m_cleaningTime2>(527, 3),
    DdpaKiCounted<S>::template Value<&S::levelT, &CDdpaKi::m_pulseT3>(528, 4),
    DdpaKiCounted<S>::template Value<&S::levelT, &CDdpaKi::m_pulseT4>(529, 5),
    DdpaKiCounted<S>::template Value<&S::initE, &CDdpaKi::m_initE>(134),
    DdpaKiCounted<S>::template Count<&S::sweepSegments, &CDdpaKi::m_cycles>(128),
    DdpaKiCounted<S>::template Value<&S::quietTime, &CDdpaKi::m_quietTime>(139),
    DdpaKiCounted<S>::template ScalesDuringRun<&S::scalesDuringRun, &CDdpaKi::m_scalesIndex>(377),
    DdpaKiCounted<S>::template Value<&S::sensIndex, &CDdpaKi::m_sensIndex>(321),
    DdpaKiCounted<S>::template Value<&S::cleanOpenCircuit, &CDdpaKi::m_openCircuitCleaning1>(450, 0),
    DdpaKiCounted<S>::template Value<&S::cleanOpenCircuit, &CDdpaKi::m_openCircuitCleaning2>(452, 1),
    DdpaKiCounted<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// ---- Dialogs of series Ko that take the set's sensitivity-list selector `SensList` one way

template <class S>
using DpvKo = Bind<S, CDpvKo>;
// SensList is a pointer to the set member that holds the selector, given by the set when it names
// the table, so the member's name is not fixed here. The InOnly row has no control and no way
// back, so the dialog can't alter the selector. TellingList differs in that its list number is
// fixed at compile time, while this one is taken from the set at run time.
template <class S, auto SensList>
inline constexpr auto kDpvKoRows = std::to_array({
    DpvKo<S>::template Value<&S::initE, &CDpvKo::m_initE>(134),
    DpvKo<S>::template Value<&S::finalE, &CDpvKo::m_finalE>(135),
    DpvKo<S>::template Value<&S::incrE, &CDpvKo::m_incrE>(153),
    DpvKo<S>::template Value<&S::amplitude, &CDpvKo::m_amplitude>(154),
    DpvKo<S>::template Value<&S::pulseWidth, &CDpvKo::m_pulseWidth>(152),
    DpvKo<S>::template Value<&S::sampleWidth, &CDpvKo::m_sampleWidth>(155),
    DpvKo<S>::template Value<&S::pulsePeriod, &CDpvKo::m_pulsePeriod>(156),
    DpvKo<S>::template Value<&S::quietTime, &CDpvKo::m_quietTime>(139),
    DpvKo<S>::template Value<&S::sensIndex, &CDpvKo::m_sensIndex>(321),
    DpvKo<S>::template InOnly<SensList, &CDpvKo::m_sensList>(),
});

template <class S>
using NpvKo = Bind<S, CNpvKo>;
// sensIndex is a position in the list that the selector picks, so the two are read together:
// position 5 under one selector need not be the scale at position 5 under another. Code that
// changes the selector in the set has to look at sensIndex as well. There is no amplitude row, as
// in kNpvKiRows.
template <class S, auto SensList>
inline constexpr auto kNpvKoRows = std::to_array({
    NpvKo<S>::template Value<&S::initE, &CNpvKo::m_initE>(134),
    NpvKo<S>::template Value<&S::finalE, &CNpvKo::m_finalE>(135),
    NpvKo<S>::template Value<&S::incrE, &CNpvKo::m_incrE>(153),
    NpvKo<S>::template Value<&S::pulseWidth, &CNpvKo::m_pulseWidth>(152),
    NpvKo<S>::template Value<&S::sampleWidth, &CNpvKo::m_sampleWidth>(155),
    NpvKo<S>::template Value<&S::pulsePeriod, &CNpvKo::m_pulsePeriod>(156),
    NpvKo<S>::template Value<&S::quietTime, &CNpvKo::m_quietTime>(139),
    NpvKo<S>::template Value<&S::sensIndex, &CNpvKo::m_sensIndex>(321),
    NpvKo<S>::template InOnly<SensList, &CNpvKo::m_sensList>(),
});

template <class S>
using SwvKo = Bind<S, CSwvKo>;
// The seven pairings of kSwvKiRows followed by the selector. SensList is declared auto, so the
// type of the set member comes from the pointer and can differ between sets, as long as the InOnly
// row can hand it to m_sensList. A set without a selector member uses another table and is not
// affected by this one.
template <class S, auto SensList>
inline constexpr auto kSwvKoRows = std::to_array({
    SwvKo<S>::template Value<&S::initE, &CSwvKo::m_initE>(134),
    SwvKo<S>::template Value<&S::finalE, &CSwvKo::m_finalE>(135),
    SwvKo<S>::template Value<&S::incrE, &CSwvKo::m_incrE>(153),
    SwvKo<S>::template Value<&S::amplitude, &CSwvKo::m_amplitude>(154),
    SwvKo<S>::template Value<&S::frequency, &CSwvKo::m_frequency>(157),
    SwvKo<S>::template Value<&S::quietTime, &CSwvKo::m_quietTime>(139),
    SwvKo<S>::template Value<&S::sensIndex, &CSwvKo::m_sensIndex>(321),
    SwvKo<S>::template InOnly<SensList, &CSwvKo::m_sensList>(),
});

template <class S>
using AcvKo = Bind<S, CAcvKo>;
// The selector goes to m_sensListChoice here and to m_sensList in kDpvKoRows; the names belong to
// the dialogs, so check the class before copying a row. Automatic sensitivity has a row, but the
// bias does not, and impBias keeps its value, which separates this table from kAcvKiBRows.
template <class S, auto SensList>
inline constexpr auto kAcvKoRows = std::to_array({
    AcvKo<S>::template Value<&S::initE, &CAcvKo::m_initE>(134),
    AcvKo<S>::template Value<&S::finalE, &CAcvKo::m_finalE>(135),
    AcvKo<S>::template Value<&S::incrE, &CAcvKo::m_incrE>(153),
    AcvKo<S>::template Value<&S::amplitude, &CAcvKo::m_amplitude>(154),
    AcvKo<S>::template Value<&S::frequency, &CAcvKo::m_frequency>(157),
    AcvKo<S>::template Value<&S::pulsePeriod, &CAcvKo::m_pulsePeriod>(156),
    AcvKo<S>::template Value<&S::quietTime, &CAcvKo::m_quietTime>(139),
    AcvKo<S>::template Value<&S::sensIndex, &CAcvKo::m_sensIndex>(321),
    AcvKo<S>::template Value<&S::autoSens, &CAcvKo::m_autoSens>(523),
    AcvKo<S>::template InOnly<SensList, &CAcvKo::m_sensListChoice>(),
});

template <class S>
using ShacvKo = Bind<S, CShacvKo>;
// Like kAcvKoRows without the automatic sensitivity. A set can give the same member as SensList to
// both tables, and then one selector serves both techniques. autoSens is not shown by this dialog,
// so a switch set through kAcvKoRows is still in the set after an edit here.
template <class S, auto SensList>
inline constexpr auto kShacvKoRows = std::to_array({
    ShacvKo<S>::template Value<&S::initE, &CShacvKo::m_initE>(134),
    ShacvKo<S>::template Value<&S::finalE, &CShacvKo::m_finalE>(135),
    ShacvKo<S>::template Value<&S::incrE, &CShacvKo::m_incrE>(153),
    ShacvKo<S>::template Value<&S::amplitude, &CShacvKo::m_amplitude>(154),
    ShacvKo<S>::template Value<&S::frequency, &CShacvKo::m_frequency>(157),
    ShacvKo<S>::template Value<&S::pulsePeriod, &CShacvKo::m_pulsePeriod>(156),
    ShacvKo<S>::template Value<&S::quietTime, &CShacvKo::m_quietTime>(139),
    ShacvKo<S>::template Value<&S::sensIndex, &CShacvKo::m_sensIndex>(321),
    ShacvKo<S>::template InOnly<SensList, &CShacvKo::m_sensListChoice>(),
});

template <class S>
using HmvKo = Bind<S, CHmvKo>;
// The frequency and the segments are Count rows and reach the dialog as whole numbers, while the
// rotation rate and the amplitude are Value rows. kSwgRows shows the other choice for segments: a
// Value row there, which lets 2.5 cycles stay 2.5. Changing one kind into the other changes what
// fractions survive an edit.
template <class S, auto SensList>
inline constexpr auto kHmvKoRows = std::to_array({
    HmvKo<S>::template Value<&S::initE, &CHmvKo::m_initE>(134),
    HmvKo<S>::template Value<&S::finalE, &CHmvKo::m_finalE>(135),
    HmvKo<S>::template Value<&S::incrE, &CHmvKo::m_incrE>(153),
    HmvKo<S>::template Value<&S::rdeRate, &CHmvKo::m_rdeRate>(155),
    HmvKo<S>::template Count<&S::frequency, &CHmvKo::m_frequency>(157),
    HmvKo<S>::template Value<&S::amplitude, &CHmvKo::m_amplitude>(154),
    HmvKo<S>::template Count<&S::segments, &CHmvKo::m_segments>(465),
    HmvKo<S>::template Value<&S::quietTime, &CHmvKo::m_quietTime>(139),
    HmvKo<S>::template Value<&S::sensIndex, &CHmvKo::m_sensIndex>(321),
    HmvKo<S>::template InOnly<SensList, &CHmvKo::m_sensListChoice>(),
});

// The set's manual sensitivity word `ManualSens`[0] is the dialog's sensitivity position.
template <class S>
using ImptKo = Bind<S, CImptKo>;
// Takes two member pointers: SensList for the selector and ManualSens for the array whose element
// 0 is the position on control 321. kImptKiRows has impSensFlags written in, so a set that keeps
// the word under another name can share only this form. Both parameters are auto and the
// declaration can't tell them apart: the selector comes first, then the array.
template <class S, auto SensList, auto ManualSens>
inline constexpr auto kImptKoRows = std::to_array({
    ImptKo<S>::template Value<&S::initE, &CImptKo::m_initE>(134),
    ImptKo<S>::template Value<&S::amplitude, &CImptKo::m_amplitude>(154),
    ImptKo<S>::template Value<&S::frequency, &CImptKo::m_frequency>(157),
    ImptKo<S>::template Count<&S::cycleCounts, &CImptKo::m_cycles>(465, 0),
    ImptKo<S>::template Value<&S::sampleInterval, &CImptKo::m_sampleInterval>(156),
    ImptKo<S>::template Value<&S::runTime, &CImptKo::m_runTime>(158),
    ImptKo<S>::template Value<&S::quietTime, &CImptKo::m_quietTime>(139),
    ImptKo<S>::template Value<ManualSens, &CImptKo::m_sensIndex>(321, 0),
    ImptKo<S>::template InOnly<SensList, &CImptKo::m_sensList>(),
});

// No stripping current here.
template <class S>
using PsaKo = Bind<S, CPsaKo>;
// Takes only the set type, since no sensitivity travels and no selector is needed. kPsaKiRows has
// one row more, current1 on control 458; here current1 is left as it was, and so is
// sampleInterval. A current found in the set after this edit therefore does not come from this
// dialog.
template <class S>
inline constexpr auto kPsaKoRows = std::to_array({
    PsaKo<S>::template Value<&S::depositionE, &CPsaKo::m_depositionE>(456),
    PsaKo<S>::template Value<&S::finalE, &CPsaKo::m_finalE>(135),
    PsaKo<S>::template Value<&S::depositionTime, &CPsaKo::m_depositionTime>(457),
    PsaKo<S>::template Value<&S::quietTime, &CPsaKo::m_quietTime>(139),
});

// ---- Chronocoulometry and A.C. voltammetry of the 1, 2, 5 lists with charge ranges and bias

// The list holds the 34 current scales and the 10 charge scales.
template <class S>
using CcKiB = Bind<S, CCcKiB>;
// A position on control 321 picks either a current scale or a charge scale out of 44 entries, so
// code that reads sensIndex has to tell which kind it is before using it. The other rows equal
// those of kCcKiARows, including the hook that brings segments into line with the steps on control
// 128.
template <class S>
inline constexpr auto kCcKiBRows = std::to_array({
    CcKiB<S>::template Value<&S::initE, &CCcKiB::m_initE>(134),
    CcKiB<S>::template Value<&S::finalE, &CCcKiB::m_finalE>(135),
    CcKiB<S>::template Count<&S::sweepSegments, &CCcKiB::m_steps>(128),
    CcKiB<S>::template Value<&S::sampleInterval, &CCcKiB::m_sampleInterval>(138),
    CcKiB<S>::template Value<&S::pulseWidth, &CCcKiB::m_pulseWidth>(152),
    CcKiB<S>::template Value<&S::quietTime, &CCcKiB::m_quietTime>(139),
    CcKiB<S>::template Value<&S::sensIndex, &CCcKiB::m_sensIndex>(321),
    CcKiB<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using AcvKiB = Bind<S, CAcvKiB>;
// The ten pairings of kAcvKiCRows on the same controls. The position in sensIndex depends on the
// dialog's list, so equal rows do not make the stored positions interchangeable between the two
// classes. The name impBias points to impedance, but the field is the bias of the dc current here.
template <class S>
inline constexpr auto kAcvKiBRows = std::to_array({
    AcvKiB<S>::template Value<&S::initE, &CAcvKiB::m_initE>(134),
    AcvKiB<S>::template Value<&S::finalE, &CAcvKiB::m_finalE>(135),
    AcvKiB<S>::template Value<&S::incrE, &CAcvKiB::m_incrE>(153),
    AcvKiB<S>::template Value<&S::amplitude, &CAcvKiB::m_amplitude>(154),
    AcvKiB<S>::template Value<&S::frequency, &CAcvKiB::m_frequency>(157),
    AcvKiB<S>::template Value<&S::pulsePeriod, &CAcvKiB::m_pulsePeriod>(156),
    AcvKiB<S>::template Value<&S::quietTime, &CAcvKiB::m_quietTime>(139),
    AcvKiB<S>::template Value<&S::sensIndex, &CAcvKiB::m_sensIndex>(321),
    AcvKiB<S>::template Value<&S::autoSens, &CAcvKiB::m_autoSens>(523),
    AcvKiB<S>::template Value<&S::impBias, &CAcvKiB::m_biasDcCurrent>(1338),
});

// ---- Staircase and pulse voltammetries with electrode 2 (the KoC dialogs): its checks, potential
// and channel-2 list after the one-channel fields.

template <class S>
using ScvKoC = Bind<S, CScvKoC>;
// Electrode 2 borrows levelE[1] for its potential on control 522, while levelE[0] is not touched.
// Its four rows carry no condition: with e2On cleared, the scan switch, the potential and the
// sensitivity still go through and are kept. They stand ahead of the hook row, which only has to
// follow the Count row on control 128.
template <class S>
inline constexpr auto kScvKoCRows = std::to_array({
    ScvKoC<S>::template Value<&S::initE, &CScvKoC::m_initE>(134),
    ScvKoC<S>::template Value<&S::finalE, &CScvKoC::m_finalE>(135),
    ScvKoC<S>::template Value<&S::incrE, &CScvKoC::m_incrE>(153),
    ScvKoC<S>::template Count<&S::sweepSegments, &CScvKoC::m_sweepSegments>(128),
    ScvKoC<S>::template Value<&S::sampleWidth, &CScvKoC::m_sampleWidth>(155),
    ScvKoC<S>::template Value<&S::pulsePeriod, &CScvKoC::m_pulsePeriod>(156),
    ScvKoC<S>::template Value<&S::quietTime, &CScvKoC::m_quietTime>(139),
    ScvKoC<S>::template Value<&S::sensIndex, &CScvKoC::m_sensIndex>(321),
    ScvKoC<S>::template Value<&S::e2On, &CScvKoC::m_e2On>(521),
    ScvKoC<S>::template Value<&S::e2Scan, &CScvKoC::m_e2Scan>(538),
    ScvKoC<S>::template Value<&S::levelE, &CScvKoC::m_e2Potential>(522, 1),
    ScvKoC<S>::template Value<&S::sens2Index, &CScvKoC::m_sens2Index>(510),
    ScvKoC<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using DpvKoC = Bind<S, CDpvKoC>;
// The potential of electrode 2 is m_e2 in this dialog and m_e2Potential in the staircase one, with
// the same control 522 and the same element 1. kDpaKiCRows uses levelE[1], also on 522, for the
// first pulse potential, so a set edited through both dialogs keeps one number for the two
// purposes.
template <class S>
inline constexpr auto kDpvKoCRows = std::to_array({
    DpvKoC<S>::template Value<&S::initE, &CDpvKoC::m_initE>(134),
    DpvKoC<S>::template Value<&S::finalE, &CDpvKoC::m_finalE>(135),
    DpvKoC<S>::template Value<&S::incrE, &CDpvKoC::m_incrE>(153),
    DpvKoC<S>::template Value<&S::amplitude, &CDpvKoC::m_amplitude>(154),
    DpvKoC<S>::template Value<&S::pulseWidth, &CDpvKoC::m_pulseWidth>(152),
    DpvKoC<S>::template Value<&S::sampleWidth, &CDpvKoC::m_sampleWidth>(155),
    DpvKoC<S>::template Value<&S::pulsePeriod, &CDpvKoC::m_pulsePeriod>(156),
    DpvKoC<S>::template Value<&S::quietTime, &CDpvKoC::m_quietTime>(139),
    DpvKoC<S>::template Value<&S::sensIndex, &CDpvKoC::m_sensIndex>(321),
    DpvKoC<S>::template Value<&S::e2On, &CDpvKoC::m_e2On>(521),
    DpvKoC<S>::template Value<&S::e2Scan, &CDpvKoC::m_e2Scan>(538),
    DpvKoC<S>::template Value<&S::levelE, &CDpvKoC::m_e2>(522, 1),
    DpvKoC<S>::template Value<&S::sens2Index, &CDpvKoC::m_sens2Index>(510),
});

template <class S>
using NpvKoC = Bind<S, CNpvKoC>;
// The eight pairings of kNpvKiCRows, then the four of electrode 2 in the order of kDpvKoCRows,
// twelve in all. No row counts segments, so no hook is needed, in contrast to kScvKoCRows.
// amplitude has no row and keeps the value of a differential pulse edit.
template <class S>
inline constexpr auto kNpvKoCRows = std::to_array({
    NpvKoC<S>::template Value<&S::initE, &CNpvKoC::m_initE>(134),
    NpvKoC<S>::template Value<&S::finalE, &CNpvKoC::m_finalE>(135),
    NpvKoC<S>::template Value<&S::incrE, &CNpvKoC::m_incrE>(153),
    NpvKoC<S>::template Value<&S::pulseWidth, &CNpvKoC::m_pulseWidth>(152),
    NpvKoC<S>::template Value<&S::sampleWidth, &CNpvKoC::m_sampleWidth>(155),
    NpvKoC<S>::template Value<&S::pulsePeriod, &CNpvKoC::m_pulsePeriod>(156),
    NpvKoC<S>::template Value<&S::quietTime, &CNpvKoC::m_quietTime>(139),
    NpvKoC<S>::template Value<&S::sensIndex, &CNpvKoC::m_sensIndex>(321),
    NpvKoC<S>::template Value<&S::e2On, &CNpvKoC::m_e2On>(521),
    NpvKoC<S>::template Value<&S::e2Scan, &CNpvKoC::m_e2Scan>(538),
    NpvKoC<S>::template Value<&S::levelE, &CNpvKoC::m_e2>(522, 1),
    NpvKoC<S>::template Value<&S::sens2Index, &CNpvKoC::m_sens2Index>(510),
});

template <class S>
using SwvKoC = Bind<S, CSwvKoC>;
// The two channels keep separate positions: sensIndex on control 321 for the first and sens2Index
// on 510 for the second. An edit of one leaves the other alone, so 5 and 9 can stand side by side.
// sens2Index is also the potential gain of kEcnKiCRows, which means a change of technique can
// bring in a position from a different list.
template <class S>
inline constexpr auto kSwvKoCRows = std::to_array({
    SwvKoC<S>::template Value<&S::initE, &CSwvKoC::m_initE>(134),
    SwvKoC<S>::template Value<&S::finalE, &CSwvKoC::m_finalE>(135),
    SwvKoC<S>::template Value<&S::incrE, &CSwvKoC::m_incrE>(153),
    SwvKoC<S>::template Value<&S::amplitude, &CSwvKoC::m_amplitude>(154),
    SwvKoC<S>::template Value<&S::frequency, &CSwvKoC::m_frequency>(157),
    SwvKoC<S>::template Value<&S::quietTime, &CSwvKoC::m_quietTime>(139),
    SwvKoC<S>::template Value<&S::sensIndex, &CSwvKoC::m_sensIndex>(321),
    SwvKoC<S>::template Value<&S::e2On, &CSwvKoC::m_e2On>(521),
    SwvKoC<S>::template Value<&S::e2Scan, &CSwvKoC::m_e2Scan>(538),
    SwvKoC<S>::template Value<&S::levelE, &CSwvKoC::m_e2>(522, 1),
    SwvKoC<S>::template Value<&S::sens2Index, &CSwvKoC::m_sens2Index>(510),
});

// ---- Pulse amperometries and pulsed detection as the second group's sets edit them: the
// open-circuit switches in `cleanOpenCircuit`, the scale count counted from 1, the dialogs' own
// lists.

template <class S>
using DpaKiCSecond = second::Bind<S, CDpaKiC>;
// Edits the same dialog as kDpaKiCRows, but with the scale count and the open-circuit check stored
// the way of the second group. A stored 2 shows as position 1, and choosing position 2 brings back
// 3. kDpaKiCRows would show the same stored 2 as position 2, so a set must not change from one
// table to the other without converting the number.
template <class S>
inline constexpr auto kDpaKiCSecondGroupRows = std::to_array({
    DpaKiCSecond<S>::template Value<&S::initE, &CDpaKiC::m_initE>(134),
    DpaKiCSecond<S>::template Value<&S::levelE, &CDpaKiC::m_cleaningE>(531, 0),
    DpaKiCSecond<S>::template Value<&S::levelE, &CDpaKiC::m_pulseE1>(522, 1),
    DpaKiCSecond<S>::template Value<&S::levelE, &CDpaKiC::m_pulseE2>(535, 2),
    DpaKiCSecond<S>::template Value<&S::levelT, &CDpaKiC::m_cleaningTime>(524, 0),
    DpaKiCSecond<S>::template Value<&S::levelT, &CDpaKiC::m_pulseT1>(525, 1),
    DpaKiCSecond<S>::template Value<&S::levelT, &CDpaKiC::m_pulseT2>(526, 2),
    DpaKiCSecond<S>::template Count<&S::sweepSegments, &CDpaKiC::m_cycles>(128),
    DpaKiCSecond<S>::template Value<&S::quietTime, &CDpaKiC::m_quietTime>(139),
    DpaKiCSecond<S>::template ScalesDuringRun<&S::scalesDuringRun, &CDpaKiC::m_scalesIndex>(377),
    DpaKiCSecond<S>::template Value<&S::sensIndex, &CDpaKiC::m_sensIndex>(321),
    DpaKiCSecond<S>::template Value<&S::cleanOpenCircuit, &CDpaKiC::m_openCircuitCleaning>(450, 0),
    DpaKiCSecond<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using TpaKiCSecond = second::Bind<S, CTpaKiC>;
// The fields that the polarity rule reads, incrE, finalE and levelE[2], are the same as in
// kTpaKiCRows, so rule::TriplePulseIncrement works on sets of either group. Only the storage of
// the scale count and of the open-circuit check differs, and a rule that touches one of these has
// to know the group.
template <class S>
inline constexpr auto kTpaKiCSecondGroupRows = std::to_array({
    TpaKiCSecond<S>::template Value<&S::levelE, &CTpaKiC::m_potential1>(531, 0),
    TpaKiCSecond<S>::template Value<&S::levelE, &CTpaKiC::m_potential2>(522, 1),
    TpaKiCSecond<S>::template Value<&S::levelE, &CTpaKiC::m_potential3>(535, 2),
    TpaKiCSecond<S>::template Value<&S::levelT, &CTpaKiC::m_duration1>(524, 0),
    TpaKiCSecond<S>::template Value<&S::levelT, &CTpaKiC::m_duration2>(525, 1),
    TpaKiCSecond<S>::template Value<&S::levelT, &CTpaKiC::m_duration3>(526, 2),
    TpaKiCSecond<S>::template Value<&S::incrE, &CTpaKiC::m_incrE>(153),
    TpaKiCSecond<S>::template Value<&S::initE, &CTpaKiC::m_initE>(134),
    TpaKiCSecond<S>::template Value<&S::finalE, &CTpaKiC::m_finalE>(135),
    TpaKiCSecond<S>::template Count<&S::sweepSegments, &CTpaKiC::m_cycles>(128),
    TpaKiCSecond<S>::template Value<&S::quietTime, &CTpaKiC::m_quietTime>(139),
    TpaKiCSecond<S>::template ScalesDuringRun<&S::scalesDuringRun, &CTpaKiC::m_scalesIndex>(377),
    TpaKiCSecond<S>::template Value<&S::sensIndex, &CTpaKiC::m_sensIndex>(321),
    TpaKiCSecond<S>::template Value<&S::cleanOpenCircuit, &CTpaKiC::m_openCircuit>(450, 0),
    TpaKiCSecond<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

template <class S>
using DdpaKiCSecond = second::Bind<S, CDdpaKiC>;
// The scale count starts at 1, because position 0 of the combo stands for 1; a stored 0 has no
// position of its own, so the set should hold at least 1 before the dialog opens. The stage
// elements are those of kDdpaKiCRows, and the two cleaning checks are elements 0 and 1 of
// cleanOpenCircuit.
template <class S>
inline constexpr auto kDdpaKiCSecondGroupRows = std::to_array({
    DdpaKiCSecond<S>::template Value<&S::levelE, &CDdpaKiC::m_cleaningE1>(531, 0),
    DdpaKiCSecond<S>::template Value<&S::levelE, &CDdpaKiC::m_pulseE1>(522, 1),
    DdpaKiCSecond<S>::template Value<&S::levelE, &CDdpaKiC::m_pulseE2>(535, 2),
    DdpaKiCSecond<S>::template Value<&S::levelE, &CDdpaKiC::m_cleaningE2>(532, 3),
    DdpaKiCSecond<S>::template Value<&S::levelE, &CDdpaKiC::m_pulseE3>(523, 4),
    DdpaKiCSecond<S>::template Value<&S::levelE, &CDdpaKiC::m_pulseE4>(536, 5),
    DdpaKiCSecond<S>::template Value<&S::levelT, &CDdpaKiC::m_cleaningTime1>(524, 0),
    DdpaKiCSecond<S>::template Value<&S::levelT, &CDdpaKiC::m_pulseT1>(525, 1),
    DdpaKiCSecond<S>::template Value<&S::levelT, &CDdpaKiC::m_pulseT2>(526, 2),
    DdpaKiCSecond<S>::template Value<&S::levelT, &CDdpaKiC::m_cleaningTime2>(527, 3),
    DdpaKiCSecond<S>::template Value<&S::levelT, &CDdpaKiC::m_pulseT3>(528, 4),
    DdpaKiCSecond<S>::template Value<&S::levelT, &CDdpaKiC::m_pulseT4>(529, 5),
    DdpaKiCSecond<S>::template Value<&S::initE, &CDdpaKiC::m_initE>(134),
    DdpaKiCSecond<S>::template Count<&S::sweepSegments, &CDdpaKiC::m_cycles>(128),
    DdpaKiCSecond<S>::template Value<&S::quietTime, &CDdpaKiC::m_quietTime>(139),
    DdpaKiCSecond<S>::template ScalesDuringRun<&S::scalesDuringRun, &CDdpaKiC::m_scalesIndex>(377),
    DdpaKiCSecond<S>::template Value<&S::sensIndex, &CDdpaKiC::m_sensIndex>(321),
    DdpaKiCSecond<S>::template Value<&S::cleanOpenCircuit, &CDdpaKiC::m_openCircuitCleaning1>(450, 0),
    DdpaKiCSecond<S>::template Value<&S::cleanOpenCircuit, &CDdpaKiC::m_openCircuitCleaning2>(452, 1),
    DdpaKiCSecond<S>::template HookOut<SegmentsFollowSweepSegments<S>>(),
});

// Uses the ordinary DnpvKiC builder and not one from namespace second: there is no scale count to
// shift, and a Value row with an element number is enough for the check. The last row is the only
// difference from kDnpvKiCRows, with cleanOpenCircuit[0] in place of openCircuit. The timing
// fields are the same, so rule::DoublePulseTiming fits both.
template <class S>
inline constexpr auto kDnpvKiCSecondGroupRows = std::to_array({
    DnpvKiC<S>::template Value<&S::initE, &CDnpvKiC::m_initE>(134),
    DnpvKiC<S>::template Value<&S::finalE, &CDnpvKiC::m_finalE>(135),
    DnpvKiC<S>::template Value<&S::incrE, &CDnpvKiC::m_incrE>(153),
    DnpvKiC<S>::template Value<&S::amplitude, &CDnpvKiC::m_amplitude>(154),
    DnpvKiC<S>::template Value<&S::pulseWidth, &CDnpvKiC::m_pulseWidth>(157),
    DnpvKiC<S>::template Value<&S::pulseWidth2, &CDnpvKiC::m_pulseWidth2>(540),
    DnpvKiC<S>::template Value<&S::sampleWidth, &CDnpvKiC::m_sampleWidth>(155),
    DnpvKiC<S>::template Value<&S::pulsePeriod, &CDnpvKiC::m_pulsePeriod>(156),
    DnpvKiC<S>::template Value<&S::quietTime, &CDnpvKiC::m_quietTime>(139),
    DnpvKiC<S>::template Value<&S::sensIndex, &CDnpvKiC::m_sensIndex>(321),
    DnpvKiC<S>::template Value<&S::cleanOpenCircuit, &CDnpvKiC::m_openCircuitInitE>(450, 0),
});

template <class S>
using IpadKiCSecond = second::Bind<S, CIpadKiC>;
// Only the row on control 377 sets this table apart from kIpadKiCRows: a scale count of 6 is shown
// as position 5. The dialog has no open-circuit row, so cleanOpenCircuit keeps what a pulse
// amperometry stored. The cycles go directly into segments, and sweepSegments is neither changed
// nor brought into line.
template <class S>
inline constexpr auto kIpadKiCSecondGroupRows = std::to_array({
    IpadKiCSecond<S>::template Value<&S::levelE, &CIpadKiC::m_startE>(1076, 0),
    IpadKiCSecond<S>::template Value<&S::levelE, &CIpadKiC::m_peakE>(1077, 1),
    IpadKiCSecond<S>::template Value<&S::levelE, &CIpadKiC::m_returnE>(1080, 2),
    IpadKiCSecond<S>::template Value<&S::levelE, &CIpadKiC::m_holdE>(1084, 3),
    IpadKiCSecond<S>::template Value<&S::levelE, &CIpadKiC::m_oxdE>(1088, 4),
    IpadKiCSecond<S>::template Value<&S::levelE, &CIpadKiC::m_redE>(1092, 5),
    IpadKiCSecond<S>::template Value<&S::levelT, &CIpadKiC::m_startHoldTime>(1072, 0),
    IpadKiCSecond<S>::template Value<&S::levelT, &CIpadKiC::m_forwardScanTime>(1075, 1),
    IpadKiCSecond<S>::template Value<&S::levelT, &CIpadKiC::m_reverseScanTime>(1081, 2),
    IpadKiCSecond<S>::template Value<&S::levelT, &CIpadKiC::m_holdTime>(1085, 3),
    IpadKiCSecond<S>::template Value<&S::levelT, &CIpadKiC::m_oxdTime>(1089, 4),
    IpadKiCSecond<S>::template Value<&S::levelT, &CIpadKiC::m_redTime>(1093, 5),
    IpadKiCSecond<S>::template Count<&S::segments, &CIpadKiC::m_cycles>(128),
    IpadKiCSecond<S>::template Value<&S::quietTime, &CIpadKiC::m_quietTime>(139),
    IpadKiCSecond<S>::template ScalesDuringRun<&S::scalesDuringRun, &CIpadKiC::m_scalesIndex>(377),
    IpadKiCSecond<S>::template Value<&S::sensIndex, &CIpadKiC::m_sensIndex>(321),
});

}  // namespace series::shared
