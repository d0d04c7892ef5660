/*
 * Ties the parameter set of a series with one sensitivity channel to a dialog per technique and
 * normalises what the user entered. Rows pair members of the set with dialog members in exchange
 * order, with hooks among them that apply rules at a given point of the exchange. The routes
 * choose dialog and rows by technique, and kEdit adds the sensitivity channel. kNormaliser then
 * applies its rules from top to bottom: potentials and windows, grids, timing and frequencies. The
 * three methods at the end only hand the set and these tables to the series code.
 */
#include "series/ParamZi.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/AcDialogs.h"
#include "techdlg/BeDialogs.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/DdpaDialogs.h"
#include "techdlg/DnpvDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamZi;
using series::Bind;
using series::kCase;
using namespace series::rule;

// Used as the last row wherever a dialog edits sweepSegments, so that segments takes over the
// number just entered. The multi-potential steps edit segments itself and do without it.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// Gives sampleIntervalUsed the interval that the dialog has just returned. Only the i-t rows
// attach it; after the other dialogs sampleIntervalUsed keeps its former value as far as the
// exchange goes.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// Automatic sensitivity needs at most 10 points per second; auxiliary recording a slow scan, and
// then at least 1 mV per point.
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
// The order counts: auxiliary recording is first switched off for a scan above 25 mV/s, and only
// if it is still on is the interval raised to 1 mV. At 0.1 V/s it is cleared and a 0.5 mV interval
// stays; at 0.02 V/s it stays on and the interval becomes 1 mV. Automatic sensitivity goes by scan
// rate over interval: 0.1 / 0.001 is 100 points per second and clears it, 0.01 / 0.001 is 10 and
// keeps it.
constexpr auto ScanRateRules = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.025001>,
                                        &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>>;

// ---- Exchange rows, in the exchange order; the scan-rate rules run at their place in both
// directions.

