/*
 * Checks the engine's life cycle and its linear regression. Init has to come before any operation:
 * it gives the arrays their storage and resets settings and results, and Release empties the
 * arrays again. The regression tests compare m_slope, m_intercept and m_correlation with a
 * separate double-precision fit or with values worked out by hand, including ranges that have no
 * usable line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DataEngineTestKit.h"
#include "dataproc/DataEngine.h"

using namespace enginetest;

TEST(DataEngineInit, ArraysHoldTheCapacityInZerosAndTheTableInOnes)
{
    CDataEngine engine(262144);
    ASSERT_TRUE(engine.Init());
    for (const CWorkArray* array : {&engine.m_x, &engine.m_y, &engine.m_re, &engine.m_im, &engine.m_aux}) {
        ASSERT_EQ(array->size(), 262144u);
        EXPECT_EQ((*array)[0], 0.0f);
        EXPECT_EQ((*array)[131072], 0.0f);
        EXPECT_EQ((*array)[262143], 0.0f);
    }
    // 49 x 49 floats of 4 bytes make 9604 bytes, which pins both the table's dimensions and its
    // element type.
    EXPECT_EQ(sizeof(engine.m_lsTable), 9604u);
    EXPECT_EQ(engine.m_lsTable[0][0], 1.0f);
    EXPECT_EQ(engine.m_lsTable[48][48], 1.0f);
    engine.Release();
    EXPECT_TRUE(engine.m_y.empty());
}

TEST(DataEngineInit, SetsEverySettingToItsDefault)
{
    CDataEngine engine(64);
    // These fields are changed before Init, so the checks show that Init resets them and does not
    // merely leave constructor values in place.
    engine.m_interval = 5.0f;
    engine.m_peaks[3][7] = 2.0f;
    engine.m_leftFootIndex[4] = 9;
    engine.m_coeffs[30] = 1.0;
    ASSERT_TRUE(engine.Init());
    EXPECT_EQ(engine.m_cathodicPositive, 1);
    EXPECT_EQ(engine.m_lsPoints, 5);
    EXPECT_EQ(engine.m_smoothPoints, 7);
    EXPECT_EQ(engine.m_derivPoints, 7);
    EXPECT_EQ(engine.m_derivOrder, 1);
    EXPECT_EQ(engine.m_peakPolarity, 1);
    EXPECT_EQ(engine.m_lineFrequency, 60);
    EXPECT_FLOAT_EQ(engine.m_scanRate, 0.1f);
    EXPECT_FLOAT_EQ(engine.m_interval, 0.001f);
    EXPECT_FLOAT_EQ(engine.m_stepPeriod, 0.1f);
    EXPECT_FLOAT_EQ(engine.m_minHeight, 1e-9f);
    EXPECT_FLOAT_EQ(engine.m_minWidth, 0.5f);
    EXPECT_FLOAT_EQ(engine.m_maxWidth, 100.0f);
    EXPECT_FLOAT_EQ(engine.m_cutoff, 30.0f);
    EXPECT_FLOAT_EQ(engine.m_notchHalfWidth, 10.0f);
    EXPECT_EQ(engine.m_peaks[3][7], 0.0f);
    EXPECT_EQ(engine.m_leftFootIndex[4], 0);
    EXPECT_EQ(engine.m_coeffs[30], 0.0);
    engine.Release();
}

TEST(DataEngineInit, OperationsWithoutArraysChangeNothing)
{
    // Init is not called, so the arrays have no storage and each operation must turn its range
    // down before touching an element.
    CDataEngine engine(1024);
    engine.Smooth(0, 100);
    engine.Derivative(0, 100);
    engine.FFT(64);
    engine.FourierSpectrum(0, 100);
    engine.Integrate(0, 100);
    engine.SemiIntegral(0, 100);
    engine.FindPeaks(0, 100);
    engine.FindPeaksByWidth(0, 100);
    // MathOperation takes no range, so the count is set to give it points to work on; with a count
    // of zero the call could prove nothing.
    engine.m_count = 100;
    engine.MathOperation(2);
    engine.LinearRegression(0, 100);
    EXPECT_EQ(engine.m_peakCount, 0);
    EXPECT_EQ(engine.m_slope, 0.0f);
}

TEST(DataEngineInit, ReleaseAfterReleaseIsHarmless)
{
    CDataEngine engine(16);
    ASSERT_TRUE(engine.Init());
    engine.Release();
    engine.Release();
    EXPECT_TRUE(engine.m_x.empty());
}

namespace {

struct Line {
    double slope;
    double intercept;
    double correlation;
};

// Needs x and y of equal length, and values that vary in both, because the sums cxx and cyy are
// divisors.
Line ReferenceRegression(const std::vector<double>& x, const std::vector<double>& y)
{
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
        syy += y[i] * y[i];
    }
    // Sums of squares and products about the means. For x = 1, 2, 3 and y = 2, 4, 6: cxx = 14 -
    // 36/3 = 2, cxy = 28 - 72/3 = 4 and cyy = 56 - 144/3 = 8, so the slope is 2, the intercept 0
    // and the correlation 4 / sqrt(16) = 1.
    const double cxx = sxx - sx * sx / n;
    const double cxy = sxy - sx * sy / n;
    const double cyy = syy - sy * sy / n;
    return {cxy / cxx, (sy - cxy / cxx * sx) / n, cxy / std::sqrt(cxx * cyy)};
}

}  // namespace

TEST(DataEngineRegression, MatchesAnIndependentFitOverTheRange)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    std::vector<double> x = Sample(200, [](int i) { return 0.1 + 0.005 * i; });
    std::vector<double> noise = Noise(200);
    std::vector<double> y(200);
    for (int i = 0; i < 200; ++i)
        y[i] = 2.5e-6 * x[i] - 3e-7 + 1e-7 * noise[i];
    Load(engine.m_x, x, 100);
    Load(engine.m_y, y, 100);
    engine.m_y[99] = 1e9f;  // outside the range: must not count
    engine.m_y[300] = 1e9f;
    engine.LinearRegression(100, 300);

    // The reference fit gets the values rounded to float, as the engine stores them, so that
    // rounding of the input does not count as an error of the fit.
    std::vector<double> xf, yf;
    for (int i = 0; i < 200; ++i) {
        xf.push_back(static_cast<float>(x[i]));
        yf.push_back(static_cast<float>(y[i]));
    }
    const Line expected = ReferenceRegression(xf, yf);
    // Tolerances are relative because the slope is only about 2.5e-6; a fixed one such as 1e-6
    // would hide a large error.
    EXPECT_NEAR(engine.m_slope, expected.slope, 1e-6 * std::fabs(expected.slope));
    EXPECT_NEAR(engine.m_intercept, expected.intercept, 1e-5 * std::fabs(expected.intercept));
    EXPECT_NEAR(engine.m_correlation, expected.correlation, 1e-6);
}

TEST(DataEngineRegression, SpecialRanges)
{
    struct Case {
        const char* name;
        std::vector<double> x;
        std::vector<double> y;
        float slope;
        float intercept;
        float correlation;
    };
    // Fewer than three points give zeros. Level data have no variation in Y, so the correlation is
    // 0 instead of 0/0. With all X equal no slope exists, and the intercept falls back to the mean
    // of Y, (1 + 2 + 3) / 3 = 2.
    const Case cases[] = {
        {"two points give nothing", {0, 1}, {1, 3}, 0.0f, 0.0f, 0.0f},
        {"three rising collinear", {1, 2, 3}, {2, 4, 6}, 2.0f, 0.0f, 1.0f},
        {"three falling collinear", {1, 2, 3}, {6, 4, 2}, -2.0f, 8.0f, -1.0f},
        {"level data", {1, 2, 3, 4}, {0.25, 0.25, 0.25, 0.25}, 0.0f, 0.25f, 0.0f},
        {"all X equal", {2, 2, 2}, {1, 2, 3}, 0.0f, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyEngine ready(16);
        Load(ready.engine.m_x, c.x);
        Load(ready.engine.m_y, c.y);
        ready.engine.LinearRegression(0, static_cast<int>(c.x.size()));
        EXPECT_NEAR(ready.engine.m_slope, c.slope, 1e-6);
        EXPECT_NEAR(ready.engine.m_intercept, c.intercept, 1e-6);
        EXPECT_NEAR(ready.engine.m_correlation, c.correlation, 1e-6);
    }
}

TEST(DataEngineRegression, RangeBeyondTheArraysGivesNothing)
{
    ReadyEngine ready(16);
    // Starts from a nonzero slope, so the check proves that a refused range clears the old result
    // instead of leaving it to be read as new.
    ready.engine.m_slope = 5.0f;
    ready.engine.LinearRegression(10, 20);
    EXPECT_EQ(ready.engine.m_slope, 0.0f);
    ready.engine.LinearRegression(-3, 5);
    EXPECT_EQ(ready.engine.m_slope, 0.0f);
}
