#include <random>

#include "PlotTestSupport.h"
#include "TestEnvironment.h"
#include "platform/headless/HeadlessUi.h"

using plot_support::PlotTest;

namespace {

constexpr double kPi = 3.14159265358979;

class AcTest : public PlotTest {
protected:
    // Blocks 0 to 2 (absolute current, re, im) of channel 1 and 3 to 5 of channel 2, for n points.
    void StoreChannels(std::size_t count, std::array<float, 3> first, std::array<float, 3> second)
    {
        params.technique = TechId::ACV;
        params.pointCount = static_cast<std::int32_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t b = 0; b < 3; ++b) {
                yRaw[b * count + i] = first[b];
                yRaw[(3 + b) * count + i] = second[b];
            }
        }
    }
};

}  // namespace

TEST_F(AcTest, ResistorAndCapacitorGiveBackTheirValues)
{
    constexpr float amplitude = 0.005f, frequency = 50.0f, resistance = 1000.0f, capacitance = 2e-6f;
    params.amplitude = amplitude;
    params.frequency = frequency;
    // A resistor passes a current in phase; a capacitor one a quarter period ahead.
    const float inPhase = amplitude * 0.63662f / resistance;
    const float quadrature = capacitance * amplitude * 0.63662f * 2.0f * 3.1415927f * frequency;
    StoreChannels(1, {inPhase, inPhase, 0.0f}, {});
    params.plotKind = 4;
    Prepare();
    EXPECT_FLOAT_EQ(yDisp[0], resistance);
    StoreChannels(1, {quadrature, 0.0f, quadrature}, {});
    params.plotKind = 3;
    Prepare();
    EXPECT_FLOAT_EQ(yDisp[0], capacitance);
}

TEST_F(AcTest, PhaseAngleAndTheCapacitanceOfAnInPhaseCurrent)
{
    StoreChannels(1, {1.0f, 1.0f, 0.0f}, {});
    params.plotKind = 2;
    Prepare();
    EXPECT_EQ(yDisp[0], 0.0f);
    StoreChannels(1, {1.0f, 1.0f, 1.0f}, {});
    Prepare();
    EXPECT_FLOAT_EQ(yDisp[0], -45.0f);
    // Without a quadrature component the capacitance divides by 1e-20: very large, not infinite.
    StoreChannels(1, {1.0f, 1.0f, 0.0f}, {});
    params.plotKind = 3;
    params.amplitude = 0.01f, params.frequency = 10.0f;
    Prepare();
    EXPECT_TRUE(std::isfinite(yDisp[0]));
    EXPECT_GT(yDisp[0], 1e18f);
}

// Which channel goes to which block, with the currents divided by the area (2 cm²).
TEST_F(AcTest, ChannelRouting)
{
    struct Case {
        std::int32_t dual, plotData2, e2Scan;
        float block0, block1;
        std::int32_t rangeEnd;  // in points, n = 2
    };
    // Kind 1 with phase 0 shows re; channel 1 re = 2, channel 2 re = 6, channel 2 absolute 9.
    const Case cases[] = {
        {0, 1, 1, 1.0f, 1.0f, 2},    // one channel: the channel choice is not read
        {1, 0, 1, 1.0f, 1.0f, 2},    // channel 1
        {1, 1, 1, 3.0f, 1.0f, 2},    // channel 2 transformed
        {1, 1, 0, 4.5f, 1.0f, 2},    // channel 2's absolute current whatever the kind
        {1, 2, 1, 1.0f, 3.0f, 4},    // both transformed
        {1, 2, 0, 1.0f, 4.5f, 4},    // channel 1 transformed beside channel 2's absolute current
    };
    for (const Case& c : cases) {
        StoreChannels(2, {5.0f, 2.0f, 0.0f}, {9.0f, 6.0f, 0.0f});
        params.plotKind = 1;
        params.currentDensity = 1;
        params.electrodeArea = 2.0f;
        params.plotData2 = c.plotData2;
        header.dualChannelData = c.dual;
        header.e2Scan = c.e2Scan;
        Prepare();
        EXPECT_FLOAT_EQ(yDisp[1], c.block0) << c.dual << c.plotData2 << c.e2Scan;
        EXPECT_FLOAT_EQ(yDisp[3], c.block1) << c.dual << c.plotData2 << c.e2Scan;
        EXPECT_EQ(Range(), std::make_pair(0, c.rangeEnd));
    }
}

TEST_F(AcTest, MicrobalanceKinds)
{
    StoreChannels(2, {5.0f, 2.0f, 0.0f}, {7.0f, 0.0f, 0.0f});  // block 3: the frequency change
    auxRaw[0] = auxRaw[1] = 11.0f;
    params.plotKind = 5;
    Prepare();
    EXPECT_EQ(yDisp[0], 7.0f);
    params.plotKind = 6;
    Prepare();
    EXPECT_EQ(yDisp[0], 11.0f);
    params.plotKind = 7;
    Prepare();
    EXPECT_EQ(yDisp[0], 5.0f);
    EXPECT_EQ(yDisp[2], 7.0f);
    EXPECT_EQ(displayMode, 3);
    EXPECT_EQ(Range(), std::make_pair(0, 2));
}

