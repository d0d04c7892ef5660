/*
 * Ties one parameter set to the technique dialogs, the sensitivity ladder and the normaliser
 * shared by the series; nearly everything here is constexpr tables that the four short methods at
 * the end hand to shared routines. Editing picks a route by technique, may clear recording
 * switches, and moves values through exchange rows whose closing hooks copy dependent fields and
 * apply the limits again. Normalising walks a list of steps, each bound to a group of techniques.
 * The sensitivity exists both as an index and as a value, so the decade table for one direction
 * and the ladder for the other must list the same rungs in the same order.
 */
#include "series/ParamKaB.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesRulesWindows.h"
#include "series/SeriesWarning.h"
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
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/IpadDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/LsvDialogsOther.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/PsaDialogs.h"
#include "techdlg/SecondHarmonicDialogs.h"
#include "techdlg/SingleTechniqueDialogs.h"
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamKaB;
using series::Bind;
using series::kCase;
using namespace series::rule;

// Copies the edited sweep count into segments, so the dialogs that exchange just sweepSegments
// (CV, CA and CP) leave both fields equal after OK.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// Does the same for the sample interval in IT, whose dialog edits sampleInterval while
// sampleIntervalUsed has no row of its own.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- Corrections around the dialogs: the column before the dialog runs on the set before it is
// built (and stays after Cancel); after OK the row's corrections run on the edited values. They
// only ever clear a switch.

void CyclicLimitsBefore(S& set)
{
    // The limit is on points per second, not on scan rate alone. At 0.01 V/s with a point every
    // 0.001 V the rate is 10 and automatic sensitivity stays; at 0.02 V/s it is 20 and the switch
    // is cleared.
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>(set);
    // A set with both recordings on can still reach the dialog, because the choice between them is
    // made after OK and not here.
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.25001>(set);
}

// QCM recording wins over the auxiliary signal.
void CyclicLimitsAfter(S& set)
{
    // The limits run again because the user may have raised the scan rate, narrowed the interval
    // or ticked a switch in the dialog.
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>(set);
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.2500001>(set);
    // Example: at 0.1 V/s with both recordings ticked, both pass the rate limits and this line
    // then drops the auxiliary signal. At 0.3 V/s both are already off when it runs.
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
}

// LSV counterpart of the cyclic limits. A scan rate of 0.25 V/s keeps both recordings, 0.3 V/s
// clears both.
void LinearLimitsBefore(S& set)
{
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>(set);
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.25001>(set);
}

// Both recordings may stay on together here.
void LinearLimitsAfter(S& set)
{
    ClearWhenPointRateAbove<&S::autoSens, 10.001>(set);
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>(set);
    // No exclusion follows, so at 0.1 V/s an LSV run keeps both recordings where a CV run would
    // keep QCM alone.
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.2500001>(set);
}

// Limits for techniques whose sample interval is a time. IT uses them before and after its dialog;
// CA uses them before, and after it through ChronoamperometryLimitsAfter.
void StepLimits(S& set)
{
    // The bound sits just under 5 ms because 0.005 stored as a float is about 0.00499999989.
    // Compared with exactly 0.005, the permitted interval itself would count as too short and
    // clear the switch.
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>(set);
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>(set);
}

// CA adds an exclusion that IT does not have: at an interval of 0.01 s with both recordings
// ticked, CA keeps QCM alone while IT keeps both.
void ChronoamperometryLimitsAfter(S& set)
{
    StepLimits(set);
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
}

// CP accepts shorter intervals than CA and IT for the auxiliary signal: 0.5 ms still passes,
// against 5 ms there.
void PotentiometryLimitsBefore(S& set)
{
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.00049999>(set);
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.0009999>(set);
}

// The auxiliary signal wins over QCM recording.
void PotentiometryLimitsAfter(S& set)
{
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.0004999>(set);
    // After OK the QCM bound is 5 ms, higher than the 1 ms used before the dialog. With an
    // interval of 0.002 s a set opens with QCM recording still on, and OK then clears it.
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>(set);
    // The opposite priority to CV and CA: at 0.01 s with both ticked, both pass their limits and
    // QCM recording is the one dropped. Swapping the two arguments would reverse that choice.
    ClearWhenOn<&S::qcmOn, &S::auxInputOn>(set);
}

