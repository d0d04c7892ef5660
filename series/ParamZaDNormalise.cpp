#include <cmath>
#include <string_view>

#include "app/DocGlobals.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "app/TextExportService.h"
#include "link/ModelCatalog.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "series/ParamZaD.h"
#include "series/SecondGroupBoxes.h"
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

using S = CParamZaD;
using series::Techniques;
using namespace series::rule;

constexpr series::WarningText kTexts[] = {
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
    {14, "No 2nd channel available for impedance mode."},
    {15, "The max freq for galvanostatic impedance is 10000 Hz. Automatically changed to 10000 Hz."},
    {16, "No galvanostatic impedance mode is available. \nAutomatically changed to single frequency potentiostat mode."},
    {17, "The max freq for FT impedance is 100000 Hz. Automatically changed to 100000 Hz."},
    {18, "Electrode swap works if scan rate is less than 6.25V/s for single channel measurements."},
    {19, "(Incrment distance / increment time) should not exceed maximum motor moving speed (1500um/s). "
         "Automatically increase the increment time."},
    {20, kTooManyPointsText},
    {21, "Minimum sample interval 0.001V when scan rate is greater than 0.001V/s."},
    {22, "When scan potential range exceeds 6.5535V, sample interval 0.0005V is not valid. It is adjusted to 0.001V"},
    {23, "When scan potential range exceeds 6.5535V, sample interval 0.00015V is not valid. It is adjusted to 0.0002V"},
    {24, "Minimum sample interval 0.001V, if automatic sensitivity or two electrodes swapped."},
};

void Warn(int code)
{
    series::ShowWarning(code, kTexts);
}

void WarnTooManyPoints()
{
    Warn(20);
}

// ---- Impedance - time: above 1000 Hz at least 2 s, told in an "Inform" box; below 10 Hz at
// least the time of the cycles measured there and half a second, told in a notice; whole seconds
// then, except between the two.

constexpr std::string_view kFastImpedanceText = "When frequency above 1000 Hz, minimum sample interval is 2 sec.";

float WholeSecondsFromHalf(float seconds)
{
    return static_cast<float>(plat::SaturateToInt(F(seconds) + 0.5));
}

void ImpedanceTimeInterval(S& set)
{
    float& interval = set.sampleInterval;
    if (F(set.frequency) > 1000.01 && F(interval) < 2.0) {
        interval = 2.0f;
        series::second::ShowInform(kFastImpedanceText);
    }
    if (F(set.frequency) < 10.01) {
        const float least = static_cast<float>(F(set.bandAverages[5] / set.frequency) + 0.5);
        if (least > interval) {
            interval = WholeSecondsFromHalf(least);
            series::second::ShowNotice(plat::Format("Sample interval is adjusted to %.0f sec.", F(interval)));
        } else {
            interval = WholeSecondsFromHalf(interval);
        }
    }
}

// ---- A.C. amperometry: the points of a run, trunc(runTime / interval + 0.01), within the data
// arrays; below the fastest interval the link carries within the slow link's budget, and an
// interval doubled for it is halved again while that leaves the run under half the arrays.

constexpr std::string_view kLongDataText = "Sample interval is adjusted due to long data length.";
constexpr std::string_view kAliasingText =
    "Sample frequency is less than twice of signal frequency. Aliasing will occur.";

// The interval raised (and, below the fastest interval, lowered again) for the point budget.
// Doubling an interval of 0 never ends, so it is left as it is; a negative interval gives no count
// above a budget and leaves the loops at once.
void FitAcAmperometryPoints(S& set)
{
    float& interval = set.sampleInterval;
    if (interval == 0.0f) {
        return;
    }
    const auto points = [&set, &interval] {
        return plat::SaturateToInt(F(set.runTime) / F(interval) + 0.01);
    };
    const float fastest = g_comFast == 1 ? 0.00199999f / 6.0f : 0.00199999f;
    if (interval < fastest) {
        while (points() > kSlowLinkPoints) {
            interval = interval + interval;
        }
        // Only a doubled interval can lie above twice the fastest one. An infinite interval (an
        // infinite run) stays: halving it never ends.
        while (std::isfinite(interval) && F(interval) > 2.0 * F(fastest) && points() < g_maxPoints / 2) {
            interval = interval / 2.0f;
        }
    } else {
        while (points() > g_maxPoints) {
            interval = interval + interval;
        }
    }
}

void AcAmperometryBudget(S& set)
{
    const float entry = set.sampleInterval;
    FitAcAmperometryPoints(set);
    if (F(set.sampleInterval) > 1.1 * F(entry)) {
        series::second::ShowInform(kLongDataText);
    }
    if (1.0f / set.sampleInterval < 2.0 * F(set.frequency)) {
        series::second::ShowInform(kAliasingText);
    }
}

