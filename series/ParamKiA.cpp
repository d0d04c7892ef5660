/*
 * Describes one parameter set through constant tables: how its dialogs exchange values, how its
 * members are brought onto their grids and how a sensitivity relates to its rung. Exchange rows
 * pair members with dialog fields, and hooks between the rows correct dependent members before the
 * dialog opens or after OK. The technique selects the dialog with its rows, and also the
 * normalising steps that apply. The three methods at the end hand the set and the matching table
 * to shared series functions, so behaviour is changed in the tables, where the order of the
 * entries counts.
 */
#include "series/ParamKiA.h"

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
#include "techdlg/IpadDialogs.h"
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

using S = CParamKiA;
using series::Bind;
using series::kCase;

// The CV, CA and CP rows edit sweepSegments and have no row for segments. Without this copy after
// OK the two counts would differ once the user changed the number.
constexpr auto SegmentsFollowSweepSegments = &series::rule::Follows<&S::segments, &S::sweepSegments>;
constexpr auto IntervalUsedFollowsInterval = &series::rule::Follows<&S::sampleIntervalUsed, &S::sampleInterval>;

using namespace series::rule;

// Around the sweep dialogs: automatic sensitivity up to 10.001 points per second (B), auxiliary
// recording up to the row's scan rate (C), at least 1 mV per point while it records (D); they run
// before the flags go in, so the dialog shows the flags corrected but the interval as it was.
// The high-resolution converter is checked after OK only (E).
constexpr auto AutoSensByPointRate = &ClearWhenPointRateAbove<&S::autoSens, 10.001>;
// The test value is a double and the replacement a float. Widened to double, 0.001f is slightly
// above 0.001, so an interval raised once is not raised again.
constexpr auto IntervalWhileRecording = &RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
// The raise depends on the recording flag, so the scan rate must be checked first. With recording
// on and 0.5 mV per point, 1 V/s clears the flag and leaves the interval alone, while 0.1 V/s
// keeps the flag and raises the interval to 1 mV. The point rate is tested before the raise, hence
// on the interval as entered.
constexpr auto CvBeforeDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.5000001>,
                                         IntervalWhileRecording>;
// Repeats the chain on the values from the dialog with a wider margin: 0.5000005 V/s loses
// recording before the dialog but keeps it here, and 0.5 V/s passes both.
constexpr auto CvAfterOk = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.500001>,
                                    IntervalWhileRecording>;
// The excess in the limit lets 0.025 V/s through, whose nearest float lies slightly above 0.025.
constexpr auto LsvAroundDialog = &InOrder<S, AutoSensByPointRate, &ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.025001>,
                                          IntervalWhileRecording>;
// As a float, 0.2 is slightly above 0.2, so the margin is needed for 0.2 V/s to keep the
// converter; 0.21 V/s clears the flag.
constexpr auto HighResolutionWhenSlow = &ClearWhenAbove<&S::highResAdc, &S::scanRate, 0.200001>;

// Auxiliary recording needs the row's least sample interval (F).
constexpr auto AuxFromTenMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.009999>;
// The nearest float to 0.005 lies slightly below it, so an exact limit would switch recording off
// at 5 ms itself. The 10 ms rule has its margin for the same reason.
constexpr auto AuxFromFiveMilliseconds = &ClearWhenBelow<&S::auxInputOn, &S::sampleInterval, 0.004999>;

// ---- Exchange rows, in the exchange order.

