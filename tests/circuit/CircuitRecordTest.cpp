/*
 * Pins the binary layout of the circuit element and wire records, from field offsets and sizes to
 * the exact bytes the exchange functions write. Each sample record exists twice, once as a filled
 * struct and once as bytes at literal offsets, so a layout change has to be made in both. The same
 * exchange function serves both directions: an empty BinaryExchange collects bytes, while one
 * built from bytes fills the struct. The round trip compares bytes, and a shortened record must
 * leave the exchange marked as failed.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "circuit/CircuitElement.h"
#include "circuit/CircuitWire.h"
#include "platform/BinaryExchange.h"

namespace {

struct Field {
    const char* name;
    std::size_t offset;
    std::size_t expected;
};

// Little-endian bytes placed by hand, independent of the structs.
class Bytes {
public:
    // Starts all zero, so every byte a test does not place is expected to be written as zero,
    // including padding and unused array slots.
    explicit Bytes(std::size_t size) : m_bytes(size, 0) {}
    void U32(std::size_t at, std::uint32_t value)
    {
        // Lowest byte first: 1200 is 0x4B0 and becomes B0 04 00 00. Negative numbers arrive here
        // through the unsigned conversion, so -4 becomes FC FF FF FF.
        for (int i = 0; i < 4; ++i)
            m_bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void I32(std::size_t at, std::int32_t value) { U32(at, static_cast<std::uint32_t>(value)); }
    void F32(std::size_t at, float value)
    {
        std::uint32_t bits = 0;
        // Copies the bit pattern rather than converting the number: 1.5f is 0x3FC00000 and is
        // stored as 00 00 C0 3F.
        std::memcpy(&bits, &value, 4);
        U32(at, bits);
    }
    void U8(std::size_t at, std::uint8_t value) { m_bytes[at] = value; }
    const std::vector<std::uint8_t>& Get() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Sets only some fields and relies on CircuitElement's own defaults for the rest, which the
// expected bytes take to be zero.
CircuitElement KnownElement()
{
    CircuitElement e;
    // Four bytes, so the terminating null is copied with the text.
    std::memcpy(e.label.data(), "Rct", 4);
    e.type = 6;
    e.x = 1200;
    e.y = -4;
    e.paramCount = 3;
    e.value = {1.5f, 0.25f, -2.0f, 0.0f, 7.0f};
    e.freeCount = 2;
    e.fixed = {0, 1, 0, 0, 1};
    e.padding = {0xAA, 0xBB, 0xCC};  // never written
    e.lower = {1e-20f, 0.0f, 0.0f, 0.0f, 3.0f};
    e.upper = {1e20f, 1.0f, 0.0f, 0.0f, 4.0f};
    e.zRe = 12.5f;
    e.zIm = -3.0f;
    e.leftCount = 2;
    e.leftLinks[1] = 1;
    e.leftLinks[2] = -7;
    e.rightCount = 1;
    e.rightLinks[1] = -2;
    // Lies far beyond rightCount, yet is expected in the output: the link arrays are written
    // whole, whatever their counts say.
    e.rightLinks[19] = 77;
    return e;
}

// The same element as bytes. Array entries sit at base plus index times size: value[4] at 28 + 16
// = 44, and rightLinks[19] at 196 + 76 = 272, the last four of the 276 bytes. Offsets 57 to 59
// stay zero although the struct's padding is filled.
std::vector<std::uint8_t> KnownElementBytes()
{
    Bytes b(276);
    b.U8(0, 'R'), b.U8(1, 'c'), b.U8(2, 't');
    b.I32(12, 6), b.I32(16, 1200), b.I32(20, -4), b.I32(24, 3);
    b.F32(28, 1.5f), b.F32(32, 0.25f), b.F32(36, -2.0f), b.F32(44, 7.0f);
    b.I32(48, 2);
    b.U8(53, 1), b.U8(56, 1);
    b.F32(60, 1e-20f), b.F32(76, 3.0f);
    b.F32(80, 1e20f), b.F32(84, 1.0f), b.F32(96, 4.0f);
    b.F32(100, 12.5f), b.F32(104, -3.0f);
    b.I32(108, 2), b.I32(116, 1), b.I32(120, -7);
    b.I32(192, 1), b.I32(200, -2), b.I32(272, 77);
    return b.Get();
}

}  // namespace

TEST(CircuitRecord, FieldOffsetsAndSizes)
{
    const Field fields[] = {
        {"label", offsetof(CircuitElement, label), 0},
        {"type", offsetof(CircuitElement, type), 12},
        {"x", offsetof(CircuitElement, x), 16},
        {"y", offsetof(CircuitElement, y), 20},
        {"paramCount", offsetof(CircuitElement, paramCount), 24},
        {"value", offsetof(CircuitElement, value), 28},
        {"freeCount", offsetof(CircuitElement, freeCount), 48},
        {"fixed", offsetof(CircuitElement, fixed), 52},
        {"padding", offsetof(CircuitElement, padding), 57},
        {"lower", offsetof(CircuitElement, lower), 60},
        {"upper", offsetof(CircuitElement, upper), 80},
        {"zRe", offsetof(CircuitElement, zRe), 100},
        {"zIm", offsetof(CircuitElement, zIm), 104},
        {"leftCount", offsetof(CircuitElement, leftCount), 108},
        {"leftLinks", offsetof(CircuitElement, leftLinks), 112},
        {"rightCount", offsetof(CircuitElement, rightCount), 192},
        {"rightLinks", offsetof(CircuitElement, rightLinks), 196},
        {"endA", offsetof(CircuitWire, endA), 0},
        {"endB", offsetof(CircuitWire, endB), 4},
        {"pointCount", offsetof(CircuitWire, pointCount), 8},
        {"points", offsetof(CircuitWire, points), 12},
    };
    for (const Field& field : fields) EXPECT_EQ(field.offset, field.expected) << field.name;
    EXPECT_EQ(sizeof(CircuitElement), 276u);
    // Three 4-byte numbers and 21 points of 8 bytes: 12 + 168 = 180.
    EXPECT_EQ(sizeof(CircuitWire), 180u);
}

TEST(CircuitRecord, ElementWritesFieldByFieldWithZeroPadding)
{
    CircuitElement element = KnownElement();
    plat::BinaryExchange out;
    ExchangeCircuitElement(out, element);
    EXPECT_EQ(out.Bytes(), KnownElementBytes());

    plat::BinaryExchange in(KnownElementBytes());
    CircuitElement read;
    ExchangeCircuitElement(in, read);
    ASSERT_FALSE(in.Failed());
    plat::BinaryExchange again;
    ExchangeCircuitElement(again, read);
    EXPECT_EQ(again.Bytes(), KnownElementBytes());
    EXPECT_EQ(read.type, 6);
    EXPECT_EQ(read.rightLinks[19], 77);
}

TEST(CircuitRecord, WireWritesItsPointsInOrder)
{
    CircuitWire wire;
    wire.endA = 1;
    wire.endB = -5;
    wire.pointCount = 3;
    wire.points[0] = {300, 5000};
    wire.points[2] = {-1, 2};
    // Point i starts at 12 + 8i, so slot 20 lands at 172. It is stored although pointCount is only
    // 3.
    wire.points[20] = {9600, 4999};
    Bytes expected(180);
    expected.I32(0, 1), expected.I32(4, -5), expected.I32(8, 3);
    expected.I32(12, 300), expected.I32(16, 5000);
    expected.I32(28, -1), expected.I32(32, 2);
    expected.I32(172, 9600), expected.I32(176, 4999);
    plat::BinaryExchange out;
    ExchangeCircuitWire(out, wire);
    EXPECT_EQ(out.Bytes(), expected.Get());

    plat::BinaryExchange in(expected.Get());
    CircuitWire read;
    ExchangeCircuitWire(in, read);
    EXPECT_EQ(read.points[20], (CircuitPoint{9600, 4999}));
    EXPECT_EQ(read.endB, -5);
}

TEST(CircuitRecord, ShortRecordFailsTheRead)
{
    std::vector<std::uint8_t> bytes = KnownElementBytes();
    // Cuts the record inside rightLinks, which begins at 196: entry 0 still fits, entry 1 does
    // not. The failure therefore comes only after all the earlier fields were read.
    bytes.resize(200);
    plat::BinaryExchange in(bytes);
    CircuitElement read;
    ExchangeCircuitElement(in, read);
    EXPECT_TRUE(in.Failed());
}
