#pragma once

#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"

// Rule kinds that the sets of series KiA, KiB and KiC share. Members are single precision,
// thresholds exact doubles, as in SeriesRules.h.
namespace series::rule {

// A.C. impedance measured by Fourier transform takes at most 2.25 V of amplitude.
template <class Set>
void FourierAmplitudeLimit(Set& set)
{
    if (set.impMeasureMode != 0 && F(set.amplitude) > 2.25) {
        set.amplitude = 2.25f;
    }
}

}  // namespace series::rule
