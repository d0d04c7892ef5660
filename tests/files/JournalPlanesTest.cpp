// The plane engine alone: arrays shorter than the capacity asked for, tags moved with their
// points, and closing up with X repeated once per plane.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "files/JournalPlanes.h"

namespace {

using enum CJournalPlanes::Reduction;

TEST(JournalPlanes, AShortArrayLowersTheCapacity)
{
    for (const auto reduction : {Thin, Average, Capacity}) {
        std::vector<float> x(8), y(4);
        CJournalPlanes store(reduction, 8, x, {y});
        for (int k = 0; k < 20; ++k) {
            const float value = static_cast<float>(k);
            store.Offer(value, {&value, 1});
        }
        EXPECT_LE(store.Count(), y.size());
    }
}

TEST(JournalPlanes, ThinningMovesTheTagsWithTheirPoints)
{
    std::vector<float> x(4), y(4);
    std::vector<std::int32_t> tags(4);
    CJournalPlanes store(Thin, 4, x, {y}, tags);
    for (int k = 0; k < 6; ++k) {
        const float value = static_cast<float>(10 * k);
        store.Offer(static_cast<float>(k), {&value, 1}, 100 + k);
    }
    // Full at 4 points: 0 and 2 stay; then one point is dropped before each one kept: 5.
    ASSERT_EQ(store.Count(), 3u);
    EXPECT_EQ(store.Compactions(), 1);
    EXPECT_EQ(x, (std::vector<float>{0, 2, 5, 3}));
    EXPECT_EQ(y[2], 50.0f);
    EXPECT_EQ(tags[1], 102);
    EXPECT_EQ(tags[2], 105);
}

TEST(JournalPlanes, ClosingUpRepeatsXAndMovesEachPlaneBehindThePrevious)
{
    std::vector<float> x = {1, 2, 0, 0, 0, 0, 9, 9};
    std::vector<float> y = {1, 2, 9, 9, 3, 4, 9, 9};
    CJournalPlanes::CloseUp(x, 2, 0, 2);
    CJournalPlanes::CloseUp(y, 2, 4, 2);
    EXPECT_EQ(x, (std::vector<float>{1, 2, 1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(y, (std::vector<float>{1, 2, 3, 4, 0, 0, 0, 0}));
}

}  // namespace
