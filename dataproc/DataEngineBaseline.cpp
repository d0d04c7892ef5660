// Polynomial baselines: an unweighted least-squares fit by orthogonal polynomials, and the best
// polynomial through evenly spaced fit points.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "dataproc/DataEngine.h"

namespace {

double Evaluate(const CDataEngine::Coefficients& c, int order, double x)
{
    double sum = 0.0;
    for (int k = order; k >= 0; --k) {
        sum = sum * x + c[static_cast<std::size_t>(k)];
    }
    return sum;
}

constexpr double kFallback = 1e20;  // keeps a degenerate fit finite
constexpr double kTinyPivot = 1e-40;

}  // namespace

int CDataEngine::FitPointCount() const
{
    return std::clamp(m_fitPoints, 0, static_cast<int>(std::min(m_re.size(), m_im.size())));
}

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
        if (s > 0.0) {
            c = t / s;
            alpha = u / s;
        } else {
            alpha = kFallback;
        }
        for (int k = 0; k <= j; ++k) {
            m_coeffs[static_cast<std::size_t>(k)] += c * p[static_cast<std::size_t>(k)];
        }
        beta = previousS > 0.0 ? s / previousS : kFallback;
        previousS = s;
        previous = current;
        current = p;
    }
    m_order = order;
    EvaluatePolynomial();
}

void CDataEngine::FitBestExactPolynomial()
{
    const int n = FitPointCount();
    const int k = std::clamp(m_order, 0, kMaxFitOrder);
    const int step = n / (k + 1);
    double best = kFallback;
    Coefficients kept{};
    std::array<double, kMaxFitOrder + 1> x{};
    std::array<double, kMaxFitOrder + 1> y{};
    for (int i = 0; i < step; ++i) {
        for (int j = 0; j <= k; ++j) {
            const auto index = static_cast<std::size_t>(i + j * step);
            x[static_cast<std::size_t>(j)] = m_re[index];
            y[static_cast<std::size_t>(j)] = m_im[index];
        }
        Coefficients trial{};
        SolveExactPolynomial(k, x.data(), y.data(), trial);
        const double e = RelativeSquareError(trial);
        if (e < best) {
            best = e;
            kept = trial;
        }
    }
    m_coeffs = kept;
    m_order = k;
    EvaluatePolynomial();
}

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
        if (y != 0.0) {
            const double d = Evaluate(coeffs, order, m_re[static_cast<std::size_t>(i)]) - y;
            sum += d * d / (y * y);
        }
    }
    return sum;
}

void CDataEngine::SolveExactPolynomial(int k, const double* x, const double* y, Coefficients& coeffs)
{
    k = std::clamp(k, 0, kMaxFitOrder);
    const int size = k + 1;
    Matrix v{};
    for (int p = 0; p < size; ++p) {
        double power = 1.0;
        for (int q = 0; q < size; ++q) {
            v[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] = power;
            power *= x[p];
        }
    }
    Matrix a{};
    std::array<double, kMaxFitOrder + 1> b{};
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            double sum = 0.0;
            for (int p = 0; p < size; ++p) {
                sum += v[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)] *
                       v[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
            }
            a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = sum;
        }
        double sum = 0.0;
        for (int p = 0; p < size; ++p) {
            sum += v[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)] * y[p];
        }
        b[static_cast<std::size_t>(r)] = sum;
    }
    InvertMatrix(a, size);
    coeffs.fill(0.0);
    MultiplyMatrixVector(a, b.data(), coeffs.data(), size);
}

void CDataEngine::InvertMatrix(Matrix& a, int size)
{
    bool diagonal = true;
    for (int r = 0; r < size && diagonal; ++r) {
        for (int c = 0; c < size; ++c) {
            if (r != c && a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 0.0) {
                diagonal = false;
                break;
            }
        }
    }
    if (!diagonal) {
        GaussJordan(a, size);
        return;
    }
    for (int r = 0; r < size; ++r) {
        double& d = a[static_cast<std::size_t>(r)][static_cast<std::size_t>(r)];
        d = 1.0 / (d == 0.0 ? kTinyPivot : d);
    }
}

// Gauss-Jordan elimination with full pivoting; the inverse replaces the matrix.
void CDataEngine::GaussJordan(Matrix& a, int size)
{
    const auto n = static_cast<std::size_t>(std::clamp(size, 0, kMaxFitOrder + 1));
    std::array<std::size_t, kMaxFitOrder + 1> rowOf{};
    std::array<std::size_t, kMaxFitOrder + 1> columnOf{};
    std::array<bool, kMaxFitOrder + 1> pivoted{};
    for (std::size_t step = 0; step < n; ++step) {
        double largest = -1.0;
        std::size_t row = 0;
        std::size_t column = 0;
        for (std::size_t r = 0; r < n; ++r) {
            if (pivoted[r]) {
                continue;
            }
            for (std::size_t c = 0; c < n; ++c) {
                if (!pivoted[c] && std::fabs(a[r][c]) > largest) {
                    largest = std::fabs(a[r][c]);
                    row = r;
                    column = c;
                }
            }
        }
        pivoted[column] = true;
        if (row != column) {
            std::swap(a[row], a[column]);
        }
        rowOf[step] = row;
        columnOf[step] = column;
        if (a[column][column] == 0.0) {
            a[column][column] = kTinyPivot;
        }
        const double inverse = 1.0 / a[column][column];
        a[column][column] = 1.0;
        for (std::size_t c = 0; c < n; ++c) {
            a[column][c] *= inverse;
        }
        for (std::size_t r = 0; r < n; ++r) {
            if (r == column) {
                continue;
            }
            const double factor = a[r][column];
            a[r][column] = 0.0;
            for (std::size_t c = 0; c < n; ++c) {
                a[r][c] -= a[column][c] * factor;
            }
        }
    }
    // Undo the row swaps as column swaps, last first.
    for (std::size_t step = n; step-- > 0;) {
        if (rowOf[step] != columnOf[step]) {
            for (std::size_t r = 0; r < n; ++r) {
                std::swap(a[r][rowOf[step]], a[r][columnOf[step]]);
            }
        }
    }
}

void CDataEngine::MultiplyMatrixVector(const Matrix& a, const double* v, double* out, int size)
{
    for (int r = 0; r < size; ++r) {
        double sum = 0.0;
        for (int c = 0; c < size; ++c) {
            sum += a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] * v[c];
        }
        out[r] = sum;
    }
}
