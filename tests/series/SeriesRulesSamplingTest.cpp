/*
 * Runs the sampling rules, templates that take members and limits as template arguments, on small
 * structs with the members those rules read. Most tests walk a table: a row fills a fresh probe,
 * the rule corrects it in place, and the result must match exactly. Warnings land outside the
 * probe, as codes in g_warnings through RecordWarning or as box texts in a zitest::BoxLog, so
 * g_warnings is cleared before each row that uses it. The point budget also depends on the
 * zitest::Link set up before the call. The last test runs a scripted CSsf dialog instead of a
 * rule.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "platform/NullUiServices.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "series/SeriesRulesSampling.h"
#include "techdlg/SweepDialogsZoA.h"
#include "tests/TestEnvironment.h"
#include "tests/series/ZiFamilyTesting.h"

namespace {

using namespace series::rule;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The members the sampling rules read, as every set of the family names them.
struct Probe {
    std::int32_t autoSens = 0;
    std::int32_t auxInputOn = 0;
    std::int32_t qcmOn = 0;
    float highE = 0.0f;
    float lowE = 0.0f;
    float scanRate = 0.1f;
    // The point-budget cases keep their number of cycles here.
    float segments = 1.0f;
    float sampleInterval = 0.001f;
    float runTime = 400.0f;
    // The point budget counts twelve step times: six in levelT and six more in stepFinalE.
    std::array<float, 6> levelT{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};
};

// ---- Recording switches.

TEST(SamplingSwitches, EachRuleClearsOnlyPastItsStrictLimit)
{
    using Rule = void (*)(Probe&);
    struct Case {
        const char* what;
        Rule rule;
        float scanRate;
        float interval;
        std::int32_t expected;
    };
    // The limit lies a little above 10, so 0.01 / 0.001 keeps the switch however the quotient
    // rounds, while 0.02 / 0.001 = 20 clears it.
    const Rule pointRate = &ClearWhenPointRateAbove<&Probe::autoSens, 10.001>;
    const Rule fastScan = &ClearWhenAbove<&Probe::auxInputOn, &Probe::scanRate, 0.25001>;
    // 0.005f is stored slightly below 0.005, and the limit of 0.004999 leaves room for that.
    const Rule shortInterval = &ClearWhenBelow<&Probe::auxInputOn, &Probe::sampleInterval, 0.004999>;
    // The odd inputs follow floating-point comparison: 0.01 / 0 is +inf and lies above the limit,
    // whereas 0 / 0 and a NaN rate compare false and leave the switch on.
    const Case cases[] = {
        {"20 points per second", pointRate, 0.02f, 0.001f, 0},
        {"10 points per second", pointRate, 0.01f, 0.001f, 1},
        {"zero interval under a positive rate", pointRate, 0.01f, 0.0f, 0},
        {"zero over zero", pointRate, 0.0f, 0.0f, 1},
        {"NaN rate", pointRate, kNaN, 0.001f, 1},
        {"0.25 V/s", fastScan, 0.25f, 0.001f, 1},
        {"0.3 V/s", fastScan, 0.3f, 0.001f, 0},
        {"+inf V/s", fastScan, kInf, 0.001f, 0},
        {"0.005 s", shortInterval, 0.1f, 0.005f, 1},
        {"0.002 s", shortInterval, 0.1f, 0.002f, 0},
        {"-inf s", shortInterval, 0.1f, -kInf, 0},
        {"NaN s", shortInterval, 0.1f, kNaN, 1},
    };
    for (const Case& c : cases) {
        Probe probe;
        // Both switches start on, so the second check below can show that the rule leaves the
        // other one alone.
        probe.autoSens = 1;
        probe.auxInputOn = 1;
        probe.scanRate = c.scanRate;
        probe.sampleInterval = c.interval;
        c.rule(probe);
        // Only pointRate works on autoSens; the other two rules work on auxInputOn.
        EXPECT_EQ(c.rule == pointRate ? probe.autoSens : probe.auxInputOn, c.expected) << c.what;
        EXPECT_EQ(c.rule == pointRate ? probe.auxInputOn : probe.autoSens, 1) << c.what << ": the other switch";
    }
}

TEST(SamplingSwitches, SweepStepRatesAnExcludingSwitchAndTheIntervalFloorOfARecording)
{
    Probe probe;
    probe.auxInputOn = 1;
    probe.stepRate = {0.1f, 0.2f, 0.2f, 0.0f, 0.0f, 0.0f};
    ClearWhenAnyAbove<&Probe::auxInputOn, &Probe::stepRate, 0.2001>(probe);
    EXPECT_EQ(probe.auxInputOn, 1);
    // The last element is the one raised, so the rule has to look through the whole array.
    probe.stepRate[5] = 0.5f;
    ClearWhenAnyAbove<&Probe::auxInputOn, &Probe::stepRate, 0.2001>(probe);
    EXPECT_EQ(probe.auxInputOn, 0);

    probe.auxInputOn = 1;
    ClearWhenOn<&Probe::auxInputOn, &Probe::qcmOn>(probe);
    EXPECT_EQ(probe.auxInputOn, 1);
    probe.qcmOn = 1;
    ClearWhenOn<&Probe::auxInputOn, &Probe::qcmOn>(probe);
    EXPECT_EQ(probe.auxInputOn, 0);

    // auxInputOn is off at this point, left so by the second ClearWhenOn call, and the first check
    // of the floor relies on that.
    constexpr auto floor = &RaiseWhenOn<&Probe::sampleInterval, &Probe::auxInputOn, 0.001, 0.001f>;
    probe.sampleInterval = 0.0005f;
    floor(probe);
    EXPECT_EQ(probe.sampleInterval, 0.0005f) << "switch off";
    probe.auxInputOn = 1;
    floor(probe);
    EXPECT_EQ(probe.sampleInterval, 0.001f);
    probe.sampleInterval = 0.002f;
    floor(probe);
    EXPECT_EQ(probe.sampleInterval, 0.002f);
    probe.auxInputOn = 0;
    probe.sampleInterval = 0.0005f;
    RaiseBelow<&Probe::sampleInterval, 0.001, 0.001f>(probe);
    EXPECT_EQ(probe.sampleInterval, 0.001f) << "without a switch";

    Probe both;
    both.autoSens = 1;
    both.auxInputOn = 1;
    both.scanRate = 0.3f;
    // 0.3 is above both limits and both rules read only scanRate, so both switches must go off.
    // Swapping the two rules would give the same result here.
    InOrder<Probe, &ClearWhenAbove<&Probe::auxInputOn, &Probe::scanRate, 0.25001>,
            &ClearWhenAbove<&Probe::autoSens, &Probe::scanRate, 0.010001>>(both);
    EXPECT_EQ(both.auxInputOn, 0);
    EXPECT_EQ(both.autoSens, 0);
}

// ---- Sweep sample interval.

std::vector<int> g_warnings;

// The rules take this function as a template argument. It has no object to write to, so the codes
// go into the global list.
void RecordWarning(int code)
{
    g_warnings.push_back(code);
}

TEST(SamplingSweepInterval, AboveAMillivoltTheNearHalfGridBelowItTheBands)
{
    struct Case {
        float interval;
        float expected;
    };
    // Below a millivolt the expected values climb a 1-2-5 ladder to the next rung up: 0.0003
    // becomes 0.0005 and 0.00015 becomes 0.0002. 6e-7 still rises to 1e-6, but 5.001e-7 and less,
    // zero and negative intervals come back unchanged.
    const Case cases[] = {
        {0.0015f, 0.001f},   // 1.49999 + 0.49 truncates to 1
        {0.0016f, 0.002f},   // 1.6 + 0.49 truncates to 2
        {0.00152f, 0.002f},  // 0.001f x 2 is 0.002f
        {0.001f, 0.001f},
        {0.00052f, 0.001f},
        {0.0009999f, 0.001f},
        {0.0005f, 0.0005f},
        {0.0003f, 0.0005f},
        {0.0002f, 0.0002f},
        {0.00015f, 0.0002f},
        {0.00008f, 1e-4f},
        {3e-5f, 5e-5f},
        {1.5e-5f, 2e-5f},
        {8e-6f, 1e-5f},
        {3e-6f, 5e-6f},
        {1.5e-6f, 2e-6f},
        {6e-7f, 1e-6f},
        {5.001e-7f, 5.001e-7f},
        {3e-7f, 3e-7f},
        {0.0f, 0.0f},
        {-0.002f, -0.002f},
    };
    for (const Case& c : cases) {
        Probe probe;
        probe.sampleInterval = c.interval;
        SweepInterval<Probe>(probe);
        EXPECT_EQ(probe.sampleInterval, c.expected) << c.interval;
    }
    // NaN is checked apart from the table because it is not equal to itself and EXPECT_EQ would
    // fail.
    Probe nan;
    nan.sampleInterval = kNaN;
    SweepInterval<Probe>(nan);
    EXPECT_TRUE(std::isnan(nan.sampleInterval));
}

TEST(SamplingSweepInterval, ChecksAfterTheBandsWarnInOrderOnTheStoredValues)
{
    struct Case {
        const char* what;
        float interval;
        float scanRate;
        float lowE;
        float highE;
        float expected;
        std::vector<int> codes;
    };
    // The checks see what the bands stored: 0.00008 first becomes 0.0001, and only then does the 7
    // V window raise it to 0.0002 with code 23. They also see each other's result. In the fast
    // scan over a wide window, code 21 has already brought the interval to 0.001, so the window
    // finds nothing left to report.
    const Case cases[] = {
        {"slow scan: the band alone", 0.0003f, 0.0005f, 0.0f, 1.0f, 0.0005f, {}},
        {"fast scan", 0.0003f, 0.1f, 0.0f, 1.0f, 0.001f, {21}},
        {"7 V window at 0.5 mV", 0.0005f, 0.001f, -4.0f, 3.0f, 0.001f, {22}},
        {"7 V window at 0.1 mV", 0.0001f, 0.001f, -4.0f, 3.0f, 0.0002f, {23}},
        {"7 V window from the band to 0.1 mV", 0.00008f, 0.0005f, -4.0f, 3.0f, 0.0002f, {23}},
        {"6 V window", 0.0005f, 0.001f, -3.0f, 3.0f, 0.0005f, {}},
        {"6 V window at 0.1 mV", 0.0001f, 0.001f, -3.0f, 3.0f, 0.0001f, {}},
        {"below every band", 3e-7f, 0.0005f, -4.0f, 3.0f, 3e-7f, {}},
        {"fast scan over a wide window", 0.0003f, 0.1f, -4.0f, 3.0f, 0.001f, {21}},
        {"on the millivolt grid nothing is checked", 0.002f, 0.1f, -4.0f, 3.0f, 0.002f, {}},
    };
    for (const Case& c : cases) {
        g_warnings.clear();
        Probe probe;
        probe.sampleInterval = c.interval;
        probe.scanRate = c.scanRate;
        probe.lowE = c.lowE;
        probe.highE = c.highE;
        SweepInterval<Probe, &RecordWarning>(probe);
        EXPECT_EQ(probe.sampleInterval, c.expected) << c.what;
        EXPECT_EQ(g_warnings, c.codes) << c.what;
    }
}

TEST(SamplingSweepInterval, FloorOfTheSwitchesWarnsBeforeRaising)
{
    constexpr auto floor = &SweepIntervalFloor<&RecordWarning, 24, &Probe::autoSens, &Probe::auxInputOn, &Probe::qcmOn>;
    struct Case {
        std::int32_t autoSens, auxInputOn, qcmOn;
        float interval;
        float expected;
        std::vector<int> codes;
    };
    // Each switch alone is enough to raise a small interval to 0.001 with one code 24. With all
    // three off 0.0005 stays, and an interval of 0.001 or +inf needs no raising.
    const Case cases[] = {
        {1, 0, 0, 0.0005f, 0.001f, {24}}, {0, 1, 0, 0.0005f, 0.001f, {24}}, {0, 0, 1, 0.0002f, 0.001f, {24}},
        {0, 0, 0, 0.0005f, 0.0005f, {}},  {1, 1, 1, 0.001f, 0.001f, {}},    {1, 0, 0, kInf, kInf, {}},
    };
    for (const Case& c : cases) {
        g_warnings.clear();
        Probe probe;
        probe.autoSens = c.autoSens;
        probe.auxInputOn = c.auxInputOn;
        probe.qcmOn = c.qcmOn;
        probe.sampleInterval = c.interval;
        floor(probe);
        EXPECT_EQ(probe.sampleInterval, c.expected) << c.interval;
        EXPECT_EQ(g_warnings, c.codes) << c.interval;
    }
}

// ---- Point budget.

constexpr auto kBudget = &MultiStepPointBudget<Probe, &ShowTooManyPointsBox>;
const std::string kBudgetBox =
    "box:Warning:Too many data points. Automatically increase the sample interval.";

// Doubling a float by addition is exact short of overflow, so the results can be compared with
// EXPECT_EQ. Doubled(0.001f, 5) is 32 times 0.001f.
float Doubled(float interval, int times)
{
    for (int k = 0; k < times; ++k) {
        interval = interval + interval;
    }
    return interval;
}

TEST(SamplingPointBudget, TheIntervalDoublesUntilTheRunAndEachStepFit)
{
    struct Case {
        const char* what;
        std::int32_t fast;
        std::int32_t maxPoints;
        std::array<float, 6> levelT;
        std::array<float, 6> stepFinalE;
        float cycles;
        float interval;
        float expected;
    };
    const std::array<float, 6> six10{10, 10, 10, 10, 10, 10};
    const std::array<float, 6> six1{1, 1, 1, 1, 1, 1};
    const std::array<float, 6> none{};
    // The points of a run are the summed step times, times the cycles, over the interval. Twelve
    // steps of 1 s over 1000 cycles at 0.1 ms make 120000000 points; eight doublings leave 468750
    // and the ninth 234375, which fits. A single step has a lower limit of its own: 200 s at 2 ms
    // is 100000 points, far below that row's capacity, and still doubles the interval once.
    const Case cases[] = {
        // 6000 s of steps at 1 ms: the slow link holds 262120 points, five doublings.
        {"six steps of 10 s, 100 cycles", 0, 262144, six10, none, 100.0f, 0.001f, Doubled(0.001f, 5)},
        // On the fast link 1 ms is not below the fastest interval: the budget is the capacity.
        {"the same on the fast link", 1, 262144 << 4, six10, none, 100.0f, 0.001f, Doubled(0.001f, 1)},
        {"twelve steps of 1 s, 1000 cycles", 0, 262144, six1, six1, 1000.0f, 0.0001f, Doubled(0.0001f, 9)},
        {"ten cycles, fast link", 1, 262144, six10, none, 10.0f, 0.001f, Doubled(0.001f, 2)},
        // 100 s at 0.4 ms is 250000 points in one step: two more doublings.
        {"one long step", 0, 262144, {100, 0, 0, 0, 0, 0}, none, 1.0f, 0.0001f, Doubled(0.0001f, 4)},
        {"a step of the second six", 0, 262144 << 6, none, {0, 0, 0, 0, 0, 200}, 1.0f, 0.002f, 0.004f},
        {"it fits", 0, 262144, six1, none, 1.0f, 0.01f, 0.01f},
        // 262140 points: above the slow link's 262120, within the 262144 of the arrays.
        {"262140 points on the slow link", 0, 262144, six1, none, 43.69f, 0.001f, 0.002f},
        {"262140 points on the fast link", 1, 262144, six1, none, 43.69f, 0.001f, 0.001f},
        {"262080 points on the slow link", 0, 262144, six1, none, 43.68f, 0.001f, 0.001f},
        {"no cycles", 0, 262144, six1, six1, 0.0f, 0.0001f, 0.0001f},
    };
    for (const Case& c : cases) {
        // The rule receives only the probe, so the link speed and the point capacity have to be
        // set up through this object before the call.
        zitest::Link link(c.fast, c.maxPoints);
        zitest::BoxLog log;
        Probe probe;
        probe.levelT = c.levelT;
        probe.stepFinalE = c.stepFinalE;
        probe.segments = c.cycles;
        probe.sampleInterval = c.interval;
        kBudget(probe);
        EXPECT_EQ(probe.sampleInterval, c.expected) << c.what;
        // The box is tied to a changed interval and not to the number of doublings: nine doublings
        // still show one box.
        const std::vector<std::string> expectedEvents =
            c.expected != c.interval ? std::vector<std::string>{kBudgetBox} : std::vector<std::string>{};
        EXPECT_EQ(log.events, expectedEvents) << c.what << ": one box, no beep";
    }
}

TEST(SamplingPointBudget, AnIntervalNotAboveZeroIsLeftAndEveryLoopEnds)
{
    zitest::Link link(0, 262144);
    zitest::BoxLog log;
    // The steps add up to 6000 s, far over the budget for a small interval. Doubling 0 gives 0
    // again, so a loop that only waited for the points to fit would not end there.
    for (const float interval : {0.0f, -0.0f, -0.001f, kNaN, -kInf}) {
        Probe probe;
        probe.levelT = {10, 10, 10, 10, 10, 10};
        probe.segments = 100.0f;
        probe.sampleInterval = interval;
        kBudget(probe);
        EXPECT_EQ(std::isnan(probe.sampleInterval), std::isnan(interval));
        if (!std::isnan(interval)) {
            EXPECT_EQ(probe.sampleInterval, interval);
        }
    }
    EXPECT_TRUE(log.events.empty());

    // Infinite or huge values end with the interval doubled to where every quotient gives up.
    struct Wild {
        float stepTime;
        float cycles;
    };
    // With an infinite step time the quotient stays infinite until the interval itself overflows
    // to +inf. Then inf / inf is NaN, which compares false and lets the doubling end.
    const Wild wilds[] = {{kInf, 1.0f}, {1.0f, kInf}, {kNaN, 1.0f}, {1e30f, 1e30f}, {-kInf, 1.0f}};
    for (const Wild wild : wilds) {
        Probe probe;
        probe.levelT[0] = wild.stepTime;
        probe.segments = wild.cycles;
        probe.sampleInterval = 0.001f;
        kBudget(probe);
        // This would also fail for a NaN interval, since comparisons with NaN are false.
        EXPECT_GE(probe.sampleInterval, 0.001f);
    }
}

// ---- Impedance - time: the editions' forms.

struct ImpedanceProbe {
    float frequency = 100.0f;
    std::array<float, 1> cycleCounts{10.0f};
    float sampleInterval = 1.0f;
    float runTime = 20.0f;
};

TEST(SamplingImpedanceTime, FloorLimitTestAndRunTimeFollowTheForm)
{
    using Rule = void (*)(ImpedanceProbe&);
    struct Case {
        const char* what;
        Rule rule;
        float frequency, cycles, interval;
        float expectedInterval, expectedRunTime;
    };
    // The forms are template arguments and so must be constants. Members not named here keep the
    // defaults of ImpedanceTimeForm.
    constexpr ImpedanceTimeForm kNoFloor{.floorAboveLimit = false};
    constexpr ImpedanceTimeForm kDouble{.cycleTime = CycleTime::CyclesOverFrequency, .singlePrecision = false};
    constexpr ImpedanceTimeForm kNoRunTime{.floor = 2.0f, .runTimeFloor = false};
    // Cycles over frequency give a time that ends on a whole second: 30 cycles just under 10.01 Hz
    // take about 2.997 s and give 3, while 10 cycles at 4 Hz take 2.5 s and give 2. The run time
    // is then raised to at least ten intervals, so 5 s brings 20 up to 50 and 3 s brings it to 30.
    const Case cases[] = {
        {"the 5 s floor above the limit", &ImpedanceTimeInterval<ImpedanceProbe, ImpedanceTimeForm{}>, 100, 10, 1,
         5, 50},
        {"no floor", &ImpedanceTimeInterval<ImpedanceProbe, kNoFloor>, 100, 10, 1, 1, 20},
        // 10.01 has no single-precision value: the nearest lies above the limit, the next one down below.
        {"the float nearest 10.01 Hz takes the floor", &ImpedanceTimeInterval<ImpedanceProbe, ImpedanceTimeForm{}>,
         10.01f, 30, 1, 5, 50},
        {"the float below it takes the cycles' time", &ImpedanceTimeInterval<ImpedanceProbe, ImpedanceTimeForm{}>,
         std::nextafter(10.01f, 0.0f), 30, 1, 3, 30},
        {"cycles over the frequency in double", &ImpedanceTimeInterval<ImpedanceProbe, kDouble>, 4, 10, 1, 2, 20},
        {"the run time untouched", &ImpedanceTimeInterval<ImpedanceProbe, kNoRunTime>, 100, 10, 1, 2, 20},
        {"an interval that ends at 0 skips the run-time floor",
         &ImpedanceTimeInterval<ImpedanceProbe, ImpedanceTimeForm{}>, 10, 1, 0.2f, 0, 20},
    };
    for (const Case& c : cases) {
        ImpedanceProbe probe;
        probe.frequency = c.frequency;
        probe.cycleCounts[0] = c.cycles;
        probe.sampleInterval = c.interval;
        c.rule(probe);
        EXPECT_EQ(probe.sampleInterval, c.expectedInterval) << c.what;
        EXPECT_EQ(probe.runTime, c.expectedRunTime) << c.what;
    }
}

// ---- The sweep-step dialog carries the auxiliary-recording word through unchanged.

TEST(SamplingSweepStepDialog, TheAuxiliaryWordComesBackAsItWent)
{
    // 7 shows that the word travels as a number and is not reduced to 0 or 1.
    for (const int word : {0, 1, 7}) {
        // Drops scripts left by an earlier round or test before 343 is scripted again.
        TestDialogs().Reset();
        TestDialogs().Script(343, plat::HeadlessDialogScript().PressOk());
        CSsf dialog;
        dialog.m_stepRate.fill(0.1f);
        dialog.m_sampleInterval = 0.001f;
        dialog.m_runTime = 0.01f;
        dialog.m_auxRecording = word;
        // A cancelled dialog could keep the word without any transfer, so the exit is checked
        // before the word.
        EXPECT_NE(dialog.DoModal(), plat::kIdCancel);
        EXPECT_EQ(dialog.m_auxRecording, word);
    }
}

}  // namespace
