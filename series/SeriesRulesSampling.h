#pragma once

#include "series/SeriesMembers.h"
#include "series/SeriesRules.h"

// PROVISIONAL: stands in for the shared sampling rule kinds until they land.
namespace series::rule {

template <auto Switch, auto Member, double Limit>
void ClearWhenAbove(ClassOf<Switch>& set)
{
    if (F(set.*Member) > Limit) {
        set.*Switch = 0;
    }
}

template <auto Switch, auto Member, double Limit>
void ClearWhenBelow(ClassOf<Switch>& set)
{
    if (F(set.*Member) < Limit) {
        set.*Switch = 0;
    }
}

template <auto Switch, double Limit, auto Rate = &ClassOf<Switch>::scanRate,
          auto Interval = &ClassOf<Switch>::sampleInterval>
void ClearWhenPointRateAbove(ClassOf<Switch>& set)
{
    if (F(set.*Rate) / F(set.*Interval) > Limit) {
        set.*Switch = 0;
    }
}

template <auto Switch, auto Other>
void ClearWhenOn(ClassOf<Switch>& set)
{
    if (set.*Other != 0) {
        set.*Switch = 0;
    }
}

template <auto Member, auto Switch, double Below, float To>
void RaiseWhenOn(ClassOf<Member>& set)
{
    if (set.*Switch != 0 && F(set.*Member) < Below) {
        set.*Member = To;
    }
}

}  // namespace series::rule
