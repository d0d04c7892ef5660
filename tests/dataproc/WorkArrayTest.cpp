#include <gtest/gtest.h>

#include "dataproc/WorkArray.h"

TEST(WorkArray, ReadsZeroUntilWrittenAndAgainAfterReallocation)
{
    // Below and above the size at which the array is mapped rather than taken from the heap.
    for (std::size_t count : {std::size_t{100}, std::size_t{1} << 20}) {
        SCOPED_TRACE(count);
        CWorkArray array;
        ASSERT_TRUE(array.Allocate(count));
        ASSERT_EQ(array.size(), count);
        EXPECT_EQ(array[0], 0.0f);
        EXPECT_EQ(array[count - 1], 0.0f);
        array[0] = 1.0f;
        array[count - 1] = 2.0f;
        ASSERT_TRUE(array.Allocate(count));
        EXPECT_EQ(array[0], 0.0f);
        EXPECT_EQ(array[count - 1], 0.0f);
        array.Free();
        EXPECT_TRUE(array.empty());
        EXPECT_EQ(array.data(), nullptr);
    }
}

TEST(WorkArray, ImpossibleSizeIsRefused)
{
    CWorkArray array;
    EXPECT_FALSE(array.Allocate(static_cast<std::size_t>(-1)));
    EXPECT_TRUE(array.empty());
    EXPECT_TRUE(array.Allocate(0));
    EXPECT_TRUE(array.empty());
}

TEST(WorkArray, KeptBlockComesBackClearedWhereWritten)
{
    constexpr std::size_t kCount = std::size_t{3} << 20;  // a size no other test keeps
    const float* first = nullptr;
    {
        CWorkArray array(CWorkArray::Reuse::Kept);
        ASSERT_TRUE(array.Allocate(kCount));
        first = array.data();
        for (std::size_t i = 0; i < kCount; i += 1000) array[i] = 1.0f;
        array[kCount - 1] = 2.0f;
    }
    CWorkArray again(CWorkArray::Reuse::Kept);
    ASSERT_TRUE(again.Allocate(kCount));
    EXPECT_EQ(again.data(), first);
    for (std::size_t i = 0; i < kCount; i += 1000) ASSERT_EQ(again[i], 0.0f) << i;
    EXPECT_EQ(again[kCount - 1], 0.0f);
}
