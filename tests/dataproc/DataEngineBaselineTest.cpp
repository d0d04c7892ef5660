// Baseline polynomials of the numeric engine: the orthogonal least-squares fit, the best exact fit
// through evenly spaced points, and the matrix helpers under them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tests/dataproc/DataEngineTestKit.h"

namespace enginetest {
namespace {

// Fit points and display points over the same X.
void LoadFit(CDataEngine& e, const std::vector<double>& x, const std::vector<double>& y)
{
    // The fits take X from m_re and Y from m_im, the same arrays that serve as real and imaginary
    // parts in a transform. The fitted polynomial is evaluated at m_x and left in m_aux, so
    // m_fitPoints and m_count are separate counts even though they are equal here.
    Load(e.m_re, x);
    Load(e.m_im, y);
    Load(e.m_x, x);
    e.m_fitPoints = static_cast<int>(x.size());
    e.m_count = static_cast<int>(x.size());
}

TEST(DataEngineBaseline, OrthogonalFitOfALineIsExact)
{
    ReadyEngine ready;
    CDataEngine& e = ready.engine;
    const auto x = Sample(50, [](int i) { return -0.3 + 0.01 * i; });
    const auto y = Sample(50, [&x](int i) { return 2.0 * x[i] + 1.0; });
    LoadFit(e, x, y);
    e.FitOrthogonalPolynomial(50, 1);
    // The coefficients come back for plain powers of x, constant first, although the fit itself
    // uses orthogonal polynomials.
    EXPECT_NEAR(e.m_coeffs[0], 1.0, 1e-6);
    EXPECT_NEAR(e.m_coeffs[1], 2.0, 1e-6);
    for (int i = 0; i < 50; ++i) {
        ASSERT_FLOAT_EQ(e.m_aux[i], static_cast<float>(y[i])) << i;
    }
}

TEST(DataEngineBaseline, OrthogonalFitRecoversACubicAmongHigherOrders)
{
    ReadyEngine ready;
    CDataEngine& e = ready.engine;
    const auto x = Sample(200, [](int i) { return 0.005 * i; });
    const auto y = Sample(200, [&x](int i) { return 0.3 - x[i] + 2.0 * x[i] * x[i] - 0.5 * x[i] * x[i] * x[i]; });
    LoadFit(e, x, y);
    // Order 6 is more than the cubic needs. The curve is compared and not the coefficients,
    // because small errors in the higher ones can cancel each other in the values.
    e.FitOrthogonalPolynomial(200, 6);
    for (int i = 0; i < 200; ++i) {
        ASSERT_NEAR(e.m_aux[i], y[i], 1e-5) << i;
    }
}

// Order 2 on 9 points: the triples (0, 3, 6), (1, 4, 7) and (2, 5, 8); the second passes through
// the three points that lie on the parabola, and a zero Y does not count in the error.
TEST(DataEngineBaseline, BestExactFitKeepsTheTripleWithTheSmallestRelativeError)
{
    ReadyEngine ready;
    CDataEngine& e = ready.engine;
    const auto x = Sample(9, [](int i) { return static_cast<double>(i); });
    auto y = Sample(9, [](int i) { return 1.0 + 0.5 * i * i; });
    // The changes spoil the first and third triples and leave points 1, 4 and 7 on the parabola. Y
    // becomes 4 instead of 1 at point 0, 6.5 instead of 5.5 at point 3, and 21 instead of 19 at
    // point 6.
    y[0] += 3.0;
    y[3] += 1.0;
    y[2] = 0.0;  // (2, 5, 8) hits it badly, but a zero Y is not counted
    y[6] += 2.0;
    LoadFit(e, x, y);
    e.m_order = 2;
    e.FitBestExactPolynomial();
    EXPECT_NEAR(e.m_coeffs[0], 1.0, 1e-9);
    EXPECT_NEAR(e.m_coeffs[1], 0.0, 1e-9);
    EXPECT_NEAR(e.m_coeffs[2], 0.5, 1e-9);
    CDataEngine::Coefficients exact{};
    exact[0] = 1.0;
    exact[2] = 0.5;
    // Each term is the miss divided by the measured Y, squared: 3 / 4, 1 / 6.5 and 2 / 21,
    // together about 0.595. Point 2 would divide by zero and is left out.
    EXPECT_NEAR(e.RelativeSquareError(exact), std::pow(3.0 / 4.0, 2) + std::pow(1.0 / 6.5, 2) + std::pow(2.0 / 21.0, 2),
                1e-9);
}

TEST(DataEngineBaseline, BestExactFitWithTooFewPointsLeavesAZeroBaseline)
{
    ReadyEngine ready;
    CDataEngine& e = ready.engine;
    LoadFit(e, {0.0, 1.0}, {1.0, 2.0});
    // Order 3 needs four points to pass through, and there are two.
    e.m_order = 3;
    e.FitBestExactPolynomial();
    EXPECT_EQ(e.m_aux[0], 0.0f);
    EXPECT_EQ(e.m_aux[1], 0.0f);
}

TEST(DataEngineBaseline, GaussJordanInvertsWithFullPivoting)
{
    // The matrix helpers count from 1, so row 0 and column 0 stay unused. The first diagonal
    // element is 0, which an elimination without row or column exchange would divide by.
    CDataEngine::Matrix a{};
    const double values[3][3] = {{0.0, 2.0, 1.0}, {1.0, 0.0, 3.0}, {4.0, 1.0, 0.0}};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            a[r + 1][c + 1] = values[r][c];
        }
    }
    // InvertMatrix overwrites its argument, so the check by multiplication needs this copy.
    const CDataEngine::Matrix original = a;
    CDataEngine::InvertMatrix(a, 3);
    for (std::size_t r = 1; r <= 3; ++r) {
        for (std::size_t c = 1; c <= 3; ++c) {
            double sum = 0.0;
            for (std::size_t k = 1; k <= 3; ++k) {
                sum += original[r][k] * a[k][c];
            }
            EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-12) << r << "," << c;
        }
    }
}