// Kept as a function pointer because OCPT needs the same check twice, as the correction before its
// dialog and as the closing hook of its rows. Both places therefore share one bound.
constexpr auto QcmIntervalLimit = &ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>;

// Sweep-step functions record the auxiliary signal only while every scan rate is at most 0.2 V/s
// and the step sample interval at least 5 ms.
void SweepStepAuxiliaryLimits(S& set)
{
    // Looks at the whole stepRate array, so a single step at 0.3 V/s clears the switch even if the
    // other five run at 0.1 V/s. The margin above 0.2 matters because 0.2 stored as a float lies
    // slightly over 0.2.
    ClearWhenAnyAbove<&S::auxInputOn, &S::stepRate, 0.2001>(set);
    // In this technique runTime carries the sample interval of the steps and not a duration, which
    // is why it is compared with 5 ms. The sampleInterval field is exchanged separately and is not
    // limited here.
    ClearWhenBelow<&S::auxInputOn, &S::runTime, 0.004999>(set);
}

// ---- Exchange rows, in the exchange order.

using CvKaB = Bind<S, CCvKaB>;
// The hooks stand after the value rows, since they work on what the user entered. Placed ahead of
// the rows for sweepSegments or scanRate, they would read the values from before the dialog.
constexpr auto kCvKaB = std::to_array({
    CvKaB::Value<&S::initE, &CCvKaB::m_initE>(134),
    CvKaB::Value<&S::highE, &CCvKaB::m_highE>(149),
    CvKaB::Value<&S::lowE, &CCvKaB::m_lowE>(150),
    CvKaB::Value<&S::finalE, &CCvKaB::m_finalE>(135),
    CvKaB::Value<&S::scanRate, &CCvKaB::m_scanRate>(137),
    CvKaB::Count<&S::sweepSegments, &CCvKaB::m_sweepSegments>(128),
    CvKaB::Value<&S::sampleInterval, &CCvKaB::m_sampleInterval>(138),
    CvKaB::Value<&S::quietTime, &CCvKaB::m_quietTime>(139),
    CvKaB::Value<&S::sensIndex, &CCvKaB::m_sensIndex>(321),
    CvKaB::Count<&S::initPolarity, &CCvKaB::m_initPolarity>(436),
    CvKaB::Value<&S::autoSens, &CCvKaB::m_autoSens>(523),
    CvKaB::Value<&S::finalEOn, &CCvKaB::m_finalEOn>(1461),
    CvKaB::Value<&S::auxInputOn, &CCvKaB::m_auxInputOn>(1062),
    CvKaB::Value<&S::qcmOn, &CCvKaB::m_qcmOn>(1113),
    CvKaB::HookOut<SegmentsFollowSweepSegments>(),
    CvKaB::HookOut<&CyclicLimitsAfter>(),
});

using LsvKaB = Bind<S, CLsvKaB>;
// The dialog exchanges neither highE nor lowE; for LSV the normaliser derives that window from
// initE and finalE. Code that reads the window after an edit therefore depends on the set having
// been normalised.
constexpr auto kLsvKaB = std::to_array({
    LsvKaB::Value<&S::initE, &CLsvKaB::m_initE>(134),
    LsvKaB::Value<&S::finalE, &CLsvKaB::m_finalE>(135),
    LsvKaB::Value<&S::scanRate, &CLsvKaB::m_scanRate>(137),
    LsvKaB::Value<&S::sampleInterval, &CLsvKaB::m_sampleInterval>(138),
    LsvKaB::Value<&S::quietTime, &CLsvKaB::m_quietTime>(139),
    LsvKaB::Value<&S::sensIndex, &CLsvKaB::m_sensIndex>(321),
    LsvKaB::Value<&S::autoSens, &CLsvKaB::m_autoSens>(523),
    LsvKaB::Value<&S::auxInputOn, &CLsvKaB::m_auxInputOn>(1062),
    LsvKaB::Value<&S::qcmOn, &CLsvKaB::m_qcmOn>(1113),
    LsvKaB::Value<&S::ocpAsCenterE, &CLsvKaB::m_ocpAsCenter>(1114),
    LsvKaB::HookOut<&LinearLimitsAfter>(),
});

