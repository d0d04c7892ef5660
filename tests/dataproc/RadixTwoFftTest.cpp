#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "dataproc/RadixTwoFft.h"

namespace {

// The transform span by span over the whole arrays, each span's twiddle recurrence restarted at
// every block: the order of work the tiled transform must match bit for bit.
void SpanBySpanTransform(float* re, float* im, int n)
{
    for (int i = 1, j = 0; i < n; ++i) {
        int bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    for (int span = 2; span <= n; span <<= 1) {
        const int half = span / 2;
        const double theta = 6.28318530717959 / span;
        const double sinHalf = std::sin(0.5 * theta);
        const double wpr = -2.0 * sinHalf * sinHalf;
        const double wpi = std::sin(theta);
        for (int block = 0; block < n; block += span) {
            double wr = 1.0;
            double wi = 0.0;
            for (int m = 0; m < half; ++m) {
                const float wrf = static_cast<float>(wr);
                const float wif = static_cast<float>(wi);
                const int i = block + m;
                const int j = i + half;
                const float tempRe = wrf * re[j] - wif * im[j];
                const float tempIm = wrf * im[j] + wif * re[j];
                re[j] = re[i] - tempRe;
                im[j] = im[i] - tempIm;
                re[i] += tempRe;
                im[i] += tempIm;
                const double previous = wr;
                wr = wr * wpr - wi * wpi + wr;
                wi = wi * wpr + previous * wpi + wi;
            }
        }
    }
}

std::vector<float> Noise(int n, std::uint32_t seed)
{
    std::vector<float> values(static_cast<std::size_t>(n));
    for (float& value : values) {
        seed = seed * 1664525u + 1013904223u;
        value = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
    }
    return values;
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

}  // namespace

// Sizes on both sides of the swap and tile bit reversals, the in-cache blocks and one, two and
// three groups of longer spans (one partial).
TEST(RadixTwoFft, EqualsTheSpanBySpanTransformBitForBit)
{
    for (int bits : {1, 2, 3, 5, 11, 12, 13, 14, 16, 17, 18, 21, 22}) {
        const int n = 1 << bits;
        SCOPED_TRACE(n);
        std::vector<float> re = Noise(n, 5u + static_cast<std::uint32_t>(bits));
        std::vector<float> im = Noise(n, 77u + static_cast<std::uint32_t>(bits));
        re[static_cast<std::size_t>(n) / 3] = 3e37f;  // large and tiny values keep their rounding
        im[static_cast<std::size_t>(n) - 1] = 1e-40f;
        std::vector<float> expectedRe = re;
        std::vector<float> expectedIm = im;
        SpanBySpanTransform(expectedRe.data(), expectedIm.data(), n);
        RadixTwoFft(re.data(), im.data(), n);
        EXPECT_TRUE(SameBits(re, expectedRe));
        EXPECT_TRUE(SameBits(im, expectedIm));
    }
}

TEST(RadixTwoFft, OnePointIsLeftAsItIs)
{
    float re = 2.5f;
    float im = -1.0f;
    RadixTwoFft(&re, &im, 1);
    EXPECT_EQ(re, 2.5f);
    EXPECT_EQ(im, -1.0f);
}
