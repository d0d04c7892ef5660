// Peak search: candidates at zero crossings of a least-squares derivative, measured against a
// straight baseline (Gaussian), the tangent at the left foot (Diffusive) or between the tangents
// at both feet (Sigmoidal wave); and a search driven by local extrema within a width range.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <span>

#include "dataproc/DataEngine.h"
#include "dataproc/PeakCandidateScan.h"
#include "dataproc/PeakFootSearch.h"
#include "platform/Saturate.h"

namespace {

constexpr int kWidthSearchWindow = 7;
constexpr int kWidthSearchLimit = 29;

int ClampIndex(long long index, int low, int high)
{
    return static_cast<int>(std::clamp<long long>(index, low, high));
}

}  // namespace

bool CDataEngine::DecidePolarity(int choice)
{
    if (choice == 0)
        m_peakDown = m_cathodicPositive != 0 ? 0 : 1;
    else if (choice == 1)
        m_peakDown = m_cathodicPositive != 0 ? 1 : 0;
    else
        return false;
    return m_peakDown == 1;
}

// A candidate has the slope of a maximum (rising before, falling after) over the whole half window,
// or of a minimum.
bool CDataEngine::IsCandidate(const float* slope, int i, int halfWindow) const
{
    for (int j = 1; j <= halfWindow; ++j) {
        const bool against = m_minima ? (slope[i + j] < 0.0f || slope[i - j] > 0.0f)
                                      : (slope[i + j] > 0.0f || slope[i - j] < 0.0f);
        if (against)
            return false;
    }
    return true;
}

int CDataEngine::FindLeftFoot(int from, int limit, bool rising) const
{
    if (m_re.empty())
        return from;
    from = std::clamp(from, 0, static_cast<int>(m_re.size()) - 1);
    int flattest = from;
    float flattestSlope = m_re[from];
    for (int k = from; k >= std::max(limit, 0); --k) {
        const float d = m_re[k];
        if ((!rising && d > 0.0f) || (rising && d < 0.0f))
            return k + 1;
        if (rising ? d < flattestSlope : d > flattestSlope) {
            flattest = k;
            flattestSlope = d;
        }
    }
    return flattest;
}

int CDataEngine::FindRightFoot(int from, int limit, bool rising) const
{
    if (m_re.empty())
        return from;
    const int size = static_cast<int>(m_re.size());
    from = std::clamp(from, 0, size - 1);
    int flattest = from;
    float flattestSlope = m_re[from];
    for (int k = from; k < std::min(limit, size); ++k) {
        const float d = m_re[k];
        if ((!rising && d > 0.0f) || (rising && d < 0.0f))
            return k - 1;
        if (rising ? d < flattestSlope : d > flattestSlope) {
            flattest = k;
            flattestSlope = d;
        }
    }
    return flattest;
}

