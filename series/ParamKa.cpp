/*
 * Lets the user edit a CParamKa record through the dialog of its technique. A route ties a
 * technique to a dialog class and a table of exchange rows, which carry members to the dialog and,
 * after OK, back again. For CV, LSV, CA, i-t and CP the route also names a switch limit to run
 * beforehand, and the same function closes the row table. Normalising and the value-to-index
 * lookup are separate entry points that hand this record to shared routines.
 */
#include "series/ParamKa.h"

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

using S = CParamKa;
using series::Bind;
using series::kCase;
using namespace series::rule;

// The CV, CA and CP dialogs exchange only sweepSegments, so their tables run this on the way out;
// without it segments would still hold the count from before the edit.
constexpr auto SegmentsFollowSweepSegments = &Follows<&S::segments, &S::sweepSegments>;
// Of the tables below only the i-t one runs this: its dialog edits sampleInterval, and
// sampleIntervalUsed has no row of its own.
constexpr auto IntervalUsedFollowsInterval = &Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// ---- The switch limits: each runs on the members before the dialog is built and again on the
// edited values after OK; they only ever clear a switch. A scan rate of exactly 1 V/s keeps QCM
// recording, a sample interval of exactly 1 ms does not.

void SweepSwitchLimits(S& set)
{
    // The two tests are independent: at 0.5 V/s automatic sensitivity goes off while QCM recording
    // stays on, and above 1.001 V/s both are cleared.
    ClearWhenAbove<&S::autoSens, &S::scanRate, 0.010001>(set);
    ClearWhenAbove<&S::qcmOn, &S::scanRate, 1.001>(set);
}

void StepSwitchLimit(S& set)
{
    // The limit sits just above 1 ms, so 0.001 clears the switch and 0.002 leaves it alone.
    // Chronoamperometry and i-t share this function, so a new limit moves both.
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.001001>(set);
}

void PotentiometrySwitchLimit(S& set)
{
    // Here the limit sits just under 5 ms, so an interval of 0.005 keeps QCM recording and 0.004
    // clears it.
    ClearWhenBelow<&S::qcmOn, &S::sampleInterval, 0.00499999>(set);
}

// ---- Exchange rows, in the exchange order.

using CvKa = Bind<S, CCvKa>;
// The hooks stand last because they read what the rows above bring back: placed before the
// scanRate row, SweepSwitchLimits would test the rate from before the edit.
constexpr auto kCvKa = std::to_array({
    CvKa::Value<&S::initE, &CCvKa::m_initE>(134),
    CvKa::Value<&S::highE, &CCvKa::m_highE>(149),
    CvKa::Value<&S::lowE, &CCvKa::m_lowE>(150),
    CvKa::Count<&S::initPolarity, &CCvKa::m_initPolarity>(436),
    CvKa::Value<&S::scanRate, &CCvKa::m_scanRate>(137),
    CvKa::Count<&S::sweepSegments, &CCvKa::m_sweepSegments>(128),
    CvKa::Value<&S::sampleInterval, &CCvKa::m_sampleInterval>(138),
    CvKa::Value<&S::quietTime, &CCvKa::m_quietTime>(139),
    CvKa::Value<&S::sensIndex, &CCvKa::m_sensIndex>(321),
    CvKa::Value<&S::autoSens, &CCvKa::m_autoSens>(523),
    CvKa::Value<&S::qcmOn, &CCvKa::m_qcmOn>(1113),
    CvKa::Value<&S::completeCycles, &CCvKa::m_completeCycles>(1069),
    CvKa::HookOut<SegmentsFollowSweepSegments>(),
    CvKa::HookOut<&SweepSwitchLimits>(),
});

