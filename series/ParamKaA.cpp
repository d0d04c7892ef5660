/*
 * Edits a CParamKaA record through the dialog of its technique, where QCM recording, the auxiliary
 * signal and high resolution can exclude one another. A route picks the dialog and its row table;
 * for CV, LSV, CA, i-t, CP and OCPT it also names limits to run beforehand. After OK the rows
 * bring the edited values back, then hooks at the end of the table update dependent members, clear
 * switches that the scan rate or sample interval rules out, and settle priority between those
 * still on. Normalising and the sensitivity lookup are separate calls on the same record.
 */
#include "series/ParamKaA.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/KaNormaliser.h"
#include "series/SecondGroupScales.h"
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
#include "techdlg/HydrodynamicDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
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

using S = CParamKaA;
using series::Bind;
using series::kCase;
using namespace series::rule;

// Goes with a sweepSegments row, which here means the CV, Tafel, CA and CP tables; a new table
// with that row needs the hook too, or segments keeps its old count.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// The i-t rows carry sampleInterval only; this passes the edited interval on to
// sampleIntervalUsed.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- The switch limits and their priority. Before the dialog is built only the limits marked
// for both sides run; after OK every limit of the row runs, then its priority rules (QCM before
// the auxiliary signal before high resolution). A limit only ever clears a switch.

void SweepLimitsBefore(S& set)
{
    ClearWhenAbove<&S::autoSens, &S::scanRate, 0.010001>(set);
    // A rate of 0.25 V/s keeps QCM recording and 0.3 clears it.
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 0.25001>(set);
}

void SweepLimitsAfter(S& set)
{
    // The two limits are repeated because the user may have raised the rate or ticked a switch in
    // the dialog.
    SweepLimitsBefore(set);
    // The auxiliary signal and high resolution are tested only after OK, so the dialog can open
    // with either still ticked at a rate that will clear it.
    ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>(set);
    ClearWhenAbove<&S::highResAdc, &S::scanRate, 0.500001>(set);
    // Priority must follow the rate limits. At 0.3 V/s with all three on, the limits clear QCM and
    // the auxiliary signal, and high resolution survives. Were the priority rules run first, QCM
    // would clear high resolution and then be cleared itself, leaving none on.
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
    ClearWhenOn<&S::highResAdc, &S::qcmOn>(set);
    // Takes effect only when QCM is off, since QCM has otherwise cleared both switches already. At
    // most one of the three is on after this line.
    ClearWhenOn<&S::highResAdc, &S::auxInputOn>(set);
}

// Chronoamperometry and chronopotentiometry: QCM and auxiliary recording from 5 ms.
void StepIntervalLimits(S& set)
{
    // The limit is a little under 5 ms: 0.005 held as a float is slightly smaller than 0.005, so
    // an exact limit could clear both switches at 5 ms.
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>(set);
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>(set);
}

// The chronoamperometry priority also clears the high-resolution switch, which its dialog does
// not show.
void ChronoamperometryLimitsAfter(S& set)
{
    // The interval limits come first so that a QCM switch ruled out by a short interval cannot
    // clear the others before it goes off.
    StepIntervalLimits(set);
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
    // Only QCM clears high resolution here: with QCM off and the auxiliary signal on, highResAdc
    // keeps its value, unlike in the sweep and i-t rules.
    ClearWhenOn<&S::highResAdc, &S::qcmOn>(set);
}

void QcmIntervalLimit(S& set)
{
    // Serves i-t before its dialog and OCPT both before and after; ItLimitsAfter also starts with
    // it.
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.004999>(set);
}

void ItLimitsAfter(S& set)
{
    QcmIntervalLimit(set);
    ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>(set);
    // High resolution has a lower limit than the other two. At 3 ms with all three on, QCM and the
    // auxiliary signal are cleared and high resolution stays; at 1 ms all three go.
    ClearWhenBelow<&S::highResAdc, &S::sampleInterval, 0.0019999>(set);
    // From 5 ms upwards all three can pass the limits, and then QCM alone stays on.
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
    ClearWhenOn<&S::highResAdc, &S::qcmOn>(set);
    ClearWhenOn<&S::highResAdc, &S::auxInputOn>(set);
}

void PotentiometryLimitsAfter(S& set)
{
    StepIntervalLimits(set);
    // highResAdc is neither tested nor cleared for chronopotentiometry, whose table has no row for
    // it.
    ClearWhenOn<&S::auxInputOn, &S::qcmOn>(set);
}

// The QCM technique records the crystal and applies no priority.
// ---- Exchange rows, in the exchange order.

