#pragma once

#include <cstddef>
#include <utility>

#include "app/DocGlobals.h"
#include "platform/Saturate.h"
#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"

// Rule kinds of the normalisers of series Ku C and Ku D: their potential windows, the limits of
// two-channel measurements and the timing rules of single techniques. Members are single
// precision, compared widened against exact thresholds; offsets that are added or assigned are
// single-precision values.
namespace series::rule {

// Cyclic voltammetry: equal limits open from the initial potential, the limits in order, the
// initial polarity from where the initial potential lies; with the final potential on, it lies
// inside the limits, and a final potential within 10 mV of where the last segment already ends
// takes that segment away (and the final potential with it).
template <class Set>
void CyclicWindowWithFinalE(Set& set)
{
    if (set.sweepSegments == 1.0f) {
        set.finalEOn = 0;
    }
    if (set.lowE == set.highE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
            set.initPolarity = 0.0f;
        }
        if (set.highE > set.initE) {
            set.lowE = set.initE;
            set.initPolarity = 1.0f;
        }
    }
    if (set.lowE > set.highE) {
        std::swap(set.lowE, set.highE);
    }
    if (set.highE < set.initE) {
        set.initPolarity = 0.0f;
    }
    if (set.lowE > set.initE) {
        set.initPolarity = 1.0f;
    }
    if (set.lowE == set.initE && set.highE != set.initE) {
        set.initPolarity = 1.0f;
    }
    if (set.highE == set.initE && set.lowE != set.initE) {
        set.initPolarity = 0.0f;
    }
    if (set.finalEOn == 0) {
        return;
    }
    if (set.finalE > set.highE) {
        set.finalE = set.highE;
    }
    if (set.finalE < set.lowE) {
        set.finalE = set.lowE;
    }
    const double margin = F(0.01f);
    const bool nearLow = F(set.finalE) < F(set.lowE) + margin;
    const bool nearHigh = F(set.finalE) > F(set.highE) - margin;
    const bool negative = set.initPolarity == 0.0f;
    const bool positive = set.initPolarity == 1.0f;
    // The remainder takes the sign of the count: a negative odd count gives -1 and drops nothing.
    const int remainder = plat::SaturateToInt(F(set.segments) + F(0.001f)) % 2;
    const bool endsLow = (remainder == 0 && negative) || (remainder == 1 && positive);
    const bool endsHigh = (remainder == 0 && positive) || (remainder == 1 && negative);
    if ((endsLow && nearLow) || (endsHigh && nearHigh)) {
        set.segments = static_cast<float>(F(set.segments) - 1.0);
        set.sweepSegments = static_cast<float>(F(set.sweepSegments) - 1.0);
        set.finalEOn = 0;
    }
}

// Chronoamperometry: the limits in order, the initial step's polarity from where the initial
// potential lies, and equal limits apart from it opened towards it.
template <class Set>
void StepWindow(Set& set)
{
    if (set.lowE > set.highE) {
        std::swap(set.lowE, set.highE);
    }
    if (set.highE < set.initE) {
        set.initPolarity = 0.0f;
    }
    if (set.lowE > set.initE) {
        set.initPolarity = 1.0f;
    }
    if (set.lowE == set.initE && set.highE != set.initE) {
        set.initPolarity = 1.0f;
    }
    if (set.highE == set.initE && set.lowE != set.initE) {
        set.initPolarity = 0.0f;
    }
    if (set.lowE == set.highE && set.lowE != set.initE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
        }
        if (set.lowE > set.initE) {
            set.lowE = set.initE;
        }
    }
}

// Swapped electrodes whose second electrode does not scan need 1 mV per point, silently.
template <class Set>
void SwappedElectrodesIntervalFloor(Set& set)
{
    if (set.channelsSwapped != 0 && set.e2Scan == 0 && set.e2OffsetScan == 0 && F(set.sampleInterval) < 0.001) {
        set.sampleInterval = 0.001f;
    }
}

// Words cleared while a switch is on (the auxiliary channel takes the second electrode's place).
template <auto Switch, auto... Cleared>
void ClearWhileOn(ClassOf<Switch>& set)
{
    if (set.*Switch != 0) {
        ((set.*Cleared = 0), ...);
    }
}

