// Chronoamperometry and chronocoulometry end to end against the simulated instrument: a Cottrell
// step keeps i sqrt(t) constant, the charge follows Anson's equation, and the two-channel run
// leaves channel 2 behind channel 1 on a repeated time axis.

#include <cmath>
#include <numbers>

#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 7;
constexpr double kFaraday = 96485.332;
constexpr double kArea = 0.0707;
constexpr double kConcentration = 1e-7;
constexpr double kDiffusion = 1e-5;
// n F A C sqrt(D / pi): the Cottrell current times sqrt(t), A s^0.5.
const double kCottrell = kFaraday * kArea * kConcentration * std::sqrt(kDiffusion / std::numbers::pi);

class ChronoRunTest : public SimRunFixture {
protected:
    ChronoRunTest() : SimRunFixture(kPort)
    {
        engine.m_technique = 4;
        engine.m_initE = 0.0f;
        engine.m_highE = 0.0f;
        engine.m_lowE = -0.5f;
        engine.m_finalE = -0.5f;
        engine.m_initPolarity = 0.0f;
        engine.m_pulseWidth = 0.5f;
        engine.m_segments = 1.0f;
        engine.m_sampleInterval = 0.001f;
    }

    bool RunCottrell() { return RunAgainst({"--cell=cottrell", "--concentration=1e-7", "--time-scale=50"}); }
};

TEST_F(ChronoRunTest, CottrellStepKeepsCurrentTimesRootTimeConstant)
{
    ASSERT_TRUE(RunCottrell());
    EXPECT_EQ(result, 1);
    ASSERT_EQ(engine.m_pointCount, 500);
    EXPECT_EQ(engine.m_segmentCount, 500);
    for (std::int32_t k = 9; k < engine.m_pointCount; ++k) {
        EXPECT_FLOAT_EQ(X(k), static_cast<float>(k + 1) * engine.m_sampleIntervalUsed) << k;
        const double product = Y(k) * std::sqrt(static_cast<double>(X(k)));
        ASSERT_NEAR(product, kCottrell, kCottrell * 0.01) << "t = " << X(k);
    }
}

TEST_F(ChronoRunTest, ChargeFollowsAnsonsEquation)
{
    engine.m_technique = 5;
    ASSERT_TRUE(RunCottrell());
    ASSERT_EQ(engine.m_pointCount, 500);
    // Q = 2 n F A C sqrt(D t / pi) plus a constant: a line in sqrt(t) of slope 2 kCottrell. The
    // charge is the inverted converter reading whatever the current convention: a reduction
    // counts positive.
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    const std::int32_t first = 9;
    const double n = engine.m_pointCount - first;
    for (std::int32_t k = first; k < engine.m_pointCount; ++k) {
        const double root = std::sqrt(static_cast<double>(X(k)));
        sx += root;
        sy += Y(k);
        sxx += root * root;
        sxy += root * Y(k);
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    EXPECT_NEAR(slope, 2.0 * kCottrell, 2.0 * kCottrell * 0.01);
    EXPECT_GT(Y(engine.m_pointCount - 1), Y(first));
}

TEST_F(ChronoRunTest, TwoChannelsFollowEachOtherOnARepeatedTimeAxis)
{
    engine.m_e2On = 1;
    ASSERT_TRUE(RunCottrell());
    const std::int32_t n = engine.m_pointCount;
    ASSERT_EQ(n, 500);
    EXPECT_EQ(engine.m_dualChannelData, 1);
    for (std::int32_t k = 9; k < n; ++k) {
        EXPECT_EQ(X(n + k), X(k));
        // The simulated collector returns half the current with the opposite sign.
        ASSERT_NEAR(Y(n + k), -0.5f * Y(k), std::fabs(Y(k)) * 0.01f + 1e-9f) << k;
    }
}

}  // namespace
