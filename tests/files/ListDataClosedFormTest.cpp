// Results and computed columns of a listing against closed forms on synthetic data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/files/ListingTestSupport.h"

namespace {

using listing_test::Lines;
using listing_test::ListingTest;
using listing_test::SetAt;

// Synthetic data with known answers go through the real listing code, and the text that comes back
// is parsed and compared with the formula. A fill function sets the experiment fields and points
// of a CListData, ToFile turns it into text, and Lines, Numbers or Block pick out the values.
// DoubleStep and PureSine supply records to several tests, which then adjust single fields. The
// section switches set to 0 keep other parts out of the text, so that fixed line indices stay
// valid.
constexpr double kFaraday = 96485.33;
constexpr double kPi = std::numbers::pi;

// The numbers of a row of comma-separated values (empty columns give NaN).
std::vector<double> Numbers(const std::string& row)
{
    // Splitting at the comma leaves the blank after it in the cell, which std::stod skips. A cell
    // of blanks only would make std::stod throw, so it becomes NaN and the later columns keep
    // their index.
    std::vector<double> values;
    std::stringstream stream(row);
    std::string cell;
    while (std::getline(stream, cell, ',')) values.push_back(cell.find_first_not_of(' ') == std::string::npos ? NAN : std::stod(cell));
    return values;
}

// The rows after the line `title` and its empty line, up to the next empty line.
std::vector<std::vector<double>> Block(const std::string& text, const std::string& title, int skip = 1)
{
    // Only the first line equal to the title counts, and the match is exact. With skip = 1 the
    // rows start two lines below it, since the empty line under the title would otherwise end the
    // block at once. A title that does not occur gives an empty result, just like a block without
    // rows.
    const std::vector<std::string> lines = Lines(text);
    std::vector<std::vector<double>> rows;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] != title) continue;
        for (std::size_t r = k + 1 + static_cast<std::size_t>(skip); r < lines.size() && !lines[r].empty(); ++r) {
            rows.push_back(Numbers(lines[r]));
        }
        break;
    }
    return rows;
}

// n 1, A 0.0707 cm2, C 1 mM (1e-6 mol/cm3), D 1e-5 cm2/s.
const double kCottrellSlope = 1 * kFaraday * 0.0707 * 1e-6 * std::sqrt(1e-5 / kPi);

// Two steps of 1000 points at 1 ms. The first fifth of each step is garbage: the regressions
// must leave it out.
void DoubleStep(CListData& l, int technique)
{
    l.m_sectMemo = l.m_sectParameters = l.m_sectNumericData = 0;
    ExperimentParams& d = l.m_data;
    d.technique = technique;
    d.pointCount = 2000;
    d.segmentCount = 1000;
    d.segments = 2.0f;
    const double tau = 1.0;
    for (int i = 0; i < 2000; ++i) {
        // Time starts at 1 ms, not 0, because the current goes with 1/sqrt(t). Point 999 lies at t
        // = 1 s, the end of the first step, and point 1000 at 1.001 s, so t - tau is at least
        // about 1 ms in the second step and its root is never taken of zero.
        const double t = 0.001 * (i + 1);
        SetAt(l.m_x, i, t);
        double value = 0.0;
        if (technique == 4) {
            value = i < 1000 ? kCottrellSlope / std::sqrt(t)
                             : -kCottrellSlope * (1 / std::sqrt(t - tau) - 1 / std::sqrt(t));
        } else {
            // The charge is the time integral of the Cottrell current k/sqrt(t), which is 2k
            // sqrt(t); hence the factor 2 in the slope. At t = tau the bracket of the second step
            // is zero, so that step continues from qEnd without a jump.
            const double q = 2 * kCottrellSlope * std::sqrt(t);
            const double qEnd = 2 * kCottrellSlope * std::sqrt(tau);
            value = i < 1000 ? q : qEnd + 2 * kCottrellSlope * (std::sqrt(tau) + std::sqrt(t - tau) - std::sqrt(t));
        }
        // The values put in here run from 0 to 6000, against currents of about 1e-5. Even a few
        // such points inside a regression would ruin the slope and the correlation, so the tests
        // also pin where each fit begins: at points 200 and 1200.
        const bool skipped = (i < 200) || (i >= 1000 && i < 1200);
        SetAt(l.m_y, i, skipped ? 1e3 * (i % 7) : value);
    }
}

