#pragma once

#include <cstddef>
#include <span>
#include <vector>

// The feet of the candidates of one peak search, found as CDataEngine::FindLeftFoot and
// FindRightFoot find them, but for a series of candidates whose search windows only move
// forward: each slope is looked at a bounded number of times over the whole series, so a flat
// stretch, where every point is a candidate, costs no more than a steep one.
class PeakFootSearch {
public:
    // The slopes of the derivative by point index; the searches stay below `end`.
    PeakFootSearch(std::span<const float> slope, int end);

    // The left foot for a search from `from` down to `limit`, and the right foot from `from` up
    // to below `limit`; from and limit never smaller than at the call before with the same side
    // and direction.
    int Left(int from, int limit, bool rising);
    int Right(int from, int limit, bool rising);

private:
    // The flattest slope of a window that moves forward: the largest slope (the smallest when
    // rising), the latest index of equal ones for a left window, the earliest for a right one.
    class FlattestWindow {
    public:
        FlattestWindow(std::span<const float> slope, bool rising, bool latestWins);
        int Flattest(int low, int high);

    private:
        bool Flatter(float a, float b) const;

        std::span<const float> m_slope;
        bool m_rising;
        bool m_latestWins;
        int m_pushed = -1;
        // A queue: the live indices are m_indices[m_front..], the ones before left it.
        std::vector<int> m_indices;
        std::size_t m_front = 0;
    };

    // The slopes that end a foot search: falling before a rising stretch, rising otherwise.
    bool Against(int index, bool rising) const;

    std::span<const float> m_slope;
    int m_end;
    int m_leftScanned[2] = {-1, -1};
    int m_lastAgainst[2] = {-1, -1};
    int m_nextAgainst[2] = {-1, -1};
    FlattestWindow m_leftWindows[2];
    FlattestWindow m_rightWindows[2];
};
