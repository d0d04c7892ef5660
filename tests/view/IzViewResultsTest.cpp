/*
 * Paints synthetic curves whose results are known in closed form and compares the lines of the
 * results panel with them. A test builds the curve, loads it with SetPresentData under a technique
 * number, adjusts the parameters of the data where the analysis needs more, and then calls
 * Paint(). The recorded texts are searched by prefix, such as "Slp = " or "Ep = ", both for lines
 * that must appear and for lines that must not. Parameters written to the document stay there
 * until they are changed, so several tests paint the same data again after switching one
 * condition.
 */
#include <algorithm>
#include <cmath>

#include "tests/view/IzViewTestKit.h"

namespace {

constexpr double kFaraday = 96485.0;
constexpr double kPi = 3.14159265358979;
constexpr double kArea = 1.0;            // cm2
constexpr double kConcentration = 1e-6;  // mol/cm3
constexpr double kDiffusion = 1e-5;      // cm2/s

class Results : public ViewTest {
protected:
    Results()
    {
        g_plotOptions[9] = 1;  // screen "Result"
        g_peakOptions = {1, 1, 1};
    }

    // Uses the view's own formatter after narrowing to float, so a comparison tests the value and
    // not the way numbers are written.
    std::string Expected(double value) { return view->FormatExponent(static_cast<float>(value), 3); }
};

// Chronoamperometry of one step with the Cottrell current i = nFAC sqrt(D / (pi t)).
TEST_F(Results, CottrellSlopeAndCorrelation)
{
    std::vector<float> t(1000);
    std::vector<float> i(1000);
    for (std::size_t k = 0; k < t.size(); ++k) {
        // Time starts at 0.001 s, not at 0, because the current divides by the square root of t.
        t[k] = 0.001f * static_cast<float>(k + 1);
        i[k] = static_cast<float>(kFaraday * kArea * kConcentration * std::sqrt(kDiffusion / (kPi * t[k])));
    }
    SetPresentData(4, t, i);
    const plat::RecordingDrawContext& dc = Paint();
    // Against 1/sqrt(t) the current is a straight line through the origin with slope 96485 * 1e-6
    // * sqrt(1e-5 / pi) = 1.7214e-4, hence the correlation of 1.00000.
    const double slope = kFaraday * kArea * kConcentration * std::sqrt(kDiffusion / kPi);
    EXPECT_TRUE(HasText(dc, "Forward:"));
    EXPECT_TRUE(HasText(dc, "Slp = " + Expected(slope)));
    EXPECT_TRUE(HasText(dc, "Cor = 1.00000"));
    EXPECT_TRUE(TextsStarting(dc, "Reverse:").empty());
}

// Chronocoulometry with the Anson charge Q = 2nFAC sqrt(D t / pi), two steps.
TEST_F(Results, AnsonSlopeOfBothSteps)
{
    std::vector<float> t(1000);
    std::vector<float> q(1000);
    for (std::size_t k = 0; k < t.size(); ++k) {
        t[k] = 0.001f * static_cast<float>(k + 1);
        q[k] = static_cast<float>(2.0 * kFaraday * kArea * kConcentration * std::sqrt(kDiffusion * t[k] / kPi));
    }
    SetPresentData(5, t, q);
    // Splits the 1000 samples into two steps of 500. The parameters of the data and those of the
    // set-up get the same split.
    doc->m_dataParams.segmentCount = 500;
    doc->m_dataParams.segments = 2.0f;
    doc->m_params.segmentCount = 500;
    doc->m_params.segments = 2.0f;
    const plat::RecordingDrawContext& dc = Paint();
    // The charge is linear in sqrt(t), with twice the Cottrell slope: 3.4428e-4.
    const double slope = 2.0 * kFaraday * kArea * kConcentration * std::sqrt(kDiffusion / kPi);
    const std::vector<std::string> slopes = TextsStarting(dc, "Slp = ");
    ASSERT_EQ(slopes.size(), 2u);
    // Samples 501 to 1000 just continue the same curve, so only the forward slope has a value to
    // compare; for the second step its presence is enough.
    EXPECT_EQ(slopes[0], "Slp = " + Expected(slope));
    EXPECT_TRUE(HasText(dc, "Forward:"));
    EXPECT_TRUE(HasText(dc, "Reverse:"));
}

// Differential pulse voltammogram with one Gaussian peak at -0.2 V.
TEST_F(Results, GaussianDpvPeakPotential)
{
    std::vector<float> e(151);
    std::vector<float> i(151);
    for (std::size_t k = 0; k < e.size(); ++k) {
        // Runs from 0.1 V down to -0.5 V in steps of 4 mV. Sample 75 lies at 0.1 - 0.3 = -0.2 V,
        // the centre of the peak.
        e[k] = 0.1f - 0.004f * static_cast<float>(k);
        i[k] = static_cast<float>(2e-6 * std::exp(-std::pow((e[k] + 0.2) / 0.04, 2.0)));
    }
    SetPresentData(6, e, i);
    doc->m_dataParams.sampleIntervalUsed = 0.004f;
    doc->m_dataParams.incrE = 0.004f;
    doc->m_dataParams.peakShape = 0;
    doc->m_dataParams.initPolarity = 0.0f;
    g_peakOptionD = 1;
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(TextsStarting(dc, "Ep = "), (std::vector<std::string>{"Ep = -0.200V"}));
    EXPECT_EQ(TextsStarting(dc, "ip = ").size(), 1u);
    EXPECT_EQ(TextsStarting(dc, "Ap = ").size(), 1u);
    EXPECT_EQ(TextsStarting(dc, "Hpw = ").size(), 1u);
    // An exact comparison is possible because the stored potential is that of a sample, not an
    // interpolated one.
    EXPECT_EQ(view->m_peakPotential, e[75]);

    // The three options and g_peakOptionD are cleared together, after which the same data gives no
    // peak lines.
    g_peakOptions = {0, 0, 0};
    g_peakOptionD = 0;
    const plat::RecordingDrawContext& quiet = Paint();
    EXPECT_TRUE(TextsStarting(quiet, "Ep = ").empty());
    EXPECT_TRUE(TextsStarting(quiet, "ip = ").empty());
}

// A peak whose top sample reaches the converter's limit (2.5 V at 1e-6 A/V) says "Overflow" on the
// panel; the same peak on a range that holds it does not. Shown as current density, the peak is
// judged by the current that was measured, whatever the electrode's area.
TEST_F(Results, PeakAtTheConvertersLimitSaysOverflow)
{
    std::vector<float> e(151);
    std::vector<float> i(151);
    for (std::size_t k = 0; k < e.size(); ++k) {
        e[k] = 0.1f - 0.004f * static_cast<float>(k);
        // The top sample is 2.5e-6 A, which is 2.5 V at 1e-6 A/V but only 0.25 V at 1e-5 A/V.
        i[k] = static_cast<float>(2.5e-6 * std::exp(-std::pow((e[k] + 0.2) / 0.04, 2.0)));
    }
    // The areas are chosen so that judging by the density would give the wrong answer. At 1e-6 A/V
    // and area 10 the density is 2.5e-7, or 0.25 V, yet the overflow must show; at 1e-5 A/V and
    // area 0.1 it is 2.5e-5, or 2.5 V, yet it must not.
    const struct {
        float sensitivity;
        std::int32_t density;
        float area;
        bool overflow;
    } kCases[] = {
        {1e-6f, 0, 1.0f, true},   {1e-5f, 0, 1.0f, false},
        {1e-6f, 1, 10.0f, true},  {1e-6f, 1, 0.1f, true},
        {1e-5f, 1, 0.1f, false},  {1e-5f, 1, 10.0f, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.sensitivity << " A/V, density " << c.density << ", area " << c.area);
        SetPresentData(6, e, i, [&c](ExperimentParams& setup) {
            setup.currentDensity = c.density;
            setup.electrodeArea = c.area;
        });
        doc->m_dataParams.sampleIntervalUsed = 0.004f;
        doc->m_dataParams.incrE = 0.004f;
        doc->m_dataParams.initPolarity = 0.0f;
        doc->m_dataParams.peakShape = 0;
        doc->m_dataParams.sensitivity = c.sensitivity;
        const plat::RecordingDrawContext& dc = Paint();
        EXPECT_EQ(TextsStarting(dc, "ip = ").size(), 1u);
        EXPECT_EQ(TextsStarting(dc, "Overflow").size(), c.overflow ? 1u : 0u);
    }
}

TEST_F(Results, FourPointsAreNotMeasured)
{
    // Four points give no slope and five do, which fixes the smallest count that is measured.
    SetPresentData(4, {0.1f, 0.2f, 0.3f, 0.4f}, {4e-6f, 3e-6f, 2e-6f, 1e-6f});
    EXPECT_TRUE(TextsStarting(Paint(), "Slp = ").empty());
    SetPresentData(4, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, {5e-6f, 4e-6f, 3e-6f, 2e-6f, 1e-6f});
    EXPECT_EQ(TextsStarting(Paint(), "Slp = ").size(), 1u);
}

TEST_F(Results, BulkElectrolysisChargeAndEndCurrent)
{
    std::vector<float> t(10);
    // Holds two blocks of ten, the charge first and the current behind it.
    std::vector<float> y(20);
    for (std::size_t k = 0; k < 10; ++k) {
        t[k] = static_cast<float>(k);
        y[k] = 1e-3f * static_cast<float>(k);  // charge
        y[10 + k] = 1e-6f;                     // current
    }
    // Only the charge goes in here, to match the ten times; the loop below then writes both blocks
    // into the raw array, where the current starts at index 10.
    SetPresentData(12, t, std::vector<float>(y.begin(), y.begin() + 10));
    for (std::size_t k = 0; k < 20; ++k) {
        doc->m_yRaw[k] = y[k];
    }
    doc->m_dataParams.holdTime = 0.0f;
    std::vector<std::string> texts = Texts(Paint());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Total Q = 9.0000e-3C"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "End i = 1.0000e-6A"), texts.end());
    // With a hold time other than zero the panel also gives a residual current, taken from
    // runResultFloat.
    doc->m_dataParams.holdTime = 10.0f;
    doc->m_dataParams.runResultFloat = 2e-7f;
    texts = Texts(Paint());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Residue i = 2.0000e-7A"), texts.end());
}

TEST_F(Results, DerivativesAndValidFlagSuppressResults)
{
    std::vector<float> t(100);
    std::vector<float> i(100);
    for (std::size_t k = 0; k < t.size(); ++k) {
        t[k] = 0.01f * static_cast<float>(k + 1);
        // A clean Cottrell decay that would give a slope, so a missing line can only come from the
        // flags set below.
        i[k] = 1e-6f / std::sqrt(t[k]);
    }
    SetPresentData(4, t, i);
    doc->m_dataParams.procDeriv2 = 1;
    EXPECT_TRUE(TextsStarting(Paint(), "Slp = ").empty());
    // Cleared again so that the second check depends on resultsValid alone, whose value 1 keeps
    // the slope off the panel.
    doc->m_dataParams.procDeriv2 = 0;
    doc->m_dataParams.resultsValid = 1;
    EXPECT_TRUE(TextsStarting(Paint(), "Slp = ").empty());
}

}  // namespace

