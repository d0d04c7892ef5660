/*
 * Checks the start values that the model works out from a spectrum before a fit. A case draws a
 * small circuit and loads the spectrum of that same circuit, so the right answers are the values
 * it was drawn with. Where recovery is tested, the element values are overwritten after loading
 * and before EstimateStartValues, so a good result can only come from the data. Other cases use
 * such overwritten values as markers for what the estimate must leave alone. Values, bounds and
 * the saved copies of fixed parameters are then read straight from the element slots.
 */
#include <cmath>

#include "CircuitFitSupport.h"
#include "TestEnvironment.h"

using namespace circuit_test;

namespace {

void ExpectNoNonNumber(const CCircuitModel& model)
{
    // Starts at 3 to skip the terminals, and covers all parameter slots, including those that an
    // element's type does not use.
    for (std::int32_t k = 3; k <= model.m_elementCount; ++k) {
        const CircuitElement& element = model.m_elements[static_cast<std::size_t>(k)];
        for (std::size_t j = 0; j < CircuitElement::kParamSlots; ++j) {
            EXPECT_TRUE(std::isfinite(element.value[j])) << "slot " << k << " parameter " << j;
            EXPECT_TRUE(std::isfinite(element.lower[j]) && std::isfinite(element.upper[j])) << "slot " << k;
        }
    }
}

}  // namespace

TEST(CircuitEstimate, CircleRadiusOfThreePoints)
{
    const double r = 2.5;
    // Three points on the circle of radius 2.5 about (1, 2): at 0 and 90 degrees, and one radian
    // past 180 degrees.
    EXPECT_NEAR(CCircuitModel::CircleRadius(1 + r, 2, 1, 2 + r, 1 - r * std::cos(1.0), 2 - r * std::sin(1.0)), r, 1e-12);
    // Points on one line have no circle; the result is then exactly 1e20 instead of a division by
    // zero.
    EXPECT_EQ(CCircuitModel::CircleRadius(0, 0, 1, 1, 2, 2), 1e20);
}

TEST(CircuitEstimate, ParallelPairBetweenTheTerminalsFromItsSemicircle)
{
    auto model = NewModel();
    DrawParallelRc(*model, 1000.0f, 1e-6f);
    LoadOwnSpectrum(*model, DecadeGrid(12, true));
    // Changed only after the spectrum is loaded: the data still belong to 1000 and 1e-6, which the
    // estimate has to find again.
    model->m_elements[3].value[0] = 300.0f;
    model->m_elements[4].value[0] = 5e-5f;
    model->EstimateStartValues();
    const CircuitElement& r = model->m_elements[3];
    const CircuitElement& c = model->m_elements[4];
    EXPECT_LT(Relative(r.value[0], 1000.0), 1e-5) << r.value[0];
    EXPECT_LT(Relative(c.value[0], 1e-6), 1e-5) << c.value[0];
    // Values read from a semicircle get bounds 20 % either side, here about 800 to 1200 for the
    // resistor.
    EXPECT_FLOAT_EQ(r.lower[0], 0.8f * r.value[0]);
    EXPECT_FLOAT_EQ(r.upper[0], 1.2f * r.value[0]);
    EXPECT_FLOAT_EQ(c.lower[0], 0.8f * c.value[0]);
    EXPECT_FLOAT_EQ(c.upper[0], 1.2f * c.value[0]);
}

TEST(CircuitEstimate, AscendingDataNeverLeaveANonNumber)
{
    auto model = NewModel();
    DrawParallelRc(*model, 1000.0f, 1e-6f);
    // The false flag gives ascending frequencies, the reverse of the other cases. No accuracy is
    // asked here, only finite values and bounds.
    LoadOwnSpectrum(*model, DecadeGrid(12, false));
    model->EstimateStartValues();
    ExpectNoNonNumber(*model);
}

TEST(CircuitEstimate, TwoSemicirclesGoToTwoPairsInSlotOrder)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r1 = build.Add(1, 100.0f);
    const std::int32_t c1 = build.Add(2, 1e-6f);
    // The time constants are 100 * 1e-6 = 1e-4 s and 1000 * 1e-3 = 1 s, four decades apart, so the
    // two semicircles stand clear of each other.
    const std::int32_t r2 = build.Add(1, 1000.0f);
    const std::int32_t c2 = build.Add(2, 1e-3f);
    build.Wire(1, -r1);
    build.Wire(1, -c1);
    // A plain number is an element's end towards terminal 2 and a negative one its end towards
    // terminal 1. These four wires join both ends of the first pair to both of the second, making
    // one node.
    build.Wire(r1, -r2);
    build.Wire(r1, -c2);
    build.Wire(c1, -r2);
    build.Wire(c1, -c2);
    build.Wire(r2, -2);
    build.Wire(c2, -2);
    ReadyForFit(*model);
    LoadOwnSpectrum(*model, DecadeGrid(12, true));
    for (std::size_t k = 3; k <= 6; ++k) model->m_elements[k].value[0] = 0.5f;
    model->EstimateStartValues();
    EXPECT_LT(Relative(model->m_elements[3].value[0], 100.0), 0.05) << model->m_elements[3].value[0];
    EXPECT_LT(Relative(model->m_elements[4].value[0], 1e-6), 0.05) << model->m_elements[4].value[0];
    // The second recognised run may lie on either arc: the search marks only three points used.
    const float r2Value = model->m_elements[5].value[0];
    EXPECT_TRUE(Relative(r2Value, 100.0) < 0.05 || Relative(r2Value, 1000.0) < 0.05) << r2Value;
    EXPECT_FLOAT_EQ(model->m_elements[5].lower[0], 0.8f * r2Value);
    EXPECT_FLOAT_EQ(model->m_elements[6].lower[0], 0.8f * model->m_elements[6].value[0]);
}

