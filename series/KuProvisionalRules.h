#pragma once

// PROVISIONAL: stands in for the shared rule kinds until they land; removed then.
#include <cstdint>

#include "platform/Saturate.h"
#include "series/SeriesExchange.h"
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

namespace series {

template <class Set, class Dialog, auto SetMember, auto DialogMember>
void ScalesIn(Set& set, Dialog& dialog, const Exchange<Set, Dialog>&)
{
    dialog.*DialogMember = plat::SaturateToInt(static_cast<double>(set.*SetMember) - 1.0);
}

template <class Set, class Dialog, auto SetMember, auto DialogMember>
void ScalesOut(Set& set, Dialog& dialog, const Exchange<Set, Dialog>&)
{
    set.*SetMember = plat::SaturateToInt(static_cast<double>(dialog.*DialogMember) + 1.0);
}

template <class Dialog, auto SetMember, auto DialogMember>
constexpr Exchange<ClassOf<SetMember>, Dialog> ScalesIndex(int controlId)
{
    using Set = ClassOf<SetMember>;
    return {controlId, -1, -1, &ScalesIn<Set, Dialog, SetMember, DialogMember>,
            &ScalesOut<Set, Dialog, SetMember, DialogMember>};
}

}  // namespace series
