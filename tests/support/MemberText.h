/*
 * Turns the members of a dialog's record into text and back, so that code knowing a member only by
 * name can show or set it. MemberField::Of binds one member to three plain functions, which pass
 * it on to the Show, Read and ReadElement overloads chosen by the member's type. A member of a new
 * type needs its own Show and Read.
 */
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Format.h"

// Members of a dialog as text and back, for the registry of dialog classes.
namespace member_text {

inline std::string Show(int value)
{
    return std::to_string(value);
}

// Seven significant digits hide the widening to double: 0.1f shows as 0.1.
inline std::string Show(float value)
{
    return plat::Format("%.7g", static_cast<double>(value));
}

inline std::string Show(const std::string& value)
{
    return value;
}

// The scalar overloads must stay declared above the array templates, as argument-dependent lookup
// would not find later ones for int or float.
template <class T, std::size_t N>
std::string Show(const std::array<T, N>& values)
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        text += (i == 0 ? "" : ",") + Show(values[i]);
    }
    return text;
}

template <class T>
std::optional<T> ReadScalar(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops at the x and is refused, as are an empty text
    // and a leading space.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

inline bool Read(int& member, std::string_view text)
{
    const std::optional<int> value = ReadScalar<int>(text);
    if (value) {
        member = *value;
    }
    return value.has_value();
}

inline bool Read(float& member, std::string_view text)
{
    const std::optional<float> value = ReadScalar<float>(text);
    if (value) {
        member = *value;
    }
    return value.has_value();
}

inline bool Read(std::string& member, std::string_view text)
{
    member = text;
    return true;
}

// A whole array as "a,b,c" (exactly N values).
template <class T, std::size_t N>
bool Read(std::array<T, N>& member, std::string_view text)
{
    // Filled as a copy, so a bad value halfway leaves the member as it was.
    std::array<T, N> values = member;
    std::size_t i = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        // Testing i == N first keeps a fourth value for a three-element array from being written
        // past the end.
        if (i == N || !Read(values[i], text.substr(0, comma))) {
            return false;
        }
        ++i;
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (i != N) {
        return false;
    }
    member = values;
    return true;
}

// Chosen for members that are not arrays: they have no elements to set.
template <class T>
bool ReadElement(T&, std::size_t, std::string_view)
{
    return false;
}

template <class T, std::size_t N>
bool ReadElement(std::array<T, N>& member, std::size_t index, std::string_view text)
{
    return index < N && Read(member[index], text);
}

}  // namespace member_text

// One public member of a dialog's member record M, by name.
template <class M>
struct MemberField {
    std::string_view name;
    std::string (*show)(M&);
    bool (*read)(M&, std::string_view);
    bool (*readElement)(M&, std::size_t, std::string_view);

    template <auto Member>
    static MemberField Of(std::string_view name)
    {
        // The lambdas capture nothing, since Member is a template argument, and so convert to
        // plain function pointers.
        return {name, [](M& m) { return member_text::Show(m.*Member); },
                [](M& m, std::string_view text) { return member_text::Read(m.*Member, text); },
                [](M& m, std::size_t index, std::string_view text) {
                    return member_text::ReadElement(m.*Member, index, text);
                }};
    }
};

template <class M>
std::vector<MemberField<M>> operator+(std::vector<MemberField<M>> first, const std::vector<MemberField<M>>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
