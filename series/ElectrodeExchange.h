#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "series/SeriesExchange.h"

// The electrode blocks of the multi-electrode series' exchange rows. A set holds electrode k
// (1 to 8) as element k-1 of `electrodeOn` and channel k's combo as `channelSensIndex`[k-1];
// electrode 2 follows the scan through `e2Scan`, electrodes 3 and up through `electrodeScan`;
// electrode k's own potential is `levelE`[first + k - 2], where `first` is the row's. A dialog
// holds the block either as arrays (`m_electrodeOn` for electrodes 2 to 8, ...) or as one member
// per electrode (`m_e2On`, ...).
namespace series::electrodes {

// The rows of a dialog joined in exchange order.
template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> Join(const std::array<T, N>&... parts)
{
    std::array<T, (N + ...)> joined{};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), joined.begin() + static_cast<std::ptrdiff_t>(next)), next += N), ...);
    return joined;
}

// Controls of electrodes 2 to 8 in electrode order.
inline constexpr std::array<int, 7> kOnIds{521, 524, 525, 526, 527, 528, 530};
inline constexpr std::array<int, 7> kScanIds{1199, 1200, 1201, 1202, 1203, 1204, 1205};
inline constexpr std::array<int, 7> kPotentialIds{522, 535, 532, 523, 536, 533, 529};
inline constexpr std::array<int, 7> kSensitivityIds{510, 511, 512, 513, 514, 515, 516};
inline constexpr int kE1OnId = 1012;
inline constexpr int kSensitivityId = 321;
inline constexpr int kSimultaneousId = 201;
inline constexpr int kIndependentCellId = 1449;

template <class D, auto Member>
inline constexpr std::size_t kSizeOf = std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<D&>().*Member)>>;

// Where a dialog keeps electrode k's combo in its array: most arrays hold electrode 7 before
// electrode 6.
enum class SensitivityOrder { ByElectrode, SevenBeforeSix };

constexpr int SensitivityPosition(int position, SensitivityOrder order)
{
    if (order == SensitivityOrder::SevenBeforeSix && (position == 4 || position == 5)) {
        return 9 - position;
    }
    return position;
}

// The array form: E1 On, the on checks of electrodes 2 to 8, the scan checks (ScanMember null:
// none), the potentials into `levelE` from FirstLevel, channel 1's combo and those of the other
// electrodes the dialog shows.
template <class S, class D, int FirstLevel, auto ScanMember, SensitivityOrder Order,
          const std::array<int, 7>& OnIds = kOnIds>
constexpr auto ArrayBlock()
{
    using B = Bind<S, D>;
    constexpr std::size_t ons = kSizeOf<D, &D::m_electrodeOn>;
    constexpr std::size_t shown = kSizeOf<D, &D::m_electrodeE>;
    constexpr std::size_t scans = [] {
        if constexpr (ScanMember == nullptr) {
            return std::size_t{0};
        } else {
            return kSizeOf<D, ScanMember>;
        }
    }();
    std::array<Exchange<S, D>, 2 + ons + scans + 2 * shown> row{};
    std::size_t next = 0;
    row[next++] = B::template Value<&S::electrodeOn, &D::m_e1On>(kE1OnId, 0);
    for (std::size_t k = 0; k < ons; ++k) {
        const int at = static_cast<int>(k);
        row[next++] = B::template Value<&S::electrodeOn, &D::m_electrodeOn>(OnIds[k], at + 1, at);
    }
    if constexpr (ScanMember != nullptr) {
        row[next++] = B::template Value<&S::e2Scan, ScanMember>(kScanIds[0], -1, 0);
        for (std::size_t k = 1; k < scans; ++k) {
            const int at = static_cast<int>(k);
            row[next++] = B::template Value<&S::electrodeScan, ScanMember>(kScanIds[k], at - 1, at);
        }
    }
    for (std::size_t k = 0; k < shown; ++k) {
        const int at = static_cast<int>(k);
        row[next++] = B::template Value<&S::levelE, &D::m_electrodeE>(kPotentialIds[k], FirstLevel + at, at);
    }
    row[next++] = B::template Value<&S::channelSensIndex, &D::m_sensIndex>(kSensitivityId, 0);
    for (std::size_t k = 0; k < shown; ++k) {
        const int at = static_cast<int>(k);
        row[next++] = B::template Value<&S::channelSensIndex, &D::m_electrodeSensIndex>(kSensitivityIds[k], at + 1,
                                                                                        SensitivityPosition(at, Order));
    }
    return row;
}