// A baseline whose two points share one X is taken as level at its first point.
float CDataEngine::LineAt(float x1, float y1, float x2, float y2, float x)
{
    if (x1 == x2)
        return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

float CDataEngine::FootLineAt(float x) const
{
    return LineAt(m_footX1, m_footY1, m_footX2, m_footY2, x);
}

float CDataEngine::TangentLineAt(float x) const
{
    return LineAt(m_tangentX1, m_tangentY1, m_tangentX2, m_tangentY2, x);
}

float CDataEngine::HeightAt(int index) const
{
    return m_y[index] - FootLineAt(m_x[index]);
}

float CDataEngine::AreaOver(int from, int to) const
{
    float area = 0.0f;
    for (int j = from; j <= to; ++j) {
        const float h = HeightAt(j);
        float width = 0.0f;
        if (j < m_rightFoot)
            width = m_x[j + 1] - m_x[j];
        else if (j > m_leftFoot)
            width = m_x[j] - m_x[j - 1];
        if (m_minima ? h < 0.0f : h > 0.0f)
            area += h * std::fabs(width);
    }
    return area;
}

// The first index in [from, to] whose height above the baseline is nearest the target.
int CDataEngine::NearestToHeight(int from, int to, float target) const
{
    int nearest = from;
    float best = 0.0f;
    for (int j = from; j <= to; ++j) {
        const float distance = std::fabs(HeightAt(j) - target);
        if (j == from || distance < best) {
            nearest = j;
            best = distance;
        }
    }
    return nearest;
}

// Sets the peak index and height between the feet; false when no point lies on the peak side.
// The peak is the largest raw Y on the peak side of the baseline, not the largest height.
bool CDataEngine::FindPeakBetweenFeet(int left, int right)
{
    bool found = false;
    float tracked = 0.0f;
    m_peakIndex = left;
    m_height = 0.0f;
    for (int i = left; i <= right; ++i) {
        const float h = HeightAt(i);
        const float y = m_y[i];
        if (m_minima ? (h < 0.0f && y < tracked) : (h > 0.0f && y > tracked)) {
            m_peakIndex = i;
            m_height = h;
            tracked = y;
            found = true;
        }
    }
    return found;
}

bool CDataEngine::MeasurePeak()
{
    const int left = m_leftFoot;
    const int right = m_rightFoot;
    if (left < 0 || left > right || static_cast<std::size_t>(right) >= m_y.size())
        return false;
    const bool found = FindPeakBetweenFeet(left, right);
    m_area = AreaOver(left, right);
    m_halfLeftIndex = NearestToHeight(left, m_peakIndex, m_height / 2.0f);
    m_halfValue = HeightAt(m_halfLeftIndex);
    m_halfRightIndex = m_peakIndex < right ? NearestToHeight(m_peakIndex, right - 1, m_height / 2.0f) : m_peakIndex;
    return found;
}

bool CDataEngine::MeasurePeakTangent()
{
    const int left = m_leftFoot;
    const int right = m_rightFoot;
    if (left < 0 || left > right || static_cast<std::size_t>(right) >= m_y.size())
        return false;
    const bool found = FindPeakBetweenFeet(left, right);
    m_area = AreaOver(left, m_peakIndex);
    m_halfLeftIndex = NearestToHeight(left, m_peakIndex, m_height / 2.0f);
    m_halfValue = HeightAt(m_halfLeftIndex);
    return found;
}

// The wave point is where the curve passes nearest the middle between the two tangents.
bool CDataEngine::MeasureWave()
{
    const int left = m_waveLeft;
    const int right = m_waveRight;
    if (left < 0 || left > right || static_cast<std::size_t>(right) >= m_y.size())
        return false;
    const float low = std::min(m_y[left], m_y[right]);
    const float high = std::max(m_y[left], m_y[right]);
    bool found = false;
    float best = 1e20f;
    m_peakIndex = left;
    m_height = 0.0f;
    m_waveBase = FootLineAt(m_x[left]);
    for (int i = left; i <= right; ++i) {
        const float y = m_y[i];
        if (!(low < y && y < high))
            continue;
        const float f = FootLineAt(m_x[i]);
        const float g = TangentLineAt(m_x[i]);
        const float score = std::fabs(std::fabs((f + g) / 2.0f) - std::fabs(y));
        if (score < best) {
            best = score;
            m_peakIndex = i;
            m_height = g - f;
            m_waveBase = f;
            found = true;
        }
    }
    m_halfLeftIndex = NearestToHeight(left, m_peakIndex, m_height / 4.0f);
    m_halfValue = HeightAt(m_halfLeftIndex);
    return found;
}

bool CDataEngine::WrongSign() const
{
    return m_minima ? m_height > 0.0f : m_height < 0.0f;
}

// Slope in Y per X unit from the derivative by point index, turned round when X runs backwards.
float CDataEngine::TangentSlopeAt(int index, bool xFalls) const
{
    const float slope = m_re[index] / std::fabs(m_interval);
    return xFalls ? -slope : slope;
}

void CDataEngine::StorePeakColumn(int column)
{
    const float peakX = m_x[m_peakIndex];
    const float peakY = m_y[m_peakIndex];
    const float values[] = {peakX,
                            m_height,
                            m_x[m_halfLeftIndex],
                            std::fabs(m_x[m_halfLeftIndex] - m_x[m_halfRightIndex]),
                            m_area,
                            m_x[m_leftFoot],
                            m_y[m_leftFoot],
                            m_x[m_rightFoot],
                            m_y[m_rightFoot],
                            peakX,
                            peakY,
                            peakX,
                            peakY - m_height};
    for (int row = 0; row < static_cast<int>(std::size(values)); ++row)
        m_peaks[row][column] = values[row];
}

void CDataEngine::StoreTangentColumn(int column)
{
    const float peakX = m_x[m_peakIndex];
    const float peakY = m_y[m_peakIndex];
    m_peaks[0][column] = peakX;
    m_peaks[1][column] = m_height;
    m_peaks[2][column] = m_x[m_halfLeftIndex];
    m_peaks[4][column] = m_area;
    m_peaks[5][column] = m_x[m_leftFoot];
    m_peaks[6][column] = m_y[m_leftFoot];
    m_peaks[7][column] = peakX;
    m_peaks[8][column] = peakY - m_height;
    m_peaks[9][column] = peakX;
    m_peaks[10][column] = peakY;
    m_peaks[11][column] = peakX;
    m_peaks[12][column] = peakY - m_height;
}

void CDataEngine::StoreWaveColumn(int column)
{
    const float peakX = m_x[m_peakIndex];
    m_peaks[0][column] = peakX;
    m_peaks[1][column] = m_height;
    m_peaks[2][column] = m_x[m_halfLeftIndex];
    m_peaks[5][column] = m_x[m_waveLeft];
    m_peaks[6][column] = m_y[m_waveLeft];
    for (int row = 7; row <= 13; row += 2)
        m_peaks[row][column] = peakX;
    m_peaks[8][column] = m_waveBase;
    m_peaks[10][column] = m_waveBase;
    m_peaks[12][column] = m_waveBase + m_height;
    m_peaks[14][column] = m_waveBase + m_height;
    m_peaks[15][column] = m_x[m_waveRight];
    m_peaks[16][column] = m_y[m_waveRight];
    m_leftFootIndex[column] = m_waveLeft;
    m_rightFootIndex[column] = m_waveRight;
}

bool CDataEngine::AcceptGaussian(int left, int right, long long minSpan)
{
    if (3LL * (right - left) < 2 * minSpan)
        return false;
    m_leftFoot = left;
    m_rightFoot = right;
    m_footX1 = m_x[left];
    m_footY1 = m_y[left];
    m_footX2 = m_x[right];
    m_footY2 = m_y[right];
    if (!MeasurePeak() || m_peakIndex - left < 2 * (m_peakIndex - m_halfLeftIndex))
        return false;
    StorePeakColumn(m_peakCount);
    return true;
}

bool CDataEngine::AcceptDiffusive(int i, int left, int right, long long minSpan)
{
    if (3LL * (i - left) < minSpan)
        return false;
    const float slope = TangentSlopeAt(left, m_x[left] > m_x[left + 1]);
    m_leftFoot = left;
    m_rightFoot = right;
    m_footX1 = m_x[left];
    m_footY1 = m_y[left];
    m_footX2 = m_x[right];
    m_footY2 = m_y[left] + (m_x[right] - m_x[left]) * slope;
    if (!MeasurePeakTangent() || m_peakIndex - left < 2 * (m_peakIndex - m_halfLeftIndex) || WrongSign())
        return false;
    StoreTangentColumn(m_peakCount);
    return true;
}

bool CDataEngine::AcceptWave(int left, int right, long long minSpan)
{
    if (3LL * (right - left) < 2 * minSpan)
        return false;
    const bool xFalls = m_x[left] > m_x[left + 1];
    const float leftSlope = TangentSlopeAt(left, xFalls);
    const float rightSlope = TangentSlopeAt(right, xFalls);
    const float span = m_x[right] - m_x[left];
    m_leftFoot = m_waveLeft = left;
    m_rightFoot = m_waveRight = right;
    m_footX1 = m_x[left];
    m_footY1 = m_y[left];
    m_footX2 = m_x[right];
    m_footY2 = m_y[left] + span * leftSlope;
    m_tangentX1 = m_x[left];
    m_tangentY1 = m_y[right] - span * rightSlope;
    m_tangentX2 = m_x[right];
    m_tangentY2 = m_y[right];
    if (!MeasureWave() || m_peakIndex - left < 2 * (m_peakIndex - m_halfLeftIndex) || WrongSign())
        return false;
    StoreWaveColumn(m_peakCount);
    return true;
}

void CDataEngine::FindPeaks(int start, int end)
{
    m_peakCount = 0;
    if (end - start < 2 || !RangeFits(start, end))
        return;
    if (m_technique == 16)
        m_interval = std::fabs((m_x[end - 1] - m_x[start]) / static_cast<float>(end - start) / 1.25f);

    // Half the minimum peak width, in points.
    const long long minSpan = std::max(1LL, std::llabs(plat::SaturateToInt(m_minWidth / m_interval) / 2));
    const int window = std::clamp(2 * (plat::SaturateToInt(0.04 / static_cast<double>(m_interval)) / 2) + 1, 5, 49);
    const int shape = (m_peakShape == 1 || m_peakShape == 2) ? m_peakShape : 0;

    m_lsPoints = window;
    if (shape == 2) {
        m_order = 2;
        if (!LsConvolve(start, end))
            return;
        std::copy(m_re.data() + start, m_re.data() + end, m_im.data() + start);
    }
    m_order = 1;
    if (!LsConvolve(start, end))
        return;

    if (m_technique == 16) {
        m_peakDown = 0;
        m_minima = false;
    } else {
        m_minima = DecidePolarity(plat::SaturateToInt(m_peakPolarityF));
    }

    const int half = window / 2;
    const CWorkArray& test = shape == 2 ? m_im : m_re;
    PeakCandidateScan candidates(std::span<const float>(test.data(), test.size()), half, m_minima);
    PeakFootSearch feet(std::span<const float>(m_re.data(), m_re.size()), end);
    for (long long i = start + half; i < end - half - 1;) {
        const int at = static_cast<int>(i);
        if (!candidates.IsCandidate(i)) {
            ++i;
            continue;
        }
        // The right foot search starts inside the range even when the quarter width reaches its end.
        const int left =
            feet.Left(ClampIndex(i - minSpan / 4 - 1, start, end), ClampIndex(i - minSpan, start, end), m_re[at - 1] > 0.0f);
        const int right = feet.Right(ClampIndex(i + minSpan / 4 + 1, start, end - 1), ClampIndex(i + minSpan, start, end),
                                     m_re[at + 1] > 0.0f);
        bool accepted = false;
        if (shape == 0)
            accepted = AcceptGaussian(left, right, minSpan);
        else if (shape == 1)
            accepted = AcceptDiffusive(at, left, right, minSpan);
        else
            accepted = AcceptWave(left, right, minSpan);
        if (!accepted) {
            ++i;
            continue;
        }
        if (++m_peakCount == kMaxPeaks)
            return;
        i += minSpan + 1;
    }
}

void CDataEngine::FindPeaksByWidth(int start, int end)
{
    m_peakCount = 0;
    if (end - start < 2 || !RangeFits(start, end))
        return;
    const long long minPoints = std::max(1, plat::SaturateToInt(m_minWidth / m_interval * 2.5f));
    const long long maxPoints = std::max(1, plat::SaturateToInt(m_maxWidth / m_interval * 2.5f));
    m_order = 1;
    m_lsPoints = kWidthSearchWindow;
    if (!LsConvolve(start, end))
        return;
    m_minima = DecidePolarity(m_peakPolarity);

    for (int i = start + kWidthSearchWindow; i < end - 8;) {
        if (!IsCandidate(m_re.data(), i, kWidthSearchWindow)) {
            ++i;
            continue;
        }
        const int f = ClampIndex(i - maxPoints, start, end);
        const int g = ClampIndex(i + maxPoints, start, end);

        // Walk out to the inflections: while the slope keeps growing away from the top.
        const auto inflection = [this, i](int direction, int limit) {
            float d = m_re[i + direction];
            int last = 2;
            for (int k = 2; k < limit; ++k) {
                const float next = m_re[i + direction * k];
                if (!(d > 0.0f ? next > d : next < d))
                    break;
                d = next;
                last = k;
            }
            return last;
        };
        const int o = inflection(-1, i - f);
        const int v = inflection(1, g - i);
        const long long w = std::max(o, v);
        const bool risingLeft = m_re[i - 1] > 0.0f;
        const bool risingRight = m_re[i + 1] > 0.0f;
        int left = FindLeftFoot(i - o, ClampIndex(i - o - 3 * w, f, end), risingLeft);
        int right = FindRightFoot(i + v, ClampIndex(i + v + 3 * w, start, g), risingRight);

        // A lopsided pair of feet is searched further out before the peak is judged.
        float a = std::fabs(m_y[i] - m_y[left]);
        float b = std::fabs(m_y[i] - m_y[right]);
        if (b > 3.0f * a || a > 3.0f * b) {
            left = FindLeftFoot(left, ClampIndex(left - 10 * w, f, end), risingLeft);
            right = FindRightFoot(right, ClampIndex(right + 10 * w, start, g), risingRight);
            a = std::fabs(m_y[i] - m_y[left]);
            b = std::fabs(m_y[i] - m_y[right]);
            if (b > 10.0f * a || a > 10.0f * b) {
                ++i;
                continue;
            }
        }
        if (right - left < minPoints || right - left > maxPoints) {
            ++i;
            continue;
        }
        m_leftFoot = left;
        m_rightFoot = right;
        m_footX1 = m_x[left];
        m_footY1 = m_y[left];
        m_footX2 = m_x[right];
        m_footY2 = m_y[right];
        if (!MeasurePeak() || std::fabs(m_height) < m_minHeight) {
            ++i;
            continue;
        }
        // The last peak the table takes is stored too, so the count always equals the columns filled.
        StorePeakColumn(m_peakCount);
        if (++m_peakCount == kWidthSearchLimit)
            return;
        i = right + 1;
    }
}
