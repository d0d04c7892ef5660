/*
 * Checks the binary record format by passing one sample record through BinaryExchange in both
 * directions, in memory and through a file. Transfer fixes the order of the fields; Store runs it
 * on a storing exchange to get the bytes, and a loading exchange runs the same routine to get the
 * record back. Some tests compare the bytes themselves, which pins the layout and not just the
 * symmetry of the two directions. The others feed short or malformed input and check that the
 * failure sticks and that the target variables keep their values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/BinaryExchange.h"

namespace {

using plat::BinaryExchange;
using Bytes = std::vector<std::uint8_t>;

// Holds one field for each kind of value the exchange handles. The zero defaults matter in the
// truncation test, where they mark the fields that were not reached.
struct Record {
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f32 = 0;
    double f64 = 0;
    std::int32_t table[3] = {};
    std::string narrow;
    std::string wide;
    std::string fixed;

    // Compares every member, so a field added here but left out of Transfer makes the round trips
    // fail as soon as Sample gives it a value other than its default.
    bool operator==(const Record&) const = default;
};

// One routine serves both directions, as every record format of the program does.
void Transfer(BinaryExchange& exchange, Record& record)
{
    // The order of these calls is the file layout. Moving one shifts the byte offsets that the
    // layout test checks.
    exchange.Exchange(record.i8);
    exchange.Exchange(record.u8);
    exchange.Exchange(record.i16);
    exchange.Exchange(record.u16);
    exchange.Exchange(record.i32);
    exchange.Exchange(record.u32);
    exchange.Exchange(record.i64);
    exchange.Exchange(record.u64);
    exchange.Exchange(record.f32);
    exchange.Exchange(record.f64);
    exchange.ExchangeArray(record.table);
    exchange.ExchangeString8(record.narrow);
    exchange.ExchangeString16(record.wide);
    // Takes 8 bytes whatever the text's length, with no count in front; a shorter text is filled
    // up with zeros.
    exchange.ExchangeFixedString8(record.fixed, 8);
    // Stores three zero bytes. On loading they have to be present, so a record cut within them
    // counts as truncated.
    exchange.Skip(3);
}

// The values are chosen to show up mistakes: negative numbers for the sign, unsigned ones with the
// top bit set, and different bytes within a number for the byte order.
Record Sample()
{
    Record record;
    record.i8 = -2;
    record.u8 = 200;
    record.i16 = -30000;
    record.u16 = 0xF280;
    record.i32 = -123456789;
    record.u32 = 0xDEADBEEF;
    record.i64 = -1234567890123456789LL;
    record.u64 = 0xFEDCBA9876543210ULL;
    record.f32 = 0.1f;
    record.f64 = -2.5e-300;
    record.table[0] = 1;
    record.table[1] = -1;
    record.table[2] = 65536;
    // The literal is split because a hex escape takes every hex digit that follows, and the 'A'
    // would become part of \xB5. The 'E' in the next line is split off for the same reason.
    record.narrow = "\xC2\xB5" "A \xE2\x82\xAC";                 // micro, euro: both in Windows-1252
    record.wide = "\xCE\x94" "E \xF0\x9F\x98\x80";               // delta and an emoji: UTF-16 only
    record.fixed = "CV";
    return record;
}

// Takes the record by value because Transfer needs a reference it may write to, even when it
// stores.
Bytes Store(Record record)
{
    BinaryExchange exchange;
    Transfer(exchange, record);
    EXPECT_FALSE(exchange.Failed());
    return exchange.Bytes();
}

TEST(BinaryExchangeTest, MemoryRoundTrip)
{
    const Bytes bytes = Store(Sample());
    BinaryExchange loader(bytes);
    Record loaded;
    Transfer(loader, loaded);
    EXPECT_FALSE(loader.Failed());
    EXPECT_EQ(loaded, Sample());
}

TEST(BinaryExchangeTest, FieldsAreLittleEndianAndStringsCounted)
{
    const Bytes bytes = Store(Sample());
    const Bytes head(bytes.begin(), bytes.begin() + 8);
    // The first five numbers, the last one only in part: -30000 is 0x8AD0 and is stored as D0 8A,
    // and -123456789 is 0xF8A432EB, whose first two bytes are EB 32.
    EXPECT_EQ(head, (Bytes{0xFE, 200, 0xD0, 0x8A, 0x80, 0xF2, 0xEB, 0x32}));
    // 1+1+2+2+4+4+8+8+4+8 = 42 bytes of numbers and 12 of the table: then the 8-bit string
    // as a 32-bit count and its Windows-1252 bytes.
    const Bytes narrow(bytes.begin() + 54, bytes.begin() + 54 + 8);
    EXPECT_EQ(narrow, (Bytes{4, 0, 0, 0, 0xB5, 'A', ' ', 0x80}));
    // The wide string: byte count 10 (5 units) and UTF-16LE units, the emoji as a surrogate pair.
    const Bytes wide(bytes.begin() + 62, bytes.begin() + 62 + 14);
    EXPECT_EQ(wide, (Bytes{10, 0, 0, 0, 0x94, 0x03, 'E', 0, ' ', 0, 0x3D, 0xD8, 0x00, 0xDE}));
    // The last 11 bytes are the fixed field of 8, "CV" and six zeros, and the 3 skipped ones.
    const Bytes tail(bytes.end() - 11, bytes.end());
    EXPECT_EQ(tail, (Bytes{'C', 'V', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(BinaryExchangeTest, FileRoundTrip)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    ASSERT_NE(file, nullptr);
    Record stored = Sample();
    BinaryExchange writer(file.get(), BinaryExchange::Direction::Store);
    Transfer(writer, stored);
    EXPECT_FALSE(writer.Failed());

    // Going back to the start also makes the switch from writing to reading valid, which C
    // requires on a stream used for both.
    std::rewind(file.get());
    Record loaded;
    BinaryExchange reader(file.get(), BinaryExchange::Direction::Load);
    Transfer(reader, loaded);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(loaded, Sample());

    // Reading on at the end of the file is a short read, never a zero value.
    std::int32_t beyond = 77;
    reader.Exchange(beyond);
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(beyond, 77);
}

TEST(BinaryExchangeTest, EveryTruncationIsReportedFromMemoryAndFile)
{
    const Bytes bytes = Store(Sample());
    // The full record is 87 bytes: 54 of numbers and table, 8 and 14 for the strings, and 11 at
    // the end. Each length from 0 to 86 has to fail.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        Record fromMemory;
        BinaryExchange memory(cut);
        Transfer(memory, fromMemory);
        EXPECT_TRUE(memory.Failed()) << "memory, length " << length;

        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
        ASSERT_NE(file, nullptr);
        // An empty vector's data() may be null, so nothing is written for length 0 and the file
        // stays empty.
        if (length > 0) std::fwrite(cut.data(), 1, cut.size(), file.get());
        std::rewind(file.get());
        Record fromFile;
        BinaryExchange reader(file.get(), BinaryExchange::Direction::Load);
        Transfer(reader, fromFile);
        EXPECT_TRUE(reader.Failed()) << "file, length " << length;
        // Both sources have to stop at the same field and leave the same partial record behind.
        EXPECT_EQ(fromFile, fromMemory) << "length " << length;
    }
}

TEST(BinaryExchangeTest, AfterAFailureNothingMoreIsRead)
{
    BinaryExchange exchange(Bytes{1, 2, 3, 0x11, 0x22});
    std::int32_t first = -1;
    std::uint8_t second = 0;
    exchange.Exchange(first);  // needs 4 bytes, gets them
    exchange.Exchange(first);  // short
    exchange.Exchange(second);  // a byte is left, but the record is already broken
    EXPECT_TRUE(exchange.Failed());
    // The value of the first read, 01 02 03 11 in little-endian order. The short second read did
    // not touch it.
    EXPECT_EQ(first, 0x11030201);
    EXPECT_EQ(second, 0);
}

TEST(BinaryExchangeTest, BadStringCountsFail)
{
    // The limit is set for each case so that the intended check has to catch it. The huge count,
    // for example, equals its limit of 0x7FFFFFFF and fails only because the bytes are missing.
    const struct {
        const char* what;
        Bytes bytes;
        bool wide;
        std::size_t maxLength;
    } cases[] = {
        {"count above the limit", {5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e'}, false, 4},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, false, 65535},
        {"huge count, few bytes", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, false, 0x7FFFFFFF},
        {"odd wide count", {3, 0, 0, 0, 'a', 0, 'b'}, true, 65535},
        {"wide count above the limit", {6, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0}, true, 2},
    };
    for (const auto& testCase : cases) {
        BinaryExchange exchange(testCase.bytes);
        std::string text = "kept";
        if (testCase.wide) {
            exchange.ExchangeString16(text, testCase.maxLength);
        } else {
            exchange.ExchangeString8(text, testCase.maxLength);
        }
        EXPECT_TRUE(exchange.Failed()) << testCase.what;
        // A rejected count must leave the old text in place, neither emptied nor partly
        // overwritten.
        EXPECT_EQ(text, "kept") << testCase.what;
    }
}

TEST(BinaryExchangeTest, SixteenBitCountsAndLimitsOnStore)
{
    BinaryExchange writer;
    std::string narrow = "abcdef";
    std::string wide = "xy\xF0\x9F\x98\x80";  // the cut must not split the surrogate pair
    std::string fixed = "toolong";
    // On storing, a text over the limit is cut and is not a failure, unlike a count over the limit
    // on loading.
    writer.ExchangeString8(narrow, 4, BinaryExchange::CountWidth::Bits16);
    // The limit is 3 UTF-16 units, and the text has 4: x, y and a surrogate pair. Cutting at 3
    // would leave half the pair, so only "xy" is stored, with a byte count of 4.
    writer.ExchangeString16(wide, 3, BinaryExchange::CountWidth::Bits16);
    // A fixed field keeps its last byte for the terminating zero when it is stored, so 4 bytes
    // hold "too".
    writer.ExchangeFixedString8(fixed, 4);
    EXPECT_EQ(writer.Bytes(), (Bytes{4, 0, 'a', 'b', 'c', 'd', 4, 0, 'x', 0, 'y', 0, 't', 'o', 'o', 0}));

    BinaryExchange reader(writer.Bytes());
    reader.ExchangeString8(narrow, 4, BinaryExchange::CountWidth::Bits16);
    reader.ExchangeString16(wide, 3, BinaryExchange::CountWidth::Bits16);
    reader.ExchangeFixedString8(fixed, 4);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(narrow, "abcd");
    EXPECT_EQ(wide, "xy");
    EXPECT_EQ(fixed, "too");
}

TEST(BinaryExchangeTest, FullFixedFieldAndUnrepresentableCharacters)
{
    // On loading, a field without a terminating zero is accepted and all 4 bytes are text. The
    // byte 0x80 is the euro sign in Windows-1252 and becomes three bytes of UTF-8.
    BinaryExchange reader(Bytes{'a', 'b', 'c', 0x80});
    std::string fixed;
    reader.ExchangeFixedString8(fixed, 4);
    EXPECT_EQ(fixed, "abc\xE2\x82\xAC");

    BinaryExchange writer;
    std::string greek = "\xCE\x94" "E";
    writer.ExchangeString8(greek);
    // Delta does not exist in Windows-1252 and is replaced by a question mark. Its two UTF-8 bytes
    // give one character, so the count is 2.
    EXPECT_EQ(writer.Bytes(), (Bytes{2, 0, 0, 0, '?', 'E'}));
}

}  // namespace
