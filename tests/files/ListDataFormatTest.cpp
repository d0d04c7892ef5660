// Number texts, separators and the line sink of a listing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/files/ListingTestSupport.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using listing_test::CrLf;
using listing_test::ListingTest;

// Single numbers are checked by tables of value and expected text, whole listings by comparing the
// complete text including its CR LF line ends. The listing tests start from TwoColumnRows and then
// change single fields; that call must come first, because it sets the point count, the X values
// and the electrode switch again. The last two tests call WriteTextFile directly and queue the
// answer to its message box beforehand, so that the refusal can be read from the recorded
// messages.
struct AutoCase {
    float value;
    const char* text;
};

using FormatAutoTest = listing_test::SmallListingTest<AutoCase>;

TEST_P(FormatAutoTest, GivesTheText)
{
    CListData listing;
    EXPECT_EQ(listing.FormatAuto(GetParam().value), GetParam().text);
}

// The examples fix the borders: 0.001 and 1000 are still written plainly, 0.00012 and 1500 with an
// exponent. Trailing zeros go, so 5.0004 becomes "5". Values that round up to the next power of
// ten keep a bare point: 9.9996 gives "10." and 99.96 gives "100.", unlike -12, which loses it.
INSTANTIATE_TEST_SUITE_P(Examples, FormatAutoTest,
                         testing::Values(AutoCase{0.0f, "0"}, AutoCase{0.5f, "0.5"}, AutoCase{2.5f, "2.5"},
                                         AutoCase{12.34f, "12.3"}, AutoCase{150.6f, "151"},
                                         AutoCase{2468.0f, "2.468e+3"}, AutoCase{5.0004f, "5"},
                                         AutoCase{-0.25f, "-0.25"}, AutoCase{0.00012f, "1.2e-4"},
                                         AutoCase{1500.0f, "1.5e+3"}, AutoCase{2000.0f, "2e+3"},
                                         AutoCase{-0.0001f, "-1e-4"}, AutoCase{9.9996f, "10."},
                                         AutoCase{1000.0f, "1000"}, AutoCase{0.001f, "0.001"},
                                         AutoCase{0.0123f, "0.0123"}, AutoCase{1e-6f, "1e-6"},
                                         AutoCase{-12.0f, "-12"}, AutoCase{99.96f, "100."}));

// Shared by the exponent and the fixed-point tests; decimals is the number asked for, which the
// formatter may lower.
struct DecimalsCase {
    float value;
    int decimals;
    const char* text;
};

using FormatExpTest = listing_test::SmallListingTest<DecimalsCase>;

TEST_P(FormatExpTest, KeepsTheMantissaAndCompactsTheExponent)
{
    CListData listing;
    EXPECT_EQ(listing.FormatExp(GetParam().value, GetParam().decimals), GetParam().text);
}

// Leading zeros of the exponent are dropped (e-7), but two real digits stay (e+12). Negative zero
// prints without a sign, and a request for 12 decimals is held at 9.
INSTANTIATE_TEST_SUITE_P(Examples, FormatExpTest,
                         testing::Values(DecimalsCase{1.5e-7f, 3, "1.500e-7"}, DecimalsCase{5.0f, 0, "5e+0"},
                                         DecimalsCase{1500.0f, 2, "1.50e+3"}, DecimalsCase{0.0f, 3, "0.000e+0"},
                                         DecimalsCase{-0.0f, 3, "0.000e+0"},
                                         DecimalsCase{-2.5e12f, 1, "-2.5e+12"},
                                         DecimalsCase{1.0f, 12, "1.000000000e+0"}));

using FormatFixedTest = listing_test::SmallListingTest<DecimalsCase>;

TEST_P(FormatFixedTest, PrintsTheDecimals)
{
    CListData listing;
    EXPECT_EQ(listing.FormatFixed(GetParam().value, GetParam().decimals), GetParam().text);
}

// -0.25 is exact in binary and lies halfway, so "-0.3" pins rounding away from zero. Nine decimals
// are held at 6. A value that rounds to zero loses its minus sign, as -0.0004 with three decimals
// shows.
INSTANTIATE_TEST_SUITE_P(Examples, FormatFixedTest,
                         testing::Values(DecimalsCase{2.0f, 3, "2.000"}, DecimalsCase{-0.25f, 1, "-0.3"},
                                         DecimalsCase{1.5f, 0, "2"}, DecimalsCase{0.125f, 9, "0.125000"},
                                         DecimalsCase{-0.0f, 3, "0.000"}, DecimalsCase{-0.0004f, 3, "0.000"}));

TEST(ListDataSeparator, TextsByOption)
{
    EXPECT_STREQ(CListData::SeparatorText(0), ", ");
    EXPECT_STREQ(CListData::SeparatorText(1), "\t");
    EXPECT_STREQ(CListData::SeparatorText(2), " ");
    EXPECT_STREQ(CListData::SeparatorText(3), "\n");
    // An option outside 0 to 3 falls back to the comma.
    EXPECT_STREQ(CListData::SeparatorText(7), ", ");
}

TEST(ListDataAnsi, OnlyTextsOfTheCodePageSurvive)
{
    EXPECT_TRUE(CListData::SurvivesAnsi("Ag/AgCl"));
    // The literal is split before the C because a hex escape takes in every hex digit that
    // follows, and C is one.
    EXPECT_TRUE(CListData::SurvivesAnsi("Mesure \xc3\xa0 25 \xc2\xb0" "C"));  // "à 25 °C"
    EXPECT_FALSE(CListData::SurvivesAnsi("\xe6\xb5\x8b\xe8\xaf\x95"));         // two CJK characters
}

