#pragma once

#include <utility>

#include "platform/Saturate.h"
#include "series/SeriesRules.h"

// Rule kinds shared by the sets of the quartz-crystal-microbalance series and their kin: the
// potential windows of cyclic voltammetry with a final potential and of chronoamperometry, and a
// frequency moved into its decade.
namespace series::rule {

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

}  // namespace series::rule