TEST(DataEngineBaseline, SingularSystemsStayFinite)
{
    CDataEngine::Matrix diagonal{};
    // The second row and column are all zero. The inverse shows 1e40 there, as a pivot of 1e-40
    // would give, instead of infinity.
    diagonal[1][1] = 2.0;
    CDataEngine::InvertMatrix(diagonal, 2);
    EXPECT_EQ(diagonal[1][1], 0.5);
    EXPECT_EQ(diagonal[2][2], 1e40);

    CDataEngine::Coefficients c{};
    // Entry 0 is unused here too. Three different Y at the same X have no polynomial through them;
    // only finite coefficients are asked for.
    const CDataEngine::Vector x{0.0, 1.0, 1.0, 1.0};
    const CDataEngine::Vector y{0.0, 1.0, 2.0, 3.0};
    CDataEngine::SolveExactPolynomial(2, x, y, c);
    for (const double value : c) {
        EXPECT_TRUE(std::isfinite(value));
    }

    ReadyEngine ready;
    CDataEngine& e = ready.engine;
    // With all X equal, the points have no spread for the polynomials above order 0.
    LoadFit(e, {0.5, 0.5, 0.5, 0.5}, {1.0, 2.0, 3.0, 4.0});
    e.FitOrthogonalPolynomial(4, 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::isfinite(e.m_aux[i]));
    }
}

TEST(DataEngineBaseline, OrdersBeyondTheCoefficientsAreLimited)
{
    ReadyEngine ready;
    CDataEngine& e = ready.engine;
    const auto x = Sample(100, [](int i) { return 0.01 * i; });
    LoadFit(e, x, Sample(100, [](int) { return 1.0; }));
    e.FitOrthogonalPolynomial(100, 40);
    EXPECT_EQ(e.m_order, CDataEngine::kMaxFitOrder);
    // The first fit takes the order as an argument and stores the limited value in m_order. The
    // second reads m_order, so it is set too high again to test that limit as well.
    e.m_order = 40;
    e.FitBestExactPolynomial();  // a 30 x 30 system, badly conditioned but within the arrays
    EXPECT_EQ(e.m_order, CDataEngine::kMaxFitOrder);
    EXPECT_TRUE(std::isfinite(e.m_aux[50]));
}

}  // namespace
}  // namespace enginetest
