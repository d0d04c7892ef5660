#pragma once

#include <utility>

#include "platform/Saturate.h"
#include "series/SeriesRules.h"

// The potential windows of cyclic voltammetry with a final potential and of chronoamperometry
// whose limits stay where the user put them: the initial potential may lie outside the window, and
// the initial polarity follows from where it lies.
namespace series::rule {

// The initial polarity from where the initial potential lies against the window, each test on the
// result of the one before; in every other case the edited polarity stays.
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

// Where the vertex order sets the polarity, High E above Low E gives a positive first scan and
// High E below Low E is exchanged and gives a negative one.
enum class VertexOrder { KeepsPolarity, SetsPolarity };

// Which branch a negative segment count n takes.
enum class NegativeCount {
    ByParity,         // odd and even as in arithmetic: -1 is odd, -2 even
    SignedRemainder,  // the remainder of n / 2 with the sign of n: -1 gives -1 and drops nothing
    DropsNothing,     // no negative count drops a segment
};

struct CyclicWindowForm {
    VertexOrder order = VertexOrder::KeepsPolarity;
    NegativeCount negative = NegativeCount::SignedRemainder;
    // The segments counted are `sweepSegments` (one segment clears the final potential, a drop
    // takes one from `segments` and `sweepSegments`); else `segments` alone.
    bool countsSweepSegments = true;
};

// The vertex the last of `count` segments starts from: an even count from the one the first scan
// goes to, an odd count from the other; a count the form leaves undecided from neither.
enum class LastStart { FirstVertex, SecondVertex, Neither };

inline LastStart LastSegmentStart(int count, NegativeCount negative)
{
    if (count < 0 && negative == NegativeCount::DropsNothing) {
        return LastStart::Neither;
    }
    const int remainder = count % 2;
    if (remainder == 0) {
        return LastStart::FirstVertex;
    }
    if (remainder == 1 || negative == NegativeCount::ByParity) {
        return LastStart::SecondVertex;
    }
    return LastStart::Neither;
}

// Cyclic voltammetry: one segment clears the final potential; equal limits open towards the
// initial potential; the limits in order; the polarity from where the initial potential lies. With
// the final potential on, it is kept within the limits, and a last segment that would cover less
// than 10 mV up to it is dropped together with the final potential (at most one per call).
template <class Set, CyclicWindowForm Form = CyclicWindowForm{}>
void CyclicWindowWithFinalPotential(Set& set)
{
    const float& counted = Form.countsSweepSegments ? set.sweepSegments : set.segments;
    if (counted == 1.0f) {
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
    if (Form.order == VertexOrder::SetsPolarity && set.lowE < set.highE) {
        set.initPolarity = 1.0f;
    }
    if (set.lowE > set.highE) {
        std::swap(set.lowE, set.highE);
        if (Form.order == VertexOrder::SetsPolarity) {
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
    const double margin = F(0.01f);
    const bool nearLow = F(set.finalE) < F(set.lowE) + margin;
    const bool nearHigh = F(set.finalE) > F(set.highE) - margin;
    const bool negative = set.initPolarity == 0.0f;
    const bool positive = set.initPolarity == 1.0f;
    // A negative first scan goes to the low vertex first.
    const LastStart start = LastSegmentStart(plat::SaturateToInt(F(set.segments) + F(0.001f)), Form.negative);
    const bool first = start == LastStart::FirstVertex;
    const bool second = start == LastStart::SecondVertex;
    const bool startsLow = (first && negative) || (second && positive);
    const bool startsHigh = (first && positive) || (second && negative);
    if ((startsLow && nearLow) || (startsHigh && nearHigh)) {
        set.segments -= 1.0f;
        if (Form.countsSweepSegments) {
            set.sweepSegments -= 1.0f;
        }
        set.finalEOn = 0;
    }
}

// Chronoamperometry: the limits in order, the polarity from where the initial potential lies, and
// equal limits apart from the initial potential opened up to it.
template <class Set>
void StepWindowKeepingLimits(Set& set)
{
    OrderLimits(set);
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
