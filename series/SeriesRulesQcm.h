#pragma once

#include <cmath>
#include <utility>

#include "app/DocGlobals.h"
#include "platform/Saturate.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"

// Rule kinds shared by the sets of the quartz-crystal-microbalance series and their kin: the
// time-base limits, the modulation and pulse orders, and the impedance - time interval.
namespace series::rule {

// Chronopotentiometry: at least two samples in the cathodic and then in the anodic time.
template <class Set>
void TwoSamplesPerCurrentStep(Set& set)
{
    for (const float time : {set.levelT[0], set.levelT[1]}) {
        if (F(time) / F(set.sampleInterval) < 2.0) {
            set.sampleInterval = static_cast<float>(F(time) / 2.0);
        }
    }
}

// The sample interval of a time base is at most a tenth of its run time.
template <class Set>
void IntervalWithinRunTime(Set& set)
{
    if (F(set.sampleInterval) > F(set.runTime) / 10.0) {
        set.sampleInterval = static_cast<float>(F(set.runTime) / 10.0);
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

// Triple pulse amperometry with an increment: the polarity from where the final potential lies
// against the third pulse potential.
template <class Set>
void TriplePulsePolarity(Set& set)
{
    if (set.incrE != 0.0f) {
        set.initPolarity = set.finalE < set.levelE[2] ? 0.0f : 1.0f;
    }
}

// Differential normal pulse: both widths and 10 ms fit the period, the sampling width fits both.
template <class Set>
void DoublePulseTiming(Set& set)
{
    if (F(set.pulseWidth) + F(set.pulseWidth2) + F(0.01f) > F(set.pulsePeriod)) {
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

// Impedance - time: the interval covers the cycles of a slow frequency (and, in some series, a
// floor above the slow band), goes to whole seconds, and the run time holds ten intervals.
struct ImpedanceTimeForm {
    double slowBelow = 10.01;   // the cycles count at and below this frequency
    bool slowIncludesEdge = true;  // true: at most slowBelow; false: strictly below
    float fastFloor = 0.0f;     // the least interval above the slow band; 0: none
    bool runTimeFloor = true;   // the run time holds at least ten intervals, in whole seconds
    float leastInterval = 0.0f;  // the least interval after the rounding; 0: none
};

template <class Set, ImpedanceTimeForm Form>
void ImpedanceTimeInterval(Set& set)
{
    const bool slow = Form.slowIncludesEdge ? !(F(set.frequency) > Form.slowBelow) : F(set.frequency) < Form.slowBelow;
    if (slow) {
        const float cycles = static_cast<float>(1.0 / F(set.frequency) * F(set.cycleCounts[0]));
        if (cycles > set.sampleInterval) {
            set.sampleInterval = cycles;
        }
    } else if (Form.fastFloor > 0.0f && set.sampleInterval < Form.fastFloor) {
        set.sampleInterval = Form.fastFloor;
    }
    const double whole = F(0.4f);
    set.sampleInterval = static_cast<float>(plat::SaturateToInt(F(set.sampleInterval) + whole));
    if (Form.leastInterval > 0.0f && set.sampleInterval < Form.leastInterval) {
        set.sampleInterval = Form.leastInterval;
    }
    if (Form.runTimeFloor) {
        if (F(set.runTime) / F(set.sampleInterval) < 10.0) {
            set.runTime = static_cast<float>(10.0 * F(set.sampleInterval));
        }
        set.runTime = static_cast<float>(plat::SaturateToInt(F(set.runTime) + whole));
    }
}

// The initial polarity from where the initial potential lies against the window, each test on
// the result of the one before; in every other case the edited polarity stays.
template <class Set>
void PolarityFromInitialPotential(Set& set)
{
    if (set.initE > set.highE) {
        set.initPolarity = 0.0f;
    }
    if (set.initE < set.lowE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.lowE && set.initE != set.highE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.highE && set.initE != set.lowE) {
        set.initPolarity = 0.0f;
    }
}

// Cyclic voltammetry with an optional final potential. Where the vertex order sets the polarity,
// High E above Low E gives a positive first scan and High E below Low E is exchanged and gives a
// negative one. A last segment that would cover less than 10 mV before the final potential is
// dropped together with the final potential.
enum class VertexOrder { KeepsPolarity, SetsPolarity };

template <class Set, VertexOrder Order>
void FinalEWindow(Set& set)
{
    if (set.sweepSegments == 1.0f) {
        set.finalEOn = 0;
    }
    if (set.lowE == set.highE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
            set.initPolarity = 0.0f;
        } else if (set.highE > set.initE) {
            set.lowE = set.initE;
            set.initPolarity = 1.0f;
        }
    }
    if (Order == VertexOrder::SetsPolarity && set.lowE < set.highE) {
        set.initPolarity = 1.0f;
    }
    if (set.lowE > set.highE) {
        std::swap(set.lowE, set.highE);
        if (Order == VertexOrder::SetsPolarity) {
            set.initPolarity = 0.0f;
        }
    }
    PolarityFromInitialPotential(set);
    if (set.finalEOn == 0) {
        return;
    }
    if (set.finalE > set.highE) {
        set.finalE = set.highE;
    }
    if (set.finalE < set.lowE) {
        set.finalE = set.lowE;
    }
    const int n = plat::SaturateToInt(F(set.segments) + F(0.001f));
    const bool nearLow = F(set.finalE) < F(set.lowE) + F(0.01f);
    const bool nearHigh = F(set.finalE) > F(set.highE) - F(0.01f);
    const bool negative = set.initPolarity == 0.0f;
    const bool positive = set.initPolarity == 1.0f;
    const bool shortLast = n % 2 == 0 ? (negative && nearLow) || (positive && nearHigh)
                                      : n % 2 == 1 && ((negative && nearHigh) || (positive && nearLow));
    if (shortLast) {
        set.segments -= 1.0f;
        set.sweepSegments -= 1.0f;
        set.finalEOn = 0;
    }
}

// Chronoamperometry: limits in order, the polarity from the initial potential, and equal limits
// apart from the initial potential opened up to it.
template <class Set>
void StepWindow(Set& set)
{
    if (set.highE < set.lowE) {
        std::swap(set.lowE, set.highE);
    }
    PolarityFromInitialPotential(set);
    if (set.lowE == set.highE && set.lowE != set.initE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
        }
        if (set.lowE > set.initE) {
            set.lowE = set.initE;
        }
    }
}

// Special step functions: step times under 10 ms and sample widths under 5 ms are dropped or
// raised, the sampled steps 2, 4, 6 keep their width 5 ms inside their time, and the cycles of the
// sampled steps fit the data arrays.
template <class Set>
void SpecialStepSampling(Set& set)
{
    int sampled = 0;
    for (std::size_t i = 0; i < 6; ++i) {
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
                width = static_cast<float>(F(time) - 0.005);
            }
            if (width > 0.0f) {
                ++sampled;
            }
        }
    }
    if (sampled > 0) {
        const double perStep = static_cast<double>(g_maxPoints) / sampled;
        if (F(set.segments) > perStep) {
            set.segments = static_cast<float>(plat::SaturateToInt(perStep));
        }
    }
}

// A frequency strictly between two bounds moves to the decade given.
template <auto Member, double Above, double Below, float To>
void SnapIntoDecade(ClassOf<Member>& set)
{
    if (F(set.*Member) > Above && F(set.*Member) < Below) {
        set.*Member = To;
    }
}

}  // namespace series::rule