// A value above the limit while any of the switches is on becomes the limit, with the warning.
template <auto Member, double Above, float Limit, int Warning, auto... Switches>
void CapWhileAnyOn(ClassOf<Member>& set)
{
    if (((set.*Switches != 0) || ...) && F(set.*Member) > Above) {
        set.*Member = Limit;
        set.ShowParamWarning(Warning);
    }
}

// A value below the threshold while any of the switches is on becomes the floor, with the warning.
template <auto Member, double Below, float Floor, int Warning, auto... Switches>
void RaiseWhileAnyOn(ClassOf<Member>& set)
{
    if (((set.*Switches != 0) || ...) && F(set.*Member) < Below) {
        set.*Member = Floor;
        set.ShowParamWarning(Warning);
    }
}

// Every element of a table above the threshold becomes the cap, silently.
template <auto Member, double Above, float Cap>
void CapEach(ClassOf<Member>& set)
{
    for (float& value : set.*Member) {
        if (F(value) > Above) {
            value = Cap;
        }
    }
}

// Sweep-step functions with electrode 2 on: sweeps at 5 V/s at most, steps sampled at 0.2 ms at least.
template <class Set>
void SweepStepElectrode2Limits(Set& set)
{
    if (set.e2On != 0) {
        CapEach<&Set::stepRate, 5.0, 5.0f>(set);
        RaiseBelow<&Set::runTime, 0.0002, 0.0002f>(set);
    }
}

// A value above another member takes that member's value (a modulation amplitude beyond the
// rotation rate).
template <auto Member, auto Bound>
void NotAbove(ClassOf<Member>& set)
{
    if (set.*Bound < set.*Member) {
        set.*Member = set.*Bound;
    }
}

// A time-base run samples at least ten points.
template <class Set>
void IntervalWithinTenthOfRun(Set& set)
{
    const double tenth = F(set.runTime) / 10.0;
    if (F(set.sampleInterval) > tenth) {
        set.sampleInterval = static_cast<float>(tenth);
    }
}

// Triple pulse amperometry with an increment: the polarity follows where the final potential lies
// from the third potential.
template <class Set>
void PolarityFromThirdPotential(Set& set)
{
    if (set.incrE != 0.0f) {
        set.initPolarity = set.finalE < set.levelE[2] ? 0.0f : 1.0f;
    }
}

// Differential normal pulse: both widths a third of the period when they and 10 ms do not fit in
// it; the sampling width below each width.
template <class Set>
void TwoPulseTiming(Set& set)
{
    if (F(set.pulseWidth) + F(set.pulseWidth2) + 0.01 > F(set.pulsePeriod)) {
        set.pulseWidth = static_cast<float>(F(set.pulsePeriod) / 3.0);
        set.pulseWidth2 = set.pulseWidth;
    }
    if (set.sampleWidth >= set.pulseWidth) {
        set.sampleWidth = static_cast<float>(F(set.pulseWidth) / 2.0);
    }
    if (set.sampleWidth >= set.pulseWidth2) {
        set.sampleWidth = static_cast<float>(F(set.pulseWidth2) / 2.0);
    }
}

// Special step functions: levels shorter than 10 ms are off, sampling widths at least 5 ms and,
// on the sampled (odd) levels, 5 ms shorter than the level; the cycles are capped so that every
// sampled step fits the data arrays.
template <class Set>
void SpecialStepTiming(Set& set)
{
    int sampledSteps = 0;
    for (std::size_t i = 0; i < set.levelT.size(); ++i) {
        float& level = set.levelT[i];
        float& width = set.stepRate[i];
        if (level > 0.0f && F(level) < 0.009999) {
            level = 0.0f;
        }
        if (width > 0.0f && F(width) < 0.004999) {
            width = 0.005f;
        }
        if (i % 2 == 0) {
            continue;
        }
        if (level == 0.0f) {
            width = 0.0f;
        }
        if (level > 0.0f && F(level) - F(width) < 0.005) {
            width = static_cast<float>(F(level) - F(0.005f));
        }
        if (width > 0.0f) {
            ++sampledSteps;
        }
    }
    if (sampledSteps == 0) {
        return;
    }
    const double cyclesThatFit = static_cast<double>(g_maxPoints) / sampledSteps;
    if (F(set.segments) > cyclesThatFit) {
        set.segments = static_cast<float>(plat::SaturateToInt(cyclesThatFit));
    }
}

}  // namespace series::rule
