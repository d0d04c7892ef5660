// The radix-2 FFT and the operations built on it: low-pass smoothing, band-pass of one harmonic,
// interpolation by a power of two, the Fourier spectrum and the line-frequency notch.
#include <algorithm>
#include <cmath>
#include <utility>

#include "dataproc/DataEngine.h"
#include "dataproc/RadixTwoFft.h"
#include "platform/Saturate.h"

namespace {

// A power of two has a single bit set, so n & (n - 1) clears it: 8 & 7 is 0, while 6 & 5 is 4.
bool IsPowerOfTwo(long long n)
{
    return n >= 1 && (n & (n - 1)) == 0;
}

// The trend windows take 8 points at each end; shorter ranges use all their points, so that no
// window reaches outside the range.
constexpr int kTrendWindow = 8;

}  // namespace

// The smallest power of two, at least 2, that holds the points: 100 gives 128, and 128 stays 128.
// The 64-bit type keeps the doubling from overflowing for very large counts.
long long CDataEngine::TransformLength(int points)
{
    long long n = 2;
    while (n < points)
        n <<= 1;
    return n;
}

bool CDataEngine::TransformFits(long long length) const
{
    return length <= static_cast<long long>(m_re.size());
}

void CDataEngine::FFT(int n)
{
    if (!IsPowerOfTwo(n) || !TransformFits(n))
        return;
    float* re = m_re.data();
    float* im = m_im.data();
    RadixTwoFft(re, im, n);

    // The butterflies give the e^(+i...) transform; mirroring the bins turns it into e^(-i...).
    for (int k = 1; k < n / 2; ++k) {
        std::swap(re[k], re[n - k]);
        std::swap(im[k], im[n - k]);
    }
}

// Uses the forward transform for the way back: conjugate, divide by n, transform. m_re then holds
// the real part of the result and m_im the imaginary part with its sign turned, which the callers
// here ignore because their data are real.
void CDataEngine::InverseTransform(int n)
{
    const float scale = static_cast<float>(n);
    for (int k = 0; k < n; ++k) {
        m_re[k] = m_re[k] / scale;
        m_im[k] = m_im[k] / -scale;
    }
    FFT(n);
}

// Subtracts a line drawn from the mean of the first points to the mean of the last, so that the
// data do not jump where the transform wraps round or the zero padding begins. With 100 points and
// end means of 2 and 12 the slope is 0.1 per point. RestoreTrend needs the returned line to undo
// this.
CDataEngine::Trend CDataEngine::DetrendIntoTransform(int start, int end, int n)
{
    const int length = end - start;
    const int window = std::min(kTrendWindow, length);
    const auto windowCount = static_cast<float>(window);
    float first = 0.0f;
    float last = 0.0f;
    for (int j = 0; j < window; ++j) {
        first += m_y[start + j] / windowCount;
        last += m_y[end - window + j] / windowCount;
    }
    Trend trend;
    trend.start = first;
    trend.slope = (last - first) / static_cast<float>(length);
    for (int j = 0; j < length; ++j) {
        m_re[j] = m_y[start + j] - trend.start - trend.slope * static_cast<float>(j);
        m_im[j] = 0.0f;
    }
    std::fill(m_re.data() + length, m_re.data() + n, 0.0f);
    std::fill(m_im.data() + length, m_im.data() + n, 0.0f);
    return trend;
}

void CDataEngine::RestoreTrend(int start, int end, const Trend& trend)
{
    for (int j = 0; j < end - start; ++j)
        m_y[start + j] = trend.start + m_re[j] + trend.slope * static_cast<float>(j);
}

float CDataEngine::TimeStep() const
{
    // For these techniques the point spacing is divided by the scan rate to become a time; for the
    // others m_interval is used as it is. The result can be negative, so callers take its absolute
    // value.
    const bool sweep = m_technique == 0 || m_technique == 1 || m_technique == 3;
    return sweep ? m_interval / m_scanRate : m_interval;
}

void CDataEngine::ZeroBins(int from, int to, int n)
{
    // After clamping, an empty or reversed range clears nothing, which lets callers pass limits
    // without checking them.
    from = std::clamp(from, 0, n);
    to = std::clamp(to, 0, n);
    for (int k = from; k < to; ++k)
        m_re[k] = m_im[k] = 0.0f;
}

