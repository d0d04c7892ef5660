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
            if (m_shorted[static_cast<std::size_t>(k)] == 0 && IsShortedNow(k)) m_shorted[static_cast<std::size_t>(k)] = 1;
        }
    }
}

bool CCircuitModel::IsShortedNow(std::int32_t k) const
{
    const auto flagged = [this](std::int32_t end) {
        const std::int32_t element = std::abs(end);
        return element >= 1 && element <= m_elementCount && m_shorted[static_cast<std::size_t>(element)] != 0;
    };
    const auto left = LinksOf(-k);
    const auto right = LinksOf(k);
    // 1: the right end is wired to the left end.
    if (Contains(left, k)) return true;
    for (const std::int32_t c : left) {
        // 2: both ends are wired to one end.
        if (Contains(right, c)) return true;
        for (const std::int32_t d : right) {
            // 3: an end on the left is wired on to an end on the right.
            if (Contains(LinksOf(d), c)) return true;
            // 4: the ends on either side are the two ends of a shorted element.
            if (c == -d && flagged(c)) return true;
        }
        for (const std::int32_t o : LinksOf(c)) {
            // 7: a shorted neighbour's other end comes back to the right end.
            if (flagged(o) && Contains(LinksOf(-o), k)) return true;
            // 5: one step further on either side lie the two ends of a shorted element.
            for (const std::int32_t e : right) {
                for (const std::int32_t u : LinksOf(e)) {
                    const bool ownEnd = e > 0 && (u == k || u == -k || u == 0);
                    if (o == -u && flagged(o) && !ownEnd) return true;
                }
            }
        }
        // 6: a shorted element beyond the right side has the left end in its left list.
        if (c < 0 && !LinksOf(c).empty()) {
            for (const std::int32_t e : right) {
                for (const std::int32_t u : LinksOf(e)) {
                    if (u > 0 && !(e > 0 && u == k) && flagged(u) && Contains(LinksOf(-u), -k)) return true;
                }
            }
        }
    }
    return false;
}
