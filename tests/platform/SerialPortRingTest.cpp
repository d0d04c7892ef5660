#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/ByteRing.h"

namespace {

std::vector<std::uint8_t> Sequence(std::size_t count, std::uint8_t start)
{
    std::vector<std::uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), start);
    return bytes;
}

TEST(SerialPortRingTest, BytesComeOutInOrderAcrossTheWrap)
{
    plat::ByteRing ring(8);
    std::vector<std::uint8_t> out(8);
    EXPECT_EQ(ring.Push(Sequence(6, 0)), 6u);
    EXPECT_EQ(ring.Pop(std::span(out).first(4)), 4u);  // 0..3 out, head in the middle
    EXPECT_EQ(ring.Push(Sequence(6, 6)), 6u);           // wraps round the end
    EXPECT_EQ(ring.Size(), 8u);
    EXPECT_EQ(ring.Pop(out), 8u);
    EXPECT_EQ(out, Sequence(8, 4));
    EXPECT_EQ(ring.Pop(out), 0u);
}

TEST(SerialPortRingTest, AFullRingKeepsTheOldestAndCountsTheRest)
{
    plat::ByteRing ring(4);
    EXPECT_EQ(ring.Push(Sequence(3, 10)), 3u);
    EXPECT_EQ(ring.Push(Sequence(3, 20)), 1u);
    EXPECT_EQ(ring.Dropped(), 2u);
    std::vector<std::uint8_t> out(4);
    ring.Pop(out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{10, 11, 12, 20}));
    ring.Push(Sequence(2, 0));
    ring.Clear();
    EXPECT_EQ(ring.Size(), 0u);
    EXPECT_EQ(ring.Dropped(), 0u);
}

}  // namespace
