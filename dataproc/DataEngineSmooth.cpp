// Least-squares polynomial smoothing and derivatives by convolution with Gram-polynomial weights,
// which also give the fit at the points near both ends of a range.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "dataproc/DataEngine.h"
#include "platform/WorkerPool.h"

namespace {

constexpr int kMaxHalfWidth = CDataEngine::kLsCentre;

// out[i] for i in [from, to): the sum of weights[j] * y[i + j] over j from -m to m, added in that
// order for each point; eight points are summed side by side, each with its own sum, so every
// value is that of the plain loop.
void ConvolveSpan(const float* weights, int m, const float* y, float* out, long long from, long long to)
{
    constexpr int kLanes = 8;
    long long i = from;
    for (; i + kLanes <= to; i += kLanes) {
        float sum[kLanes] = {};
        for (int j = -m; j <= m; ++j) {
            const float weight = weights[j];
            for (int lane = 0; lane < kLanes; ++lane)
                sum[lane] += weight * y[i + lane + j];
        }
        std::copy(sum, sum + kLanes, out + i);
    }
    for (; i < to; ++i) {
        float sum = 0.0f;
        for (int j = -m; j <= m; ++j)
            sum += weights[j] * y[i + j];
        out[i] = sum;
    }
}

// Long ranges share out over the worker threads in independent parts.
void ConvolveCentre(const float* weights, int m, const float* y, float* out, long long from, long long to)
{
    constexpr long long kPart = 1LL << 18;
    if (to - from < 4 * kPart) {
        ConvolveSpan(weights, m, y, out, from, to);
        return;
    }
    const long long parts = (to - from + kPart - 1) / kPart;
    plat::Workers().Run(parts, [&](std::int64_t part) {
        const long long first = from + part * kPart;
        ConvolveSpan(weights, m, y, out, first, std::min(to, first + kPart));
    });
}

// Gram polynomial of degree k <= 4 on 2m + 1 points, s-th derivative, from its closed form.
long double ClosedGram(long double i, long double m, int k, int s)
{
    if (s < 0 || s > k)
        return 0.0L;
    const long double i2 = i * i;
    switch (k) {
    case 0:
        return 1.0L;
    case 1:
        return s == 0 ? i / m : 1.0L / m;
    case 2: {
        const long double d = m * (2 * m - 1);
        const long double value[] = {(3 * i2 - m * (m + 1)) / d, 6 * i / d, 6 / d};
        return value[s];
    }
    case 3: {
        const long double d = m * (m - 1) * (2 * m - 1);
        const long double c = 3 * m * m + 3 * m - 1;
        const long double value[] = {i * (5 * i2 - c) / d, (15 * i2 - c) / d, 30 * i / d, 30 / d};
        return value[s];
    }
    default: {
        const long double d = m * (m - 1) * (2 * m - 1) * (2 * m - 3);
        const long double c = 6 * m * m + 6 * m - 5;
        const long double value[] = {(35 * i2 * i2 - 5 * c * i2 + 3 * m * (m * m - 1) * (m + 2)) / (2 * d),
                                     5 * i * (14 * i2 - c) / d, 5 * (42 * i2 - c) / d, 420 * i / d,
                                     420 / d};
        return value[s];
    }
    }
}

}  // namespace

long double CDataEngine::GenFactorial(int a, int b)
{
    long double product = 1.0L;
    for (int j = 0; j < b; ++j)
        product *= static_cast<long double>(a - j);
    return product;
}

// Degrees above 4 follow the three-term recursion; each lower degree enters it rounded to float, as
// a recursive evaluation returning floats would give it, but built bottom-up so the cost stays small.
float CDataEngine::GramPolynomial(int i, int m, int k, int s)
{
    if (m < 1 || k < 0 || k > 2 * m || s < 0 || s > k)
        return 0.0f;
    if (k <= 4)
        return static_cast<float>(ClosedGram(i, m, k, s));

    std::array<float, kLsTableSize> older{};  // degree kk - 2, orders 0..s
    std::array<float, kLsTableSize> old{};    // degree kk - 1
    for (int order = 0; order <= s; ++order) {
        older[order] = static_cast<float>(ClosedGram(i, m, 3, order));
        old[order] = static_cast<float>(ClosedGram(i, m, 4, order));
    }
    for (int kk = 5; kk <= k; ++kk) {
        const long double denominator = static_cast<long double>(kk) * (2 * m - kk + 1);
        const long double a = (4.0L * kk - 2) / denominator;
        const long double b = static_cast<long double>(kk - 1) * (2 * m + kk) / denominator;
        std::array<float, kLsTableSize> current{};
        for (int order = 0; order <= s; ++order) {
            const long double lower = order > 0 ? old[order - 1] : 0.0f;
            current[order] = static_cast<float>(
                a * (static_cast<long double>(i) * old[order] + order * lower) - b * older[order]);
        }
        older = old;
        old = current;
    }
    return old[s];
}

