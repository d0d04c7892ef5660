#pragma once

#include "series/SeriesExchange.h"
#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"

// Rule kinds of the sets of series Ko A, Ko B and Ko C that read what a dialog returned before it
// reaches the set: the electrode-2 and second-channel choices decide whether the high-resolution
// converter may stay on, and the rule runs where it stands in the copy-back sequence, also before
// those choices themselves are copied back.
namespace series::ko {

enum class Beyond { Above, Below };

template <class Dialog, auto Flag, auto Member, Beyond Side, double Limit, auto... Switches>
void ClearWhenAnyReturnedOn(ClassOf<Flag>& set, Dialog& dialog, const Exchange<ClassOf<Flag>, Dialog>&)
{
    const bool on = ((dialog.*Switches != 0) || ...);
    const double value = rule::F(set.*Member);
    const bool beyond = Side == Beyond::Above ? value > Limit : value < Limit;
    if (on && beyond) {
        set.*Flag = 0;
    }
}

// After OK only: the set's `Flag` goes off when any of the dialog's `Switches` (dialog members)
// is on and the set's `Member`, as it stands at this point of the copy-back, lies beyond `Limit`
// (strictly). E.g. the converter with electrode 2 in any mode above 0.3200001 V/s:
//   ClearWhenReturnedOn<CCvKoC, &S::highResADC, &S::scanRate, Beyond::Above, 0.3200001,
//                       &CCvKoC::m_e2On, &CCvKoC::m_e2Scan, &CCvKoC::m_e2OffsetScan>()
template <class Dialog, auto Flag, auto Member, Beyond Side, double Limit, auto... Switches>
constexpr Exchange<ClassOf<Flag>, Dialog> ClearWhenReturnedOn()
{
    static_assert(sizeof...(Switches) > 0, "name at least one switch of the dialog");
    return {0, -1, -1, nullptr, &ClearWhenAnyReturnedOn<Dialog, Flag, Member, Side, Limit, Switches...>};
}

}  // namespace series::ko