using LsvKa = Bind<S, CLsvKa>;
// No row touches sweepSegments or segments, so a linear sweep leaves both counts as it found them
// and needs no hook for them.
constexpr auto kLsvKa = std::to_array({
    LsvKa::Value<&S::initE, &CLsvKa::m_initE>(134),
    LsvKa::Value<&S::finalE, &CLsvKa::m_finalE>(135),
    LsvKa::Value<&S::scanRate, &CLsvKa::m_scanRate>(137),
    LsvKa::Value<&S::sampleInterval, &CLsvKa::m_sampleInterval>(138),
    LsvKa::Value<&S::quietTime, &CLsvKa::m_quietTime>(139),
    LsvKa::Value<&S::sensIndex, &CLsvKa::m_sensIndex>(321),
    LsvKa::Value<&S::autoSens, &CLsvKa::m_autoSens>(523),
    LsvKa::Value<&S::qcmOn, &CLsvKa::m_qcmOn>(1113),
    LsvKa::HookOut<&SweepSwitchLimits>(),
});

using CaKa = Bind<S, CCaKa>;
// The number of steps travels in sweepSegments, the member the CV dialog uses for its segments, so
// the two techniques share one stored count.
constexpr auto kCaKa = std::to_array({
    CaKa::Value<&S::initE, &CCaKa::m_initE>(134),
    CaKa::Value<&S::highE, &CCaKa::m_highE>(149),
    CaKa::Value<&S::lowE, &CCaKa::m_lowE>(150),
    CaKa::Count<&S::sweepSegments, &CCaKa::m_steps>(128),
    CaKa::Value<&S::sampleInterval, &CCaKa::m_sampleInterval>(138),
    CaKa::Value<&S::pulseWidth, &CCaKa::m_pulseWidth>(152),
    CaKa::Value<&S::quietTime, &CCaKa::m_quietTime>(139),
    CaKa::Value<&S::sensIndex, &CCaKa::m_sensIndex>(321),
    CaKa::Count<&S::initPolarity, &CCaKa::m_polarityIndex>(436),
    CaKa::Value<&S::qcmOn, &CCaKa::m_qcmOn>(1113),
    CaKa::HookOut<SegmentsFollowSweepSegments>(),
    CaKa::HookOut<&StepSwitchLimit>(),
});

using ItKa = Bind<S, CItKa>;
// Both hooks depend on the sampleInterval row: one passes the new interval on, the other tests it.
// At 0.001 QCM recording ends up off even if the user ticked it.
constexpr auto kItKa = std::to_array({
    ItKa::Value<&S::initE, &CItKa::m_initE>(134),
    ItKa::Value<&S::runTime, &CItKa::m_runTime>(158),
    ItKa::Value<&S::sampleInterval, &CItKa::m_sampleInterval>(138),
    ItKa::Value<&S::quietTime, &CItKa::m_quietTime>(139),
    ItKa::Value<&S::scalesDuringRun, &CItKa::m_scalesIndex>(377),
    ItKa::Value<&S::sensIndex, &CItKa::m_sensIndex>(321),
    ItKa::Value<&S::qcmOn, &CItKa::m_qcmOn>(1113),
    ItKa::HookOut<IntervalUsedFollowsInterval>(),
    ItKa::HookOut<&StepSwitchLimit>(),
});

// The current-switching word goes to the dialog outside its data exchange.
using CpKa = Bind<S, CCpKa>;
// The two levelT rows share one array; the second argument picks the element, 0 for the cathodic
// time and 1 for the anodic time. Control 377 is the polarity here but the scales choice in the
// i-t dialog, so a control number has meaning only within its own dialog.
constexpr auto kCpKa = std::to_array({
    CpKa::Value<&S::current1, &CCpKa::m_cathodicCurrent>(449),
    CpKa::Value<&S::current2, &CCpKa::m_anodicCurrent>(450),
    CpKa::Value<&S::highE, &CCpKa::m_highELimit>(149),
    CpKa::Value<&S::lowE, &CCpKa::m_lowELimit>(150),
    CpKa::Value<&S::levelT, &CCpKa::m_cathodicTime>(524, 0),
    CpKa::Value<&S::levelT, &CCpKa::m_anodicTime>(525, 1),
    CpKa::Count<&S::initPolarity, &CCpKa::m_polarityIndex>(377),
    CpKa::Count<&S::sweepSegments, &CCpKa::m_segments>(128),
    CpKa::Value<&S::sampleInterval, &CCpKa::m_dataStorageInterval>(138),
    CpKa::Value<&S::qcmOn, &CCpKa::m_qcmOn>(1113),
    CpKa::Value<&S::currentSwitchMode, &CCpKa::m_switchPriority>(0),
    CpKa::HookOut<SegmentsFollowSweepSegments>(),
    CpKa::HookOut<&PotentiometrySwitchLimit>(),
});

