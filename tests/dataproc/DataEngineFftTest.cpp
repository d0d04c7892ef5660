/*
 * Checks the numeric engine's fast Fourier transform and the operations built on it: spectrum,
 * low-pass smoothing, band pass, interpolation and notch. The tests load data into an engine's
 * arrays, set the option fields, make the call and read the result from the same arrays, since the
 * engine works in place. Options therefore have to be set before the call, and a reference must
 * take its copy of the input before it too. Expected values come from closed formulas or from a
 * direct transform; the smoothing and notch tests share one reference filter. Refused input is
 * recognised by data that stay as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "DataEngineTestKit.h"
#include "dataproc/DataEngine.h"

using namespace enginetest;

namespace {

// The filters in double precision: detrend by the 8-point end means, transform, zero the bins the
// predicate names, transform back and restore the trend.
std::vector<double> ReferenceFilter(const std::vector<float>& y, const std::function<bool(int, int)>& zeroBin)
{
    const int length = static_cast<int>(y.size());
    // The smallest power of two that holds the data, at least 2; 100 points give 128. The points
    // added at the end stay zero.
    int n = 2;
    while (n < length)
        n *= 2;
    // With fewer than 8 points both windows cover the whole range. The two means are then equal
    // and the slope is 0.
    const int window = std::min(8, length);
    double first = 0.0, last = 0.0;
    for (int j = 0; j < window; ++j) {
        first += y[j] / static_cast<double>(window);
        last += y[length - window + j] / static_cast<double>(window);
    }
    // Divided by the full length, not by the distance between the window centres. For a ramp 0 to
    // 99 the means are 3.5 and 95.5 and the slope is 0.92, not 1. What remains after detrending
    // goes through the filter, so this choice affects the result.
    const double slope = (last - first) / length;
    std::vector<Complex> data(n);
    for (int j = 0; j < length; ++j)
        data[j].re = y[j] - first - slope * j;
    std::vector<Complex> spectrum = Dft(data);
    for (int k = 0; k < n; ++k)
        if (zeroBin(k, n))
            spectrum[k] = {};
    // The transform does not scale, so the division by n follows when the trend is added back. The
    // padded tail is dropped.
    const std::vector<Complex> back = Dft(spectrum, +1);
    std::vector<double> result(length);
    for (int j = 0; j < length; ++j)
        result[j] = first + back[j].re / n + slope * j;
    return result;
}

}  // namespace

TEST(DataEngineFft, MatchesADirectTransform)
{
    for (int n : {2, 8, 64, 512}) {
        SCOPED_TRACE(n);
        ReadyEngine ready;
        CDataEngine& engine = ready.engine;
        const std::vector<double> re = Noise(n, 7);
        const std::vector<double> im = Noise(n, 99);
        Load(engine.m_re, re);
        Load(engine.m_im, im);
        std::vector<Complex> input(n);
        // Rounded to float as in the engine's arrays, so that the comparison shows only the error
        // of the transform.
        for (int j = 0; j < n; ++j)
            input[j] = {static_cast<float>(re[j]), static_cast<float>(im[j])};
        const std::vector<Complex> expected = Dft(input);
        engine.FFT(n);
        // The sums grow with the length and rounding errors with them: 1.6e-5 for 8 points, about
        // 1e-3 for 512.
        const double tolerance = 2e-6 * n;
        for (int k = 0; k < n; ++k) {
            ASSERT_NEAR(engine.m_re[k], expected[k].re, tolerance) << k;
            ASSERT_NEAR(engine.m_im[k], expected[k].im, tolerance) << k;
        }
    }
}

TEST(DataEngineFft, LengthsThatAreNoPowerOfTwoOrTooLongAreRefused)
{
    for (int n : {0, 12, 100, 2 * kCapacity}) {
        ReadyEngine ready;
        // A single 1 at index 1 would spread over all bins in a transform, so a zero left at index
        // 0 shows that nothing ran.
        ready.engine.m_re[1] = 1.0f;
        ready.engine.FFT(n);
        EXPECT_EQ(ready.engine.m_re[0], 0.0f) << n;
        EXPECT_EQ(ready.engine.m_re[1], 1.0f) << n;
    }
}

TEST(DataEngineSpectrum, CosineOfSixteenPeriodsShowsAtItsTwoBins)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    // The spectrum is divided by the number of points. A cosine of amplitude 2 splits evenly
    // between bin 16 and its mirror 1024 - 16 = 1008, which gives 1.0 in each.
    Load(engine.m_y, Sample(1024, [](int i) { return 2.0 * std::cos(2.0 * kPi * 16.0 * i / 1024.0); }));
    engine.FourierSpectrum(0, 1024);
    ASSERT_EQ(engine.m_count, 1024);
    for (int k = 0; k < 1024; ++k) {
        if (k == 16 || k == 1008)
            EXPECT_NEAR(engine.m_y[k], 1.0, 1e-5) << k;
        else
            EXPECT_LT(engine.m_y[k], 1e-5) << k;
    }
    // Imaginary and real parts follow the magnitude.
    EXPECT_NEAR(engine.m_y[1024 + 16], 0.0, 1e-5);
    EXPECT_NEAR(engine.m_y[2048 + 16], 1.0, 1e-5);
    EXPECT_EQ(engine.m_x[16], 16.0f);
}

TEST(DataEngineSpectrum, ConstantIsPaddedAndShowsOnlyAtBinZero)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    Load(engine.m_y, Sample(1024, [](int) { return 0.75; }));
    engine.FourierSpectrum(0, 1024);
    EXPECT_NEAR(engine.m_y[0], 0.75, 1e-6);
    for (int k = 1; k < 1024; ++k)
        ASSERT_LT(engine.m_y[k], 1e-6) << k;

    ReadyEngine padded;
    Load(padded.engine.m_y, Sample(1000, [](int) { return 0.75; }));
    // The data are padded with zeros to 1024 points and the sum is divided by 1024, not 1000, so
    // bin 0 shows 0.732 instead of 0.75. The other bins are not checked, because the step at the
    // end of the data spreads into them.
    padded.engine.FourierSpectrum(0, 1000);
    EXPECT_EQ(padded.engine.m_count, 1024);
    EXPECT_NEAR(padded.engine.m_y[0], 0.75 * 1000.0 / 1024.0, 1e-6);
}

TEST(DataEngineSpectrum, FrequencyAxisAndParts)
{
    struct Case {
        const char* name;
        int technique, xAxis, part;
        double xAtBin4;  // 64 points, interval 0.01, scan rate 0.05, step period 0.2
    };
    // The axis starts from bin / (points * interval), here 4 / 0.64 = 6.25. A sweep multiplies it
    // by the scan rate and a staircase by interval / step period, which turns 1/V into Hz: 0.3125
    // in both cases. A time base already has its interval in seconds.
    const Case cases[] = {
        {"component number", 0, 0, 0, 4.0},
        {"1/V", 0, 2, 1, 4.0 / (64 * 0.01)},
        {"Hz of a sweep", 1, 1, 2, 4.0 / (64 * 0.01) * 0.05},
        {"Hz of a staircase", 2, 1, 0, 4.0 / (64 * 0.01) * (0.01 / 0.2)},
        {"Hz of a time base", 6, 1, 0, 4.0 / (64 * 0.01)},
    };
    const std::vector<double> signal = Sample(64, [](int i) { return std::sin(2.0 * kPi * 4.0 * i / 64.0); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyEngine ready;
        CDataEngine& engine = ready.engine;
        Load(engine.m_y, signal);
        engine.m_technique = c.technique;
        engine.m_ftXAxis = c.xAxis;
        engine.m_ftPart = c.part;
        engine.m_interval = 0.01f;
        engine.m_scanRate = 0.05f;
        engine.m_stepPeriod = 0.2f;
        engine.FourierSpectrum(0, 64);
        EXPECT_NEAR(engine.m_x[4], c.xAtBin4, 1e-5 * c.xAtBin4);
        // sin = (e^ix - e^-ix) / 2i: bin 4 holds -i/2.
        const double expected[] = {0.5, 0.0, -0.5};
        // The part number selects what is shown: 0 the magnitude, 1 the real part, 2 the imaginary
        // part. Only part 0 is followed by the two extra blocks.
        EXPECT_NEAR(engine.m_y[4], expected[c.part], 1e-6);
        if (c.part != 0) {
            EXPECT_EQ(engine.m_y[64 + 4], 0.0f);  // no extra blocks beside a part
        }
    }
}

TEST(DataEngineSpectrum, LogarithmicShowsEmptyBinsAsMinus38)
{
    ReadyEngine ready;
    CDataEngine& engine = ready.engine;
    Load(engine.m_y, Sample(64, [](int) { return 0.5; }));
    engine.m_ftLog = 1;
    engine.FourierSpectrum(0, 64);
    EXPECT_NEAR(engine.m_y[0], std::log10(0.5), 1e-6);
    // The logarithm of an empty bin would be minus infinity; -38 takes its place in all three
    // blocks.
    EXPECT_EQ(engine.m_y[1], -38.0f);
    EXPECT_EQ(engine.m_y[64], -38.0f);  // imaginary block
    EXPECT_NEAR(engine.m_y[128], std::log10(0.5), 1e-6);  // real block
    EXPECT_EQ(engine.m_y[129], -38.0f);
}

TEST(DataEngineFftSmooth, ConstantComesBackWhateverTheCutoff)
{
    // Removing the trend from a constant leaves zeros, so the filter has nothing to cut, whether
    // the cut-off lies far below or far above the frequencies in the data.
    for (float cutoff : {0.001f, 30.0f, 1e6f}) {
        ReadyEngine ready;
        Load(ready.engine.m_y, Sample(300, [](int) { return 2.5e-6; }));
        ready.engine.m_smoothMethod = 1;
        ready.engine.m_technique = 6;
        ready.engine.m_cutoff = cutoff;
        ready.engine.Smooth(0, 300);
        for (int i = 0; i < 300; ++i)
            ASSERT_NEAR(ready.engine.m_y[i], 2.5e-6, 1e-12) << cutoff << " " << i;
    }
}

TEST(DataEngineFftSmooth, MatchesTheReferenceLowPass)
{
    struct Case {
        const char* name;
        int technique;
        float interval, scanRate, cutoff;
        int cutoffBin;  // of 128 bins
    };
    // The cut-off bin is time step * padded length * cut-off frequency, with the fraction dropped.
    // For a sweep the time step is interval / scan rate: 0.002 V at 0.1 V/s is 0.02 s. Above the
    // Nyquist frequency the bin is limited to 63, one below half of 128.
    const Case cases[] = {
        {"time base", 6, 0.01f, 1.0f, 8.0f, 10},                      // 0.01 x 128 x 8 = 10.24
        {"sweep converts to seconds", 0, 0.002f, 0.1f, 1.0f, 2},     // 0.02 x 128 x 1 = 2.56
        {"cut-off above Nyquist", 6, 0.01f, 1.0f, 1e4f, 63},         // only bins 63 and 64 go
    };
    const std::vector<double> raw = Sample(100, [](int i) { return 0.3 + 0.01 * i + std::sin(i * 0.4); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyEngine ready;
        CDataEngine& engine = ready.engine;
        const std::vector<double> noise = Noise(100);
        std::vector<double> data(100);
        for (int i = 0; i < 100; ++i)
            data[i] = raw[i] + 0.2 * noise[i];
        // The data start at index 50, so a range that does not begin at 0 is tested as well.
        Load(engine.m_y, data, 50);
        const std::vector<float> input = Read(engine.m_y, 50, 150);
        engine.m_smoothMethod = 1;
        engine.m_technique = c.technique;
        engine.m_interval = c.interval;
        engine.m_scanRate = c.scanRate;
        engine.m_cutoff = c.cutoff;
        engine.Smooth(50, 150);
        const int g = c.cutoffBin;
        // For cut-off bin 10 of 128 this zeroes bins 10 to 117 and keeps 0 to 9 and 118 to 127.
        // The limits must match the engine's bin for bin, since one bin more or less changes every
        // point.
        const std::vector<double> expected = ReferenceFilter(input, [g](int k, int n) { return k >= g && k < n - g; });
        for (int i = 0; i < 100; ++i)
            ASSERT_NEAR(engine.m_y[50 + i], expected[i], 2e-5) << i;
    }
}

TEST(DataEngineFftSmooth, ShortRangesUseOnlyTheirOwnPoints)
{
    // Fewer than 8 points: the trend windows shrink to the range instead of reading its neighbours.
    for (float neighbour : {0.0f, 1e6f}) {
        // The same five points are smoothed once beside zeros and once beside huge values. The
        // expected result is the same, so any reading past the range would show.
        ReadyEngine ready(64);
        CDataEngine& engine = ready.engine;
        Load(engine.m_y, {1.0, 2.0, 4.0, 3.0, 5.0}, 0);
        for (int i = 5; i < 64; ++i)
            engine.m_y[i] = neighbour;
        engine.m_smoothMethod = 1;
        engine.m_technique = 6;
        engine.m_interval = 1.0f;
        // 1.0 * 8 * 0.2 = 1.6, which drops to cut-off bin 1.
        engine.m_cutoff = 0.2f;  // keeps bin 1 of 8
        engine.Smooth(0, 5);
        const std::vector<float> input = {1.0f, 2.0f, 4.0f, 3.0f, 5.0f};
        const std::vector<double> expected = ReferenceFilter(input, [](int k, int n) { return k >= 1 && k < n - 1; });
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(engine.m_y[i], expected[i], 1e-5) << neighbour << " " << i;
        EXPECT_EQ(engine.m_y[5], neighbour);
    }
}

TEST(DataEngineBandPass, KeepsTwentyBinsAboveAndBelowTheHarmonicAndTheirMirror)
{
    ReadyEngine ready(1024);
    CDataEngine& engine = ready.engine;
    const auto wave = [](int bin, int i) { return std::cos(2.0 * kPi * bin * i / 256.0); };
    // One wave inside the band, one on its last bin, one on the first bin outside and one far
    // away, so that a limit shifted by one bin is noticed.
    Load(engine.m_y, Sample(256, [&](int i) { return wave(3, i) + wave(24, i) + wave(25, i) + wave(100, i); }));
    // Kept: bins 0 .. 24 and 231 .. 255, so of bin 25 only its mirror half remains.
    engine.BandPass(256, 5);
    // A cosine has half its amplitude in each of its two bins, so bin 25 comes back at half height
    // when only its mirror is kept.
    for (int i = 0; i < 256; ++i)
        ASSERT_NEAR(engine.m_y[i], wave(3, i) + wave(24, i) + 0.5 * wave(25, i), 1e-5) << i;
}

TEST(DataEngineBandPass, CountThatIsNoPowerOfTwoIsRefused)
{
    ReadyEngine ready(1024);
    const std::vector<double> noise = Noise(300);
    Load(ready.engine.m_y, noise);
    ready.engine.BandPass(300, 5);
    EXPECT_EQ(Read(ready.engine.m_y, 0, 300), std::vector<float>(noise.begin(), noise.end()));
    // A power of two this time, but longer than the 1024 points of this engine.
    ready.engine.BandPass(2048, 5);
    EXPECT_EQ(Read(ready.engine.m_y, 0, 300), std::vector<float>(noise.begin(), noise.end()));
}

TEST(DataEngineInterpolate, DoublingEightPointsKeepsTheInputsAtEvenPoints)
{
    ReadyEngine ready(64);
    CDataEngine& engine = ready.engine;
    const std::vector<double> input = {0.5, 1.5, -0.25, 2.0, 3.0, 1.0, 0.0, 4.0};
    Load(engine.m_y, input);
    engine.FftInterpolate(0, 8, 2);
    for (int j = 0; j < 8; ++j)
        EXPECT_NEAR(engine.m_y[2 * j], input[j], 1e-5) << j;
    // Odd points lie between, not on the neighbours.
    EXPECT_NE(engine.m_y[1], engine.m_y[0]);
    // Eight points doubled fill indices 0 to 15; the next one must stay untouched.
    EXPECT_EQ(engine.m_y[16], 0.0f);
}

TEST(DataEngineInterpolate, FollowsTheTrigonometricInterpolationOfTheDetrendedData)
{
    for (int factor : {2, 8}) {
        SCOPED_TRACE(factor);
        ReadyEngine ready(8192);
        CDataEngine& engine = ready.engine;
        const std::vector<double> noise = Noise(100, 5);
        Load(engine.m_y, Sample(100, [&noise](int i) { return 1.0 + 0.05 * i + noise[i]; }));
        const std::vector<float> input = Read(engine.m_y, 0, 100);
        engine.FftInterpolate(0, 100, factor);

        // Reference: detrend, transform, spread the spectrum, transform back at the finer step.
        const int n = 128;
        // The same end means as in the smoothing reference: the first 8 points and the last 8 of
        // the 100, which start at index 92.
        double first = 0.0, last = 0.0;
        for (int j = 0; j < 8; ++j) {
            first += input[j] / 8.0;
            last += input[92 + j] / 8.0;
        }
        const double slope = (last - first) / 100.0;
        std::vector<Complex> data(n);
        for (int j = 0; j < 100; ++j)
            data[j].re = input[j] - first - slope * j;
        const std::vector<Complex> spectrum = Dft(data);
        // The lower half of the spectrum stays at the start and the upper half moves to the very
        // end; the bins between stay zero. With factor 2, bin 64 goes to 192 and bin 127 to 255.
        // This adds points without adding frequencies.
        std::vector<Complex> spread(n * factor);
        for (int k = 0; k < n / 2; ++k) {
            spread[k] = spectrum[k];
            spread[n * factor - n / 2 + k] = spectrum[n / 2 + k];
        }
        const std::vector<Complex> back = Dft(spread, +1);
        for (int l = 0; l < 100 * factor; ++l) {
            // Divided by n and not by n * factor, because the spectrum was summed over n points
            // only. The slope is per input point, so output index l stands at l / factor.
            const double expected = first + back[l].re / n + slope * l / factor;
            ASSERT_NEAR(engine.m_y[l], expected, 1e-4) << l;
            if (l % factor == 0) {
                ASSERT_NEAR(engine.m_y[l], input[l / factor], 1e-4) << l;
            }
        }
    }
}

TEST(DataEngineInterpolate, RefusedWhenItCannotFit)
{
    struct Case {
        const char* name;
        int count, factor;
    };
    // The input is padded before it is spread, so 100 points count as 128. Each refusal must leave
    // the input and the value after it unchanged.
    const Case cases[] = {
        {"one point", 1, 2},
        {"spread beyond the arrays", 100, 64},  // 128 x 64 > 4096
        {"factor no power of two", 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyEngine ready;
        const std::vector<double> noise = Noise(c.count);
        Load(ready.engine.m_y, noise);
        ready.engine.FftInterpolate(0, c.count, c.factor);
        EXPECT_EQ(Read(ready.engine.m_y, 0, c.count), std::vector<float>(noise.begin(), noise.end()));
        EXPECT_EQ(ready.engine.m_y[c.count], 0.0f);
    }
}

TEST(DataEngineNotch, RemovesTheLineFrequencyAndItsChosenHarmonics)
{
    // 1 ms steps over 1024 points: 1.024 bins per hertz.
    for (int harmonics : {0, 1}) {
        SCOPED_TRACE(harmonics);
        ReadyEngine ready;
        CDataEngine& engine = ready.engine;
        const auto wave = [](double hertz, int i) { return std::sin(2.0 * kPi * hertz * i * 0.001); };
        Load(engine.m_y, Sample(1024, [&](int i) { return wave(5.0, i) + wave(50.0, i) + 0.5 * wave(100.0, i); }));
        const std::vector<float> input = Read(engine.m_y, 0, 1024);
        // For this technique the interval is a time in seconds, so the notch can go from hertz to
        // bins without a scan rate.
        engine.m_technique = 6;
        engine.m_interval = 0.001f;
        engine.m_lineFrequency = 50;
        engine.m_notch2nd = harmonics;
        engine.NotchFilter(0, 1024);
        // The zeroed bands reach 10 Hz to each side with fractions dropped: 40 to 60 Hz is 40.96
        // to 61.44, so bins 40 to 61, and 90 to 110 Hz gives bins 92 to 112. The 100 Hz band goes
        // only when the second harmonic is chosen; otherwise that wave must survive.
        const auto zeroed = [harmonics](int k, int n) {
            // Folds the mirror half onto the lower one, so both bins of a frequency are removed
            // together.
            const int bin = std::min(k, n - k);
            return (bin >= 40 && bin <= 61) || (harmonics && bin >= 92 && bin <= 112);
        };
        const std::vector<double> expected = ReferenceFilter(input, zeroed);
        for (int i = 0; i < 1024; ++i)
            ASSERT_NEAR(engine.m_y[i], expected[i], 1e-4) << i;
    }
}
