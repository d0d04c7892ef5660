/*
 * Edits and normalises a parameter set through constant tables that are looked up by technique. A
 * route names the dialog and its exchange rows; the rows move members into the dialog and back,
 * and hooks between them correct members at the right moment of the exchange. Afterwards the
 * sensitivity index gives the value on a 1-2-5 ladder, and the steps of kNormaliser bring
 * potentials, times and frequencies onto their grids in a fixed order. The technique member has to
 * be set beforehand, as it selects both the route and the steps.
 */
#include "series/ParamKi.h"

#include <array>

#include "app/TechniqueIds.h"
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
#include "techdlg/StaircaseDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TafelDialogs.h"
#include "techdlg/TpaDialogs.h"

namespace {

using S = CParamKi;
using series::Bind;
using series::kCase;

// segments has no row of its own in the tables below; it takes over sweepSegments after the
// dialog, so an edited count of 3 reaches both members.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
// Used by IT, where the interval just edited also becomes sampleIntervalUsed.
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

// Automatic sensitivity only up to 10 mV/s. It runs before the flag goes into the dialog, so the
// dialog shows it corrected and the correction stays after Cancel, and again once it is back.
constexpr auto AutoSensOnlyWhenSlow = &series::rule::ClearWhenAbove<&S::autoSens, &S::scanRate, 0.010001>;

// ---- Exchange rows, in the exchange order.

using CvKi = Bind<S, CCvKi>;
// The place of the two AutoSensOnlyWhenSlow hooks matters. HookIn stands before the autoSens row,
// so the dialog receives the corrected flag; HookOut stands behind it, when both the new scan rate
// and the new flag are back. If the user enters 0.1 V/s and switches automatic sensitivity on, the
// second hook clears it again; at 0.01 V/s it stays.
constexpr auto kCvKi = std::to_array({
    CvKi::Value<&S::initE, &CCvKi::m_initE>(134),
    CvKi::Value<&S::highE, &CCvKi::m_highE>(149),
    CvKi::Value<&S::lowE, &CCvKi::m_lowE>(150),
    CvKi::Value<&S::scanRate, &CCvKi::m_scanRate>(137),
    CvKi::Count<&S::sweepSegments, &CCvKi::m_sweepSegments>(128),
    CvKi::Value<&S::sampleInterval, &CCvKi::m_sampleInterval>(138),
    CvKi::Value<&S::quietTime, &CCvKi::m_quietTime>(139),
    CvKi::Value<&S::sensIndex, &CCvKi::m_sensIndex>(321),
    CvKi::Count<&S::initPolarity, &CCvKi::m_initPolarity>(436),
    CvKi::HookIn<AutoSensOnlyWhenSlow>(),
    CvKi::Value<&S::autoSens, &CCvKi::m_autoSens>(523),
    CvKi::HookOut<AutoSensOnlyWhenSlow>(),
    CvKi::Value<&S::completeCycles, &CCvKi::m_completeCycles>(1069),
    CvKi::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvKi = Bind<S, CLsvKi>;
// The autoSens row is enclosed by its two hooks as in kCvKi, and the scan rate row has to stay
// ahead of them. There are no rows for highE and lowE; WindowFromInitAndFinal handles the window
// of LSV.
constexpr auto kLsvKi = std::to_array({
    LsvKi::Value<&S::initE, &CLsvKi::m_initE>(134),
    LsvKi::Value<&S::finalE, &CLsvKi::m_finalE>(135),
    LsvKi::Value<&S::scanRate, &CLsvKi::m_scanRate>(137),
    LsvKi::Value<&S::sampleInterval, &CLsvKi::m_sampleInterval>(138),
    LsvKi::Value<&S::quietTime, &CLsvKi::m_quietTime>(139),
    LsvKi::Value<&S::sensIndex, &CLsvKi::m_sensIndex>(321),
    LsvKi::HookIn<AutoSensOnlyWhenSlow>(),
    LsvKi::Value<&S::autoSens, &CLsvKi::m_autoSens>(523),
    LsvKi::HookOut<AutoSensOnlyWhenSlow>(),
});

using ScvKi = Bind<S, CScvKi>;
// Times and increment pass as entered and are corrected later by the normaliser: first the
// increment and the 0.001 grid of the period, then StaircaseSampleWidth, which comes after the
// period is settled.
constexpr auto kScvKi = std::to_array({
    ScvKi::Value<&S::initE, &CScvKi::m_initE>(134),
    ScvKi::Value<&S::finalE, &CScvKi::m_finalE>(135),
    ScvKi::Value<&S::incrE, &CScvKi::m_incrE>(153),
    ScvKi::Value<&S::sampleWidth, &CScvKi::m_sampleWidth>(155),
    ScvKi::Value<&S::pulsePeriod, &CScvKi::m_pulsePeriod>(156),
    ScvKi::Value<&S::quietTime, &CScvKi::m_quietTime>(139),
    ScvKi::Value<&S::sensIndex, &CScvKi::m_sensIndex>(321),
});

using CaKi = Bind<S, CCaKi>;
// The number of steps is stored in sweepSegments, which the CV, CC and CP dialogs edit too, so the
// count carries over between these techniques. It and the polarity are float members holding whole
// numbers, hence the Count rows.
constexpr auto kCaKi = std::to_array({
    CaKi::Value<&S::initE, &CCaKi::m_initE>(134),
    CaKi::Value<&S::highE, &CCaKi::m_highE>(149),
    CaKi::Value<&S::lowE, &CCaKi::m_lowE>(150),
    CaKi::Count<&S::sweepSegments, &CCaKi::m_steps>(128),
    CaKi::Value<&S::sampleInterval, &CCaKi::m_sampleInterval>(138),
    CaKi::Value<&S::pulseWidth, &CCaKi::m_pulseWidth>(152),
    CaKi::Value<&S::quietTime, &CCaKi::m_quietTime>(139),
    CaKi::Value<&S::sensIndex, &CCaKi::m_sensIndex>(321),
    CaKi::Count<&S::initPolarity, &CCaKi::m_polarityIndex>(436),
    CaKi::HookOut<SegmentsFollowSweepSegments>(),
});

using CcKi = Bind<S, CCcKi>;
// Unlike CA, this dialog edits initE and finalE instead of a high and a low potential. CC is
// therefore left to WindowFromInitAndFinal, while CA goes through ScanWindow.
constexpr auto kCcKi = std::to_array({
    CcKi::Value<&S::initE, &CCcKi::m_initE>(134),
    CcKi::Value<&S::finalE, &CCcKi::m_finalE>(135),
    CcKi::Count<&S::sweepSegments, &CCcKi::m_steps>(128),
    CcKi::Value<&S::sampleInterval, &CCcKi::m_sampleInterval>(138),
    CcKi::Value<&S::pulseWidth, &CCcKi::m_pulseWidth>(152),
    CcKi::Value<&S::quietTime, &CCcKi::m_quietTime>(139),
    CcKi::Value<&S::sensIndex, &CCcKi::m_sensIndex>(321),
    CcKi::HookOut<SegmentsFollowSweepSegments>(),
});

using ItKi = Bind<S, CItKi>;
// The hook copies the interval as typed. The normaliser then treats runTime first and fits the
// interval to it afterwards, so the interval is checked against the corrected run time.
constexpr auto kItKi = std::to_array({
    ItKi::Value<&S::initE, &CItKi::m_initE>(134),
    ItKi::Value<&S::runTime, &CItKi::m_runTime>(158),
    ItKi::Value<&S::sampleInterval, &CItKi::m_sampleInterval>(138),
    ItKi::Value<&S::quietTime, &CItKi::m_quietTime>(139),
    ItKi::Value<&S::sensIndex, &CItKi::m_sensIndex>(321),
    ItKi::HookOut<IntervalUsedFollowsInterval>(),
});

using CpKi = Bind<S, CCpKi>;
// highE and lowE are entered limits here, so the normaliser puts them in order through OrderLimits
// and does not use initE and finalE, which this dialog lacks. The two times occupy elements 0 and
// 1 of levelT.
constexpr auto kCpKi = std::to_array({
    CpKi::Value<&S::current1, &CCpKi::m_cathodicCurrent>(449),
    CpKi::Value<&S::current2, &CCpKi::m_anodicCurrent>(450),
    CpKi::Value<&S::highE, &CCpKi::m_highELimit>(149),
    CpKi::Value<&S::lowE, &CCpKi::m_lowELimit>(150),
    CpKi::Value<&S::levelT, &CCpKi::m_cathodicTime>(524, 0),
    CpKi::Value<&S::levelT, &CCpKi::m_anodicTime>(525, 1),
    CpKi::Count<&S::initPolarity, &CCpKi::m_polarityIndex>(377),
    CpKi::Count<&S::sweepSegments, &CCpKi::m_segments>(128),
    CpKi::Value<&S::sampleInterval, &CCpKi::m_dataStorageInterval>(138),
    CpKi::Value<&S::currentSwitchMode, &CCpKi::m_switchPriority>(201),
    CpKi::HookOut<SegmentsFollowSweepSegments>(),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKi, kCvKi>},
    {TechId::LSV, &kCase<S, CLsvKi, kLsvKi>},
    {TechId::SCV, &kCase<S, CScvKi, kScvKi>},
    {TechId::TAFEL, &kCase<S, CTafelKi, series::shared::kTafelKiRows<S>>},
    {TechId::CA, &kCase<S, CCaKi, kCaKi>},
    {TechId::CC, &kCase<S, CCcKi, kCcKi>},
    {TechId::DPV, &kCase<S, CDpvKi, series::shared::kDpvKiRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKi, series::shared::kNpvKiRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKi, series::shared::kSwvKiRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKi, series::shared::kAcvKiRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKi, series::shared::kShacvKiRows<S>>},
    {TechId::IT, &kCase<S, CItKi, kItKi>},
    {TechId::BE, &kCase<S, CBeKi, series::shared::kBeKiRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKi, series::shared::kHmvKiRows<S>>},
    {TechId::IMP, &kCase<S, CImpKi, series::shared::kImpKiRows<S>>},
    {TechId::CP, &kCase<S, CCpKi, kCpKi>},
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
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsRows<S>>},
};

// Turns the index chosen in the dialog into sensitivity. These values and the ladder in
// SensitivityToIndex have to describe the same steps in the same order, or converting to an index
// and back would give another sensitivity.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, series::second::kOneTwoFiveValues},
};

// Routes and channel travel together, so one call can run the dialog and convert the sensitivity.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// A.C. voltammetry runs from 1 Hz up.
void FrequencyFromOneHertz(S& set)
{
    // Zero and negative frequencies also become 1 Hz, while a NaN fails the comparison and stays.
    // The step runs before LowerToOneTwoFive, so that the ladder starts from a frequency of at
    // least 1 Hz; 0.4 Hz becomes 1 Hz, which is already a 1-2-5 value.
    if (set.frequency < 1.0f) {
        set.frequency = 1.0f;
    }
}

// The width gives way to a short period; the period covers width, sampling width and 2.5 ms.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// At least 5 s above 10.01 Hz, the cycles' time (cycles / f) at or below it, the run time ten
// intervals.
constexpr ImpedanceTimeForm kImpedanceTime{.cycleTime = CycleTime::CyclesOverFrequency, .singlePrecision = false};

// The common grids apply to these four. Of them DPV and NPV also pass PulseTiming and DNPV passes
// DoublePulseTiming, while SWV ends with the grids.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// For these two the order at the end of kNormaliser counts: lowest frequency, then the 1-2-5
// ladder, then the floor of the sample period, which follows once the frequency is final.
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

// Potentials are rounded to millivolts before a window is formed from them, and grids come before
// the timing rules that combine several times. The AllBut list repeats the techniques of the
// ScanWindow and OrderLimits steps, so a technique moved between them has to be changed in both
// places, or two window rules would act on it. CP passes four steps: the two common ones,
// OrderLimits and HalfStepTimeInterval. ACV passes seven, ending with its three frequency and
// period steps.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &Tolerance<&S::quietTime, 0.1f>},
    // The potential window.
    {Techniques::Of({TechId::CV, TechId::CA}), &ScanWindow<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &HalfStepTimeInterval<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Grids and limits.
    {Techniques::Of({TechId::CV, TechId::LSV}), &NearHalf<&S::sampleInterval, 0.001f>},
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
    // Pulse timing.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {kAcVoltammetries, &FrequencyFromOneHertz},
    {kAcVoltammetries, &LowerToOneTwoFive<&S::frequency>},
    {kAcVoltammetries, &SamplePeriodFloor<S, 2.1, 2.0f>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
};

}  // namespace

// The routes here carry no separate correction ahead of the dialog; AutoSensOnlyWhenSlow runs from
// the rows of CV and LSV instead. The rows write into this object directly, so a caller who wants
// the earlier values has to copy them first.
int CParamKi::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// Works on the object in place with the steps that name the current technique.
// AutoSensOnlyWhenSlow is a hook of the dialog rows and not a step, so this call alone does not
// run it.
void CParamKi::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Derives sensIndex from sensitivity alone. The technique plays no part, so chronocoulometry uses
// the same ladder as the other techniques.
void CParamKi::SensitivityToIndex()
{
    series::SnapToLadder({series::second::kOneTwoFiveLadder}, sensitivity, sensIndex);
}
