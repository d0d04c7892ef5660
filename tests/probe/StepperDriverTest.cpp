// The stepper-motor driver's arithmetic: step timing, increment, DAC, calibration and table words.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "probe/StepperDriver.h"

namespace {

namespace sd = StepperDriver;

// Pins the driver's pure arithmetic with no panel or line: physical values go in, and the integer
// words meant for the controller come out. The scalar tests use worked values at the edges of
// ranges and signs. The table tests check whole waveforms by spectrum, by second difference and by
// an exact formula. Step timing is the one calculation here that carries state, since its divider
// survives from call to call.
TEST(StepperDriver, StepTimingInItsThreeRanges)
{
    struct Case {
        float hertz;
        std::int32_t prescaler;
        std::int32_t reload;
        std::int32_t divider;
    };
    // The reloads fit 65536 minus a tick count cut to an integer. At 32767 Hz, 1e8 / 32767 =
    // 3051.8 gives 62485. At 20 Hz, 5000000 ticks need a divider of 77 to fit 16 bits, and 5000000
    // / 77 = 64935 gives 601.
    const Case cases[] = {
        {10000.0f, 0, 55536, 0},
        {32767.0f, 0, 62485, 0},
        {1000.0f, 1, 57203, 0},
        {20.0f, 2, 601, 77},
        {1.0f, 2, 6, 1526},
    };
    for (const Case& c : cases) {
        sd::StepTiming timing;
        sd::SetStepPeriod(1.0f / c.hertz, timing);
        EXPECT_EQ(timing.prescaler, c.prescaler) << c.hertz;
        EXPECT_EQ(timing.reload, c.reload) << c.hertz;
        EXPECT_EQ(timing.divider, c.divider) << c.hertz;
    }
    // The divider keeps its last value outside the third range.
    sd::StepTiming timing;
    // The slow setting must come first, as only the third range writes the divider.
    sd::SetStepPeriod(1.0f / 20.0f, timing);
    sd::SetStepPeriod(1.0f / 10000.0f, timing);
    EXPECT_EQ(timing.divider, 77);
}

TEST(StepperDriver, IncrementAndCalibrationWords)
{
    EXPECT_EQ(sd::IncrementWord(0.019f, 0), 19);
    EXPECT_EQ(sd::IncrementWord(0.019f, 2), 38);
    EXPECT_EQ(sd::IncrementWord(0.02f, 0), 20);
    EXPECT_EQ(sd::IncrementCount(-800.0f, 0.02f), 40000);
    EXPECT_EQ(sd::DacWord(2.5f), 32767);
    EXPECT_EQ(sd::DacWord(5.0f), 65535);
    EXPECT_EQ(sd::DacWord(0.0f), 0);
    EXPECT_EQ(sd::OffsetWord(0.0f), 0);
    // Negative offsets wrap around 65536: -0.05 * 65536 / 5 = -655.36, plus 65536, is cut to
    // 64880. Read back, 32768 is still positive and 32769 is the first negative word.
    EXPECT_EQ(sd::OffsetWord(-0.05f), 64880);
    EXPECT_EQ(sd::OffsetWord(0.05f), 655);
    EXPECT_FLOAT_EQ(sd::OffsetOfWord(32768), 2.5f);
    EXPECT_NEAR(sd::OffsetOfWord(32769), -2.49992f, 1e-5f);
    EXPECT_EQ(sd::GainWord(1.0f), 32768);
    EXPECT_FLOAT_EQ(sd::GainOfWord(32768), 1.0f);
    EXPECT_EQ(sd::TableWord((8.5f / 2 + 5.0f / 2) / 2), 44236);
    EXPECT_EQ(sd::TableWord(8.5f / 2 - 5.0f / 2), 22937);
    EXPECT_EQ(sd::TableWord((5.8f / 2 + 3.0f / 2) / 2), 28835);
    EXPECT_EQ(sd::TableWord(5.8f / 2 - 3.0f / 2), 18350);
}

TEST(StepperDriver, TheSineTableHasOneLineAtItsOwnFrequency)
{
    const std::vector<std::int32_t> table = sd::WaveformTable(sd::Waveform::Sine, 16000, 4.7f, 5.0f, 0.02f);
    ASSERT_EQ(table.size(), 16000u);
    EXPECT_EQ(table[0], 32768);
    // The peak is 2.5 + 2.35 = 4.85 V, and 4.85 * 65536 / 5 is cut to 63569.
    EXPECT_EQ(table[4000], 63569);
    EXPECT_EQ(table[12000], 1966);
    const double n = static_cast<double>(table.size());
    std::vector<double> magnitude;
    for (int k = 0; k < 40; ++k) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < table.size(); ++i) {
            sum += static_cast<double>(table[i] - 32768) * std::polar(1.0, -2.0 * M_PI * k * static_cast<double>(i) / n);
        }
        magnitude.push_back(std::abs(sum));
    }
    for (int k = 0; k < 40; ++k) {
        if (k != 1) {
            // Cutting to integers shifts the mean by about half a count, roughly 8000 over 16000
            // points; the limit is near 24600, so k = 0 passes too.
            EXPECT_LT(magnitude[k], 1e-4 * magnitude[1]) << k;
        }
    }
}

TEST(StepperDriver, TheTriangleIsLinearBetweenItsCorners)
{
    const std::vector<std::int32_t> table = sd::WaveformTable(sd::Waveform::Triangle, 10000, 4.7f, 5.0f, 0.0f);
    ASSERT_EQ(table.size(), 10000u);
    const int q = 2500;
    EXPECT_EQ(table[0], sd::TableWord(2.5f));
    EXPECT_EQ(table[q], sd::TableWord(2.5f + 2.35f));
    EXPECT_EQ(table[3 * q], sd::TableWord(2.5f - 2.35f));
    for (int i = 1; i + 1 < 4 * q; ++i) {
        if (i == q || i == 3 * q) {
            continue;
        }
        // The second difference of a straight line is zero; integer cutting can make it one. The
        // two corners are skipped because the slope turns there.
        const int second = table[i + 1] - 2 * table[i] + table[i - 1];
        EXPECT_LE(std::abs(second), 1) << i;
    }
}

TEST(StepperDriver, TheCorrectedSineFollowsItsFormulaInSinglePrecision)
{
    const int n = 16000;
    const float k = 0.014f;
    const std::vector<std::int32_t> table = sd::WaveformTable(sd::Waveform::CorrectedSine, n, 2.8f, 3.0f, k);
    const float pi = 3.1415927410125732f;
    for (int i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        const float inner = std::sin(2.0f * pi * fi / static_cast<float>(n / 4));
        const float phase = 2.0f * pi * (fi / static_cast<float>(n) + k * inner);
        const float v = std::sin(phase) * 2.8f / 2.0f + 1.5f;
        // The match is exact, so the driver's float operations and their order matter; double
        // precision could change the last digit.
        ASSERT_EQ(table[i], static_cast<std::int32_t>(v * 65536.0f / 5.0f + 0.001f)) << i;
    }
}

}  // namespace
