/*
 * Checks the two peak searches, FindPeaks and FindPeaksByWidth, against curves whose peak
 * position, height, width and area follow from a formula. Apart from the out-of-range test, each
 * test loads its curve through LoadCurve, changes settings where it needs to, runs a search, then
 * reads m_peakCount and the entries of m_peaks. Settings have to be changed after the engine is
 * built, because its Init puts the defaults back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DataEngineTestKit.h"
#include "dataproc/DataEngine.h"

using namespace enginetest;

namespace {

constexpr double kStep = 0.001;  // 1 mV

// The tests rely on its closed forms: the full width at half height is 2.3548 sigma, so each
// half-height point lies 1.1774 sigma from the centre, and the area is height x sigma x sqrt(2
// pi).
double Gaussian(double x, double height, double centre, double sigma)
{
    const double u = (x - centre) / sigma;
    return height * std::exp(-0.5 * u * u);
}

// Loads X = start + i mV and Y = f(X) and sets the step.
template <class F>
void LoadCurve(CDataEngine& engine, int count, double xStart, F&& f)
{
    Load(engine.m_x, Sample(count, [xStart](int i) { return xStart + i * kStep; }));
    Load(engine.m_y, Sample(count, [&](int i) { return f(xStart + i * kStep); }));
    engine.m_interval = static_cast<float>(kStep);
}

// The first index of m_peaks picks the measured quantity and the second picks the peak, so the
// results of one peak form a column.
float Row(const CDataEngine& engine, int row, int peak = 0)
{
    return engine.m_peaks[row][peak];
}

}  // namespace

TEST(DataEnginePeaks, GaussianPeakIsFoundOnceAndMeasured)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const double height = 1e-5, centre = 0.2, sigma = 0.02;
    // The 401 points span 0 to 0.4, ten sigma each side of the centre at index 200, so the curve
    // is practically zero at both ends and the expected baseline is 0.
    LoadCurve(engine, 401, 0.0, [&](double x) { return Gaussian(x, height, centre, sigma); });
    engine.FindPeaks(0, 401);

    ASSERT_EQ(engine.m_peakCount, 1);
    EXPECT_NEAR(Row(engine, 0), 0.2, 0.001);
    EXPECT_NEAR(Row(engine, 1), height, 0.01 * height);
    EXPECT_NEAR(Row(engine, 3), 2.3548 * sigma, 2 * kStep);
    EXPECT_NEAR(Row(engine, 4), height * sigma * std::sqrt(2.0 * kPi), 0.01 * height * sigma * std::sqrt(2.0 * kPi));
    // Left half-height point, baseline and height marker.
    EXPECT_NEAR(Row(engine, 2), centre - 1.1774 * sigma, 2 * kStep);
    EXPECT_NEAR(Row(engine, 6), 0.0, 1e-3 * height);
    EXPECT_NEAR(Row(engine, 8), 0.0, 1e-3 * height);
    EXPECT_EQ(Row(engine, 9), Row(engine, 0));
    EXPECT_NEAR(Row(engine, 10) - Row(engine, 12), Row(engine, 1), 1e-12);
    EXPECT_EQ(engine.m_peakDown, 0);
}

TEST(DataEnginePeaks, NegativePeakNeedsThePolarityThatSelectsMinima)
{
    struct Case {
        int cathodicPositive;
        float polarity;
        int found;
        int down;
    };
    // In these cases minima are searched when the two settings are equal, 1 with 1 or 0 with 0.
    // The other pairs search for maxima, and as this curve has only a minimum they must find
    // nothing.
    const Case cases[] = {{1, 0.0f, 0, 0}, {1, 1.0f, 1, 1}, {0, 0.0f, 1, 1}, {0, 1.0f, 0, 0}, {1, 2.0f, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cathodic positive " << c.cathodicPositive << " polarity " << c.polarity);
        ReadyEngine ready;
        CDataEngine& engine = ready.engine;
        LoadCurve(engine, 401, 0.0, [](double x) { return Gaussian(x, -1e-5, 0.2, 0.02); });
        engine.m_cathodicPositive = c.cathodicPositive;
        // FindPeaks is steered by this float field, while the FindPeaksByWidth tests set the
        // separate integer m_peakPolarity.
        engine.m_peakPolarityF = c.polarity;
        engine.FindPeaks(0, 401);
        EXPECT_EQ(engine.m_peakCount, c.found);
        EXPECT_EQ(engine.m_peakDown, c.down);
        if (c.found == 1) {
            EXPECT_NEAR(Row(engine, 0), 0.2, 0.001);
            EXPECT_NEAR(Row(engine, 1), -1e-5, 1e-7);
        }
    }
}

TEST(DataEnginePeaks, FortyPeaksFillTheTableAtItsLimit)
{
    ReadyEngine ready(8192);
    CDataEngine& engine = ready.engine;
    const int count = 6200;
    // Centres are 15 sigma apart, so neighbours add nothing measurable to each other. The last one
    // lies at 0.1 + 0.15 x 39 = 5.95, inside the range of about 6.2.
    LoadCurve(engine, count, 0.0, [](double x) {
        double y = 0.0;
        for (int p = 0; p < 40; ++p)
            y += Gaussian(x, 1e-6 * (1 + p % 3), 0.1 + 0.15 * p, 0.01);
        return y;
    });
    // The default of 0.5 is wider than three peak spacings of 0.15, so it has to be narrowed for
    // neighbours to be told apart.
    engine.m_minWidth = 0.1f;
    engine.FindPeaks(0, count);
    ASSERT_EQ(engine.m_peakCount, CDataEngine::kMaxPeaks);
    for (int p = 0; p < CDataEngine::kMaxPeaks; ++p) {
        EXPECT_NEAR(Row(engine, 0, p), 0.1 + 0.15 * p, 0.001) << p;
        EXPECT_NEAR(Row(engine, 1, p), 1e-6 * (1 + p % 3), 1e-8 * (1 + p % 3)) << p;
    }

    engine.m_minWidth = 0.02f;
    engine.m_maxWidth = 0.5f;
    engine.m_peakPolarity = 0;
    engine.FindPeaksByWidth(0, count);
    // The width search reports 29 peaks on the same 40-peak curve, and the loop below pins them as
    // the first 29 from the left.
    ASSERT_EQ(engine.m_peakCount, 29);
    for (int p = 0; p < 29; ++p)
        EXPECT_NEAR(Row(engine, 0, p), 0.1 + 0.15 * p, 0.001) << p;
}

TEST(DataEnginePeaks, DiffusivePeakIsMeasuredFromTheTangentAtTheLeftFoot)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const double height = 2e-6, sigma = 0.02;
    // A peak on a sloping baseline: the tangent at the left foot is the baseline itself.
    LoadCurve(engine, 501, -0.1, [&](double x) { return 1e-6 + 4e-6 * x + Gaussian(x, height, 0.15, sigma); });
    engine.m_peakShape = 1;
    engine.FindPeaks(0, 501);
    ASSERT_EQ(engine.m_peakCount, 1);
    // The sloping baseline moves the maximum right by slope x sigma squared / height = 4e-6 x
    // 0.0004 / 2e-6 = 0.0008, which makes the sample at 0.151 the highest.
    EXPECT_NEAR(Row(engine, 0), 0.15, 0.001);
    EXPECT_NEAR(Row(engine, 1), height, 0.01 * height);
    // The peak is the highest raw Y, just right of the Gaussian's centre on a rising baseline; the
    // area runs from the left foot to it, in rectangles that end half a step beyond it.
    const double peakX = Row(engine, 0);
    const double fullArea = height * sigma * std::sqrt(2.0 * kPi);
    const double areaToPeak = 0.5 * fullArea * (1.0 + std::erf((peakX - 0.15) / (sigma * std::sqrt(2.0))));
    // The extra half step adds about 1e-9 to an area of about 5.2e-8. That is nearly 2%, so
    // leaving it out would break the 1% tolerance below.
    const double expectedArea = areaToPeak + Gaussian(peakX, height, 0.15, sigma) * kStep / 2.0;
    EXPECT_NEAR(Row(engine, 4), expectedArea, 0.01 * expectedArea);
    EXPECT_EQ(Row(engine, 7), Row(engine, 0));
    EXPECT_NEAR(Row(engine, 8), 1e-6 + 4e-6 * 0.15, 0.01 * height);
}

TEST(DataEnginePeaks, SigmoidalWaveIsMeasuredBetweenTheTwoTangents)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const double height = 5e-6, halfWave = 0.25, width = 0.01;
    LoadCurve(engine, 501, 0.0, [&](double x) {
        return 1e-7 + 2e-7 * x + height / (1.0 + std::exp(-(x - halfWave) / width));
    });
    engine.m_peakShape = 2;
    engine.m_minWidth = 0.2f;
    engine.FindPeaks(0, 501);
    ASSERT_EQ(engine.m_peakCount, 1);
    EXPECT_NEAR(Row(engine, 0), halfWave, 0.001);
    EXPECT_NEAR(Row(engine, 1), height, 0.01 * height);
    // Quarter point of a logistic wave: width x ln 3 before the half-wave point.
    EXPECT_NEAR(Row(engine, 2), halfWave - width * std::log(3.0), 0.002);
    // For a wave the height is row 12 minus row 8, while the Gaussian test takes it as row 10
    // minus row 12: what a row means depends on m_peakShape.
    EXPECT_NEAR(Row(engine, 12) - Row(engine, 8), Row(engine, 1), 1e-12);
    EXPECT_EQ(engine.m_leftFootIndex[0] < 250 && engine.m_rightFootIndex[0] > 250, true);
    EXPECT_EQ(Row(engine, 15), engine.m_x[engine.m_rightFootIndex[0]]);
}

TEST(DataEnginePeaks, WidthSearchFindsAPeakWithinItsWidthsOnly)
{
    struct Case {
        const char* name;
        float minWidth, maxWidth;
        int found;
    };
    // The half-height width of this peak is 2.3548 x 0.01 = 0.0235, which lies between 0.02 and
    // 0.5, below a minimum of 1.0 and above a maximum of 0.01.
    const Case cases[] = {
        {"within the widths", 0.02f, 0.5f, 1},
        {"narrower than the minimum", 1.0f, 5.0f, 0},
        {"wider than the maximum", 0.001f, 0.01f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyEngine ready;
        CDataEngine& engine = ready.engine;
        LoadCurve(engine, 401, 0.0, [](double x) { return Gaussian(x, 1e-5, 0.2, 0.01); });
        engine.m_peakPolarity = 0;
        engine.m_minWidth = c.minWidth;
        engine.m_maxWidth = c.maxWidth;
        engine.FindPeaksByWidth(0, 401);
        ASSERT_EQ(engine.m_peakCount, c.found);
        if (c.found == 1) {
            EXPECT_NEAR(Row(engine, 0), 0.2, 0.001);
            EXPECT_NEAR(Row(engine, 1), 1e-5, 1e-7);
            EXPECT_NEAR(Row(engine, 3), 2.3548 * 0.01, 2 * kStep);
        }
    }
}

TEST(DataEnginePeaks, FlatOrShortDataHaveNoPeaks)
{
    struct Case {
        const char* name;
        int count;
        double level;
    };
    const Case cases[] = {{"flat zeros", 400, 0.0}, {"flat level", 400, 3e-6}, {"shorter than the window", 10, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyEngine ready;
        CDataEngine& engine = ready.engine;
        // The short case ignores its level and loads a rising line, so it is the length and not
        // flatness that has to rule out a peak.
        LoadCurve(engine, c.count, 0.0, [&](double x) { return c.count < 20 ? x : c.level; });
        engine.FindPeaks(0, c.count);
        EXPECT_EQ(engine.m_peakCount, 0);
        // With no minimum height, the height threshold alone can no longer be what rejects the
        // flat data.
        engine.m_minHeight = 0.0f;
        engine.FindPeaksByWidth(0, c.count);
        EXPECT_EQ(engine.m_peakCount, 0);
    }
}

TEST(DataEnginePeaks, PeakAtTheEndOfTheArraysKeepsItsFeetInside)
{
    // The arrays end with the data, so a foot search that stepped past the range would read
    // outside them.
    const int count = 300;
    ReadyEngine ready(count);
    CDataEngine& engine = ready.engine;
    // The centre falls at index 270, only 29 points before the last index, 299.
    LoadCurve(engine, count, 0.0, [](double x) { return Gaussian(x, 1e-5, 0.27, 0.008); });
    engine.m_minWidth = 0.25f;  // 125 points either side: the right foot search starts beyond the end
    engine.FindPeaks(0, count);
    ASSERT_EQ(engine.m_peakCount, 1);
    EXPECT_NEAR(Row(engine, 0), 0.27, 0.001);
    EXPECT_LE(Row(engine, 7), engine.m_x[count - 1]);
}

TEST(DataEnginePeaks, RangesOutsideTheArraysFindNothing)
{
    ReadyEngine ready(64);
    ready.engine.FindPeaks(0, 100);
    EXPECT_EQ(ready.engine.m_peakCount, 0);
    ready.engine.FindPeaksByWidth(-5, 60);
    EXPECT_EQ(ready.engine.m_peakCount, 0);
}

TEST(DataEnginePeaks, TechniqueSixteenLooksForMaximaOnItsOwnStep)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    LoadCurve(engine, 401, 0.0, [](double x) { return Gaussian(x, 1e-5, 0.2, 0.02); });
    engine.m_technique = 16;
    engine.m_cathodicPositive = 0;  // would otherwise select minima
    engine.m_interval = 5.0f;       // replaced from the X values
    engine.FindPeaks(0, 401);
    EXPECT_EQ(engine.m_peakDown, 0);
    // The span is divided by the 401 points, not the 400 intervals: 0.4 / 401 / 1.25 = 7.980e-4.
    // Dividing by 400 would give 8.0e-4, which is outside the tolerance.
    EXPECT_NEAR(engine.m_interval, 0.4 / 401 / 1.25, 1e-7);
    EXPECT_EQ(engine.m_peakCount, 1);
}