float CDataEngine::LsWeight(int i, int t, int m, int n, int s)
{
    long double sum = 0.0L;
    for (int k = 0; k <= n; ++k) {
        const long double factor = (2.0L * k + 1) * GenFactorial(2 * m, k) / GenFactorial(2 * m + k + 1, k + 1);
        sum += factor * GramPolynomial(i, m, k, 0) * GramPolynomial(t, m, k, s);
    }
    return static_cast<float>(sum);
}

void CDataEngine::FillLsTable(int m, int n, int s)
{
    m = std::clamp(m, 0, kMaxHalfWidth);
    const std::array<int, 3> key{m, n, s};
    if (m_lsTableBuilt == key)
        return;
    m_lsTableBuilt = key;
    for (int t = -m; t <= m; ++t)
        for (int i = -m; i <= m; ++i)
            m_lsTable[t + kLsCentre][i + kLsCentre] = LsWeight(i, t, m, n, s);
}

// Half width of the window for a range: the setting, shrunk for short ranges; 0 when no window
// can be formed (fewer than 3 points, more than 49, or too few points for the polynomial degree).
int CDataEngine::LsHalfWidth(int length) const
{
    const int m = length < m_lsPoints ? (length - 1) / 2 : m_lsPoints / 2;
    const int degree = std::max(m_order, 2);
    if (m_order < 0 || m < 1 || m > kMaxHalfWidth || 2 * m < degree)
        return 0;
    return m;
}

// The first m points take the first full window evaluated at offsets -m .. -1, the last m points
// the last full window at offsets 1 .. m.
void CDataEngine::ConvolveEnds(int start, int end, int m, bool head, bool tail)
{
    const float* y = m_y.data();
    float* out = m_re.data();
    for (int i = 0; i < m; ++i) {
        if (head) {
            const auto& weights = m_lsTable[i - m + kLsCentre];
            float sum = 0.0f;
            for (int j = -m; j <= m; ++j)
                sum += weights[j + kLsCentre] * y[start + m + j];
            out[start + i] = sum;
        }
        if (tail) {
            const auto& weights = m_lsTable[i + 1 + kLsCentre];
            float sum = 0.0f;
            for (int j = -m; j <= m; ++j)
                sum += weights[j + kLsCentre] * y[end - m - 1 + j];
            out[end - m + i] = sum;
        }
    }
}

bool CDataEngine::LsConvolve(int start, int end)
{
    if (!RangeFits(start, end))
        return false;
    const int length = end - start;
    const int m = LsHalfWidth(length);
    if (m == 0)
        return false;
    FillLsTable(m, std::max(m_order, 2), m_order);
    ConvolveEnds(start, end, m, true, true);

    ConvolveCentre(m_lsTable[kLsCentre].data() + kLsCentre, m, m_y.data(), m_re.data(), start + m, end - m);
    return true;
}

void CDataEngine::Smooth(int start, int end)
{
    if (m_smoothMethod == 1) {
        FftSmooth(start, end);
        return;
    }
    if (m_smoothMethod != 0 || end - start < 5)
        return;
    m_order = 0;
    m_lsPoints = m_smoothPoints;
    if (!LsConvolve(start, end))
        return;
    std::copy(m_re.data() + start, m_re.data() + end, m_y.data() + start);
}

void CDataEngine::Derivative(int start, int end)
{
    if (end - start <= 6 || !RangeFits(start, end))
        return;
    m_interval = std::fabs(m_interval);
    // A zero step has no derivative; leave the data rather than fill it with infinities.
    if (m_interval == 0.0f)
        return;
    m_order = m_derivOrder;
    m_lsPoints = m_derivPoints;
    if (!LsConvolve(start, end))
        return;
    for (int k = start; k < end; ++k) {
        float value = m_re[k];
        for (int order = 0; order < m_derivOrder; ++order)
            value /= m_interval;
        m_y[k] = value;
    }
}

void CDataEngine::SmoothEnds(int start, int end)
{
    if (!RangeFits(start, end))
        return;
    m_order = 0;
    const int m = LsHalfWidth(end - start);
    if (m == 0)
        return;
    FillLsTable(m, 2, 0);
    ConvolveEnds(start, end, m, true, true);
    std::copy(m_re.data() + start, m_re.data() + start + m, m_y.data() + start);
    std::copy(m_re.data() + end - m, m_re.data() + end, m_y.data() + end - m);
}

void CDataEngine::SmoothTail(int start, int end)
{
    if (!RangeFits(start, end))
        return;
    m_order = 0;
    const int m = LsHalfWidth(end - start);
    if (m == 0)
        return;
    FillLsTable(m, 2, 0);
    ConvolveEnds(start, end, m, false, true);
    std::copy(m_re.data() + end - m, m_re.data() + end, m_y.data() + end - m);
}
