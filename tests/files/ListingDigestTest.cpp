// The number texts of a listing held to a digest of what the listing wrote when every number went
// through the printf-style formatter: formatting the numbers directly changed no byte.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/files/ListingTestSupport.h"

namespace {

struct Digest {
    std::size_t size = 0;
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits

    void Add(std::string_view text)
    {
        size += text.size();
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
};

class ListingDigestTest : public testing::Test {
protected:
    void SetUp() override { m_savedMaxPoints = g_maxPoints; }
    void TearDown() override { g_maxPoints = m_savedMaxPoints; }

    std::int32_t m_savedMaxPoints = 0;
};

// Every float kind: the grid values a sweep lists (half-way cases of the decimals among them),
// and values of every exponent, sign, subnormals, infinities and NaN from random bit patterns.
TEST_F(ListingDigestTest, NumberTextsOfEveryKindReadAsBefore)
{
    g_maxPoints = 16;
    CListData listing;
    Digest digest;
    const auto add = [&](float value) {
        digest.Add(listing.FormatAuto(value));
        for (int decimals = -1; decimals <= 7; ++decimals) digest.Add(listing.FormatFixed(value, decimals));
        for (int decimals = -1; decimals <= 10; ++decimals) digest.Add(listing.FormatExp(value, decimals));
    };
    for (int k = -20'000; k <= 20'000; ++k) {
        add(static_cast<float>(k) * 0.0005f);
        add(static_cast<float>(k) * 1e-9f);
        add(static_cast<float>(k) / 8.0f);
    }
    std::uint32_t bits = 62080;
    for (int k = 0; k < 60'000; ++k) {
        bits = bits * 1664525u + 1013904223u;
        add(std::bit_cast<float>(bits));
    }
    EXPECT_EQ(digest.size, 40'512'748u);
    EXPECT_EQ(digest.hash, 5706295263949176459ull);
}

}  // namespace