// The slope follows from the constants: 96485.33 x 0.0707 x 1e-6 x sqrt(1e-5 / pi) = 1.217e-5. The
// reverse current is exactly -k times (1/sqrt(t - tau) - 1/sqrt(t)), so slope and correlation both
// change sign.
TEST_F(ListingTest, CottrellSlopeOfTheForwardAndReverseSteps)
{
    const std::string text = ToFile([](CListData& l) { DoubleStep(l, 4); });
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Forward:");
    EXPECT_EQ(lines[1], "Slp = 1.217e-5");
    EXPECT_EQ(lines[3], "Cor = 1.00000");
    EXPECT_EQ(lines[4], "");
    // The data are strictly proportional to the time function, so the intercept must vanish up to
    // float rounding. It is compared as a number because its printed digits are only that
    // rounding; substr(6) drops the label before the value.
    EXPECT_NEAR(std::stod(lines[2].substr(6)), 0.0, 1e-9);
    EXPECT_EQ(lines[5], "Reverse:");
    EXPECT_EQ(lines[6], "Slp = -1.217e-5");
    EXPECT_EQ(lines[8], "Cor = -1.00000");
}

// Twice 1.21704e-5 prints as 2.434e-5. Only the forward step is checked here.
TEST_F(ListingTest, AnsonSlopeIsTwiceTheCottrellSlope)
{
    const std::vector<std::string> lines = Lines(ToFile([](CListData& l) { DoubleStep(l, 5); }));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Slp = 2.434e-5");
    EXPECT_EQ(lines[3], "Cor = 1.00000");
}

// The maximum at -0.2 V falls exactly on point 150 (-0.5 + 150 x 0.002), so the potential can be
// compared as text. The height is allowed 1 % of error.
TEST_F(ListingTest, GaussianDifferentialPulsePeak)
{
    const double height = 3.7e-6;
    const std::vector<std::string> lines = Lines(ToFile([height](CListData& l) {
        l.m_sectMemo = l.m_sectParameters = l.m_sectNumericData = 0;
        l.m_reportPotential = l.m_reportCurrent = 1;
        ExperimentParams& d = l.m_data;
        d.technique = 6;
        d.pointCount = 301;
        d.displayTo = 301;
        d.peakDataForm = 1;
        d.peakWidth = 0.5f;
        d.peakParamB = 100.0f;
        d.peakParamC = 1e-9f;
        d.sampleIntervalUsed = 0.002f;
        for (int i = 0; i < 301; ++i) {
            const double e = -0.5 + 0.002 * i;
            SetAt(l.m_x, i, e);
            SetAt(l.m_y, i, height * std::exp(-0.5 * std::pow((e + 0.2) / 0.025, 2)));
        }
    }));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Ep = -0.200V");
    ASSERT_EQ(lines[1].substr(0, 5), "ip = ");
    EXPECT_NEAR(std::stod(lines[1].substr(5)), height, 0.01 * height);
}

// A peak whose top lies flat at the converter's limit (2.5 V x 1e-5 A/V) is reported with
// "Overflow" under it; the same peak below the limit is not.
TEST_F(ListingTest, PeakAtTheConvertersLimitIsMarkedOverflow)
{
    for (const bool clipped : {true, false}) {
        SCOPED_TRACE(clipped);
        const std::vector<std::string> lines = Lines(ToFile([clipped](CListData& l) {
            l.m_sectMemo = l.m_sectParameters = l.m_sectNumericData = 0;
            l.m_reportPotential = l.m_reportCurrent = 1;
            ExperimentParams& d = l.m_data;
            d.technique = 6;
            d.pointCount = 301;
            d.displayTo = 301;
            d.peakDataForm = 1;
            d.peakWidth = 0.5f;
            d.peakParamB = 100.0f;
            d.peakParamC = 1e-9f;
            d.sampleIntervalUsed = 0.002f;
            // Both runs use the same points, and only the sensitivity moves the limit: 2.5 x 1e-5
            // = 2.5e-5 is just where the data are cut off, while 2.5 x 1e-4 = 2.5e-4 lies ten
            // times above them.
            d.sensitivity = clipped ? 1e-5f : 1e-4f;
            for (int i = 0; i < 301; ++i) {
                const double e = -0.5 + 0.002 * i;
                SetAt(l.m_x, i, e);
                // The uncut peak would reach 3e-5. Cutting at 2.5e-5 flattens it within about 15
                // mV of the centre, which makes 15 equal points at the top.
                SetAt(l.m_y, i, std::min(3e-5 * std::exp(-0.5 * std::pow((e + 0.2) / 0.025, 2)), 2.5e-5));
            }
        }));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2] == "Overflow", clipped) << lines[2];
    }
}