namespace {

// A large-amplitude sine response: a linear D.C. part and first and second harmonics.
class FourierAcTest : public PlotTest {
protected:
    static constexpr std::size_t kPeriod = 64;
    static constexpr std::size_t kSamples = 1 << 15;
    static constexpr double kA1 = 0.5, kA2 = 0.1, kOffset = 0.2, kDrift = 0.3;

    FourierAcTest()
    {
        SetCapacity(4 * kSamples);
        params.technique = TechId::FTACV;
        params.pointCount = kSamples;
        params.runTime = static_cast<float>(kPeriod);
        params.totalPoints = static_cast<float>(kSamples);
        params.frequency = 9.0f;
        params.segments = 1.0f;
        for (std::size_t i = 0; i < kSamples; ++i) {
            const double phase = 2 * kPi * static_cast<double>(i) / kPeriod;
            xRaw[i] = static_cast<float>(-0.5 + 1e-5 * static_cast<double>(i));
            yRaw[i] = static_cast<float>(Dc(i) + kA1 * std::sin(phase) + kA2 * std::sin(2 * phase + 0.3));
        }
    }

    static double Dc(double i) { return kOffset + kDrift * i / kSamples; }
};

}  // namespace

TEST_F(FourierAcTest, DcKindGivesTheLinearPartAtThePeriodCentres)
{
    params.plotKind = 2;
    const std::vector<float> raw(yRaw.begin(), yRaw.begin() + kSamples);
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, static_cast<std::int32_t>(kSamples / kPeriod)));
    for (std::size_t p = 0; p < kSamples / kPeriod; ++p)
        EXPECT_NEAR(yDisp[p], Dc(static_cast<double>(p * kPeriod) + (kPeriod - 1) / 2.0), 1e-5) << p;
    EXPECT_EQ(std::vector<float>(yRaw.begin(), yRaw.begin() + kSamples), raw);  // no drift correction
}

TEST_F(FourierAcTest, HarmonicEnvelopesAreTwoOverPiOfTheAmplitudes)
{
    for (const auto& [kind, amplitude] : {std::pair{4, kA1}, std::pair{6, kA2}}) {
        params.plotKind = kind;
        Prepare();
        const std::size_t periods = kSamples / kPeriod;
        EXPECT_EQ(Range(), std::make_pair(0, static_cast<std::int32_t>(periods)));
        // The filter's edges ring at the ends of the record; the body is the envelope.
        for (std::size_t p = periods / 16; p < periods - periods / 16; ++p)
            EXPECT_NEAR(yDisp[p] / (2 / kPi * amplitude), 1.0, 0.005) << kind << " " << p;
    }
}

TEST_F(FourierAcTest, ReverseSweepEnvelopeIsDrawnBelowTheAxis)
{
    params.plotKind = 4;
    params.segments = 2.0f;
    Prepare();
    const std::size_t periods = kSamples / kPeriod;
    EXPECT_GT(yDisp[periods / 4], 0.0f);
    EXPECT_GT(yDisp[periods / 2], 0.0f);
    EXPECT_LT(yDisp[periods / 2 + 1], 0.0f);
    EXPECT_LT(yDisp[3 * periods / 4], 0.0f);
}

TEST_F(FourierAcTest, DriftCorrectionKeepsTheRawDataCorrected)
{
    params.plotKind = 3;
    const std::vector<float> before(yRaw.begin(), yRaw.begin() + kSamples);
    Prepare();
    // The corrected record starts and ends near zero mean.
    double first = 0, last = 0;
    for (std::size_t i = 0; i < kPeriod; ++i) first += yRaw[i], last += yRaw[kSamples - 1 - i];
    EXPECT_LT(std::fabs(first / kPeriod), kDrift * kPeriod / kSamples);
    EXPECT_LT(std::fabs(last / kPeriod), kDrift * kPeriod / kSamples);
    // A second call corrects only what the first left, about half a period's drift.
    const std::vector<float> once(yRaw.begin(), yRaw.begin() + kSamples);
    Prepare();
    double firstChange = 0, secondChange = 0;
    for (std::size_t i = 0; i < kSamples; ++i) {
        firstChange = std::max(firstChange, std::fabs(double(once[i]) - before[i]));
        secondChange = std::max(secondChange, std::fabs(double(yRaw[i]) - once[i]));
    }
    EXPECT_GT(firstChange, kOffset);
    EXPECT_LT(secondChange, kDrift * kPeriod / kSamples);
}

