#include "dataproc/PeakFootSearch.h"

#include <algorithm>
#include <cmath>

PeakFootSearch::FlattestWindow::FlattestWindow(std::span<const float> slope, bool rising, bool latestWins)
    : m_slope(slope), m_rising(rising), m_latestWins(latestWins)
{
}

bool PeakFootSearch::FlattestWindow::Flatter(float a, float b) const
{
    return m_rising ? a < b : a > b;
}

// Indices in the queue rise and their slopes get less flat from the front; a slope that is not
// a number is never flatter than another, so it never enters.
int PeakFootSearch::FlattestWindow::Flattest(int low, int high)
{
    for (int k = std::max(m_pushed + 1, low); k <= high; ++k) {
        const float slope = m_slope[static_cast<std::size_t>(k)];
        if (std::isnan(slope)) continue;
        while (m_indices.size() > m_front) {
            const float back = m_slope[static_cast<std::size_t>(m_indices.back())];
            if (!(Flatter(slope, back) || (m_latestWins && slope == back))) break;
            m_indices.pop_back();
        }
        m_indices.push_back(k);
    }
    m_pushed = std::max(m_pushed, high);
    while (m_front < m_indices.size() && m_indices[m_front] < low) ++m_front;
    // The indices that left are dropped once they are the larger part.
    if (m_front > 1024 && 2 * m_front > m_indices.size()) {
        m_indices.erase(m_indices.begin(), m_indices.begin() + static_cast<std::ptrdiff_t>(m_front));
        m_front = 0;
    }
    return m_front == m_indices.size() ? -1 : m_indices[m_front];
}

PeakFootSearch::PeakFootSearch(std::span<const float> slope, int end)
    : m_slope(slope),
      m_end(std::min(end, static_cast<int>(slope.size()))),
      m_leftWindows{{slope, false, true}, {slope, true, true}},
      m_rightWindows{{slope, false, false}, {slope, true, false}}
{
}

bool PeakFootSearch::Against(int index, bool rising) const
{
    const float slope = m_slope[static_cast<std::size_t>(index)];
    return rising ? slope < 0.0f : slope > 0.0f;
}

int PeakFootSearch::Left(int from, int limit, bool rising)
{
    if (m_slope.empty()) return from;
    from = std::clamp(from, 0, static_cast<int>(m_slope.size()) - 1);
    const int low = std::max(limit, 0);
    const int side = rising ? 1 : 0;
    for (int k = std::max(m_leftScanned[side] + 1, 0); k <= from; ++k) {
        if (Against(k, rising)) m_lastAgainst[side] = k;
    }
    m_leftScanned[side] = std::max(m_leftScanned[side], from);
    if (low > from) return from;
    // The walk down from `from` stops at the first slope against the direction.
    const int against = m_lastAgainst[side];
    if (against >= low && against <= from) return against + 1;
    // Otherwise the flattest slope wins; a starting slope that is not a number stays.
    if (std::isnan(m_slope[static_cast<std::size_t>(from)])) return from;
    return m_leftWindows[side].Flattest(low, from);
}

int PeakFootSearch::Right(int from, int limit, bool rising)
{
    if (m_slope.empty()) return from;
    from = std::clamp(from, 0, static_cast<int>(m_slope.size()) - 1);
    const int high = std::min(limit, static_cast<int>(m_slope.size())) - 1;
    if (high < from) return from;
    const int side = rising ? 1 : 0;
    // The walk up from `from` stops at the first slope against the direction.
    int& against = m_nextAgainst[side];
    if (against < from) {
        against = from;
        while (against < m_end && !Against(against, rising)) ++against;
    }
    if (against < m_end && against <= high) return against - 1;
    if (std::isnan(m_slope[static_cast<std::size_t>(from)])) return from;
    return m_rightWindows[side].Flattest(from, high);
}
