#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "series/SensitivityLadder.h"
#include "series/SeriesEdit.h"
#include "series/SeriesMembers.h"

// Sensitivity scales of the series sets: per class and channel (the second group's classes by
// name), the index -> value table of the
// dialogs' lists (largest first; channel 1 of some classes goes on with the chronocoulometry charge
// ranges) and the value -> index ladder with exact double boundaries. Every value is the single
// precision value nearest its decimal.
namespace series::second {

// 1-2-5 steps from 0.1 down to 1e-12; a rung is taken above the next lower rung with its leading
// digit d made d.001.
inline constexpr std::array<Rung, 34> kOneTwoFiveLadder{{
    {1e-1f, 5.001e-2},
    {5e-2f, 2.001e-2},
    {2e-2f, 1.001e-2},
    {1e-2f, 5.001e-3},
    {5e-3f, 2.001e-3},
    {2e-3f, 1.001e-3},
    {1e-3f, 5.001e-4},
    {5e-4f, 2.001e-4},
    {2e-4f, 1.001e-4},
    {1e-4f, 5.001e-5},
    {5e-5f, 2.001e-5},
    {2e-5f, 1.001e-5},
    {1e-5f, 5.001e-6},
    {5e-6f, 2.001e-6},
    {2e-6f, 1.001e-6},
    {1e-6f, 5.001e-7},
    {5e-7f, 2.001e-7},
    {2e-7f, 1.001e-7},
    {1e-7f, 5.001e-8},
    {5e-8f, 2.001e-8},
    {2e-8f, 1.001e-8},
    {1e-8f, 5.001e-9},
    {5e-9f, 2.001e-9},
    {2e-9f, 1.001e-9},
    {1e-9f, 5.001e-10},
    {5e-10f, 2.001e-10},
    {2e-10f, 1.001e-10},
    {1e-10f, 5.001e-11},
    {5e-11f, 2.001e-11},
    {2e-11f, 1.001e-11},
    {1e-11f, 5.001e-12},
    {5e-12f, 2.001e-12},
    {2e-12f, 1.001e-12},
    {1e-12f, 5.001e-13},
}};

// Decades from 0.1 down to 1e-12, each taken above 1.001 times the decade below (a value goes up
// unless it lies within 0.1 % above a decade).
inline constexpr std::array<Rung, 12> kUpwardDecadeLadder{{
    {1e-1f, 1.001e-2},
    {1e-2f, 1.001e-3},
    {1e-3f, 1.001e-4},
    {1e-4f, 1.001e-5},
    {1e-5f, 1.001e-6},
    {1e-6f, 1.001e-7},
    {1e-7f, 1.001e-8},
    {1e-8f, 1.001e-9},
    {1e-9f, 1.001e-10},
    {1e-10f, 1.001e-11},
    {1e-11f, 1.001e-12},
    {1e-12f, 1.001e-13},
}};

// Decades from 1e-3 down to 1e-12, each taken above 5.001 times the decade below (a value goes to
// the nearer decade).
inline constexpr std::array<Rung, 10> kNearestDecadeLadder{{
    {1e-3f, 5.001e-4},
    {1e-4f, 5.001e-5},
    {1e-5f, 5.001e-6},
    {1e-6f, 5.001e-7},
    {1e-7f, 5.001e-8},
    {1e-8f, 5.001e-9},
    {1e-9f, 5.001e-10},
    {1e-10f, 5.001e-11},
    {1e-11f, 5.001e-12},
    {1e-12f, 5.001e-13},
}};

template <std::size_t N>
constexpr std::array<float, N> ValuesOf(const std::array<Rung, N>& ladder)
{
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = ladder[i].value;
    }
    return values;
}

template <std::size_t N, std::size_t M>
constexpr std::array<float, N + M> Join(std::span<const float, N> currents, std::span<const float, M> charges)
{
    std::array<float, N + M> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = currents[i];
    }
    for (std::size_t i = 0; i < M; ++i) {
        values[N + i] = charges[i];
    }
    return values;
}

