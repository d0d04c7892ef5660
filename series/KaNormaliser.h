/*
 * Builds, at compile time, the ordered list of steps that adjusts a series record `S`, where a row
 * pairs a set of techniques with a rule function instantiated for that record. A technique is
 * touched only by the rows whose set contains it, and a rule sees what the earlier matching rows
 * left in the record. The rows go from general rounding through window, grids and pulse timing, so
 * moving one changes the values the later rules start from.
 */
#pragma once

#include "app/TechniqueIds.h"
#include "series/SeriesNormaliser.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"
#include "series/SeriesRulesTimings.h"

// The normaliser of series Ka, which series KaA applies unchanged to the same members. The grids
// run before the pulse timing, so a period raised by the pulse rule may leave the 1 ms grid.
namespace series::ka {

// Passed as a template argument to the one PulseTiming row that DPV and NPV share, so it must stay
// a constant expression; a change here affects both techniques.
inline constexpr rule::PulseTimingForm kPulseTiming{rule::ShortPeriod::HalveWidth, 0.0, 0.0025f};

// Takes the form's defaults unchanged and feeds only the IMPT row.
inline constexpr rule::ImpedanceTimeForm kImpedanceTime{};

// Shared by four consecutive 1 ms or 1 mV tolerance rows. SWV is in the set but has no row under
// pulse timing, while DNPV has its own rule there.
inline constexpr Techniques kPulseVoltammetries = Techniques::Of({TechId::DPV, TechId::NPV, TechId::SWV, TechId::DNPV});

// The three window rules split the techniques between them: the six named in the first two sets
// are the six that AllBut leaves out, so a technique moved into either set must also join the
// AllBut list. SHACV, for example, gets the two common rows, WindowFromInitAndFinal, the incrE
// grid, then the lowered frequency and last the period floor.
template <class S>
inline constexpr NormaliserStep<S> kNormaliser[] = {
    {Techniques::Every(), &rule::Millivolts<S, &S::initE, &S::highE, &S::lowE, &S::finalE>},
    {Techniques::Every(), &rule::Tolerance<&S::quietTime, 0.1f>},
    // Window and polarity.
    {Techniques::Of({TechId::CV, TechId::CA}), &rule::ScanWindow<S>},
    {Techniques::Of({TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}), &rule::OrderLimits<S>},
    {Techniques::Of({TechId::CP}), &rule::HalfStepTimeInterval<S>},
    {Techniques::AllBut({TechId::CV, TechId::CA, TechId::CP, TechId::CPCR, TechId::OCPT, TechId::ISTEP}),
     &rule::WindowFromInitAndFinal<S>},
    // Grids and limits.
    {Techniques::Of({TechId::CV, TechId::LSV}), &rule::NearHalf<&S::sampleInterval, 0.001f>},
    {Techniques::Of({TechId::SCV}), &rule::StaircaseIncrement<&S::incrE>},
    {Techniques::Of({TechId::SCV}), &rule::Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::CA, TechId::CC}), &rule::StepWidthLadder<&S::pulseWidth>},
    {kPulseVoltammetries, &rule::Tolerance<&S::incrE, 0.001f>},
    {kPulseVoltammetries, &rule::Tolerance<&S::pulseWidth, 0.001f>},
    {kPulseVoltammetries, &rule::Tolerance<&S::pulseWidth2, 0.001f>},
    {kPulseVoltammetries, &rule::Tolerance<&S::pulsePeriod, 0.001f>},
    {Techniques::Of({TechId::ACV, TechId::SHACV}), &rule::Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::IT}), &rule::ToleranceUpTo<&S::runTime, 1000000.0, 0.001f>},
    {Techniques::Of({TechId::IT}), &rule::IntervalWithinRunTime<S>},
    {Techniques::Of({TechId::BE}), &rule::NearHalf<&S::sampleInterval, 0.01f>},
    {Techniques::Of({TechId::BE}), &rule::WholeNearHalf<&S::holdTime>},
    {Techniques::Of({TechId::HMV}), &rule::Tolerance<&S::incrE, 0.001f>},
    {Techniques::Of({TechId::HMV}), &rule::ModulationWithinRotation<S>},
    {Techniques::Of({TechId::IMP}), &rule::SnapImpedanceRange<S, rule::kDecadesTo100kHz>},
    {Techniques::Of({TechId::IMPT}), &rule::ImpedanceTimeInterval<S, kImpedanceTime>},
    {Techniques::Of({TechId::TPA}), &rule::TriplePulseIncrement<S>},
    // Pulse timing.
    {Techniques::Of({TechId::SCV}), &rule::StaircaseSampleWidth<S>},
    {Techniques::Of({TechId::DPV, TechId::NPV}), &rule::PulseTiming<S, kPulseTiming>},
    {Techniques::Of({TechId::SHACV}), &rule::LowerToOneTwoFive<&S::frequency>},
    {Techniques::Of({TechId::SHACV}), &rule::SamplePeriodFloor<S, 2.1, 2.0f>},
    {Techniques::Of({TechId::DNPV}), &rule::DoublePulseTiming<S>},
};

}  // namespace series::ka
