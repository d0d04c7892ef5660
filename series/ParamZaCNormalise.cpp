/*
 * Brings a filled parameter set onto the grids and limits of its series by running one table of
 * rules over it. Each row pairs a set of techniques with a rule that edits the fields in place, so
 * a later row works on what an earlier one left. Some rules carry a warning code, looked up in the
 * text table below; others correct silently. The class publishes that same text table.
 */
#include "app/TechniqueIds.h"
#include "link/ModelCatalog.h"
#include "series/ParamZaC.h"
#include "series/SecondGroupFrame.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesKu.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesScanningProbe.h"
#include "series/SeriesRulesTimings.h"
#include "series/SeriesRulesWindows.h"
#include "series/SeriesWarning.h"

namespace {

using S = CParamZaC;
using series::Techniques;
using namespace series::rule;

// Found by code, not by position: the numbers skip 5, 18 and 19, so a code used in a rule must
// match the first member of an entry here. Limits are repeated in the sentences, so a changed
// limit in a rule needs its text changed too.
constexpr series::WarningText kTexts[] = {
    {1, "Maximum 100 V/s for two channel measurements. Automatically changed to 100 V/s."},
    {2, "Minimum 2 points needed for X direction.\nPlease readjust distance or increment."},
    {3, "Minimum 2 points needed for Y direction.\nPlease readjust distance or increment."},
    {4, "Distance can not be zero.\nPlease readjust distance."},
    {6, "No electrodes swap if both electrode potentials scan."},
    {7, "No electrodes swap if auxiliary channel is turned on."},
    {8, "No constant current mode for Z scan. Automatically change to Amperometric mode."},
    {9, "No auxiliary channel when two current channels are turned on."},
    {10, "No 2nd channel available for potentiometric mode."},
    {11, "No 2nd channel available for constant current mode."},
    {12, "Minimum 2e-5 sec sample interval for two channel measurements. Automatically changed to 2e-5 sec."},
    {13, "Maximum 25K Hz for two channel measurements. Automatically changed to 25K Hz."},
    {14, "No 2nd channel available for impedance mode."},
    {15, "The max freq for galvanostatic impedance is 1000 Hz. Automatically changed to 1000 Hz."},
    {16, "No galvanostatic impedance mode is available. \nAutomatically changed to single frequency potentiostat mode."},
    {17, "(Incrment distance / increment time) should not exceed maximum motor moving speed (3000um/s). "
         "Automatically increase the increment time."},
    {20, kTooManyPointsText},
};

void Warn(int code)
{
    series::ShowWarning(code, kTexts);
}

// The point-budget rule takes its warning as a function without arguments, so the code is bound
// here.
void WarnTooManyPoints()
{
    Warn(20);
}

// Probe modes of the records' radio: 1 potentiometry, 2 constant current, 3 impedance, 4 constant
// impedance.
constexpr std::int32_t kPotentiometric = 1;
constexpr std::int32_t kConstantCurrent = 2;
constexpr std::int32_t kImpedance = 3;
constexpr std::int32_t kConstantImpedance = 4;
// Used by the impedance limits, not by the probe-mode rules; it only shares the value 2 with
// kConstantCurrent.
constexpr std::int32_t kGalvanostatic = 2;

// The auxiliary input is settled before the rate. With auxInputOn and e2On set at 500 V/s, e2On is
// cleared first and the rate stays 500; without the auxiliary input the rate drops to 100 with
// warning 1.
constexpr Techniques kSweeps = Techniques::Of({TechId::CV, TechId::LSV});
constexpr Techniques kPulseGrids = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
// The run time is rounded before the interval is fitted into it, so the interval is held against
// the final run time.
constexpr Techniques kTimeBase = Techniques::Of({TechId::IT, TechId::OCPT});
constexpr Techniques kProbeImages = Techniques::Of({TechId::SECM, TechId::SPC});
// Kept apart from kProbeImages because SPC has no row for probe modes or travel speed, and PSC
// none for the travel increment.
constexpr Techniques kProbeMoves = Techniques::Of({TechId::SECM, TechId::PSC});

// Multi-potential steps with electrode 2 in use (on, scanning or at an offset) sample at 0.2 ms at
// least, silently.
constexpr auto StepIntervalWithElectrode2 =
    &InOrder<S, &RaiseWhenOn<&S::sampleInterval, &S::e2On, 0.0002, 0.0002f>,
             &RaiseWhenOn<&S::sampleInterval, &S::e2Scan, 0.0002, 0.0002f>,
             &RaiseWhenOn<&S::sampleInterval, &S::e2OffsetScan, 0.0002, 0.0002f>>;

// In mode 2 a high frequency of 10000 Hz comes down to 1000 Hz with warning 15. Equal low and high
// limits are parted by raising the high one.
constexpr ImpedanceLimitsForm kImpedanceLimits{EqualLimits::RaiseHigh, {kGalvanostatic, 1000.0, 15}};
constexpr ImpedanceTimeForm kImpedanceTime{.floor = 2.0f, .cycleTime = CycleTime::CyclesOverFrequency,
                                           .runTimeFloor = false};
// A period too short for its pulse is resolved by halving the width.
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

// The order of rows matters. A technique given its own window row must also be listed in AllBut,
// or the general window rule runs on it too. Interval limits compare with 1.9999e-5 because 2e-5f
// lies slightly below 2e-5 as a double, and a set already at the limit would warn again. The mode
// change for model Yi C precedes the exclusion rows, so they see the new mode. The multi-step
// interval is raised before the point budget is checked.
constexpr series::NormaliserStep<S> kNormaliser[] = {
    series::second::kRoundPotentials<S>,
    series::second::kQuietTimeGrid<S>,
    // Potential windows and the initial polarity.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &ZeroElementsWhileOn<&S::auxInputOn, &S::levelT, 2, 3>},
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
    {Techniques::Of({TechId::STEP}), StepIntervalWithElectrode2},
    // Grids and technique limits.
    {kSweeps, &SweepInterval<S>},
    {Techniques::Of({TechId::CA, TechId::CC}), &StepWidthLadder<&S::pulseWidth>},
    {Techniques::Of({TechId::SCV}), &StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &Tolerance<&S::pulsePeriod, 0.001f>},
    {kPulseGrids, &Tolerance<&S::incrE, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseGrids, &Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV, TechId::HMV}), &Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &ModulationWithinRotation<S>},
    {Techniques::Of({TechId::BE}), &NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &WholeNearHalf<&S::holdTime>},
    {kTimeBase, &ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {kTimeBase, &IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::TPA}), &TriplePulseIncrement<S>},
    {Techniques::Of({TechId::SSTEP}), &SpecialStepSampling<S>},
    {Techniques::Of({TechId::IMP}), &ImpedanceLimits<S, kImpedanceLimits>},
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval<S, kImpedanceTime, &S::bandAverages, 5>},
    {Techniques::Of({TechId::PSC}), &ProbeScanDistance<S, 4>},
    {Techniques::Of({TechId::PSC}),
     &ForModel<S, ModelCatalog::kModelYiC, &NoFeedbackModeAlongZ<S, 8, kConstantCurrent, kConstantImpedance>>},
    {kProbeImages, &TravelIncrement<S>},
    // Pulse timing and the channels a probe mode leaves free.
    {Techniques::Of({TechId::DPV, TechId::NPV}), &PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::DNPV}), &DoublePulseTiming<S>},
    {Techniques::Of({TechId::SCV}), &StaircaseSampleWidth<S>},
    {kProbeMoves, &ProbeModeExclusion<S, kPotentiometric, 10, Substrate::CurrentAndElectrode>},
    {kProbeMoves, &ProbeModeExclusion<S, kConstantCurrent, 11, Substrate::Current>},
    {kProbeMoves, &ProbeModeExclusion<S, kImpedance, 14, Substrate::Current>},
    {kProbeMoves, &ProbeModeExclusion<S, kConstantImpedance, 11, Substrate::Current>},
    // The point budget of multi-potential steps, then the stage's speed.
    {Techniques::Of({TechId::STEP}), &MultiStepPointBudget<S, &WarnTooManyPoints>},
    {kProbeMoves, &ProbeTravelSpeed<S, 3000.0, 17, &S::pulseT, &S::pulseT2>},
};

}  // namespace

// A view, not a copy: kTexts has static storage, so the span stays valid as long as the program
// runs.
const std::span<const series::WarningText> CParamZaC::kWarningTexts = kTexts;

// Overwrites the fields and may open warning boxes on the way, so keep a copy where the old values
// are still needed.
void CParamZaC::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}
