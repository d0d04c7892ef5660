#pragma once

#include <cstddef>
#include <type_traits>

// Member access for the tables of the series parameter sets: a member named by pointer-to-member,
// and an element of an array member by its index (checked: a wrong index in a table throws).
namespace series {

template <class MemberPointer>
struct MemberClassOf;

template <class Class, class Type>
struct MemberClassOf<Type Class::*> {
    using type = Class;
};

// The class that declares the member (for a dialog, its member record).
template <auto Member>
using ClassOf = typename MemberClassOf<decltype(Member)>::type;

template <class T>
concept Indexable = requires(T& value) { value.at(std::size_t{0}); };

// The member itself, or element `index` of an array member; the index is ignored for a scalar.
template <auto Member, class Object>
auto& Ref(Object& object, int index)
{
    auto& member = object.*Member;
    if constexpr (Indexable<std::remove_reference_t<decltype(member)>>) {
        return member.at(static_cast<std::size_t>(index));
    } else {
        return member;
    }
}

// The same as a plain function, for tables that hold accessors.
template <auto Member, int Index = -1>
auto& Field(ClassOf<Member>& object)
{
    return Ref<Member>(object, Index);
}

}  // namespace series
