/*
 * Checks CParamZiA from three sides: EditParameters with a scripted dialog, NormalizeParameters on
 * its own, and SensitivityToIndex, which maps a sensitivity back to its list index. EditParameters
 * picks a dialog by technique, and unless the dialog is cancelled it then turns sensIndex into
 * sensitivity and normalises the values. A script therefore has to be queued with TestDialogs()
 * before the call that opens the dialog. The table kRows is the single source for routing:
 * DialogOf and kDialogs are both derived from it. Most comparisons are exact float comparisons, so
 * a result that is one bit off fails.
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
#include "series/ParamZiA.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZiFamilyTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using seriestest::SameBits;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The expected routing table of series ZiA: technique, dialog template, whether the
// dialog is told the 34-step sensitivity list, the members with their controls (a radio group by
// the button its value checks).
struct Row {
    int technique;
    int dialog;
    bool ladderList;
    // Space-separated entries of the form member@control, handed to seriestest::ExpectShown. A
    // control id has meaning only within its own dialog: 1095 is sampleInterval in kSixSteps but
    // runTime for technique 27, and 155 is sampleWidth in several rows but rdeRate for technique
    // 13.
    std::string members;
};

// Shared by techniques 29 and 32, which append their own entries. The trailing space keeps the
// last control and the first appended member apart; without it "sampleInterval@1095" and
// "initE@134" would run together.
const std::string kSixSteps =
    "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
    "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
    "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
    "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
    "stepFinalE[5]@1106 segments@128 sampleInterval@1095 ";
// Used whole by techniques 9 and 10, so unlike kSixSteps it ends without a space.
const std::string kAc =
    "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
    "autoSens@523 impBias@1338";

// Must stay below kSixSteps and kAc, because these objects are built at run time in the order they
// are written and the rows copy both strings. Ids left out, such as 23 to 25, 30 and 31, are the
// ones expected to open no dialog.
const std::vector<Row> kRows = {
    {0, 596, false,
     "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
     "initPolarity@436 autoSens@523 completeCycles@1069 auxInputOn@1062"},
    {1, 597, false,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062 "
     "ocpAsCenterE@1114"},
    {2, 342, true,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 386, true,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 sensIndex@321 autoSens@523"},
    {4, 598, false,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062"},
    {5, 334, true,
     "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 148, true,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 173, true,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 250, true, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 543, true, kAc},
    {10, 529, true, kAc},
    {11, 599, false,
     "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062"},
    {12, 727, false,
     "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504 sensIndex@321 autoSens@523"},
    {13, 155, true,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 sensIndex@321"},
    {14, 336, false,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[1]@466 cycleCounts[2]@467 "
     "cycleCounts[3]@468 cycleCounts[4]@470 pointsPerDecade[0]@1068 pointsPerDecade[1]@1071 "
     "pointsPerDecade[2]@1072 pointsPerDecade[3]@1073"},
    {15, 760, false,
     "current1@449 current2@450 highE@149 levelT[2]@1550 lowE@150 levelT[3]@1551 levelT[0]@524 levelT[1]@525 "
     "initPolarity@377 sweepSegments@128 sampleInterval@138 currentSwitchMode@202 auxInputOn@1062"},
    {16, 225, false, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139"},
    {17, 133, false,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impSensFlags[0]@321"},
    {18, 194, true,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
     "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {19, 217, true,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {20, 191, true,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
     "quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450 openCircuit2@452"},
    {21, 186, false, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138"},
    {22, 193, true,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 openCircuit@450"},
    {26, 446, false, "runTime@158 sampleInterval@138 highE@149 lowE@150"},
    {27, 343, false,
     "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 stepInitE[5]@1090 "
     "stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 stepFinalE[4]@1087 "
     "stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 stepRate[4]@355 "
     "stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 "
     "sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321"},
    {28, 352, false,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 cycleCounts[0]@465 quietTime@139 impSensFlags[0]@321"},
    {29, 536, true, kSixSteps + "initE@134 quietTime@139 sensIndex@321"},
    {32, 512, false, kSixSteps + "highE@149 lowE@150"},
};

// Built from kRows, so a new row there also reaches the robustness test at the end. It has to
// follow kRows for the same initialisation order.
const std::vector<int> kDialogs = [] {
    std::vector<int> ids;
    for (const Row& row : kRows) ids.push_back(row.dialog);
    return ids;
}();

// Sensitivities from largest to smallest, where the position is the value of sensIndex: index 2 is
// 0.04, index 3 is 0.01 and index 15 is 1e-6. The steps at the top are irregular (0.2, 0.1, 0.04,
// 0.01), so an entry cannot be computed from its index by a plain 1-2-5 rule.
constexpr std::array<float, 34> kLadder = {
    0.2f,  0.1f,  0.04f, 0.01f, 5e-3f, 2e-3f, 1e-3f, 5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,
    1e-5f, 5e-6f, 2e-6f, 1e-6f, 5e-7f, 2e-7f, 1e-7f, 5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,
    1e-9f, 5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f, 1e-12f};

// Returns 0 for a technique without a row. That works as a marker because no row uses 0 as its
// dialog id.
int DialogOf(int technique)
{
    for (const Row& row : kRows) {
        if (row.technique == technique) return row.dialog;
    }
    return 0;
}

// Each dialog is opened on a set filled with distinct values, so a control wired to the wrong
// member shows a wrong value. Cancel must return 0 and skip both the index conversion and the
// normaliser. The bit-for-bit result depends on the filled values: a short sample interval can
// clear auxInputOn before the dialog opens, as the recording test below shows.
TEST(ParamZiAEdit, EveryDialogOpensWithTheSetsValuesAndItsListAndCancelLeavesEveryBit)
{
    for (const Row& row : kRows) {
        CParamZiA set;
        // The expected values are taken before technique and sensitivity are overwritten. This
        // does no harm because no member list in kRows names either of them.
        const auto shown = zitest::FillDistinct(set);
        set.technique = row.technique;
        // If Cancel still converted the index, this value would be replaced by a ladder entry and
        // SameBits would fail.
        set.sensitivity = 0.5f;  // disagrees with its index
        const CParamZiA before = set;
        TestDialogs().Script(row.dialog, HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) {
                                                 // Runs inside EditParameters while the dialog is
                                                 // open, so capturing row and shown by reference is
                                                 // fine; both outlive the call.
                                                 seriestest::ExpectShown(d, shown, row.members);
                                                 if (row.ladderList) {
                                                     EXPECT_EQ(d.ItemCount(321), 34) << row.technique;
                                                     EXPECT_EQ(d.ItemText(321, 0), "2.e-001") << row.technique;
                                                 }
                                             })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(SameBits(set, before)) << row.technique;
    }
}

// Ids with and without a dialog must end alike: EditParameters returns 1, index 2 has become 0.04,
// and the quiet time of 0.09 has been normalised to 0.1. The range from -2 to 46 covers negative
// ids, the gaps in the table and ids past its last row, 32.
TEST(ParamZiAEdit, RoutingConversionAndNormalisationForEveryId)
{
    seriestest::PermissiveUi ui;  // the default steps do not fit a run at 1 ms
    for (int technique = -2; technique <= 46; ++technique) {
        // Each turn expects exactly one recorded run or none, so runs from the previous technique
        // must not carry over.
        TestDialogs().Reset();
        CParamZiA set;
        set.technique = technique;
        set.sensIndex = 2;
        set.quietTime = 0.09f;
        set.impSensFlags[0] = 4;
        const int expected = DialogOf(technique);
        if (expected != 0) {
            // The dialog ends with -1 instead of OK or Cancel. The set must treat this as not
            // cancelled, so the result is still 1 and the conversion still happens.
            TestDialogs().Script(expected, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // ASSERT leaves the test at once when the count is wrong, which protects the access to
            // the first run below.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        EXPECT_EQ(set.sensitivity, 0.04f) << technique;
        EXPECT_EQ(set.quietTime, 0.1f) << technique;
    }

    // Technique 30 has no dialog, so this shows the defaults after conversion: index 15, whose
    // ladder value is 1e-6.
    CParamZiA fresh;
    fresh.technique = 30;
    EXPECT_EQ(fresh.EditParameters(), 1);
    EXPECT_EQ(fresh.sensIndex, 15);
    EXPECT_EQ(fresh.sensitivity, 1e-6f);
}

// For techniques 17 and 28 the list control 321 belongs to impSensFlags[0], while in other dialogs
// it belongs to sensIndex. Choosing entry 5 must change only the flag word. The untouched
// sensIndex of 3 is still converted, so the 0.5 becomes 0.01.
TEST(ParamZiAEdit, ImpedanceStepsEditTheFirstManualWordAndTheIndexStillConverts)
{
    for (const auto& [technique, dialog] : {std::pair{17, 133}, std::pair{28, 352}}) {
        CParamZiA set;
        set.technique = technique;
        set.sensIndex = 3;
        set.sensitivity = 0.5f;
        set.sampleInterval = 5.0f;
        TestDialogs().Script(dialog, HeadlessDialogScript().Choose(321, 5).PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        EXPECT_EQ(set.impSensFlags[0], 5) << technique;
        EXPECT_EQ(set.sensIndex, 3) << technique;
        EXPECT_EQ(set.sensitivity, 0.01f) << technique;
    }
}

// Automatic sensitivity by the scan rate before the dialog and after OK; auxiliary recording by
// the scan rate after OK only; by the sample interval before and after for chronoamperometry and
// chronopotentiometry, after OK only for the i-t curve.
TEST(ParamZiAEdit, RecordingSwitchesAroundTheDialogs)
{
    // The Shown fields are what the dialog displays, after any clearing done before it opens; the
    // After fields are what the set holds once OK is pressed. Both switches start at 1 in each
    // case.
    struct Case {
        const char* what;
        int technique;
        int dialog;
        float scanRate;
        float interval;
        std::int32_t autoSensShown;
        std::int32_t auxShown;
        std::int32_t autoSensAfter;
        std::int32_t auxAfter;
    };
    // The scan-rate cases bracket the limits: autoSens survives 0.01 V/s but not 0.02, and
    // auxInputOn survives 0.25 V/s but not 0.3. For intervals, 0.005 s keeps auxInputOn and 0.002
    // s clears it. The rules do not cross over: the sweeps keep auxInputOn at 0.001 s, and the
    // interval cases keep autoSens at 0.1 V/s. In the i-t case the box still shows 1 and is
    // cleared only after OK.
    const Case cases[] = {
        {"CV 0.02 V/s", 0, 596, 0.02f, 0.001f, 0, 1, 0, 1},
        {"CV 0.01 V/s", 0, 596, 0.01f, 0.001f, 1, 1, 1, 1},
        {"CV 0.25 V/s", 0, 596, 0.25f, 0.001f, 0, 1, 0, 1},
        {"CV 0.3 V/s", 0, 596, 0.3f, 0.001f, 0, 1, 0, 0},
        {"LSV 0.3 V/s", 1, 597, 0.3f, 0.001f, 0, 1, 0, 0},
        {"CA 0.002 s", 4, 598, 0.1f, 0.002f, 1, 0, 1, 0},
        {"CA 0.005 s", 4, 598, 0.1f, 0.005f, 1, 1, 1, 1},
        {"i-t 0.002 s", 11, 599, 0.1f, 0.002f, 1, 1, 1, 0},
        {"CP 0.002 s", 15, 760, 0.1f, 0.002f, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        CParamZiA set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.interval;
        set.highE = 0.5f;
        set.autoSens = 1;
        set.auxInputOn = 1;
        // Neither expected value is ever -1, so a script step that did not run cannot pass as a
        // cleared or a set switch.
        std::int32_t shownAutoSens = -1;
        std::int32_t shownAux = -1;
        TestDialogs().Script(c.dialog, HeadlessDialogScript()
                                           .Run([&](plat::Dialog& d) {
                                               // Control 523 is read only for the two sweep
                                               // techniques; the other rows carry an autoSensShown
                                               // that is not compared.
                                               if (c.technique <= 1) shownAutoSens = d.Check(523);
                                               shownAux = d.Check(1062);
                                           })
                                           .PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << c.what;
        if (c.technique <= 1) {
            EXPECT_EQ(shownAutoSens, c.autoSensShown) << c.what;
        }
        EXPECT_EQ(shownAux, c.auxShown) << c.what;
        EXPECT_EQ(set.autoSens, c.autoSensAfter) << c.what;
        EXPECT_EQ(set.auxInputOn, c.auxAfter) << c.what;
    }

    // The clearing before the dialog stays after Cancel.
    CParamZiA cancelled;
    cancelled.technique = 4;
    cancelled.sampleInterval = 0.002f;
    cancelled.auxInputOn = 1;
    TestDialogs().Script(598, HeadlessDialogScript().PressCancel());
    EXPECT_EQ(cancelled.EditParameters(), 0);
    EXPECT_EQ(cancelled.auxInputOn, 0);
}

// The non-zero entries 3 and 5 of impSensFlags have to come through the dialog and the normaliser
// unchanged. The four points-per-decade lists are checked at both ends, controls 1068 and 1073,
// and must return what they were given.
TEST(ParamZiAEdit, TheImpedanceDialogTakesAndReturnsItsWordsWithoutControls)
{
    CParamZiA set;
    set.technique = 14;
    set.impSensFlags = {0, 0, 3, 0, 0, 0, 0, 0, 5};
    set.impMeasureMode = 0;
    set.pointsPerDecade = {1, 2, 3, 4};
    TestDialogs().Script(336, HeadlessDialogScript()
                                  .ExpectSelection(1068, 1)
                                  .ExpectSelection(1073, 4)
                                  .ExpectCheck(202, 1)
                                  .Click(201)
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.impSensFlags, (std::array<std::int32_t, 9>{0, 0, 3, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(set.impMeasureMode, 1);
    EXPECT_EQ(set.pointsPerDecade, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
}

// ---- Normaliser.

TEST(ParamZiANormalise, SweepIntervalsOnlyOnTheMillivoltGrid)
{
    struct Case {
        float interval;
        float expected;
    };
    // Intervals go to whole milliseconds, with halves and slightly more going down: 1.5 ms gives 1
    // ms and 0.51 ms gives 0, while 0.52 ms gives 1 ms and 1.6 ms gives 2 ms. There is no lower
    // limit here, so an interval can become 0.
    const Case cases[] = {{0.0015f, 0.001f}, {0.0016f, 0.002f}, {0.00052f, 0.001f}, {0.0005f, 0.0f}, {0.00051f, 0.0f}};
    for (const int technique : {0, 1}) {
        for (const Case& c : cases) {
            CParamZiA set;
            set.technique = technique;
            set.sampleInterval = c.interval;
            set.NormalizeParameters();
            EXPECT_EQ(set.sampleInterval, c.expected) << technique << " " << c.interval;
        }
    }
}

TEST(ParamZiANormalise, WindowsTimesAndImpedance)
{
    // The start potential of 0.8 lies above the window, so highE is raised to it, and initPolarity
    // becomes 0.
    CParamZiA cv;
    cv.initE = 0.8f;
    cv.highE = 0.5f;
    cv.lowE = -0.5f;
    cv.NormalizeParameters();
    EXPECT_EQ(cv.highE, 0.8f);
    EXPECT_EQ(cv.initPolarity, 0.0f);

    // A linear sweep takes its window from its two ends: the larger of 0.2 and -0.3 becomes highE
    // and the smaller becomes lowE. The sweep runs downwards, and initPolarity is 0.
    CParamZiA lsv;
    lsv.technique = 1;
    lsv.initE = 0.2f;
    lsv.finalE = -0.3f;
    lsv.NormalizeParameters();
    EXPECT_EQ(lsv.highE, 0.2f);
    EXPECT_EQ(lsv.lowE, -0.3f);
    EXPECT_EQ(lsv.initPolarity, 0.0f);

    // The fraction is dropped; rounding to the nearest whole number would give 151.
    CParamZiA ca;
    ca.technique = 4;
    ca.pulseWidth = 150.7f;
    ca.NormalizeParameters();
    EXPECT_EQ(ca.pulseWidth, 150.0f);

    // An interval of 0.08 is too long for the step of 0.1 in levelT[0] and comes down to 0.05,
    // half of that step.
    CParamZiA cp;
    cp.technique = 15;
    cp.levelT[0] = 0.1f;
    cp.sampleInterval = 0.08f;
    cp.NormalizeParameters();
    EXPECT_EQ(cp.sampleInterval, 0.05f);

    struct Band {
        float lowFreq, highFreq, expectedLow, expectedHigh;
    };
    // The limits end on whole decades, the low one moving down (500 to 100) and the high one up
    // (50000 to 100000). A band of no width, 100 to 100, is opened by one decade at the top.
    for (const Band band : {Band{100, 100, 100, 1000}, Band{1, 50000, 1, 100000}, Band{500, 10000, 100, 10000}}) {
        CParamZiA impedance;
        impedance.technique = 14;
        impedance.lowFreq = band.lowFreq;
        impedance.highFreq = band.highFreq;
        impedance.NormalizeParameters();
        EXPECT_EQ(impedance.lowFreq, band.expectedLow) << band.lowFreq;
        EXPECT_EQ(impedance.highFreq, band.expectedHigh) << band.highFreq;
    }

    struct Timed {
        float frequency, cycles, interval, runTime;
        float expectedInterval, expectedRunTime;
    };
    // In the first row the run time is raised from 20 to 50, ten intervals of 5. In the second,
    // 400 already exceeds ten intervals of 10 and stays. In the third the interval ends at 0, and
    // 3.7 only becomes the whole number 4.
    const Timed timed[] = {
        {100.0f, 10.0f, 1.0f, 20.0f, 5.0f, 50.0f},
        {1.0f, 10.0f, 2.0f, 400.0f, 10.0f, 400.0f},
        {10.0f, 1.0f, 0.2f, 3.7f, 0.0f, 4.0f},  // ends at 0: the run-time floor is skipped
    };
    for (const Timed& t : timed) {
        CParamZiA set;
        set.technique = 17;
        set.frequency = t.frequency;
        set.cycleCounts[0] = t.cycles;
        set.sampleInterval = t.interval;
        set.runTime = t.runTime;
        set.NormalizeParameters();
        EXPECT_EQ(set.sampleInterval, t.expectedInterval) << t.frequency;
        EXPECT_EQ(set.runTime, t.expectedRunTime) << t.frequency;
    }
}

TEST(ParamZiANormalise, OnlyTheSecondHarmonicMovesOntoOneTwoFive)
{
    // 1000 Hz: the scale divided three times in single precision, the frequency 1 over it.
    const float scale = 1.0f / 10.0f / 10.0f / 10.0f;
    struct Case {
        int technique;
        float frequency, period, expectedFrequency, expectedPeriod;
    };
    // Technique 10 moves down to the next 1-2-5 value: 370 gives 200 and 99 gives 50. Below 1 Hz
    // the frequency stays, but at 0.7 Hz a cycle lasts about 1.43 s and the period goes from 0.2
    // to 2. Infinity passes through unchanged, and technique 9 keeps both values.
    const Case cases[] = {
        {10, 370.0f, 0.2f, 200.0f, 0.2f}, {10, 99.0f, 0.2f, 50.0f, 0.2f},  {10, 0.7f, 0.2f, 0.7f, 2.0f},
        {10, 1000.0f, 0.2f, 1.0f / scale, 0.2f}, {10, kInf, 0.2f, kInf, 0.2f}, {9, 370.0f, 0.2f, 370.0f, 0.2f},
        {9, 0.7f, 0.2f, 0.7f, 0.2f},
    };
    for (const Case& c : cases) {
        CParamZiA set;
        set.technique = c.technique;
        set.frequency = c.frequency;
        set.pulsePeriod = c.period;
        set.NormalizeParameters();
        EXPECT_EQ(set.frequency, c.expectedFrequency) << c.technique << " " << c.frequency;
        EXPECT_EQ(set.pulsePeriod, c.expectedPeriod) << c.technique << " " << c.frequency;
    }
    // Confirms that the rounding error in the scale is real, so the 1000 Hz case does tell this
    // calculation from one that returns exactly 1000.
    EXPECT_GT(1.0f / scale, 1000.0f);
}

TEST(ParamZiANormalise, MultiPotentialStepsFitTheDataArrays)
{
    struct Case {
        const char* what;
        std::int32_t fast;
        float interval;
        float expected;
    };
    // Six steps of 10 s and six of 0, 100 cycles; a capacity of 4194304 points.
    const Case cases[] = {
        {"standard link: 262120 points whatever the capacity", 0, 0.001f, OnGrid(32, 0.001f)},
        {"fast link: the capacity", 1, 0.001f, OnGrid(2, 0.001f)},
        {"an interval of 0 is left", 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        zitest::Link link(c.fast, 262144 << 4);
        zitest::BoxLog log;
        CParamZiA set;
        set.technique = 29;
        set.levelT = {10, 10, 10, 10, 10, 10};
        set.stepFinalE = {};
        set.segments = 100.0f;
        set.sampleInterval = c.interval;
        set.NormalizeParameters();
        EXPECT_EQ(set.sampleInterval, c.expected) << c.what;
        const std::vector<std::string> box = {
            "box:Warning:Too many data points. Automatically increase the sample interval."};
        // The warning must appear exactly once when the interval was changed, however many
        // doublings that took, and not at all when it was kept.
        EXPECT_EQ(log.events, c.expected != c.interval ? box : std::vector<std::string>{}) << c.what;
    }
}

// Each ladder value must map to its own index and stay bit-identical, so converting back and forth
// does not drift.
TEST(ParamZiAMapper, EveryRungMapsToItselfAndTheCases)
{
    for (std::size_t index = 0; index < kLadder.size(); ++index) {
        CParamZiA set;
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
    // The choice between two neighbours is not simply the nearest: 3e-6 is closer to 2e-6 but goes
    // up to 5e-6, while 0.05 and 0.02 go down to 0.04 and 0.01. A value far below the last entry,
    // zero or a negative one changes nothing, which the starting index of 7 makes visible.
    const Case cases[] = {{0.15f, 0, 0.2f}, {0.05f, 2, 0.04f},  {0.02f, 3, 0.01f}, {3e-6f, 13, 5e-6f},
                          {1e-13f, 7, 1e-13f}, {0.0f, 7, 0.0f}, {-1.0f, 7, -1.0f}};
    for (const Case& c : cases) {
        CParamZiA set;
        set.sensIndex = 7;
        set.sensitivity = c.value;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, c.index) << c.value;
        EXPECT_EQ(set.sensitivity, c.snapped) << c.value;
    }
    // Only the index is checked, because NaN never compares equal to itself. The expected 15 is
    // also the index a fresh set has in the routing test.
    CParamZiA nan;
    nan.sensitivity = kNaN;
    nan.SensitivityToIndex();
    EXPECT_EQ(nan.sensIndex, 15);
}

TEST(ParamZiARobustness, HostileValuesInEveryMemberForEveryId)
{
    // The dialog ids come from kRows, so the helper receives each dialog that the routing test
    // expects to open.
    zitest::FeedHostileValues<CParamZiA>(kDialogs);
}

}  // namespace
