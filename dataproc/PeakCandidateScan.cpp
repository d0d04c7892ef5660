/*
 * Tests points of a slope series as peak candidates, keeping the scan state of both sides between
 * calls. Nothing checks bounds, so the caller must keep the half window on either side of the
 * index inside the series.
 */
#include "dataproc/PeakCandidateScan.h"

#include <algorithm>

PeakCandidateScan::PeakCandidateScan(std::span<const float> slope, int halfWindow, bool minima)
    : m_slope(slope), m_half(halfWindow), m_minima(minima)
{
}

bool PeakCandidateScan::AgainstAfter(long long index) const
{
    const float slope = m_slope[static_cast<std::size_t>(index)];
    return m_minima ? slope < 0.0f : slope > 0.0f;
}

bool PeakCandidateScan::AgainstBefore(long long index) const
{
    const float slope = m_slope[static_cast<std::size_t>(index)];
    return m_minima ? slope > 0.0f : slope < 0.0f;
}

bool PeakCandidateScan::IsCandidate(long long index)
{
    for (long long k = std::max(m_beforeScanned, index - m_half); k < index; ++k) {
        if (AgainstBefore(k)) m_lastBefore = k;
    }
    m_beforeScanned = std::max(m_beforeScanned, index);
    if (m_lastBefore >= index - m_half) return false;

    // A slope against found earlier still counts while it lies after the index.
    if (m_nextAfter <= index) {
        m_nextAfter = -1;
        // Resumes where the last scan stopped: with a half window of 3, a clear scan at index 10
        // covers 11 to 13, so index 11 looks only at 14.
        long long k = std::max(m_afterScanned, index + 1);
        while (k <= index + m_half && !AgainstAfter(k)) ++k;
        m_afterScanned = k;
        if (k <= index + m_half) m_nextAfter = k;
    }
    return m_nextAfter == -1 || m_nextAfter > index + m_half;
}
