#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"

namespace {

using namespace std::string_literals;

TEST(CodePageTest, Cp1252HighControlsMapToTheirCharacters)
{
    const struct {
        char byte;
        const char* utf8;
    } cases[] = {
        {'\x80', "\xE2\x82\xAC"},  // euro sign
        {'\x85', "\xE2\x80\xA6"},  // ellipsis
        {'\x8A', "\xC5\xA0"},      // S caron
        {'\x93', "\xE2\x80\x9C"},  // left double quote
        {'\x99', "\xE2\x84\xA2"},  // trade mark
        {'\x9F', "\xC5\xB8"},      // Y diaeresis
        {'\x81', "\xC2\x81"},      // undefined in the code page: kept as the C1 control
        {'\xB5', "\xC2\xB5"},      // micro sign
        {'\xFC', "\xC3\xBC"},      // u umlaut
    };
    for (const auto& testCase : cases) {
        const std::string byte(1, testCase.byte);
        EXPECT_EQ(plat::Cp1252ToUtf8(byte), testCase.utf8);
        EXPECT_EQ(plat::Utf8ToCp1252(testCase.utf8), byte);
    }
}

TEST(CodePageTest, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(plat::Utf8ToCp1252(plat::Cp1252ToUtf8(all)), all);
}

TEST(CodePageTest, CharactersWithoutAnEightBitFormBecomeQuestionMarks)
{
    EXPECT_EQ(plat::Utf8ToCp1252("\xCE\xA9=1 \xE2\x80\x94 ok"), "?=1 \x97 ok");  // omega, em dash
    EXPECT_EQ(plat::Utf8ToCp1252("\xC2\x80"), "?");                                // C1 control the code page lacks
    EXPECT_EQ(plat::Utf8ToCp1252("a\xFF" "b\xC3"), "a?b?");                        // malformed UTF-8
}

TEST(CodePageTest, SurvivesCp1252TellsWhatTheEightBitFormKeeps)
{
    EXPECT_TRUE(plat::SurvivesCp1252("Potential (V) \xC2\xB5" "A \xE2\x82\xAC"));
    EXPECT_TRUE(plat::SurvivesCp1252("what?"));
    EXPECT_FALSE(plat::SurvivesCp1252("\xCE\x94" "E"));  // Greek capital delta
    EXPECT_FALSE(plat::SurvivesCp1252("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(plat::SurvivesCp1252("bad \xC3"));
}

TEST(CodePageTest, Utf16RoundTripIncludingSurrogatePairs)
{
    const std::string text = "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80z";  // A, a umlaut, euro, emoji, z
    const std::u16string wide = plat::Utf8ToUtf16(text);
    EXPECT_EQ(wide, u"A\u00E4\u20AC\U0001F600z");
    EXPECT_EQ(wide.size(), 6u);
    EXPECT_EQ(plat::Utf16ToUtf8(wide), text);
}

TEST(CodePageTest, InvalidInputBecomesReplacementCharacters)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::u16string utf16;
        std::string utf8;
    } wideCases[] = {
        {u"a\xD800"s, "a" + replacement},           // high surrogate at the end
        {u"\xDC00z"s, replacement + "z"},           // lone low surrogate
        {u"\xD800\xD800\xDC00"s, replacement + "\xF0\x90\x80\x80"},
    };
    for (const auto& testCase : wideCases) EXPECT_EQ(plat::Utf16ToUtf8(testCase.utf16), testCase.utf8);

    const struct {
        std::string utf8;
        std::u16string utf16;
    } narrowCases[] = {
        {"\xC0\xAF", u"\xFFFD\xFFFD"s},         // overlong slash
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"s},  // encoded surrogate
        {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"s},  // beyond U+10FFFF
        {"ab\xE2\x82", u"ab\xFFFD\xFFFD"s},       // cut sequence
    };
    for (const auto& testCase : narrowCases) EXPECT_EQ(plat::Utf8ToUtf16(testCase.utf8), testCase.utf16);
}

}  // namespace
