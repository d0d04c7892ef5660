/*
 * Checks the least-squares weights and the smoothing and derivative operations built on them.
 * FillLsTable writes the weights for half-width m, degree n and derivative order s into m_lsTable,
 * centred on [24][24]: the row is the offset where the fit is evaluated, the column the offset of
 * the data point. Interior points use the centre row, while points near the ends use the other
 * rows, so no point of a range is lost. Expected values come from published-style integer weights,
 * from ReferenceWeights, or from polynomials that a fit reproduces exactly. Ranges are half open,
 * with the end index excluded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DataEngineTestKit.h"
#include "dataproc/DataEngine.h"

using namespace enginetest;

namespace {

// Least-squares weights by the normal equations: the weight of the point at offset i when the
// s-th derivative of the degree-n fit over offsets -m..m is taken at offset t.
std::vector<std::vector<long double>> ReferenceWeights(int m, int n, int s)
{
    const int points = 2 * m + 1;
    const int terms = n + 1;
    // Offsets are scaled to -1..1 so that high powers stay small. Unscaled, m = 24 with degree 2
    // would already put 24^4 = 331776 beside 1 in the normal matrix. m must be at least 1.
    const auto u = [m](int i) { return static_cast<long double>(i) / m; };
    // Normal matrix augmented with the design transposed: solve (A'A) C = A'.
    std::vector<std::vector<long double>> system(terms, std::vector<long double>(terms + points, 0.0L));
    for (int p = 0; p < terms; ++p) {
        for (int q = 0; q < terms; ++q)
            for (int i = -m; i <= m; ++i)
                system[p][q] += std::pow(u(i), p) * std::pow(u(i), q);
        // Each data point gets its own right-hand column, so one elimination yields the
        // contribution of every point to every coefficient. std::pow(0, 0) is 1, which keeps the
        // constant term right at the centre.
        for (int i = -m; i <= m; ++i)
            system[p][terms + i + m] = std::pow(u(i), p);
    }
    for (int col = 0; col < terms; ++col) {
        // Partial pivoting: the largest remaining entry of the column is moved to the diagonal,
        // which avoids dividing by a small or zero pivot.
        int pivot = col;
        for (int r = col + 1; r < terms; ++r)
            if (std::fabs(system[r][col]) > std::fabs(system[pivot][col]))
                pivot = r;
        std::swap(system[col], system[pivot]);
        // Rows above the pivot are cleared as well as those below, so the matrix ends up diagonal
        // and no back substitution is needed. The pivots are not scaled to 1, hence the division
        // by system[p][p] when the weights are summed.
        for (int r = 0; r < terms; ++r) {
            if (r == col)
                continue;
            // The factor is taken before the inner loop, because that loop starts at col and
            // overwrites system[r][col].
            const long double factor = system[r][col] / system[col][col];
            for (int c = col; c < terms + points; ++c)
                system[r][c] -= factor * system[col][c];
        }
    }
    std::vector<std::vector<long double>> weights(points, std::vector<long double>(points, 0.0L));
    for (int t = -m; t <= m; ++t) {
        // Powers below s vanish on differentiation, so the sum starts at p = s.
        for (int p = s; p < terms; ++p) {
            // Builds p(p-1)...(p-s+1), the factor left by differentiating u^p s times. For p = 3
            // and s = 2 it is 3 x 2 = 6, multiplied below by u^1. The division by m^s turns a
            // derivative in the scaled offset into one per point.
            long double derivative = 1.0L;
            for (int k = 0; k < s; ++k)
                derivative *= p - k;
            derivative *= std::pow(u(t), p - s) / std::pow(static_cast<long double>(m), s);
            for (int i = -m; i <= m; ++i)
                weights[t + m][i + m] += derivative * system[p][terms + i + m] / system[p][p];
        }
    }
    return weights;
}

}  // namespace

TEST(DataEngineLeastSquares, CentreWeightsOfFiveAndSevenPointSmoothing)
{
    ReadyEngine ready(64);
    CDataEngine& engine = ready.engine;
    // The table is an array inside the engine and is refilled in place, so this reference stays
    // valid across both fills.
    const auto& centre = engine.m_lsTable[CDataEngine::kLsCentre];
    engine.FillLsTable(2, 2, 0);
    // The integers sum to their divisor, 35 here and 21 for seven points, so a constant passes
    // through unchanged. The window starts at column 24 - 2 = 22, and at 24 - 3 = 21 for seven
    // points.
    const double five[] = {-3, 12, 17, 12, -3};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(centre[22 + i], five[i] / 35.0, 1e-7) << "offset " << i - 2;
    engine.FillLsTable(3, 2, 0);
    const double seven[] = {-2, 3, 6, 7, 6, 3, -2};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(centre[21 + i], seven[i] / 21.0, 1e-7) << "offset " << i - 3;
}

TEST(DataEngineLeastSquares, EveryWeightMatchesTheNormalEquations)
{
    struct Case {
        int m, n, s;
    };
    // The degree never exceeds 2m, since 2m + 1 points can fix at most 2m + 1 coefficients. At
    // that limit, as with m 1 and degree 2, the fit passes through every point. m = 24 fills the
    // whole 49 x 49 table.
    const Case cases[] = {{1, 2, 0}, {2, 2, 0}, {3, 2, 1}, {2, 2, 2}, {5, 3, 3}, {2, 4, 4},
                          {4, 4, 2}, {3, 5, 5}, {6, 5, 1}, {10, 6, 0}, {24, 2, 0}, {24, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "m " << c.m << " degree " << c.n << " order " << c.s);
        ReadyEngine ready(64);
        ready.engine.FillLsTable(c.m, c.n, c.s);
        const auto expected = ReferenceWeights(c.m, c.n, c.s);
        // The tolerance scales with the largest weight, because the size of the weights changes
        // widely with window and derivative order.
        long double largest = 0.0L;
        for (const auto& row : expected)
            for (long double w : row)
                largest = std::max(largest, std::fabs(w));
        for (int t = -c.m; t <= c.m; ++t)
            for (int i = -c.m; i <= c.m; ++i)
                ASSERT_NEAR(ready.engine.m_lsTable[t + 24][i + 24], static_cast<double>(expected[t + c.m][i + c.m]),
                            2e-6 * static_cast<double>(largest))
                    << "t " << t << " i " << i;
    }
}

TEST(DataEngineLeastSquares, OneEngineRebuildsItsWeightsWheneverTheWindowChanges)
{
    // One engine kept across calls, as a listing keeps it for every segment: each fill must give
    // the weights a fresh engine gives, whether the same window came before or another did.
    struct Case {
        int m, n, s;
    };
    // Repeats one window, then changes order, degree and width one at a time, then comes back to
    // the first window after others have overwritten the table.
    const Case sequence[] = {{3, 2, 1}, {3, 2, 1}, {3, 2, 0}, {3, 3, 0}, {4, 3, 0}, {3, 2, 1}, {1, 2, 0}, {3, 2, 1}};
    ReadyEngine kept(64);
    for (const Case& c : sequence) {
        SCOPED_TRACE(::testing::Message() << "m " << c.m << " degree " << c.n << " order " << c.s);
        ReadyEngine fresh(64);
        fresh.engine.FillLsTable(c.m, c.n, c.s);
        kept.engine.FillLsTable(c.m, c.n, c.s);
        for (int t = -c.m; t <= c.m; ++t)
            for (int i = -c.m; i <= c.m; ++i)
                ASSERT_EQ(kept.engine.m_lsTable[t + 24][i + 24], fresh.engine.m_lsTable[t + 24][i + 24])
                    << "t " << t << " i " << i;
    }
    // Init refills the table with ones. The next fill asks for the same window as the last one
    // before Init, so an engine that still took its weights as current would leave 1.0 in the
    // centre.
    ASSERT_TRUE(kept.engine.Init());
    EXPECT_EQ(kept.engine.m_lsTable[24][24], 1.0f);
    kept.engine.FillLsTable(3, 2, 1);
    EXPECT_EQ(kept.engine.m_lsTable[24][24], 0.0f);  // the centre weight of a first derivative
}

TEST(DataEngineSmooth, QuadraticDataComeBackUnchangedEndsIncluded)
{
    const std::vector<double> quadratic = Sample(60, [](int i) { return 0.02 * i * i - 0.9 * i + 3.0; });
    // At 49 points only 60 - 48 = 12 of the points have a full window around them; the 24 at each
    // end depend on the off-centre rows.
    for (int window : {5, 7, 21, 49}) {
        SCOPED_TRACE(window);
        ReadyEngine ready(256);
        CDataEngine& engine = ready.engine;
        Load(engine.m_y, quadratic, 10);
        engine.m_smoothPoints = window;
        engine.Smooth(10, 70);
        for (int i = 0; i < 60; ++i)
            EXPECT_NEAR(engine.m_y[10 + i], quadratic[i], 2e-5 * std::max(1.0, std::fabs(quadratic[i]))) << i;
        // The neighbours on both sides of the range must keep their zeros, which shows that end is
        // exclusive and nothing is written outside.
        EXPECT_EQ(engine.m_y[9], 0.0f);
        EXPECT_EQ(engine.m_y[70], 0.0f);
    }
}

TEST(DataEngineSmooth, ShortRangeShrinksTheWindow)
{
    const std::vector<double> values = {1.0, 4.0, -2.0, 7.0, 3.0, 0.5};
    ReadyEngine sevenSetting(16);
    Load(sevenSetting.engine.m_y, values);
    sevenSetting.engine.m_smoothPoints = 7;
    sevenSetting.engine.Smooth(0, 6);

    ReadyEngine fiveSetting(16);
    Load(fiveSetting.engine.m_y, values);
    fiveSetting.engine.m_smoothPoints = 5;
    fiveSetting.engine.Smooth(0, 6);

    // Seven points do not fit in a range of six, so the next smaller odd window, five, has to give
    // identical results. The second check rules out that both engines simply left the data alone.
    EXPECT_EQ(Read(sevenSetting.engine.m_y, 0, 6), Read(fiveSetting.engine.m_y, 0, 6));
    EXPECT_NE(Read(sevenSetting.engine.m_y, 0, 6), std::vector<float>(values.begin(), values.end()));
}

TEST(DataEngineSmooth, RangesAndSettingsThatCannotBeSmoothedLeaveTheData)
{
    struct Case {
        const char* name;
        int start, end, points, method;
    };
    const Case cases[] = {
        {"four points", 0, 4, 7, 0},
        {"window above 49 points", 0, 100, 51, 0},
        {"unknown method", 0, 100, 7, 2},
        {"range beyond the arrays", 100, 200, 7, 0},
        {"reversed range", 50, 40, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyEngine ready(128);
        const std::vector<double> noise = Noise(128);
        Load(ready.engine.m_y, noise);
        ready.engine.m_smoothPoints = c.points;
        ready.engine.m_smoothMethod = c.method;
        ready.engine.Smooth(c.start, c.end);
        // The whole array is compared, not just the range, so a stray write anywhere would show.
        EXPECT_EQ(Read(ready.engine.m_y, 0, 128), std::vector<float>(noise.begin(), noise.end()));
    }
}

TEST(DataEngineDerivative, SineGivesCosineEndsIncluded)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const double step = 0.002;
    const int count = 3142;  // 0 .. 2 pi
    Load(engine.m_y, Sample(count, [step](int i) { return std::sin(i * step); }));
    engine.m_interval = static_cast<float>(step);
    engine.Derivative(0, count);  // the default 7-point first derivative
    for (int i = 0; i < count; ++i)
        ASSERT_NEAR(engine.m_y[i], std::cos(i * step), 1e-4) << i;
}

TEST(DataEngineDerivative, StraightLineGivesItsSlopeWhateverTheStepSign)
{
    for (float interval : {0.01f, -0.01f}) {
        SCOPED_TRACE(interval);
        ReadyEngine ready(64);
        CDataEngine& engine = ready.engine;
        Load(engine.m_y, Sample(20, [](int i) { return 0.5 + 0.01 * i; }));
        engine.m_interval = interval;
        engine.Derivative(0, 20);
        // Derivative stores the absolute step back into m_interval. The data rise by 0.01 per
        // point, so both signs give 0.01 / 0.01 = +1.
        EXPECT_EQ(engine.m_interval, 0.01f);
        for (int i = 0; i < 20; ++i)
            EXPECT_NEAR(engine.m_y[i], 1.0, 1e-4) << i;
    }
}

TEST(DataEngineDerivative, HigherOrdersAreExactOnPolynomialsOfTheirDegree)
{
    // The s-th derivative fits a polynomial of degree max(s, 2): a polynomial of that degree in
    // the point index has the constant s-th derivative s! everywhere, ends included.
    struct Case {
        int order, points;
        double factorial;
    };
    const Case cases[] = {{2, 5, 2}, {3, 7, 6}, {4, 9, 24}, {5, 7, 120}, {5, 11, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "order " << c.order << " window " << c.points);
        ReadyEngine ready(64);
        CDataEngine& engine = ready.engine;
        // Centring on 15 keeps the values exact in a float: 15^5 is 759375, whereas 29^5 =
        // 20511149 would pass 2^24. The linear term must vanish from every order tested here.
        Load(engine.m_y, Sample(30, [&c](int i) {
                 const double u = i - 15.0;
                 return std::pow(u, c.order) - 2.0 * u;
             }));
        engine.m_interval = 1.0f;
        engine.m_derivOrder = c.order;
        engine.m_derivPoints = c.points;
        engine.Derivative(0, 30);
        for (int i = 0; i < 30; ++i)
            EXPECT_NEAR(engine.m_y[i], c.factorial, 2e-3 * c.factorial) << i;
    }
}

TEST(DataEngineDerivative, SecondDerivativeUsesAQuadraticFit)
{
    // A quadratic fit to a cubic differs from it at the ends; a cubic fit would not.
    ReadyEngine ready(64);
    CDataEngine& engine = ready.engine;
    Load(engine.m_y, Sample(20, [](int i) { return std::pow(i - 10.0, 3); }));
    engine.m_interval = 1.0f;
    engine.m_derivOrder = 2;
    engine.m_derivPoints = 5;
    engine.Derivative(0, 20);
    EXPECT_NEAR(engine.m_y[10], 0.0, 1e-3);         // centre of a symmetric window: exact
    // The second derivative of a quadratic is constant, so the first point takes the value at the
    // window's centre, i = 2: 6 x (2 - 10) = -48. The cubic itself has -60 at i = 0.
    EXPECT_NEAR(engine.m_y[0], 6.0 * (-8.0), 1e-3);  // the whole first window: 6 x its centre
}

TEST(DataEngineDerivative, SixPointsAreLeftSevenAreDifferentiated)
{
    for (int count : {6, 7}) {
        ReadyEngine ready(16);
        Load(ready.engine.m_y, Sample(count, [](int i) { return 2.0 * i; }));
        ready.engine.m_interval = 1.0f;
        ready.engine.Derivative(0, count);
        // Six points stay as loaded, so the last is 2 x 5 = 10; with seven, each becomes the
        // slope, 2.
        EXPECT_NEAR(ready.engine.m_y[count - 1], count == 6 ? 10.0 : 2.0, 1e-5) << count;
    }
}

TEST(DataEngineDerivative, ImpossibleSettingsLeaveTheData)
{
    struct Case {
        const char* name;
        float interval;
        int order, points;
    };
    // A fifth derivative needs a polynomial of degree five, whose six coefficients five points
    // cannot determine. A zero step would mean dividing by zero.
    const Case cases[] = {
        {"zero step", 0.0f, 1, 7},
        {"fifth order in five points", 1.0f, 5, 5},
        {"negative order", 1.0f, -1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyEngine ready(64);
        const std::vector<double> noise = Noise(40);
        Load(ready.engine.m_y, noise);
        ready.engine.m_interval = c.interval;
        ready.engine.m_derivOrder = c.order;
        ready.engine.m_derivPoints = c.points;
        ready.engine.Derivative(0, 40);
        EXPECT_EQ(Read(ready.engine.m_y, 0, 40), std::vector<float>(noise.begin(), noise.end()));
    }
}

TEST(DataEngineSmoothEnds, ReplaceOnlyTheEndPoints)
{
    const std::vector<double> noise = Noise(40);
    ReadyEngine full(64);
    Load(full.engine.m_y, noise);
    full.engine.m_smoothPoints = 7;
    full.engine.Smooth(0, 40);

    ReadyEngine ends(64);
    Load(ends.engine.m_y, noise);
    // SmoothEnds and SmoothTail take their window from m_lsPoints, while Smooth takes it from
    // m_smoothPoints.
    ends.engine.m_lsPoints = 7;
    ends.engine.SmoothEnds(0, 40);

    ReadyEngine tail(64);
    Load(tail.engine.m_y, noise);
    tail.engine.m_lsPoints = 7;
    tail.engine.SmoothTail(0, 40);

    for (int i = 0; i < 40; ++i) {
        // A 7-point window has 7 / 2 = 3 points without full support at each end: 0 to 2 and 37 to
        // 39.
        const bool head = i < 3;
        const bool last = i >= 37;
        EXPECT_EQ(ends.engine.m_y[i], head || last ? full.engine.m_y[i] : static_cast<float>(noise[i])) << i;
        EXPECT_EQ(tail.engine.m_y[i], last ? full.engine.m_y[i] : static_cast<float>(noise[i])) << i;
    }
}

// Every centre point is the sum of its window's products in window order, whatever the length of
// the range (points side by side, long ranges in parts on several threads).
TEST(DataEngineLeastSquares, CentreSumsEqualThePointByPointSumForShortAndLongRanges)
{
    struct Case {
        int start;
        int end;
        int points;
        int order;
    };
    const Case cases[] = {{0, 20, 5, 0}, {3, 1'000, 7, 1}, {5, 131'077, 49, 1}, {1, 1'200'003, 49, 1},
                          {17, 1'100'000, 21, 2}};
    ReadyEngine ready(1'200'004);
    CDataEngine& engine = ready.engine;
    // The sawtooth of period 97 on a slow sine makes neighbouring windows differ, so a sum taken
    // from a shifted window would be noticed.
    for (int i = 0; i < 1'200'004; ++i)
        engine.m_y[i] = std::sin(0.001f * static_cast<float>(i)) + 1e-3f * static_cast<float>(i % 97);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        engine.m_lsPoints = c.points;
        engine.m_order = c.order;
        ASSERT_TRUE(engine.LsConvolve(c.start, c.end));
        const int m = c.points / 2;
        const auto& weights = engine.m_lsTable[CDataEngine::kLsCentre];
        // Mismatches are counted and checked once, since an expectation per point could print over
        // a million failures.
        int differing = 0;
        for (int i = c.start + m; i < c.end - m; ++i) {
            // Float addition depends on its order, so exact equality holds only if LsConvolve adds
            // the products from -m to m as this loop does. Results are read from m_re, with m_y
            // still holding the input.
            float sum = 0.0f;
            for (int j = -m; j <= m; ++j)
                sum += weights[j + CDataEngine::kLsCentre] * engine.m_y[i + j];
            differing += engine.m_re[i] != sum ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}
