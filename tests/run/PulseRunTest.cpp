// Pulse voltammetries end to end against the simulated instrument: the differential pulse peak of
// a reversible couple, the normal pulse plateau at the Cottrell current of the sampling time, the
// two-channel layout, and differential normal pulse through a resistor with one and two channels.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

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

    // Long bases cost the instrument's cell model most: a lower time scale keeps it ahead of the
    // engine's patience on a slow machine.
    bool RunCouple(int timeScale = 20)
    {
        return RunAgainst({"--cell=couple", "--e0=0", "--concentration=1e-7",
                           "--time-scale=" + std::to_string(timeScale)});
    }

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
    ASSERT_TRUE(RunCouple(10));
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
    engine.m_incrE = 0.05f;
    engine.m_pulsePeriod = 0.5f;
    ASSERT_TRUE(RunCouple(5));
    ASSERT_EQ(engine.m_pointCount, 12);
    EXPECT_NEAR(Y(0), 0.0, CottrellAt(0.05) * 0.01);
    const double plateau = CottrellAt(0.05);
    EXPECT_NEAR(Y(11), plateau, plateau * 0.03);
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

// Differential normal pulse down from 0.1 V to -0.1 V in 20 mV steps through 10 kOhm: the first
// pulse at each point's potential E, the second one amplitude further down the scan, so every
// point's current is the amplitude over the resistor.
struct DnpvCase {
    const char* name;
    float amplitude;
    std::int32_t e2On;
    std::int32_t e2Scan;
};

class DnpvRunTest : public SimRunFixture, public testing::WithParamInterface<DnpvCase> {
protected:
    static constexpr double kOhms = 10000.0;

    DnpvRunTest() : SimRunFixture(kPort)
    {
        engine.m_technique = 22;
        engine.m_initE = 0.1f;
        engine.m_finalE = -0.1f;
        engine.m_incrE = 0.02f;
        engine.m_amplitude = GetParam().amplitude;
        engine.m_pulsePeriod = 0.1f;
        engine.m_pulseWidth = 0.02f;
        engine.m_pulseWidth2 = 0.02f;
        engine.m_sampleWidth = 0.005f;
        engine.m_e2On = GetParam().e2On;
        engine.m_e2Scan = GetParam().e2Scan;
    }

    // The resistor's reduction current at a potential (positive for a reducing potential).
    static double Through(double volts) { return -volts / kOhms; }
};

TEST_P(DnpvRunTest, FirstPulseLessSecondPulseThenTheLoopStopsTheInstrument)
{
    const DnpvCase& c = GetParam();
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(RunAgainst({"--time-scale=20"}));
    const std::int32_t n = engine.m_pointCount;
    ASSERT_EQ(n, 10);
    EXPECT_FLOAT_EQ(X(9), -0.1f);
    const bool dual = c.e2On != 0 || c.e2Scan != 0;
    for (std::int32_t k = 0; k < n; ++k) {
        const double e = 0.1 - 0.02 * (k + 1);
        EXPECT_NEAR(X(k), e, 1e-6) << k;
        // The second pulse goes amplitude further down; its sign is not undone for a negative one.
        const double first = Through(e);
        const double second = Through(e - c.amplitude);
        const double difference = second - first;
        EXPECT_NEAR(Y(k), difference, 0.05 / kOhms * 0.01) << k;
        if (!dual) {
            continue;
        }
        EXPECT_EQ(X(n + k), X(k));
        // Channel 2 reads the simulated collector (half the current, opposite sign): its difference
        // while it scans, else the mean of its two readings.
        const double channel2 = c.e2Scan != 0 ? 0.5 * difference : (first + second) / 4.0;
        EXPECT_NEAR(Y(n + k), channel2, 0.05 / kOhms * 0.01) << k;
    }
    // The instrument pulses on until the loop stops it: ESC, the stop delay, ESC.
    EXPECT_TRUE(instrument->WaitForLog([](const std::vector<std::string>& lines) {
        return SimInstrumentProcess::Count(lines, "control 1B") == 2;
    }));
}

INSTANTIATE_TEST_SUITE_P(Channels, DnpvRunTest,
                         testing::Values(DnpvCase{"one channel", 0.05f, 0, 0},
                                         DnpvCase{"second electrode scanning", 0.05f, 0, 1},
                                         DnpvCase{"second electrode held, negative amplitude", -0.05f, 1, 0}),
                         [](const testing::TestParamInfo<DnpvCase>& info) { return std::to_string(info.index); });

}  // namespace