// ---- Routing: one dialog per technique; the switch limits also run before the dialog is built.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKa, kCvKa>, nullptr, &SweepSwitchLimits},
    {TechId::LSV, &kCase<S, CLsvKa, kLsvKa>, nullptr, &SweepSwitchLimits},
    {TechId::SCV, &kCase<S, CScvKiA, series::shared::kScvKiARows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKi, series::shared::kTafelKiRows<S>>},
    {TechId::CA, &kCase<S, CCaKa, kCaKa>, nullptr, &StepSwitchLimit},
    {TechId::CC, &kCase<S, CCcKiA, series::shared::kCcKiARows<S>>},
    {TechId::DPV, &kCase<S, CDpvKi, series::shared::kDpvKiRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKi, series::shared::kNpvKiRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKi, series::shared::kSwvKiRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKi, series::shared::kAcvKiRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKi, series::shared::kShacvKiRows<S>>},
    {TechId::IT, &kCase<S, CItKa, kItKa>, nullptr, &StepSwitchLimit},
    {TechId::BE, &kCase<S, CBeKi, series::shared::kBeKiRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKi, series::shared::kHmvKiRows<S>>},
    {TechId::IMP, &kCase<S, CImpKiA, series::shared::kImpKiARows<S>>},
    {TechId::CP, &kCase<S, CCpKa, kCpKa>, nullptr, &PotentiometrySwitchLimit},
    {TechId::PSA, &kCase<S, CPsaKi, series::shared::kPsaKiRows<S>>},
    {TechId::IMPT, &kCase<S, CImptKi, series::shared::kImptKiRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKi, series::shared::kDpaKiRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKi, series::shared::kTpaKiRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKi, series::shared::kDdpaKiRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, series::shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKi, series::shared::kDnpvKiRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKi, series::shared::kOcptKiRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::IMPE, &kCase<S, CImpEKi, series::shared::kImpEKiRows<S>>},
    {TechId::STEP, &kCase<S, CMps, series::shared::kMpsRows<S>>},
    {TechId::QCM, &kCase<S, CQcm, series::shared::kQcmRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsRows<S>>},
};

// ---- Sensitivity: 34 rungs m x 10^-(1 + i div 3), m = 1, 0.5, 0.2, snapping up.

constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, series::second::kOneTwoFiveValues},
};

// Index 0 is 1e-1 and index 33 is 1e-12. Index 4 has 4 div 3 = 1 and takes the second multiplier,
// so it is 0.5 x 10^-2 = 5e-3.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

}  // namespace

int CParamKa::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

void CParamKa::NormalizeParameters()
{
    // The step list is a template over the record type that CParamKaA uses as well, so a change to
    // a step reaches both series.
    series::Normalise<S>(*this, series::ka::kNormaliser<S>);
}

void CParamKa::SensitivityToIndex()
{
    // Goes from sensitivity to sensIndex, the opposite direction to the value table in kChannels.
    // A value of 3e-6 lies between the rungs 2e-6 and 5e-6 and snaps up to 5e-6, which is index
    // 13.
    series::SnapToLadder({series::second::kOneTwoFiveLadder}, sensitivity, sensIndex);
}
