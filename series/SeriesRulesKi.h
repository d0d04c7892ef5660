#pragma once

#include <cstdint>

#include "app/DocGlobals.h"
#include "platform/Saturate.h"
#include "series/SeriesRules.h"

// Rule kinds that the normalisers of series Ki, KiA, KiB and KiC share, parameterised where the
// editions differ. Members are single precision, thresholds exact doubles, as in SeriesRules.h.
namespace series::rule {

// Chronopotentiometry: each of the cathodic and anodic times holds at least two samples; the
// second test reads the interval as the first left it. A zero interval gives an infinite or
// undefined quotient, which is not below 2.
template <class Set>
void IntervalWithinHalfTimes(Set& set)
{
    for (const float time : {set.levelT[0], set.levelT[1]}) {
        if (F(time) / F(set.sampleInterval) < 2.0) {
            set.sampleInterval = static_cast<float>(F(time) / 2.0);
        }
    }
}

// The i-t curve samples at least ten times per run.
template <class Set>
void IntervalWithinTenthOfRun(Set& set)
{
    const double tenth = F(set.runTime) / 10.0;
    if (F(set.sampleInterval) > tenth) {
        set.sampleInterval = static_cast<float>(tenth);
    }
}

// Hydrodynamic modulation: the modulation amplitude never exceeds the rotation rate.
template <class Set>
void AmplitudeWithinRotation(Set& set)
{
    if (set.rdeRate < set.amplitude) {
        set.amplitude = set.rdeRate;
    }
}

// Triple pulse amperometry: with an increment, the polarity follows where the final potential
// lies against the third pulse potential.
template <class Set>
void TriplePulsePolarity(Set& set)
{
    if (set.incrE != 0.0f) {
        set.initPolarity = set.finalE < set.levelE[2] ? 0.0f : 1.0f;
    }
}

// Differential normal pulse: both widths and 10 ms fit the period, the sampling width fits each
// width.
template <class Set>
void DoublePulseTiming(Set& set)
{
    if (F(set.pulseWidth) + F(set.pulseWidth2) + 0.01 > F(set.pulsePeriod)) {
        const float third = static_cast<float>(F(set.pulsePeriod) / 3.0);
        set.pulseWidth = third;
        set.pulseWidth2 = third;
    }
    for (const float width : {set.pulseWidth, set.pulseWidth2}) {
        if (set.sampleWidth >= width) {
            set.sampleWidth = static_cast<float>(F(width) / 2.0);
        }
    }
}

// Impedance - time: the sample interval covers the cycles measured below 10 Hz, then whole
// seconds; the editions differ in the floor above 10 Hz, the test at the limit and the run time.
struct ImpedanceTimeForm {
    bool floorAboveLimit;   // above 10.01 Hz the interval is at least 5 s
    bool cyclesAtLimit;     // the cycles' time counts at 10.01 Hz itself too (else only below)
    bool reciprocalCycles;  // the cycles' time as (1 / f) x cycles, else cycles / f
    bool runTimeFollows;    // the run time holds ten intervals, in whole seconds
};

template <class Set, ImpedanceTimeForm Form>
void ImpedanceTimeInterval(Set& set)
{
    constexpr double kLimitHz = 10.01;
    const double f = F(set.frequency);
    if (Form.floorAboveLimit && f > kLimitHz && set.sampleInterval < 5.0f) {
        set.sampleInterval = 5.0f;
    }
    if (Form.cyclesAtLimit ? f <= kLimitHz : f < kLimitHz) {
        const double cycles = F(set.cycleCounts[0]);
        const double time = Form.reciprocalCycles ? (1.0 / f) * cycles : cycles / f;
        if (time > F(set.sampleInterval)) {
            set.sampleInterval = static_cast<float>(time);
        }
    }
    const double addend = F(0.4f);
    set.sampleInterval = static_cast<float>(plat::SaturateToInt(F(set.sampleInterval) + addend));
    if (Form.runTimeFollows) {
        if (F(set.runTime) / F(set.sampleInterval) < 10.0) {
            set.runTime = static_cast<float>(10.0 * F(set.sampleInterval));
        }
        set.runTime = static_cast<float>(plat::SaturateToInt(F(set.runTime) + addend));
    }
}

// Special step functions: step times below 10 ms are dropped, sampling widths raised to 5 ms;
// the widths of steps 2, 4 and 6 (odd elements) end 5 ms before their step, and the cycles of
// the sampled steps fit the data arrays.
template <class Set>
void SpecialStepWidths(Set& set)
{
    int sampled = 0;
    for (std::size_t i = 0; i < set.levelT.size(); ++i) {
        float& time = set.levelT[i];
        float& width = set.stepRate[i];
        if (time > 0.0f && F(time) < 0.009999) {
            time = 0.0f;
        }
        if (width > 0.0f && F(width) < 0.004999) {
            width = 0.005f;
        }
        if (i % 2 == 1) {
            if (time == 0.0f) {
                width = 0.0f;
            }
            if (time > 0.0f && F(time) - F(width) < 0.005) {
                width = static_cast<float>(F(time) - F(0.005f));
            }
            if (width > 0.0f) {
                ++sampled;
            }
        }
    }
    if (sampled > 0) {
        const double cap = static_cast<double>(g_maxPoints) / sampled;
        if (F(set.segments) > cap) {
            set.segments = static_cast<float>(plat::SaturateToInt(cap));
        }
    }
}

// A negative value replaced by its magnitude (the stripping current).
template <auto Member>
void Magnitude(ClassOf<Member>& set)
{
    if (set.*Member < 0.0f) {
        set.*Member = -(set.*Member);
    }
}

// A.C. impedance measured by Fourier transform takes at most 2.25 V of amplitude.
template <class Set>
void FourierAmplitudeLimit(Set& set)
{
    if (set.impMeasureMode != 0 && F(set.amplitude) > 2.25) {
        set.amplitude = 2.25f;
    }
}

}  // namespace series::rule
