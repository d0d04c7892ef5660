// Pulse voltammetries end to end against the simulated instrument: the differential pulse peak of
// a reversible couple, the normal pulse plateau at the Cottrell current of the sampling time, and
// the two-channel layout.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 9;
constexpr double kFaraday = 96485.332;
constexpr double kFOverRT = kFaraday / (8.314462618 * 298.15);
constexpr double kArea = 0.0707;
constexpr double kConcentration = 1e-7;
constexpr double kDiffusion = 1e-5;

// n F A C sqrt(D / (pi t)).
double CottrellAt(double seconds)
{
    return kFaraday * kArea * kConcentration * std::sqrt(kDiffusion / (std::numbers::pi * seconds));
}

class PulseRunTest : public SimRunFixture {
protected:
    PulseRunTest() : SimRunFixture(kPort)
    {
        engine.m_initE = 0.25f;
        engine.m_finalE = -0.25f;
        engine.m_incrE = 0.01f;
        engine.m_amplitude = 0.05f;
        engine.m_pulseWidth = 0.05f;
        engine.m_pulsePeriod = 0.1f;
        engine.m_sampleWidth = 0.001f;
    }

    bool RunCouple() { return RunAgainst({"--cell=couple", "--e0=0", "--concentration=1e-7", "--time-scale=20"}); }

    std::int32_t PeakIndex() const
    {
        const auto begin = engine.m_yData.begin();
        return static_cast<std::int32_t>(std::max_element(begin, begin + engine.m_pointCount) - begin);
    }
};

TEST_F(PulseRunTest, DifferentialPulsePeakSitsHalfAPulseFromTheHalfWavePotential)
{
    engine.m_technique = 6;
    // A base long against the pulse, as the theory of the peak assumes.
    engine.m_pulsePeriod = 0.5f;
    engine.m_incrE = 0.02f;
    engine.m_sampleWidth = 0.002f;
    ASSERT_TRUE(RunCouple());
    ASSERT_EQ(engine.m_pointCount, 25);
    EXPECT_FLOAT_EQ(X(0), 0.23f);
    EXPECT_FLOAT_EQ(X(24), -0.25f);
    // The pulse goes 50 mV down the scan: the peak is 25 mV above E1/2 (0 V).
    const std::int32_t peak = PeakIndex();
    EXPECT_NEAR(X(peak), 0.025, 0.02 + 1e-6);
    const double sigma = std::exp(kFOverRT * 0.05 / 2.0);
    const double height = CottrellAt(0.05) * (sigma - 1.0) / (sigma + 1.0);
    EXPECT_NEAR(Y(peak), height, height * 0.03);
}

TEST_F(PulseRunTest, NormalPulsePlateauIsTheCottrellCurrentAtTheSamplingTime)
{
    engine.m_technique = 7;
    engine.m_initE = 0.3f;
    engine.m_finalE = -0.3f;
    engine.m_incrE = 0.02f;
    engine.m_pulsePeriod = 0.5f;
    ASSERT_TRUE(RunCouple());
    ASSERT_EQ(engine.m_pointCount, 30);
    EXPECT_NEAR(Y(0), 0.0, CottrellAt(0.05) * 0.01);
    const double plateau = CottrellAt(0.05);
    EXPECT_NEAR(Y(29), plateau, plateau * 0.03);
}

TEST_F(PulseRunTest, TwoChannelsLeaveChannelTwoBehindChannelOne)
{
    engine.m_technique = 6;
    engine.m_e2On = 1;
    engine.m_initE = 0.1f;
    engine.m_finalE = -0.1f;
    engine.m_incrE = 0.02f;
    ASSERT_TRUE(RunCouple());
    const std::int32_t n = engine.m_pointCount;
    ASSERT_EQ(n, 10);
    for (std::int32_t k = 0; k < n; ++k) {
        EXPECT_EQ(X(n + k), X(k));
        // The simulated collector returns half the current with the opposite sign.
        EXPECT_NEAR(Y(n + k), -0.5f * Y(k), std::fabs(Y(k)) * 0.02f + 2e-9f) << k;
    }
}

}  // namespace
