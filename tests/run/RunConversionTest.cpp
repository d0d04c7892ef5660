// Physical values to instrument words: DAC codes, increment codes, step timer words, ranges.

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "run/RunWordBlock.h"
#include "setup/CalibrationGlobals.h"
#include "tests/run/RunTestSupport.h"

namespace {

using ConversionTest = RunEngineTest;

TEST_F(ConversionTest, BipolarDacCodesOfTheWorkedPotentials)
{
    struct Case {
        float volts;
        std::int32_t code;
    };
    // The uncalibrated step is 5/32768 V, so 1 V gives 32768 + 6553.6 + 0.1 = 39321.7, truncated
    // to 39321. At 5 V the sum reaches 65536, one past the largest code, so it is held at 65535;
    // potentials below -5 V stop at 0.
    for (const Case& c : {Case{0.0f, 32768}, Case{1.0f, 39321}, Case{-1.0f, 26214}, Case{2.5f, 49152},
                          Case{-2.5f, 16384}, Case{5.0f, 65535}, Case{7.0f, 65535}, Case{-5.0f, 0},
                          Case{-9.0f, 0}}) {
        EXPECT_EQ(engine->PotentialCode(c.volts), c.code) << c.volts << " V";
    }
}

TEST_F(ConversionTest, BipolarCodeAppliesTheE1Calibration)
{
    // A gain of 2 doubles the volts per code, and the offset is added to the potential before the
    // division.
    g_dacOffset[0] = 0.01f;
    g_dacGain[0] = 2.0f;
    // 32768 + (E + o) / (L g) + 0.1 with E = 1 V: 32768 + 1.01 / 0.000305 = 36077.
    EXPECT_EQ(engine->PotentialCode(1.0f), 36077);
}

TEST_F(ConversionTest, UnipolarCodeCentresAt22937AndSwitchesTheStepSize)
{
    EXPECT_EQ(engine->PotentialCodeUnipolar(0.0f), 22937);
    // The conversion also leaves its step size, 5/65536 V, in the word block, so this slot has to
    // be read after a call. One volt is then 13107.2 codes, twice the bipolar figure less its
    // fraction.
    EXPECT_EQ(engine->m_word.F(RunSlot::kDacVoltsPerLsb), 0.0000762939453125f);
    EXPECT_EQ(engine->PotentialCodeUnipolar(1.0f), 22937 + 13107);
    EXPECT_EQ(engine->PotentialCodeUnipolar(-5.0f), 0);
}

TEST_F(ConversionTest, IncrementCodesAsSixteenDotSixteenFixedPoint)
{
    struct Case {
        float step;
        std::int32_t high;
        std::int32_t low;
    };
    // A step of 0.001 V is 6.5536 codes: 6 in the high word and 0.5536 * 65536 = 36280 in the low
    // one. Negative steps wrap at 2^32. The exact low word for -0.0001 V would be 22586, but
    // single precision holds only multiples of 256 at that size, which gives 22528.
    for (const Case& c : {Case{0.0001f, 0, 42949}, Case{0.001f, 6, 36280}, Case{-0.0001f, 65535, 22528},
                          Case{0.0f, 0, 0}}) {
        engine->SetIncrement(c.step);
        EXPECT_EQ(engine->m_word.I(RunSlot::kIncrementHigh), c.high) << c.step;
        EXPECT_EQ(engine->m_word.I(RunSlot::kIncrementLow), c.low) << c.step;
        // The second increment keeps the same code with its words the other way round.
        engine->SetSecondIncrement(c.step);
        EXPECT_EQ(engine->m_word.I(RunSlot::kCodeHigh), c.high) << c.step;
        EXPECT_EQ(engine->m_word.I(RunSlot::kCodeLow), c.low) << c.step;
    }
}

struct TimerCase {
    float period;
    std::int32_t reload;
    std::int32_t mode;
    std::int32_t divider;
};

class StepTimerTest : public RunEngineTest, public testing::WithParamInterface<TimerCase> {};

TEST_P(StepTimerTest, WorkedPeriods)
{
    const TimerCase c = GetParam();
    engine->SetStepTimer(c.period);
    EXPECT_EQ(engine->m_word.I(RunSlot::kTimerReload), c.reload);
    EXPECT_EQ(engine->m_word.I(RunSlot::kTimerMode), c.mode);
    EXPECT_EQ(engine->m_word.I(RunSlot::kTimerDivider), c.divider);
}

// Periods are in seconds at 20 million ticks each, and the reload is 65536 less the truncated
// count. 0.001 s is 20000 ticks, hence 45536. 0.1 s is too long even after the prescaler of 12, so
// mode 2 divides by 31: 2000000 / 31 = 64516, hence 1020. At 215 s mode 2 would need a divider
// above 65535, so mode 3 combines both.
INSTANTIATE_TEST_SUITE_P(Periods, StepTimerTest,
                         testing::Values(TimerCase{0.001f, 45536, 0, 1}, TimerCase{0.0032767f, 2, 0, 1},
                                         TimerCase{0.003277f, 65536 - 5461, 1, 1}, TimerCase{0.01f, 48870, 1, 1},
                                         TimerCase{0.1f, 1020, 2, 31}, TimerCase{1.0f, 177, 2, 306},
                                         TimerCase{215.0f, 4, 3, 5468}));

// The period the instrument realises from the words: it counts from the reload to 65536.
double RealisedPeriod(const RunWordBlock& word)
{
    const double count = 65536.0 - word.I(RunSlot::kTimerReload);
    const std::int32_t mode = word.I(RunSlot::kTimerMode);
    // Odd modes prescale by 12, and modes 2 and 3 use the divider word, so mode 3 applies both
    // factors.
    const double prescaler = mode == 1 || mode == 3 ? 12.0 : 1.0;
    const double divider = mode >= 2 ? word.I(RunSlot::kTimerDivider) : 1.0;
    return count * prescaler * divider / 20000000.0;
}

TEST_F(ConversionTest, TimerWordsRealiseEveryPeriodFrom50MicrosecondsTo2000Seconds)
{
    // Logarithmic sweep over the whole range with an irrational ratio, so that no decade is favoured.
    int checked = 0;
    for (double period = 50e-6; period <= 2000.0; period *= 1.0137) {
        // The checks compare with the float actually passed in, as rounding the double already
        // shifts the period slightly.
        const auto requested = static_cast<float>(period);
        engine->SetStepTimer(requested);
        const std::int32_t reload = engine->m_word.I(RunSlot::kTimerReload);
        const std::int32_t divider = engine->m_word.I(RunSlot::kTimerDivider);
        ASSERT_GE(reload, 0) << period;
        // A reload of 65536 would leave nothing to count and a period of zero.
        ASSERT_LT(reload, 65536) << period;
        ASSERT_GE(divider, 1) << period;
        ASSERT_LE(divider, 65535) << period;
        const double realised = RealisedPeriod(engine->m_word);
        // Truncation only shortens the period, by less than one tick of the divided clock.
        const std::int32_t mode = engine->m_word.I(RunSlot::kTimerMode);
        const double tick = (mode == 1 || mode == 3 ? 12.0 : 1.0) * (mode >= 2 ? divider : 1) / 20000000.0;
        EXPECT_LE(realised, requested * (1.0 + 1e-6)) << period;
        EXPECT_LT(requested - realised, tick * 1.01 + requested * 1e-6) << period;
        // The shortest period is the worst case: 50 microseconds is 1000 ticks, so losing one
        // costs up to 0.1 %, inside the 0.15 % allowed.
        EXPECT_NEAR(realised, requested, requested * 1.5e-3) << period;
        ++checked;
    }
    // The sweep makes nearly 1300 steps; this catches a changed range or ratio that would leave it
    // almost empty.
    EXPECT_GT(checked, 1000);
}

TEST_F(ConversionTest, TimerWordsOfAPeriodBeyondTheTimerAreTheLongestItCounts)
{
    engine->SetStepTimer(1e6f);
    EXPECT_EQ(engine->m_word.I(RunSlot::kTimerMode), 3);
    EXPECT_EQ(engine->m_word.I(RunSlot::kTimerDivider), 65535);
    // Reload 1 leaves 65535 counts, so the longest period is 65535 * 65535 * 12 / 20000000, about
    // 2577 s.
    EXPECT_EQ(engine->m_word.I(RunSlot::kTimerReload), 1);
}

TEST_F(ConversionTest, SensitivityIndexesToAmpsPerVolt)
{
    EXPECT_FLOAT_EQ(engine->SensIndexToAmpsPerVolt(0), 0.01f / 1.08f);
    EXPECT_FLOAT_EQ(engine->SensIndexToAmpsPerVolt(1), 0.001f / 1.05f);
    EXPECT_FLOAT_EQ(engine->Sens2IndexToAmpsPerVolt(0), 0.01f / 1.04f);
    EXPECT_FLOAT_EQ(engine->Sens2IndexToAmpsPerVolt(1), 0.001f / 1.05f);
    EXPECT_EQ(engine->SensIndexToAmpsPerVolt(2), 1e-4f);
    EXPECT_EQ(engine->SensIndexToAmpsPerVolt(8), 1e-10f);
    // Indexes outside the table, above or below, fall back to 1e-6.
    EXPECT_EQ(engine->SensIndexToAmpsPerVolt(9), 1e-6f);
    EXPECT_EQ(engine->Sens2IndexToAmpsPerVolt(-1), 1e-6f);
}

TEST_F(ConversionTest, SetE1SendsCommand3WithTheCodeAfterTheHandshake)
{
    ExpectHandshake();
    // The last word is the bipolar code of 1 V, the same 39321 that the engine must keep in its
    // word block.
    line.ExpectExchange(Words({3, 1, 39321}), {});
    engine->SetE1(1.0f);
    EXPECT_TRUE(line.ScriptFinished());
    EXPECT_TRUE(line.ScriptErrors().empty());
    EXPECT_EQ(engine->m_word.I(RunSlot::kE1Code), 39321);
    EXPECT_EQ(engine->m_word.I(RunSlot::kLinkOk), 1);
}

TEST_F(ConversionTest, PurgeAndStirSendOnlyOnAChangeOfState)
{
    engine->PurgeOff();
    engine->StirOff();
    EXPECT_TRUE(line.Transcript().empty());

    engine->m_stirLineLevel = 1;
    ExpectHandshake();
    line.ExpectExchange(Words({33, 1, 0}), {});
    engine->StirOn();
    // m_stirOn is already 1 here, so the script holds one exchange for the two calls.
    engine->StirOn();
    EXPECT_TRUE(line.ScriptFinished());
    EXPECT_EQ(engine->m_stirOn, 1);
}

TEST_F(ConversionTest, RotatorOffSendsNothingWhileTheRotatorIsOff)
{
    engine->RotatorOff();
    EXPECT_TRUE(line.Transcript().empty());

    engine->m_rdeRate = 2500.0f;
    ExpectHandshake();
    line.ExpectExchange(Words({8, 1, 16384}), {});
    engine->RotatorOn();
    EXPECT_TRUE(line.ScriptFinished());
    EXPECT_EQ(g_rotatorOn, 1);
}

}  // namespace