using CvKiA = Bind<S, CCvKiA>;
// The place of a hook among the rows matters. The one before the dialog follows the interval row,
// so a raised interval reaches the set but not the field, and precedes the flag rows, so the user
// sees corrected flags. After OK a hook must follow the rows of the flags it clears: ahead of the
// highResAdc row, the converter check would be overwritten by the dialog's value.
constexpr auto kCvKiA = std::to_array({
    CvKiA::Value<&S::initE, &CCvKiA::m_initE>(134),
    CvKiA::Value<&S::highE, &CCvKiA::m_highE>(149),
    CvKiA::Value<&S::lowE, &CCvKiA::m_lowE>(150),
    CvKiA::Value<&S::scanRate, &CCvKiA::m_scanRate>(137),
    CvKiA::Count<&S::sweepSegments, &CCvKiA::m_sweepSegments>(128),
    CvKiA::Value<&S::sampleInterval, &CCvKiA::m_sampleInterval>(138),
    CvKiA::Value<&S::quietTime, &CCvKiA::m_quietTime>(139),
    CvKiA::Value<&S::sensIndex, &CCvKiA::m_sensIndex>(321),
    CvKiA::Count<&S::initPolarity, &CCvKiA::m_initPolarity>(436),
    CvKiA::HookIn<CvBeforeDialog>(),
    CvKiA::Value<&S::autoSens, &CCvKiA::m_autoSens>(523),
    CvKiA::Value<&S::auxInputOn, &CCvKiA::m_auxInputOn>(1062),
    CvKiA::HookOut<CvAfterOk>(),
    CvKiA::Value<&S::completeCycles, &CCvKiA::m_completeCycles>(1069),
    CvKiA::Value<&S::highResAdc, &CCvKiA::m_highResolutionAdc>(1111),
    CvKiA::HookOut<HighResolutionWhenSlow>(),
    CvKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using LsvKiA = Bind<S, CLsvKiA>;
// The chain is needed on both sides, because the dialog writes scan rate, interval and flags back
// and can bring in a combination that the first pass would have corrected.
constexpr auto kLsvKiA = std::to_array({
    LsvKiA::Value<&S::initE, &CLsvKiA::m_initE>(134),
    LsvKiA::Value<&S::finalE, &CLsvKiA::m_finalE>(135),
    LsvKiA::Value<&S::scanRate, &CLsvKiA::m_scanRate>(137),
    LsvKiA::Value<&S::sampleInterval, &CLsvKiA::m_sampleInterval>(138),
    LsvKiA::Value<&S::quietTime, &CLsvKiA::m_quietTime>(139),
    LsvKiA::Value<&S::sensIndex, &CLsvKiA::m_sensIndex>(321),
    LsvKiA::HookIn<LsvAroundDialog>(),
    LsvKiA::Value<&S::autoSens, &CLsvKiA::m_autoSens>(523),
    LsvKiA::Value<&S::auxInputOn, &CLsvKiA::m_auxInputOn>(1062),
    LsvKiA::HookOut<LsvAroundDialog>(),
    LsvKiA::Value<&S::highResAdc, &CLsvKiA::m_highResolutionAdc>(1111),
    LsvKiA::HookOut<HighResolutionWhenSlow>(),
    LsvKiA::Value<&S::ocpAsCenterE, &CLsvKiA::m_ocpAsCenter>(1114),
});

using CaKiA = Bind<S, CCaKiA>;
// The number of steps is kept in sweepSegments, the same member as the sweep segments of CV, so
// the two techniques share one stored count.
constexpr auto kCaKiA = std::to_array({
    CaKiA::Value<&S::initE, &CCaKiA::m_initE>(134),
    CaKiA::Value<&S::highE, &CCaKiA::m_highE>(149),
    CaKiA::Value<&S::lowE, &CCaKiA::m_lowE>(150),
    CaKiA::Count<&S::sweepSegments, &CCaKiA::m_steps>(128),
    CaKiA::Value<&S::sampleInterval, &CCaKiA::m_sampleInterval>(138),
    CaKiA::Value<&S::pulseWidth, &CCaKiA::m_pulseWidth>(152),
    CaKiA::Value<&S::quietTime, &CCaKiA::m_quietTime>(139),
    CaKiA::Value<&S::sensIndex, &CCaKiA::m_sensIndex>(321),
    CaKiA::Count<&S::initPolarity, &CCaKiA::m_polarityIndex>(436),
    CaKiA::HookIn<AuxFromTenMilliseconds>(),
    CaKiA::Value<&S::auxInputOn, &CCaKiA::m_auxRecording>(1062),
    CaKiA::HookOut<AuxFromTenMilliseconds>(),
    CaKiA::HookOut<SegmentsFollowSweepSegments>(),
});

using ItKiA = Bind<S, CItKiA>;
// With recording on, a typed interval of 0.002 s gives sampleIntervalUsed 0.002 and a cleared
// recording flag; 0.01 s keeps the flag.
constexpr auto kItKiA = std::to_array({
    ItKiA::Value<&S::initE, &CItKiA::m_initE>(134),
    ItKiA::Value<&S::runTime, &CItKiA::m_runTime>(158),
    ItKiA::Value<&S::sampleInterval, &CItKiA::m_sampleInterval>(138),
    ItKiA::Value<&S::quietTime, &CItKiA::m_quietTime>(139),
    ItKiA::Value<&S::sensIndex, &CItKiA::m_sensIndex>(321),
    ItKiA::Value<&S::scalesDuringRun, &CItKiA::m_scalesIndex>(377),
    ItKiA::HookIn<AuxFromTenMilliseconds>(),
    ItKiA::Value<&S::auxInputOn, &CItKiA::m_auxRecording>(1062),
    ItKiA::HookOut<IntervalUsedFollowsInterval>(),
    ItKiA::HookOut<AuxFromTenMilliseconds>(),
});

// The nine manual sensitivity words travel without a control of their own, highest band first.
using ImpKiA = Bind<S, CImpKiA>;
// The second argument is the element of an array member. Cycle counts start at element 1 but
// points per decade at 0, so m_cycles0p1 is cycleCounts[1] while m_points0p1 is
// pointsPerDecade[0]. Control numbers have gaps (468 is followed by 470), so a new row cannot be
// numbered by counting on.
constexpr auto kImpKiA = std::to_array({
    ImpKiA::Value<&S::initE, &CImpKiA::m_initE>(134),
    ImpKiA::Value<&S::highFreq, &CImpKiA::m_highFreq>(159),
    ImpKiA::Value<&S::lowFreq, &CImpKiA::m_lowFreq>(469),
    ImpKiA::Value<&S::amplitude, &CImpKiA::m_amplitude>(154),
    ImpKiA::Value<&S::quietTime, &CImpKiA::m_quietTime>(139),
    ImpKiA::Count<&S::cycleCounts, &CImpKiA::m_cycles0p1>(466, 1),
    ImpKiA::Count<&S::cycleCounts, &CImpKiA::m_cycles0p01>(467, 2),
    ImpKiA::Count<&S::cycleCounts, &CImpKiA::m_cycles0p001>(468, 3),
    ImpKiA::Count<&S::cycleCounts, &CImpKiA::m_cycles0p0001>(470, 4),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens10k>(0, 0),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens1k>(0, 1),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens100>(0, 2),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens10>(0, 3),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens1>(0, 4),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p1>(0, 5),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p01>(0, 6),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p001>(0, 7),
    ImpKiA::Value<&S::impSensFlags, &CImpKiA::m_sens0p0001>(0, 8),
    ImpKiA::Value<&S::impMeasureMode, &CImpKiA::m_ftMode>(201),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p1>(1068, 0),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p01>(1071, 1),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p001>(1072, 2),
    ImpKiA::Value<&S::pointsPerDecade, &CImpKiA::m_points0p0001>(1073, 3),
});

using CpKia = Bind<S, CCpKia>;
// Control numbers have a meaning only within their dialog: 377 is the polarity here but the scales
// during the run in the i-t rows, and 201 is the switch priority here but the measuring mode in
// the impedance rows.
constexpr auto kCpKia = std::to_array({
    CpKia::Value<&S::current1, &CCpKia::m_cathodicCurrent>(449),
    CpKia::Value<&S::current2, &CCpKia::m_anodicCurrent>(450),
    CpKia::Value<&S::highE, &CCpKia::m_highELimit>(149),
    CpKia::Value<&S::lowE, &CCpKia::m_lowELimit>(150),
    CpKia::Value<&S::levelT, &CCpKia::m_cathodicTime>(524, 0),
    CpKia::Value<&S::levelT, &CCpKia::m_anodicTime>(525, 1),
    CpKia::Count<&S::initPolarity, &CCpKia::m_polarityIndex>(377),
    CpKia::Count<&S::sweepSegments, &CCpKia::m_segments>(128),
    CpKia::Value<&S::sampleInterval, &CCpKia::m_dataStorageInterval>(138),
    CpKia::Value<&S::currentSwitchMode, &CCpKia::m_switchPriority>(201),
    CpKia::HookIn<AuxFromFiveMilliseconds>(),
    CpKia::Value<&S::auxInputOn, &CCpKia::m_auxRecording>(1062),
    CpKia::HookOut<AuxFromFiveMilliseconds>(),
    CpKia::HookOut<SegmentsFollowSweepSegments>(),
});

// The stripping current goes in as its magnitude, and stays so after Cancel.
using PsaKi = Bind<S, CPsaKi>;
// The hook must precede the row of current1, since rows copy values in as they are reached. A
// stored -1e-6 A first becomes 1e-6 in the set and is then shown without its sign.
constexpr auto kPsaKi = std::to_array({
    PsaKi::Value<&S::depositionE, &CPsaKi::m_depositionE>(456),
    PsaKi::Value<&S::finalE, &CPsaKi::m_finalE>(135),
    PsaKi::Value<&S::depositionTime, &CPsaKi::m_depositionTime>(457),
    PsaKi::HookIn<&Magnitude<&S::current1>>(),
    PsaKi::Value<&S::current1, &CPsaKi::m_strippingCurrent>(458),
    PsaKi::Value<&S::quietTime, &CPsaKi::m_quietTime>(139),
});

// ---- Routing: one dialog per technique.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvKiA, kCvKiA>},
    {TechId::LSV, &kCase<S, CLsvKiA, kLsvKiA>},
    {TechId::SCV, &kCase<S, CScvKiA, series::shared::kScvKiARows<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiA, series::shared::kTafelKiARows<S>>},
    {TechId::CA, &kCase<S, CCaKiA, kCaKiA>},
    {TechId::CC, &kCase<S, CCcKiA, series::shared::kCcKiARows<S>>},
    {TechId::DPV, &kCase<S, CDpvKi, series::shared::kDpvKiRows<S>>},
    {TechId::NPV, &kCase<S, CNpvKi, series::shared::kNpvKiRows<S>>},
    {TechId::SWV, &kCase<S, CSwvKi, series::shared::kSwvKiRows<S>>},
    {TechId::ACV, &kCase<S, CAcvKi, series::shared::kAcvKiRows<S>>},
    {TechId::SHACV, &kCase<S, CShacvKi, series::shared::kShacvKiRows<S>>},
    {TechId::IT, &kCase<S, CItKiA, kItKiA>},
    {TechId::BE, &kCase<S, CBeKi, series::shared::kBeKiRows<S>>},
    {TechId::HMV, &kCase<S, CHmvKi, series::shared::kHmvKiRows<S>>},
    {TechId::IMP, &kCase<S, CImpKiA, kImpKiA>},
    {TechId::CP, &kCase<S, CCpKia, kCpKia>},
    {TechId::PSA, &kCase<S, CPsaKi, kPsaKi>},
    {TechId::IMPT, &kCase<S, CImptKi, series::shared::kImptKiRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKi, series::shared::kDpaKiRows<S>>},
    {TechId::TPA, &kCase<S, CTpaKi, series::shared::kTpaKiRows<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKi, series::shared::kDdpaKiRows<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, series::shared::kCpcrKiRows<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKi, series::shared::kDnpvKiRows<S>>},
    {TechId::OCPT, &kCase<S, COcptKia, series::shared::kOcptKiaRows<S>>},
    {TechId::SSF, &kCase<S, CSsf, series::shared::kSsfRows<S>>},
    {TechId::IMPE, &kCase<S, CImpEKi, series::shared::kImpEKiRows<S>>},
    {TechId::STEP, &kCase<S, CMps, series::shared::kMpsRows<S>>},
    {TechId::SSTEP, &kCase<S, CSstep, series::shared::kSstepRows<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, series::shared::kCpcsRows<S>>},
    {TechId::IPAD, &kCase<S, CIpad, series::shared::kIpadRows<S>>},
};

// The rows of this channel exchange the index, and the value in A/V comes from this table. Its
// order must agree with the order of the choices in the dialogs.
constexpr series::SensitivityChannel<S> kChannels[] = {
    {&series::Field<&S::sensIndex>, &series::Field<&S::sensitivity>, series::second::kOneTwoFiveValues},
};

constexpr series::EditTable<S> kEdit{kRoutes, kChannels};

// ---- Normaliser.

using series::Techniques;

// The width gives way to a short period; the period covers width, sampling width and 2.5 ms.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// At least 5 s above 10.01 Hz, the cycles' time (cycles / f) at or below it, the run time ten
// intervals.
constexpr ImpedanceTimeForm kImpedanceTime{.cycleTime = CycleTime::CyclesOverFrequency, .singlePrecision = false};

// These four share the grid steps, not the timing steps: PulseTiming is given to DPV and NPV,
// DoublePulseTiming to DNPV, and SWV has neither.
constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
constexpr Techniques kAcVoltammetries = Techniques::Of({TechId::ACV, TechId::SHACV});

// Potentials are rounded before a window is derived from them, and pulse widths and periods reach
// their grid before the timing steps compare them. For DPV, a width of 0.05 s and a sampling width
// of 0.0167 s need a period of at least 0.05 + 0.0167 + 0.0025 = 0.0692 s. The AllBut list is the
// union of the techniques under ScanWindow and OrderLimits, which gives each technique one window
// rule; a technique added to either must be added there too.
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
    // Pulse timing.
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    // Only the second harmonic: A.C. voltammetry keeps its frequency and sample period.
    {Techniques::Of({TechId::SHACV}), &LowerToOneTwoFive<&S::frequency>},
    {Techniques::Of({TechId::SHACV}), &SamplePeriodFloor<S, 2.1, 2.0f>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
};

}  // namespace

// Edits the object itself. What the hooks change before the dialog opens is not taken back on
// Cancel, so a caller that needs the old values must edit a copy.
int CParamKiA::EditParameters()
{
    return series::EditParameters(*this, kEdit);
}

// The steps depend on technique, which must be set first: DPV puts incrE on a 1 mV grid, while no
// step for LSV names that member.
void CParamKiA::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}

// Goes the opposite way to the channel lookup, from value to index, and may change both members.
// With three rungs per decade counted down from 0.1, the value 1e-6 is five decades down, at index
// 15.
void CParamKiA::SensitivityToIndex()
{
    series::SnapToLadder({series::second::kOneTwoFiveLadder}, sensitivity, sensIndex);
}