// Detrends the range, lets the filter edit its spectrum of the given size, and transforms back.
void CDataEngine::FilterSpectrum(int start, int end, const std::function<void(int size)>& filter)
{
    // All checks come before the first write, so a refused range leaves both the data and the
    // transform arrays as they were.
    const int length = end - start;
    if (length < 2 || !RangeFits(start, end))
        return;
    const long long n = TransformLength(length);
    if (!TransformFits(n))
        return;
    const int size = static_cast<int>(n);
    const Trend trend = DetrendIntoTransform(start, end, size);
    FFT(size);
    filter(size);
    InverseTransform(size);
    RestoreTrend(start, end, trend);
}

void CDataEngine::FftSmooth(int start, int end)
{
    FilterSpectrum(start, end, [this](int size) {
        // Bin number = time step * size * frequency: with a step of 0.001, 1024 points and a
        // cutoff of 50 this is 51.2, so bins 51 to 972 are cleared. A cutoff of 0 clears every bin
        // and leaves just the trend line.
        const float bins = std::fabs(TimeStep()) * static_cast<float>(size) * m_cutoff;
        const int cutoffBin = std::clamp(plat::SaturateToInt(bins), 0, size / 2 - 1);
        ZeroBins(cutoffBin, size - cutoffBin, size);
    });
}

// Works on m_y from index 0 with no detrending or padding, so count itself must be a power of two.
// For count 1024 and bin 100 it keeps bins 80 to 119 and their negative-frequency counterparts,
// 904 to 943.
void CDataEngine::BandPass(int count, int bin)
{
    if (count < 2 || !IsPowerOfTwo(count) || !TransformFits(count) || !RangeFits(0, count))
        return;
    std::copy(m_y.data(), m_y.data() + count, m_re.data());
    std::fill(m_im.data(), m_im.data() + count, 0.0f);
    FFT(count);
    constexpr int kBandHalfWidth = 20;
    const long long b = bin;  // far-off bins must not overflow the band limits
    const auto limit = [count](long long k) { return static_cast<int>(std::clamp(k, 0LL, 1LL * count)); };
    ZeroBins(0, limit(b - kBandHalfWidth), count);
    ZeroBins(limit(b + kBandHalfWidth), limit(count - b - kBandHalfWidth), count);
    ZeroBins(limit(count - b + kBandHalfWidth), count, count);
    InverseTransform(count);
    std::copy(m_re.data(), m_re.data() + count, m_y.data());
}

// Writes factor * length points from start on, overwriting whatever follows end in m_y. m_x is not
// changed, so the caller has to supply matching X values.
void CDataEngine::FftInterpolate(int start, int end, int factor)
{
    const int length = end - start;
    if (length <= 1 || !RangeFits(start, end) || !IsPowerOfTwo(factor))
        return;
    const long long n = TransformLength(length);
    // Both products are formed in 64 bits, so an oversized factor is refused by the check below
    // instead of overflowing.
    const long long spread = n * factor;
    const long long outputEnd = start + 1LL * factor * length;
    if (!TransformFits(spread) || outputEnd > static_cast<long long>(m_y.size()))
        return;
    const int size = static_cast<int>(n);
    const int total = static_cast<int>(spread);
    const Trend trend = DetrendIntoTransform(start, end, size);
    FFT(size);

    // Negative frequencies move to the top of the longer spectrum; the gap between stays empty.
    const int shift = total - size;
    // With size 8 and factor 4, bins 4 to 7 move to 28 to 31.
    for (int k = size - 1; k >= size / 2; --k) {
        m_re[k + shift] = m_re[k];
        m_im[k + shift] = m_im[k];
    }
    // Clears the old places of the moved bins and also the stretch beyond size, which detrending
    // did not zero and which may still hold earlier work.
    ZeroBins(size / 2, total - size / 2, total);

    // Scaled by the short length, not the long one, so the amplitude is kept.
    const float scale = static_cast<float>(size);
    for (int k = 0; k < total; ++k) {
        m_re[k] = m_re[k] / scale;
        m_im[k] = m_im[k] / -scale;
    }
    FFT(total);
    const auto step = static_cast<float>(factor);
    // Output point l lies l / factor original steps from start, hence the trend slope divided by
    // the factor.
    for (int l = 0; l < factor * length; ++l)
        m_y[start + l] = trend.start + m_re[l] + static_cast<float>(l) * trend.slope / step;
}