TEST(CircuitEstimate, SeriesCapacitorFromTheLastFourEqualRealParts)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r = build.Add(1, 50.0f);
    const std::int32_t c = build.Add(2, 2e-5f);
    build.Wire(1, -r);
    build.Wire(r, -c);
    build.Wire(c, -2);
    ReadyForFit(*model);
    LoadOwnSpectrum(*model, DecadeGrid(12, true));
    // The real part of this series circuit is 50 at every frequency, so only the imaginary part,
    // -1 / (omega * C), can give the capacitor back.
    model->m_elements[4].value[0] = 0.3f;
    model->EstimateStartValues();
    const CircuitElement& cs = model->m_elements[4];
    EXPECT_LT(Relative(cs.value[0], 2e-5), 1e-5) << cs.value[0];
    // The bounds here are 0.5 % either side, far tighter than the 20 % of the semicircle
    // estimates.
    EXPECT_FLOAT_EQ(cs.lower[0], 0.995f * cs.value[0]);
    EXPECT_FLOAT_EQ(cs.upper[0], 1.005f * cs.value[0]);
    EXPECT_LT(Relative(model->m_elements[3].value[0], 50.0), 1e-5);
}

TEST(CircuitEstimate, GerischerCircuitGetsOnlyTheSeriesEstimates)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t rs = build.Add(1, 20.0f);
    const std::int32_t rp = build.Add(1, 1000.0f);
    const std::int32_t cp = build.Add(2, 1e-6f);
    const std::int32_t gi = build.Add(10, 1e-3f, 10.0f);
    build.Wire(1, -rs);
    build.Wire(rs, -rp);
    build.Wire(rs, -cp);
    build.Wire(rp, -gi);
    build.Wire(cp, -gi);
    build.Wire(gi, -2);
    ReadyForFit(*model);
    LoadOwnSpectrum(*model, DecadeGrid(12, true));
    // Markers unlike the drawn values: the series resistor in slot 3 must move away from its
    // marker, while the parallel pair in slots 4 and 5 must keep theirs exactly.
    model->m_elements[3].value[0] = 7.0f;
    model->m_elements[4].value[0] = 333.0f;
    model->m_elements[5].value[0] = 4e-6f;
    model->EstimateStartValues();
    EXPECT_NE(model->m_elements[3].value[0], 7.0f);
    EXPECT_EQ(model->m_elements[4].value[0], 333.0f);
    EXPECT_EQ(model->m_elements[5].value[0], 4e-6f);
    ExpectNoNonNumber(*model);
}

TEST(CircuitEstimate, FixedValuesComeBackAndRepeatedCallsAgree)
{
    auto model = NewModel();
    DrawParallelRc(*model, 1000.0f, 1e-6f);
    LoadOwnSpectrum(*model, DecadeGrid(12, true));
    model->m_elements[4].fixed[0] = 1;
    // The saved value differs from the drawn 1e-6, which shows that a fixed parameter is restored
    // from m_savedValues and not estimated from the data.
    model->m_savedValues[4][0] = 3e-6f;
    model->EstimateStartValues();
    EXPECT_EQ(model->m_elements[4].value[0], 3e-6f);
    EXPECT_EQ(model->m_elements[4].lower[0], 3e-6f);
    const float first = model->m_elements[3].value[0];
    // A different value before the second call must not matter: the estimate depends on the data,
    // so the result is the same to the last bit.
    model->m_elements[3].value[0] = 1.0f;
    model->EstimateStartValues();
    EXPECT_EQ(model->m_elements[3].value[0], first);
}

TEST(CircuitEstimate, WarburgWithoutConstantPhaseGetsDefaults)
{
    auto model = NewModel();
    DrawRandles(*model);
    ReadyForFit(*model);
    LoadOwnSpectrum(*model, DecadeGrid(12, true));
    model->EstimateStartValues();
    const CircuitElement& w = model->m_elements[6];
    EXPECT_EQ(w.value[1], 0.5f);
    // The Warburg element's lower bound lies 5 % below its value, and its second value stays at
    // one half.
    EXPECT_FLOAT_EQ(w.lower[0], 0.95f * w.value[0]);
    EXPECT_EQ(model->m_elements[4].value[0], 0.618f);  // the double-layer capacitor
    ExpectNoNonNumber(*model);
}
