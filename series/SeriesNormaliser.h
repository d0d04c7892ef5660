#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

// A series set's normaliser is its own ordered list of steps: which technique ids a step serves
// and the rule it runs (a rule kind of series/SeriesRules.h with the class's constants).
namespace series {

// A set of technique ids; `AllBut` also holds every id outside 0..63, negative ones included.
class Techniques {
public:
    static constexpr Techniques Every() { return Techniques(0, true); }
    static constexpr Techniques Of(std::initializer_list<std::int32_t> ids) { return Techniques(Bits(ids), false); }
    static constexpr Techniques AllBut(std::initializer_list<std::int32_t> ids) { return Techniques(Bits(ids), true); }

    constexpr bool Has(std::int32_t id) const
    {
        const bool listed = id >= 0 && id < 64 && ((m_bits >> id) & 1u) != 0;
        return listed != m_complement;
    }

private:
    constexpr Techniques(std::uint64_t bits, bool complement) : m_bits(bits), m_complement(complement) {}

    static constexpr std::uint64_t Bits(std::initializer_list<std::int32_t> ids)
    {
        std::uint64_t bits = 0;
        for (const std::int32_t id : ids) {
            bits |= std::uint64_t{1} << id;
        }
        return bits;
    }

    std::uint64_t m_bits;
    bool m_complement;
};

template <class Set>
struct NormaliserStep {
    Techniques techniques;
    void (*rule)(Set&);
};

template <class Set>
void Normalise(Set& set, std::span<const NormaliserStep<Set>> steps)
{
    for (const NormaliserStep<Set>& step : steps) {
        if (step.techniques.Has(set.technique)) {
            step.rule(set);
        }
    }
}

}  // namespace series
