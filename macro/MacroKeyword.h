#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "app/ExperimentParams.h"

class CIzDoc;

// The keyword table of the macro language: one row per keyword, read by the executor
// (ExecuteMacroLine) and, with the rules that join it, by the checker.

// How a row takes its parameter: Raw sees the split text with its blanks trimmed; all others see
// it filtered (FilterMacroParameter), and the number v read from it.
enum class MacroParamKind : std::uint8_t {
    None,       // no parameter
    Raw,        // the text as split
    Text,       // the filtered text
    Number,     // v
    Count,      // (int)(v + 0.001)
    Truncated,  // (int)v
    Words,      // the index of the filtered text in the row's word list (letter case ignored)
};

// A field that a row writes: a member or array element of the set-up m_params, a member of the
// document or a process-wide value. Exactly one of the pointers is set.
struct MacroTarget {
    float& (*paramFloat)(ExperimentParams&) = nullptr;
    std::int32_t& (*paramInt)(ExperimentParams&) = nullptr;
    float& (*docFloat)(CIzDoc&) = nullptr;
    std::int32_t& (*docInt)(CIzDoc&) = nullptr;
    std::int32_t* global = nullptr;

    bool IsSet() const
    {
        return paramFloat != nullptr || paramInt != nullptr || docFloat != nullptr || docInt != nullptr ||
               global != nullptr;
    }
    // True when the field is a member of ExperimentParams (so that the channel copy exists).
    bool IsParam() const { return paramFloat != nullptr || paramInt != nullptr; }
};

enum class MacroSource : std::uint8_t {
    Value,     // the row's parameter value
    Constant,  // the write's constant
    Add,       // the field plus the parameter value
};

struct MacroWrite {
    MacroTarget target;
    MacroSource source = MacroSource::Value;
    float constant = 0.0f;
};

struct MacroKeyword;
// The logic of a row, run after its writes; its result is the row's (1 go on, 0 end the macro).
using MacroHandler = std::int32_t (*)(CIzDoc& doc, const MacroKeyword& row);

// Open-circuit options a row clears: bit k is word k of m_vsOcpFlags, kClearsOcpAsInitE m_ocpAsInitE.
inline constexpr std::uint8_t kClearsOcpAsInitE = 1u << 6;
constexpr std::uint8_t OcpWord(int word)
{
    return static_cast<std::uint8_t>(1u << word);
}

struct MacroKeyword {
    std::string_view name;
    MacroParamKind kind = MacroParamKind::None;
    std::array<MacroWrite, 5> writes{};
    // The first write's field is also written in the current channel's copy in m_channelParams.
    bool channelCopy = false;
    std::uint8_t clearsOcp = 0;
    MacroHandler handler = nullptr;
    // The member of a family that the handler serves (a loop number, a channel, a word index).
    std::int32_t member = 0;
    std::array<std::string_view, 4> words{};
};

// Every keyword of the language, in the order of comparison.
std::span<const MacroKeyword> MacroKeywords();
// The row whose name equals the command (letter case ignored); nullptr when none does.
const MacroKeyword* FindMacroKeyword(std::string_view command);

// Field references for the table: P<&ExperimentParams::initE>(), PE<&ExperimentParams::levelE, 3>(),
// D<&CIzDoc::m_abortMode>(), DE<&CIzDoc::m_abortLevels, 0>(), G(g_originOption).
template <class T>
constexpr MacroTarget TargetOf(T& (*param)(ExperimentParams&))
{
    MacroTarget target;
    if constexpr (std::is_same_v<T, float>) {
        target.paramFloat = param;
    } else {
        target.paramInt = param;
    }
    return target;
}

template <class T>
constexpr MacroTarget TargetOf(T& (*document)(CIzDoc&))
{
    MacroTarget target;
    if constexpr (std::is_same_v<T, float>) {
        target.docFloat = document;
    } else {
        target.docInt = document;
    }
    return target;
}

template <auto Member>
constexpr MacroTarget P()
{
    return TargetOf(+[](ExperimentParams& p) -> auto& { return p.*Member; });
}

template <auto Member, std::size_t Index>
constexpr MacroTarget PE()
{
    return TargetOf(+[](ExperimentParams& p) -> auto& { return (p.*Member)[Index]; });
}

template <auto Member>
constexpr MacroTarget D()
{
    return TargetOf(+[](CIzDoc& d) -> auto& { return d.*Member; });
}

template <auto Member, std::size_t Index>
constexpr MacroTarget DE()
{
    return TargetOf(+[](CIzDoc& d) -> auto& { return (d.*Member)[Index]; });
}

constexpr MacroTarget G(std::int32_t& global)
{
    MacroTarget target;
    target.global = &global;
    return target;
}

constexpr MacroWrite Set(MacroTarget target)
{
    return MacroWrite{target, MacroSource::Value, 0.0f};
}

constexpr MacroWrite Fix(MacroTarget target, float constant)
{
    return MacroWrite{target, MacroSource::Constant, constant};
}

constexpr MacroWrite Add(MacroTarget target)
{
    return MacroWrite{target, MacroSource::Add, 0.0f};
}

// Carries out a row on the document's m_macroParam and m_macroValue: its writes (and the channel
// copy and the cleared options), then its handler. 1 to go on, 0 to end the macro.
std::int32_t RunMacroKeyword(CIzDoc& doc, const MacroKeyword& row);
