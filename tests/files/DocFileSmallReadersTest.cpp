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
    file.ReadLine();
    EXPECT_EQ(file.m_endOfText, 1);
}

TEST_F(DocFileTest, ShortXyFileTakesItsPairsAndTitles)
{
    g_maxPoints = 2;
    ByteWriter w;
    w.U16(62080);
    w.U16(9);  // 2-byte counts
    w.U16(3);  // three pairs: the third does not fit and is stepped over
    for (float v : {1.0f, 10.0f, 2.0f, 20.0f, 3.0f, 30.0f}) w.F32(v);
    for (const char* text : {"dropped", "X", "V", "Y", "A", "header", "note"}) w.Str(text, 2);
    const auto path = dir / "a.xy";
    doctest_support::WriteBytes(path, w.bytes);
    CDocFile file;
    ASSERT_TRUE(file.OpenForReading(path.string()));
    ASSERT_EQ(file.ReadXYFile(), 1);
    EXPECT_EQ(file.m_fields.pointCount, 2);
    EXPECT_EQ(file.m_yData[1], 20.0f);
    EXPECT_EQ(file.m_text[4], "X");
    EXPECT_EQ(file.m_text[7], "A");
    EXPECT_EQ(file.m_text[2], "header");
    EXPECT_EQ(file.m_text[3], "note");
    EXPECT_EQ(file.m_fields.electrodeOn[0], 1);

    // A newer version is refused.
    w.bytes[2] = 28;
    doctest_support::WriteBytes(path, w.bytes);
    CDocFile newer;
    ASSERT_TRUE(newer.OpenForReading(path.string()));
    ui.QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(newer.ReadXYFile(), 0);
    EXPECT_EQ(ui.Messages().at(0).text,
              "This file was generated with a newer software version.\nPlease update your software.");
}