inline constexpr std::array<float, 34> kOneTwoFiveValues = ValuesOf(kOneTwoFiveLadder);
inline constexpr std::array<float, 12> kDecadeValues = ValuesOf(kUpwardDecadeLadder);

// The charge ranges of the chronocoulometry lists, in C/V.
inline constexpr std::span<const float, 10> kOneTwoFiveCharges = std::span(kOneTwoFiveValues).subspan<15, 10>();
inline constexpr std::array<float, 4> kDecadeCharges = {1e-6f, 1e-7f, 1e-8f, 1e-9f};

using series::ChannelScale;

namespace detail {

inline constexpr auto kOneTwoFiveWithCharges = Join(std::span(kOneTwoFiveValues), kOneTwoFiveCharges);
inline constexpr auto kDecadesWithCharges = Join(std::span(kDecadeValues), std::span(kDecadeCharges));
inline constexpr auto kMilliDecadesWithCharges =
    Join(std::span(kDecadeValues).subspan<2, 10>(), std::span(kDecadeCharges));

}  // namespace detail

// The current scales followed by the chronocoulometry charges, as the single channel of series KeA
// and KiC (decades) and of series KiB (1-2-5 steps) has them.
inline constexpr ChannelScale kDecadesWithChargesScale{detail::kDecadesWithCharges, kUpwardDecadeLadder, 12};
inline constexpr ChannelScale kOneTwoFiveWithChargesScale{detail::kOneTwoFiveWithCharges, kOneTwoFiveLadder, 34};

// Suffix 1: channel 1 (sensIndex, sensitivity); suffix 2: channel 2 (sens2Index, sensitivity2); no
// suffix where both channels of the class are the same.
inline constexpr ChannelScale kKoAScale1{kOneTwoFiveValues, kOneTwoFiveLadder};
inline constexpr ChannelScale kKoAScale2{std::span(kOneTwoFiveValues).first(28),
                                         std::span(kOneTwoFiveLadder).first(28)};
inline constexpr ChannelScale kKoBScale1 = kOneTwoFiveWithChargesScale;
inline constexpr ChannelScale kKoBScale2{kOneTwoFiveValues, kOneTwoFiveLadder};
inline constexpr ChannelScale kKoCScale1 = kDecadesWithChargesScale;
inline constexpr ChannelScale kKoCScale2{kDecadeValues, kUpwardDecadeLadder};
inline constexpr ChannelScale kKuScale{std::span(kOneTwoFiveValues).subspan(6, 23),
                                       std::span(kOneTwoFiveLadder).subspan(6, 23)};
inline constexpr ChannelScale kKuCScale1{detail::kMilliDecadesWithCharges, std::span(kUpwardDecadeLadder).subspan(2),
                                         10};
inline constexpr ChannelScale kKuCScale2{std::span(kDecadeValues).subspan(2),
                                         std::span(kUpwardDecadeLadder).subspan(2)};
inline constexpr ChannelScale kKuDScale1 = kKuCScale1;
inline constexpr ChannelScale kKuDScale2 = kKuCScale2;
inline constexpr ChannelScale kZaScale{std::span(kDecadeValues).subspan(2), kNearestDecadeLadder};
inline constexpr ChannelScale kZaBScale1{detail::kMilliDecadesWithCharges, kNearestDecadeLadder, 10};
inline constexpr ChannelScale kZaBScale2 = kZaScale;
inline constexpr ChannelScale kZaCScale1 = kKoCScale1;
inline constexpr ChannelScale kZaCScale2 = kKoCScale2;
inline constexpr ChannelScale kZaDScale1 = kKoCScale1;
inline constexpr ChannelScale kZaDScale2 = kKoCScale2;

// A channel of a class's edit table: after an accepted edit the index gives the value.
template <auto IndexMember, auto ValueMember>
constexpr SensitivityChannel<ClassOf<IndexMember>> Channel(const ChannelScale& scale)
{
    return {&Field<IndexMember>, &Field<ValueMember>, scale.values};
}

using series::SensitivityToIndex;

}  // namespace series::second
