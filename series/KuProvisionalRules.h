/*
 * Header templates that change one record in place: four clear a switch once a value passes a
 * limit, two replace a low value with a floor, and the limit tests are strict, so a value equal to
 * its limit changes nothing.
 */
#pragma once

// PROVISIONAL: stands in for the shared rule kinds until they land; removed then.
#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"

namespace series::rule {

template <auto Flag, auto Member, double Below>
void ClearFlagBelow(ClassOf<Flag>& set)
{
    if (F(set.*Member) < Below) {
        set.*Flag = 0;
    }
}

template <auto Flag, auto Member, double Above>
void ClearFlagAbove(ClassOf<Flag>& set)
{
    if (F(set.*Member) > Above) {
        set.*Flag = 0;
    }
}

template <auto Flag, double Above>
void ClearFlagOnDataRate(ClassOf<Flag>& set)
{
    if (F(set.scanRate) / F(set.sampleInterval) > Above) {
        set.*Flag = 0;
    }
}

template <auto Flag, auto Table, double Above>
void ClearFlagAnyAbove(ClassOf<Flag>& set)
{
    for (const float value : set.*Table) {
        if (F(value) > Above) {
            set.*Flag = 0;
        }
    }
}

// Limit and replacement are separate constants: with Below 0.00099 and Floor 0.001, a value of
// 0.000995 stays as it is.
template <auto Member, double Below, float Floor>
void FloorAlways(ClassOf<Member>& set)
{
    if (F(set.*Member) < Below) {
        set.*Member = Floor;
    }
}

template <auto Member, double Below, float Floor, auto Switch>
void FloorWhileOn(ClassOf<Member>& set)
{
    if (set.*Switch != 0 && F(set.*Member) < Below) {
        set.*Member = Floor;
    }
}

}  // namespace series::rule
