/*
 * Checks how CParamZoA corrects its own values without a dialog: the sensitivity ladder, the
 * warning box, and NormalizeParameters, which puts potentials, times and increments on grids and
 * enforces the limits of each technique. A test sets a few fields, makes one call and compares the
 * fields afterwards, while RecordingUi collects the beeps and boxes raised on the way. The
 * normaliser also depends on the globals g_maxPoints and g_comFast, so its tests set these before
 * the call. Tables of edge cases come first, and a random run over many techniques closes the file
 * by checking the same relations and a repeated pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "app/DocGlobals.h"
#include "app/TechniqueIds.h"
#include "setup/ParamZoA.h"
#include "tests/setup/RecordingUi.h"

namespace {

// Exact comparison works because both sides come from the same float literals. Index 4 and 1e-6
// name the same rung, so a new set starts out consistent.
TEST(ParamZoA, NewSetHasTheSeriesDefaults)
{
    const CParamZoA set;
    EXPECT_EQ(set.sensIndex, 4);
    EXPECT_EQ(set.sens2Index, 4);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.sensitivity2, 1e-6f);
    EXPECT_EQ(set.scanRate, 0.1f);
    EXPECT_EQ(set.sampleInterval, 0.001f);
    EXPECT_EQ(set.sampleIntervalUsed, 0.001f);
    EXPECT_EQ(set.quietTime, 2.0f);
    for (const float duration : set.levelT) {
        EXPECT_EQ(duration, 100.0f);
    }
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.cycleCounts[0], 10.0f);
    EXPECT_EQ(set.maxIncr, 0.5f);
}

struct SensitivityCase {
    float value;
    float snapped;
    int index;
};

class SensitivityLadder : public testing::TestWithParam<SensitivityCase> {};

// Each half converts one channel and checks that the other keeps its value and index. The value
// 3e-3 lies off the ladder, so a stray conversion of the second channel would move it.
TEST_P(SensitivityLadder, SnapsEachChannelAlone)
{
    const SensitivityCase c = GetParam();
    CParamZoA set;
    set.sensitivity = c.value;
    // 99 is no ladder index, so a case that must leave the pair alone expects to find 99 again.
    set.sensIndex = 99;
    set.sensitivity2 = 3e-3f;
    set.sens2Index = 42;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensitivity, c.snapped);
    EXPECT_EQ(set.sensIndex, c.index);
    EXPECT_EQ(set.sensitivity2, 3e-3f);
    EXPECT_EQ(set.sens2Index, 42);

    CParamZoA other;
    other.sensitivity2 = c.value;
    other.sens2Index = 99;
    other.SensitivityToIndex2();
    EXPECT_EQ(other.sensitivity2, c.snapped);
    EXPECT_EQ(other.sens2Index, c.index);
    EXPECT_EQ(other.sensitivity, 1e-6f);
    EXPECT_EQ(other.sensIndex, 4);
}

// The boundary between two rungs is five times the lower one, and the boundary itself belongs to
// the lower rung: 0.005 goes to 1e-3, while 0.0051 goes to 1e-2. Values above the top, such as
// 1.0, end on 1e-2.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SensitivityLadder,
    testing::Values(SensitivityCase{0.005f, 1e-3f, 1}, SensitivityCase{0.0051f, 1e-2f, 0},
                    SensitivityCase{2e-6f, 1e-6f, 4}, SensitivityCase{7e-6f, 1e-5f, 3},
                    SensitivityCase{1.0f, 1e-2f, 0}, SensitivityCase{1e-10f, 1e-10f, 8},
                    // At or below the last boundary nothing changes, even a disagreeing pair.
                    SensitivityCase{5e-11f, 5e-11f, 99}, SensitivityCase{0.0f, 0.0f, 99},
                    SensitivityCase{-1e-3f, -1e-3f, 99}));

TEST(ParamZoA, IndexToValueIgnoresIndexesOffTheLadder)
{
    CParamZoA set;
    set.sensIndex = 2;
    set.IndexToSensitivity1();
    EXPECT_EQ(set.sensitivity, 1e-4f);
    // 9 is one past the last rung and -1, used below, is one before the first. Both leave the
    // value of the previous conversion in place.
    set.sensIndex = 9;
    set.IndexToSensitivity1();
    EXPECT_EQ(set.sensitivity, 1e-4f);
    set.sens2Index = 8;
    set.IndexToSensitivity2();
    EXPECT_EQ(set.sensitivity2, 1e-10f);
    set.sens2Index = -1;
    set.IndexToSensitivity2();
    EXPECT_EQ(set.sensitivity2, 1e-10f);
}

TEST(ParamZoA, WarningBoxBeepsFirstAndNamesTheLimit)
{
    // The recorder is not handed to the set, so it has to exist before the first warning is
    // raised.
    RecordingUi ui;
    CParamZoA set;
    set.ShowParamWarning(3);
    set.ShowParamWarning(7);
    // The size is asserted before indexing. Two calls must give exactly two beeps and two boxes.
    ASSERT_EQ(ui.beeps.size(), 2u);
    EXPECT_EQ(ui.beeps[0], plat::BeepKind::Default);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].caption, "Warning");
    EXPECT_EQ(ui.boxes[0].icon, plat::MessageIcon::Warning);
    EXPECT_EQ(ui.boxes[0].buttons, plat::MessageButtons::Ok);
    EXPECT_EQ(ui.boxes[0].text, "Maximum 40 V/s for two channel measurement.");
    EXPECT_EQ(ui.boxes[1].caption, "Warning");
    EXPECT_EQ(ui.boxes[1].text, "");
}

// --- Normaliser ---------------------------------------------------------------------------------

class Normaliser : public testing::Test {
protected:
    // Runs before each test because g_maxPoints is global and one test below raises it. Without
    // the reset, the point budget would depend on the order of the tests.
    void SetUp() override { g_maxPoints = 262144; }
    RecordingUi ui;
};

TEST_F(Normaliser, PotentialsRoundToMillivoltsHalvesAwayFromZero)
{
    // The pairs sit just beside the half-millivolt mark: 0.00049 falls to 0, while -0.00051 goes
    // to -0.001. The limits of 5 V must come through unchanged.
    const struct {
        float in, out;
    } cases[] = {{0.1236f, 0.124f}, {-0.1236f, -0.124f}, {0.00049f, 0.0f},
                 {-0.00051f, -0.001f}, {5.0f, 5.0f},     {-5.0f, -5.0f}};
    for (const auto& c : cases) {
        CParamZoA set;
        set.technique = TechId::LSV;
        set.initE = c.in;
        set.finalE = c.in;
        set.NormalizeParameters();
        EXPECT_FLOAT_EQ(set.initE, c.out) << c.in;
        EXPECT_EQ(set.initE, set.finalE);
    }
}

TEST_F(Normaliser, QuietTimeIsCutDownOntoTheTenthSecondGrid)
{
    // Neither plain cutting nor plain rounding describes this. 2.05 falls to 2.0, yet 2.099, only
    // 1 ms short of the next step, reaches 2.1, so values just under a grid point due to float
    // error are not lost.
    const struct {
        float in, out;
    } cases[] = {{2.05f, 2.0f}, {2.099f, 2.1f}, {0.05f, 0.0f}, {2.0f, 2.0f}};
    for (const auto& c : cases) {
        CParamZoA set;
        set.quietTime = c.in;
        set.NormalizeParameters();
        EXPECT_FLOAT_EQ(set.quietTime, c.out) << c.in;
    }
}

// finalE matters to the LSV rows, where the limits are derived from the two end points. In the CV
// rows the entered limits are corrected instead.
struct LimitsCase {
    int technique;
    float initE, finalE, highE, lowE, polarityBefore;
    float highAfter, lowAfter, polarityAfter;
};

class PotentialLimits : public Normaliser, public testing::WithParamInterface<LimitsCase> {};

TEST_P(PotentialLimits, OrderAndImplyThePolarity)
{
    const LimitsCase c = GetParam();
    CParamZoA set;
    set.technique = c.technique;
    set.initE = c.initE;
    set.finalE = c.finalE;
    set.highE = c.highE;
    set.lowE = c.lowE;
    set.initPolarity = c.polarityBefore;
    set.NormalizeParameters();
    EXPECT_FLOAT_EQ(set.highE, c.highAfter);
    EXPECT_FLOAT_EQ(set.lowE, c.lowAfter);
    EXPECT_EQ(set.initPolarity, c.polarityAfter);
}

// For CV the limits are ordered, then widened to include the initial potential: 0.6 against 0.5 to
// -0.2 lifts the high limit to 0.6. Starting on the high limit forces polarity 0, starting on the
// low one forces 1, and anywhere between keeps the entered polarity. For LSV the limits are the
// larger and smaller end point. A rising sweep gets 1, and a falling or flat one gets 0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PotentialLimits,
    testing::Values(
        LimitsCase{TechId::CV, 0.6f, 0.0f, 0.5f, -0.2f, 1.0f, 0.6f, -0.2f, 0.0f},
        LimitsCase{TechId::CV, -0.4f, 0.0f, 0.5f, -0.2f, 0.0f, 0.5f, -0.4f, 1.0f},
        // Exchanged first, then the initial potential lies on the low limit.
        LimitsCase{TechId::CV, 0.2f, 0.0f, 0.2f, 0.5f, 1.0f, 0.5f, 0.2f, 1.0f},
        LimitsCase{TechId::CV, 0.1f, 0.0f, 0.5f, -0.2f, 1.0f, 0.5f, -0.2f, 1.0f},
        LimitsCase{TechId::CV, 0.1f, 0.0f, 0.5f, -0.2f, 0.0f, 0.5f, -0.2f, 0.0f},
        LimitsCase{TechId::LSV, 0.5f, -0.5f, 0.0f, 0.0f, 1.0f, 0.5f, -0.5f, 0.0f},
        LimitsCase{TechId::LSV, -0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, -0.5f, 1.0f},
        LimitsCase{TechId::LSV, 0.3f, 0.3f, 0.0f, 0.0f, 1.0f, 0.3f, 0.3f, 0.0f},
        // Open circuit potential - time: exchanged, polarity untouched.
        LimitsCase{TechId::OCPT, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f, 1.0f, -1.0f, 1.0f}));

TEST_F(Normaliser, StaircaseIncrementsAsSinglePrecisionGives)
{
    // Up to 1 mV the increment drops to the nearest lower value of 0.1, 0.2, 0.5 or 1 mV, so
    // 0.0007 becomes 0.0005. Above that it is cut to whole millivolts, so 0.0049 becomes 0.004.
    const struct {
        float in, out;
    } cases[] = {{0.0003f, 0.0002f}, {0.0007f, 0.0005f}, {0.0049f, 0.004f}, {0.0005f, 0.0005f},
                 {0.001f, 0.001f},   {0.0001f, 0.0001f}, {0.0125f, 0.012f}};
    for (const auto& c : cases) {
        CParamZoA set;
        set.technique = TechId::SCV;
        set.incrE = c.in;
        set.NormalizeParameters();
        EXPECT_FLOAT_EQ(set.incrE, c.out) << c.in;
    }
}

TEST_F(Normaliser, ChronoamperometryPulseWidthCoarsensWithSize)
{
    // Widths are cut down, and the step grows with the value: 0.00237 loses its last digit, 0.0047
    // falls to a multiple of 0.0005, 1.2345 keeps two decimals and 123.45 keeps none.
    const struct {
        float in, out;
    } cases[] = {{0.00237f, 0.0023f}, {0.0047f, 0.0045f}, {1.2345f, 1.23f}, {123.45f, 123.0f},
                 {100.95f, 100.0f}};
    for (const auto& c : cases) {
        CParamZoA set;
        set.technique = TechId::CA;
        set.pulseWidth = c.in;
        set.NormalizeParameters();
        EXPECT_FLOAT_EQ(set.pulseWidth, c.out) << c.in;
    }
}

TEST_F(Normaliser, TwoChannelScanRateLimit)
{
    CParamZoA plain;
    plain.scanRate = 50.0f;
    plain.NormalizeParameters();
    EXPECT_EQ(plain.scanRate, 50.0f);
    EXPECT_TRUE(ui.boxes.empty());

    // Any one of the three second-channel flags is enough to bring 50 V/s down to 40.
    for (int flag = 0; flag < 3; ++flag) {
        CParamZoA set;
        set.scanRate = 50.0f;
        (flag == 0 ? set.e2On : flag == 1 ? set.e2Scan : set.e2OffsetScan) = 1;
        set.NormalizeParameters();
        EXPECT_EQ(set.scanRate, 40.0f);
    }
    // One recorder serves all three passes, so three boxes mean one warning for each flag.
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[2].text, "Maximum 40 V/s for two channel measurement.");
}

TEST_F(Normaliser, TwoChannelSampleIntervalLimit)
{
    // Unlike the scan rate limit, e2OffsetScan alone does not trigger this one: 1e-5 stays as
    // entered and no box appears.
    CParamZoA offsetOnly;
    offsetOnly.technique = TechId::CA;
    offsetOnly.e2OffsetScan = 1;
    offsetOnly.sampleInterval = 1e-5f;
    offsetOnly.NormalizeParameters();
    EXPECT_EQ(offsetOnly.sampleInterval, 1e-5f);
    EXPECT_TRUE(ui.boxes.empty());

    CParamZoA second;
    second.technique = TechId::CC;
    second.e2Scan = 1;
    second.sampleInterval = 1e-5f;
    second.NormalizeParameters();
    EXPECT_EQ(second.sampleInterval, 2e-5f);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Minimum sample interval is 2e-5 sec for two channel measurement.");
}

TEST_F(Normaliser, AmperometricRunTimeBoundsTheInterval)
{
    CParamZoA set;
    set.technique = TechId::IT;
    // The interval may be at most a tenth of the run time, so 0.5 s becomes 0.1 s in a run of 1 s.
    // This cut raises no box.
    set.runTime = 1.0f;
    set.sampleInterval = 0.5f;
    set.NormalizeParameters();
    EXPECT_FLOAT_EQ(set.sampleInterval, 0.1f);

    CParamZoA twoChannels;
    twoChannels.technique = TechId::IT;
    twoChannels.i2On = 1;
    // Order matters here. A tenth of 0.0001 s is 1e-5, which is then lifted to the two-channel
    // minimum of 2e-5 with a warning. Applying the minimum first would leave 1e-5.
    twoChannels.runTime = 0.0001f;
    twoChannels.sampleInterval = 0.001f;
    twoChannels.NormalizeParameters();
    EXPECT_EQ(twoChannels.sampleInterval, 2e-5f);
    EXPECT_EQ(ui.boxes.size(), 1u);

    CParamZoA longRun;
    longRun.technique = TechId::IT;
    // Floats near 2 million are spaced 0.125 apart, so the half second is stored exactly and any
    // rounding of long run times would show.
    longRun.runTime = 2e6f + 0.5f;
    longRun.NormalizeParameters();
    EXPECT_EQ(longRun.runTime, 2e6f + 0.5f);
}

// width2 has no expected result. It is an input that matters to the DNPV row, where it bounds both
// the sample width and the period.
struct PulseCase {
    int technique;
    float period, width, width2, sample;
    float periodAfter, widthAfter, sampleAfter;
};

class PulseTiming : public Normaliser, public testing::WithParamInterface<PulseCase> {};

TEST_P(PulseTiming, RelationsHold)
{
    const PulseCase c = GetParam();
    CParamZoA set;
    set.technique = c.technique;
    set.pulsePeriod = c.period;
    set.pulseWidth = c.width;
    set.pulseWidth2 = c.width2;
    set.sampleWidth = c.sample;
    set.NormalizeParameters();
    EXPECT_FLOAT_EQ(set.pulsePeriod, c.periodAfter);
    EXPECT_FLOAT_EQ(set.pulseWidth, c.widthAfter);
    EXPECT_FLOAT_EQ(set.sampleWidth, c.sampleAfter);
}

// Width is settled before sample width, and both before the period, because each step uses the one
// before. In the NPV row the sample is limited to 0.025 - 0.0005 = 0.0245, and the period becomes
// 0.025 + 0.0245 + 0.0025 = 0.052. In the DNPV row the sample drops to half of the narrower width,
// 0.01, and the period rises to 2 * (0.05 + 0.02) = 0.14.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PulseTiming,
    testing::Values(
        // Width halved to the period, sample halved to the width, period already long enough.
        PulseCase{TechId::DPV, 0.05f, 0.05f, 0.25f, 0.05f, 0.05f, 0.025f, 0.0125f},
        // Sample too close to the end of the pulse, then the period grows to hold both.
        PulseCase{TechId::NPV, 0.05f, 0.025f, 0.25f, 0.0248f, 0.052f, 0.025f, 0.0245f},
        PulseCase{TechId::DPV, 0.04f, 0.02f, 0.25f, 0.0196f, 0.042f, 0.02f, 0.0195f},
        PulseCase{TechId::DPV, 0.3f, 0.2f, 0.25f, 0.05f, 0.3f, 0.15f, 0.05f},
        PulseCase{TechId::DPV, 0.2f, 0.05f, 0.25f, 0.0167f, 0.2f, 0.05f, 0.0167f},
        PulseCase{TechId::DPV, 0.025f, 0.012f, 0.25f, 0.0114f, 0.0259f, 0.012f, 0.0114f},
        // Differential normal pulse: sample under both widths, period twice their sum.
        PulseCase{TechId::DNPV, 0.1f, 0.05f, 0.02f, 0.03f, 0.14f, 0.05f, 0.01f},
        // Staircase: sample width halved when it reaches the period.
        PulseCase{TechId::SCV, 0.1f, 0.25f, 0.25f, 0.1f, 0.1f, 0.25f, 0.05f}));

TEST_F(Normaliser, StepBudgetDoublesTheInterval)
{
    CParamZoA set;
    set.technique = TechId::STEP;
    // For this technique stepFinalE counts as time, just like levelT. Twelve phases of 10 s give
    // 120 s, or 1200000 points at 0.0001 s. Three doublings bring that to 150000, under the
    // budget, and just one box is shown for all of them.
    set.levelT.fill(10.0f);
    set.stepFinalE.fill(10.0f);
    set.segments = 1.0f;
    set.sampleInterval = 0.0001f;
    set.NormalizeParameters();
    EXPECT_FLOAT_EQ(set.sampleInterval, 0.0008f);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Too many data points. Automatically increase the sample interval.");
}

TEST_F(Normaliser, StepPointCounterLimitsEachStep)
{
    CParamZoA set;
    set.technique = TechId::STEP;
    set.levelT = {100.0f, 0, 0, 0, 0, 0};
    set.stepFinalE = {};
    set.segments = 1.0f;
    set.sampleInterval = 0.001f;
    // Raises the total budget to 16777216 points, so the doubling expected below must come from
    // the limit of 65535 points for a single step.
    g_maxPoints = 262144 << 6;
    set.NormalizeParameters();
    // 100 s / 0.001 s = 100000 points in one step: one doubling to 50000.
    EXPECT_FLOAT_EQ(set.sampleInterval, 0.002f);
}

TEST_F(Normaliser, StepBudgetEndsForAnIntervalOfZeroOrLess)
{
    // Doubling can't repair these inputs: zero stays zero, a negative value moves further away and
    // NaN stays NaN. The normaliser has to replace them with something positive before it can meet
    // the budget.
    for (const float interval : {0.0f, -0.001f, std::nanf("")}) {
        CParamZoA set;
        set.technique = TechId::STEP;
        set.segments = 1.0f;
        set.sampleInterval = interval;
        set.NormalizeParameters();
        EXPECT_GT(set.sampleInterval, 0.0f) << interval;
        // 600 s is the sum of the six default levelT values of 100 s.
        EXPECT_LE(600.0f / set.sampleInterval, 262120.0f);
    }
    EXPECT_EQ(ui.boxes.size(), 3u);
}

// 262130 points at 1 ms: over the fast-sampling budget of 262120 on the standard link only.
TEST_F(Normaliser, FastLinkLowersTheFastSamplingLimit)
{
    for (const int fast : {0, 1}) {
        g_comFast = fast;
        CParamZoA set;
        set.technique = TechId::STEP;
        // The longest step has 65000 points, under 65535, and the total is under 262144, so
        // neither of those limits can explain the doubling when fast is 0.
        set.levelT = {65.0f, 65.0f, 65.0f, 65.0f, 2.13f, 0};
        set.stepFinalE = {};
        set.segments = 1.0f;
        set.sampleInterval = 0.001f;
        set.NormalizeParameters();
        EXPECT_EQ(set.sampleInterval, fast ? 0.001f : 0.002f) << fast;
    }
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(Normaliser, OtherTechniquesGetOnlyPotentialsQuietTimeAndLimits)
{
    // The fields below are deliberately off the grids used elsewhere, and the interval is zero.
    // Exact comparison shows that no arithmetic touched them for these techniques.
    for (const int technique : {3, 18, 20, 26, 27, 30, 31, 33, 40, 44}) {
        CParamZoA set;
        set.technique = technique;
        set.incrE = 0.00333f;
        set.pulseWidth = 0.01234f;
        set.sampleWidth = 0.5f;
        set.pulsePeriod = 0.0333f;
        set.sampleInterval = 0.0f;
        set.NormalizeParameters();
        EXPECT_EQ(set.incrE, 0.00333f) << technique;
        EXPECT_EQ(set.pulseWidth, 0.01234f);
        EXPECT_EQ(set.sampleWidth, 0.5f);
        EXPECT_EQ(set.pulsePeriod, 0.0333f);
        EXPECT_EQ(set.sampleInterval, 0.0f);
    }
    EXPECT_TRUE(ui.boxes.empty());
}

// Random sets: results on their grids, relations and budgets hold, a second pass changes nothing
// of the potentials, the quiet time, the limits and the grids.
TEST_F(Normaliser, RandomSetsLandOnGridsAndStayThere)
{
    // The fixed seed repeats the same engine output on each run. The distributions are left to the
    // standard library, so the drawn values may differ between platforms.
    std::mt19937 random(20261214);
    std::uniform_real_distribution<float> potential(-5.0f, 5.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int techniques[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 15, 19, 22, 26, 29, 32, 35};
    // The ratio is formed in double and may miss a whole number by a thousandth of a step. Near 5
    // V there are 5000 steps of 0.001f, and float rounding of value and step shifts the ratio by
    // roughly 0.0003 each.
    const auto onGrid = [](float value, float step) {
        const double ratio = static_cast<double>(value) / static_cast<double>(step);
        return std::fabs(ratio - std::round(ratio)) < 1e-3;
    };
    for (int trial = 0; trial < 4000; ++trial) {
        CParamZoA set;
        set.technique = techniques[trial % std::size(techniques)];
        set.initE = potential(random);
        set.finalE = potential(random);
        set.highE = potential(random);
        set.lowE = potential(random);
        set.initPolarity = static_cast<float>(trial % 2);
        set.quietTime = unit(random) * 100.0f;
        set.incrE = unit(random) * 0.05f;
        // The random number is the exponent, which spreads widths evenly over the decades from
        // 0.0001 to 100 s, so each range of the width grid is reached. The sample interval below
        // is drawn the same way from 1e-5 to 0.1 s.
        set.pulseWidth = std::pow(10.0f, unit(random) * 6.0f - 4.0f);
        set.pulseWidth2 = unit(random) * 0.5f + 0.001f;
        set.pulsePeriod = unit(random) * 2.0f + 0.001f;
        set.sampleWidth = unit(random) * 0.5f + 0.0005f;
        set.sampleInterval = std::pow(10.0f, unit(random) * 4.0f - 5.0f);
        set.runTime = unit(random) * 1000.0f;
        set.segments = std::floor(unit(random) * 10.0f) + 1.0f;
        for (float& duration : set.levelT) {
            duration = unit(random) * 100.0f;
        }
        for (float& duration : set.stepFinalE) {
            duration = unit(random) * 100.0f;
        }
        // Adds the trial and technique to the message of any failure in the rest of this pass.
        SCOPED_TRACE(testing::Message() << "trial " << trial << " technique " << set.technique);
        const float enteredInterval = set.sampleInterval;
        set.NormalizeParameters();

        for (const float e : {set.initE, set.finalE, set.highE, set.lowE}) {
            EXPECT_TRUE(onGrid(e, 0.001f)) << e;
        }
        EXPECT_TRUE(onGrid(set.quietTime, 0.1f)) << set.quietTime;
        EXPECT_LE(set.lowE, set.highE);
        switch (set.technique) {
        case TechId::CV:
        case TechId::CA:
            EXPECT_LE(set.lowE, set.initE);
            EXPECT_GE(set.highE, set.initE);
            break;
        case TechId::SCV:
            // The threshold sits a little above 1 mV so that a float 0.001 is treated as ten
            // tenths. Zero tenths is allowed because the draw can start below 0.1 mV and is then
            // cut to nothing.
            if (set.incrE < 0.00101f) {
                const long tenths = std::lround(set.incrE / 0.0001f);
                EXPECT_TRUE(tenths == 0 || tenths == 1 || tenths == 2 || tenths == 5 || tenths == 10)
                    << set.incrE;
            } else {
                EXPECT_TRUE(onGrid(set.incrE, 0.001f)) << set.incrE;
            }
            EXPECT_LT(set.sampleWidth, set.pulsePeriod);
            break;
        case TechId::DPV:
        case TechId::NPV:
            // The 1e-7 here and below absorbs float rounding in the sums and doesn't loosen the
            // rules noticeably.
            EXPECT_LE(set.sampleWidth, set.pulseWidth - 0.0005f + 1e-7f);
            EXPECT_GE(set.pulsePeriod + 1e-7f, set.pulseWidth + set.sampleWidth + 0.0025f);
            EXPECT_GE(set.pulsePeriod + 1e-7f, 2.0f * set.pulseWidth);
            break;
        case TechId::DNPV:
            EXPECT_LE(set.sampleWidth, set.pulseWidth);
            EXPECT_LE(set.sampleWidth, set.pulseWidth2);
            EXPECT_GE(set.pulsePeriod + 1e-7f, 2.0f * (set.pulseWidth + set.pulseWidth2));
            break;
        case TechId::STEP: {
            double total = 0.0;
            for (int k = 0; k < 6; ++k) {
                total += set.levelT[k] + set.stepFinalE[k];
                // The limit applies to both phases of each step separately, in addition to the
                // total checked after the loop.
                EXPECT_LE(set.levelT[k] / set.sampleInterval, 65535.0f);
                EXPECT_LE(set.stepFinalE[k] / set.sampleInterval, 65535.0f);
            }
            // The total is added up in double here, so a margin of 0.01 percent covers float
            // rounding in the normaliser's own sum.
            EXPECT_LE(total / set.sampleInterval * set.segments, 262144.0 * 1.0001);
            // The budget is met by lengthening the interval, so it must not fall below the entered
            // one.
            EXPECT_GE(set.sampleInterval, enteredInterval);
            break;
        }
        default:
            break;
        }

        // The second pass works on a copy, leaving the first result as the reference.
        CParamZoA again = set;
        const std::size_t boxesBefore = ui.boxes.size();
        again.NormalizeParameters();
        EXPECT_EQ(again.initE, set.initE);
        EXPECT_EQ(again.finalE, set.finalE);
        EXPECT_EQ(again.highE, set.highE);
        EXPECT_EQ(again.lowE, set.lowE);
        EXPECT_EQ(again.initPolarity, set.initPolarity);
        EXPECT_EQ(again.quietTime, set.quietTime);
        // A 0.5 mV increment may move by one float step: the instrument gets the same code.
        EXPECT_FLOAT_EQ(again.incrE, set.incrE);
        // For these four techniques the width and interval must be settled after one pass. A new
        // box would mean the first pass had left a limit exceeded and the user would be warned
        // twice.
        if (set.technique == TechId::CA || set.technique == TechId::CC || set.technique == TechId::STEP ||
            set.technique == TechId::IT) {
            EXPECT_EQ(again.pulseWidth, set.pulseWidth);
            EXPECT_EQ(again.sampleInterval, set.sampleInterval);
            EXPECT_EQ(ui.boxes.size(), boxesBefore);
        }
    }
}

}  // namespace
