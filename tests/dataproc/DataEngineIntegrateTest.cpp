/*
 * Checks the engine's integration, semi-integration and semi-differentiation, and its arithmetic
 * on single values. The integrals work in place on m_y over a range whose end is exclusive, with
 * m_interval as the step, so a reference has to be computed from the source data and not from the
 * array afterwards. Results are compared with known integrals, with direct sums over the same
 * weights, or with a direct transform. Ranges that are too short must leave the data as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DataEngineTestKit.h"
#include "dataproc/DataEngine.h"

using namespace enginetest;

TEST(DataEngineIntegrate, ConstantGivesARampWhateverTheStepSign)
{
    // Only the size of the step counts, so a falling sweep gives the same rising ramp. The first
    // point has no area behind it and becomes 0; the fifth is four steps on, 0.4. Integrate also
    // leaves the step positive in m_interval.
    for (float interval : {0.1f, -0.1f}) {
        ReadyEngine ready(16);
        CDataEngine& engine = ready.engine;
        Load(engine.m_y, {1, 1, 1, 1, 1});
        engine.m_interval = interval;
        engine.Integrate(0, 5);
        const double expected[] = {0.0, 0.1, 0.2, 0.3, 0.4};
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(engine.m_y[i], expected[i], 1e-6) << interval << " " << i;
        EXPECT_EQ(engine.m_interval, 0.1f);
    }
}

TEST(DataEngineIntegrate, SineOverHalfAPeriodGivesTwo)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const int count = 2001;
    // Dividing by count - 1 puts the last point exactly on pi. The middle one, index 1000, is then
    // at pi / 2, where the integral of the sine is 1.
    const double step = kPi / (count - 1);
    Load(engine.m_y, Sample(count, [step](int i) { return std::sin(i * step); }));
    engine.m_interval = static_cast<float>(step);
    engine.Integrate(0, count);
    EXPECT_NEAR(engine.m_y[count - 1], 2.0, 2e-6);
    EXPECT_NEAR(engine.m_y[(count - 1) / 2], 1.0, 2e-6);
}

TEST(DataEngineIntegrate, OnePointIsLeft)
{
    ReadyEngine ready(16);
    ready.engine.m_y[3] = 5.0f;
    // The range holds index 3 alone. An integral would start with 0 there, so the 5 shows that
    // nothing was done.
    ready.engine.Integrate(3, 4);
    EXPECT_EQ(ready.engine.m_y[3], 5.0f);
}

TEST(DataEngineSemiIntegral, ConstantFollowsTheGrunwaldSums)
{
    ReadyEngine ready(16);
    CDataEngine& engine = ready.engine;
    Load(engine.m_y, {3, 3, 3, 3});
    engine.m_interval = 1.0f;
    engine.SemiIntegral(0, 4);
    // Running sums of the weights 1, 1/2, 3/8 and 5/16. They are multiplied by the constant 3 and
    // by the square root of the step, which is 1 here.
    const double expected[] = {1.0, 1.5, 1.875, 2.1875};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(engine.m_y[i], 3.0 * expected[i], 1e-6) << i;
}

TEST(DataEngineSemiIntegral, ConstantFollowsTwoRootTOverPi)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const int count = 2000;
    const double dt = 0.01;
    Load(engine.m_y, Sample(count, [](int) { return 1.0; }));
    engine.m_interval = static_cast<float>(dt);
    engine.SemiIntegral(0, count);
    const double t = (count - 1) * dt;
    // At t = 19.99 the exact value is about 5.045. The sum only approaches it as the steps get
    // finer, so the tolerance is relative.
    EXPECT_NEAR(engine.m_y[count - 1], 2.0 * std::sqrt(t / kPi), 5e-4 * 2.0 * std::sqrt(t / kPi));
}

TEST(DataEngineSemiIntegral, MatchesTheDirectSumInsideALongerArray)
{
    // An odd length and an offset range exercise the grouped sums and their tail.
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const int start = 37;
    const int count = 1003;
    const std::vector<double> noise = Noise(count, 3);
    Load(engine.m_y, noise, start);
    // Large values on both sides of the range: reading one of them would spoil the sums, and
    // writing over one is caught at the end.
    engine.m_y[start - 1] = 100.0f;
    engine.m_y[start + count] = 100.0f;
    engine.m_interval = -0.04f;
    engine.SemiIntegral(start, start + count);

    std::vector<double> weights(count);
    weights[0] = 1.0;
    // Each weight follows from the one before: 1, then 1/2, 1/2 * 3/4 = 3/8, 3/8 * 5/6 = 5/16.
    for (int i = 1; i < count; ++i)
        weights[i] = weights[i - 1] * (2.0 * i - 1.0) / (2.0 * i);
    for (int i = 0; i < count; ++i) {
        double sum = 0.0;
        for (int j = 0; j <= i; ++j)
            sum += weights[i - j] * static_cast<float>(noise[j]);
        // 0.2 is the square root of 0.04; the negative sign of the step does not count. The
        // tolerance grows with the sum, as float rounding does.
        ASSERT_NEAR(engine.m_y[start + i], 0.2 * sum, 2e-5 * (1.0 + std::fabs(sum))) << i;
    }
    EXPECT_EQ(engine.m_y[start - 1], 100.0f);
    EXPECT_EQ(engine.m_y[start + count], 100.0f);
}

TEST(DataEngineConvolve, SemiDerivativeOfARampIsTwoRootTOverPi)
{
    // The derivative of t is 1, whose semi-integral is 2 sqrt(t / pi).
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const int count = 2000;
    const double dt = 0.01;
    Load(engine.m_y, Sample(count, [dt](int i) { return i * dt; }));
    // The step is negative although the data rise. The derivative must use its size, or the result
    // would change sign.
    engine.m_interval = static_cast<float>(-dt);
    engine.m_semiIntegral = 0;
    engine.Convolve(0, count);
    EXPECT_EQ(engine.m_interval, static_cast<float>(dt));
    const double t = (count - 1) * dt;
    EXPECT_NEAR(engine.m_y[count - 1], 2.0 * std::sqrt(t / kPi), 5e-4 * 2.0 * std::sqrt(t / kPi));
}

TEST(DataEngineConvolve, FourPointsAreLeftFiveAreProcessed)
{
    // Five points are the least that Convolve accepts. With four, the last value stays 1 + 3 * 3 =
    // 10; with five, the 17 at the end must change.
    for (int count : {4, 5}) {
        ReadyEngine ready(16);
        Load(ready.engine.m_y, Sample(count, [](int i) { return 1.0 + i * i; }));
        ready.engine.m_interval = 1.0f;
        ready.engine.Convolve(0, count);
        if (count == 4)
            EXPECT_EQ(ready.engine.m_y[3], 10.0f);
        else
            EXPECT_NE(ready.engine.m_y[4], 17.0f);
    }
}

TEST(DataEngineConvolve, SemiIntegralChoiceSkipsTheDerivative)
{
    ReadyEngine ready(16);
    Load(ready.engine.m_y, {3, 3, 3, 3, 3});
    ready.engine.m_interval = 1.0f;
    ready.engine.m_semiIntegral = 1;
    ready.engine.Convolve(0, 5);
    // The fourth running sum of the weights times 3, or 6.5625. Differentiating the constant first
    // would have given zeros.
    EXPECT_NEAR(ready.engine.m_y[3], 3.0 * 2.1875, 1e-6);
}

TEST(DataEngineConvolve, SemiDerivativeWithZeroStepLeavesTheData)
{
    ReadyEngine ready(16);
    Load(ready.engine.m_y, {1, 2, 3, 4, 5, 6});
    // A derivative would divide by this step.
    ready.engine.m_interval = 0.0f;
    ready.engine.Convolve(0, 6);
    EXPECT_EQ(ready.engine.m_y[5], 6.0f);
}

TEST(DataEngineFftSemiIntegral, SemiIntegralIsTheKernelConvolution)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const int count = 100;
    const std::vector<double> noise = Noise(count, 11);
    Load(engine.m_y, noise);
    engine.m_interval = 0.25f;
    engine.m_semiIntegral = 1;
    engine.FftSemiIntegral(0, count);
    for (int i = 0; i < count; ++i) {
        double sum = 0.0;
        for (int j = 0; j <= i; ++j)
            sum += static_cast<float>(noise[j]) / std::sqrt(i - j + 1.0);
        ASSERT_NEAR(engine.m_y[i], 0.5 * sum, 1e-4) << i;
    }
    EXPECT_EQ(engine.m_y[count], 0.0f);
}

TEST(DataEngineFftSemiIntegral, SemiDerivativeDividesByTheKernelSpectrum)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    const int count = 100;
    // 100 points are padded to 128 and then doubled. The kernel fills the lower 128 places and the
    // rest is zero.
    const int n = 256;  // twice the padded length
    const std::vector<double> noise = Noise(count, 13);
    Load(engine.m_y, noise);
    engine.m_interval = 0.25f;
    engine.m_semiIntegral = 0;
    engine.FftSemiIntegral(0, count);

    std::vector<Complex> data(n), kernel(n);
    for (int j = 0; j < count; ++j)
        data[j].re = static_cast<float>(noise[j]);
    for (int k = 0; k < n / 2; ++k)
        kernel[k].re = 1.0 / std::sqrt(k + 1.0);
    const std::vector<Complex> dataSpectrum = Dft(data);
    const std::vector<Complex> kernelSpectrum = Dft(kernel);
    std::vector<Complex> quotient(n);
    for (int k = 0; k < n; ++k) {
        const Complex a = dataSpectrum[k];
        const Complex b = kernelSpectrum[k];
        const double norm = b.re * b.re + b.im * b.im;
        // Complex division: the data spectrum times the conjugate of the kernel's, over the
        // squared magnitude. This undoes the convolution that the semi-integral performs.
        quotient[k] = {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
    }
    const std::vector<Complex> back = Dft(quotient, +1);
    for (int i = 0; i < count; ++i)
        ASSERT_NEAR(engine.m_y[i], back[i].re / n / 0.5, 1e-4) << i;
}

TEST(DataEngineFftSemiIntegral, ThirteenPointsAreLeft)
{
    ReadyEngine ready(64);
    Load(ready.engine.m_y, Sample(13, [](int) { return 1.0; }));
    ready.engine.m_semiIntegral = 1;
    ready.engine.FftSemiIntegral(0, 13);
    // The last point is checked because its sum would take in all thirteen values.
    EXPECT_EQ(ready.engine.m_y[12], 1.0f);
}

TEST(DataEngineMath, OperationsOnEachValue)
{
    struct Case {
        int op;
        float operand;
        float input;
        double expected;
    };
    // Extreme inputs are replaced so that results stay finite: the exponential (4) stops at 50 and
    // -50, the decimal logarithm (5) gives -20 for zero and the reciprocal (8) gives 1e20. The
    // logarithm and the square root (7) use the size of a negative value. Numbers without an
    // operation, such as 9 and -1, change nothing.
    const Case cases[] = {
        {0, 2.5f, 1.0f, 3.5},
        {1, 2.5f, 1.0f, -1.5},
        {2, 2.5f, -2.0f, -5.0},
        {3, 4.0f, 1.0f, 0.25},
        {4, 0.0f, 100.0f, std::exp(50.0)},
        {4, 0.0f, -100.0f, std::exp(-50.0)},
        {4, 0.0f, 1.0f, std::exp(1.0)},
        {5, 0.0f, -100.0f, 2.0},
        {5, 0.0f, 0.0f, -20.0},
        {6, 0.0f, -2e10f, 4e20},
        {6, 0.0f, 2e10f, 1e20},
        {6, 0.0f, -3.0f, 9.0},
        {7, 0.0f, -4.0f, 2.0},
        {8, 0.0f, 0.0f, 1e20},
        {8, 0.0f, -4.0f, -0.25},
        {9, 3.0f, 7.0f, 7.0},
        {-1, 3.0f, 7.0f, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "op " << c.op << " of " << c.input);
        ReadyEngine ready(16);
        ready.engine.m_y[0] = c.input;
        ready.engine.m_y[1] = c.input;
        ready.engine.m_count = 1;
        ready.engine.m_operand = c.operand;
        ready.engine.MathOperation(c.op);
        EXPECT_FLOAT_EQ(ready.engine.m_y[0], static_cast<float>(c.expected));
        EXPECT_EQ(ready.engine.m_y[1], c.input);  // beyond the count
    }
}

TEST(DataEngineMath, CountBeyondTheArraysStopsAtTheirEnd)
{
    ReadyEngine ready(16);
    for (int i = 0; i < 16; ++i)
        ready.engine.m_y[i] = 1.0f;
    // The count is far larger than the 16 values the arrays hold. The last value must still be
    // processed, 1 + 1 = 2, and nothing beyond it touched.
    ready.engine.m_count = 1000;
    ready.engine.m_operand = 1.0f;
    ready.engine.MathOperation(0);
    EXPECT_EQ(ready.engine.m_y[15], 2.0f);
}