using CvKaA = Bind<S, CCvKaA>;
// SweepLimitsAfter has to follow the scanRate row and the four switch rows, as it reads the rate
// and may clear any of those switches.
constexpr auto kCvKaA = std::to_array({
    CvKaA::Value<&S::initE, &CCvKaA::m_initE>(134),
    CvKaA::Value<&S::highE, &CCvKaA::m_highE>(149),
    CvKaA::Value<&S::lowE, &CCvKaA::m_lowE>(150),
    CvKaA::Count<&S::initPolarity, &CCvKaA::m_initPolarity>(436),
    CvKaA::Value<&S::scanRate, &CCvKaA::m_scanRate>(137),
    CvKaA::Count<&S::sweepSegments, &CCvKaA::m_sweepSegments>(128),
    CvKaA::Value<&S::sampleInterval, &CCvKaA::m_sampleInterval>(138),
    CvKaA::Value<&S::quietTime, &CCvKaA::m_quietTime>(139),
    CvKaA::Value<&S::sensIndex, &CCvKaA::m_sensIndex>(321),
    CvKaA::Value<&S::autoSens, &CCvKaA::m_autoSens>(523),
    CvKaA::Value<&S::qcmOn, &CCvKaA::m_qcmOn>(1113),
    CvKaA::Value<&S::completeCycles, &CCvKaA::m_completeCycles>(1069),
    CvKaA::Value<&S::auxInputOn, &CCvKaA::m_auxInputOn>(1062),
    CvKaA::Value<&S::highResAdc, &CCvKaA::m_highResolutionAdc>(1111),
    CvKaA::HookOut<SegmentsFollowSweepSegments>(),
    CvKaA::HookOut<&SweepLimitsAfter>(),
});

using LsvKaA = Bind<S, CLsvKaA>;
constexpr auto kLsvKaA = std::to_array({
    LsvKaA::Value<&S::initE, &CLsvKaA::m_initE>(134),
    LsvKaA::Value<&S::finalE, &CLsvKaA::m_finalE>(135),
    LsvKaA::Value<&S::scanRate, &CLsvKaA::m_scanRate>(137),
    LsvKaA::Value<&S::sampleInterval, &CLsvKaA::m_sampleInterval>(138),
    LsvKaA::Value<&S::quietTime, &CLsvKaA::m_quietTime>(139),
    LsvKaA::Value<&S::sensIndex, &CLsvKaA::m_sensIndex>(321),
    LsvKaA::Value<&S::autoSens, &CLsvKaA::m_autoSens>(523),
    LsvKaA::Value<&S::qcmOn, &CLsvKaA::m_qcmOn>(1113),
    LsvKaA::Value<&S::auxInputOn, &CLsvKaA::m_auxInputOn>(1062),
    LsvKaA::Value<&S::highResAdc, &CLsvKaA::m_highResolutionAdc>(1111),
    LsvKaA::HookOut<&SweepLimitsAfter>(),
});

