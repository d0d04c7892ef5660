// The one engine that keeps journal points within the capacity of the arrays.
#include "files/JournalPlanes.h"

#include <algorithm>
#include <utility>

CJournalPlanes::CJournalPlanes(Reduction reduction, std::size_t capacity, std::span<float> x,
                               std::vector<std::span<float>> planes, std::span<std::int32_t> tags)
    : m_reduction(reduction), m_capacity(std::min(capacity, x.size())), m_x(x), m_planes(std::move(planes)),
      m_tags(tags), m_sums(m_planes.size(), 0.0f)
{
    // A short array lowers the capacity: no point is ever stored past the end of one.
    for (const std::span<float>& plane : m_planes) m_capacity = std::min(m_capacity, plane.size());
    if (!m_tags.empty()) m_capacity = std::min(m_capacity, m_tags.size());
}

bool CJournalPlanes::Offer(float x, std::span<const float> values, std::int32_t tag)
{
    switch (m_reduction) {
    case Reduction::Capacity:
        if (m_count >= m_capacity) return false;
        Store(x, values, tag);
        return m_count < m_capacity;
    case Reduction::Thin:
        if (m_capacity < 2) return false;
        if (++m_offered < m_factor) return true;
        Store(x, values, tag);
        break;
    case Reduction::Average:
        if (m_capacity < 2) return false;
        for (std::size_t q = 0; q < m_planes.size() && q < values.size(); ++q) m_sums[q] += values[q];
        if (++m_offered < m_factor) return true;
        for (float& sum : m_sums) sum /= static_cast<float>(m_factor);
        Store(x, m_sums, tag);
        std::fill(m_sums.begin(), m_sums.end(), 0.0f);
        break;
    }
    m_offered = 0;
    if (m_count == m_capacity) Compact();
    return true;
}

void CJournalPlanes::Store(float x, std::span<const float> values, std::int32_t tag)
{
    m_x[m_count] = x;
    for (std::size_t q = 0; q < m_planes.size() && q < values.size(); ++q) m_planes[q][m_count] = values[q];
    if (!m_tags.empty()) m_tags[m_count] = tag;
    ++m_count;
}

void CJournalPlanes::Compact()
{
    const bool mean = m_reduction == Reduction::Average;
    // Averaging keeps the X (and tag) of the later point of each pair, thinning of the earlier.
    const std::size_t kept = mean ? 1 : 0;
    for (std::size_t j = 0; j < m_capacity / 2; ++j) {
        m_x[j] = m_x[2 * j + kept];
        if (!m_tags.empty()) m_tags[j] = m_tags[2 * j + kept];
        for (const std::span<float>& plane : m_planes) {
            plane[j] = mean ? (plane[2 * j] + plane[2 * j + 1]) / 2.0f : plane[2 * j];
        }
    }
    m_count = m_capacity / 2;
    m_factor *= 2;
    ++m_compactions;
}

void CJournalPlanes::CloseUp(std::span<float> values, std::size_t planes, std::size_t spacing, std::size_t count)
{
    count = planes > 0 ? std::min(count, values.size() / planes) : 0;
    for (std::size_t q = 1; q < planes; ++q) {
        const std::size_t from = q * spacing;
        const std::size_t to = q * count;
        // Ascending copies: with count <= spacing no source entry is overwritten before it is read.
        for (std::size_t j = 0; j < count && from != to; ++j) values[to + j] = values[from + j];
    }
    std::fill(values.begin() + static_cast<std::ptrdiff_t>(planes * count), values.end(), 0.0f);
}