// The multi-potential steps' budget, unless the text export's service value lists those runs by
// their step ends.
void StepPointBudget(S& set)
{
    if (g_textPointInterval != kStepEndsPointInterval) {
        MultiStepPointBudget<S, &WarnTooManyPoints>(set);
    }
}

// Probe modes of the records' radio: 1 potentiometry, 2 constant current, 3 impedance, 4 constant
// impedance.
constexpr std::int32_t kPotentiometric = 1;
constexpr std::int32_t kConstantCurrent = 2;
constexpr std::int32_t kImpedance = 3;
constexpr std::int32_t kConstantImpedance = 4;
constexpr std::int32_t kFourier = 0;
constexpr std::int32_t kGalvanostatic = 2;

constexpr Techniques kSweeps = Techniques::Of({TechId::CV, TechId::LSV});
constexpr Techniques kPulseGrids = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});
constexpr Techniques kTimeBase = Techniques::Of({TechId::IT, TechId::OCPT});
constexpr Techniques kProbeImages = Techniques::Of({TechId::SECM, TechId::SPC});
constexpr Techniques kProbeMoves = Techniques::Of({TechId::SECM, TechId::PSC});

// Multi-potential steps with electrode 2 in use (on, scanning or at an offset) sample at 0.2 ms at
// least, silently.
constexpr auto StepIntervalWithElectrode2 =
    &InOrder<S, &RaiseWhenOn<&S::sampleInterval, &S::e2On, 0.0002, 0.0002f>,
             &RaiseWhenOn<&S::sampleInterval, &S::e2Scan, 0.0002, 0.0002f>,
             &RaiseWhenOn<&S::sampleInterval, &S::e2OffsetScan, 0.0002, 0.0002f>>;

constexpr ImpedanceLimitsForm kImpedanceLimits{
    EqualLimits::LowerLow, {kGalvanostatic, 10000.0, 15}, {kFourier, 100000.0, 17}};
constexpr PulseTimingForm kPulseTiming{ShortPeriod::HalveWidth, 0.0, 0.0025f};

constexpr series::NormaliserStep<S> kNormaliser[] = {
    series::second::kRoundPotentialsButImpedance<S>,
    series::second::kQuietTimeGrid<S>,
    // Potential windows and the initial polarity.
    {Techniques::Of({TechId::CV}), &CyclicWindowWithFinalPotential<S>},
    {Techniques::Of({TechId::CA}), &StepWindowKeepingLimits<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &ZeroElementsWhileOn<&S::auxInputOn, &S::levelT, 2, 3>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &WindowFromInitAndFinal<S>},
    // The auxiliary channel takes the second electrode's place; swapped electrodes of a single
    // channel only on slow scans.
    {kSweeps, &ClearWhileOn<&S::auxInputOn, &S::channelsSwapped, &S::e2On, &S::e2Scan, &S::e2OffsetScan>},
    {kSweeps, &SwitchOffAboveWithWarning<&S::channelsSwapped, &S::scanRate, 6.25, 18, &S::e2On, &S::e2Scan,
                                         &S::e2OffsetScan>},
    {Techniques::Of({TechId::CA}), &ClearWhileOn<&S::auxInputOn, &S::e2On, &S::e2Scan>},
    {Techniques::Of({TechId::IT}), &ClearWhileOn<&S::auxInputOn, &S::e2On, &S::i2On>},
    {Techniques::Of({TechId::SSF}), &ClearWhenAnyAbove<&S::auxInputOn, &S::stepRate, 1.0001>},
    {Techniques::Of({TechId::SSF}), &ClearWhenBelow<&S::auxInputOn, &S::runTime, 0.000999>},
    {Techniques::Of({TechId::STEP}), StepIntervalWithElectrode2},
    // Grids and technique limits.
    {kSweeps, &SweepIntervalFloor<&Warn, 24, &S::autoSens>},
    {kSweeps, &SwappedElectrodesIntervalFloor<S>},
    {kSweeps, &SweepInterval<S, &Warn>},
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
    {Techniques::Of({TechId::IMPT}), &ImpedanceTimeInterval},
    {Techniques::Of({TechId::ACTB}), &AcAmperometryBudget},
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
    {Techniques::Of({TechId::STEP}), &StepPointBudget},
    {kProbeMoves, &ProbeTravelSpeed<S, 1500.0, 19, &S::pulseT, &S::pulseT2>},
};

}  // namespace

const std::span<const series::WarningText> CParamZaD::kWarningTexts = kTexts;

void CParamZaD::NormalizeParameters()
{
    series::Normalise<S>(*this, kNormaliser);
}
