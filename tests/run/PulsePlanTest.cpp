// The pulse voltammetries' set-up: point counts bounded by the buffers, the signed step, the
// reading width of the sample width, and the pulse, return and first-potential codes.

#include <cstdint>

#include <gtest/gtest.h>

#include "run/RunEngine.h"
#include "run/RunWordBlock.h"

namespace {

// Checks the words that the pulse set-up computes, with no line opened and no run started. Each
// test gives the potentials through Scan, which returns the same engine so that PlanPulse can be
// chained, and the tests of pulse codes then call the code set-up on that planned engine. Expected
// codes come from a second engine's SetIncrement, PotentialCode and SetStepTimer. These tests
// therefore prove which value lands in which word, not that the encoding itself is right.
CRunEngine& Scan(CRunEngine& engine, float initE, float finalE, float increment)
{
    engine.m_initE = initE;
    engine.m_finalE = finalE;
    engine.m_incrE = increment;
    return engine;
}

TEST(PulsePlanTest, PointCountsAreBoundedAndAZeroStepScansNothing)
{
    struct Case {
        const char* name;
        float initE, finalE, increment;
        bool dual;
        // -2 stands for half the capacity, because channel two's points are stored behind channel
        // one's in the same arrays.
        std::int32_t points;  // -1: the buffer's capacity
    };
    // 0.5 V in 4 mV steps is 125 points. A zero increment must give 0 rather than a division by
    // zero, and 2 V in 1e-8 V steps asks for 200 million points, so the buffer size decides.
    const Case cases[] = {
        {"whole steps", 0.0f, 0.5f, 0.004f, false, 125},
        {"equal potentials", 0.2f, 0.2f, 0.004f, false, 0},
        {"zero increment", 0.0f, 0.5f, 0.0f, false, 0},
        {"tiny increment", -1.0f, 1.0f, 1e-8f, false, -1},
        {"tiny increment, two channels", -1.0f, 1.0f, 1e-8f, true, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRunEngine engine;
        Scan(engine, c.initE, c.finalE, c.increment).PlanPulse(c.dual);
        // A point needs a place in both arrays, so the smaller one sets the limit.
        const auto capacity = static_cast<std::int32_t>(std::min(engine.m_xData.size(), engine.m_yData.size()));
        const std::int32_t expected = c.points == -1 ? capacity : c.points == -2 ? capacity / 2 : c.points;
        EXPECT_EQ(engine.m_word.I(175), expected);
    }
}

// The increment is given as a positive size and takes its sign from the direction from initial to
// final potential; equal potentials keep it positive.
TEST(PulsePlanTest, StepIsSignedByTheScanDirection)
{
    CRunEngine down;
    Scan(down, 0.5f, 0.0f, 0.01f).PlanPulse(false);
    EXPECT_FLOAT_EQ(down.m_sampleIntervalUsed, -0.01f);
    CRunEngine level;
    Scan(level, 0.1f, 0.1f, 0.01f).PlanPulse(false);
    EXPECT_FLOAT_EQ(level.m_sampleIntervalUsed, 0.01f);
}

// The counts fit one sample every 3 us, or every 6 us with two channels: 0.2 s / 3 us = 66666 and
// 0.5 s / 6 us = 83333. More samples need a wider sum, so the width grows from 3 to 4 between 254
// and 256 samples and is 5 at 66666. Two channels add 20, as in 25 and 23.
TEST(PulsePlanTest, ReadingWidthFollowsTheSamplesInTheSampleWidth)
{
    struct Case {
        float sampleWidth;
        bool dual;
        std::int32_t width;
        std::int32_t samples;
    };
    for (const Case& c : {Case{0.0007649f, false, 3, 254}, Case{0.000768f, false, 4, 256},
                          Case{0.2f, false, 5, 66666}, Case{0.5f, true, 25, 83333}, Case{0.001f, true, 23, 166}}) {
        CRunEngine engine;
        engine.m_sampleWidth = c.sampleWidth;
        Scan(engine, 0.0f, 0.1f, 0.01f).PlanPulse(c.dual);
        EXPECT_EQ(engine.m_word.I(178), c.width) << c.sampleWidth;
        // The count is split into a high and a low word: 66666 is 1 x 65536 + 1130.
        const std::int32_t samples = engine.m_word.I(173) * 65536 + engine.m_word.I(172);
        // The quotient may round to either side of a whole number, hence the tolerance of one
        // sample.
        EXPECT_NEAR(samples, c.samples, 1) << c.sampleWidth;
        EXPECT_FLOAT_EQ(engine.m_word.F(RunSlot::kSamplesPerPoint), static_cast<float>(samples));
    }
}

// Each cycle pulses by -0.05 V and returns by +0.04 V, a net move of one -0.01 V step. The first
// base is already one step along, at 0.49 V.
TEST(PulsePlanTest, DifferentialPulseDownTheAxisPulsesDownAndReturnsUp)
{
    CRunEngine engine;
    engine.m_technique = 6;
    engine.m_amplitude = 0.05f;
    Scan(engine, 0.5f, 0.0f, 0.01f).PlanPulse(false);
    engine.SetDpvNpvCodes();
    CRunEngine reference;
    reference.SetIncrement(-0.05f);
    EXPECT_EQ(engine.m_word.I(126), reference.m_word.I(RunSlot::kIncrementLow));
    EXPECT_EQ(engine.m_word.I(127), reference.m_word.I(RunSlot::kIncrementHigh));
    // This overwrites the reference's increment words, so the pulse had to be compared first.
    reference.SetIncrement(0.04f);
    EXPECT_EQ(engine.m_word.I(RunSlot::kIncrementLow), reference.m_word.I(RunSlot::kIncrementLow));
    EXPECT_EQ(engine.m_word.I(RunSlot::kIncrementHigh), reference.m_word.I(RunSlot::kIncrementHigh));
    EXPECT_EQ(engine.m_word.I(RunSlot::kE1Code), reference.PotentialCode(0.49f));
    EXPECT_EQ(engine.m_word.I(179), 0);
}

// Here the pulse words and the increment words both carry the plain 0.02 V step, and the first
// code is the initial potential itself, without the step that the differential pulse adds.
TEST(PulsePlanTest, NormalPulseStartsAtInitialPotentialAndStepsBothCodes)
{
    CRunEngine engine;
    engine.m_technique = 7;
    Scan(engine, -0.2f, 0.3f, 0.02f).PlanPulse(false);
    engine.SetDpvNpvCodes();
    CRunEngine reference;
    reference.SetIncrement(0.02f);
    EXPECT_EQ(engine.m_word.I(126), reference.m_word.I(RunSlot::kIncrementLow));
    EXPECT_EQ(engine.m_word.I(127), reference.m_word.I(RunSlot::kIncrementHigh));
    EXPECT_EQ(engine.m_word.I(RunSlot::kIncrementLow), reference.m_word.I(RunSlot::kIncrementLow));
    EXPECT_EQ(engine.m_word.I(RunSlot::kE1Code), reference.PotentialCode(-0.2f));
    EXPECT_EQ(engine.m_word.I(179), 1);
}

TEST(PulsePlanTest, DifferentialNormalPulseDownwardsPulsesBelowTheBase)
{
    CRunEngine engine;
    engine.m_amplitude = 0.05f;
    engine.m_pulsePeriod = 1.0f;
    engine.m_pulseWidth = 0.1f;
    engine.m_pulseWidth2 = 0.1f;
    engine.m_sampleWidth = 0.02f;
    Scan(engine, 0.4f, -0.1f, 0.01f).PlanPulse(false);
    engine.SetDnpvCodes();
    CRunEngine reference;
    EXPECT_FLOAT_EQ(engine.m_sampleIntervalUsed, -0.01f);
    EXPECT_EQ(engine.m_word.I(126), reference.PotentialCode(0.4f));
    EXPECT_EQ(engine.m_word.I(127), reference.PotentialCode(0.4f));
    // A positive amplitude follows the scan direction, so going down the second pulse lies at 0.4
    // - 0.05 = 0.35 V.
    EXPECT_EQ(engine.m_word.I(128), reference.PotentialCode(0.35f));
    reference.SetIncrement(-0.01f);
    EXPECT_EQ(engine.m_word.I(RunSlot::kIncrementLow), reference.m_word.I(RunSlot::kIncrementLow));
    // The four timer intervals: base, first pulse less sampling, second pulse less sampling, sampling.
    for (const auto& [k, period] : {std::pair{0, 0.8f}, std::pair{1, 0.08f}, std::pair{2, 0.08f}, std::pair{3, 0.02f}}) {
        // The base is what both pulses leave of the period, 1.0 - 0.1 - 0.1 = 0.8 s, and each
        // pulse gives up its sampling time, 0.1 - 0.02 = 0.08 s. Each pass overwrites the
        // reference's reload and mode words, so both are compared before the next.
        reference.SetStepTimer(period);
        EXPECT_EQ(engine.m_word.I(190 + k), reference.m_word.I(RunSlot::kTimerReload)) << k;
        EXPECT_EQ(engine.m_word.I(202 + k), reference.m_word.I(RunSlot::kTimerMode)) << k;
    }
}

}  // namespace