using CvZi = Bind<S, CCvZi>;
// The hook before the autoSens row makes the dialog open with a setting that fits the stored scan
// rate. The hook after it checks what the user chose. Both must stay behind the scanRate and
// sampleInterval rows, or the check on the way back would use the old numbers. The copy to
// segments only needs the sweepSegments row before it.
constexpr auto kCvZi = std::to_array({
    CvZi::Value<&S::initE, &CCvZi::m_initE>(134),
    CvZi::Value<&S::highE, &CCvZi::m_highE>(149),
    CvZi::Value<&S::lowE, &CCvZi::m_lowE>(150),
    CvZi::Value<&S::scanRate, &CCvZi::m_scanRate>(137),
    CvZi::Count<&S::sweepSegments, &CCvZi::m_sweepSegments>(128),
    CvZi::Value<&S::sampleInterval, &CCvZi::m_sampleInterval>(138),
    CvZi::Value<&S::quietTime, &CCvZi::m_quietTime>(139),
    CvZi::Value<&S::sensIndex, &CCvZi::m_sensIndex>(321),
    CvZi::Count<&S::initPolarity, &CCvZi::m_initPolarity>(436),
    CvZi::HookIn<ScanRateRules>(),
    CvZi::Value<&S::autoSens, &CCvZi::m_autoSens>(523),
    CvZi::HookOut<ScanRateRules>(),
    CvZi::Value<&S::completeCycles, &CCvZi::m_completeCycles>(1069),
    CvZi::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvZi = Bind<S, CLsvZi>;
// Takes only the point-rate part of the scan-rate rules, on both sides of the autoSens row as in
// CV; auxiliary recording is not touched here. There is no segment row, so no copy to segments
// either.
constexpr auto kLsvZi = std::to_array({
    LsvZi::Value<&S::initE, &CLsvZi::m_initE>(134),
    LsvZi::Value<&S::finalE, &CLsvZi::m_finalE>(135),
    LsvZi::Value<&S::scanRate, &CLsvZi::m_scanRate>(137),
    LsvZi::Value<&S::sampleInterval, &CLsvZi::m_sampleInterval>(138),
    LsvZi::Value<&S::quietTime, &CLsvZi::m_quietTime>(139),
    LsvZi::Value<&S::sensIndex, &CLsvZi::m_sensIndex>(321),
    LsvZi::HookIn<AutoSensByPointRate>(),
    LsvZi::Value<&S::autoSens, &CLsvZi::m_autoSens>(523),
    LsvZi::HookOut<AutoSensByPointRate>(),
    LsvZi::Value<&S::ocpAsCenterE, &CLsvZi::m_ocpAsCenter>(1114),
});

using ScvZi = Bind<S, CScvZi>;
// incrE and pulsePeriod come back as typed; the normaliser puts them on their grids and fits the
// sampling width after that, when the period no longer changes.
constexpr auto kScvZi = std::to_array({
    ScvZi::Value<&S::initE, &CScvZi::m_initE>(134),
    ScvZi::Value<&S::finalE, &CScvZi::m_finalE>(135),
    ScvZi::Value<&S::incrE, &CScvZi::m_incrE>(153),
    ScvZi::Count<&S::sweepSegments, &CScvZi::m_sweepSegments>(128),
    ScvZi::Value<&S::sampleWidth, &CScvZi::m_sampleWidth>(155),
    ScvZi::Value<&S::pulsePeriod, &CScvZi::m_pulsePeriod>(156),
    ScvZi::Value<&S::quietTime, &CScvZi::m_quietTime>(139),
    ScvZi::Value<&S::sensIndex, &CScvZi::m_sensIndex>(321),
    ScvZi::HookOut<SegmentsFollowSweepSegments>(),
});

using TafelZi = Bind<S, CTafelZi>;
// autoSens stands here without the point-rate hooks of CV and LSV, so a fast scan does not clear
// it in this exchange. The sample interval, which that rule needs, is not offered by this dialog.
constexpr auto kTafelZi = std::to_array({
    TafelZi::Value<&S::initE, &CTafelZi::m_initE>(134),
    TafelZi::Value<&S::finalE, &CTafelZi::m_finalE>(135),
    TafelZi::Count<&S::sweepSegments, &CTafelZi::m_sweepSegments>(128),
    TafelZi::Value<&S::holdTime, &CTafelZi::m_holdTime>(278),
    TafelZi::Value<&S::scanRate, &CTafelZi::m_scanRate>(137),
    TafelZi::Value<&S::quietTime, &CTafelZi::m_quietTime>(139),
    TafelZi::Value<&S::autoSens, &CTafelZi::m_autoSens>(523),
    TafelZi::Value<&S::sensIndex, &CTafelZi::m_sensIndex>(321),
    TafelZi::HookOut<SegmentsFollowSweepSegments>(),
});

using CaZi = Bind<S, CCaZi>;
// The steps are counted in sweepSegments. The user gives highE and lowE directly, so the window
// rule for this technique is ScanWindow, shared with CV, and not the one that starts from initE
// and finalE.
constexpr auto kCaZi = std::to_array({
    CaZi::Value<&S::initE, &CCaZi::m_initE>(134),
    CaZi::Value<&S::highE, &CCaZi::m_highE>(149),
    CaZi::Value<&S::lowE, &CCaZi::m_lowE>(150),
    CaZi::Count<&S::sweepSegments, &CCaZi::m_steps>(128),
    CaZi::Value<&S::sampleInterval, &CCaZi::m_sampleInterval>(138),
    CaZi::Value<&S::pulseWidth, &CCaZi::m_pulseWidth>(152),
    CaZi::Value<&S::quietTime, &CCaZi::m_quietTime>(139),
    CaZi::Value<&S::sensIndex, &CCaZi::m_sensIndex>(321),
    CaZi::Count<&S::initPolarity, &CCaZi::m_polarityIndex>(436),
    CaZi::HookOut<SegmentsFollowSweepSegments>(),
});

using CcZi = Bind<S, CCcZi>;
// Only initE and finalE are entered, and highE and lowE are derived from them in the normaliser.
// The pulse width is then moved to the ladder that CA uses as well.
constexpr auto kCcZi = std::to_array({
    CcZi::Value<&S::initE, &CCcZi::m_initE>(134),
    CcZi::Value<&S::finalE, &CCcZi::m_finalE>(135),
    CcZi::Count<&S::sweepSegments, &CCcZi::m_steps>(128),
    CcZi::Value<&S::sampleInterval, &CCcZi::m_sampleInterval>(138),
    CcZi::Value<&S::pulseWidth, &CCcZi::m_pulseWidth>(152),
    CcZi::Value<&S::quietTime, &CCcZi::m_quietTime>(139),
    CcZi::Value<&S::sensIndex, &CCcZi::m_sensIndex>(321),
    CcZi::HookOut<SegmentsFollowSweepSegments>(),
});

using DpvZi = Bind<S, CDpvZi>;
// The three timing values may contradict each other when they come back. PulseTiming resolves that
// later and in this series gives way on the pulse width, so the width can change although the user
// altered only the period.
constexpr auto kDpvZi = std::to_array({
    DpvZi::Value<&S::initE, &CDpvZi::m_initE>(134),
    DpvZi::Value<&S::finalE, &CDpvZi::m_finalE>(135),
    DpvZi::Value<&S::incrE, &CDpvZi::m_incrE>(153),
    DpvZi::Value<&S::amplitude, &CDpvZi::m_amplitude>(154),
    DpvZi::Value<&S::pulseWidth, &CDpvZi::m_pulseWidth>(152),
    DpvZi::Value<&S::sampleWidth, &CDpvZi::m_sampleWidth>(155),
    DpvZi::Value<&S::pulsePeriod, &CDpvZi::m_pulsePeriod>(156),
    DpvZi::Value<&S::quietTime, &CDpvZi::m_quietTime>(139),
    DpvZi::Value<&S::sensIndex, &CDpvZi::m_sensIndex>(321),
});

using NpvZi = Bind<S, CNpvZi>;
// Like DPV but without an amplitude row, so the amplitude left by another technique stays in the
// set. The timing rules are the same for both.
constexpr auto kNpvZi = std::to_array({
    NpvZi::Value<&S::initE, &CNpvZi::m_initE>(134),
    NpvZi::Value<&S::finalE, &CNpvZi::m_finalE>(135),
    NpvZi::Value<&S::incrE, &CNpvZi::m_incrE>(153),
    NpvZi::Value<&S::pulseWidth, &CNpvZi::m_pulseWidth>(152),
    NpvZi::Value<&S::sampleWidth, &CNpvZi::m_sampleWidth>(155),
    NpvZi::Value<&S::pulsePeriod, &CNpvZi::m_pulsePeriod>(156),
    NpvZi::Value<&S::quietTime, &CNpvZi::m_quietTime>(139),
    NpvZi::Value<&S::sensIndex, &CNpvZi::m_sensIndex>(321),
});

using SwvZi = Bind<S, CSwvZi>;
// The frequency takes the place of width and period in the dialog. The grids for pulse voltammetry
// still apply to the hidden timing members, which do not return to what they were before.
constexpr auto kSwvZi = std::to_array({
    SwvZi::Value<&S::initE, &CSwvZi::m_initE>(134),
    SwvZi::Value<&S::finalE, &CSwvZi::m_finalE>(135),
    SwvZi::Value<&S::incrE, &CSwvZi::m_incrE>(153),
    SwvZi::Value<&S::amplitude, &CSwvZi::m_amplitude>(154),
    SwvZi::Value<&S::frequency, &CSwvZi::m_frequency>(157),
    SwvZi::Value<&S::quietTime, &CSwvZi::m_quietTime>(139),
    SwvZi::Value<&S::sensIndex, &CSwvZi::m_sensIndex>(321),
});

using ItZi = Bind<S, CItZi>;
// The closing hook has to follow the sampleInterval row, since it copies that member. The
// normaliser afterwards rounds the run time first and then fits the interval into it, in that
// order because the second rule depends on the first.
constexpr auto kItZi = std::to_array({
    ItZi::Value<&S::initE, &CItZi::m_initE>(134),
    ItZi::Value<&S::runTime, &CItZi::m_runTime>(158),
    ItZi::Value<&S::sampleInterval, &CItZi::m_sampleInterval>(138),
    ItZi::Value<&S::quietTime, &CItZi::m_quietTime>(139),
    ItZi::Value<&S::scalesDuringRun, &CItZi::m_scalesIndex>(377),
    ItZi::Value<&S::sensIndex, &CItZi::m_sensIndex>(321),
    ItZi::HookOut<IntervalUsedFollowsInterval>(),
});

using BeZi = Bind<S, CBeZi>;
// Several members serve another purpose here: initE is the electrolysis potential, sampleInterval
// the data storage interval and holdTime the preelectrolysis time. The normaliser has grids for
// the last two that apply to this technique alone. No sensitivity is offered, so sensIndex stays
// as it was.
constexpr auto kBeZi = std::to_array({
    BeZi::Value<&S::initE, &CBeZi::m_electrolysisE>(134),
    BeZi::Value<&S::sampleInterval, &CBeZi::m_dataStorageInterval>(138),
    BeZi::Value<&S::endCurrentRatio, &CBeZi::m_endCurrentRatio>(477),
    BeZi::Value<&S::preelectrolysisE, &CBeZi::m_preelectrolysisE>(503),
    BeZi::Value<&S::holdTime, &CBeZi::m_preelectrolysisTime>(504),
});

using CpZi = Bind<S, CCpZi>;
// levelT[0] and levelT[1] hold the cathodic and anodic times, the same elements that the pulse
// techniques use, so these values do not survive a change between them. highE and lowE are limits
// typed by the user, and the normaliser puts them in order without deriving them from other
// potentials.
constexpr auto kCpZi = std::to_array({
    CpZi::Value<&S::current1, &CCpZi::m_cathodicCurrent>(449),
    CpZi::Value<&S::current2, &CCpZi::m_anodicCurrent>(450),
    CpZi::Value<&S::highE, &CCpZi::m_highELimit>(149),
    CpZi::Value<&S::lowE, &CCpZi::m_lowELimit>(150),
    CpZi::Value<&S::levelT, &CCpZi::m_cathodicTime>(524, 0),
    CpZi::Value<&S::levelT, &CCpZi::m_anodicTime>(525, 1),
    CpZi::Count<&S::initPolarity, &CCpZi::m_polarityIndex>(377),
    CpZi::Count<&S::sweepSegments, &CCpZi::m_segments>(128),
    CpZi::Value<&S::sampleInterval, &CCpZi::m_dataStorageInterval>(138),
    CpZi::Value<&S::currentSwitchMode, &CCpZi::m_switchPriority>(201),
    CpZi::HookOut<SegmentsFollowSweepSegments>(),
});

using PsaZi = Bind<S, CPsaZi>;
// current1 is the stripping current here and the cathodic current in CP, so the two share one
// stored value. This technique's route is the only one that names an extra step, SignCleared on
// current1, because a sign left over from CP has no place in this dialog.
constexpr auto kPsaZi = std::to_array({
    PsaZi::Value<&S::depositionE, &CPsaZi::m_depositionE>(456),
    PsaZi::Value<&S::finalE, &CPsaZi::m_finalE>(135),
    PsaZi::Value<&S::depositionTime, &CPsaZi::m_depositionTime>(457),
    PsaZi::Value<&S::current1, &CPsaZi::m_strippingCurrent>(458),
    PsaZi::Value<&S::sampleInterval, &CPsaZi::m_sampleInterval>(138),
    PsaZi::Value<&S::quietTime, &CPsaZi::m_quietTime>(139),
});

using DpaZi = Bind<S, CDpaZi>;
// With no further electrodes to store, levelE[1] and levelE[2] are free for the pulse potentials.
// highE and lowE are thus not needed as storage, and the general window rule can fill them from
// initE and finalE for this technique.
constexpr auto kDpaZi = std::to_array({
    DpaZi::Value<&S::initE, &CDpaZi::m_initE>(134),
    DpaZi::Value<&S::levelE, &CDpaZi::m_cleaningE>(531, 0),
    DpaZi::Value<&S::levelE, &CDpaZi::m_pulseE1>(522, 1),
    DpaZi::Value<&S::levelE, &CDpaZi::m_pulseE2>(535, 2),
    DpaZi::Value<&S::levelT, &CDpaZi::m_cleaningTime>(524, 0),
    DpaZi::Value<&S::levelT, &CDpaZi::m_pulseT1>(525, 1),
    DpaZi::Value<&S::levelT, &CDpaZi::m_pulseT2>(526, 2),
    DpaZi::Count<&S::sweepSegments, &CDpaZi::m_cycles>(128),
    DpaZi::Value<&S::quietTime, &CDpaZi::m_quietTime>(139),
    DpaZi::Value<&S::scalesDuringRun, &CDpaZi::m_scalesIndex>(377),
    DpaZi::Value<&S::sensIndex, &CDpaZi::m_sensIndex>(321),
    DpaZi::Value<&S::openCircuit, &CDpaZi::m_openCircuitCleaning>(450),
    DpaZi::HookOut<SegmentsFollowSweepSegments>(),
});

using TpaZi = Bind<S, CTpaZi>;
// Levels and times use the same elements and ids as in DPA, so the two techniques overwrite each
// other's pulses. incrE is put on its grid by a rule made for this technique,
// TriplePulseIncrement, and not by the one for pulse voltammetry.
constexpr auto kTpaZi = std::to_array({
    TpaZi::Value<&S::levelE, &CTpaZi::m_potential1>(531, 0),
    TpaZi::Value<&S::levelE, &CTpaZi::m_potential2>(522, 1),
    TpaZi::Value<&S::levelE, &CTpaZi::m_potential3>(535, 2),
    TpaZi::Value<&S::levelT, &CTpaZi::m_duration1>(524, 0),
    TpaZi::Value<&S::levelT, &CTpaZi::m_duration2>(525, 1),
    TpaZi::Value<&S::levelT, &CTpaZi::m_duration3>(526, 2),
    TpaZi::Value<&S::incrE, &CTpaZi::m_incrE>(153),
    TpaZi::Value<&S::initE, &CTpaZi::m_initE>(134),
    TpaZi::Value<&S::finalE, &CTpaZi::m_finalE>(135),
    TpaZi::Count<&S::sweepSegments, &CTpaZi::m_cycles>(128),
    TpaZi::Value<&S::quietTime, &CTpaZi::m_quietTime>(139),
    TpaZi::Value<&S::scalesDuringRun, &CTpaZi::m_scalesIndex>(377),
    TpaZi::Value<&S::sensIndex, &CTpaZi::m_sensIndex>(321),
    TpaZi::Value<&S::openCircuit, &CTpaZi::m_openCircuit>(450),
    TpaZi::HookOut<SegmentsFollowSweepSegments>(),
});

using DdpaZi = Bind<S, CDdpaZi>;
// Two groups of three fill all six positions: elements 0 to 2 are the first cleaning with pulses 1
// and 2, elements 3 to 5 the second cleaning with pulses 3 and 4. The ids of the potentials do not
// rise with the index (531, 522, 535, then 532, 523, 536), so each row has to name both. Each
// cleaning has its own open-circuit switch.
constexpr auto kDdpaZi = std::to_array({
    DdpaZi::Value<&S::levelE, &CDdpaZi::m_cleaningE1>(531, 0),
    DdpaZi::Value<&S::levelE, &CDdpaZi::m_pulseE1>(522, 1),
    DdpaZi::Value<&S::levelE, &CDdpaZi::m_pulseE2>(535, 2),
    DdpaZi::Value<&S::levelE, &CDdpaZi::m_cleaningE2>(532, 3),
    DdpaZi::Value<&S::levelE, &CDdpaZi::m_pulseE3>(523, 4),
    DdpaZi::Value<&S::levelE, &CDdpaZi::m_pulseE4>(536, 5),
    DdpaZi::Value<&S::levelT, &CDdpaZi::m_cleaningTime1>(524, 0),
    DdpaZi::Value<&S::levelT, &CDdpaZi::m_pulseT1>(525, 1),
    DdpaZi::Value<&S::levelT, &CDdpaZi::m_pulseT2>(526, 2),
    DdpaZi::Value<&S::levelT, &CDdpaZi::m_cleaningTime2>(527, 3),
    DdpaZi::Value<&S::levelT, &CDdpaZi::m_pulseT3>(528, 4),
    DdpaZi::Value<&S::levelT, &CDdpaZi::m_pulseT4>(529, 5),
    DdpaZi::Value<&S::initE, &CDdpaZi::m_initE>(134),
    DdpaZi::Count<&S::sweepSegments, &CDdpaZi::m_cycles>(128),
    DdpaZi::Value<&S::quietTime, &CDdpaZi::m_quietTime>(139),
    DdpaZi::Value<&S::scalesDuringRun, &CDdpaZi::m_scalesIndex>(377),
    DdpaZi::Value<&S::sensIndex, &CDdpaZi::m_sensIndex>(321),
    DdpaZi::Value<&S::openCircuit, &CDdpaZi::m_openCircuitCleaning1>(450),
    DdpaZi::Value<&S::openCircuit2, &CDdpaZi::m_openCircuitCleaning2>(452),
    DdpaZi::HookOut<SegmentsFollowSweepSegments>(),
});

using CpcrZi = Bind<S, CCpcrZi>;
// scanRate holds a rate of current here, not of potential, and shares its storage with the sweep
// techniques. Sweep limits on scanRate must therefore stay restricted to their own techniques.
constexpr auto kCpcrZi = std::to_array({
    CpcrZi::Value<&S::current1, &CCpcrZi::m_initialCurrent>(449),
    CpcrZi::Value<&S::current2, &CCpcrZi::m_finalCurrent>(450),
    CpcrZi::Value<&S::highE, &CCpcrZi::m_highELimit>(149),
    CpcrZi::Value<&S::lowE, &CCpcrZi::m_lowELimit>(150),
    CpcrZi::Value<&S::scanRate, &CCpcrZi::m_currentScanRate>(137),
    CpcrZi::Value<&S::sampleInterval, &CCpcrZi::m_dataStorageInterval>(138),
});

using DnpvZi = Bind<S, CDnpvZi>;
// An id does not identify a member across dialogs: 157 is the first pulse width here but the
// frequency in SWV, and 450 is a switch here but the anodic current in CP. Copying a row from
// another table needs a check of its id. This is the one dialog that shows pulseWidth2.
constexpr auto kDnpvZi = std::to_array({
    DnpvZi::Value<&S::initE, &CDnpvZi::m_initE>(134),
    DnpvZi::Value<&S::finalE, &CDnpvZi::m_finalE>(135),
    DnpvZi::Value<&S::incrE, &CDnpvZi::m_incrE>(153),
    DnpvZi::Value<&S::amplitude, &CDnpvZi::m_amplitude>(154),
    DnpvZi::Value<&S::pulseWidth, &CDnpvZi::m_pulseWidth>(157),
    DnpvZi::Value<&S::pulseWidth2, &CDnpvZi::m_pulseWidth2>(540),
    DnpvZi::Value<&S::sampleWidth, &CDnpvZi::m_sampleWidth>(155),
    DnpvZi::Value<&S::pulsePeriod, &CDnpvZi::m_pulsePeriod>(156),
    DnpvZi::Value<&S::quietTime, &CDnpvZi::m_quietTime>(139),
    DnpvZi::Value<&S::sensIndex, &CDnpvZi::m_sensIndex>(321),
    DnpvZi::Value<&S::openCircuit, &CDnpvZi::m_openCircuitInitE>(450),
});

using OcptZi = Bind<S, COcptZi>;
// highE and lowE are limits entered by the user. They are only put in order later, and the
// technique is left out of the window rule, which would otherwise replace them with values made
// from initE and finalE.
constexpr auto kOcptZi = std::to_array({
    OcptZi::Value<&S::runTime, &COcptZi::m_runTime>(158),
    OcptZi::Value<&S::sampleInterval, &COcptZi::m_sampleInterval>(138),
    OcptZi::Value<&S::highE, &COcptZi::m_highELimit>(149),
    OcptZi::Value<&S::lowE, &COcptZi::m_lowELimit>(150),
});

using MpsZi = Bind<S, CMpsZi>;
// Each row gives an id and the element on both sides, which are equal throughout: step 1 is
// element 0 of levelE and levelT. The ids do not rise evenly (1076, 1077, 1080, 1084), so they are
// written out and not computed. The cycles go directly into segments.
constexpr auto kMpsZi = std::to_array({
    MpsZi::Value<&S::levelE, &CMpsZi::m_stepE>(1076, 0, 0),
    MpsZi::Value<&S::levelE, &CMpsZi::m_stepE>(1077, 1, 1),
    MpsZi::Value<&S::levelE, &CMpsZi::m_stepE>(1080, 2, 2),
    MpsZi::Value<&S::levelE, &CMpsZi::m_stepE>(1084, 3, 3),
    MpsZi::Value<&S::levelE, &CMpsZi::m_stepE>(1088, 4, 4),
    MpsZi::Value<&S::levelE, &CMpsZi::m_stepE>(1092, 5, 5),
    MpsZi::Value<&S::levelT, &CMpsZi::m_stepTime>(1072, 0, 0),
    MpsZi::Value<&S::levelT, &CMpsZi::m_stepTime>(1075, 1, 1),
    MpsZi::Value<&S::levelT, &CMpsZi::m_stepTime>(1081, 2, 2),
    MpsZi::Value<&S::levelT, &CMpsZi::m_stepTime>(1085, 3, 3),
    MpsZi::Value<&S::levelT, &CMpsZi::m_stepTime>(1089, 4, 4),
    MpsZi::Value<&S::levelT, &CMpsZi::m_stepTime>(1093, 5, 5),
    MpsZi::Value<&S::initE, &CMpsZi::m_initE>(134),
    MpsZi::Count<&S::segments, &CMpsZi::m_cycles>(128),
    MpsZi::Value<&S::sampleInterval, &CMpsZi::m_sampleInterval>(1095),
    MpsZi::Value<&S::quietTime, &CMpsZi::m_quietTime>(139),
    MpsZi::Value<&S::sensIndex, &CMpsZi::m_sensIndex>(321),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvZi, kCvZi>},
    {TechId::LSV, &kCase<S, CLsvZi, kLsvZi>},
    {TechId::SCV, &kCase<S, CScvZi, kScvZi>},
    {TechId::TAFEL, &kCase<S, CTafelZi, kTafelZi>},
    {TechId::CA, &kCase<S, CCaZi, kCaZi>},
    {TechId::CC, &kCase<S, CCcZi, kCcZi>},
    {TechId::DPV, &kCase<S, CDpvZi, kDpvZi>},
    {TechId::NPV, &kCase<S, CNpvZi, kNpvZi>},
    {TechId::SWV, &kCase<S, CSwvZi, kSwvZi>},
    {TechId::ACV, &kCase<S, CAcvKi, series::shared::kAcvKiRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKi, series::shared::kShacvKiRows<S>>},
    {TechId::IT, &kCase<S, CItZi, kItZi>},
    {TechId::BE, &kCase<S, CBeZi, kBeZi>},
    {TechId::CP, &kCase<S, CCpZi, kCpZi>},
    {TechId::PSA, &kCase<S, CPsaZi, kPsaZi>, nullptr, &SignCleared<&S::current1>},
    {TechId::DPA, &kCase<S, CDpaZi, kDpaZi>},
    {TechId::TPA, &kCase<S, CTpaZi, kTpaZi>},
    {TechId::DDPA, &kCase<S, CDdpaZi, kDdpaZi>},
    {TechId::CPCR, &kCase<S, CCpcrZi, kCpcrZi>},
    {TechId::DNPV, &kCase<S, CDnpvZi, kDnpvZi>},
    {TechId::OCPT, &kCase<S, COcptZi, kOcptZi>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::STEP, &kCase<S, CMpsZi, kMpsZi>},
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsRows<S>>},
};

// ---- Sensitivity: 0.2 A/V, then the decades 1e-2 .. 1e-11 A/V.

constexpr std::array<float, 11> kSensitivities = {0.2f, 1e-2f, 1e-3f, 1e-4f, 1e-5f,  1e-6f,
                                                  1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f};

// A single channel: the dialogs edit sensIndex, and the list turns it into sensitivity. Index 0 is
// 0.2 and index 5 is 1e-6. The list and kLadder must keep the same length and order, since one
// maps index to value and the other value to index.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kSensitivities},
};