// The numeric rows alone, of three points with two values each.
void TwoColumnRows(CListData& l)
{
    l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
    l.m_data.technique = 11;
    l.m_data.pointCount = 3;
    // This switch brings in the Y column; tests that set it back to 0 get rows of X alone.
    l.m_data.electrodeOn[0] = 1;
    for (int i = 0; i < 3; ++i) {
        l.m_x[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
        l.m_y[static_cast<std::size_t>(i)] = 0.5f * static_cast<float>(i + 1);
    }
}

// Option 3 puts every value on a line of its own, so two columns of three points make six lines,
// and its line feed reaches the file as CR LF.
TEST_F(ListingTest, RowSeparatorsOfEachOptionInFileAndDialog)
{
    struct Case {
        int separator;
        std::string file;
    };
    const Case cases[] = {
        {0, CrLf({"1.000e+0, 5.000e-1", "2.000e+0, 1.000e+0", "3.000e+0, 1.500e+0"})},
        {1, CrLf({"1.000e+0\t5.000e-1", "2.000e+0\t1.000e+0", "3.000e+0\t1.500e+0"})},
        {2, CrLf({"1.000e+0 5.000e-1", "2.000e+0 1.000e+0", "3.000e+0 1.500e+0"})},
        {3, CrLf({"1.000e+0", "5.000e-1", "2.000e+0", "1.000e+0", "3.000e+0", "1.500e+0"})},
    };
    for (const Case& c : cases) {
        const auto fill = [&c](CListData& l) {
            TwoColumnRows(l);
            l.m_separator = c.separator;
        };
        EXPECT_EQ(ToFile(fill), c.file) << c.separator;
        // The dialog always separates values by a comma and three spaces.
        EXPECT_EQ(ToDialog(fill), CrLf({"1.000e+0,   5.000e-1", "2.000e+0,   1.000e+0", "3.000e+0,   1.500e+0"}));
    }
}

// TwoColumnRows already turns off three sections; the numeric data are the fourth. The file must
// then hold nothing at all, not even an empty line.
TEST_F(ListingTest, EverySectionOffGivesEmptyTextAndEmptyFile)
{
    const auto fill = [](CListData& l) {
        TwoColumnRows(l);
        l.m_sectNumericData = 0;
    };
    EXPECT_EQ(ToFile(fill), "");
    EXPECT_EQ(ToDialog(fill), "");
}

// An interval of n lists the last point of each full group of n: indices 2, 5 and 8. Point 9
// begins an incomplete group and gets no row.
TEST_F(ListingTest, IntervalThreeOnTenPointsListsPointsTwoFiveEight)
{
    const auto fill = [](CListData& l) {
        TwoColumnRows(l);
        l.m_data.pointCount = 10;
        // X becomes the point's index, so each printed row names the point it came from.
        for (int i = 0; i < 10; ++i) l.m_x[static_cast<std::size_t>(i)] = static_cast<float>(i);
        // The figure counts all digits of the mantissa, so 1 leaves no decimals.
        l.m_sigFigures = 1;
        l.m_data.electrodeOn[0] = 0;
        l.m_pointInterval = 3;
    };
    EXPECT_EQ(ToFile(fill), CrLf({"2e+0", "5e+0", "8e+0"}));
}

// An interval of 0 must act like 1, since it can serve neither as a divisor nor as a step.
TEST_F(ListingTest, IntervalBelowOneListsEveryPoint)
{
    const auto fill = [](CListData& l) {
        TwoColumnRows(l);
        l.m_data.electrodeOn[0] = 0;
        l.m_sigFigures = 2;
        l.m_pointInterval = 0;
    };
    EXPECT_EQ(ToFile(fill), CrLf({"1.0e+0", "2.0e+0", "3.0e+0"}));
}

TEST_F(ListingTest, FullDiskIsReportedOnceAndNotTakenAsWritten)
{
    CListData listing;
    Defaults(listing);
    TwoColumnRows(listing);
    // At about 20 bytes a row, 4000 rows make some 80,000 bytes, far beyond the limit of 1000 set
    // below.
    listing.m_data.pointCount = 4000;
    listing.m_outputPath = (m_dir.Path() / "full.txt").string();
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the limit applies.
    std::ofstream(listing.m_outputPath) << "old listing";
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    {
        // The limit holds only inside this block, so the checks that follow run without it.
        const FileSizeLimit fullDisk(1000);
        EXPECT_FALSE(listing.WriteTextFile());
    }
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_NE(TestUi().Messages()[0].text.find(listing.m_outputPath), std::string::npos);
    std::ifstream kept(listing.m_outputPath);
    // A failed write must leave the earlier listing whole, so the target may not be emptied before
    // the new text is complete.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old listing");
}

TEST_F(ListingTest, UnopenableFileIsRefusedWithTheBox)
{
    CListData listing;
    Defaults(listing);
    // The folder is never created, so opening fails before anything is written, and the second
    // line of the message gives that reason.
    listing.m_outputPath = (m_dir.Path() / "no-such-folder" / "x.txt").string();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_FALSE(listing.WriteTextFile());
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Can not open file for write\nThe folder does not exist.");
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
}

}  // namespace
