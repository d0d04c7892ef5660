/*
 * Checks the pure arithmetic behind the stepper and piezo commands, without a stage or a panel.
 * Micrometres become whole nanometre counts, a table address and a period count become a position
 * again, and piezo readings become a gain, a target and a range word. The expected values are
 * exact, since these counts go into the frames, and a change of precision or rounding shows up as
 * a difference of one or more.
 */
#include <gtest/gtest.h>

#include "probe/PiezoCalibration.h"
#include "probe/StepperArithmetic.h"

namespace {

namespace sa = StepperArithmetic;

// Counts are cut, not rounded, and the sign of a distance is dropped: -100 and 100 um both give
// 99999. Type 2 doubles before the cut, so 100 gives 199999 and not 2 * 99999.
TEST(StepperArithmetic, CountsKeepTheirOwnPrecision)
{
    struct Case {
        const char* what;
        std::int32_t count;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"100 um distance", sa::MoveDistanceCount(100.0, 0), 99999},
        {"-100 um distance", sa::MoveDistanceCount(-100.0, 0), 99999},
        {"25000 um distance", sa::MoveDistanceCount(25000.0, 0), 24999998},
        {"0.05 um distance", sa::MoveDistanceCount(0.05, 0), 50},
        {"200 um/s speed", sa::MoveSpeedCount(200.0, 0), 199999},
        {"0.1 um/s speed", sa::MoveSpeedCount(0.1, 0), 100},
        {"1500 um/s speed", sa::MoveSpeedCount(1500.0f, 1), 1499999},
        {"homing distance", sa::SearchCount(55000.0f, 0), 54999996},
        {"homing distance, type 2", sa::SearchCount(55000.0f, 2), 109999992},
        {"first search speed", sa::SearchCount(100.0f, 0), 99999},
        {"first search distance", sa::SearchCount(5000.0f, 0), 5000000},
        {"near search speed", sa::SearchCount(20.0f, 0), 20000},
        {"near search distance", sa::SearchCount(200.0f, 0), 199999},
        {"first search speed, type 2", sa::SearchCount(100.0f, 2), 199999},
        {"first search distance, type 2", sa::SearchCount(5000.0f, 2), 10000000},
        {"near search speed, type 2", sa::SearchCount(20.0f, 2), 40000},
        {"near search distance, type 2", sa::SearchCount(200.0f, 2), 399999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.count, c.expected) << c.what;
    }
}

// A step longer than the move: 1499999 halves six times to fit 15 bits, a step of 64 > 50.
TEST(StepperArithmetic, TheSmallestStepCheckComparesTheStepWithTheDistance)
{
    EXPECT_TRUE(sa::StepLongerThanMove(1499999, 50));
    EXPECT_FALSE(sa::StepLongerThanMove(1499999, 65));
    EXPECT_FALSE(sa::StepLongerThanMove(100, 50));
    EXPECT_TRUE(sa::StepLongerThanMove(32767, 1));
    EXPECT_FALSE(sa::StepLongerThanMove(32767, 2));
    EXPECT_TRUE(sa::StepLongerThanMove(32768, 2));
    EXPECT_FALSE(sa::StepLongerThanMove(32768, 3));
}

// Two address units above 32768 are 1 nm, and the period count is signed 16-bit, so 65535 means
// one period back, -16 um. Fourth case: 1562 * 16 um + 7.998 um = 24999.998. Type 2 halves the
// result: 10001 nm gives 5.0005 um.
TEST(StepperArithmetic, PositionsFromAddressAndPeriodCount)
{
    struct Case {
        int address, count;
        double period;
        int type;
        double um;
    };
    const Case cases[] = {
        {32768, 0, 16000.0, 0, 0.0},
        {32770, 1, 10000.0, 2, 5.0005},
        {32768, 65535, 16000.0, 0, -16.0},
        {32768 + 2 * 7998, 1562, 16000.0, 0, 24999.998},
        {32770, 0, 16000.0, 1, 0.001},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(sa::PositionUm(c.address, c.count, c.period, c.type), c.um, 1e-9) << c.address << " " << c.count;
    }
}

TEST(PiezoCalibration, GainTargetAndRangeWord)
{
    EXPECT_EQ(PiezoCalibration::Gain(1000000.0f, 6000000.0f), 773u);
    // Half of the 100 um range lands halfway between the readings: 1000000 + 0.5 * 5000000. Split
    // into words, 53 * 65536 + 26592 = 3500000.
    const std::int32_t target = PiezoCalibration::Target(1000000.0f, 6000000.0f, 100.0f, 50.0f);
    EXPECT_EQ(target, 3500000);
    EXPECT_EQ(target & 0xFFFF, 26592);
    EXPECT_EQ(target >> 16, 53);
    // The range word counts hundredths: 86.37 gives 8637.
    EXPECT_EQ(PiezoCalibration::RangeWord(86.0f), 8600);
    EXPECT_EQ(PiezoCalibration::RangeWord(86.37f), 8637);
    EXPECT_FALSE(PiezoCalibration::SpanUsable(5.0f, 5.0f));
}

}  // namespace
