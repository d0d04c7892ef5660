// Which elements the wiring short-circuits: they are drawn "shorted!" and left out of fitting.
#include <algorithm>
#include <cstdlib>

#include "circuit/CircuitModel.h"

namespace {

bool Contains(std::span<const std::int32_t> list, std::int32_t end)
{
    return std::find(list.begin(), list.end(), end) != list.end();
}

}  // namespace

void CCircuitModel::FindShortedElements()
{
    for (std::size_t k = 3; k < kElementSlots; ++k) m_shorted[k] = 0;
    for (std::int32_t pass = 0; pass < m_elementCount - 3; ++pass) {
        for (std::int32_t k = 3; k <= m_elementCount; ++k) {
            auto& flag = m_shorted[static_cast<std::size_t>(k)];
            if (flag == 0 && ShortCircuitRule(k) != 0) flag = 1;
        }
    }
}

std::int32_t CCircuitModel::ShortCircuitRule(std::int32_t k) const
{
    const auto flagged = [this](std::int32_t end) {
        const std::int32_t element = std::abs(end);
        return element >= 1 && element <= m_elementCount && m_shorted[static_cast<std::size_t>(element)] != 0;
    };
    const auto left = LinksOf(-k);
    const auto right = LinksOf(k);
    // Some pair of an end c on the left and an end e on the right satisfies the test.
    const auto anyPair = [&](auto test) {
        return std::any_of(left.begin(), left.end(), [&](std::int32_t c) {
            return std::any_of(right.begin(), right.end(), [&](std::int32_t e) { return test(c, e); });
        });
    };
    // Some end o one step beyond an end c on the left satisfies the test.
    const auto anyBeyondLeft = [&](auto test) {
        return std::any_of(left.begin(), left.end(), [&](std::int32_t c) {
            const auto beyond = LinksOf(c);
            return std::any_of(beyond.begin(), beyond.end(), [&](std::int32_t o) { return test(c, o); });
        });
    };
    // The right end is wired to the left end.
    if (Contains(left, k)) return 1;
    // Both ends are wired to one end.
    if (anyPair([](std::int32_t c, std::int32_t e) { return c == e; })) return 2;
    // An end on the left is wired on to an end on the right.
    if (anyPair([&](std::int32_t c, std::int32_t e) { return Contains(LinksOf(e), c); })) return 3;
    // The ends on either side are the two ends of a shorted element.
    if (anyPair([&](std::int32_t c, std::int32_t e) { return c == -e && flagged(c); })) return 4;
    // One step further on either side lie the two ends of a shorted element.
    if (anyBeyondLeft([&](std::int32_t, std::int32_t o) {
            return std::any_of(right.begin(), right.end(), [&](std::int32_t e) {
                const auto further = LinksOf(e);
                return std::any_of(further.begin(), further.end(), [&](std::int32_t u) {
                    const bool ownEnd = e > 0 && (u == k || u == -k || u == 0);
                    return o == -u && flagged(o) && !ownEnd;
                });
            });
        }))
        return 5;
    // A shorted element beyond the right side has the left end in its left list.
    if (anyPair([&](std::int32_t c, std::int32_t e) {
            if (c >= 0 || LinksOf(c).empty()) return false;
            const auto further = LinksOf(e);
            return std::any_of(further.begin(), further.end(), [&](std::int32_t u) {
                return u > 0 && !(e > 0 && u == k) && flagged(u) && Contains(LinksOf(-u), -k);
            });
        }))
        return 6;
    // A shorted neighbour's other end comes back to the right end.
    if (anyBeyondLeft([&](std::int32_t, std::int32_t o) { return flagged(o) && Contains(LinksOf(-o), k); })) return 7;
    return 0;
}
