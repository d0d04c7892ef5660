// Integration, semi-integration and semi-differentiation, and the point-by-point mathematical
// operations on the Y work array.
#include <algorithm>
#include <cmath>

#include "dataproc/CausalConvolution.h"
#include "dataproc/DataEngine.h"

void CDataEngine::Integrate(int start, int end)
{
    if (end - start < 2 || !RangeFits(start, end))
        return;
    m_interval = std::fabs(m_interval);
    const float dt = m_interval;
    float* y = m_y.data();
    float running = y[start] / 2.0f * dt;
    y[start] = 0.0f;
    for (int k = start + 1; k < end; ++k) {
        const float value = y[k];
        y[k] = value / 2.0f * dt + running;
        running += value * dt;
    }
}

void CDataEngine::Convolve(int start, int end)
{
    if (end - start < 5 || !RangeFits(start, end))
        return;
    m_interval = std::fabs(m_interval);
    if (m_semiIntegral == 0) {
        // A zero step has no derivative; leave the data rather than fill it with infinities.
        if (m_interval == 0.0f)
            return;
        m_order = 1;
        m_lsPoints = 7;
        if (!LsConvolve(start, end))
            return;
        for (int k = start; k < end; ++k)
            m_y[k] = m_re[k] / m_interval;
    }
    SemiIntegral(start, end);
}

// Grunwald weights 1, 1/2, 3/8, 5/16, ... convolved with the data. A short range is summed
// directly; a long one through the transform, whose double-precision sums match the direct ones
// to their rounding at a cost that grows as L log L instead of L^2.
void CDataEngine::SemiIntegral(int start, int end)
{
    const int length = end - start;
    if (length < 1 || !RangeFits(start, end))
        return;
    const float scale = std::sqrt(std::fabs(m_interval));
    float* weights = m_re.data();
    weights[0] = 1.0f;
    for (int i = 1; i < length; ++i)
        weights[i] = weights[i - 1] * static_cast<float>(2LL * i - 1) / static_cast<float>(2LL * i);
    float* y = m_y.data() + start;
    if (length > kDirectSemiIntegralPoints)
        CausalConvolution(weights, y, static_cast<std::size_t>(length), scale, y);
    else
        DirectSemiIntegral(start, length, scale);
}

// Eight output points are summed side by side: each keeps its own sum in the order of the plain
// loop, so the rounding is the same, but the eight independent sums do not wait on one another.
void CDataEngine::DirectSemiIntegral(int start, int length, float scale)
{
    const float* weights = m_re.data();
    const float* y = m_y.data() + start;
    float* out = m_im.data() + start;
    constexpr int kLanes = 8;
    int first = 0;
    for (; first + kLanes <= length; first += kLanes) {
        float sums[kLanes] = {};
        for (int j = 0; j <= first; ++j) {
            const float value = y[j];
            for (int lane = 0; lane < kLanes; ++lane)
                sums[lane] += weights[first + lane - j] * value;
        }
        for (int lane = 1; lane < kLanes; ++lane)
            for (int j = first + 1; j <= first + lane; ++j)
                sums[lane] += weights[first + lane - j] * y[j];
        for (int lane = 0; lane < kLanes; ++lane)
            out[first + lane] = scale * sums[lane];
    }
    for (; first < length; ++first) {
        float sum = 0.0f;
        for (int j = 0; j <= first; ++j)
            sum += weights[first - j] * y[j];
        out[first] = scale * sum;
    }
    std::copy(out, out + length, m_y.data() + start);
}

// Multiplies (or divides) the spectrum in m_re/m_im by the kernel spectrum kept in m_aux. The
// kernel is real, so its spectrum is stored folded: real parts of bins 0 .. n/2 in place, the
// imaginary part of bin k (0 < k < n/2) in the slot of its mirror n - k.
void CDataEngine::ConvolveWithKernelSpectrum(int n, bool divide)
{
    const int half = n / 2;
    for (int k = 0; k < n; ++k) {
        const int folded = k <= half ? k : n - k;
        const float kernelRe = m_aux[folded];
        float kernelIm = (folded == 0 || folded == half) ? 0.0f : m_aux[n - folded];
        if (k > half)
            kernelIm = -kernelIm;
        const float re = m_re[k];
        const float im = m_im[k];
        if (!divide) {
            m_re[k] = re * kernelRe - im * kernelIm;
            m_im[k] = re * kernelIm + im * kernelRe;
            continue;
        }
        const float norm = kernelRe * kernelRe + kernelIm * kernelIm;
        m_re[k] = norm != 0.0f ? (re * kernelRe + im * kernelIm) / norm : 0.0f;
        m_im[k] = norm != 0.0f ? (im * kernelRe - re * kernelIm) / norm : 0.0f;
    }
}

void CDataEngine::FftSemiIntegral(int start, int end)
{
    const int length = end - start;
    if (length <= 13 || !RangeFits(start, end))
        return;
    const long long doubled = 2 * TransformLength(length);
    if (!TransformFits(doubled))
        return;
    const int n = static_cast<int>(doubled);
    const bool derivative = m_semiIntegral == 0;
    const float scale = std::sqrt(std::fabs(m_interval));
    if (derivative && scale == 0.0f)
        return;

    for (int k = 0; k < n; ++k) {
        m_re[k] = k < n / 2 ? 1.0f / std::sqrt(static_cast<float>(k) + 1.0f) : 0.0f;
        m_im[k] = 0.0f;
    }
    FFT(n);
    for (int k = 0; k <= n / 2; ++k)
        m_aux[k] = m_re[k];
    for (int k = 1; k < n / 2; ++k)
        m_aux[n - k] = m_im[k];

    std::copy(m_y.data() + start, m_y.data() + end, m_re.data());
    std::fill(m_re.data() + length, m_re.data() + n, 0.0f);
    std::fill(m_im.data(), m_im.data() + n, 0.0f);
    FFT(n);
    ConvolveWithKernelSpectrum(n, derivative);
    InverseTransform(n);
    for (int j = 0; j < length; ++j)
        m_y[start + j] = derivative ? m_re[j] / scale : m_re[j] * scale;
}

void CDataEngine::MathOperation(int op)
{
    const int count = std::clamp(m_count, 0, static_cast<int>(m_y.size()));
    const float operand = m_operand;
    const auto apply = [op, operand](float y) -> float {
        switch (op) {
        case 0:
            return y + operand;
        case 1:
            return y - operand;
        case 2:
            return y * operand;
        case 3:
            return y / operand;
        case 4:
            return static_cast<float>(std::exp(static_cast<double>(std::clamp(y, -50.0f, 50.0f))));
        case 5:
            return y == 0.0f ? -20.0f : static_cast<float>(std::log10(std::fabs(static_cast<double>(y))));
        case 6:
            return y > 1e10f ? 1e20f : y * y;
        case 7:
            return static_cast<float>(std::sqrt(std::fabs(static_cast<double>(y))));
        case 8:
            return y == 0.0f ? 1e20f : 1.0f / y;
        default:
            return y;
        }
    };
    for (int k = 0; k < count; ++k)
        m_y[k] = apply(m_y[k]);
}
