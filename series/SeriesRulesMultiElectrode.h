#pragma once

#include <cstddef>
#include <utility>

#include "platform/Saturate.h"
#include "series/SeriesRules.h"
#include "setup/ParamGrid.h"

// Rule kinds of the multi-electrode series (Ze, ZeA, Zu) and of the eight-channel series Wa: the
// count of electrodes measured at once, the first potentials of a level table on whole
// millivolts, and the cyclic voltammetry window with an enabled final potential.
namespace series::rule {

// Electrode 1 counts when it is on; electrode k from 2 on when it is on or follows the scan
// (`e2Scan` for electrode 2, `electrodeScan`[k-3] for the others that have a scan check).
template <class Set>
int ActiveElectrodes(const Set& set)
{
    int count = set.electrodeOn[0] != 0 ? 1 : 0;
    for (std::size_t k = 1; k < set.electrodeOn.size(); ++k) {
        bool follows = false;
        if (k == 1) {
            follows = set.e2Scan != 0;
        } else if (k - 2 < set.electrodeScan.size()) {
            follows = set.electrodeScan[k - 2] != 0;
        }
        count += set.electrodeOn[k] != 0 || follows ? 1 : 0;
    }
    return count;
}

// More than one electrode measured at the same time.
template <class Set>
bool Simultaneous(const Set& set)
{
    return set.electrodeSequence == 0 && ActiveElectrodes(set) > 1;
}

// With no electrode on, electrode 1 is switched on, and the class's warning says so.
template <class Set, int Code>
void AtLeastOneElectrode(Set& set)
{
    if (ActiveElectrodes(set) == 0) {
        set.electrodeOn[0] = 1;
        set.ShowMultichannelWarning(Code);
    }
}

// Elements 0 .. Count-1 of a level table on whole millivolts; the others are left as they are.
template <auto Member, std::size_t Count>
void MillivoltsOfFirst(ClassOf<Member>& set)
{
    auto& table = set.*Member;
    for (std::size_t k = 0; k < Count; ++k) {
        table[k] = param_grid::Millivolts(table[k]);
    }
}

// Cyclic voltammetry whose limits stay where the user put them: one segment clears the final
// potential; equal limits open towards the initial potential; the limits in order; the initial
// polarity from where the initial potential lies. With the final potential enabled, it is kept
// within the limits, and a final potential within 10 mV of the limit the last segment would
// start from drops that segment (from `segments`, and from `sweepSegments` where the class
// counts both). `OneSegment` is the count tested for the single segment.
template <class Set, auto OneSegment, bool DropsSweepSegments>
void CyclicWindowWithFinalPotential(Set& set)
{
    if (set.*OneSegment == 1.0f) {
        set.finalEOn = 0;
    }
    if (set.highE == set.lowE) {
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
    if (set.initE == set.lowE && set.initE != set.highE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.highE && set.initE != set.lowE) {
        set.initPolarity = 0.0f;
    }
    if (set.finalEOn == 0) {
        return;
    }
    if (set.highE < set.finalE) {
        set.finalE = set.highE;
    }
    if (set.lowE > set.finalE) {
        set.finalE = set.lowE;
    }
    const int k = plat::SaturateToInt(F(set.segments) + F(0.001f));
    const int r = k % 2;
    const double d = F(0.01f);
    const bool nearLow = F(set.finalE) < F(set.lowE) + d;
    const bool nearHigh = F(set.finalE) > F(set.highE) - d;
    const bool negative = set.initPolarity == 0.0f;
    const bool positive = set.initPolarity == 1.0f;
    bool drop = false;
    if (r == 0) {
        drop = (negative && nearLow) || (positive && nearHigh);
    } else if (r == 1 || r == -1) {
        drop = (negative && nearHigh) || (positive && nearLow);
    }
    if (drop) {
        set.segments -= 1.0f;
        if constexpr (DropsSweepSegments) {
            set.sweepSegments -= 1.0f;
        }
        set.finalEOn = 0;
    }
}

// Chronoamperometry whose limits stay: in order, the initial polarity from where the initial
// potential lies, and equal limits opened towards the initial potential.
template <class Set>
void StepWindowKeepingLimits(Set& set)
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
    if (set.initE == set.lowE && set.initE != set.highE) {
        set.initPolarity = 1.0f;
    }
    if (set.initE == set.highE && set.initE != set.lowE) {
        set.initPolarity = 0.0f;
    }
    if (set.highE == set.lowE && set.initE != set.lowE) {
        if (set.highE < set.initE) {
            set.highE = set.initE;
        }
        if (set.lowE > set.initE) {
            set.lowE = set.initE;
        }
    }
}

}  // namespace series::rule