// Both parts serve the same call: the route brings back sensIndex, and the channel then yields the
// matching sensitivity.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Decade, nearest (the tie just above half the upper rung).
constexpr std::array<series::Rung, 11> kLadder{{
    {0.2f, 0.05001},
    {1e-2f, 0.005001},
    {1e-3f, 5.001e-4},
    {1e-4f, 5.001e-5},
    {1e-5f, 5.001e-6},
    {1e-6f, 5.001e-7},
    {1e-7f, 5.001e-8},
    {1e-8f, 5.001e-9},
    {1e-9f, 5.001e-10},
    {1e-10f, 5.001e-11},
    {1e-11f, 5.001e-12},
}};

// ---- Normaliser.

using series::Techniques;

// When the period is too short for its pulse, this series changes the width and leaves the period
// as entered. Switching to ShortPeriod::RaisePeriod would lengthen every scan with such a setting.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Only cycleTime is named; the other members keep the defaults of the type. The time of a
// measurement is taken as cycles divided by frequency, so 10 cycles at 2 Hz count as 5 s.
constexpr ImpedanceTimeForm kImpedanceTime{.cycleTime = CycleTime::CyclesOverFrequency};

// For these two the user enters highE and lowE, and the scan is fitted to them.
constexpr Techniques kWindowFromLimits = Techniques::Of({TechId::CV, TechId::CA});
// Techniques whose limits are typed in and need no more than the right order. Together with the
// two above they are exactly the six in the AllBut list of the normaliser, so each technique meets
// one window rule. A technique added to either set must be added there too.
constexpr Techniques kLimitsInOrder = Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP});
// These four share the 1 ms grids for increment, widths and period. Members that a technique does
// not offer are put on the grid as well, for example pulseWidth2 after a DPV edit. PulseTiming
// itself covers only DPV and NPV; DNPV has a timing rule of its own.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// Both get the same grid for the increment, the same steps of frequency and the same floor for the
// sample period.
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