// The member-per-electrode form with all eight electrodes.
template <class S, class D, int FirstLevel>
constexpr auto EightElectrodeMembers()
{
    using B = Bind<S, D>;
    constexpr int L = FirstLevel;
    return std::to_array({
        B::template Value<&S::electrodeOn, &D::m_e1On>(kE1OnId, 0),
        B::template Value<&S::electrodeOn, &D::m_e2On>(521, 1),
        B::template Value<&S::electrodeOn, &D::m_e3On>(524, 2),
        B::template Value<&S::electrodeOn, &D::m_e4On>(525, 3),
        B::template Value<&S::electrodeOn, &D::m_e5On>(526, 4),
        B::template Value<&S::electrodeOn, &D::m_e6On>(527, 5),
        B::template Value<&S::electrodeOn, &D::m_e7On>(528, 6),
        B::template Value<&S::electrodeOn, &D::m_e8On>(530, 7),
        B::template Value<&S::e2Scan, &D::m_e2Scan>(1199),
        B::template Value<&S::electrodeScan, &D::m_e3Scan>(1200, 0),
        B::template Value<&S::electrodeScan, &D::m_e4Scan>(1201, 1),
        B::template Value<&S::electrodeScan, &D::m_e5Scan>(1202, 2),
        B::template Value<&S::electrodeScan, &D::m_e6Scan>(1203, 3),
        B::template Value<&S::electrodeScan, &D::m_e7Scan>(1204, 4),
        B::template Value<&S::electrodeScan, &D::m_e8Scan>(1205, 5),
        B::template Value<&S::levelE, &D::m_e2Potential>(522, L),
        B::template Value<&S::levelE, &D::m_e3Potential>(535, L + 1),
        B::template Value<&S::levelE, &D::m_e4Potential>(532, L + 2),
        B::template Value<&S::levelE, &D::m_e5Potential>(523, L + 3),
        B::template Value<&S::levelE, &D::m_e6Potential>(536, L + 4),
        B::template Value<&S::levelE, &D::m_e7Potential>(533, L + 5),
        B::template Value<&S::levelE, &D::m_e8Potential>(529, L + 6),
        B::template Value<&S::channelSensIndex, &D::m_sensIndex>(kSensitivityId, 0),
        B::template Value<&S::channelSensIndex, &D::m_sens2Index>(510, 1),
        B::template Value<&S::channelSensIndex, &D::m_sens3Index>(511, 2),
        B::template Value<&S::channelSensIndex, &D::m_sens4Index>(512, 3),
        B::template Value<&S::channelSensIndex, &D::m_sens5Index>(513, 4),
        B::template Value<&S::channelSensIndex, &D::m_sens6Index>(514, 5),
        B::template Value<&S::channelSensIndex, &D::m_sens7Index>(515, 6),
        B::template Value<&S::channelSensIndex, &D::m_sens8Index>(516, 7),
    });
}

// The member-per-electrode form of the four-channel series: electrodes 2 to 4 in full, the on
// checks of electrodes 5 to 8, and the coupling and gain boxes of electrodes 5 to 8.
template <class S, class D>
constexpr auto FourChannelMembers()
{
    using B = Bind<S, D>;
    return std::to_array({
        B::template Value<&S::levelE, &D::m_e2Potential>(522, 1),
        B::template Value<&S::levelE, &D::m_e3Potential>(535, 2),
        B::template Value<&S::levelE, &D::m_e4Potential>(532, 3),
        B::template Value<&S::channelSensIndex, &D::m_sensIndex>(kSensitivityId, 0),
        B::template Value<&S::channelSensIndex, &D::m_sens2Index>(510, 1),
        B::template Value<&S::channelSensIndex, &D::m_sens3Index>(511, 2),
        B::template Value<&S::channelSensIndex, &D::m_sens4Index>(512, 3),
        B::template Value<&S::electrodeOn, &D::m_e1On>(kE1OnId, 0),
        B::template Value<&S::electrodeOn, &D::m_e2On>(521, 1),
        B::template Value<&S::electrodeOn, &D::m_e3On>(524, 2),
        B::template Value<&S::electrodeOn, &D::m_e4On>(525, 3),
        B::template Value<&S::electrodeOn, &D::m_e5On>(526, 4),
        B::template Value<&S::electrodeOn, &D::m_e6On>(527, 5),
        B::template Value<&S::electrodeOn, &D::m_e7On>(528, 6),
        B::template Value<&S::electrodeOn, &D::m_e8On>(530, 7),
        B::template Value<&S::e2Scan, &D::m_e2Scan>(1199),
        B::template Value<&S::electrodeScan, &D::m_e3Scan>(1200, 0),
        B::template Value<&S::electrodeScan, &D::m_e4Scan>(1201, 1),
        B::template Value<&S::acCoupling, &D::m_e5AcCoupling>(1701, 0),
        B::template Value<&S::acCoupling, &D::m_e6AcCoupling>(1702, 1),
        B::template Value<&S::acCoupling, &D::m_e7AcCoupling>(1703, 2),
        B::template Value<&S::acCoupling, &D::m_e8AcCoupling>(1704, 3),
        B::template Value<&S::electrodeGain, &D::m_e5Gain10>(1697, 0),
        B::template Value<&S::electrodeGain, &D::m_e6Gain10>(1698, 1),
        B::template Value<&S::electrodeGain, &D::m_e7Gain10>(1699, 2),
        B::template Value<&S::electrodeGain, &D::m_e8Gain10>(1700, 3),
        B::template Value<&S::individualCells, &D::m_individualCells>(kIndependentCellId),
        B::template Value<&S::electrodeSequence, &D::m_electrodeSequence>(kSimultaneousId),
    });
}

// The coupling and gain boxes of electrodes 5 to 8 held as arrays.
template <class S, class D>
constexpr auto CouplingAndGainArrays()
{
    using B = Bind<S, D>;
    std::array<Exchange<S, D>, 8> row{};
    for (int k = 0; k < 4; ++k) {
        row[static_cast<std::size_t>(k)] = B::template Value<&S::acCoupling, &D::m_acCoupling>(1701 + k, k, k);
        row[static_cast<std::size_t>(4 + k)] = B::template Value<&S::electrodeGain, &D::m_gain10>(1697 + k, k, k);
    }
    return row;
}

}  // namespace series::electrodes
