/*
 * Feeds mechanism texts to the parser of CSimDlg and checks the verdict, the message shown and the
 * tables left behind. One table of cases covers acceptance and refusal, where a refusal means one
 * warning box and one beep. Another gives the reaction row expected for each accepted form of a
 * line. A last test parses random texts and checks only that the result is 0 or 1 and that the
 * tables of an accepted text stay within their limits.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "platform/headless/HeadlessUi.h"
#include "sim/SimDlg.h"
#include "tests/TestEnvironment.h"
#include "tests/sim/SimTestKit.h"

namespace {

// The name also becomes part of the test's name. An accepted case carries an empty message, since
// no box may appear.
struct ParseCase {
    const char* name;
    std::string text;
    int accepted;
    std::string message;  // the box's text when refused
};

// The raw line is quoted as the parser holds it after splitting at the line feed, so a blank line
// that ended in CR LF shows up as a lone carriage return.
std::string LineMessage(int line, const std::string& raw, const std::string& reason)
{
    return "Error in line " + std::to_string(line) + ": " + raw + "\n" + reason;
}

// Compared character by character with the box's text, so the spelling must stay that of the
// parser. These strings must also stay above kCases, which copies them while the file's globals
// are initialised in order.
const std::string kSyntax = "Syntex error.";
const std::string kOneLetter = "Species should be represented by one letter.";
const std::string kOrder = "No higher than 2nd order reactions.";
const std::string kIncomplete = "Incomplete equation.";

// Repeating one electron transfer is allowed: thirteen copies are accepted, so the rule against
// repeated pairs does not apply to it and the line limit can be tested alone.
std::string Lines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "A + e = B\r\n";
    }
    return text;
}

const ParseCase kCases[] = {
    {"without blanks or line break", "A+e=B", 1, ""},
    {"line break after the last line", "A + e = B\r\n", 1, ""},
    {"stoichiometric number ignored", "A + e = B\r\n2B = C\r\n", 1, ""},
    {"electron given up", "A - e = B", 1, ""},
    {"square scheme", CSimDlg::CannedMechanismText(10), 1, ""},
    {"empty mechanism", "", 0, "At least one electron transfer is required."},
    {"no electron transfer", "A = B", 0, "At least one electron transfer is required."},
    {"empty first line", "\r\nA + e = B", 0, LineMessage(1, "\r", "This line is empty.")},
    {"empty middle line", "A + e = B\r\n\r\nB = C", 0, LineMessage(2, "\r", kSyntax)},
    {"same species both sides", "a + e = A", 0,
     LineMessage(1, "a + e = A", "The same species can not appear at both sides.")},
    {"two-letter species", "A + e = B\r\nAB = C", 0, LineMessage(2, "AB = C", kOneLetter)},
    {"three on the left", "A + e = B\r\nA + B + C = D", 0, LineMessage(2, "A + B + C = D", kOrder)},
    {"three on the right", "A + e = B\r\nA = B + C + D", 0, LineMessage(2, "A = B + C + D", kOrder)},
    {"three on the right of two", "A + e = B\r\nA + B = C + D + F", 0, LineMessage(2, "A + B = C + D + F", kOrder)},
    {"electron with two products", "A + e = B + C", 0, LineMessage(1, "A + e = B + C", kSyntax)},
    {"electron first", "e + A = B", 0, LineMessage(1, "e + A = B", kSyntax)},
    {"nothing right of the sign", "A + e =", 0, LineMessage(1, "A + e =", kIncomplete)},
    {"dangling plus", "A + e = B\r\nA + B = C +", 0, LineMessage(2, "A + B = C +", kIncomplete)},
    {"repeated pair", "A + e = B\r\nA + B = C\r\nB + A = D", 0,
     "Error in line 3.\nSame two species can not appear more than once."},
    {"E cannot name a species", "D + e = E", 0, LineMessage(1, "D + e = E", kSyntax)},
    {"tenth species", "A + e = B\r\nC + D = F + G\r\nH + I = J + K\r\nL = M", 0, "No more than 9 species are allowed."},
    {"line error before species count", "A + e = B\r\nC + D = F + G\r\nH + I = J + K\r\nL =", 0,
     LineMessage(4, "L =", kIncomplete)},
    {"thirteen lines", Lines(13), 1, ""},
    {"fourteen lines", Lines(14), 0, "No more than 13 lines are allowed."},
    {"fifteen lines", Lines(15), 0, "No more than 13 lines are allowed."},
};

class MechanismParse : public testing::TestWithParam<ParseCase> {};

TEST_P(MechanismParse, AcceptsOrRefusesWithItsMessage)
{
    const ParseCase& c = GetParam();
    CSimDlg dialog;
    // Starts at a value the parser does not return, so a call that never took place cannot pass
    // for a refusal.
    int result = -1;
    const ShownMessages shown = WithMessages(c.accepted != 0 ? 0 : 1, [&] { result = ParseText(dialog, c.text); });
    EXPECT_EQ(result, c.accepted);
    EXPECT_EQ(shown.lastText, c.message);
    if (c.accepted == 0) {
        // Exactly one box and one beep: the parser stops at the first error instead of listing
        // them all.
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages().back().caption, "Edit Error");
        EXPECT_EQ(TestUi().Messages().back().icon, plat::MessageIcon::Warning);
        ASSERT_EQ(TestUi().Beeps().size(), 1u);
        EXPECT_EQ(TestUi().Beeps().back(), plat::BeepKind::Default);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MechanismParse, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // GoogleTest takes only letters, digits and underscores in a
                                 // name, so "two-letter species" becomes two_letter_species. Names
                                 // that differ only in replaced characters would collide. The cast
                                 // is needed because isalnum is undefined for negative char
                                 // values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

std::u16string Slot(const CSimDlg& dialog, int line)
{
    std::u16string form;
    for (int i = 0; i < kSimSlotLength && dialog.m_lineSlots[(line - 1) * kSimSlotLength + i] != 0; ++i) {
        form.push_back(dialog.m_lineSlots[(line - 1) * kSimSlotLength + i]);
    }
    return form;
}

TEST(MechanismParser, KeepsLettersSignsAndFirstTypedCase)
{
    CSimDlg dialog;
    ASSERT_EQ(ParseText(dialog, "a + e = B\r\n2b = c\r\n\r\n"), 1);
    EXPECT_EQ(dialog.m_lineCount, 2);
    EXPECT_EQ(dialog.m_lineNo, 3);  // the empty last line was dropped
    EXPECT_EQ(dialog.m_speciesCount, 3);
    EXPECT_EQ(dialog.m_electronCount, 1);
    EXPECT_EQ(Slot(dialog, 1), u"a+e=B");
    EXPECT_EQ(Slot(dialog, 2), u"b=c");
    EXPECT_EQ(dialog.m_species[1], u'a');
    EXPECT_EQ(dialog.m_species[2], u'B');
    EXPECT_EQ(dialog.m_species[3], u'c');
    EXPECT_EQ(dialog.m_species[0], 0);
    EXPECT_EQ(dialog.m_text, "");  // the parse consumes the text
}

// Index 0 of a row is unused, 1 and 2 hold the left side, 3 and 4 the right, and 0 marks an empty
// place. An electron is stored in place 2 as 99 when taken up and as -99 when given up. One
// written on the right, as in A = e + B, also goes to place 2 as 99, and a minus between two
// species reads as a plus.
struct RowCase {
    const char* form;
    std::array<int, 5> row;
};

// After "P + e = Q" the species A, B, C, D have the indices 3, 4, 5, 6.
const RowCase kRowCases[] = {
    {"A = B", {0, 3, 0, 4, 0}},
    {"A = B + C", {0, 3, 0, 4, 5}},
    {"A + B = C", {0, 3, 4, 5, 0}},
    {"A + B = C + D", {0, 3, 4, 5, 6}},
    {"A + e = B", {0, 3, 99, 4, 0}},
    {"A - e = B", {0, 3, -99, 4, 0}},
    {"A - B = C", {0, 3, 4, 5, 0}},
    {"A - B = C + D", {0, 3, 4, 5, 6}},
    {"A = e + B", {0, 3, 99, 4, 0}},
};

TEST(MechanismParser, EveryAcceptedFormGivesItsReactionRow)
{
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.form);
        CSimDlg dialog;
        // The leading line supplies the electron transfer without which a form such as A = B would
        // be refused. It also takes the species numbers 1 and 2, so A starts at 3.
        ASSERT_EQ(ParseText(dialog, std::string("P + e = Q\r\n") + c.form), 1);
        EXPECT_EQ(dialog.m_reactions[1], (std::array<int, 5>{0, 1, 99, 2, 0}));
        EXPECT_EQ(dialog.m_reactions[2], c.row);
        // The row after the last line must stay zero, which shows that parsing a form does not
        // spill over into the next row.
        EXPECT_EQ(dialog.m_reactions[3], (std::array<int, 5>{}));
    }
}

TEST(MechanismParser, SquareSchemeTable)
{
    CSimDlg dialog;
    ASSERT_EQ(ParseText(dialog, CSimDlg::CannedMechanismText(10)), 1);
    EXPECT_EQ(dialog.m_lineCount, 5);
    EXPECT_EQ(dialog.m_speciesCount, 4);
    EXPECT_EQ(dialog.m_electronCount, 2);
    // The species stand in the order in which the line names them, not sorted: 1 and 4 on the
    // left, 3 and 2 on the right.
    EXPECT_EQ(dialog.m_reactions[5], (std::array<int, 5>{0, 1, 4, 3, 2}));
}

// Random texts: every parse ends with a result and a consistent table, whatever it was fed.
TEST(MechanismParser, RandomTextsNeverBreakTheTables)
{
    // A fixed seed repeats the same texts on each run with a given standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20261214);
    // Signs, blanks and line breaks make some texts resemble equations. The last two bytes lie
    // outside ASCII and are drawn singly, so the parser also meets broken multi-byte characters
    // and negative char values.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdeE+-=  \r\n\n2x\xc3\xa9";
    std::uniform_int_distribution<std::size_t> length(0, 400);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string text(length(random), ' ');
        for (char& c : text) {
            c = alphabet[pick(random)];
        }
        CSimDlg dialog;
        // Whether a text will be refused is not known beforehand, so an answer for the box is
        // queued each time. The Reset after the parse keeps one round's messages from piling up
        // into the next.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        const int result = ParseText(dialog, text);
        TestUi().Reset();
        ASSERT_TRUE(result == 0 || result == 1) << text;
        if (result == 1) {
            ASSERT_GE(dialog.m_lineCount, 1);
            ASSERT_LE(dialog.m_lineCount, kSimMaxLines);
            ASSERT_LE(dialog.m_speciesCount, kSimMaxSpecies);
            for (int k = 1; k <= dialog.m_lineCount; ++k) {
                for (int g = 1; g <= 4; ++g) {
                    const int entry = dialog.m_reactions[k][g];
                    // Apart from the two electron marks, an entry must be 0 or the number of a
                    // species that the parse has counted.
                    ASSERT_TRUE((entry >= 0 && entry <= dialog.m_speciesCount) || entry == 99 || entry == -99);
                }
            }
        }
    }
}

}  // namespace