namespace {

// A file printed among several keeps its own time axis in the display arrays; the Cottrell axes
// are made in place for the fit.
TEST_F(Results, CottrellOfAFilePrintedAmongSeveral)
{
    std::vector<float> t(1000);
    std::vector<float> i(1000);
    for (std::size_t k = 0; k < t.size(); ++k) {
        t[k] = 0.001f * static_cast<float>(k + 1);
        i[k] = static_cast<float>(kFaraday * kArea * kConcentration * std::sqrt(kDiffusion / (kPi * t[k])));
    }
    SetPresentData(4, t, i);
    doc->m_printMultiple = 1;
    doc->m_params.technique = 6;  // the set-up of the window, not of the file
    // The set-up and the paint both say 6 while the data was loaded as 4. The slope expected below
    // shows that the analysis follows the technique of the data.
    g_paintTechnique = 6;
    g_plotOptions[4] = 1;
    // A copy, not a reference, so that it still holds the time axis from before the paint when the
    // two are compared.
    const DataArray display = doc->m_xDisp;
    const plat::RecordingDrawContext& dc = Paint(true);
    EXPECT_EQ(doc->m_xDisp, display);
    const double slope = kFaraday * kArea * kConcentration * std::sqrt(kDiffusion / kPi);
    EXPECT_TRUE(HasText(dc, "Slp = " + Expected(slope)));
    EXPECT_TRUE(HasText(dc, "Cor = 1.00000"));
}

}  // namespace
