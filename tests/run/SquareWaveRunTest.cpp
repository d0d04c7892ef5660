// Square-wave voltammetry end to end against the simulated instrument: the net peak of a
// reversible couple at the half-wave potential, the stored layout of difference, forward and
// reverse currents, and the two-channel layout with the polarity of channel 1 kept.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 10;
constexpr double kFaraday = 96485.332;
constexpr double kFOverRT = kFaraday / (8.314462618 * 298.15);
constexpr double kArea = 0.0707;
constexpr double kConcentration = 1e-7;
constexpr double kDiffusion = 1e-5;

// Net currents (forward minus reverse) of the square wave the loop asks for, on a reversible couple
// at E0 = 0 with only O in the bulk: for equal diffusion coefficients the surface stays at the
// Nernst ratio, so the current is the superposition of potential steps,
// i(t) = F A C sqrt(D / pi) sum_j dq_j / sqrt(t - t_j) with q = 1 / (1 + exp(F/RT E)), here averaged
// over the summed stretch at the end of each half period. Reduction currents are positive.
std::vector<double> SuperposedNetCurrents(double initE, double step, double a, double frequency, int points)
{
    const double half = 1.0 / (2.0 * frequency);
    const double window = 1.0 / (4.0 * frequency);
    std::vector<double> stepTimes;
    std::vector<double> stepSizes;
    double q = 0.0;
    std::vector<double> halves;
    for (int h = 0; h < 2 * points; ++h) {
        const double level = initE + step * (h / 2 + 1) + (h % 2 == 0 ? -a : a);
        const double next = 1.0 / (1.0 + std::exp(kFOverRT * level));
        stepTimes.push_back(h * half);
        stepSizes.push_back(next - q);
        q = next;
        const double t2 = (h + 1) * half;
        const double t1 = t2 - window;
        double mean = 0.0;
        for (std::size_t j = 0; j < stepTimes.size(); ++j) {
            mean += stepSizes[j] * 2.0 * (std::sqrt(t2 - stepTimes[j]) - std::sqrt(t1 - stepTimes[j])) / window;
        }
        halves.push_back(kFaraday * kArea * kConcentration * std::sqrt(kDiffusion / std::numbers::pi) * mean);
    }
    std::vector<double> net;
    for (int k = 0; k < points; ++k) {
        net.push_back(halves[2 * k + 1] - halves[2 * k]);
    }
    return net;
}

class SquareWaveRunTest : public SimRunFixture {
protected:
    SquareWaveRunTest() : SimRunFixture(kPort)
    {
        engine.m_technique = 8;
        engine.m_initE = 0.2f;
        engine.m_finalE = -0.2f;
        engine.m_incrE = 0.004f;
        engine.m_amplitude = 0.025f;
        engine.m_frequency = 25.0f;
    }

    bool RunCouple() { return RunAgainst({"--cell=couple", "--e0=0", "--concentration=1e-7", "--time-scale=20"}); }

    // Index of the largest value of Y[first .. first + count).
    std::int32_t PeakIndex(std::int32_t first, std::int32_t count) const
    {
        const auto begin = engine.m_yData.begin() + first;
        return static_cast<std::int32_t>(std::max_element(begin, begin + count) - begin);
    }
};

TEST_F(SquareWaveRunTest, NetPeakSitsAtTheHalfWavePotential)
{
    ASSERT_TRUE(RunCouple());
    const std::int32_t n = engine.m_pointCount;
    ASSERT_EQ(n, 100);
    EXPECT_FLOAT_EQ(X(0), 0.196f);
    EXPECT_NEAR(X(n - 1), -0.2f, 1e-6f);
    const std::int32_t peak = PeakIndex(0, n);
    EXPECT_NEAR(X(peak), 0.0, 0.004 + 1e-6);
    const std::vector<double> theory = SuperposedNetCurrents(0.2, -0.004, -0.025, 25.0, n);
    const double height = *std::max_element(theory.begin(), theory.end());
    EXPECT_NEAR(Y(peak), height, height * 0.03);
    // Forward and reverse follow the difference, each over the same potentials.
    for (std::int32_t k = 0; k < n; ++k) {
        EXPECT_EQ(X(n + k), X(k));
        EXPECT_EQ(X(2 * n + k), X(k));
        EXPECT_NEAR(Y(n + k) - Y(2 * n + k), Y(k), std::fabs(Y(k)) * 1e-5f + 1e-12f) << k;
    }
    // Going down through the reduction, the forward current leads and the reverse one turns anodic.
    EXPECT_GT(Y(n + peak), Y(peak) / 2.0f);
    EXPECT_LT(Y(2 * n + peak), 0.0f);
}

TEST_F(SquareWaveRunTest, TwoChannelsStoreSixSeriesWithChannelOneSignedAsOneChannelRuns)
{
    engine.m_e2Scan = 1;
    ASSERT_TRUE(RunCouple());
    const std::int32_t n = engine.m_pointCount;
    ASSERT_EQ(n, 100);
    // The same polarity switch (cathodic currents positive here) as the one-channel run.
    const std::int32_t peak = PeakIndex(0, n);
    EXPECT_NEAR(X(peak), 0.0, 0.004 + 1e-6);
    EXPECT_GT(Y(peak), 0.0f);
    for (std::int32_t k = 0; k < n; ++k) {
        for (std::int32_t series = 1; series <= 5; ++series) {
            EXPECT_EQ(X(series * n + k), X(k));
        }
        const float tolerance = std::fabs(Y(k)) * 0.01f + 1e-9f;
        EXPECT_NEAR(Y(n + k) - Y(2 * n + k), Y(k), tolerance) << k;
        // With the second electrode scanning, channel 2 holds its own difference: the simulated
        // collector sees half the current with the opposite sign.
        EXPECT_NEAR(Y(4 * n + k) - Y(5 * n + k), Y(3 * n + k), tolerance) << k;
        EXPECT_NEAR(Y(3 * n + k), -0.5f * Y(k), tolerance) << k;
    }
}

}  // namespace
