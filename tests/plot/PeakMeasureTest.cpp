#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessUi.h"
#include "plot/PeakMeasure.h"
#include "tests/TestEnvironment.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Data at 1 mV steps: X from `firstX` in steps of `step`, Y from the curve.
struct Curve {
    double firstX;
    double step;
    int count;
    std::function<double(double)> y;
};

class PeakMeasureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m.Init()); }
    void TearDown() override { m.Free(); }

    void Load(const Curve& curve)
    {
        for (int i = 0; i < curve.count; ++i) {
            const double x = curve.firstX + curve.step * i;
            m.xWork[static_cast<std::size_t>(i)] = static_cast<float>(x);
            m.yWork[static_cast<std::size_t>(i)] = static_cast<float>(curve.y(x));
        }
        m.fromIndex = 0;
        m.toIndex = curve.count;
    }

    void Mark(std::size_t k, double x, double y)
    {
        m.markX[k] = static_cast<float>(x);
        m.markY[k] = static_cast<float>(y);
    }

    CPeakMeasure m;
};

// A Gaussian peak of 1e-5 A at 0.200 V, sigma 0.02 V, on a sloping baseline; marked on the
// baseline at plus and minus 4 sigma.
constexpr double kHeight = 1e-5;
constexpr double kCentre = 0.2;
constexpr double kSigma = 0.02;
double SlopingBaseline(double e) { return 2e-6 + 5e-6 * e; }
double Gaussian(double e) { return kHeight * std::exp(-(e - kCentre) * (e - kCentre) / (2 * kSigma * kSigma)); }

class GaussianPeakTest : public PeakMeasureTest {
protected:
    void LoadPeak(double sign)
    {
        Load({0.0, 0.001, 401, [sign](double e) { return SlopingBaseline(e) + sign * Gaussian(e); }});
        Mark(0, kCentre - 4 * kSigma, SlopingBaseline(kCentre - 4 * kSigma));
        Mark(1, kCentre + 4 * kSigma, SlopingBaseline(kCentre + 4 * kSigma));
        m.technique = 6;
    }
    static double Area() { return kHeight * kSigma * std::sqrt(2 * kPi); }
};