using CaKaB = Bind<S, CCaKaB>;
// The number of steps travels in sweepSegments, the field that holds the sweep count in CV, and
// the first hook copies it on to segments.
constexpr auto kCaKaB = std::to_array({
    CaKaB::Value<&S::initE, &CCaKaB::m_initE>(134),
    CaKaB::Value<&S::highE, &CCaKaB::m_highE>(149),
    CaKaB::Value<&S::lowE, &CCaKaB::m_lowE>(150),
    CaKaB::Count<&S::sweepSegments, &CCaKaB::m_steps>(128),
    CaKaB::Value<&S::sampleInterval, &CCaKaB::m_sampleInterval>(138),
    CaKaB::Value<&S::pulseWidth, &CCaKaB::m_pulseWidth>(152),
    CaKaB::Value<&S::quietTime, &CCaKaB::m_quietTime>(139),
    CaKaB::Value<&S::sensIndex, &CCaKaB::m_sensIndex>(321),
    CaKaB::Count<&S::initPolarity, &CCaKaB::m_polarityIndex>(436),
    CaKaB::Value<&S::auxInputOn, &CCaKaB::m_auxRecording>(1062),
    CaKaB::Value<&S::qcmOn, &CCaKaB::m_qcmOn>(1113),
    CaKaB::HookOut<SegmentsFollowSweepSegments>(),
    CaKaB::HookOut<&ChronoamperometryLimitsAfter>(),
});

// The dialog is told the list of the twelve decades without the charge entries.
constexpr auto kCcKiC = series::shared::TellingList<S, CCcKiC, &CCcKiC::m_sensList, 3>(series::shared::kCcKiCRows<S>);

using AcvKaB = Bind<S, CAcvKaB>;
// Neither these rows nor the ACV route carry a correction, so qcmOn comes back as the user ticked
// it, whatever the other values are.
constexpr auto kAcvKaB = std::to_array({
    AcvKaB::Value<&S::initE, &CAcvKaB::m_initE>(134),
    AcvKaB::Value<&S::finalE, &CAcvKaB::m_finalE>(135),
    AcvKaB::Value<&S::incrE, &CAcvKaB::m_incrE>(153),
    AcvKaB::Value<&S::amplitude, &CAcvKaB::m_amplitude>(154),
    AcvKaB::Value<&S::frequency, &CAcvKaB::m_frequency>(157),
    AcvKaB::Value<&S::pulsePeriod, &CAcvKaB::m_pulsePeriod>(156),
    AcvKaB::Value<&S::quietTime, &CAcvKaB::m_quietTime>(139),
    AcvKaB::Value<&S::sensIndex, &CAcvKaB::m_sensIndex>(321),
    AcvKaB::Value<&S::autoSens, &CAcvKaB::m_autoSens>(523),
    AcvKaB::Value<&S::impBias, &CAcvKaB::m_biasDcCurrent>(1338),
    AcvKaB::Value<&S::qcmOn, &CAcvKaB::m_qcmOn>(1113),
});

using ItKaB = Bind<S, CItKaB>;
// The route applies StepLimits before the dialog as well, so a switch that an interval of, say,
// 0.002 s rules out is off when the dialog opens and is cleared again if the user ticks it without
// lengthening the interval.
constexpr auto kItKaB = std::to_array({
    ItKaB::Value<&S::initE, &CItKaB::m_initE>(134),
    ItKaB::Value<&S::runTime, &CItKaB::m_runTime>(158),
    ItKaB::Value<&S::sampleInterval, &CItKaB::m_sampleInterval>(138),
    ItKaB::Value<&S::quietTime, &CItKaB::m_quietTime>(139),
    ItKaB::Value<&S::scalesDuringRun, &CItKaB::m_scalesIndex>(377),
    ItKaB::Value<&S::sensIndex, &CItKaB::m_sensIndex>(321),
    ItKaB::Value<&S::auxInputOn, &CItKaB::m_auxRecording>(1062),
    ItKaB::Value<&S::qcmOn, &CItKaB::m_qcmOn>(1113),
    ItKaB::HookOut<IntervalUsedFollowsInterval>(),
    ItKaB::HookOut<&StepLimits>(),
});

