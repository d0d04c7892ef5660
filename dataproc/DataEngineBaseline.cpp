// Polynomial baselines: an unweighted least-squares fit by orthogonal polynomials, and the best
// polynomial through evenly spaced fit points.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "dataproc/DataEngine.h"

namespace {

// Horner's scheme, from the highest power down: for 1 + 2x + 3x^2 at x = 2 the sum goes 3, 8, 17.
double Evaluate(const CDataEngine::Coefficients& c, int order, double x)
{
    double sum = 0.0;
    for (int k = order; k >= 0; --k) {
        sum = sum * x + c[static_cast<std::size_t>(k)];
    }
    return sum;
}

constexpr double kFallback = 1e20;  // keeps a degenerate fit finite

}  // namespace

int CDataEngine::FitPointCount() const
{
    return std::clamp(m_fitPoints, 0, static_cast<int>(std::min(m_re.size(), m_im.size())));
}

// Each p_j is orthogonal over the fit points to those before it, so its share c of the data can be
// added without refitting the lower orders. The recurrence needs only the last two polynomials,
// and m_coeffs gathers the sum as plain powers of x.
void CDataEngine::FitOrthogonalPolynomial(int n, int order)
{
    n = std::clamp(n, 0, static_cast<int>(std::min(m_re.size(), m_im.size())));
    order = std::clamp(order, 0, kMaxFitOrder);
    m_coeffs.fill(0.0);
    Coefficients previous{};  // p_(j-2)
    Coefficients current{};   // p_(j-1)
    double alpha = 0.0;
    double beta = 0.0;
    double previousS = 0.0;
    for (int j = 0; j <= order; ++j) {
        // p_j = (x - alpha) p_(j-1) - beta p_(j-2); p_0 = 1.
        Coefficients p{};
        if (j == 0) {
            p[0] = 1.0;
        } else {
            for (int k = 0; k <= j; ++k) {
                const std::size_t i = static_cast<std::size_t>(k);
                // Moving the coefficients up one place multiplies p_(j-1) by x.
                const double shifted = k > 0 ? current[i - 1] : 0.0;
                p[i] = shifted - alpha * current[i] - beta * previous[i];
            }
        }
        double s = 0.0;
        double t = 0.0;
        double u = 0.0;
        for (int i = 0; i < n; ++i) {
            const double x = m_re[static_cast<std::size_t>(i)];
            const double value = Evaluate(p, j, x);
            s += value * value;
            t += value * m_im[static_cast<std::size_t>(i)];
            u += x * value * value;
        }
        double c = kFallback;
        // s is zero when there are no points or p_j vanishes at all of them. With points at x = 0
        // and 1 only, alpha is 0.5 and beta 0.25, so p_2 = x^2 - x, which is zero at both.
        if (s > 0.0) {
            c = t / s;
            alpha = u / s;
        } else {
            alpha = kFallback;
        }
        for (int k = 0; k <= j; ++k) {
            m_coeffs[static_cast<std::size_t>(k)] += c * p[static_cast<std::size_t>(k)];
        }
        // After the first pass previousS is still 0 and beta takes the fallback; this does no
        // harm, as p_(j-2) is all zeros when j is 1.
        beta = previousS > 0.0 ? s / previousS : kFallback;
        previousS = s;
        previous = current;
        current = p;
    }
    m_order = order;
    EvaluatePolynomial();
}

