/*
 * Keeps a network reduction as a flat list of steps with slot numbers and runs it again on other
 * impedances. Start empties the list, the step calls append to it through Add, and one of the two
 * End calls names the result. Replay runs the steps in their recorded order, because a later step
 * reads what the earlier ones left in the slots.
 */
#include "circuit/ReductionPlan.h"

#include <algorithm>

void ReductionPlan::Start()
{
    // The result fields keep their old contents; with m_ended false, Usable is false until an End
    // call sets them anew.
    m_stepCount = 0;
    m_overflow = false;
    m_ended = false;
}

void ReductionPlan::Add(Kind kind, std::int32_t a, std::int32_t b, std::int32_t c)
{
    const auto inRange = [](std::int32_t slot) { return slot >= 0 && slot < static_cast<std::int32_t>(kSlots); };
    // Replay indexes with the stored bytes unchecked, so a slot outside 0 to 20 is refused here,
    // as is a 513th step. The flag holds until Start, so a plan with a dropped step stays unusable
    // even once ended.
    if (m_stepCount == kMaxSteps || !inRange(a) || !inRange(b) || !inRange(c)) {
        m_overflow = true;
        return;
    }
    m_steps[m_stepCount++] = {kind, {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)}};
}

void ReductionPlan::Series(std::int32_t into, std::int32_t from)
{
    Add(Kind::Series, into, from);
}

void ReductionPlan::Short(std::int32_t element)
{
    Add(Kind::Short, element);
}

void ReductionPlan::Parallel(std::int32_t into, std::int32_t from)
{
    Add(Kind::Parallel, into, from);
}

void ReductionPlan::Star(std::int32_t a, std::int32_t b, std::int32_t c)
{
    Add(Kind::Star, a, b, c);
}

void ReductionPlan::EndWithElement(std::int32_t element, std::int32_t activeCount)
{
    // Replay takes 0 to mean the fixed value, so slot 0 cannot be named as the result element.
    if (element <= 0 || element >= static_cast<std::int32_t>(kSlots)) m_overflow = true;
    m_resultElement = element;
    m_activeCount = activeCount;
    m_ended = true;
}

void ReductionPlan::EndWithValue(float re, float im, std::int32_t activeCount)
{
    m_resultElement = 0;
    m_resultValue = {re, im};
    m_activeCount = activeCount;
    m_ended = true;
}

template <typename T>
ComplexValue<T> ReductionPlan::Replay(std::array<ComplexValue<T>, kSlots>& values) const
{
    for (std::size_t s = 0; s < m_stepCount; ++s) {
        const Step& step = m_steps[s];
        ComplexValue<T>& a = values[step.slots[0]];
        ComplexValue<T>& b = values[step.slots[1]];
        switch (step.kind) {
        case Kind::Series:
            // With 10 + 0i in a and 5 - 2i in b, a becomes 15 - 2i; b keeps its value.
            a.re += b.re;
            a.im += b.im;
            break;
        case Kind::Short: a = {}; break;
        case Kind::Parallel: impedance::Parallel(a, b); break;
        case Kind::Star: impedance::DeltaToStar(a, b, values[step.slots[2]]); break;
        }
    }
    if (m_resultElement != 0) return values[static_cast<std::size_t>(m_resultElement)];
    return {static_cast<T>(m_resultValue.re), static_cast<T>(m_resultValue.im)};
}

template ComplexValue<float> ReductionPlan::Replay(std::array<ComplexValue<float>, kSlots>& values) const;
template ComplexValue<double> ReductionPlan::Replay(std::array<ComplexValue<double>, kSlots>& values) const;
