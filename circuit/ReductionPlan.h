#pragma once

#include <array>
#include <cstdint>

#include "circuit/ImpedanceArithmetic.h"

// What one network reduction did to the impedances: which elements it merged in series or in
// parallel, which it shorted, which triangles it turned into stars, and which value it ended
// with. The reduction decides all of this from the end lists alone, never from the values, so
// the same steps reduce the network at every frequency; replaying them costs a few operations
// per element instead of a whole reduction, with results equal to the last bit.
class ReductionPlan {
public:
    static constexpr std::size_t kSlots = 21;

    // Forgets the last reduction; the plan is usable once a reduction has ended in it.
    void Start();
    void Series(std::int32_t into, std::int32_t from);
    void Short(std::int32_t element);
    void Parallel(std::int32_t into, std::int32_t from);
    void Star(std::int32_t a, std::int32_t b, std::int32_t c);
    void EndWithElement(std::int32_t element, std::int32_t activeCount);
    void EndWithValue(float re, float im, std::int32_t activeCount);

    // False while no reduction has ended in the plan, or when one needed more steps than it holds.
    bool Usable() const { return m_ended && !m_overflow; }
    std::int32_t ActiveCount() const { return m_activeCount; }

    // The network impedance for these element impedances (slots 0 to 20), float or double; the
    // values are worked on in place.
    template <typename T>
    ComplexValue<T> Replay(std::array<ComplexValue<T>, kSlots>& values) const;

private:
    enum class Kind : std::uint8_t { Series, Short, Parallel, Star };
    struct Step {
        Kind kind = Kind::Series;
        std::array<std::uint8_t, 3> slots{};
    };
    static constexpr std::size_t kMaxSteps = 512;

    void Add(Kind kind, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0);

    std::array<Step, kMaxSteps> m_steps{};
    std::size_t m_stepCount = 0;
    bool m_overflow = false;
    bool m_ended = false;
    std::int32_t m_resultElement = 0;  // 0: the fixed value below
    ComplexValue<float> m_resultValue;
    std::int32_t m_activeCount = 0;
};
