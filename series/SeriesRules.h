#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/Saturate.h"
#include "series/SeriesMembers.h"
#include "setup/ParamGrid.h"

// The rule kinds of the series normalisers, parameterised by member and constants so that a
// class's normaliser is a list of instances. Members are single precision; comparisons widen them
// to double against exact thresholds; grid steps and assigned values are single-precision values.
namespace series::rule {

inline double F(float value)
{
    return static_cast<double>(value);
}

template <auto Member, class Set>
void EachValue(Set& set, float (*step)(float))
{
    auto& member = set.*Member;
    if constexpr (Indexable<std::remove_reference_t<decltype(member)>>) {
        for (float& element : member) {
            element = step(element);
        }
    } else {
        member = step(member);
    }
}

// Potentials to 1 mV, half away from zero, in the order listed; a table member element by element.
template <class Set, auto... Members>
void Millivolts(Set& set)
{
    (EachValue<Members>(set, &param_grid::Millivolts), ...);
}

// A member that follows another after the dialog (the segments run are the sweep segments asked).
template <auto To, auto From>
void Follows(ClassOf<To>& set)
{
    set.*To = set.*From;
}

// The two ways a set takes a stripping current as a magnitude. `Magnitude`: a negative value
// negated (a negative zero stays as it is); `SignCleared`: the sign bit cleared, so that a
// negative zero becomes 0 too.
template <auto Member>
void Magnitude(ClassOf<Member>& set)
{
    if (set.*Member < 0.0f) {
        set.*Member = -(set.*Member);
    }
}

template <auto Member>
void SignCleared(ClassOf<Member>& set)
{
    set.*Member = std::fabs(set.*Member);
}

// trunc(x / g + 0.1) * g.
template <auto Member, float Grid>
void Tolerance(ClassOf<Member>& set)
{
    set.*Member = param_grid::Tolerance(set.*Member, Grid);
}

// trunc(x / g + 0.49) * g.
template <auto Member, float Grid>
void NearHalf(ClassOf<Member>& set)
{
    set.*Member = param_grid::NearHalf(set.*Member, Grid);
}

// The tolerance form on the value when it is not above the limit.
template <auto Member, double Limit, float Grid>
void ToleranceUpTo(ClassOf<Member>& set)
{
    if (F(set.*Member) <= Limit) {
        set.*Member = param_grid::Tolerance(set.*Member, Grid);
    }
}

// The magnitude on the grid with tolerance, the sign kept: the rounded magnitude when the value
// was above 0, else its negative.
template <auto Member, float Grid>
void SignedTolerance(ClassOf<Member>& set)
{
    float& value = set.*Member;
    const float magnitude = param_grid::Tolerance(std::fabs(value), Grid);
    value = value > 0.0f ? magnitude : -magnitude;
}

// Whole units: trunc(x + 0.49), 0.49 in single precision.
template <auto Member>
void WholeNearHalf(ClassOf<Member>& set)
{
    set.*Member = static_cast<float>(plat::SaturateToInt(F(set.*Member) + F(0.49f)));
}

// Elements of a table set to 0 while a switch is on (hold times of chronopotentiometry while the
// auxiliary channel records).
template <auto Switch, auto Table, std::size_t... Indices>
void ZeroElementsWhileOn(ClassOf<Switch>& set)
{
    if (set.*Switch != 0) {
        ((Ref<Table>(set, static_cast<int>(Indices)) = 0.0f), ...);
    }
}

// An element set to 0 when below the threshold.
template <auto Member, int Index, double Threshold>
void ZeroBelow(ClassOf<Member>& set)
{
    float& value = Ref<Member>(set, Index);
    if (F(value) < Threshold) {
        value = 0.0f;
    }
}

template <auto Member>
void StepWidthLadder(ClassOf<Member>& set)
{
    set.*Member = param_grid::StepWidthLadder(set.*Member);
}

template <auto Member>
void StaircaseIncrement(ClassOf<Member>& set)
{
    set.*Member = param_grid::StaircaseIncrement(set.*Member);
}

// The potential limits in order.
template <class Set>
void OrderLimits(Set& set)
{
    if (set.lowE > set.highE) {
        std::swap(set.lowE, set.highE);
    }
}

// Cyclic voltammetry and chronoamperometry, each test on the values as the previous left them:
// limits in order, the initial potential inside them, and the initial polarity from where it lies.
template <class Set>
void ScanWindow(Set& set)
{
    OrderLimits(set);
    if (set.highE < set.initE) {
        set.highE = set.initE;
        set.initPolarity = 0.0f;
    }
    if (set.lowE > set.initE) {
        set.lowE = set.initE;
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.lowE && set.initE != set.highE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.highE && set.initE != set.lowE) {
        set.initPolarity = 0.0f;
    }
}

// The window of a technique that runs from its initial to its final potential.
template <class Set>
void WindowFromInitAndFinal(Set& set)
{
    if (set.initE < set.finalE) {
        set.highE = set.finalE;
        set.lowE = set.initE;
        set.initPolarity = 1.0f;
    } else {
        set.highE = set.initE;
        set.lowE = set.finalE;
        set.initPolarity = 0.0f;
    }
}

// Staircase: a sampling width not below the step period less 0.1 ms becomes half the period.
template <class Set>
void StaircaseSampleWidth(Set& set)
{
    if (F(set.sampleWidth) >= F(set.pulsePeriod) - 0.0001) {
        set.sampleWidth = static_cast<float>(F(set.pulsePeriod) / 2.0);
    }
}

// The pulse-timing variants of the differential and normal pulse techniques.
enum class ShortPeriod { RaisePeriod, HalveWidth };

struct PulseTimingForm {
    // What happens when the period is below twice the width.
    ShortPeriod shortPeriod = ShortPeriod::RaisePeriod;
    // A sampling width above the width less this margin becomes the width less the margin's
    // single-precision value; 0: no such cap.
    double sampleMargin = 0.0;
    // The period is raised to width + sampling width + this slack (single precision) when it is
    // below that sum; 0: no such rule.
    float periodSlack = 0.0f;
};

template <class Set, PulseTimingForm Form>
void PulseTiming(Set& set)
{
    if (F(set.pulsePeriod) < 2.0 * F(set.pulseWidth)) {
        if (Form.shortPeriod == ShortPeriod::RaisePeriod) {
            set.pulsePeriod = static_cast<float>(2.0 * F(set.pulseWidth));
        } else {
            set.pulseWidth = static_cast<float>(F(set.pulsePeriod) / 2.0);
        }
    }
    if (set.sampleWidth >= set.pulseWidth) {
        set.sampleWidth = static_cast<float>(F(set.pulseWidth) / 2.0);
    }
    if (Form.sampleMargin > 0.0 && F(set.sampleWidth) > F(set.pulseWidth) - Form.sampleMargin) {
        set.sampleWidth = static_cast<float>(F(set.pulseWidth) - F(static_cast<float>(Form.sampleMargin)));
    }
    if (Form.periodSlack > 0.0f) {
        const double least = F(set.pulseWidth) + F(set.sampleWidth) + F(Form.periodSlack);
        if (F(set.pulsePeriod) < least) {
            set.pulsePeriod = static_cast<float>(least);
        }
    }
}

// A frequency lowered onto a 1, 2, 5 step (values and scale in single precision); below 1 Hz it
// stays. A frequency that is not finite is left as it is: dividing infinity by 10 never ends.
template <auto Member>
void LowerToOneTwoFive(ClassOf<Member>& set)
{
    float& frequency = set.*Member;
    if (!std::isfinite(frequency)) {
        return;
    }
    float f = frequency;
    float scale = 1.0f;
    while (f >= 10.0f) {
        f /= 10.0f;
        scale /= 10.0f;
    }
    for (const float step : {5.0f, 2.0f, 1.0f}) {
        if (f >= step) {
            frequency = step / scale;
            return;
        }
    }
}

// A slow frequency needs a sample period of at least the floor.
template <class Set, double BelowHz, float FloorSeconds>
void SamplePeriodFloor(Set& set)
{
    if (F(set.frequency) < BelowHz && set.pulsePeriod < FloorSeconds) {
        set.pulsePeriod = FloorSeconds;
    }
}

// Impedance frequency limits snapped to decades: a value strictly between `above` and `below`
// becomes `to`.
struct DecadeBand {
    double above;
    double below;
    float to;
};

struct ImpedanceDecades {
    double highAbove;  // a high frequency above this becomes highTop
    float highTop;
    std::array<DecadeBand, 3> high;
    std::array<DecadeBand, 3> low;
};

// A.C. impedance: the frequency limits in order; equal limits a decade apart, the high one raised
// or the low one lowered.
enum class EqualLimits { RaiseHigh, LowerLow };

template <class Set, EqualLimits Equal = EqualLimits::RaiseHigh>
void OrderFrequencies(Set& set)
{
    if (set.highFreq < set.lowFreq) {
        std::swap(set.highFreq, set.lowFreq);
    }
    if (set.highFreq == set.lowFreq) {
        if (Equal == EqualLimits::RaiseHigh) {
            set.highFreq = static_cast<float>(10.0 * F(set.lowFreq));
        } else {
            set.lowFreq = static_cast<float>(F(set.highFreq) / 10.0);
        }
    }
}

// The high limit snaps up onto the decades 100 Hz .. 100 kHz, the low one down onto 10 Hz .. 1 kHz.
inline constexpr ImpedanceDecades kDecadesTo100kHz{
    10100.0,
    100000.0f,
    {{{1010.0, 10000.0, 10000.0f}, {101.0, 1000.0, 1000.0f}, {10.1, 100.0, 100.0f}}},
    {{{990.0, 10000.0, 1000.0f}, {99.0, 1000.0, 100.0f}, {9.9, 100.0, 10.0f}}},
};

// Each test on the values as the previous left them: the limits in order and a decade apart,
// then the high and the low limit onto their decades.
template <class Set, const ImpedanceDecades& Decades>
void SnapImpedanceRange(Set& set)
{
    OrderFrequencies(set);
    if (F(set.highFreq) > Decades.highAbove) {
        set.highFreq = Decades.highTop;
    }
    const auto snap = [](float& value, const std::array<DecadeBand, 3>& bands) {
        for (const DecadeBand& band : bands) {
            if (F(value) > band.above && F(value) < band.below) {
                value = band.to;
            }
        }
    };
    snap(set.highFreq, Decades.high);
    snap(set.lowFreq, Decades.low);
}

}  // namespace series::rule
