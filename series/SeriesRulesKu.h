#pragma once

#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"
#include "series/SeriesRulesSampling.h"

// Rule kinds of the normalisers of the two-channel series (Ku C, Ku D and their kin): the limits of
// two-channel measurements. Members are single precision, compared widened against exact
// thresholds.
namespace series::rule {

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

}  // namespace series::rule