using CpKaB = Bind<S, CCpKaB>;
// Four times share the levelT array: elements 0 and 1 are the cathodic and anodic times, 2 and 3
// the hold times at the high and low limit. The second argument of a row picks the element. The
// normaliser zeroes elements 2 and 3 for CP while the auxiliary signal is on, so renumbering them
// here means changing that step too.
constexpr auto kCpKaB = std::to_array({
    CpKaB::Value<&S::current1, &CCpKaB::m_cathodicCurrent>(449),
    CpKaB::Value<&S::current2, &CCpKaB::m_anodicCurrent>(450),
    CpKaB::Value<&S::highE, &CCpKaB::m_highELimit>(149),
    CpKaB::Value<&S::levelT, &CCpKaB::m_highEHoldTime>(1550, 2),
    CpKaB::Value<&S::lowE, &CCpKaB::m_lowELimit>(150),
    CpKaB::Value<&S::levelT, &CCpKaB::m_lowEHoldTime>(1551, 3),
    CpKaB::Value<&S::levelT, &CCpKaB::m_cathodicTime>(524, 0),
    CpKaB::Value<&S::levelT, &CCpKaB::m_anodicTime>(525, 1),
    CpKaB::Count<&S::initPolarity, &CCpKaB::m_polarityIndex>(377),
    CpKaB::Count<&S::sweepSegments, &CCpKaB::m_segments>(128),
    CpKaB::Value<&S::sampleInterval, &CCpKaB::m_dataStorageInterval>(138),
    CpKaB::Value<&S::currentSwitchMode, &CCpKaB::m_switchPriority>(201),
    CpKaB::Value<&S::auxInputOn, &CCpKaB::m_auxRecording>(1062),
    CpKaB::Value<&S::qcmOn, &CCpKaB::m_qcmOn>(1113),
    CpKaB::HookOut<SegmentsFollowSweepSegments>(),
    CpKaB::HookOut<&PotentiometryLimitsAfter>(),
});

using OcptKab = Bind<S, COcptKab>;
// highE and lowE are limits typed by the user here, not a scan window, so the normaliser puts them
// in order for OCPT instead of deriving them from initE and finalE.
constexpr auto kOcptKab = std::to_array({
    OcptKab::Value<&S::runTime, &COcptKab::m_runTime>(158),
    OcptKab::Value<&S::sampleInterval, &COcptKab::m_sampleInterval>(138),
    OcptKab::Value<&S::highE, &COcptKab::m_highELimit>(149),
    OcptKab::Value<&S::lowE, &COcptKab::m_lowELimit>(150),
    OcptKab::Value<&S::qcmOn, &COcptKab::m_qcmOn>(1113),
    OcptKab::HookOut<QcmIntervalLimit>(),
});

// The auxiliary signal travels through the dialog's word without a control of its own.
using Ssf = Bind<S, CSsf>;
// In the array rows the first argument is the control, the second the element in the set and the
// third the element in the dialog. The rows run field by field while the control numbers run
// roughly step by step: step 1 uses 1070, 1071 and 1072 for its start, end and hold time. A
// changed index must be changed on both sides, or a step is read from one place and stored in
// another.
constexpr auto kSsf = std::to_array({
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1070, 0, 0),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1073, 1, 1),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1078, 2, 2),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1082, 3, 3),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1086, 4, 4),
    Ssf::Value<&S::stepInitE, &CSsf::m_stepInitE>(1090, 5, 5),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1071, 0, 0),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1074, 1, 1),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1079, 2, 2),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1083, 3, 3),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1087, 4, 4),
    Ssf::Value<&S::stepFinalE, &CSsf::m_stepFinalE>(1091, 5, 5),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(351, 0, 0),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(352, 1, 1),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(353, 2, 2),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(354, 3, 3),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(355, 4, 4),
    Ssf::Value<&S::stepRate, &CSsf::m_stepRate>(356, 5, 5),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1076, 0, 0),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1077, 1, 1),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1080, 2, 2),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1084, 3, 3),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1088, 4, 4),
    Ssf::Value<&S::levelE, &CSsf::m_levelE>(1092, 5, 5),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1072, 0, 0),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1075, 1, 1),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1081, 2, 2),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1085, 3, 3),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1089, 4, 4),
    Ssf::Value<&S::levelT, &CSsf::m_levelT>(1093, 5, 5),
    Ssf::Value<&S::initE, &CSsf::m_initE>(134),
    Ssf::Value<&S::sampleInterval, &CSsf::m_sampleInterval>(1094),
    Ssf::Value<&S::runTime, &CSsf::m_runTime>(1095),
    Ssf::Value<&S::quietTime, &CSsf::m_quietTime>(139),
    Ssf::Value<&S::sensIndex, &CSsf::m_sensIndex>(321),
    Ssf::Value<&S::auxInputOn, &CSsf::m_auxRecording>(0),
    Ssf::HookOut<&SweepStepAuxiliaryLimits>(),
});

