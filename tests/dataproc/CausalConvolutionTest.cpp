/*
 * Checks the Fourier transform and the causal convolution against direct sums in double. The
 * transform is run forward, its bins are identified by their values, and the inverse must bring
 * the input back. The convolution is compared for lengths that are powers of two and others, then
 * with the output written over its input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

#include "dataproc/CausalConvolution.h"
#include "dataproc/FourStepFft.h"

namespace {

std::vector<float> RandomValues(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> values(count);
    for (float& v : values)
        v = value(generator);
    return values;
}

}  // namespace

TEST(FourStepFft, ForwardIsTheTransformInTableOrderAndInverseUndoesIt)
{
    // Odd and even powers of two: square tables and tables twice as wide as high.
    for (std::size_t n : {1u, 2u, 4u, 8u, 32u, 64u, 512u, 2048u}) {
        SCOPED_TRACE(n);
        const FourStepFft fft(n);
        ASSERT_EQ(fft.Size(), n);
        const std::vector<float> inRe = RandomValues(n, 1);
        const std::vector<float> inIm = RandomValues(n, 2);
        std::vector<double> re(inRe.begin(), inRe.end());
        std::vector<double> im(inIm.begin(), inIm.end());
        fft.Forward(re.data(), im.data());

        std::vector<std::complex<double>> spectrum(n);
        // Direct transform as the reference. Taking j * k modulo n keeps the angle within one
        // turn, so large products do not cost accuracy in the sine and cosine.
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t j = 0; j < n; ++j)
                spectrum[k] += std::complex<double>(inRe[j], inIm[j]) *
                               std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>(j * k % n) /
                                                   static_cast<double>(n));
        std::vector<bool> seen(n);
        for (std::size_t p = 0; p < n; ++p) {
            // The bin at p is the one whose spectrum value it holds; its mirror holds bin n - k.
            std::size_t bin = n;
            // The search needs no knowledge of the storage order, and seen keeps one bin from
            // being claimed by two positions.
            for (std::size_t k = 0; k < n && bin == n; ++k)
                if (std::abs(spectrum[k] - std::complex<double>(re[p], im[p])) < 1e-9 && !seen[k])
                    bin = k;
            ASSERT_LT(bin, n) << p;
            seen[bin] = true;
            const std::size_t q = fft.MirrorPosition(p);
            // Bin 0 is its own mirror, which the outer modulo provides: (n - 0) % n is 0.
            EXPECT_NEAR(std::abs(spectrum[(n - bin) % n] - std::complex<double>(re[q], im[q])), 0.0, 1e-9) << p;
        }

        fft.Inverse(re.data(), im.data());
        for (std::size_t j = 0; j < n; ++j) {
            // The inverse does not scale, so a forward and inverse pair returns n times the input.
            ASSERT_NEAR(re[j] / static_cast<double>(n), inRe[j], 1e-12) << j;
            ASSERT_NEAR(im[j] / static_cast<double>(n), inIm[j], 1e-12) << j;
        }
    }
}

TEST(CausalConvolution, EqualsTheDirectSumInDoubleForEveryLength)
{
    for (std::size_t length : {1u, 2u, 3u, 5u, 129u, 1000u, 4097u, 10007u}) {
        SCOPED_TRACE(length);
        const std::vector<float> kernel = RandomValues(length, 3);
        const std::vector<float> data = RandomValues(length, 4);
        // The extra element holds 7 as a guard; it must be unchanged after the call, which shows
        // that nothing is written past length.
        std::vector<float> out(length + 1, 7.0f);
        CausalConvolution(kernel.data(), data.data(), length, -2.5, out.data());
        for (std::size_t i = 0; i < length; ++i) {
            double sum = 0.0;
            for (std::size_t j = 0; j <= i; ++j)
                sum += static_cast<double>(kernel[i - j]) * data[j];
            ASSERT_NEAR(out[i], -2.5 * sum, 1e-6 * (1.0 + std::fabs(sum))) << i;
        }
        EXPECT_EQ(out[length], 7.0f);
    }
}

TEST(CausalConvolution, OutputMayBeTheData)
{
    const std::vector<float> kernel{1.0f, 0.5f, 0.375f};
    std::vector<float> data{2.0f, 4.0f, 8.0f};
    // The last output still needs the first input: 0.375 * 2 + 0.5 * 4 + 1 * 8 = 10.75.
    // Overwriting data before it has been read would change this sum.
    CausalConvolution(kernel.data(), data.data(), data.size(), 1.0, data.data());
    EXPECT_FLOAT_EQ(data[0], 2.0f);
    EXPECT_FLOAT_EQ(data[1], 5.0f);
    EXPECT_FLOAT_EQ(data[2], 0.75f + 2.0f + 8.0f);
}
