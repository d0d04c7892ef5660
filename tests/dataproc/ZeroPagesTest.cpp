#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "dataproc/DataArray.h"
#include "dataproc/ZeroPages.h"

namespace {

constexpr std::size_t kLarge = std::size_t{1} << 20;  // 4 MiB: mapped
constexpr std::size_t kSmall = 1000;                  // from the heap
constexpr std::size_t kLong = 5 * kLarge + 123;       // copied in parts on the worker threads

bool AllZero(const DataArray& values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return v == 0.0f; });
}

}  // namespace

TEST(ZeroPages, NewDataArrayReadsZeroWithoutTouchingItsPages)
{
    const DataArray values(kLarge);
    EXPECT_EQ(zero_pages::TouchedBytes(values.data(), kLarge * sizeof(float)), 0u);
    EXPECT_TRUE(AllZero(values));
}

TEST(ZeroPages, TouchedBytesReachesTheLastWrittenPage)
{
    DataArray values(kLarge);
    values[123'456] = 1.0f;
    const std::size_t touched = zero_pages::TouchedBytes(values.data(), kLarge * sizeof(float));
    EXPECT_GE(touched, 123'457 * sizeof(float));
    EXPECT_LT(touched, kLarge * sizeof(float));  // whole pages, not the untouched rest
}

// Every case must end as std::copy_n leaves it: the source's values everywhere, the destination's
// stale values past the source's written part cleared.
TEST(ZeroPages, CopyFloatsEqualsAPlainCopy)
{
    struct Case {
        const char* name;
        std::size_t size;
        std::vector<std::size_t> sourceWrites;
        std::vector<std::size_t> staleWrites;
    };
    const std::vector<Case> cases = {
        {"nothing written", kLarge, {}, {}},
        {"source start only", kLarge, {0, 999}, {}},
        {"source start, destination full of stale values further on", kLarge, {0, 999}, {5000, 700'000, kLarge - 1}},
        {"source in the middle only", kLarge, {400'000}, {10}},
        {"source last value", kLarge, {kLarge - 1}, {0}},
        {"small arrays", kSmall, {3}, {7, kSmall - 1}},
        {"long arrays, parts to the last value", kLong, {17, 3'000'001, kLong - 1}, {kLong - 2}},
        {"long arrays, the source's run ending inside a part", kLong, {4'500'000}, {4'500'001, kLong - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataArray from(c.size);
        DataArray to(c.size);
        for (std::size_t i : c.sourceWrites) from[i] = static_cast<float>(i) + 0.5f;
        for (std::size_t i : c.staleWrites) to[i] = -1.0f;
        zero_pages::CopyFloats(from.data(), c.size, to.data());
        EXPECT_TRUE(std::equal(from.begin(), from.end(), to.begin()));
    }
}

TEST(ZeroPages, CopyFloatsStopsAtTheCount)
{
    DataArray from(kLarge);
    DataArray to(kLarge);
    from[10] = 1.0f, from[20] = 2.0f;
    to[20] = 9.0f, to[kLarge - 1] = 9.0f;
    zero_pages::CopyFloats(from.data(), 15, to.data());
    EXPECT_EQ(to[10], 1.0f);
    EXPECT_EQ(to[20], 9.0f);
    EXPECT_EQ(to[kLarge - 1], 9.0f);
}

// The touch before a long load: fresh arrays end touched and still zero, an array holding values
// keeps them, and a short count touches nothing.
TEST(ZeroPages, TouchFreshInPartsTouchesOnlyFreshArrays)
{
    DataArray fresh(kLong);
    DataArray written(kLong);
    written[10] = 2.5f;
    written[kLarge] = -1.0f;
    zero_pages::TouchFreshInParts({fresh.data(), written.data()}, kLong - 5);
    EXPECT_GE(zero_pages::TouchedBytes(fresh.data(), kLong * sizeof(float)), (kLong - 5) * sizeof(float));
    EXPECT_TRUE(AllZero(fresh));
    EXPECT_EQ(written[10], 2.5f);
    EXPECT_EQ(written[kLarge], -1.0f);

    DataArray shortFill(kLarge);
    zero_pages::TouchFreshInParts({shortFill.data()}, 1000);
    EXPECT_EQ(zero_pages::TouchedBytes(shortFill.data(), kLarge * sizeof(float)), 0u);
}
