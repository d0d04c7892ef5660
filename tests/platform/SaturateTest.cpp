#include <gtest/gtest.h>

#include <cmath>

#include "platform/Saturate.h"

namespace {

TEST(SaturateTest, IntegerPartSaturatesAndNaNIsZero)
{
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {2147483647.9, 2147483647},
        {3e9, 2147483647},
        {-3e9, -2147483647 - 1},
        {HUGE_VAL, 2147483647},
        {-HUGE_VAL, -2147483647 - 1},
        {std::nan(""), 0},
    };
    for (const auto& testCase : cases) EXPECT_EQ(plat::SaturateToInt(testCase.value), testCase.expected) << testCase.value;
}

}  // namespace