TEST_F(GaussianPeakTest, PeakAboveTheBaselineAgainstTheClosedForms)
{
    LoadPeak(+1);
    ASSERT_EQ(m.Measure(), 1);
    EXPECT_EQ(m.direction, 0);
    EXPECT_EQ(m.peakIndex, 200);
    EXPECT_FLOAT_EQ(m.xWork[static_cast<std::size_t>(m.peakIndex)], 0.2f);
    EXPECT_NEAR(m.peakHeight, kHeight, 0.005 * kHeight);
    EXPECT_NEAR(m.peakArea, Area(), 0.01 * Area());
    const double halfWidth = 1.1774 * kSigma / 0.001;  // points
    EXPECT_NEAR(m.halfLeftIndex, 200 - halfWidth, 1.0);
    EXPECT_NEAR(m.halfRightIndex, 200 + halfWidth, 1.0);
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(GaussianPeakTest, PeakBelowTheBaselineHasDirectionOneAndANegativeArea)
{
    LoadPeak(-1);
    m.scanPolarity = 0;  // the data decide, not the scan
    ASSERT_EQ(m.Measure(), 1);
    EXPECT_EQ(m.direction, 1);
    EXPECT_EQ(m.peakIndex, 200);
    EXPECT_NEAR(m.peakHeight, -kHeight, 0.005 * kHeight);
    EXPECT_NEAR(m.peakArea, -Area(), 0.01 * Area());
}

// The left half up to the peak, summed with forward widths: half the area and half a point.
TEST_F(GaussianPeakTest, DiffusivePeakTakesTheLeftHalfOfTheArea)
{
    LoadPeak(+1);
    m.peakShape = 1;
    m.halfRightIndex = -7;
    ASSERT_EQ(m.Measure(), 1);
    EXPECT_EQ(m.peakIndex, 200);
    const double leftHalf = Area() / 2 + kHeight * 0.001 / 2;
    EXPECT_NEAR(m.peakArea, leftHalf, 0.005 * leftHalf);
    EXPECT_NEAR(m.halfLeftIndex, 200 - 1.1774 * kSigma / 0.001, 1.0);
    EXPECT_EQ(m.halfRightIndex, -7);
}

// A cathodic sweep (X falling with the index) of id / (1 + exp((E - E1/2) / 0.0257)) on a sloping
// line; the lower plateau marked first, then the upper one.
TEST_F(PeakMeasureTest, SigmoidalWaveAgainstTheClosedForms)
{
    constexpr double kLimiting = 1e-5;
    constexpr double kHalfWave = 0.3;
    const auto line = [](double e) { return 2e-6 + 3e-6 * e; };
    Load({0.6, -0.001, 601, [&](double e) { return line(e) + kLimiting / (1 + std::exp((e - kHalfWave) / 0.0257)); }});
    m.technique = 6;
    m.peakShape = 2;
    Mark(0, 0.55, line(0.55));
    Mark(1, 0.50, line(0.50));
    Mark(2, 0.10, line(0.10) + kLimiting);
    Mark(3, 0.05, line(0.05) + kLimiting);
    ASSERT_EQ(m.Measure(), 1);
    EXPECT_EQ(m.direction, 0);
    EXPECT_NEAR(m.peakIndex, 300, 1);
    EXPECT_NEAR(m.peakHeight, kLimiting, 0.005 * kLimiting);
    const double atPeak = line(m.xWork[static_cast<std::size_t>(m.peakIndex)]);
    EXPECT_NEAR(m.baselineAtPeak, atPeak, 1e-5 * atPeak);
}

// NIST StRD "Norris" (certified values of the linear least-squares reference data set).
TEST_F(PeakMeasureTest, FitLineOnTheNorrisDataSet)
{
    const double norris[36][2] = {  // y, x
        {0.1, 0.2},     {338.8, 337.4}, {118.1, 118.2}, {888.0, 884.6}, {9.2, 10.1},    {228.1, 226.5},
        {668.5, 666.3}, {998.5, 996.3}, {449.1, 448.6}, {778.9, 777.0}, {559.2, 558.2}, {0.3, 0.4},
        {0.1, 0.6},     {778.1, 775.5}, {668.8, 666.9}, {339.3, 338.0}, {448.9, 447.5}, {10.8, 11.6},
        {557.7, 556.0}, {228.3, 228.1}, {998.0, 995.8}, {888.8, 887.6}, {119.6, 120.2}, {0.3, 0.3},
        {0.6, 0.3},     {557.6, 556.8}, {339.3, 339.1}, {888.0, 887.2}, {998.5, 999.0}, {778.9, 779.0},
        {10.2, 11.1},   {117.6, 118.3}, {228.9, 229.2}, {668.4, 669.1}, {449.2, 448.9}, {0.2, 0.5},
    };
    for (std::size_t i = 0; i < 36; ++i) {
        m.xWork[i + 5] = static_cast<float>(norris[i][1]);
        m.yWork[i + 5] = static_cast<float>(norris[i][0]);
    }
    m.FitLine(5, 41);
    constexpr double kSlope = 1.00211681802045;
    EXPECT_NEAR(m.slope, kSlope, 1e-5 * kSlope);
    EXPECT_NEAR(m.intercept, -0.262323073774029, 0.01);
    EXPECT_NEAR(m.correlation, std::sqrt(0.999993745883712), 1e-5);
}

// ---- Edge cases ----

// X = 0.5 i over 100 points (exact in single precision), Y a straight line unless a case says so.
struct EdgeCase {
    std::string name;
    std::function<void(CPeakMeasure&)> setUp;
    int expectedResult;  // of Measure; -1: the case runs its own operation
    std::string expectedMessage;
    std::function<void(const CPeakMeasure&)> check;
};

void SetMarks(CPeakMeasure& m, std::initializer_list<std::pair<float, float>> marks)
{
    std::size_t k = 0;
    for (const auto& [x, y] : marks) {
        m.markX[k] = x;
        m.markY[k] = y;
        ++k;
    }
}

// A rising wave: 1 below index 40, 3 from index 60, a ramp between.
float Wave(int i)
{
    return i < 40 ? 1.0f : (i >= 60 ? 3.0f : 1.0f + 0.1f * static_cast<float>(i - 40));
}

const std::vector<EdgeCase>& EdgeCases()
{
    static const std::vector<EdgeCase> cases = {
        {"marks outside the data resolve to the ends of the range",
         [](CPeakMeasure& m) {
             m.fromIndex = 10;
             m.toIndex = 50;
             SetMarks(m, {{-100.0f, 0}, {1000.0f, 0}});
         },
         1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.markIndex[0], 10);
             EXPECT_EQ(m.markIndex[1], 49);
         }},
        {"a mark exactly between two points takes the lower index",
         [](CPeakMeasure& m) { SetMarks(m, {{5.25f, 0}, {20.25f, 0}}); }, 1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.NearestIndex(5.25f, 0, 100), 10);
             EXPECT_EQ(m.markIndex[0], 10);
             EXPECT_EQ(m.markIndex[1], 40);
         }},
        {"Tafel marks two points apart",
         [](CPeakMeasure& m) {
             m.technique = 3;
             SetMarks(m, {{11.0f, 0}, {10.0f, 0}, {0, 0}, {30.0f, 0}});
         },
         0, "At least 3 points for curve fitting.",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.markIndex[0], 20);
             EXPECT_EQ(m.markIndex[1], 22);
             EXPECT_EQ(m.markIndex[3], 60);
         }},
        {"Tafel marks three points apart fit three points, the second mark's left out",
         [](CPeakMeasure& m) {
             m.technique = 3;
             m.yWork[23] = 1e6f;
             SetMarks(m, {{11.5f, 7}, {10.0f, 8}, {0, 0}, {30.0f, 0}});
         },
         1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.markIndex[0], 20);
             EXPECT_EQ(m.markIndex[1], 23);
             EXPECT_FLOAT_EQ(m.markX[0], 11.5f);  // the marks themselves stay
             EXPECT_FLOAT_EQ(m.slope, 2.0f);
             EXPECT_FLOAT_EQ(m.intercept, 1.0f);
             EXPECT_FLOAT_EQ(m.correlation, 1.0f);
         }},
        {"chronoamperometry with step 2 resolves marks in the second step only",
         [](CPeakMeasure& m) {
             m.technique = 4;
             m.stepLength = 40;
             m.stepSelect = 2;
             for (std::size_t i = 0; i < 100; ++i) {
                 m.xWork[i] = 0.5f * static_cast<float>(i % 40);
             }
             SetMarks(m, {{2.0f, 0}, {10.0f, 0}});
         },
         1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.markIndex[0], 44);
             EXPECT_EQ(m.markIndex[1], 60);
         }},
        {"Gaussian marks 9 points apart", [](CPeakMeasure& m) { SetMarks(m, {{14.5f, 0}, {10.0f, 0}}); }, 0,
         "At least 10 points to define a Gausian peak.", nullptr},
        {"Gaussian marks 10 points apart are measured",
         [](CPeakMeasure& m) { SetMarks(m, {{15.0f, 31}, {10.0f, 21}}); }, 1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.markIndex[0], 20);  // ordered, with their X and Y
             EXPECT_FLOAT_EQ(m.markY[0], 21.0f);
         }},
        {"diffusive marks 4 points apart",
         [](CPeakMeasure& m) {
             m.peakShape = 1;
             SetMarks(m, {{10.0f, 0}, {12.0f, 0}});
         },
         0, "At least 5 points to define a diffusive peak.", nullptr},
        {"a flat signal on the baseline",
         [](CPeakMeasure& m) { SetMarks(m, {{10.0f, 21}, {30.0f, 61}}); }, 1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.direction, 1);  // a sum of 0 counts as below
             EXPECT_EQ(m.peakIndex, 20);
             EXPECT_EQ(m.peakHeight, 0.0f);
             EXPECT_EQ(m.peakArea, 0.0f);
         }},
        {"sigmoidal pairs drawn in reverse are exchanged",
         [](CPeakMeasure& m) {
             m.peakShape = 2;
             for (int i = 0; i < 100; ++i) {
                 m.yWork[static_cast<std::size_t>(i)] = Wave(i);
             }
             SetMarks(m, {{40.0f, 3}, {35.0f, 3}, {5.0f, 1}, {10.0f, 1}});
         },
         1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.markIndex[0], 10);
             EXPECT_EQ(m.markIndex[3], 80);
             EXPECT_EQ(m.peakIndex, 50);
             EXPECT_FLOAT_EQ(m.peakHeight, 2.0f);
             EXPECT_FLOAT_EQ(m.baselineAtPeak, 1.0f);
         }},
        {"a sigmoidal wave against the direction fails with a beep only",
         [](CPeakMeasure& m) {
             m.peakShape = 2;
             m.scanPolarity = 1;  // direction 1: falling waves
             for (int i = 0; i < 100; ++i) {
                 m.yWork[static_cast<std::size_t>(i)] = Wave(i);
             }
             SetMarks(m, {{5.0f, 1}, {10.0f, 1}, {35.0f, 3}, {40.0f, 3}});
         },
         0, "", nullptr},
        {"no point strictly between the plateau levels",
         [](CPeakMeasure& m) {
             m.peakShape = 2;
             for (int i = 0; i < 100; ++i) {
                 m.yWork[static_cast<std::size_t>(i)] = i < 50 ? 1.0f : 3.0f;
             }
             SetMarks(m, {{5.0f, 1}, {10.0f, 1}, {35.0f, 3}, {40.0f, 3}});
         },
         1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.peakIndex, 10);
             EXPECT_EQ(m.peakHeight, 0.0f);
             EXPECT_EQ(m.baselineAtPeak, 1.0f);
         }},
        {"a peak shape outside 0 to 2 measures nothing",
         [](CPeakMeasure& m) {
             m.peakShape = 3;
             SetMarks(m, {{10.0f, 0}, {30.0f, 5}});
         },
         1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.peakIndex, 0);
             EXPECT_EQ(m.peakHeight, 0.0f);
             EXPECT_EQ(m.peakArea, 0.0f);
             EXPECT_EQ(m.slope, 0.0f);
         }},
        {"a line of equal Y values",
         [](CPeakMeasure& m) {
             for (std::size_t i = 0; i < 100; ++i) {
                 m.yWork[i] = 4.0f;
             }
             m.FitLine(0, 100);
         },
         -1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.slope, 0.0f);
             EXPECT_EQ(m.intercept, 4.0f);
             EXPECT_EQ(m.correlation, 0.0f);
         }},
        {"a linear baseline in index order is levelled from mark 1 on",
         [](CPeakMeasure& m) {
             SetMarks(m, {{10.0f, 21}, {20.0f, 41}});
             m.SubtractLinearBaseline();
         },
         -1, "",
         [](const CPeakMeasure& m) {
             EXPECT_FLOAT_EQ(m.yWork[5], 6.0f);    // before mark 1: untouched
             EXPECT_FLOAT_EQ(m.yWork[30], 21.0f);  // between the marks: level
             EXPECT_FLOAT_EQ(m.yWork[60], 41.0f);  // past mark 2: lowered by the rise at mark 2
         }},
        {"a linear baseline drawn backwards is levelled towards the start",
         [](CPeakMeasure& m) {
             SetMarks(m, {{20.0f, 41}, {10.0f, 21}});
             m.SubtractLinearBaseline();
         },
         -1, "",
         [](const CPeakMeasure& m) {
             EXPECT_FLOAT_EQ(m.yWork[60], 61.0f);  // beyond mark 1: untouched
             EXPECT_FLOAT_EQ(m.yWork[30], 41.0f);
             EXPECT_FLOAT_EQ(m.yWork[5], 26.0f);  // raised by the fall at mark 2
         }},
        {"a linear baseline with both marks on one point changes nothing",
         [](CPeakMeasure& m) {
             SetMarks(m, {{10.0f, 21}, {10.1f, 50}});
             m.SubtractLinearBaseline();
         },
         -1, "",
         [](const CPeakMeasure& m) {
             for (std::size_t i = 0; i < 100; ++i) {
                 ASSERT_EQ(m.yWork[i], 1.0f + static_cast<float>(i)) << i;
             }
         }},
        {"an offset over the search range",
         [](CPeakMeasure& m) {
             m.fromIndex = 10;
             m.toIndex = 90;
             SetMarks(m, {{30.0f, 21}});
             m.SubtractOffset();
         },
         -1, "",
         [](const CPeakMeasure& m) {
             EXPECT_EQ(m.yWork[9], 10.0f);
             EXPECT_EQ(m.yWork[20], 0.0f);
             EXPECT_EQ(m.yWork[89], 69.0f);
             EXPECT_EQ(m.yWork[90], 91.0f);
         }},
    };
    return cases;
}