// Potentials are treated first, because the window rules read them. The grids come before the
// timing rules, so those compare widths and periods that are already rounded. For A.C. the
// frequency is lowered to a 1-2-5 value, for instance 300 to 200 Hz, before the sample period is
// checked. CP orders its limits and then sets its interval. HMV, IMP, IMPT and SSTEP have no
// route, so their rules act on sets that were filled without a dialog here.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // Potential window.
    {kWindowFromLimits, &ScanWindow<S>},
    {kLimitsInOrder, &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &HalfStepTimeInterval<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids.
    {Techniques::Of({TechId::CV, TechId::LSV}), &SweepInterval<S>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {kAcVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &SnapImpedanceRange<S, kDecadesTo100kHz>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Pulse timing and frequencies.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {kAcVoltammetries, &LowerToOneTwoFive<&S::frequency>},
    {kAcVoltammetries, &SamplePeriodFloor<S, 2.1, 2.0f>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
};

}  // namespace

// Opens the dialog named by the route of the current technique and works directly on this object,
// with no copy kept here. A caller that may need the former values has to save them first.
int CParamZi::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Needed after members were changed without the dialog, for example from stored data. The result
// depends on the technique, so that member has to be set before the call.
void CParamZi::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Takes the first rung whose bound the value exceeds: 0.06 is above 0.05001 and gives index 0,
// while 0.03 is not but exceeds 0.005001 and gives index 1. It is the reverse of the lookup in
// kChannels, for a set whose sensitivity was given as a number.
void CParamZi::SensitivityToIndex()
{
    series::SnapToLadder({kLadder}, sensitivity, sensIndex);
}
