#pragma once

#include <array>
#include <cstdint>

#include "platform/Saturate.h"
#include "series/SeriesMembers.h"

// The exchange between a series parameter set and one technique dialog, as data: a row lists, in
// the exchange order, (set member, dialog member, conversion) entries and the rule hooks that run
// at their place. Dialog members are bound by pointer-to-member, so a wrong name does not compile;
// the control id beside each entry names the field the member shows in.
namespace series {

template <class Set, class Dialog>
struct Exchange {
    using Move = void (*)(Set&, Dialog&, const Exchange&);
    int controlId = 0;  // 0: a word without a control of its own, or a rule hook
    int setIndex = -1;  // element of an array member of the set
    int dialogIndex = -1;
    Move in = nullptr;   // into the dialog before it runs; null: not copied in
    Move out = nullptr;  // back into the set after confirmation; null: not copied back
};

// The entry factories of one (set, dialog) pair.
template <class Set, class Dialog>
struct Bind {
    using Entry = Exchange<Set, Dialog>;

    // Floats as floats, words as words.
    template <auto SetMember, auto DialogMember>
    static constexpr Entry Value(int controlId, int setIndex = -1, int dialogIndex = -1)
    {
        return {controlId, setIndex, dialogIndex, &CopyIn<SetMember, DialogMember>, &CopyOut<SetMember, DialogMember>};
    }

    // A float member that the dialog shows as an integer (a count, the polarity index): truncated
    // toward zero after the addend on the way in (2.9 gives 2, -2.9 gives -2), exact on the way back.
    template <auto SetMember, auto DialogMember, double Addend = 0.0>
    static constexpr Entry Count(int controlId, int setIndex = -1)
    {
        return {controlId, setIndex, -1, &CountIn<SetMember, DialogMember, Addend>, &CopyOut<SetMember, DialogMember>};
    }

    // A word the dialog takes one way (a list selector, a mode switch); it is not copied back.
    template <auto SetMember, auto DialogMember>
    static constexpr Entry InOnly(int setIndex = -1)
    {
        return {0, setIndex, -1, &CopyIn<SetMember, DialogMember>, nullptr};
    }

    // A fixed word the dialog is told before it runs.
    template <auto DialogMember, std::int32_t Word>
    static constexpr Entry Tell()
    {
        return {0, -1, -1, &TellIn<DialogMember, Word>, nullptr};
    }

    // A float member shown as a combo position: the first entry of the table equal to the value
    // gives the index (no match leaves the dialog's own initial index); an index within the table
    // gives the value back, any other leaves it.
    template <auto SetMember, auto DialogMember, const auto& Table>
    static constexpr Entry Lookup(int controlId, int setIndex = -1)
    {
        return {controlId, setIndex, -1, &LookupIn<SetMember, DialogMember, Table>,
                &LookupOut<SetMember, DialogMember, Table>};
    }

    // A rule on the set at its place in the sequence into the dialog or back out of it.
    template <void (*Rule)(Set&)>
    static constexpr Entry HookIn()
    {
        return {0, -1, -1, &RunRule<Rule>, nullptr};
    }
    template <void (*Rule)(Set&)>
    static constexpr Entry HookOut()
    {
        return {0, -1, -1, nullptr, &RunRule<Rule>};
    }

private:
    template <auto SetMember, auto DialogMember>
    static void CopyIn(Set& set, Dialog& dialog, const Entry& entry)
    {
        Ref<DialogMember>(dialog, entry.dialogIndex) = Ref<SetMember>(set, entry.setIndex);
    }

    template <auto SetMember, auto DialogMember>
    static void CopyOut(Set& set, Dialog& dialog, const Entry& entry)
    {
        using Target = std::remove_reference_t<decltype(Ref<SetMember>(set, entry.setIndex))>;
        Ref<SetMember>(set, entry.setIndex) = static_cast<Target>(Ref<DialogMember>(dialog, entry.dialogIndex));
    }

    template <auto SetMember, auto DialogMember, double Addend>
    static void CountIn(Set& set, Dialog& dialog, const Entry& entry)
    {
        const double value = static_cast<double>(Ref<SetMember>(set, entry.setIndex)) + Addend;
        Ref<DialogMember>(dialog, entry.dialogIndex) = plat::SaturateToInt(value);
    }

    template <auto DialogMember, std::int32_t Word>
    static void TellIn(Set&, Dialog& dialog, const Entry& entry)
    {
        Ref<DialogMember>(dialog, entry.dialogIndex) = Word;
    }

    template <auto SetMember, auto DialogMember, const auto& Table>
    static void LookupIn(Set& set, Dialog& dialog, const Entry& entry)
    {
        const auto value = Ref<SetMember>(set, entry.setIndex);
        for (std::size_t index = 0; index < Table.size(); ++index) {
            if (Table[index] == value) {
                Ref<DialogMember>(dialog, entry.dialogIndex) = static_cast<int>(index);
                return;
            }
        }
    }

    template <auto SetMember, auto DialogMember, const auto& Table>
    static void LookupOut(Set& set, Dialog& dialog, const Entry& entry)
    {
        const int index = Ref<DialogMember>(dialog, entry.dialogIndex);
        if (index >= 0 && static_cast<std::size_t>(index) < Table.size()) {
            Ref<SetMember>(set, entry.setIndex) = Table[static_cast<std::size_t>(index)];
        }
    }

    template <void (*Rule)(Set&)>
    static void RunRule(Set& set, Dialog&, const Entry&)
    {
        Rule(set);
    }
};

}  // namespace series
