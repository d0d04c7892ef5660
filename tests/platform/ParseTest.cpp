#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "platform/Parse.h"

namespace {

struct RealCase {
    const char* text;
    std::optional<double> expected;
};

const RealCase kRealCases[] = {
    {"2.5", 2.5},          {" 2.5 V", 2.5},     {"\t-1e-3", -1e-3},  {"+.5", 0.5},
    {"5.", 5.0},           {"1e", 1.0},         {"3,5", 3.0},        {"0x10", 0.0},
    {"1e-400", 0.0},       {"1.7e308", 1.7e308},
    {"", std::nullopt},    {"   ", std::nullopt}, {"V 2.5", std::nullopt}, {"nan", std::nullopt},
    {"inf", std::nullopt}, {"-infinity", std::nullopt}, {"1e400", std::nullopt}, {"-1e309", std::nullopt},
    {".", std::nullopt},   {"+-1", std::nullopt}, {"- 1", std::nullopt},
};

struct IntCase {
    const char* text;
    std::optional<int> expected;
};

const IntCase kIntCases[] = {
    {"42", 42},           {" -17 mV", -17},          {"2.5", 2},         {"+7", 7},
    {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},  {"007", 7},
    {"", std::nullopt},   {"x1", std::nullopt},      {"2147483648", std::nullopt},
    {"-99999999999999999999", std::nullopt}, {"-", std::nullopt}, {".5", std::nullopt},
};

void ExpectRealCases()
{
    for (const auto& testCase : kRealCases) {
        EXPECT_EQ(plat::ParseReal(testCase.text), testCase.expected) << "text: \"" << testCase.text << '"';
    }
}

TEST(ParseTest, RealsAsScanfReadsThem) { ExpectRealCases(); }

TEST(ParseTest, IntegersAsScanfReadsThem)
{
    for (const auto& testCase : kIntCases) {
        EXPECT_EQ(plat::ParseInt(testCase.text), testCase.expected) << "text: \"" << testCase.text << '"';
    }
}

TEST(ParseTest, RealsIgnoreAGermanLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    ExpectRealCases();
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
