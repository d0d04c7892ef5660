/*
 * Runs the scanning-probe rules on a Probe struct and checks the corrected members, the warning
 * codes and the moment of the warning. A rule works on the probe in place and reports through the
 * probe's own ShowParamWarning, which stores the code together with a copy of the probe in the
 * global g_warned. That copy shows whether a rule changes the set before or after it reports, and
 * the order differs from rule to rule. g_warned keeps growing between calls, so each table row
 * starts by clearing it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "series/SeriesRulesScanningProbe.h"

namespace {

using namespace series::rule;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The members the scanning-probe rules read, as the sets of the Za series name them.
struct Probe {
    std::int32_t modelNumber = 0;
    // 0 is amperometry in the cases below; 2 and 4 are the modes that NoFeedbackModeAlongZ is
    // given to refuse.
    std::int32_t secmMode = 0;
    std::int32_t secmScanDir = 0;
    std::int32_t e2On = 0;
    std::int32_t i2On = 0;
    std::int32_t e2Scan = 0;
    std::int32_t e2OffsetScan = 0;
    std::int32_t highResADC = 0;
    std::int32_t channelsSwapped = 0;
    std::int32_t auxInputOn = 0;
    // The cases below use 0 for FT, 1 for single frequency and 2 for galvanostatic.
    std::int32_t impMeasureMode = 0;
    float xDistance = 0.0f;
    float yDistance = 0.0f;
    float incrDist = 0.0f;
    float incrTime = 0.0f;
    float pulseT = 0.0f;
    float pulseT2 = 0.0f;
    float scanRate = 0.1f;
    float lowFreq = 1.0f;
    float highFreq = 10000.0f;
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};

    // The rules report through this member, so a set type needs it before a warning rule can be
    // used on it.
    void ShowParamWarning(int code) const;
};

// Each warning with the set as it stood when the box showed.
std::vector<std::pair<int, Probe>> g_warned;

// Stores a copy of the whole probe, so what the rule changes afterwards does not reach the entry.
// The definition stands after g_warned, whose pairs need the complete Probe.
void Probe::ShowParamWarning(int code) const
{
    g_warned.emplace_back(code, *this);
}

// Drops the copies but keeps the order, so a rule with two warnings must give them in the listed
// order.
std::vector<int> WarnedCodes()
{
    std::vector<int> codes;
    for (const auto& warned : g_warned) {
        codes.push_back(warned.first);
    }
    return codes;
}

// ---- The probe stage.

TEST(ScanningProbeTravel, TheIncrementDoublesPerAxisAndFewPointsAreReported)
{
    struct Case {
        const char* what;
        float x;
        float y;
        float increment;
        float expected;
        std::vector<int> codes;
    };
    // Points are the distance over the increment; code 2 reports fewer than two in X and code 3
    // fewer than two in Y. For 2049 um in Y the increment goes 1, 2, 4, 8, because 2049 / 4 is
    // 512.25 and still above 512. An increment of 0 gives inf in X and NaN in Y, and neither is
    // below two. With an infinite X the increment ends at inf, X becomes NaN and passes, and Y
    // falls to 0 and brings code 3.
    const Case cases[] = {
        {"1000 um in 1 um steps: 500 points after one doubling, none in Y", 1000.0f, 0.0f, 1.0f, 2.0f, {3}},
        {"512 points stay", 512.0f, 512.0f, 1.0f, 1.0f, {}},
        {"the Y axis doubles after X", 100.0f, 2049.0f, 1.0f, 8.0f, {}},
        {"a negative distance counts by its size", -1000.0f, -1000.0f, 1.0f, 2.0f, {}},
        {"10 um in 10 um steps: one point on each axis", 10.0f, 10.0f, 10.0f, 10.0f, {2, 3}},
        {"two points exactly are enough", 20.0f, 19.0f, 10.0f, 10.0f, {3}},
        {"an increment of 0 is not doubled", 1000.0f, 0.0f, 0.0f, 0.0f, {}},
        {"a negative increment is not doubled", 1000.0f, 1000.0f, -1.0f, -1.0f, {2, 3}},
        {"a NaN increment is not doubled", 1000.0f, 1000.0f, kNaN, kNaN, {}},
        {"an infinite distance ends at an infinite increment", kInf, 10.0f, 1.0f, kInf, {3}},
        {"a NaN distance is left alone", kNaN, 0.0f, 1.0f, 1.0f, {3}},
    };
    for (const Case& c : cases) {
        g_warned.clear();
        Probe probe;
        probe.xDistance = c.x;
        probe.yDistance = c.y;
        probe.incrDist = c.increment;
        TravelIncrement<Probe>(probe);
        // Only NaN differs from itself, so this picks the NaN row, on which EXPECT_EQ would fail.
        if (c.expected != c.expected) {
            EXPECT_NE(probe.incrDist, probe.incrDist) << c.what;
        } else {
            EXPECT_EQ(probe.incrDist, c.expected) << c.what;
        }
        EXPECT_EQ(WarnedCodes(), c.codes) << c.what;
        EXPECT_TRUE(probe.xDistance == c.x || c.x != c.x) << c.what << ": the distance stays";
    }

    g_warned.clear();
    Probe huge;
    huge.xDistance = 1e30f;
    huge.yDistance = 1e30f;
    huge.incrDist = 1e-30f;
    TravelIncrement<Probe>(huge);
    // Halving a quotient above 512 leaves more than 256, so doubling that stops at the first fit
    // ends between the two. Here the quotient starts near 1e60, more than a float can hold.
    EXPECT_LE(1e30 / static_cast<double>(huge.incrDist), 512.0);
    EXPECT_GT(1e30 / static_cast<double>(huge.incrDist), 256.0);
    EXPECT_TRUE(g_warned.empty());
}

TEST(ScanningProbeTravel, ThresholdsAndCodesAreTheInstancesOwn)
{
    g_warned.clear();
    Probe probe;
    probe.xDistance = 300.0f;
    probe.yDistance = 3.0f;
    probe.incrDist = 1.0f;
    // The arguments are the most and the fewest points, then the codes for X and Y. 300 points
    // exceed 256, so the increment becomes 2; X then has 150 points, and Y has 1.5, below 4, which
    // brings code 13.
    TravelIncrement<Probe, TravelPoints{256.0, 4.0, 12, 13}>(probe);
    EXPECT_EQ(probe.incrDist, 2.0f);
    EXPECT_EQ(WarnedCodes(), std::vector<int>{13});
}

TEST(ScanningProbeScanCurve, ZeroDistanceAndTheFeedbackModesAlongZ)
{
    g_warned.clear();
    Probe probe;
    // xDistance is 0 by default. The rule sets it to 1 first and warns second, as the stored copy
    // shows.
    ProbeScanDistance<Probe, 4>(probe);
    ASSERT_EQ(g_warned.size(), 1u);
    EXPECT_EQ(g_warned[0].first, 4);
    EXPECT_EQ(g_warned[0].second.xDistance, 1.0f) << "the distance is 1 um when the box shows";
    ProbeScanDistance<Probe, 4>(probe);
    EXPECT_EQ(g_warned.size(), 1u) << "1 um stays";
    probe.xDistance = -0.0f;
    ProbeScanDistance<Probe, 4>(probe);
    EXPECT_EQ(probe.xDistance, 1.0f) << "-0 is 0";

    struct Case {
        std::int32_t direction;
        std::int32_t mode;
        std::int32_t expected;
    };
    const Case cases[] = {
        {2, 2, 0}, {2, 4, 0}, {2, 1, 1}, {2, 3, 3}, {1, 2, 2}, {0, 4, 4},
    };
    // 8 is the warning code, and 2 and 4 are the modes turned into 0 when the scan direction is 2.
    // Other directions keep their mode, and so do other modes along direction 2.
    constexpr auto rule = &NoFeedbackModeAlongZ<Probe, 8, 2, 4>;
    for (const Case& c : cases) {
        g_warned.clear();
        Probe scan;
        scan.secmScanDir = c.direction;
        scan.secmMode = c.mode;
        rule(scan);
        EXPECT_EQ(scan.secmMode, c.expected) << c.direction << " " << c.mode;
        EXPECT_EQ(g_warned.size(), c.expected != c.mode ? 1u : 0u) << c.direction << " " << c.mode;
        if (!g_warned.empty()) {
            EXPECT_EQ(g_warned[0].first, 8);
            EXPECT_EQ(g_warned[0].second.secmMode, 0) << "amperometry when the box shows";
        }
    }

    constexpr std::int32_t kModelC = 7;
    // rule is a constexpr pointer and can therefore be a template argument itself. ForModel
    // applies it only to a set whose modelNumber matches.
    constexpr auto onlyModelC = &ForModel<Probe, kModelC, rule>;
    Probe other;
    other.secmScanDir = 2;
    other.secmMode = 2;
    other.modelNumber = 6;
    onlyModelC(other);
    EXPECT_EQ(other.secmMode, 2) << "another model keeps its mode";
    other.modelNumber = kModelC;
    onlyModelC(other);
    EXPECT_EQ(other.secmMode, 0);
}

TEST(ScanningProbeModes, AModeWithoutASecondChannelReportsFirstThenSwitchesOff)
{
    using Rule = void (*)(Probe&);
    struct Case {
        const char* what;
        Rule rule;
        std::int32_t mode;
        std::int32_t e2On;
        std::int32_t i2On;
        std::int32_t e2After;
        std::int32_t i2After;
        std::int32_t highResAfter;
        int code;
    };
    // The first number is the mode the rule applies to and the second its warning code. The
    // optional last member is set to 1 when the rule reports.
    const Rule potentiometric = &ProbeModeExclusion<Probe, 1, 10, Substrate::CurrentAndElectrode>;
    const Rule potentiometricRaising =
        &ProbeModeExclusion<Probe, 1, 10, Substrate::CurrentAndElectrode, &Probe::highResADC>;
    const Rule constantCurrent = &ProbeModeExclusion<Probe, 2, 11, Substrate::Current>;
    // A code of 0 means that no warning is expected. Potentiometry reports when either substrate
    // switch is on and clears both; constant current looks at i2On alone, so e2On stays 1 even
    // when the rule reports.
    const Case cases[] = {
        {"potentiometry, substrate electrode on", potentiometric, 1, 1, 0, 0, 0, 0, 10},
        {"potentiometry, substrate current on", potentiometric, 1, 0, 1, 0, 0, 0, 10},
        {"potentiometry, both off", potentiometric, 1, 0, 0, 0, 0, 0, 0},
        {"another mode", potentiometric, 0, 1, 1, 1, 1, 0, 0},
        {"potentiometry raising the converter", potentiometricRaising, 1, 1, 1, 0, 0, 1, 10},
        {"the converter only on a report", potentiometricRaising, 1, 0, 0, 0, 0, 0, 0},
        {"constant current keeps the electrode", constantCurrent, 2, 1, 1, 1, 0, 0, 11},
        {"constant current, electrode alone", constantCurrent, 2, 1, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        g_warned.clear();
        Probe probe;
        probe.secmMode = c.mode;
        probe.e2On = c.e2On;
        probe.i2On = c.i2On;
        c.rule(probe);
        EXPECT_EQ(probe.e2On, c.e2After) << c.what;
        EXPECT_EQ(probe.i2On, c.i2After) << c.what;
        EXPECT_EQ(probe.highResADC, c.highResAfter) << c.what;
        EXPECT_EQ(probe.secmMode, c.mode) << c.what;
        if (c.code == 0) {
            EXPECT_TRUE(g_warned.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(g_warned.size(), 1u) << c.what;
        EXPECT_EQ(g_warned[0].first, c.code) << c.what;
        // The copy still holds the old switches: this rule warns first and clears afterwards, the
        // other way round from ProbeScanDistance.
        EXPECT_EQ(g_warned[0].second.e2On, c.e2On) << c.what << ": reported before anything changes";
        EXPECT_EQ(g_warned[0].second.i2On, c.i2On) << c.what << ": reported before anything changes";
    }
}

TEST(ScanningProbeSpeed, TheIncrementTimeDoublesWithOneWarning)
{
    struct Case {
        const char* what;
        float distance;
        float time;
        float pulse;
        float pulse2;
        float expected;
        std::size_t warnings;
    };
    // The speed is the increment distance over the increment time, and the time doubles while the
    // speed is above 3000. 100 um in 0.002 s is 50000 um/s, and the doublings give 25000, 12500,
    // 6250, 3125 and 1562.5, which leaves 0.064 s.
    const Case cases[] = {
        {"100 um in 0.02 s: 5000 um/s", 100.0f, 0.02f, 0.0f, 0.0f, 0.04f, 1},
        {"100 um in 0.002 s doubles five times", 100.0f, 0.002f, 0.0f, 0.0f, 0.064f, 1},
        {"3000 um/s exactly", 3000.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0},
        {"a probe pulse leaves the rule out", 100.0f, 0.02f, 0.01f, 0.0f, 0.02f, 0},
        {"a second probe pulse as well", 100.0f, 0.02f, 0.0f, 0.5f, 0.02f, 0},
        {"negative pulse times count as none", 100.0f, 0.02f, -1.0f, -1.0f, 0.04f, 1},
        {"an increment time of 0 is left", 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        {"a negative increment time is left", 100.0f, -0.02f, 0.0f, 0.0f, -0.02f, 0},
        {"an infinite distance ends at an infinite time", kInf, 0.02f, 0.0f, 0.0f, kInf, 1},
        {"a NaN distance changes nothing", kNaN, 0.02f, 0.0f, 0.0f, 0.02f, 0},
        {"a tiny time doubles up", 100.0f, 1e-38f, 0.0f, 0.0f, -1.0f, 1},
    };
    for (const Case& c : cases) {
        g_warned.clear();
        Probe probe;
        probe.incrDist = c.distance;
        probe.incrTime = c.time;
        probe.pulseT = c.pulse;
        probe.pulseT2 = c.pulse2;
        ProbeTravelSpeed<Probe, 3000.0, 17, &Probe::pulseT, &Probe::pulseT2>(probe);
        // An expected -1 with a positive time marks the row that is checked by range, since the
        // last doubling must land above half the limit and not above the limit. The row with a
        // negative time also expects a negative value, but its own time keeps it out of this
        // branch.
        if (c.expected < 0.0f && c.time > 0.0f) {
            EXPECT_LE(100.0 / static_cast<double>(probe.incrTime), 3000.0) << c.what;
            EXPECT_GT(100.0 / static_cast<double>(probe.incrTime), 1500.0) << c.what;
        } else {
            EXPECT_EQ(probe.incrTime, c.expected) << c.what;
        }
        ASSERT_EQ(g_warned.size(), c.warnings) << c.what;
        if (c.warnings == 1) {
            EXPECT_EQ(g_warned[0].first, 17) << c.what;
            // The warning falls between the first doubling and the rest: for 0.002 s the box sees
            // 0.004, although the time ends at 0.064.
            EXPECT_EQ(g_warned[0].second.incrTime, c.time + c.time) << c.what << ": after the first doubling";
        }
    }
    g_warned.clear();
    Probe slower;
    slower.incrDist = 100.0f;
    // 100 um in 0.05 s is 2000 um/s, allowed under 3000 but not under the 1500 of this instance,
    // so the time doubles once.
    slower.incrTime = 0.05f;
    ProbeTravelSpeed<Probe, 1500.0, 19, &Probe::pulseT, &Probe::pulseT2>(slower);
    EXPECT_EQ(slower.incrTime, 0.1f);
    EXPECT_EQ(WarnedCodes(), std::vector<int>{19});
}

// ---- Other shared corrections.

TEST(ScanningProbeSeries, SwapOffAboveTheRateUnlessElectrodeTwoWorks)
{
    struct Case {
        const char* what;
        float rate;
        std::int32_t e2On;
        std::int32_t e2Scan;
        std::int32_t e2OffsetScan;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"10 V/s", 10.0f, 0, 0, 0, 0},
        {"6.25 V/s stays", 6.25f, 0, 0, 0, 1},
        {"electrode 2 on", 10.0f, 1, 0, 0, 1},
        {"electrode 2 scanning", 10.0f, 0, 1, 0, 1},
        {"electrode 2 at an offset", 10.0f, 0, 0, 1, 1},
        {"+inf", kInf, 0, 0, 0, 0},
        {"NaN", kNaN, 0, 0, 0, 1},
    };
    // After the limit and the code come the members that exempt a set: one of them being on is
    // enough to keep the swap at a high rate.
    constexpr auto rule = &SwitchOffAboveWithWarning<&Probe::channelsSwapped, &Probe::scanRate, 6.25, 18,
                                                     &Probe::e2On, &Probe::e2Scan, &Probe::e2OffsetScan>;
    for (const Case& c : cases) {
        g_warned.clear();
        Probe probe;
        probe.channelsSwapped = 1;
        probe.scanRate = c.rate;
        probe.e2On = c.e2On;
        probe.e2Scan = c.e2Scan;
        probe.e2OffsetScan = c.e2OffsetScan;
        rule(probe);
        EXPECT_EQ(probe.channelsSwapped, c.expected) << c.what;
        ASSERT_EQ(g_warned.size(), c.expected == 0 ? 1u : 0u) << c.what;
        if (c.expected == 0) {
            EXPECT_EQ(g_warned[0].first, 18);
            // This rule clears the switch first and warns afterwards.
            EXPECT_EQ(g_warned[0].second.channelsSwapped, 0) << c.what << ": off when the box shows";
        }
    }
    g_warned.clear();
    Probe off;
    off.scanRate = 10.0f;
    rule(off);
    EXPECT_TRUE(g_warned.empty()) << "a swap that is off is not reported";
    // With no exempting members listed, e2On = 1 makes no difference, and 0.3 above 0.25 turns the
    // swap off.
    Probe withoutUnless;
    withoutUnless.channelsSwapped = 1;
    withoutUnless.e2On = 1;
    withoutUnless.scanRate = 0.3f;
    SwitchOffAboveWithWarning<&Probe::channelsSwapped, &Probe::scanRate, 0.25, 5>(withoutUnless);
    EXPECT_EQ(withoutUnless.channelsSwapped, 0);
}

TEST(ScanningProbeSeries, HoldTimesOffWhileTheAuxiliaryChannelRecords)
{
    // The numbers are element positions: 2 and 3 go to zero while the switch is on, and the other
    // four keep their 100. The first call, with the switch off, changes nothing.
    constexpr auto rule = &ZeroElementsWhileOn<&Probe::auxInputOn, &Probe::levelT, 2, 3>;
    Probe probe;
    rule(probe);
    EXPECT_EQ(probe.levelT[2], 100.0f);
    probe.auxInputOn = 1;
    rule(probe);
    EXPECT_EQ(probe.levelT, (std::array<float, 6>{100.0f, 100.0f, 0.0f, 0.0f, 100.0f, 100.0f}));
}

TEST(ScanningProbeSeries, ImpedanceLimitsPerForm)
{
    // Each form says which limit gives way when both are equal, then lists caps as mode, highest
    // frequency and warning code. A mode without an entry has no cap.
    constexpr ImpedanceLimitsForm kRaising{EqualLimits::RaiseHigh, {2, 1000.0, 15}};
    constexpr ImpedanceLimitsForm kLowering{EqualLimits::LowerLow, {2, 10000.0, 15}, {0, 100000.0, 17}};
    using Rule = void (*)(Probe&);
    struct Case {
        const char* what;
        Rule rule;
        std::int32_t mode;
        float high;
        float low;
        float expectedHigh;
        float expectedLow;
        std::vector<int> codes;
    };
    const Rule raising = &ImpedanceLimits<Probe, kRaising>;
    const Rule lowering = &ImpedanceLimits<Probe, kLowering>;
    // The limits are put in order before the cap: 5 and 2000 become 2000 and 5, then the high one
    // is cut to 1000. A cap can bring the low limit level with or above the high one, and the low
    // one then moves to a tenth of it: 10000 .. 5000 capped at 1000 ends at 100. In the FT row
    // both limits start at 1e6 and end at 1e5 and 1e4.
    const Case cases[] = {
        {"galvanostatic 10000 .. 5000 Hz", raising, 2, 10000.0f, 5000.0f, 1000.0f, 100.0f, {15}},
        {"galvanostatic 500 .. 50 Hz", raising, 2, 500.0f, 50.0f, 500.0f, 50.0f, {}},
        {"limits in order first", raising, 2, 5.0f, 2000.0f, 1000.0f, 5.0f, {15}},
        {"equal limits raise the high one", raising, 1, 100.0f, 100.0f, 1000.0f, 100.0f, {}},
        {"FT without a cap here", raising, 0, 1e6f, 1.0f, 1e6f, 1.0f, {}},
        {"equal limits lower the low one, then the FT cap", lowering, 0, 1e6f, 1e6f, 1e5f, 1e4f, {17}},
        {"galvanostatic cap of the second form", lowering, 2, 20000.0f, 1.0f, 10000.0f, 1.0f, {15}},
        {"single frequency without a cap", lowering, 1, 1e6f, 1.0f, 1e6f, 1.0f, {}},
        {"NaN limits pass", lowering, 0, kNaN, kNaN, kNaN, kNaN, {}},
    };
    for (const Case& c : cases) {
        g_warned.clear();
        Probe probe;
        probe.impMeasureMode = c.mode;
        probe.highFreq = c.high;
        probe.lowFreq = c.low;
        c.rule(probe);
        // False only for an expected NaN, so the NaN row checks nothing but the absence of
        // warnings.
        if (c.expectedHigh == c.expectedHigh) {
            EXPECT_EQ(probe.highFreq, c.expectedHigh) << c.what;
            EXPECT_EQ(probe.lowFreq, c.expectedLow) << c.what;
        }
        EXPECT_EQ(WarnedCodes(), c.codes) << c.what;
        // The copy taken at the first warning must already hold the capped high limit.
        if (!g_warned.empty()) {
            EXPECT_EQ(g_warned[0].second.highFreq, c.expectedHigh) << c.what << ": the box follows the change";
        }
    }
}

}  // namespace