// The spectrum replaces m_x and m_y from index 0, wherever the range began, and m_count becomes
// the transform length. The data are not detrended, so their mean shows up in bin 0.
void CDataEngine::FourierSpectrum(int start, int end)
{
    const int length = end - start;
    if (length < 1 || !RangeFits(start, end))
        return;
    const long long n = TransformLength(length);
    if (!TransformFits(n))
        return;
    const int size = static_cast<int>(n);
    std::copy(m_y.data() + start, m_y.data() + end, m_re.data());
    std::fill(m_re.data() + length, m_re.data() + size, 0.0f);
    std::fill(m_im.data(), m_im.data() + size, 0.0f);
    FFT(size);
    m_count = size;

    const auto scale = static_cast<float>(size);
    for (int k = 0; k < size; ++k) {
        float x = static_cast<float>(k);
        if (m_ftXAxis != 0) {
            // Bin k stands for k / (size * interval): with 1024 points at 0.001 apart, bin 1 is
            // about 0.977. The scan rate or step period then rescales it for the techniques below.
            x = x / (scale * m_interval);
            if (m_ftXAxis == 1 && (m_technique == 0 || m_technique == 1))
                x = x * m_scanRate;
            else if (m_ftXAxis == 1 && m_technique == 2)
                x = x * (m_interval / m_stepPeriod);
        }
        m_x[k] = x;
    }

    // The imaginary and real parts follow the magnitude only while three blocks fit the arrays.
    constexpr int kMaxBlockedLength = 0x8000;
    const bool withParts = m_ftPart == 0 && size <= kMaxBlockedLength && TransformFits(3LL * size);
    for (int k = 0; k < size; ++k) {
        const float re = m_re[k];
        const float im = m_im[k];
        float value = re / scale;
        if (m_ftPart == 0)
            value = std::sqrt(re * re + im * im) / scale;
        else if (m_ftPart == 2)
            value = im / scale;
        m_y[k] = value;
        // Blocks of size values follow one another in m_y: magnitude, imaginary part, real part.
        // m_count still covers the first block alone.
        if (withParts) {
            m_y[size + k] = im / scale;
            m_y[2 * size + k] = re / scale;
        }
    }

    if (m_ftLog == 1) {
        const int stored = withParts ? 3 * size : size;
        // Anything below 1e-38, including zero and negative parts, is set to -38 so that log10
        // never sees it.
        for (int k = 0; k < stored; ++k)
            m_y[k] = m_y[k] < 1e-38f ? -38.0f : std::log10(m_y[k]);
    }
}

// Clears the bins from low to high inclusive, with their mirrors. At a time step of 0.001 and n =
// 1024, the band 48 to 52 covers bins 49 to 53 and mirrors 975 to 971.
void CDataEngine::ZeroBandWithMirror(int n, float lowFrequency, float highFrequency)
{
    const float binsPerHertz = std::fabs(TimeStep()) * static_cast<float>(n);
    const int low = plat::SaturateToInt(binsPerHertz * lowFrequency);
    const int high = std::min(plat::SaturateToInt(binsPerHertz * highFrequency), n / 2 - 1);
    // A band that starts at or above the last bin below n / 2 is left alone.
    if (low >= n / 2 - 1)
        return;
    for (int k = std::max(low, 0); k <= high; ++k) {
        m_re[k] = m_im[k] = 0.0f;
        // Bin 0 is its own mirror; n - 0 would lie past the last bin.
        if (k > 0)
            m_re[n - k] = m_im[n - k] = 0.0f;
    }
}

// The line frequency itself is always removed, its second and third harmonics only when their
// flags are set, all within one transform. The half width is the same for each: a 50 line with
// half width 2 gives bands 48 to 52, 98 to 102 and 148 to 152.
void CDataEngine::NotchFilter(int start, int end)
{
    FilterSpectrum(start, end, [this](int size) {
        const bool harmonics[] = {true, m_notch2nd != 0, m_notch3rd != 0};
        for (int h = 1; h <= 3; ++h) {
            if (!harmonics[h - 1])
                continue;
            const float centre = static_cast<float>(h) * static_cast<float>(m_lineFrequency);
            ZeroBandWithMirror(size, centre - m_notchHalfWidth, centre + m_notchHalfWidth);
        }
    });
}