// One point spans dt / rate = 0.002 / 0.05 = 0.04 s, so it adds 2e-6 x 0.04 = 8e-8 to the charge.
// The sum includes the row's own point: row 0 already shows 8e-8 and row 49 shows 4e-6.
TEST_F(ListingTest, ChargeColumnOfAConstantCurrent)
{
    const double current = 2e-6, dt = 0.002, rate = 0.05;
    const std::string text = ToFile([=](CListData& l) {
        l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
        l.m_charge = 1;
        ExperimentParams& d = l.m_data;
        d.technique = 1;
        d.pointCount = 50;
        d.sampleIntervalUsed = static_cast<float>(dt);
        d.scanRate = static_cast<float>(rate);
        d.electrodeOn[0] = 1;
        for (int i = 0; i < 50; ++i) {
            SetAt(l.m_x, i, dt * i);
            SetAt(l.m_y, i, current);
        }
    });
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        const std::vector<double> row = Numbers(lines[static_cast<std::size_t>(i)]);
        ASSERT_EQ(row.size(), 3u);
        const double expected = current * dt / rate * (i + 1);
        // Three printed decimals of the mantissa can be off by up to 5e-4 of the value, which sets
        // this tolerance.
        EXPECT_NEAR(row[2], expected, 5e-4 * expected) << i;
    }
}

TEST_F(ListingTest, CapacitanceColumnOfAPurelyCapacitiveCurrent)
{
    const double capacitance = 2.2e-5, frequency = 50.0, amplitude = 0.01;
    const std::string text = ToFile([=](CListData& l) {
        l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
        ExperimentParams& d = l.m_data;
        d.technique = 9;
        d.plotKind = 3;
        d.frequency = static_cast<float>(frequency);
        d.amplitude = static_cast<float>(amplitude);
        d.pointCount = 3;
        for (int i = 0; i < 3; ++i) {
            // The current is built backwards from the capacitance that the last column must
            // return. With 0.63662, which equals 2/pi to five digits, it comes to 4 x 50 x 2.2e-5
            // x 0.01 = 4.4e-5.
            const double outOfPhase = 2 * kPi * frequency * capacitance * 0.63662 * amplitude;
            SetAt(l.m_x, i, -0.1 * i);
            // The Y array holds three runs of pointCount values one behind the other, so the
            // offsets 3 and 6 must change together with pointCount.
            SetAt(l.m_y, i, outOfPhase);
            SetAt(l.m_y, 3 + i, 0.0);
            SetAt(l.m_y, 6 + i, outOfPhase);
        }
    });
    for (const std::string& line : Lines(text)) {
        const std::vector<double> row = Numbers(line);
        ASSERT_EQ(row.size(), 5u);
        EXPECT_NEAR(row[4], capacitance, 1e-3 * capacitance);
    }
}

// ---- Harmonic analysis ------------------------------------------------------------------------

// A pure sine of amplitude A, 16 points per period, sampled half a point off its zero.
void PureSine(CListData& l, float segments)
{
    l.m_sectMemo = l.m_sectParameters = 0;
    l.m_sectResults = 1;  // a header section: the title block runs
    ExperimentParams& d = l.m_data;
    d.technique = 41;
    d.pointCount = 512;
    // runTime gives the points per sine period here, so the 512 points make 32 whole periods.
    d.runTime = 16.0f;
    d.totalPoints = 512.0f;
    d.segments = segments;
    for (int i = 0; i < 512; ++i) {
        SetAt(l.m_x, i, 0.001 * i);
        // The half-point shift keeps samples off the zero crossings and makes all periods sample
        // the sine symmetrically.
        SetAt(l.m_y, i, 1e-6 * std::sin(2 * kPi * (i + 0.5) / 16));
    }
}

