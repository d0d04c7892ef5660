/*
 * Tests two small CDocFile readers, ReadLine for text and ReadXYFile for binary pairs. Each test
 * writes exact bytes into the fixture's scratch folder, opens them with a fresh CDocFile through
 * OpenForReading, then runs the reader and checks its public fields. XyFileBytes supplies the
 * accepted files and, through other arguments or a cut tail, the refused ones.
 */
#include "app/DocGlobals.h"
#include "DocFileTestSupport.h"

using doctest_support::ByteWriter;
using doctest_support::DocFileTest;

TEST_F(DocFileTest, ReadLineKeepsTheCarriageReturnAndDropsAnUnendedLastLine)
{
    const auto path = dir / "two.txt";
    doctest_support::WriteBytes(path, {'a', 'b', '\r', '\n', 0xE9, 'c'});
    CDocFile file;
    ASSERT_TRUE(file.OpenForReading(path.string()));
    file.ReadLine();
    EXPECT_EQ(file.m_line, "ab\r");
    EXPECT_EQ(file.m_endOfText, 0);
    // No newline follows 0xE9 'c', so this read meets the end of the data and raises the flag.
    file.ReadLine();
    EXPECT_EQ(file.m_endOfText, 1);
}

namespace {

// An X-Y data file of the given version with the pairs, the seven texts and the tail.
std::vector<std::uint8_t> XyFileBytes(std::uint16_t version, std::int32_t count, const std::vector<float>& pairs)
{
    // Counts and text lengths take four bytes from version 13 on, so versions 9 and 100 exercise
    // both widths.
    const int w = version >= 13 ? 4 : 2;
    ByteWriter b;
    b.U16(62080);
    b.U16(version);
    b.Int(count, w);
    for (float v : pairs) b.F32(v);
    // File order is not m_text order: "X", stored second, lands in m_text[4], and "header", stored
    // sixth, in m_text[2].
    for (const char* text : {"dropped", "X", "V", "Y", "A", "header", "note"}) b.Str(text, w);
    b.U16(1);
    for (int k = 0; k < 5; ++k) b.U16(0);
    for (int k = 0; k < 10; ++k) b.Int(0, w);
    for (int k = 0; k < 10; ++k) b.I32(0);
    return b.bytes;
}

}  // namespace

TEST_F(DocFileTest, XyFileTakesItsPairsAndTitles)
{
    const auto path = dir / "a.xy";
    for (std::uint16_t version : {9, 100}) {
        doctest_support::WriteBytes(path, XyFileBytes(version, 2, {1.0f, 10.0f, 2.0f, 20.0f}));
        CDocFile file;
        ASSERT_TRUE(file.OpenForReading(path.string()));
        ASSERT_EQ(file.ReadXYFile(), 1) << version;
        EXPECT_EQ(file.m_fields.pointCount, 2);
        EXPECT_EQ(file.m_yData[1], 20.0f);
        EXPECT_EQ(file.m_text[4], "X");
        EXPECT_EQ(file.m_text[7], "A");
        EXPECT_EQ(file.m_text[2], "header");
        EXPECT_EQ(file.m_text[3], "note");
    }
}

TEST_F(DocFileTest, XyFileRefusals)
{
    // Two points just fit, so the version 101 and cut files are not refused for their count.
    g_maxPoints = 2;
    const auto path = dir / "a.xy";
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const std::string newer = "This file was generated with a newer software version.\nPlease update your software.";
    std::vector<std::uint8_t> cut = XyFileBytes(100, 2, {1, 2, 3, 4});
    // Leaves three of the last field's four bytes.
    cut.pop_back();
    const Case cases[] = {
        {XyFileBytes(101, 2, {1, 2, 3, 4}), newer.c_str()},
        {XyFileBytes(100, 3, {1, 2, 3, 4, 5, 6}), nullptr},  // more points than the arrays hold
        {XyFileBytes(100, -1, {}), nullptr},
        {cut, nullptr},
    };
    for (const Case& c : cases) {
        doctest_support::WriteBytes(path, c.bytes);
        CDocFile file;
        ASSERT_TRUE(file.OpenForReading(path.string()));
        ui.QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_EQ(file.ReadXYFile(), 0);
        ASSERT_FALSE(ui.Messages().empty());
        if (c.message) {
            EXPECT_EQ(ui.Messages().back().text, c.message);
        }
        EXPECT_EQ(file.m_fields.pointCount, 0);
    }
}