// ---- Routing: one dialog per technique; the corrections of the column before the dialog run on
// the set before it is built.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKaB, kCvKaB>, nullptr, &CyclicLimitsBefore},
    {TechId::LSV, &kCase<S, CLsvKaB, kLsvKaB>, nullptr, &LinearLimitsBefore},
    {TechId::SCV, &kCase<S, CScvKiC, series::shared::kScvKiCRows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, series::shared::kTafelKiCRows<S>>},
    {TechId::CA, &kCase<S, CCaKaB, kCaKaB>, nullptr, &StepLimits},
    {TechId::CC, &kCase<S, CCcKiC, kCcKiC>},
    {TechId::DPV, &kCase<S, CDpvKiC, series::shared::kDpvKiCRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKiC, series::shared::kNpvKiCRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKiC, series::shared::kSwvKiCRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKaB, kAcvKaB>},
    {TechId::SHACV, &kCase<S, CShacvKiC, series::shared::kShacvKiCRows<S>>},
    {TechId::IT, &kCase<S, CItKaB, kItKaB>, nullptr, &StepLimits},
    {TechId::BE, &kCase<S, CBeKiC, series::shared::kBeKiCRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKiC, series::shared::kHmvKiCRows<S>>},
    {TechId::IMP, &kCase<S, CImpKiC, series::shared::kImpKiCRows<S>>},
    {TechId::CP, &kCase<S, CCpKaB, kCpKaB>, nullptr, &PotentiometryLimitsBefore},
    {TechId::PSA, &kCase<S, CPsaKiB, series::shared::kPsaKiBRows<S>>, nullptr, &SignCleared<&S::current1>},
    {TechId::IMPT, &kCase<S, CImptKiC, series::shared::kImptKiCRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKiC, series::shared::kDpaKiCRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKiC, series::shared::kTpaKiCRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, series::shared::kDdpaKiCRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrZaC, series::shared::kCpcrZaCRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, series::shared::kDnpvKiCRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKab, kOcptKab>, nullptr, QcmIntervalLimit},
    {TechId::SSF, &kCase<S, CSsf, kSsf>, nullptr, &SweepStepAuxiliaryLimits},
    {TechId::IMPE, &kCase<S, CImpeKiC, series::shared::kImpeKiCRows<S>>},
    {TechId::STEP, &kCase<S, CStepKiC, series::shared::kStepKiCRows<S>>},
    {TechId::QCM, &kCase<S, CQcm, series::shared::kQcmRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcsZaC, series::shared::kCpcsZaCRows<S>>},
    {TechId::IPAD, &kCase<S, CIpadKiC, series::shared::kIpadKiCRows<S>>},
    {TechId::ECN, &kCase<S, CEcnKiC, series::shared::kEcnKiCRows<S>>},
    {TechId::SMPL, &kCase<S, CSmpl, series::shared::kSmplRows<S>>},
};

// ---- Sensitivity: twelve decades.

constexpr std::array<float, 12> kDecades = {0.1f,  0.01f,  1e-3f,  1e-4f,  1e-5f,  1e-6f,
                                            1e-7f, 1e-8f,  1e-9f,  1e-10f, 1e-11f, 1e-12f};

// Links sensIndex, which the dialogs edit, to sensitivity: index 0 is 0.1 and index 5 is 1e-6. The
// order of kDecades must stay equal to that of kDecadeLadder, or an index turned into a value and
// back would land on another rung.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, kDecades},
};