// Tries interleaved sets of k + 1 points and keeps the polynomial with the smallest relative error
// over all fit points. With n = 10 and k = 2 the step is 3, and the sets are points 0, 3, 6, then
// 1, 4, 7, then 2, 5, 8. With fewer than k + 1 points the step is 0, nothing is tried and the
// baseline is zero.
void CDataEngine::FitBestExactPolynomial()
{
    const int n = FitPointCount();
    const int k = std::clamp(m_order, 0, kMaxFitOrder);
    const int step = n / (k + 1);
    double best = kFallback;
    Coefficients kept{};
    Vector x{};
    Vector y{};
    for (int i = 0; i < step; ++i) {
        for (int j = 0; j <= k; ++j) {
            const auto index = static_cast<std::size_t>(i + j * step);
            x[static_cast<std::size_t>(j + 1)] = m_re[index];
            y[static_cast<std::size_t>(j + 1)] = m_im[index];
        }
        Coefficients trial{};
        SolveExactPolynomial(k, x, y, trial);
        const double e = RelativeSquareError(trial);
        // A trial whose error is NaN fails this comparison and is passed over.
        if (e < best) {
            best = e;
            kept = trial;
        }
    }
    m_coeffs = kept;
    m_order = k;
    EvaluatePolynomial();
}

// Runs over all the coefficients whatever m_order says, so those above the fitted order must be
// zero; both fits see to that by starting from a cleared set.
void CDataEngine::EvaluatePolynomial()
{
    const int count = std::clamp(m_count, 0, static_cast<int>(std::min(m_x.size(), m_aux.size())));
    const int order = kCoefficients - 1;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_aux[index] = static_cast<float>(Evaluate(m_coeffs, order, m_x[index]));
    }
}

double CDataEngine::RelativeSquareError(const Coefficients& coeffs) const
{
    const int n = FitPointCount();
    const int order = std::clamp(m_order, 0, kMaxFitOrder);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double y = m_im[static_cast<std::size_t>(i)];
        // Points at zero are left out because the error is relative to y: a miss of 1 adds 0.01
        // where y is 10, but 1 where y is 1.
        if (y != 0.0) {
            const double d = Evaluate(coeffs, order, m_re[static_cast<std::size_t>(i)]) - y;
            sum += d * d / (y * y);
        }
    }
    return sum;
}

void CDataEngine::SolveExactPolynomial(int k, const Vector& x, const Vector& y, Coefficients& coeffs)
{
    const int size = std::clamp(k, 0, kMaxFitOrder) + 1;
    Matrix v{};  // row p: the powers 0 .. k of x[p], in columns 1 .. k + 1
    for (int p = 1; p <= size; ++p) {
        double power = 1.0;
        for (int q = 1; q <= size; ++q) {
            v[p][q] = power;
            power *= x[p];
        }
    }
    // Forms a = V^T V and b = V^T y. For the points (0,1) and (2,5), a is {2, 2; 2, 4} and b is
    // {6, 10}, which gives the coefficients 1 and 2.
    Matrix a{};
    Vector b{};
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) {
            double sum = 0.0;
            for (int p = 1; p <= size; ++p) {
                sum += v[p][r] * v[p][c];
            }
            a[r][c] = sum;
        }
        double sum = 0.0;
        for (int p = 1; p <= size; ++p) {
            sum += v[p][r] * y[p];
        }
        b[r] = sum;
    }
    InvertMatrix(a, size);
    Vector solution{};
    MultiplyMatrixVector(a, b, solution, size);
    coeffs.fill(0.0);
    for (int p = 1; p <= size; ++p) {
        coeffs[static_cast<std::size_t>(p - 1)] = solution[p];
    }
}

void CDataEngine::InvertMatrix(Matrix& a, int size)
{
    // Row and column 0 are unused, so the largest usable size is one less than the matrix
    // dimension.
    size = std::clamp(size, 0, kMaxFitOrder + 1);
    if (HasOffDiagonal(size, a)) {
        GaussJordan(a, size);
        return;
    }
    // A diagonal matrix is inverted element by element, with kZeroPivot standing in for a zero to
    // avoid dividing by it.
    for (int r = 1; r <= size; ++r) {
        a[r][r] = 1.0 / (a[r][r] == 0.0 ? kZeroPivot : a[r][r]);
    }
}

void CDataEngine::GaussJordan(Matrix& a, int size)
{
    GaussJordanInverse(size, a);
}

void CDataEngine::MultiplyMatrixVector(const Matrix& a, const Vector& v, Vector& out, int size)
{
    MultiplyMatrixByVector(size, a, v, out);
}