TEST_F(FourierAcTest, SpectrumPeaksAtTheExcitationFrequency)
{
    params.plotKind = 15;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, static_cast<std::int32_t>(kSamples)));
    EXPECT_EQ(header.ftOptionA, 1);
    EXPECT_EQ(header.pointCount, static_cast<std::int32_t>(kSamples));
    std::size_t peak = 1;
    for (std::size_t k = 1; k < kSamples / 2; ++k)
        if (yDisp[k] > yDisp[peak]) peak = k;
    EXPECT_FLOAT_EQ(xDisp[peak], 9.0f);
    EXPECT_NEAR(yDisp[peak], kA1 / 2, 1e-3);
    // The imaginary and real parts follow: the sine's bin is purely imaginary.
    EXPECT_NEAR(yDisp[kSamples + peak], -kA1 / 2, 1e-3);
    EXPECT_NEAR(yDisp[2 * kSamples + peak], 0.0, 1e-3);
}

// Headers the periods cannot be formed from leave the copy and the raw data.
TEST_F(FourierAcTest, UnusableHeadersLeaveTheCopy)
{
    struct Case {
        float runTime;
        float totalPoints;
        std::vector<std::int32_t> kinds;
    };
    const DataArray raw = yRaw;
    const Case cases[] = {
        {0.0f, float(kSamples), {1, 2, 3, 4, 15}},  // no sample a period
        {0.5f, float(kSamples), {1, 2, 3, 4, 15}},
        {64.0f, 1e9f, {3, 4, 15}},                   // more samples than the arrays hold
        {2000.0f, 1000.0f, {3, 4, 15}},              // a period longer than the record
        {64.0f, 1000.0f, {3, 4}},                    // harmonics need a power of two
    };
    for (const Case& c : cases) {
        for (const std::int32_t kind : c.kinds) {
            params.runTime = c.runTime;
            params.totalPoints = c.totalPoints;
            params.plotKind = kind;
            Prepare();
            EXPECT_EQ(Range(), std::make_pair(0, static_cast<std::int32_t>(kSamples))) << c.runTime << " " << kind;
            EXPECT_EQ(yRaw, raw);
            EXPECT_EQ(yDisp[5], raw[5]);
        }
    }
}

namespace {

class NoiseTest : public PlotTest {
protected:
    // Block 0 a noise current, block 1 the potential across a resistor.
    void StoreNoise(std::size_t count, float resistance)
    {
        std::mt19937 random(7);
        std::normal_distribution<float> noise(0.0f, 1e-6f);
        params.technique = TechId::ECN;
        params.pointCount = static_cast<std::int32_t>(count);
        params.sampleIntervalUsed = header.sampleIntervalUsed = 0.01f;
        header.ecnMode = 2;
        header.dualChannelData = 1;  // block 1 is copied with the present data
        for (std::size_t i = 0; i < count; ++i) {
            const float current = noise(random);
            xRaw[i] = xRaw[count + i] = 0.01f * static_cast<float>(i);
            yRaw[i] = current;
            yRaw[count + i] = resistance * current;
        }
    }
};

}  // namespace

TEST_F(NoiseTest, ImpedanceSpectrumOfAResistorIsItsLogarithm)
{
    StoreNoise(1024, 250.0f);
    params.plotKind = 5;
    const std::size_t cursorsBefore = TestUi().Cursors().size();
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 512));
    EXPECT_EQ(header.pointCount, 512);
    EXPECT_EQ(header.ftOptionA + header.ftOptionB + header.ftOptionC, 3);
    for (std::size_t i = 0; i < 512; ++i) EXPECT_NEAR(yDisp[i], std::log10(250.0f), 1e-4) << i;
    ASSERT_GT(TestUi().Cursors().size(), cursorsBefore);
    EXPECT_EQ(TestUi().Cursors()[cursorsBefore], plat::CursorShape::Wait);
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::Arrow);
    // The next call restores the count from the set-up.
    params.plotKind = 0;
    Prepare();
    EXPECT_EQ(header.pointCount, 1024);
}

TEST_F(NoiseTest, ImpedanceSpectrumOfNoSignalIsZero)
{
    StoreNoise(64, 0.0f);
    std::fill(yRaw.begin(), yRaw.begin() + 64, 0.0f);
    params.plotKind = 5;
    Prepare();
    for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(yDisp[i], 0.0f);  // -38 - -38
}

TEST_F(NoiseTest, SpectrumOfOneSignalKeepsHalfThePoints)
{
    StoreNoise(1000, 1.0f);
    header.ecnMode = 0;
    params.plotKind = 1;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 500));
    // Padded to 1024 points: the second frequency is 1 / (1024 dt); a zero frequency takes half of it.
    EXPECT_FLOAT_EQ(xDisp[0], std::log10(1.0f / (1024 * 0.01f) / 2.0f));
    EXPECT_FLOAT_EQ(xDisp[1], std::log10(1.0f / (1024 * 0.01f)));
}

TEST_F(NoiseTest, TimeKindsOfTwoSignals)
{
    StoreNoise(10, 1.0f);
    params.plotKind = 1;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(10, 20));
    params.plotKind = 2;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 10));
    EXPECT_EQ(displayMode, 3);
}
