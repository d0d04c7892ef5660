// Automatic sensitivity against the simulated instrument: the instrument picks the converter range
// of every reading and sends it before the reading; a linear sweep over a resistor must come back
// as one straight line through five decades of current, each point scaled by its own range.

#include <cmath>
#include <cstdint>

#include "tests/run/SimRunFixture.h"

namespace {

constexpr int kPort = 11;
constexpr double kOhms = 10000.0;
constexpr std::int32_t kRange100uAPerVolt = 2;

class GainRangingRunTest : public SimRunFixture {
protected:
    GainRangingRunTest() : SimRunFixture(kPort)
    {
        engine.m_technique = 1;
        engine.m_autoSens = 1;
        engine.m_sensIndex = kRange100uAPerVolt;
        engine.m_initE = -0.5f;
        engine.m_finalE = 0.5f;
        engine.m_sweepSegments = 1.0f;
        engine.m_segments = 1.0f;
        engine.m_sampleInterval = 0.001f;
    }
};

TEST_F(GainRangingRunTest, ResistorGivesOneLineAcrossTheRanges)
{
    struct Case {
        float rate;
        std::int32_t mode;  // 4-byte readings at 0.1 V/s, 5-byte ones at 0.002 V/s
        const char* timeScale;
    };
    for (const Case& c : {Case{0.1f, 54, "--time-scale=100"}, Case{0.002f, 55, "--time-scale=4000"}}) {
        engine.m_scanRate = c.rate;
        g_hComPort->Close();
        instrument.reset();
        ASSERT_TRUE(RunAgainst({"--cell=resistor", "--resistance=10000", c.timeScale}));
        ASSERT_EQ(result, 1);
        EXPECT_EQ(engine.m_word.I(178), c.mode);
        ASSERT_EQ(engine.m_pointCount, 1000);
        // One line through all points; the current falls with the potential in the default sign
        // convention. Each reading averages the millivolt before its point.
        double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
        for (std::int32_t k = 0; k < engine.m_pointCount; ++k) {
            const double e = X(k) - 0.0005;
            sx += e;
            sy += Y(k);
            sxx += e * e;
            sxy += e * Y(k);
        }
        const double n = engine.m_pointCount;
        const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        const double intercept = (sy - slope * sx) / n;
        EXPECT_NEAR(slope, -1.0 / kOhms, 0.001 / kOhms) << c.rate;
        // The DAC's nearest code to the start potential lies 31 uV below it.
        EXPECT_NEAR(intercept, 0.0, 0.0001 / kOhms) << c.rate;
        for (std::int32_t k = 0; k < engine.m_pointCount; ++k) {
            const double e = X(k) - 0.0005;
            const double line = intercept + slope * e;
            if (std::fabs(e) >= 0.0015) {
                // 0.15 uA on the 1e-4 A/V range of the start would be lost in a converter step.
                ASSERT_NEAR(Y(k), line, 0.002 * std::fabs(line) + 2e-10) << c.rate << " E = " << e;
            }
        }
        // The last point, 50 uA, came on the 1e-4 A/V range.
        EXPECT_FLOAT_EQ(engine.m_word.F(RunSlot::kSensitivity1), 1e-4f);
    }
}

}  // namespace
