// The corrosion rate of synthetic Tafel sweeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dataproc/Corr.h"
#include "platform/Format.h"
#include "platform/Parse.h"
#include "res/AnalysisTemplates.h"
#include "tests/dataproc/AnalysisTestKit.h"

namespace {

using namespace analysistest;

// Current in amperes for a potential in volts. Both exponentials equal 1 at kCorrosionPotential,
// so the current crosses zero there. One decade further, at eta = 0.06, it is 1e-5 * (10 - 0.1) =
// 9.9e-5. Far from the crossing one exponential dominates, and log10 of the current becomes a line
// of slope 1 / 0.06 = 16.7 decades per volt, which the tests look for.
constexpr double kCorrosionCurrent = 1e-5;
constexpr double kTafel = 0.06;  // V per decade, anodic and cathodic
constexpr double kCorrosionPotential = -0.3;

double ButlerVolmer(double e)
{
    const double eta = e - kCorrosionPotential;
    return kCorrosionCurrent * (std::pow(10.0, eta / kTafel) - std::pow(10.0, -eta / kTafel));
}

// A sweep from `from` to `to` in 1 mV steps; the dialog opened on it.
void Sweep(CCorr& dialog, const std::function<double(double)>& current, double from, double to)
{
    const double step = to > from ? 0.001 : -0.001;
    // Rounding matters because 0.5 / 0.001 need not come out as exactly 500 in floating point. The
    // + 1 counts both ends, so a 0.5 V sweep has 501 points.
    const int n = static_cast<int>(std::lround((to - from) / step)) + 1;
    dialog.m_initE = static_cast<float>(from);
    dialog.m_finalE = static_cast<float>(to);
    dialog.m_sampleInterval = static_cast<float>(step);
    dialog.m_pointCount = n;
    dialog.m_segmentCount = 1;
    for (int i = 0; i < n; ++i) {
        const double e = from + step * i;
        dialog.m_x[static_cast<std::size_t>(i)] = static_cast<float>(e);
        dialog.m_y[static_cast<std::size_t>(i)] = static_cast<float>(current(e));
    }
    // Initialise comes last because it works from the fields and data set above; some tests read
    // the equilibrium potential right after it, without calling Calculate.
    dialog.Initialise();
}

void ButlerVolmerSweep(CCorr& dialog, bool rising = true)
{
    const double low = kCorrosionPotential - 0.25;
    const double high = kCorrosionPotential + 0.25;
    Sweep(dialog, ButlerVolmer, rising ? low : high, rising ? high : low);
}

// Google Test builds a new fixture, and so a new dialog, for each TEST_F. The two wrappers hide
// the free functions of the same name, hence the :: in their bodies.
class Corrosion : public testing::Test {
protected:
    void Sweep(const std::function<double(double)>& current, double from, double to)
    {
        ::Sweep(dialog, current, from, to);
    }
    void ButlerVolmerSweep(bool rising = true) { ::ButlerVolmerSweep(dialog, rising); }

