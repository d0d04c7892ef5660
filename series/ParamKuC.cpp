/*
 * Holds, as compile-time tables, the rules by which a CParamKuC set is edited and corrected; the
 * templates that walk the tables come from the included headers. An edit picks a row of kRoutes by
 * technique and channel choice, and that row's exchange table carries values from the set to the
 * dialog and back, with hooks adjusting the set at fixed points. kChannels ties each sensitivity
 * index to its value through a scale, kNormaliser corrects the set step by step, and kWarnings
 * supplies the texts. KuCSeries bundles these for the methods instantiated at the end. Row order
 * matters in the exchange tables and in kNormaliser, where a row may depend on what an earlier one
 * changed.
 */
#include "series/ParamKuC.h"

#include <array>

#include "app/TechniqueIds.h"
#include "series/KuExchangeRows.h"
#include "series/KuSeriesSetMethods.h"
#include "series/SecondGroupFrame.h"
#include "series/SecondGroupScales.h"
#include "series/SeriesEdit.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKu.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesRulesWindows.h"
#include "series/SeriesWarning.h"
#include "series/SharedExchangeRows.h"
#include "techdlg/CvDialogsOther.h"
#include "techdlg/LsvDialogsOther.h"

namespace {

using S = CParamKuC;
using series::kCase;
using namespace series::ku;

// ---- The sweeps: automatic sensitivity needs at most 10.001 points a second per volt of rate
// (5.001 for the two-channel linear sweep before the dialog), the auxiliary signal a slow scan, and
// the interval 1 mV (in the two-channel dialogs only while the auxiliary signal is recorded). The
// interval is raised after the dialog has been told the value, so the dialog shows what the user
// chose and the set holds the corrected one.

constexpr auto AutoSensUpTo10 = &series::rule::ClearWhenPointRateAbove<&S::autoSens, 10.001>;
// Used by kLsvYeC alone, and only on the way into the dialog: at a point rate of 7 that dialog
// opens with automatic sensitivity off, while the limit of 10.001 in the other sweep tables would
// leave it on. The extra 0.001 lets a rate of 5 pass when rounding puts it slightly above.
constexpr auto AutoSensUpTo5 = &series::rule::ClearWhenPointRateAbove<&S::autoSens, 5.001>;
// Placed ahead of the auxInputOn row in the tables, so the dialog opens with the flag already
// cleared at, say, 0.3 V/s, and still set at 0.25 V/s. It runs again after the values return
// because the user may have changed the rate or switched the signal on.
constexpr auto AuxSlowerThanQuarter = &series::rule::ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.2500001>;
// A slightly wider margin than the limit above: 0.250005 V/s keeps the auxiliary signal here and
// loses it there. kLsvYaC uses this one in both directions; kLsvYeC uses it only on the way in and
// the tighter one on the way out.
constexpr auto AuxSlowerThanQuarterLsv = &series::rule::ClearWhenAbove<&S::auxInputOn, &S::scanRate, 0.25001>;
// The limit is a double and the replacement a float: 0.001f is about 0.00100000005, not below
// 0.001, so a raised interval passes the next check unchanged. An interval of 0.0005 V becomes
// 0.001 V.
constexpr auto IntervalAtLeastMillivolt = &series::rule::RaiseBelow<&S::sampleInterval, 0.001, 0.001f>;
// Has to follow the scan-rate hook, which may clear auxInputOn. With the signal on and an interval
// of 0.0005 V, a rate of 1 V/s clears the signal first and the interval stays 0.0005; at 0.1 V/s
// the signal stays on and the interval becomes 0.001.
constexpr auto IntervalAtLeastMillivoltWithAux =
    &series::rule::RaiseWhenOn<&S::sampleInterval, &S::auxInputOn, 0.001, 0.001f>;
// Needed only by the two cyclic tables, the ones that exchange sweepSegments. It is a HookOut
// placed after that row, so it works on the count the user has just entered.
constexpr auto SegmentsFollow = SegmentsFollowSweepSegments<S>;

// The hooks sit between the interval row and the flag rows on purpose. Moving the interval row
// below them would show the raised interval instead of the user's own; moving the autoSens or
// auxInputOn row above them would show a flag that the set no longer holds. The closing HookOut
// rows repeat the checks on the returned values, so they must stay behind each row whose field
// they read.
constexpr auto kCvYaC = std::to_array({
    Value<CCvYaC, &S::initE, &CCvYaC::m_initE>(134),
    Value<CCvYaC, &S::highE, &CCvYaC::m_highE>(149),
    Value<CCvYaC, &S::lowE, &CCvYaC::m_lowE>(150),
    Value<CCvYaC, &S::finalE, &CCvYaC::m_finalE>(135),
    Value<CCvYaC, &S::scanRate, &CCvYaC::m_scanRate>(137),
    Count<CCvYaC, &S::sweepSegments, &CCvYaC::m_sweepSegments>(128),
    Value<CCvYaC, &S::sampleInterval, &CCvYaC::m_sampleInterval>(138),
    Value<CCvYaC, &S::quietTime, &CCvYaC::m_quietTime>(139),
    Value<CCvYaC, &S::sensIndex, &CCvYaC::m_sensIndex>(321),
    Count<CCvYaC, &S::initPolarity, &CCvYaC::m_initPolarity>(436),
    HookIn<CCvYaC, AutoSensUpTo10>(),
    HookIn<CCvYaC, AuxSlowerThanQuarter>(),
    HookIn<CCvYaC, IntervalAtLeastMillivolt>(),
    Value<CCvYaC, &S::autoSens, &CCvYaC::m_autoSens>(523),
    Value<CCvYaC, &S::finalEOn, &CCvYaC::m_finalEOn>(1461),
    Value<CCvYaC, &S::auxInputOn, &CCvYaC::m_auxInputOn>(1062),
    HookOut<CCvYaC, SegmentsFollow>(),
    HookOut<CCvYaC, AutoSensUpTo10>(),
    HookOut<CCvYaC, AuxSlowerThanQuarter>(),
    HookOut<CCvYaC, IntervalAtLeastMillivolt>(),
});

// The electrode-2 radio group ("Off", "Constant E", "Scan", "Diff Scan") is carried by its three
// words.
constexpr auto kCvYeC = std::to_array({
    Value<CCvYeC, &S::initE, &CCvYeC::m_initE>(134),
    Value<CCvYeC, &S::highE, &CCvYeC::m_highE>(149),
    Value<CCvYeC, &S::lowE, &CCvYeC::m_lowE>(150),
    Value<CCvYeC, &S::finalE, &CCvYeC::m_finalE>(135),
    Value<CCvYeC, &S::scanRate, &CCvYeC::m_scanRate>(137),
    Count<CCvYeC, &S::sweepSegments, &CCvYeC::m_sweepSegments>(128),
    Value<CCvYeC, &S::sampleInterval, &CCvYeC::m_sampleInterval>(138),
    Value<CCvYeC, &S::quietTime, &CCvYeC::m_quietTime>(139),
    Value<CCvYeC, &S::sensIndex, &CCvYeC::m_sensIndex>(321),
    Count<CCvYeC, &S::initPolarity, &CCvYeC::m_initPolarity>(436),
    Value<CCvYeC, &S::e2On, &CCvYeC::m_e2On>(0),
    Value<CCvYeC, &S::e2Scan, &CCvYeC::m_e2Scan>(0),
    Value<CCvYeC, &S::e2OffsetScan, &CCvYeC::m_e2OffsetScan>(0),
    Value<CCvYeC, &S::levelE, &CCvYeC::m_e2Potential>(522, 1),
    Value<CCvYeC, &S::differentialE, &CCvYeC::m_differentialE>(1257),
    Value<CCvYeC, &S::sens2Index, &CCvYeC::m_sens2Index>(510),
    HookIn<CCvYeC, AutoSensUpTo10>(),
    HookIn<CCvYeC, AuxSlowerThanQuarter>(),
    HookIn<CCvYeC, IntervalAtLeastMillivoltWithAux>(),
    Value<CCvYeC, &S::autoSens, &CCvYeC::m_autoSens>(523),
    Value<CCvYeC, &S::finalEOn, &CCvYeC::m_finalEOn>(1461),
    Value<CCvYeC, &S::auxInputOn, &CCvYeC::m_auxInputOn>(1062),
    HookOut<CCvYeC, SegmentsFollow>(),
    HookOut<CCvYeC, AutoSensUpTo10>(),
    HookOut<CCvYeC, AuxSlowerThanQuarter>(),
    HookOut<CCvYeC, IntervalAtLeastMillivoltWithAux>(),
});

// The one-channel dialog keeps the centre-potential word without showing it.
constexpr auto kLsvYaC = std::to_array({
    Value<CLsvYaC, &S::initE, &CLsvYaC::m_initE>(134),
    Value<CLsvYaC, &S::finalE, &CLsvYaC::m_finalE>(135),
    Value<CLsvYaC, &S::scanRate, &CLsvYaC::m_scanRate>(137),
    Value<CLsvYaC, &S::sampleInterval, &CLsvYaC::m_sampleInterval>(138),
    Value<CLsvYaC, &S::quietTime, &CLsvYaC::m_quietTime>(139),
    Value<CLsvYaC, &S::sensIndex, &CLsvYaC::m_sensIndex>(321),
    HookIn<CLsvYaC, AutoSensUpTo10>(),
    HookIn<CLsvYaC, AuxSlowerThanQuarterLsv>(),
    HookIn<CLsvYaC, IntervalAtLeastMillivolt>(),
    Value<CLsvYaC, &S::autoSens, &CLsvYaC::m_autoSens>(523),
    Value<CLsvYaC, &S::auxInputOn, &CLsvYaC::m_auxInputOn>(1062),
    Value<CLsvYaC, &S::ocpAsCenterE, &CLsvYaC::m_ocpAsCenter>(0),
    HookOut<CLsvYaC, AutoSensUpTo10>(),
    HookOut<CLsvYaC, AuxSlowerThanQuarterLsv>(),
    HookOut<CLsvYaC, IntervalAtLeastMillivolt>(),
});

// After OK the automatic sensitivity stays as the user left it.
constexpr auto kLsvYeC = std::to_array({
    Value<CLsvYeC, &S::initE, &CLsvYeC::m_initE>(134),
    Value<CLsvYeC, &S::finalE, &CLsvYeC::m_finalE>(135),
    Value<CLsvYeC, &S::scanRate, &CLsvYeC::m_scanRate>(137),
    Value<CLsvYeC, &S::sampleInterval, &CLsvYeC::m_sampleInterval>(138),
    Value<CLsvYeC, &S::quietTime, &CLsvYeC::m_quietTime>(139),
    Value<CLsvYeC, &S::sensIndex, &CLsvYeC::m_sensIndex>(321),
    Value<CLsvYeC, &S::e2On, &CLsvYeC::m_e2On>(0),
    Value<CLsvYeC, &S::e2Scan, &CLsvYeC::m_e2Scan>(0),
    Value<CLsvYeC, &S::e2OffsetScan, &CLsvYeC::m_e2OffsetScan>(0),
    Value<CLsvYeC, &S::levelE, &CLsvYeC::m_e2Potential>(522, 1),
    Value<CLsvYeC, &S::differentialE, &CLsvYeC::m_differentialE>(1257),
    Value<CLsvYeC, &S::sens2Index, &CLsvYeC::m_sens2Index>(510),
    HookIn<CLsvYeC, AutoSensUpTo5>(),
    HookIn<CLsvYeC, AuxSlowerThanQuarterLsv>(),
    HookIn<CLsvYeC, IntervalAtLeastMillivoltWithAux>(),
    Value<CLsvYeC, &S::autoSens, &CLsvYeC::m_autoSens>(523),
    Value<CLsvYeC, &S::auxInputOn, &CLsvYeC::m_auxInputOn>(1062),
    Value<CLsvYeC, &S::ocpAsCenterE, &CLsvYeC::m_ocpAsCenter>(1114),
    HookOut<CLsvYeC, AuxSlowerThanQuarter>(),
    HookOut<CLsvYeC, IntervalAtLeastMillivoltWithAux>(),
});

// ---- Routing: the two-channel dialog of ten techniques where `twoChannel` is set.

constexpr series::Route<S> kRoutes[] = {
    {TechId::CV, &kCase<S, CCvYaC, kCvYaC>, &kCase<S, CCvYeC, kCvYeC>},
    {TechId::LSV, &kCase<S, CLsvYaC, kLsvYaC>, &kCase<S, CLsvYeC, kLsvYeC>},
    {TechId::SCV, &kCase<S, CScvKiC, kScvKiC<S>>, &kCase<S, CScvKoC, kScvKoC<S>>},
    {TechId::TAFEL, &kCase<S, CTafelKiC, kTafelKiC<S>>},
    {TechId::CA, &kCase<S, CCaKiC, kCaKiC<S>>, &kCase<S, CCaKoC, kCaKoC<S>>},
    {TechId::CC, &kCase<S, CCcKiC, kCcKiC<S>>},
    {TechId::DPV, &kCase<S, CDpvKiC, kDpvKiC<S>>, &kCase<S, CDpvKoC, kDpvKoC<S>>},
    {TechId::NPV, &kCase<S, CNpvKiC, kNpvKiC<S>>, &kCase<S, CNpvKoC, kNpvKoC<S>>},
    {TechId::SWV, &kCase<S, CSwvKiC, kSwvKiC<S>>, &kCase<S, CSwvKoC, kSwvKoC<S>>},
    {TechId::ACV, &kCase<S, CAcvKiC, kAcvOneChannel<S, CAcvKiC>>},
    {TechId::SHACV, &kCase<S, CShacvKiC, kAcvOneChannel<S, CShacvKiC>>},
    {TechId::IT, &kCase<S, CITKuC, kITKuC<S>>, &kCase<S, CITWeC, kITWeC<S>>},
    {TechId::BE, &kCase<S, CBeKiC, kBeKiC<S>>},
    {TechId::HMV, &kCase<S, CHmvKiC, kHmvKiC<S>>},
    {TechId::CP, &kCase<S, CCpKiB, kCpKiB<S>>},
    {TechId::PSA, &kCase<S, CPsaKiB, series::shared::kPsaKiBMagnitudeRows<S>>},
    {TechId::DPA, &kCase<S, CDpaKiC, kDpaKiC<S>>, &kCase<S, CDpaZaC, kDpaZaC<S>>},
    {TechId::TPA, &kCase<S, CTpaKiC, kTpaKiC<S>>, &kCase<S, CTpaYoB, kTpaYoB<S>>},
    {TechId::DDPA, &kCase<S, CDdpaKiC, kDdpaKiC<S>>},
    {TechId::CPCR, &kCase<S, CCpcrKi, kCpcrKi<S>>},
    {TechId::DNPV, &kCase<S, CDnpvKiC, kDnpvKiC<S>>},
    {TechId::OCPT, &kCase<S, COcptKiD, kOcptKiD<S>>},
    {TechId::SSF, &kCase<S, CSsf, kSsf<S>>},
    {TechId::STEP, &kCase<S, CStepKiC, kStepKiC<S>>},
    {TechId::ISTEP, &kCase<S, CCpcs, kCpcs<S>>},
    {TechId::IPAD, &kCase<S, CIpadKiC, kIpadKiC<S>>},
    {TechId::ECN, &kCase<S, CEcnKiC, kEcnKiC<S>>},
};

// ---- Sensitivity: channel 1 on ten decades 1e-3 .. 1e-12 A/V and the four charge ranges of
// chronocoulometry, channel 2 on the ten decades.

constexpr series::SensitivityChannel<S> kChannels[] = {
    series::second::Channel<&S::sensIndex, &S::sensitivity>(series::second::kKuCScale1),
    series::second::Channel<&S::sens2Index, &S::sensitivity2>(series::second::kKuCScale2),
};

// The third member is the test that chooses between the two dialogs of a route. Rows of kRoutes
// with a single case, such as TAFEL, have no second dialog to offer, so a technique gains a
// two-channel dialog by gaining a third entry there.
constexpr series::EditTable<S> kEdit{kRoutes, kChannels, &series::second::TwoChannels<S>};

// ---- Normaliser.

using series::Techniques;
using namespace series::rule;

// Each row carries its own code, and the numbering jumps from 13 to 20, so a code must not be
// taken for a position in the array. The limits in texts 1, 12 and 13 (100 V/s, 2e-5 sec, 25K Hz)
// are repeated as numbers in the kNormaliser rows that pass those codes; change both together.
constexpr series::WarningText kWarnings[] = {
    {1, "Maximum 100 V/s for two channel measurements. Automatically changed to 100 V/s."},
    {2, "Minimum 2 points needed for X direction.\nPlease readjust distance or increment."},
    {3, "Minimum 2 points needed for Y direction.\nPlease readjust distance or increment."},
    {4, "Distance can not be zero.\nPlease readjust distance."},
    {5, "Scan rate must be less than 0.25V/s for electrodes swap."},
    {6, "No electrodes swap if both electrode potentials scan."},
    {7, "No electrodes swap if auxiliary channel is turned on."},
    {8, "No constant current mode for Z scan. Automatically change to Amperometric mode."},
    {9, "No auxiliary channel when two current channels are turned on."},
    {10, "No 2nd channel available for potentiometric mode."},
    {11, "No 2nd channel available for constant current mode."},
    {12, "Minimum 2e-5 sec sample interval for two channel measurements. Automatically changed to 2e-5 sec."},
    {13, "Maximum 25K Hz for two channel measurements. Automatically changed to 25K Hz."},
    {20, "Too many data points. Automatically increase the sample interval."},
};

// Binds the shared message routine to this series' texts, so that a caller needs only the code.
// KuCSeries passes its address on as a template argument.
void Warn(int code)
{
    series::ShowWarning(code, kWarnings);
}

// Wraps code 20 in a function without arguments, the form in which the multi-step point budget
// receives its warning as a template argument.
void WarnTooManyPoints()
{
    Warn(20);
}

// Serves as a template argument of PulseTiming, so it must remain a compile-time constant. Only
// DPV and NPV use it; DNPV has a timing step of its own.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Shared by the auxiliary-channel, scan-rate and interval steps, so a technique added here gets
// all three.
constexpr Techniques kSweeps = Techniques::Of({TechId::CV, TechId::LSV});
// Wider than the set with pulse timing: SWV and DNPV get the grids for increment, widths and
// period but not the PulseTiming step.
constexpr Techniques kPulseGrids = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// Both steps for this set belong together: the run time is put on its grid first, and the interval
// is then fitted to that corrected run time.
constexpr Techniques kTimeBase = Techniques::Of({TechId::IT, TechId::OCPT});

// The four window rows give each technique exactly one window rule, so a technique named in one of
// the first three must also be in the AllBut list. Clearing electrode 2 comes before the caps: a
// CV at 500 V/s with e2On becomes 100 V/s with warning 1, but with auxInputOn also set, e2On is
// cleared first and 500 stays. The limit 1.9999e-5 lies just under 2e-5 because 2e-5f is slightly
// smaller than 2e-5; a corrected interval thus raises no second warning. The point budget for STEP
// comes last, after its interval has been raised to at least 0.0002.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    series::second::kRoundPotentials<S>,
    series::second::kQuietTimeGrid<S>,
    // Potential windows.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // Two-channel limits; the auxiliary channel takes the second electrode's place.
    {kSweeps, &ClearWhileOn<&S::auxInputOn, &S::e2On, &S::e2Scan, &S::e2OffsetScan>},
    {kSweeps, &CapWhileAnyOn<&S::scanRate, 100.0, 100.0f, 1, &S::e2On, &S::e2Scan, &S::e2OffsetScan>},
    {Techniques::Of({TechId::CA}), &ClearWhileOn<&S::auxInputOn, &S::e2On, &S::e2Scan>},
    {Techniques::Of({TechId::CA}), &RaiseWhileAnyOn<&S::sampleInterval, 1.9999e-5, 2e-5f, 12, &S::e2On, &S::e2Scan>},
    {Techniques::Of({TechId::SWV}),
     &CapWhileAnyOn<&S::frequency, 25000.0, 25000.0f, 13, &S::e2On, &S::e2Scan, &S::e2OffsetScan>},
    {Techniques::Of({TechId::IT}), &ClearWhileOn<&S::auxInputOn, &S::e2On, &S::i2On>},
    {Techniques::Of({TechId::IT}), &RaiseWhileAnyOn<&S::sampleInterval, 1.9999e-5, 2e-5f, 12, &S::e2On, &S::i2On>},
    {Techniques::Of({TechId::SSF}), &SweepStepElectrode2Limits<S>},
    {Techniques::Of({TechId::STEP}), &RaiseBelow<&S::sampleInterval, 0.0002, 0.0002f>},
    // Grids.
    {kSweeps, &SweepInterval<S>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {kPulseGrids, &Tolerance<&S::incrE, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV, TechId::HMV, TechId::TPA}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {kTimeBase, &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {kTimeBase, &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::TPA}), &PolarityFromThirdPotential<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    // Pulse timing.
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &WarnTooManyPoints>},
};

}  // namespace

// The two scales are the same ones kChannels uses. Replace them in both places, or an index could
// stand for one sensitivity during editing and another in the methods that work from this struct.
struct KuCSeries
    : KuSeriesTables<kEdit, kNormaliser, series::second::kKuCScale1, series::second::kKuCScale2, &Warn> {};

// Explicit instantiation makes the compiler emit the members of KuSeriesSet for this series here,
// including those not called in this file. It must follow KuCSeries, whose complete definition and
// tables the method bodies need, and it relies on the bodies in KuSeriesSetMethods.h being
// included above.
template class KuSeriesSet<KuCSeries>;