TEST(PeakMeasureEdges, EveryCase)
{
    for (const EdgeCase& c : EdgeCases()) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        CPeakMeasure m;
        ASSERT_TRUE(m.Init());
        for (std::size_t i = 0; i < 100; ++i) {
            m.xWork[i] = 0.5f * static_cast<float>(i);
            m.yWork[i] = 1.0f + static_cast<float>(i);
        }
        m.technique = 6;
        m.toIndex = 100;
        if (!c.expectedMessage.empty()) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        c.setUp(m);
        if (c.expectedResult >= 0) {
            EXPECT_EQ(m.Measure(), c.expectedResult);
            EXPECT_EQ(TestUi().Beeps().size(), c.expectedResult == 0 ? 1u : 0u);
        }
        if (c.expectedMessage.empty()) {
            EXPECT_TRUE(TestUi().Messages().empty());
        } else {
            ASSERT_EQ(TestUi().Messages().size(), 1u);
            EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
            EXPECT_EQ(TestUi().Messages()[0].text, c.expectedMessage);
            EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
        }
        if (c.check) {
            c.check(m);
        }
        m.Free();
    }
}

TEST(PeakMeasureEdges, AmperometricTechniquesTakeTheirPolarity)
{
    struct Row {
        int technique;
        float incrE;
        int amperometricPolarity;
        int cathodicPositive;
        int direction;
    };
    const Row rows[] = {
        {11, 0.0f, 1, 1, 1}, {18, 0.0f, 1, 0, 0}, {20, 0.0f, 0, 1, 0}, {33, 0.0f, 1, 1, 1},
        {19, 0.0f, 1, 1, 1}, {19, 0.005f, 1, 1, 0}, {6, 0.0f, 1, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.technique);
        CPeakMeasure m;
        ASSERT_TRUE(m.Init());
        m.technique = row.technique;
        m.incrE = row.incrE;
        m.amperometricPolarity = row.amperometricPolarity;
        m.cathodicPositive = row.cathodicPositive;
        m.peakShape = 3;  // nothing measured: the direction stays as the polarity set it
        EXPECT_EQ(m.Measure(), 1);
        EXPECT_EQ(m.direction, row.direction);
        m.Free();
    }
}

}  // namespace

namespace {

// Without work memory (Init failed) nothing is measured or touched, whatever the caller's range.
TEST(PeakMeasureEdges, WithoutWorkArraysNothingIsMeasured)
{
    CPeakMeasure m;
    m.toIndex = 100;
    m.markX = {1, 2, 3, 4};
    EXPECT_EQ(m.Measure(), 0);
    m.SubtractLinearBaseline();
    m.SubtractOffset();
    m.FitLine(0, 100);
    EXPECT_EQ(m.slope, 0.0f);
    EXPECT_TRUE(TestUi().Messages().empty());
}

}  // namespace