    CCorr dialog;
};

TEST_F(Corrosion, ButlerVolmerSweepGivesItsConstants)
{
    // Both directions run on the same dialog, so the second pass also shows that nothing of the
    // rising sweep is left in the results of the falling one.
    for (const bool rising : {true, false}) {
        ButlerVolmerSweep(rising);
        ASSERT_EQ(WithBoxes(0, [&] { EXPECT_TRUE(dialog.Calculate()); }).count, 0u);
        EXPECT_NEAR(dialog.m_eqPotential, kCorrosionPotential, 0.001);
        EXPECT_NEAR(dialog.m_cathSlope, 1.0 / kTafel, 0.01 / kTafel);
        EXPECT_NEAR(dialog.m_anodSlope, 1.0 / kTafel, 0.01 / kTafel);
        // Stern-Geary relation with equal anodic and cathodic slopes: 0.06 * 0.06 / (2.303 * 1e-5
        // * 0.12) is about 1303 ohm.
        const double rp = kTafel * kTafel / (2.303 * kCorrosionCurrent * 2 * kTafel);
        EXPECT_NEAR(dialog.m_polarizationR, rp, 0.02 * rp);
        EXPECT_NEAR(dialog.m_corrCurrent, kCorrosionCurrent, 0.03 * kCorrosionCurrent);
        // The raw slopes keep their sign: the logarithm of the current falls toward the
        // equilibrium from the cathodic side and rises beyond it. The slopes checked above are
        // positive on both sides.
        EXPECT_LT(dialog.m_cathRawSlope, 0.0f);
        EXPECT_GT(dialog.m_anodRawSlope, 0.0f);
    }
}

// Straight pieces: a resistance of 1000 ohm around 0 V, Tafel lines of 0.12 V per decade beyond.
double Piecewise(double e)
{
    if (std::fabs(e) <= 0.02) return e / 1000.0;
    // The exponential part starts from the current at the edge of the linear part, 2e-5 A, so the
    // curve has no jump there. At 0.14 V it is one decade higher, 2e-4 A.
    const double atEdge = 0.02 / 1000.0;
    const double decades = (std::fabs(e) - 0.02) / 0.12;
    return (e > 0 ? 1 : -1) * atEdge * std::pow(10.0, decades);
}

TEST_F(Corrosion, SternGearyCurrentUsesTheFactor2Point3)
{
    Sweep(Piecewise, -0.3, 0.3);
    ASSERT_TRUE(dialog.Calculate());
    EXPECT_NEAR(dialog.m_polarizationR, 1000.0f, 0.01f);
    EXPECT_NEAR(dialog.m_cathSlope, 1.0f / 0.12f, 1e-3f);
    // With 0.12 V per decade on both sides and 1000 ohm, the current is 0.06 / (2.3 * 1000) =
    // 2.6087e-5. A factor of 2.303 would give 2.6053e-5, far outside this tolerance.
    EXPECT_NEAR(dialog.m_corrCurrent, 2.6087e-5f, 0.0001e-5f);
    EXPECT_EQ(dialog.Text(kIdcCorrCurrent), "2.609e-005");
    EXPECT_EQ(dialog.Text(kIdcCorrPolarizationR), "1000.0");
    // This test sets no area, formula weight, electron count or density, and the rate is then
    // shown as a plain 0.
    EXPECT_EQ(dialog.Text(kIdcCorrRateMil), "0");
}

TEST_F(Corrosion, RatesOfTheWorkedExample)
{
    // ComputeRates works from these fields alone, so neither a sweep nor Calculate is needed. By
    // Faraday's law the loss is 1e-5 * 3600 * 55.85 / (2 * 96485) = 1.042e-5 g per hour. Divided
    // by the density 7.87 this is a depth of 2.207 angstrom per minute, or 4.566 mil per year.
    dialog.m_corrCurrent = 1e-5f;
    dialog.m_area = 1.0f;
    dialog.m_formulaWeight = 55.85f;
    dialog.m_electrons = 2.0f;
    dialog.m_density = 7.87f;
    dialog.ComputeRates();
    EXPECT_NEAR(dialog.m_rateMilPerYear, 4.566f, 0.001f);
    EXPECT_NEAR(dialog.m_rateAngPerMin, 2.207f, 0.001f);
    EXPECT_NEAR(dialog.m_rateGramPerHour, 1.042e-5f, 0.001e-5f);
}

TEST_F(Corrosion, OnlyTheCathodicWindowGivesTheCurrentFromItsLine)
{
    // The data end 50 mV above the equilibrium potential: no anodic window.
    Sweep(ButlerVolmer, kCorrosionPotential - 0.25, kCorrosionPotential + 0.05);
    ASSERT_TRUE(dialog.Calculate());
    // If the text cannot be parsed, the fallback 0 gives exp(0) = 1 A, and the comparison below
    // fails.
    const double shown = plat::ParseReal(dialog.Text(kIdcCorrCathIntercept)).value_or(0);
    // The intercept is shown as a decimal logarithm, and 2.303 stands for ln 10: a value of -5
    // gives back about 1e-5 A. The tolerance leaves room for the rounding of the shown text.
    EXPECT_NEAR(dialog.m_corrCurrent, std::exp(2.303 * shown), 1e-3 * dialog.m_corrCurrent);
    EXPECT_NEAR(dialog.m_corrCurrent, kCorrosionCurrent, 0.05 * kCorrosionCurrent);
}

TEST(CorrosionMessages, EachCaseHasItsBox)
{
    // A case first spoils one thing in a dialog that holds a good sweep, then runs the action that
    // should complain about it.
    struct Case {
        const char* name;
        std::function<void(CCorr&)> change;
        std::function<void(CCorr&)> action;
        const char* text;
    };
    const Case cases[] = {
        {"equilibrium outside the data", [](CCorr& d) { d.SetText(kIdcCorrEqPotential, "0.5"); },
         [](CCorr& d) { d.Calculate(); }, "Equilibrium Potential is out of potential range."},
        {"no zero crossing",
         [](CCorr& d) {
             // Covers all 501 points of the sweep. The small offset lifts even the point at the
             // equilibrium above zero, so the current neither changes sign nor touches zero.
             for (std::size_t i = 0; i < 501; ++i) d.m_y[i] = std::fabs(d.m_y[i]) + 1e-9f;
         },
         [](CCorr& d) { d.Calculate(); }, "Potential at zero current not found."},
        {"second segment of one", [](CCorr&) {}, [](CCorr& d) { d.UserChoose(kIdcCorrSegment, 1); },
         "Only 1 segment data is available."},
        {"no cathodic room for Fit",
         [](CCorr& d) {
             // Only 70 mV below the equilibrium at -0.3 V, so less than the 80 mV that Fit asks
             // for. The data themselves stay as they were.
             d.m_initE = -0.37f;
         },
         [](CCorr& d) { d.OnFit(); },
         "Potential at least 80 mV more negative than equilibrium potential is required for fitting."},
        {"no anodic room for Fit",
         [](CCorr& d) {
             // The mirror case: 70 mV above the equilibrium.
             d.m_finalE = -0.23f;
         },
         [](CCorr& d) { d.OnFit(); },
         "Potential at least 80 mV more positive than equilibrium potential is required for fitting."},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that one case's change cannot cause the message of the
        // next.
        CCorr fresh;
        ::ButlerVolmerSweep(fresh);
        c.change(fresh);
        const Shown shown = WithBoxes(1, [&] { c.action(fresh); });
        EXPECT_EQ(shown.lastText, c.text) << c.name;
        EXPECT_EQ(shown.lastCaption, "Error") << c.name;
    }
}

TEST_F(Corrosion, SecondSegmentChoiceReturnsToTheFirst)
{
    ButlerVolmerSweep();
    // Index 1 is the second segment, while the sweep has only one. After the message the selection
    // must be back at index 0.
    WithBoxes(1, [&] { dialog.UserChoose(kIdcCorrSegment, 1); });
    EXPECT_EQ(dialog.Selection(kIdcCorrSegment), 0);
}

TEST_F(Corrosion, FitKeepsTheConstantsFromShiftedWindows)
{
    ButlerVolmerSweep();
    // Windows pushed toward the ends of the data, where the lines still hold.
    dialog.SetText(kIdcCorrTafelRange, "0.08");
    // The sweep reaches 250 mV to both sides of the equilibrium, well over the 80 mV minimum, so
    // no box may appear.
    ASSERT_EQ(WithBoxes(0, [&] { dialog.OnFit(); }).count, 0u);
    EXPECT_NEAR(dialog.m_cathSlope, 1.0 / kTafel, 0.02 / kTafel);
    EXPECT_NEAR(dialog.m_anodSlope, 1.0 / kTafel, 0.02 / kTafel);
    EXPECT_NEAR(dialog.m_corrCurrent, kCorrosionCurrent, 0.05 * kCorrosionCurrent);
    // However the windows are shifted, each must stay on its own side of the equilibrium.
    EXPECT_LT(dialog.m_cathTo, dialog.m_eqPotential);
    EXPECT_GT(dialog.m_anodFrom, dialog.m_eqPotential);
}

TEST_F(Corrosion, ASegmentStartBeyondTheDataReadsNothingPastThem)
{
    // The header promises 501 points per segment; the data hold 100.
    ButlerVolmerSweep();
    // Cut only after Initialise, so the potentials and the interval still describe 501 points.
    // Segment 1 would then start far beyond the data; both of its limits must stop at 100, which
    // makes the range empty.
    dialog.m_pointCount = 100;
    dialog.m_segment = 1;
    dialog.SegmentRange();
    EXPECT_EQ(dialog.m_segFrom, 100);
    EXPECT_EQ(dialog.m_segTo, 100);
}

TEST_F(Corrosion, EquilibriumJustBelowZeroShowsAsZero)
{
    // The current is zero at -0.0004 V. Printed with three decimals this would read -0.000, so the
    // value itself has to become 0 and not just its text.
    Sweep([](double e) { return e + 0.0004; }, -0.2, 0.2);
    EXPECT_EQ(dialog.Text(kIdcCorrEqPotential), "0.000");
    EXPECT_EQ(dialog.m_eqPotential, 0.0f);
}

}  // namespace

namespace {

TEST(CorrosionWithoutData, RefusesWithAMessageAndReadsNothing)
{
    CCorr dialog;
    // The potentials and the interval describe 1001 points, but no point count is set and no data
    // are filled in. The segment end must follow the data that exist.
    dialog.m_initE = -0.5f;
    dialog.m_finalE = 0.5f;
    dialog.m_sampleInterval = 0.001f;
    dialog.Initialise();
    EXPECT_EQ(dialog.m_segTo, 0);
    const Shown shown = WithBoxes(1, [&] { EXPECT_FALSE(dialog.Calculate()); });
    EXPECT_EQ(shown.count, 1u);
}

}  // namespace
