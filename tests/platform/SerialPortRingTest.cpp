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

// Input lost by the queue itself (full) or before it (an overrun the driver counted): the bytes
// that came before the loss come out in order, and none after it is taken, with room or without,
// until the queue is cleared.
TEST(SerialPortRingTest, NothingAfterALossIsTakenUntilCleared)
{
    struct Case {
        const char* loss;
        void (*lose)(plat::ByteRing&);
        std::vector<std::uint8_t> kept;
    };
    const Case cases[] = {
        {"overflow", [](plat::ByteRing& ring) { EXPECT_EQ(ring.Push(Sequence(3, 20)), 1u); },
         {10, 11, 12, 20}},
        {"overrun", [](plat::ByteRing& ring) { ring.MarkLost(); }, {10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loss);
        plat::ByteRing ring(4);
        EXPECT_EQ(ring.Push(Sequence(3, 10)), 3u);
        EXPECT_FALSE(ring.Lost());
        c.lose(ring);
        EXPECT_TRUE(ring.Lost());
        std::vector<std::uint8_t> out(4);
        out.resize(ring.Pop(std::span(out).first(2)));
        EXPECT_EQ(ring.Push(Sequence(2, 30)), 0u) << "taken after the loss";
        std::vector<std::uint8_t> rest(4);
        rest.resize(ring.Pop(rest));
        out.insert(out.end(), rest.begin(), rest.end());
        EXPECT_EQ(out, c.kept);
        ring.Clear();
        EXPECT_FALSE(ring.Lost());
        EXPECT_EQ(ring.Push(Sequence(2, 40)), 2u);
    }
}

}  // namespace