// Holds all that differs from other series when editing. A new technique needs a line in kRoutes,
// and its exchange rows if no shared ones fit.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// Decades, snapping up: the boundary below rung 10^-k is 1.001 x 10^-(k+1).
constexpr std::array<series::Rung, 12> kDecadeLadder{{
    {0.1f, 0.01001},
    {0.01f, 0.001001},
    {1e-3f, 1.001e-4},
    {1e-4f, 1.001e-5},
    {1e-5f, 1.001e-6},
    {1e-6f, 1.001e-7},
    {1e-7f, 1.001e-8},
    {1e-8f, 1.001e-9},
    {1e-9f, 1.001e-10},
    {1e-10f, 1.001e-11},
    {1e-11f, 1.001e-12},
    {1e-12f, 1.001e-13},
}};

// ---- Warnings.

constexpr series::WarningText kWarnings[] = {
    {21, "Minimum sample interval 0.001V when scan rate is greater than 0.001V/s."},
    {22, "When scan potential range exceeds 6.5535V, sample interval 0.0005V is not valid. It is adjusted to 0.001V"},
    {23, "When scan potential range exceeds 6.5535V, sample interval 0.00015V is not valid. It is adjusted to 0.0002V"},
    {24, "Minimum sample interval 0.001V, if EQCM or Auxliary channel enabled or Auto sensitivity."},
};

// ---- Normaliser.

using series::Techniques;

// Applied to DPV and NPV. HalveWidth selects the variant in which the pulse width, rather than the
// period, gives way when the period is short.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Above 10.01 Hz the interval is at least 2 s; the run time is not adjusted.
constexpr ImpedanceTimeForm kImpedanceTime{.floor = 2.0f, .runTimeFloor = false};

// These four share the tolerances for increment, widths and period. Their timing orders differ:
// DPV and NPV use PulseTiming, DNPV has its own step, and SWV has none.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// For these two the sample interval is a potential in volts, as the warning texts show, while in
// IT, CA and CP it is a time. A rule for one kind must not be given to the other.
constexpr Techniques kSweeps = Techniques::Of({TechId::CV, TechId::LSV});

// Order matters: potentials are put on millivolts before a window is built from them, and pulse
// times get their tolerance before they are checked against each other. The window steps split the
// techniques without overlap, so the AllBut list has to repeat the six named above it. If CP were
// missing there, the limits the user typed would be replaced by a window from initE and finalE.
// For sweeps the interval floor comes first, so SweepInterval starts from an interval that already
// suits automatic sensitivity and the recordings.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // Window and polarity.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &ZeroElementsWhileOn<&S::auxInputOn, &S::levelT, 2, 3>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids and limits.
    {kSweeps, &SweepIntervalFloor<&CParamKaB::ShowParamWarning, 24, &S::autoSens, &S::auxInputOn, &S::qcmOn>},
    {kSweeps, &SweepInterval<S, &CParamKaB::ShowParamWarning>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT, TechId::OCPT}), &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT, TechId::OCPT}), &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &OrderFrequencies<S>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Orders of the pulse timings.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    // The point budget of multi-potential steps.
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &ShowTooManyPointsBox>},
};

}  // namespace

// Works on this object in place and passes on the shared routine's result. The technique member
// selects the route, so it must be set before the call.
int CParamKaB::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Applies the steps of kNormaliser whose group contains the current technique. It changes the set
// in place and can put messages on screen: numbered warnings for CV and LSV, and the box about too
// many points for STEP. Call it where a message may appear.
void CParamKaB::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

void CParamKaB::SensitivityToIndex()
{
    // Example: 5e-6 is above 1.001e-6, the boundary under rung 1e-5, so it gets index 4. A value
    // of 1e-6 is not above that boundary and gets index 5. The 0.1 percent margin keeps a decade
    // that float rounding has pushed slightly high on its own rung.
    series::SnapToLadder({kDecadeLadder, false}, sensitivity, sensIndex);
}

// Handed to the shared sweep rules as their way to report, so they show the texts of this series.
// The codes are a contract with those rules: 24 is named in the interval floor step of
// kNormaliser, while SweepInterval chooses its codes itself. Renumbering a row of kWarnings would
// detach its text.
void CParamKaB::ShowParamWarning(int code)
{
    series::ShowWarning(code, kWarnings);
}
