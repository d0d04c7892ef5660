/*
 * Checks the parameter set of series Zi through the headless dialog backend. A table names the
 * dialog and the controls expected for each technique; the editing tests script that dialog, call
 * EditParameters and compare the set after OK, Cancel or another ending. The remaining tests set a
 * few members, call NormalizeParameters or SensitivityToIndex and compare exact values.
 * Corrections can run before a dialog opens as well as after OK, so several tests look at what is
 * still changed after Cancel. Scripts have to be registered with TestDialogs() before
 * EditParameters is called.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "app/DocGlobals.h"
#include "series/ParamZi.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZiFamilyTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using seriestest::SameBits;

// The two infinities go through the frequency rules and have to come back unchanged.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The expected routing table of series Zi: technique, dialog template, the
// members with their controls (a radio group by the button its value checks).
struct Row {
    // No two rows share an id, so the first match in DialogOf is the only one.
    int technique;
    int dialog;
    // Space-separated pairs of member and control id joined by @. None of the rows lists
    // auxInputOn, so the tests read that switch straight from the set.
    std::string members;
};

// Ends in a space because rows 29 and 32 append to it. As a plain character pointer it has to be
// wrapped in std::string first: two pointers cannot be added.
const char* const kSteps =
    "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
    "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 sampleInterval@1095 ";

// Ids 13, 14, 17, 23 to 25, 28, 30 and 31 are among those without a row; they are still
// normalised, just without a dialog. Row 12 has no sensitivity control, and row 27 places runTime
// on 1095, where the other step rows have sampleInterval.
const std::vector<Row> kRows = {
    {0, 452,
     "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
     "initPolarity@436 autoSens@523 completeCycles@1069"},
    {1, 461,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 ocpAsCenterE@1114"},
    {2, 464,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 467,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321"},
    {4, 453,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436"},
    {5, 455, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 459,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 462,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 466, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 134,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523"},
    {10, 237, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {11, 460, "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321"},
    {12, 454, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504"},
    {15, 469,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 currentSwitchMode@202"},
    {16, 472, "depositionE@456 finalE@135 depositionTime@457 current1@458 sampleInterval@138 quietTime@139"},
    {18, 457,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
     "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {19, 468,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {20, 456,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
     "quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450 openCircuit2@452"},
    {21, 470, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138"},
    {22, 458,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 openCircuit@450"},
    {26, 463, "runTime@158 sampleInterval@138 highE@149 lowE@150"},
    {27, 343,
     "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 stepInitE[5]@1090 "
     "stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 stepFinalE[4]@1087 "
     "stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 stepRate[4]@355 "
     "stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 "
     "sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321"},
    {29, 465, std::string(kSteps) + "initE@134 quietTime@139 sensIndex@321"},
    {32, 512, std::string(kSteps) + "highE@149 lowE@150"},
};

// Collected from the table so that both stay in step; it has to be defined after kRows because it
// reads it during start-up.
const std::vector<int> kDialogs = [] {
    std::vector<int> ids;
    for (const Row& row : kRows) ids.push_back(row.dialog);
    return ids;
}();

// The position is the sensIndex. The ladder has 11 rungs and ends at 1e-11, so index 10 is the
// last that stands for a value.
constexpr std::array<float, 11> kLadder = {0.2f, 1e-2f, 1e-3f, 1e-4f, 1e-5f, 1e-6f,
                                           1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f};

// Gives 0 for a technique without a row, which the routing test reads as no dialog expected.
int DialogOf(int technique)
{
    for (const Row& row : kRows) {
        if (row.technique == technique) return row.dialog;
    }
    return 0;
}

// The filled values must not trigger any rule that runs before the dialog, since such changes
// outlive Cancel and would break the comparison of the whole set.
TEST(ParamZiEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    for (const Row& row : kRows) {
        CParamZi set;
        const auto shown = zitest::FillDistinct(set);
        set.technique = row.technique;
        set.sensitivity = 0.5f;  // disagrees with its index
        // Taken after the two overrides, so a conversion of the index during Cancel would show up
        // as a changed sensitivity.
        const CParamZi before = set;
        TestDialogs().Script(row.dialog, HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, row.members); })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(SameBits(set, before)) << row.technique;
    }
}

// Walks from -2 to 46, past both ends of the table. Ids with and without a dialog must give the
// same result: return value 1, a sensitivity taken from the index and a quiet time of 0.1.
TEST(ParamZiEdit, RoutingConversionAndNormalisationForEveryId)
{
    for (int technique = -2; technique <= 46; ++technique) {
        // Empties the record of runs, so that the checks below count the dialogs of this id alone.
        TestDialogs().Reset();
        CParamZi set;
        set.technique = technique;
        set.sensIndex = 10;
        set.quietTime = 0.09f;
        const int expected = DialogOf(technique);
        if (expected != 0) {
            // Ends the dialog with a result that is neither OK nor Cancel; the edit is still
            // expected to count as confirmed.
            TestDialogs().Script(expected, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // Stops the test when no run was recorded, before the next line reads the first one.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        // Index 10 is the last rung.
        EXPECT_EQ(set.sensitivity, 1e-11f) << technique;
        EXPECT_EQ(set.quietTime, 0.1f) << technique;
    }
}

// A fresh set has index 15, which lies outside the 11 rungs. An index outside the ladder must
// leave the sensitivity alone, and the four blocks check this for Cancel, for a technique without
// a dialog, for OK with nothing chosen and finally for a real choice.
TEST(ParamZiEdit, AFreshSetKeepsItsSensitivityUntilOneIsChosen)
{
    CParamZi cancelled;
    // A selection of -1 is a list with nothing chosen, which is how index 15 appears.
    TestDialogs().Script(452, HeadlessDialogScript().ExpectSelection(321, -1).PressCancel());
    EXPECT_EQ(cancelled.EditParameters(), 0);
    EXPECT_EQ(cancelled.sensIndex, 15);
    EXPECT_EQ(cancelled.sensitivity, 1e-6f);

    CParamZi noDialog;
    // Technique 14 opens no dialog in this series, so the edit is confirmed at once and still has
    // no rung to convert.
    noDialog.technique = 14;
    EXPECT_EQ(noDialog.EditParameters(), 1);
    EXPECT_EQ(noDialog.sensIndex, 15);
    EXPECT_EQ(noDialog.sensitivity, 1e-6f);

    // OK without a choice stores the combo's "no selection".
    CParamZi unchosen;
    TestDialogs().Script(452, HeadlessDialogScript().PressOk());
    EXPECT_EQ(unchosen.EditParameters(), 1);
    // The index moves from 15 to -1, but both are outside the ladder, so the sensitivity remains
    // 1e-6.
    EXPECT_EQ(unchosen.sensIndex, -1);
    EXPECT_EQ(unchosen.sensitivity, 1e-6f);

    CParamZi chosen;
    TestDialogs().Script(452, HeadlessDialogScript().Choose(321, 0).PressOk());
    EXPECT_EQ(chosen.EditParameters(), 1);
    EXPECT_EQ(chosen.sensitivity, 0.2f);
}

// The scan-rate rules run on the set after the values and before the switches go in (the dialog
// shows the switches corrected and the interval as it was), and again after OK.
TEST(ParamZiEdit, ScanRateRulesAroundTheSweepDialogs)
{
    // The dialog columns and the after columns differ on purpose: autoSensShown is read from the
    // dialog and again from the set, while the recording switch has no control and is read from
    // the set only.
    struct Case {
        const char* what;
        int technique;
        int dialog;
        float scanRate;
        float interval;
        std::int32_t autoSensShown;
        std::int32_t auxAfter;
        float intervalAfterCancel;
    };
    // At 0.001 V per point, 0.02 V/s gives 20 points per second and clears automatic sensitivity;
    // 0.01 V/s gives 10 and keeps it. Recording goes at 0.05 V/s. In the fourth row recording
    // stays on and lifts 0.0005 V to 0.001 V. The last row has 100 points per second, but LSV
    // touches neither recording nor the interval.
    const Case cases[] = {
        {"CV 20 points per second", 0, 452, 0.02f, 0.001f, 0, 1, 0.001f},
        {"CV 10 points per second", 0, 452, 0.01f, 0.001f, 1, 1, 0.001f},
        {"CV 50 points per second, fast for recording", 0, 452, 0.05f, 0.001f, 0, 0, 0.001f},
        {"CV recording raises a short interval", 0, 452, 0.002f, 0.0005f, 1, 1, 0.001f},
        {"LSV 20 points per second", 1, 461, 0.02f, 0.001f, 0, 1, 0.001f},
        {"LSV leaves recording and the interval", 1, 461, 0.05f, 0.0005f, 0, 1, 0.0005f},
    };
    for (const Case& c : cases) {
        CParamZi set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.interval;
        set.autoSens = 1;
        set.auxInputOn = 1;
        std::ostringstream interval;
        // Formatted from the interval of the case, not from the set after the rules. For the
        // fourth case the dialog must still show 0.0005, although the set holds 0.001 once Cancel
        // returns.
        interval << c.interval;
        TestDialogs().Script(c.dialog, HeadlessDialogScript()
                                           .ExpectCheck(523, c.autoSensShown)
                                           .ExpectText(138, interval.str())
                                           .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << c.what;
        EXPECT_EQ(set.autoSens, c.autoSensShown) << c.what << ": the clearing survives Cancel";
        EXPECT_EQ(set.auxInputOn, c.auxAfter) << c.what;
        EXPECT_EQ(set.sampleInterval, c.intervalAfterCancel) << c.what;
    }

    // After OK the rules see the returned values: a user who ticks automatic sensitivity again
    // at 20 points per second gets it cleared.
    CParamZi ticked;
    ticked.scanRate = 0.02f;
    ticked.highE = 0.5f;
    // The box opens cleared, so this click ticks it. Rung 3 is chosen as well, to show that the
    // sensitivity is converted even though the switch is cleared.
    TestDialogs().Script(452, HeadlessDialogScript().ExpectCheck(523, 0).Click(523).Choose(321, 3).PressOk());
    EXPECT_EQ(ticked.EditParameters(), 1);
    EXPECT_EQ(ticked.autoSens, 0);
    EXPECT_EQ(ticked.sensitivity, 1e-4f);
}

// The sign is changed in the set itself and not just in the text shown, so Cancel has nothing to
// restore it from.
TEST(ParamZiEdit, StrippingCurrentIsMadePositiveBeforeTheDialogAndStaysAfterCancel)
{
    CParamZi set;
    set.technique = 16;
    set.current1 = -0.001f;
    TestDialogs().Script(472, HeadlessDialogScript().ExpectText(458, "0.001").PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.current1, 0.001f);
}

// The row has no control for sampleIntervalUsed, so the 7 set beforehand can only be replaced by a
// copy of the interval typed into control 138.
TEST(ParamZiEdit, TheItRowCarriesTheIntervalIntoTheUsedInterval)
{
    CParamZi set;
    set.technique = 11;
    set.sampleInterval = 0.1f;
    set.sampleIntervalUsed = 7.0f;
    TestDialogs().Script(460, HeadlessDialogScript().SetText(138, "0.2").PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sampleInterval, 0.2f);
    EXPECT_EQ(set.sampleIntervalUsed, 0.2f);
}

// Fractions are cut towards zero: 2.7 segments become 2, and a polarity of -0.5 becomes 0 where
// rounding down would give -1. The 9 in segments is overwritten by the cut sweep count.
TEST(ParamZiEdit, CountsTruncateAndSegmentsFollowTheSweepSegments)
{
    CParamZi set;
    set.technique = 0;
    set.sweepSegments = 2.7f;
    set.segments = 9.0f;
    set.initPolarity = -0.5f;
    set.scanRate = 0.001f;
    TestDialogs().Script(452, HeadlessDialogScript().PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sweepSegments, 2.0f);
    EXPECT_EQ(set.segments, 2.0f);
    EXPECT_EQ(set.initPolarity, 0.0f);
}

// ---- Normaliser.

TEST(ParamZiNormalise, SweepIntervalsOnTheGridOrUpToTheirBand)
{
    struct Case {
        float interval;
        float expected;
    };
    // On the 1 mV grid 0.0015 goes down and 0.0016 goes up. Below it the interval rises to the top
    // of its band, as 0.00052 to 0.001, 0.00015 to 0.0002 and 3e-6 to 5e-6. The smallest value,
    // 3e-7, is left as it is.
    const Case cases[] = {{0.0015f, 0.001f}, {0.0016f, 0.002f}, {0.00052f, 0.001f}, {0.0005f, 0.0005f},
                          {0.00015f, 0.0002f}, {3e-6f, 5e-6f}, {3e-7f, 3e-7f}};
    for (const int technique : {0, 1}) {
        for (const Case& c : cases) {
            CParamZi set;
            set.technique = technique;
            set.sampleInterval = c.interval;
            // A fast scan over 10 V. Neither the rate nor the range may raise the interval here,
            // so 0.0005 stays; series ZiB raises intervals for both reasons.
            set.scanRate = 1.0f;
            set.highE = 5.0f;
            set.lowE = -5.0f;
            set.NormalizeParameters();
            EXPECT_EQ(set.sampleInterval, c.expected) << technique << " " << c.interval;
        }
    }
}

// One table for the techniques that derive a window, a polarity or both.
TEST(ParamZiNormalise, WindowsAndPolarities)
{
    struct Case {
        int technique;
        float initE, finalE, highE, lowE;
        float expectedHigh, expectedLow, expectedPolarity;
    };
    // A start of 0.8 above the cyclic window widens it to 0.8 and sets polarity 0. Techniques 1
    // and 6 build the window from the initial and final potentials and take the polarity from
    // their order: 0.2 to -0.3 runs down and gives 0, -0.2 to 0.3 runs up and gives 1. Techniques
    // 26 and 32 only put reversed limits in order.
    const Case cases[] = {
        {0, 0.8f, 0.0f, 0.5f, -0.5f, 0.8f, -0.5f, 0.0f},
        {0, -0.5f, 0.0f, 0.5f, -0.5f, 0.5f, -0.5f, 1.0f},
        {0, 0.0f, 0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f},  // swapped; the polarity is the edited one
        {1, 0.2f, -0.3f, 0.0f, 0.0f, 0.2f, -0.3f, 0.0f},
        {6, -0.2f, 0.3f, 0.0f, 0.0f, 0.3f, -0.2f, 1.0f},
        {26, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f, -1.0f, 0.5f},
        {32, 0.0f, 0.0f, -1.0f, 1.0f, 1.0f, -1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        CParamZi set;
        set.technique = c.technique;
        set.initE = c.initE;
        set.finalE = c.finalE;
        set.highE = c.highE;
        set.lowE = c.lowE;
        // Not a value the rules themselves produce, so finding 0.5 afterwards proves that the
        // polarity was left alone.
        set.initPolarity = 0.5f;
        set.NormalizeParameters();
        EXPECT_EQ(set.highE, c.expectedHigh) << c.technique;
        EXPECT_EQ(set.lowE, c.expectedLow) << c.technique;
        EXPECT_EQ(set.initPolarity, c.expectedPolarity) << c.technique;
    }
}

// Independent blocks, each with its own technique.
TEST(ParamZiNormalise, TimeGridsAndPulseOrders)
{
    CParamZi ca;
    ca.technique = 4;
    ca.pulseWidth = 0.00437f;
    ca.NormalizeParameters();
    // 0.00437 s is 8.74 steps of 0.5 ms and still gives 8, so the width is cut down and not
    // rounded to the nearest step.
    EXPECT_EQ(ca.pulseWidth, OnGrid(8, 0.0005f));

    CParamZi cp;
    cp.technique = 15;
    cp.levelT = {0.1f, 1.0f, 100, 100, 100, 100};
    cp.sampleInterval = 0.08f;
    cp.NormalizeParameters();
    // Half of 0.1, the shortest level time in the set; the 0.08 asked for would be longer than
    // that.
    EXPECT_EQ(cp.sampleInterval, 0.05f);

    CParamZi it;
    it.technique = 11;
    it.runTime = 100.0f;
    it.sampleInterval = 20.0f;
    it.NormalizeParameters();
    // The run time lands on the millisecond grid first, and the interval is then limited to a
    // tenth of that result. The expected value below therefore starts from the run time in the set
    // and not from 100.
    EXPECT_EQ(it.runTime, OnGrid(100000, 0.001f));
    EXPECT_EQ(it.sampleInterval, static_cast<float>(static_cast<double>(it.runTime) / 10.0));

    // Both widths and 10 ms do not fit 0.3 s: each width is a third; the sampling width then
    // lies beyond the first width and becomes its half.
    CParamZi dnpv;
    dnpv.technique = 22;
    dnpv.pulsePeriod = 0.3f;
    dnpv.pulseWidth = 0.1f;
    dnpv.pulseWidth2 = 0.2f;
    dnpv.sampleWidth = 0.12f;
    dnpv.NormalizeParameters();
    // Built from the period on its millisecond grid and divided in double before narrowing, since
    // dividing a literal 0.3 could end in a different last bit.
    const float third = static_cast<float>(static_cast<double>(OnGrid(300, 0.001f)) / 3.0);
    EXPECT_EQ(dnpv.pulseWidth, third);
    EXPECT_EQ(dnpv.pulseWidth2, third);
    EXPECT_EQ(dnpv.sampleWidth, static_cast<float>(static_cast<double>(third) / 2.0));

    CParamZi hmv;
    hmv.technique = 13;
    hmv.rdeRate = 500.0f;
    hmv.amplitude = 550.0f;
    hmv.NormalizeParameters();
    // Cut to the rotation rate of 500.
    EXPECT_EQ(hmv.amplitude, 500.0f);
}

// Both techniques have to follow the same table. The period is checked along with the frequency
// because its lower limit depends on it.
TEST(ParamZiNormalise, AcFrequenciesOnOneTwoFiveWithTheSamplePeriodFloor)
{
    struct Case {
        float frequency;
        float period;
        float expectedFrequency;
        float expectedPeriod;
    };
    // The frequency goes down to the next 1, 2 or 5 of its decade: 370 to 200 and 99 to 50. A
    // value below 1 Hz, such as 0.7, is not moved. At 2 Hz and less the period is raised to 2 s,
    // while at 50 Hz and more 0.2 s stays. The infinities keep their value and fall on the
    // matching side of that limit.
    const Case cases[] = {
        {370.0f, 0.2f, 200.0f, 0.2f}, {99.0f, 0.2f, 50.0f, 0.2f}, {0.7f, 0.2f, 0.7f, 2.0f},
        {2.0f, 0.5f, 2.0f, 2.0f},     {kInf, 0.2f, kInf, 0.2f},   {-kInf, 0.2f, -kInf, 2.0f},
    };
    for (const int technique : {9, 10}) {
        for (const Case& c : cases) {
            CParamZi set;
            set.technique = technique;
            set.frequency = c.frequency;
            set.pulsePeriod = c.period;
            set.NormalizeParameters();
            EXPECT_EQ(set.frequency, c.expectedFrequency) << technique << " " << c.frequency;
            EXPECT_EQ(set.pulsePeriod, c.expectedPeriod) << technique << " " << c.frequency;
        }
    }
    CParamZi nan;
    nan.technique = 10;
    nan.frequency = kNaN;
    nan.NormalizeParameters();
    // NaN needs isnan, as an equality check would fail even when the value is untouched.
    EXPECT_TRUE(std::isnan(nan.frequency));
}

TEST(ParamZiNormalise, ImpedanceDecadesAndImpedanceTime)
{
    CParamZi impedance;
    impedance.technique = 14;
    impedance.lowFreq = 100.0f;
    impedance.highFreq = 100.0f;
    impedance.NormalizeParameters();
    // Equal limits leave no band, so the upper one moves up a decade.
    EXPECT_EQ(impedance.highFreq, 1000.0f);

    struct Case {
        float frequency, cycles, interval, runTime;
        float expectedInterval, expectedRunTime;
    };
    // In the first case ten cycles at 100 Hz take 0.1 s, the floor of 5 wins, and a run of 20 s
    // becomes ten times 5. In the second ten cycles at 1 Hz raise the interval to 10 s, and 400 s
    // already holds more than ten. In the third 0.2 plus 0.4 is cut to 0, while 3.7 plus 0.4 gives
    // 4. The run time is rounded here, unlike in series ZiB.
    const Case cases[] = {
        {100.0f, 10.0f, 1.0f, 20.0f, 5.0f, 50.0f},    // the floor above 10.01 Hz, then ten intervals
        {1.0f, 10.0f, 2.0f, 400.0f, 10.0f, 400.0f},   // the cycles below 10 Hz
        {10.0f, 1.0f, 0.2f, 3.7f, 0.0f, 4.0f},        // ends at 0: the run-time floor is skipped
        {10.0f, 1.0f, 2.6f, 400.3f, 2.0f, 400.0f},    // the stored 2.6 plus 0.4 lies just below 3
    };
    for (const Case& c : cases) {
        CParamZi set;
        set.technique = 17;
        set.frequency = c.frequency;
        set.cycleCounts[0] = c.cycles;
        set.sampleInterval = c.interval;
        set.runTime = c.runTime;
        set.NormalizeParameters();
        EXPECT_EQ(set.sampleInterval, c.expectedInterval) << c.frequency << " " << c.interval;
        EXPECT_EQ(set.runTime, c.expectedRunTime) << c.frequency << " " << c.interval;
    }
}

// Technique 31 has no dialog, so its limits are reached through the normaliser alone.
TEST(ParamZiNormalise, SpecialStepsSampleWidthsAndTheCycleCap)
{
    CParamZi set;
    set.technique = 31;
    set.levelT = {1.0f, 0.5f, 0.005f, 0.005f, 1.0f, 0.0f};
    set.stepRate = {0.001f, 0.498f, 0.0f, 0.2f, 0.0f, 0.3f};
    set.segments = 1e9f;
    set.NormalizeParameters();
    // Level times of 0.005 count as too short and are cleared, along with the step value next to
    // them; stepRate[3] goes from 0.2 to 0 for that reason.
    EXPECT_EQ(set.levelT[2], 0.0f);
    EXPECT_EQ(set.levelT[3], 0.0f);
    // A value above zero but below 0.005 is raised to 0.005. At the other end it has to stay 0.005
    // below the level time, so 0.498 in a step of 0.5 becomes 0.495.
    EXPECT_EQ(set.stepRate[0], 0.005f);
    EXPECT_EQ(set.stepRate[1], static_cast<float>(0.5 - static_cast<double>(0.005f)));
    EXPECT_EQ(set.stepRate[3], 0.0f);
    // The level time with the same index is 0, so the value has no step to belong to.
    EXPECT_EQ(set.stepRate[5], 0.0f);
    // Compared with the global limit itself and not a number, so the test follows that limit when
    // it changes.
    EXPECT_EQ(set.segments, static_cast<float>(g_maxPoints));

    CParamZi unsampled;
    unsampled.technique = 31;
    unsampled.levelT = {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f};
    unsampled.segments = 1e9f;
    unsampled.NormalizeParameters();
    // The limit is not applied to every set: with levels 1, 3 and 5 at zero the count of 1e9 has
    // to pass unchanged.
    EXPECT_EQ(unsampled.segments, 1e9f);
}

// The reverse of the conversion done after OK. A sensitivity on a rung must give its own index and
// keep its exact bits.
TEST(ParamZiMapper, EveryRungMapsToItselfAndTheCases)
{
    for (std::size_t index = 0; index < kLadder.size(); ++index) {
        CParamZi set;
        set.sensitivity = kLadder[index];
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, static_cast<int>(index));
        EXPECT_EQ(set.sensitivity, kLadder[index]);
    }
    struct Case {
        float value;
        int index;
        float snapped;
    };
    // A value goes down to a rung up to five times smaller and otherwise up: 5e-4 gives 1e-4, but
    // 5.002e-4 gives 1e-3. Series ZiB picks the larger rung much earlier. Values under the ladder,
    // zero, negative numbers and NaN leave the index and the sensitivity untouched.
    const Case cases[] = {{0.15f, 0, 0.2f},   {0.04f, 1, 0.01f},   {5e-4f, 3, 1e-4f}, {5.002e-4f, 2, 1e-3f},
                          {1e-12f, 7, 1e-12f}, {0.0f, 7, 0.0f}, {-1.0f, 7, -1.0f}, {kNaN, 7, kNaN}};
    for (const Case& c : cases) {
        CParamZi set;
        // A starting index that none of the mapped cases expects, so a result of 7 means that
        // nothing was written.
        set.sensIndex = 7;
        set.sensitivity = c.value;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, c.index) << c.value;
        // NaN never equals itself, so for that case only the index can be compared.
        if (!std::isnan(c.value)) {
            EXPECT_EQ(set.sensitivity, c.snapped) << c.value;
        }
    }
}

// Gets the dialog ids from the table, because the techniques with a row open their dialog while
// the values are tried.
TEST(ParamZiRobustness, HostileValuesInEveryMemberForEveryId)
{
    zitest::FeedHostileValues<CParamZi>(kDialogs);
}

}  // namespace