// The number of rows is 512 divided by the group size, which is 16 points over the order of the
// harmonic: 32 rows for the first, 64 for the second.
TEST_F(ListingTest, HarmonicBlocksOfAPureSine)
{
    const std::string text = ToFile([](CListData& l) { PureSine(l, 1.0f); });
    const auto absolute = Block(text, "Absolute ACV data: E/V, i/A");
    const auto direct = Block(text, "DC Voltammetry data: E/V, i/A");
    const auto first = Block(text, "First harmonic ACV data: E/V, i/A");
    const auto second = Block(text, "Second harmonic ACV data: E/V, i/A");
    EXPECT_EQ(absolute.size(), 32u);
    EXPECT_EQ(direct.size(), 32u);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(second.size(), 64u);
    EXPECT_EQ(Block(text, "Sixth harmonic ACV data: E/V, i/A").size(), 256u);  // groups of 16 / 6 = 2 points
    // The mean of a rectified sine is 2A/pi = 6.37e-7. Averaging only 16 samples gives about 0.65
    // % more, which the 1 % tolerance has to cover.
    for (const auto& row : first) EXPECT_NEAR(row[1], 2e-6 / kPi, 0.01 * 2e-6 / kPi);
    for (const auto& row : absolute) EXPECT_NEAR(row[1], 2e-6 / kPi, 0.01 * 2e-6 / kPi);
    // Each group's mean potential.
    EXPECT_NEAR(first[0][0], 0.0075, 0.0005);
}

TEST_F(ListingTest, HarmonicsOfAReturningScanAreNegativeAfterTheMiddle)
{
    const auto first = Block(ToFile([](CListData& l) { PureSine(l, 2.0f); }), "First harmonic ACV data: E/V, i/A");
    ASSERT_EQ(first.size(), 32u);
    // With two segments the sign turns after the middle group: rows 0 to 16 stay positive and rows
    // 17 to 31 are negative.
    for (std::size_t k = 0; k < 32; ++k) EXPECT_EQ(first[k][1] < 0, k > 16) << k;
}

// The group size is cut to a whole number. With 4 points per sine the fourth harmonic still has 4
// / 4 = 1 point and so 512 rows, while 4 / 5 and 4 / 6 give 0. At 0.5 points even the absolute
// values have no group.
TEST_F(ListingTest, HarmonicGroupOfZeroPointsWritesNoRows)
{
    const std::string text = ToFile([](CListData& l) {
        PureSine(l, 1.0f);
        l.m_data.runTime = 4.0f;  // 4 points per sine: the fifth and sixth harmonics have none
    });
    EXPECT_EQ(Block(text, "Fourth harmonic ACV data: E/V, i/A").size(), 512u);
    EXPECT_TRUE(Block(text, "Fifth harmonic ACV data: E/V, i/A").empty());
    EXPECT_TRUE(Block(text, "Sixth harmonic ACV data: E/V, i/A").empty());
    const std::string none = ToFile([](CListData& l) {
        PureSine(l, 1.0f);
        l.m_data.runTime = 0.5f;
    });
    EXPECT_TRUE(Block(none, "Absolute ACV data: E/V, i/A").empty());
}

// ---- Step-end summary ---------------------------------------------------------------------------

TEST_F(ListingTest, StepEndSummaryEndsWhenNoPairHasAFirstStep)
{
    const std::string text = ToFile([](CListData& l) {
        l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
        l.m_pointInterval = 3058;
        l.m_data.technique = 29;
        l.m_data.pointCount = 20;
        // The points are 0.01 apart, so a first step of 0.01 holds a single point; the remaining
        // pairs are zero. The second step of 0.5 outlasts the whole record, which ends at 0.2. The
        // summary has to come to an end and leave the text empty.
        l.m_data.levelT = {0.01f, 0.5f, 0, 0, 0, 0};  // first steps of one point only
        for (int i = 0; i < 20; ++i) SetAt(l.m_x, i, 0.01 * (i + 1));
    });
    EXPECT_EQ(text, "");
}

}  // namespace
