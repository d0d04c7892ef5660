/*
 * Checks how one line of macro text becomes a command and a parameter, and how the parameter
 * becomes a number. The steps are tested in the order in which a line passes through them:
 * splitting, filtering, reading as a float, and turning that into a whole number by one of two
 * rules. The last test covers the comparison of keywords.
 */
#include <gtest/gtest.h>

#include <string>

#include "macro/MacroLine.h"

namespace {

struct SplitCase {
    const char* line;
    const char* command;
    const char* parameter;
};

class MacroSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(MacroSplit, GivesCommandAndParameter)
{
    const MacroLineParts parts = SplitMacroText(GetParam().line);
    EXPECT_EQ(parts.command, GetParam().command);
    EXPECT_EQ(parts.parameter, GetParam().parameter);
}

// In "file:a=b" the line splits at the equals sign and the colon is dropped from the command,
// giving "filea" and "b". Comments after "#" or ";" go first, and a point is removed from a
// command but kept in a parameter.
INSTANTIATE_TEST_SUITE_P(
    Lines, MacroSplit,
    testing::Values(SplitCase{"For:3", "For", "3"}, SplitCase{"FOR:3", "FOR", "3"}, SplitCase{"for = 3", "for", "3"},
                    SplitCase{"ei:0.5 # start", "ei", "0.5"}, SplitCase{"ei: 0.5;start", "ei", "0.5"},
                    SplitCase{"file:a=b", "filea", "b"}, SplitCase{"header:Run 3 (blank)", "header", "Run 3 (blank)"},
                    SplitCase{"run\r\nnext", "run", ""}, SplitCase{"  mbox : hi there  ", "mbox", "hi there"},
                    SplitCase{"ei:\t0.5", "ei", "\t0.5"},  // tabs are not blanks
                    SplitCase{"e-4.x:1", "e-4x", "1"}, SplitCase{"# all comment", "", ""},
                    // A leading separator gives an empty command, never the previous line's.
                    SplitCase{":run", "", "run"}, SplitCase{"=x:y", "", "x:y"}, SplitCase{":a=b", "", "a=b"},
                    SplitCase{"", "", ""}));

// Nothing may be cut to a fixed buffer size, so the 5000 characters must come back complete.
TEST(MacroSplit, LongLinesAreSplitWhole)
{
    const std::string parameter(5000, 'x');
    const MacroLineParts parts = SplitMacroText("note:" + parameter);
    EXPECT_EQ(parts.command, "note");
    EXPECT_EQ(parts.parameter, parameter);
}

struct NumberCase {
    const char* raw;
    float value;
};

class MacroNumberReading : public testing::TestWithParam<NumberCase> {};

// Filtering comes before reading and can change the value: "-0,5" loses its comma, becomes "-05"
// and reads as -5.
TEST_P(MacroNumberReading, ReadsTheFilteredParameter)
{
    EXPECT_EQ(MacroNumber(FilterMacroParameter(GetParam().raw)), GetParam().value);
}

// Reading stops at the first character that does not fit, so "1e" gives 1 and "0x10" gives 0.
// Words for infinity and values beyond the float range, such as 1e39, also give 0.
INSTANTIATE_TEST_SUITE_P(Parameters, MacroNumberReading,
                         testing::Values(NumberCase{"-0,5", -5.0f}, NumberCase{"+0.5", 0.5f}, NumberCase{"0.5", 0.5f},
                                         NumberCase{"abc", 0.0f}, NumberCase{"", 0.0f}, NumberCase{"1e-3", 0.001f},
                                         NumberCase{"2.5V", 2.5f}, NumberCase{"1e", 1.0f}, NumberCase{"0x10", 0.0f},
                                         NumberCase{"inf", 0.0f}, NumberCase{"nan", 0.0f}, NumberCase{"1e39", 0.0f},
                                         NumberCase{"0.1", 0.1f}, NumberCase{".5", 0.5f}));

TEST(MacroFilter, KeepsLettersDigitsPointMinusAndUnderscore)
{
    EXPECT_EQ(FilterMacroParameter("Add 1 mL"), "Add1mL");
    EXPECT_EQ(FilterMacroParameter("a_b-c.d!?/\\(x)"), "a_b-c.dx");
}

struct CountCase {
    float value;
    int count;
    int truncated;
};

class MacroCounts : public testing::TestWithParam<CountCase> {};

TEST_P(MacroCounts, AddTheToleranceOnlyToCounts)
{
    EXPECT_EQ(MacroCount(GetParam().value), GetParam().count);
    EXPECT_EQ(MacroTruncated(GetParam().value), GetParam().truncated);
}

// The tolerance is added before cutting towards zero, so 2.9995 counts as 3 while 2.998 stays 2,
// and -1 counts as 0. Values outside the int range end at its limits. The lowest is written as a
// difference because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Values, MacroCounts,
                         testing::Values(CountCase{2.9995f, 3, 2}, CountCase{2.9999f, 3, 2}, CountCase{2.998f, 2, 2},
                                         CountCase{0.9999f, 1, 0}, CountCase{1.9999f, 2, 1}, CountCase{-1.0f, 0, -1},
                                         CountCase{3e9f, 2147483647, 2147483647},
                                         CountCase{-3e9f, -2147483647 - 1, -2147483647 - 1}));

// A keyword that is merely the start of another must not match, since "for" and "fora" are
// different commands. The last pair differs in the case of a UTF-8 letter outside ASCII, which is
// not folded.
TEST(MacroKeywordComparison, FoldsAsciiCaseOnly)
{
    EXPECT_TRUE(MacroKeywordEquals("FoRa", "fora"));
    EXPECT_FALSE(MacroKeywordEquals("for", "fora"));
    EXPECT_FALSE(MacroKeywordEquals("f\xc3\x96r", "f\xc3\xb6r"));
}

}  // namespace