using TafelKiA = Bind<S, CTafelKiA>;
// Automatic sensitivity has no rate limit here: at 0.1 V/s it stays on, whereas the CV and LSV
// hooks would clear it.
constexpr auto kTafelKiA = std::to_array({
    TafelKiA::Value<&S::initE, &CTafelKiA::m_initE>(134),
    TafelKiA::Value<&S::finalE, &CTafelKiA::m_finalE>(135),
    TafelKiA::Count<&S::sweepSegments, &CTafelKiA::m_sweepSegments>(128),
    TafelKiA::Value<&S::holdTime, &CTafelKiA::m_holdTime>(278),
    TafelKiA::Value<&S::scanRate, &CTafelKiA::m_scanRate>(137),
    TafelKiA::Value<&S::quietTime, &CTafelKiA::m_quietTime>(139),
    TafelKiA::Value<&S::sensIndex, &CTafelKiA::m_sensIndex>(321),
    TafelKiA::Value<&S::autoSens, &CTafelKiA::m_autoSens>(523),
    TafelKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using CaKaA = Bind<S, CCaKaA>;
// There is no highResAdc row, so a value left on by another technique reaches the limits hook
// unchanged and is cleared there if QCM recording is on.
constexpr auto kCaKaA = std::to_array({
    CaKaA::Value<&S::initE, &CCaKaA::m_initE>(134),
    CaKaA::Value<&S::highE, &CCaKaA::m_highE>(149),
    CaKaA::Value<&S::lowE, &CCaKaA::m_lowE>(150),
    CaKaA::Count<&S::sweepSegments, &CCaKaA::m_steps>(128),
    CaKaA::Value<&S::sampleInterval, &CCaKaA::m_sampleInterval>(138),
    CaKaA::Value<&S::pulseWidth, &CCaKaA::m_pulseWidth>(152),
    CaKaA::Value<&S::quietTime, &CCaKaA::m_quietTime>(139),
    CaKaA::Value<&S::sensIndex, &CCaKaA::m_sensIndex>(321),
    CaKaA::Count<&S::initPolarity, &CCaKaA::m_polarityIndex>(436),
    CaKaA::Value<&S::qcmOn, &CCaKaA::m_qcmOn>(1113),
    CaKaA::Value<&S::auxInputOn, &CCaKaA::m_auxRecording>(1062),
    CaKaA::HookOut<SegmentsFollowSweepSegments>(),
    CaKaA::HookOut<&ChronoamperometryLimitsAfter>(),
});

// Automatic sensitivity and QCM recording go through without a limit here.
using AcvKaa = Bind<S, CAcvKaa>;
// impBias carries this dialog's DC current bias choice. With no hook at the end, the table adjusts
// none of the values it brings back.
constexpr auto kAcvKaa = std::to_array({
    AcvKaa::Value<&S::initE, &CAcvKaa::m_initE>(134),
    AcvKaa::Value<&S::finalE, &CAcvKaa::m_finalE>(135),
    AcvKaa::Value<&S::incrE, &CAcvKaa::m_incrE>(153),
    AcvKaa::Value<&S::amplitude, &CAcvKaa::m_amplitude>(154),
    AcvKaa::Value<&S::frequency, &CAcvKaa::m_frequency>(157),
    AcvKaa::Value<&S::pulsePeriod, &CAcvKaa::m_pulsePeriod>(156),
    AcvKaa::Value<&S::quietTime, &CAcvKaa::m_quietTime>(139),
    AcvKaa::Value<&S::sensIndex, &CAcvKaa::m_sensIndex>(321),
    AcvKaa::Value<&S::autoSens, &CAcvKaa::m_autoSens>(523),
    AcvKaa::Value<&S::impBias, &CAcvKaa::m_biasDcCurrent>(1338),
    AcvKaa::Value<&S::qcmOn, &CAcvKaa::m_qcmOn>(1113),
});

using ItKaA = Bind<S, CItKaA>;
// The interval and the three switches have to be back before ItLimitsAfter runs, or it would judge
// the old settings.
constexpr auto kItKaA = std::to_array({
    ItKaA::Value<&S::initE, &CItKaA::m_initE>(134),
    ItKaA::Value<&S::runTime, &CItKaA::m_runTime>(158),
    ItKaA::Value<&S::sampleInterval, &CItKaA::m_sampleInterval>(138),
    ItKaA::Value<&S::quietTime, &CItKaA::m_quietTime>(139),
    ItKaA::Value<&S::scalesDuringRun, &CItKaA::m_scalesIndex>(377),
    ItKaA::Value<&S::sensIndex, &CItKaA::m_sensIndex>(321),
    ItKaA::Value<&S::qcmOn, &CItKaA::m_qcmOn>(1113),
    ItKaA::Value<&S::auxInputOn, &CItKaA::m_auxRecording>(1062),
    ItKaA::Value<&S::highResAdc, &CItKaA::m_highResAdc>(1111),
    ItKaA::HookOut<IntervalUsedFollowsInterval>(),
    ItKaA::HookOut<&ItLimitsAfter>(),
});

using BeKaA = Bind<S, CBeKaA>;
// holdTime carries the pre-electrolysis time here and the hold time in the Tafel dialog, so both
// dialogs edit one stored value.
constexpr auto kBeKaA = std::to_array({
    BeKaA::Value<&S::initE, &CBeKaA::m_electrolysisE>(134),
    BeKaA::Value<&S::sampleInterval, &CBeKaA::m_dataStorageInterval>(138),
    BeKaA::Value<&S::endCurrentRatio, &CBeKaA::m_endCurrentRatio>(477),
    BeKaA::Value<&S::preelectrolysisE, &CBeKaA::m_preelectrolysisE>(503),
    BeKaA::Value<&S::holdTime, &CBeKaA::m_preelectrolysisTime>(504),
    BeKaA::Value<&S::sensIndex, &CBeKaA::m_sensIndex>(321),
    BeKaA::Value<&S::autoSens, &CBeKaA::m_autoSens>(523),
});

// The current-switching word is the dialog's radio group (Potential first).
using CpKaA = Bind<S, CCpKaA>;
// levelT is exchanged element by element, 0 cathodic and 1 anodic, while highE and lowE, the sweep
// ends in CV, hold the potential limits.
constexpr auto kCpKaA = std::to_array({
    CpKaA::Value<&S::current1, &CCpKaA::m_cathodicCurrent>(449),
    CpKaA::Value<&S::current2, &CCpKaA::m_anodicCurrent>(450),
    CpKaA::Value<&S::highE, &CCpKaA::m_highELimit>(149),
    CpKaA::Value<&S::lowE, &CCpKaA::m_lowELimit>(150),
    CpKaA::Value<&S::levelT, &CCpKaA::m_cathodicTime>(524, 0),
    CpKaA::Value<&S::levelT, &CCpKaA::m_anodicTime>(525, 1),
    CpKaA::Count<&S::initPolarity, &CCpKaA::m_polarityIndex>(377),
    CpKaA::Count<&S::sweepSegments, &CCpKaA::m_segments>(128),
    CpKaA::Value<&S::sampleInterval, &CCpKaA::m_dataStorageInterval>(138),
    CpKaA::Value<&S::qcmOn, &CCpKaA::m_qcmOn>(1113),
    CpKaA::Value<&S::currentSwitchMode, &CCpKaA::m_switchPriority>(201),
    CpKaA::Value<&S::auxInputOn, &CCpKaA::m_auxRecording>(1062),
    CpKaA::HookOut<SegmentsFollowSweepSegments>(),
    CpKaA::HookOut<&PotentiometryLimitsAfter>(),
});

using OcptKaA = Bind<S, COcptKaA>;
// QCM recording is the only switch in this dialog, so one interval limit is enough and no priority
// rule follows: 4 ms clears it, 5 ms keeps it.
constexpr auto kOcptKaA = std::to_array({
    OcptKaA::Value<&S::runTime, &COcptKaA::m_runTime>(158),
    OcptKaA::Value<&S::sampleInterval, &COcptKaA::m_sampleInterval>(138),
    OcptKaA::Value<&S::highE, &COcptKaA::m_highELimit>(149),
    OcptKaA::Value<&S::lowE, &COcptKaA::m_lowELimit>(150),
    OcptKaA::Value<&S::qcmOn, &COcptKaA::m_qcmOn>(1113),
    OcptKaA::HookOut<&QcmIntervalLimit>(),
});

// ---- Routing: one dialog per technique; the limits marked for both sides also run before the
// dialog is built.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKaA, kCvKaA>, nullptr, &SweepLimitsBefore},
    {TechId::LSV, &kCase<S, CLsvKaA, kLsvKaA>, nullptr, &SweepLimitsBefore},
    {TechId::SCV, &kCase<S, CScvKiA, series::shared::kScvKiARows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, kTafelKiA>},
    {TechId::CA, &kCase<S, CCaKaA, kCaKaA>, nullptr, &StepIntervalLimits},
    {TechId::CC, &kCase<S, CCcKiA, series::shared::kCcKiARows<S>>},
    {TechId::DPV, &kCase<S, CDpvKi, series::shared::kDpvKiRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKi, series::shared::kNpvKiRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKi, series::shared::kSwvKiRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKaa, kAcvKaa>},
    {TechId::SHACV, &kCase<S, CShacvKiB, series::shared::kShacvKiBRows<S>>},
    {TechId::IT, &kCase<S, CItKaA, kItKaA>, nullptr, &QcmIntervalLimit},
    {TechId::BE, &kCase<S, CBeKaA, kBeKaA>},
    {TechId::HMV, &kCase<S, CHmvKi, series::shared::kHmvKiRows<S>>},
    {TechId::IMP, &kCase<S, CImpKiA, series::shared::kImpKiARows<S>>},
    {TechId::CP, &kCase<S, CCpKaA, kCpKaA>, nullptr, &StepIntervalLimits},
    {TechId::PSA, &kCase<S, CPsaKi, series::shared::kPsaKiRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKi, series::shared::kImptKiRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKi, series::shared::kDpaKiRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKi, series::shared::kTpaKiRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKi, series::shared::kDdpaKiRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, series::shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKi, series::shared::kDnpvKiRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKaA, kOcptKaA>, nullptr, &QcmIntervalLimit},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::IMPE, &kCase<S, CImpEKi, series::shared::kImpEKiRows<S>>},
    {TechId::STEP, &kCase<S, CStepKiB, series::shared::kStepKiBRows<S>>},
    {TechId::QCM, &kCase<S, CQcm, series::shared::kQcmRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsTwelveStepRows<S>>},
};

// ---- Sensitivity: 34 rungs m x 10^-(1 + i div 3), m = 1, 0.5, 0.2, snapping up.

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, series::second::kOneTwoFiveValues},
};

// Index 20 has 20 div 3 = 6 and remainder 2, which selects the third multiplier: 0.2 x 10^-7 =
// 2e-8.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

}  // namespace

int CParamKaA::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamKaA::NormalizeParameters()
{
    // Runs the same step template as CParamKa, instantiated for this record, so a member that a
    // step names must exist in both classes.
    series::Normalise<S>(*this, series::ka::kNormaliser<S>);
}

void CParamKaA::SensitivityToIndex()
{
    // Works from the value to the index: 3e-9 lies between the rungs 2e-9 and 5e-9 and snaps up to
    // 5e-9, index 22.
    series::SnapToLadder({series::second::kOneTwoFiveLadder}, sensitivity, sensIndex);
}
