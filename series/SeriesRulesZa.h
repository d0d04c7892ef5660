#pragma once

#include "series/SeriesRules.h"

// Rule kinds the sets of series Za and Za B share.
namespace series::rule {

// Differential and normal pulse: a width above half the period becomes that half; the sampling
// width is a third of the width whatever was entered, at most the width less 0.5 ms; the period
// holds width, sampling width and 2.5 ms (the slack in single precision, the margin a double).
template <class Set>
void ThirdOfWidthPulseTiming(Set& set)
{
    if (F(set.pulsePeriod) < 2.0 * F(set.pulseWidth)) {
        set.pulseWidth = static_cast<float>(F(set.pulsePeriod) / 2.0);
    }
    set.sampleWidth = static_cast<float>(F(set.pulseWidth) / 3.0);
    const double mostSampleWidth = F(set.pulseWidth) - 0.0005;
    if (F(set.sampleWidth) > mostSampleWidth) {
        set.sampleWidth = static_cast<float>(mostSampleWidth);
    }
    const double leastPeriod = F(set.pulseWidth) + F(set.sampleWidth) + F(0.0025f);
    if (F(set.pulsePeriod) < leastPeriod) {
        set.pulsePeriod = static_cast<float>(leastPeriod);
    }
}

}  // namespace series::rule
