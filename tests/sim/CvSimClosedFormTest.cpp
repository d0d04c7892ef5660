// The simulated voltammograms against the closed forms of cyclic voltammetry.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/sim/CvSimTestKit.h"

namespace {

using namespace cvsim;

// The parameter is the scan rate in V/s.
class ReversibleCouple : public testing::TestWithParam<float> {};

TEST_P(ReversibleCouple, PeakCurrentSeparationAndPotentialFollowTheClosedForms)
{
    const float v = GetParam();
    auto engine = Couple(10.0);
    engine->m_scanRate = v;
    ASSERT_EQ(RunOn(*engine), 1);
    ASSERT_EQ(engine->m_pointCount, 1600);
    // Points 0 to 799 are the downward sweep, where reduction gives a positive maximum; points 800
    // to 1599 are the return, with a negative minimum.
    const Peak cathodic = FindPeak(*engine, 0, 800, true);
    const Peak anodic = FindPeak(*engine, 800, 1600, false);
    // The Randles-Sevcik peak current, which grows with the square root of the scan rate; the
    // other expectations do not depend on it.
    const double expected = 0.4463 * kF * kArea * kBulk * std::sqrt(kF * v * kD / (kR * kT));
    EXPECT_NEAR(cathodic.value / expected, 1.0, 0.02);
    const double separation = anodic.potential - cathodic.potential;
    EXPECT_GE(separation, 0.057);
    EXPECT_LE(separation, 0.060);
    // A reversible peak lies 1.109 RT/F, or 28.5 mV at 25 degrees, below the formal potential of 0
    // V.
    EXPECT_NEAR(cathodic.potential, -0.0285, 0.002);
}

INSTANTIATE_TEST_SUITE_P(ScanRates, ReversibleCouple, testing::Values(0.1f, 1.0f));

TEST(CvSimClosedForm, DimensionlessReversiblePeakIsTheRandlesSevcikFunction)
{
    auto engine = Couple(10.0);
    // The current is divided by F A C sqrt(F v D / RT), which leaves the bare factor 0.4463.
    engine->m_dimensionless = 1;
    engine->m_capacitance = 10.0;  // left out of the dimensionless current
    ASSERT_EQ(RunOn(*engine), 1);
    EXPECT_NEAR(FindPeak(*engine, 0, 800, true).value, 0.4463, 0.4463 * 0.02);
}

TEST(CvSimClosedForm, IrreversiblePeakCurrentAndPotential)
{
    auto engine = Couple(1e-5);
    // Slow kinetics push the peak far below Eo, so the window reaches to -0.7 V; 1 V at 1 mV makes
    // the forward sweep 1000 points long.
    engine->m_initE = 0.3f;
    engine->m_highE = 0.3f;
    engine->m_lowE = -0.7f;
    ASSERT_EQ(RunOn(*engine), 1);
    const Peak peak = FindPeak(*engine, 0, 1000, true);
    const double alphaF = 0.5 * kF / (kR * kT);
    const double v = 0.1;
    const double expected = 0.4958 * kF * kArea * kBulk * std::sqrt(alphaF * v * kD);
    EXPECT_NEAR(peak.value / expected, 1.0, 0.03);
    // The peak moves with the logarithm of ko: a ko ten times smaller shifts it by ln(10) /
    // alphaF, about 118 mV more negative at 25 degrees.
    const double potential = -(1.0 / alphaF) * (0.780 + std::log(std::sqrt(kD) / 1e-5) + std::log(std::sqrt(alphaF * v)));
    EXPECT_NEAR(peak.potential, potential, 0.005);
}

TEST(CvSimClosedForm, SurfaceCoupleGivesSymmetricPeaksAtTheFormalPotential)
{
    auto engine = Couple(1e4);
    engine->m_system = 1;
    // For the surface system the concentration is an amount per area, so it is far smaller than a
    // bulk value.
    engine->m_conc[1] = 1e-10;
    ASSERT_EQ(RunOn(*engine), 1);
    const Peak cathodic = FindPeak(*engine, 0, 800, true);
    const Peak anodic = FindPeak(*engine, 800, 1600, false);
    const double v = 0.1;
    // The peak of an adsorbed couple grows with the scan rate itself, not with its square root.
    const double expected = kF * kF * kArea * 1e-10 * v / (4.0 * kR * kT);
    EXPECT_NEAR(cathodic.value / expected, 1.0, 0.02);
    EXPECT_NEAR(-anodic.value / expected, 1.0, 0.02);
    // The stored potentials are floats: 1 mV plus their rounding.
    EXPECT_NEAR(cathodic.potential, 0.0, 0.0010001);
    EXPECT_NEAR(anodic.potential, 0.0, 0.0010001);
    // Width at half height, from the points on either side of the cathodic peak.
    std::size_t left = cathodic.index;
    std::size_t right = cathodic.index;
    // Both walks stop at the first point at or below half height, so the measured width may be up
    // to two steps, 2 mV, too large. The ideal width is 3.53 RT/F = 90.6 mV, and the limits 0 and
    // 799 keep the walks inside the forward sweep.
    while (left > 0 && engine->m_y[left] > cathodic.value / 2.0) {
        --left;
    }
    while (right < 799 && engine->m_y[right] > cathodic.value / 2.0) {
        ++right;
    }
    EXPECT_NEAR(engine->m_x[left] - engine->m_x[right], 0.0906, 0.003);
}

TEST(CvSimClosedForm, DimensionlessSurfacePeakIsOneQuarter)
{
    auto engine = Couple(1e4);
    engine->m_system = 1;
    engine->m_conc[1] = 1e-10;
    engine->m_dimensionless = 1;
    ASSERT_EQ(RunOn(*engine), 1);
    // Dividing by F * F * A * v * (surface amount) / RT leaves the 1/4 of the closed form.
    EXPECT_NEAR(FindPeak(*engine, 0, 800, true).value, 0.25, 0.25 * 0.02);
}

TEST(CvSimClosedForm, ChargingCurrentFollowsTheScanDirection)
{
    auto engine = Couple(10.0);
    // An Eo this far below the window prevents any reduction, leaving the charging current C * v =
    // 1e-5 F * 0.1 V/s = 1e-6 A, positive on the way down.
    engine->m_e0[1] = -5.0;
    engine->m_capacitance = 10.0;
    ASSERT_EQ(RunOn(*engine), 1);
    EXPECT_NEAR(engine->m_y[400], 1e-6, 1e-9);
    EXPECT_NEAR(engine->m_y[1200], -1e-6, 1e-9);
}

TEST(CvSimClosedForm, FirstOrderStepsKeepTheTotalConcentrationEverywhere)
{
    auto engine = MakeEngine(u"ABC", {u"A+e=B", u"B=C"});
    engine->m_k0[1] = 1.0;
    engine->m_k0[2] = 5.0;
    engine->m_e0[2] = 2.0;
    engine->m_showProfiles = 1;
    ASSERT_EQ(RunOn(*engine), 1);
    // Concentrations are relative to the total. Both steps turn one molecule into one other, so
    // the sum stays 1, from the electrode out to the last grid point, which is included.
    for (int g = 0; g <= engine->m_gridCount; ++g) {
        const auto& c = engine->m_concNow[static_cast<std::size_t>(g)];
        EXPECT_NEAR(c[1] + c[2] + c[3], 1.0, 1e-9) << "grid point " << g;
    }
}

}  // namespace
