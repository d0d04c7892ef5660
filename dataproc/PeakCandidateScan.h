#pragma once

#include <limits>
#include <span>

// The candidate test of a peak search (CDataEngine::IsCandidate: no slope against a maximum, or a
// minimum, within the half window on either side) for candidates that only move forward: the
// nearest slopes against on each side are kept between calls, so each slope is looked at a
// bounded number of times over the whole series, and a flat stretch costs no more than a steep one.
class PeakCandidateScan {
public:
    PeakCandidateScan(std::span<const float> slope, int halfWindow, bool minima);

    // The same answer as IsCandidate for `index`, which is never smaller than at the call before.
    bool IsCandidate(long long index);

private:
    // A slope that rises after a maximum or falls before it (the other way round for a minimum).
    bool AgainstAfter(long long index) const;
    bool AgainstBefore(long long index) const;

    std::span<const float> m_slope;
    long long m_half;
    bool m_minima;
    long long m_lastBefore = std::numeric_limits<long long>::min() / 2;  // last slope against before
    long long m_beforeScanned = std::numeric_limits<long long>::min() / 2;  // next index to look at
    long long m_nextAfter = -1;  // first slope against at or after m_afterScanned, when found
    long long m_afterScanned = -1;
};
