#pragma once

#include <array>
#include <cstddef>

#include "series/SeriesExchange.h"

// The sweep and step tables of the sweep-step and multi-potential step dialogs, as exchange
// entries: sweep k as `stepInitE`, `stepFinalE`, `stepRate`[k]; step k's potential as
// `levelE`[FirstLevel + k], its time as `levelT`[k] for steps 1 to 6 and `stepFinalE`[k - 6] for
// steps 7 to 12.
namespace series::step_tables {

inline constexpr std::array<int, 6> kSweepInitIds{1070, 1073, 1078, 1082, 1086, 1090};
inline constexpr std::array<int, 6> kSweepFinalIds{1071, 1074, 1079, 1083, 1087, 1091};
inline constexpr std::array<int, 6> kSweepRateIds{351, 352, 353, 354, 355, 356};
inline constexpr std::array<int, 12> kStepEIds{1076, 1077, 1080, 1084, 1088, 1092, 1078, 1079, 1083, 1087, 1091, 1096};
inline constexpr std::array<int, 12> kStepTimeIds{1072, 1075, 1081, 1085, 1089, 1093,
                                                  1073, 1082, 1086, 1090, 1094, 1097};

template <class S, class D>
constexpr auto SixSweeps()
{
    using B = Bind<S, D>;
    std::array<Exchange<S, D>, 18> row{};
    for (int k = 0; k < 6; ++k) {
        const auto at = static_cast<std::size_t>(k);
        row[3 * at] = B::template Value<&S::stepInitE, &D::m_stepInitE>(kSweepInitIds[at], k, k);
        row[3 * at + 1] = B::template Value<&S::stepFinalE, &D::m_stepFinalE>(kSweepFinalIds[at], k, k);
        row[3 * at + 2] = B::template Value<&S::stepRate, &D::m_stepRate>(kSweepRateIds[at], k, k);
    }
    return row;
}

template <class S, class D, std::size_t Count, int FirstLevel>
constexpr auto Steps()
{
    using B = Bind<S, D>;
    std::array<Exchange<S, D>, 2 * Count> row{};
    for (std::size_t k = 0; k < Count; ++k) {
        const int at = static_cast<int>(k);
        row[k] = B::template Value<&S::levelE, &D::m_stepE>(kStepEIds[k], FirstLevel + at, at);
        row[Count + k] = at < 6 ? B::template Value<&S::levelT, &D::m_stepTime>(kStepTimeIds[k], at, at)
                                : B::template Value<&S::stepFinalE, &D::m_stepTime>(kStepTimeIds[k], at - 6, at);
    }
    return row;
}

}  // namespace series::step_tables
