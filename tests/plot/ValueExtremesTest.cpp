#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "plot/ValueExtremes.h"

namespace {

constexpr std::int64_t kLong = 3'000'000;  // scanned in parts
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Extremes {
    float min;
    float max;
};

Extremes SinglePass(const std::vector<float>& values, std::int64_t from, std::int64_t end)
{
    Extremes e{values[static_cast<std::size_t>(from)], values[static_cast<std::size_t>(from)]};
    for (std::int64_t i = from; i < end; ++i) {
        const float v = values[static_cast<std::size_t>(i)];
        if (e.min > v) e.min = v;
        if (e.max < v) e.max = v;
    }
    return e;
}

void ExpectSameAsSinglePass(const std::vector<float>& values, std::int64_t from, std::int64_t end)
{
    const Extremes expected = SinglePass(values, from, end);
    float min = values[static_cast<std::size_t>(from)];
    float max = min;
    ScanExtremes(values.data(), from, end, min, max);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(min), std::bit_cast<std::uint32_t>(expected.min)) << min;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(max), std::bit_cast<std::uint32_t>(expected.max)) << max;
}

std::vector<float> Wave(std::int64_t count)
{
    std::vector<float> values(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        values[static_cast<std::size_t>(i)] = std::sin(static_cast<float>(i) * 1e-4f);
    return values;
}

}  // namespace

// The parts of a long scan join to the values of the single pass, whatever the parts start with.
TEST(ValueExtremes, PartsGiveTheSinglePassValuesAndTieRules)
{
    {
        SCOPED_TRACE("a smooth curve, long and short ranges");
        const std::vector<float> values = Wave(kLong);
        ExpectSameAsSinglePass(values, 0, kLong);
        ExpectSameAsSinglePass(values, 12345, kLong - 777);
        ExpectSameAsSinglePass(values, 10, 1000);
    }
    {
        SCOPED_TRACE("zeros of both signs: the first one found stays");
        std::vector<float> values(static_cast<std::size_t>(kLong), 0.0f);
        for (std::int64_t i = kLong / 2; i < kLong; ++i) values[static_cast<std::size_t>(i)] = -0.0f;
        ExpectSameAsSinglePass(values, 0, kLong);
        ExpectSameAsSinglePass(values, kLong / 2, kLong);
        values[static_cast<std::size_t>(kLong / 3)] = -0.0f;
        ExpectSameAsSinglePass(values, 1, kLong);
    }
    {
        SCOPED_TRACE("not-a-numbers filling whole parts, at the start and among numbers; infinities");
        std::vector<float> values = Wave(kLong);
        for (std::int64_t i = kLong / 4; i < kLong / 2; ++i) values[static_cast<std::size_t>(i)] = kNaN;
        for (std::int64_t i = 0; i < kLong; i += 99'991) values[static_cast<std::size_t>(i)] = kNaN;
        ExpectSameAsSinglePass(values, 0, kLong);  // starts on a not-a-number: it stays
        ExpectSameAsSinglePass(values, 1, kLong);
        values[static_cast<std::size_t>(kLong - 5)] = kInf;
        values[static_cast<std::size_t>(kLong / 5)] = -kInf;
        ExpectSameAsSinglePass(values, 1, kLong);
        std::vector<float> infinities(static_cast<std::size_t>(kLong), kInf);
        ExpectSameAsSinglePass(infinities, 0, kLong);
    }
}
