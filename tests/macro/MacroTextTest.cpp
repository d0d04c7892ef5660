/*
 * Checks that MacroText hands out a text line by line, TakeLine answering true for a line that an
 * LF ended and false for the unended rest, and that a copy keeps its own place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macro/MacroText.h"

TEST(MacroText, TakesLinesUpToEachLineFeedThenTheRest)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;  // the lines an LF ended, then the rest
    };
    const Case cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"one\n", {"one", ""}},
        {"one\ntwo", {"one", "two"}},
        {"\n\nthree\n", {"", "", "three", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MacroText text(c.text);
        // Starts non-empty, so that an empty line passes only if TakeLine really overwrites it.
        std::string line = "stale";
        for (std::size_t i = 0; i + 1 < c.lines.size(); ++i) {
            EXPECT_FALSE(text.OnLastLine()) << i;
            EXPECT_TRUE(text.TakeLine(line)) << i;
            EXPECT_EQ(line, c.lines[i]);
        }
        EXPECT_TRUE(text.OnLastLine());
        EXPECT_FALSE(text.TakeLine(line));
        EXPECT_EQ(line, c.lines.back());
        EXPECT_TRUE(text.Empty());
    }
}

TEST(MacroText, ACopyReadsOnFromWhereItWasTaken)
{
    MacroText text("a\nb\nc");
    std::string line;
    text.TakeLine(line);
    const MacroText kept = text;
    // Reading the original to its end must not move the copy.
    text.TakeLine(line);
    text.TakeLine(line);
    EXPECT_TRUE(text.Empty());
    MacroText again = kept;
    again.TakeLine(line);
    EXPECT_EQ(line, "b");
    again.TakeLine(line);
    EXPECT_EQ(line, "c");
}
