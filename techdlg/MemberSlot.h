#pragma once

// A place in a dialog's member record that a shared block reads and writes: a scalar member, or
// one element of an array member. The blocks hold these instead of member pointers so that one
// block serves classes whose members are scalars (m_e2On, m_e3On, ...) and classes whose members
// are arrays (m_electrodeOn[0], m_electrodeOn[1], ...):
//
//   Slot<M, int> on = &At<M, &M::m_e2On>;            // scalar
//   Slot<M, int> on = &At<M, &M::m_electrodeOn, 0>;  // element 0
template <class M, class T>
using Slot = T& (*)(M&);

template <class M, auto Member, int Index = -1>
auto& At(M& members)
{
    if constexpr (Index < 0) {
        return members.*Member;
    } else {
        return (members.*Member)[Index];
    }
}
