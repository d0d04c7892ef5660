/*
 * Checks the parameter set of series ZiB through the headless dialog backend. A table ties
 * technique ids to dialog templates and to the members their controls show; the editing tests
 * script a dialog, call EditParameters and look at what OK, Cancel or another ending leaves in the
 * set. Further tests call NormalizeParameters, SensitivityToIndex and ShowParamWarning directly
 * and compare exact float values, in places together with a log of beeps and boxes. Scripts and
 * recorded runs live behind the shared TestDialogs(), so a script has to be in place before
 * EditParameters opens its dialog.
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
#include "series/ParamZiB.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZiFamilyTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using seriestest::SameBits;

// NaN compares unequal to every number, itself included, so the mapper test that uses it checks
// just the index left behind.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The expected routing table of series ZiB: technique, dialog template, the entries
// of the sensitivity list the dialog shows when told the list that starts at 0.2 A/V (0: not
// told), the members with their controls (a radio group by the button its value checks).
struct Row {
    // An id without a row stands for a technique that opens no dialog.
    int technique;
    int dialog;
    // Has to agree with kLadder: 12 covers the rungs from 0.2 down to 1e-12, and 9 covers those
    // down to 1e-9.
    int decadeList;
    // Pairs of member and control id joined by @ and separated by single spaces; an array member
    // carries its index in brackets.
    std::string members;
};

// The trailing space matters, because rows 29 and 32 append more pairs to this string. It also has
// to stay above kRows: objects like these are built in the order they are defined within one
// source file, and the table copies this one.
const std::string kSixSteps =
    "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
    "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
    "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
    "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
    "stepFinalE[5]@1106 segments@128 sampleInterval@1095 ";
// Used by techniques 9 and 10, whose templates 631 and 650 carry the same members on the same
// controls. It is a complete list, so it ends without a space.
const std::string kAc =
    "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
    "autoSens@523 impBias@1338";
// Control 1095 holds runTime here and 1094 holds sampleInterval, whereas kSixSteps has
// sampleInterval on 1095. The recording test for technique 27 puts its step interval into runTime
// for that reason.
const std::string kSweepStep =
    "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 stepInitE[5]@1090 "
    "stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 stepFinalE[4]@1087 "
    "stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 stepRate[4]@355 "
    "stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
    "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 "
    "sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321";

// Ids 23 to 25, 30, 31 and 34 to 36 have no row, so the routing test expects them to open nothing.
// A control id has no fixed meaning across templates: 138 is sampleInterval in row 0 but
// sampleIntervalUsed in row 38, and 321 is sensIndex in row 0 but impSensFlags[0] in rows 17 and
// 28.
const std::vector<Row> kRows = {
    {0, 721, 12,
     "initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 "
     "sensIndex@321 initPolarity@436 autoSens@523 finalEOn@1461 auxInputOn@1062"},
    {1, 646, 12,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062 "
     "ocpAsCenterE@1114"},
    {2, 649, 12,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 654, 12,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321"},
    {4, 632, 12,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062"},
    {5, 633, 12,
     "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 640, 12,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 648, 12,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 652, 12, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 631, 12, kAc},
    {10, 650, 12, kAc},
    {11, 644, 12,
     "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062"},
    {12, 725, 12,
     "initE@134 sampleInterval@138 endCurrentRatio@477 runTime@1681 preelectrolysisE@503 holdTime@504 sensIndex@321 "
     "autoSens@523"},
    {13, 641, 12,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 sensIndex@321"},
    {14, 664, 0,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[0]@1409 cycleCounts[1]@466 "
     "cycleCounts[2]@467 cycleCounts[3]@468 cycleCounts[4]@470 cycleCounts[5]@471 highBandCycles[1]@279 "
     "highBandCycles[2]@280 highBandCycles[3]@281 highBandCycles[4]@282 pointsPerDecade[0]@1068 "
     "pointsPerDecade[1]@1071 pointsPerDecade[2]@1072 pointsPerDecade[3]@1073 pointsPerDecade[4]@1074 "
     "pointsPerDecade[5]@1079 pointsPerDecade[6]@1078 pointsPerDecade[7]@1077 pointsPerDecade[8]@1076 "
     "pointsPerDecade[9]@1075 impBias@1338"},
    {15, 760, 0,
     "current1@449 current2@450 highE@149 levelT[2]@1550 lowE@150 levelT[3]@1551 levelT[0]@524 levelT[1]@525 "
     "initPolarity@377 sweepSegments@128 sampleInterval@138 currentSwitchMode@202 auxInputOn@1062"},
    {16, 517, 0, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138"},
    {17, 643, 0,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impSensFlags[0]@321 impBias@1338"},
    {18, 639, 12,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
     "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {19, 655, 12,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {20, 637, 12,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
     "quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450 openCircuit2@452"},
    {21, 712, 0, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138"},
    {22, 638, 12,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 openCircuit@450"},
    {26, 832, 0, "runTime@158 sampleInterval@138 highE@149 lowE@150"},
    {27, 343, 0, kSweepStep},
    {28, 642, 0,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 cycleCounts[0]@465 quietTime@139 "
     "impSensFlags[0]@321 impBias@1338"},
    {29, 651, 12, kSixSteps + "initE@134 quietTime@139 sensIndex@321"},
    {32, 714, 0, kSixSteps + "highE@149 lowE@150"},
    {33, 656, 12,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 quietTime@139 "
     "scalesDuringRun@377 sensIndex@321"},
    // The noise dialog's list ends at 1e-9 A/V.
    {37, 667, 9, "sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 sens2Index@206 ecnMode@202"},
    {38, 728, 0,
     "initE@134 srcInternalDummy@1263 srcSimulation@1531 sampleIntervalUsed@138 frequency@1529 phase@273 "
     "amplitude@154 schemePoints@1530 sensIndex@321 schemeGain[0]@1378 schemeGain[1]@1524 schemeGain[2]@1525 "
     "schemeGain[3]@1526 schemeChannel@1527"},
};

// Taken from kRows so that a row added there also reaches the hostile-value test. It must stay
// below kRows, since it is filled when the program starts and reads the finished table.
const std::vector<int> kDialogs = [] {
    std::vector<int> ids;
    for (const Row& row : kRows) ids.push_back(row.dialog);
    return ids;
}();

// The position of a value is the sensIndex that stands for it: index 4 is 1e-5 and index 11 is
// 1e-12.
constexpr std::array<float, 12> kLadder = {0.2f, 1e-2f, 1e-3f, 1e-4f,  1e-5f,  1e-6f,
                                           1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};

// Written the way the box log records it: the word box, the caption and the text, joined by
// colons.
const std::string kBudgetBox = "box:Warning:Too many data points. Automatically increase the sample interval.";

// Returns the template for a technique, or 0 when the table has no row for it. Zero can serve as
// the marker because no row uses it as a template id.
int DialogOf(int technique)
{
    for (const Row& row : kRows) {
        if (row.technique == technique) return row.dialog;
    }
    return 0;
}

// Cancel has to leave the set exactly as it was, so the values from FillDistinct must not trip the
// corrections made before a dialog opens; those corrections survive Cancel, as the recording and
// stripping tests show.
TEST(ParamZiBEdit, EveryDialogOpensWithTheSetsValuesAndItsListAndCancelLeavesEveryBit)
{
    for (const Row& row : kRows) {
        CParamZiB set;
        const auto shown = zitest::FillDistinct(set);
        set.technique = row.technique;
        set.sensitivity = 0.5f;  // disagrees with its index
        // Copied after the technique and the sensitivity are overwritten, so the comparison also
        // proves that Cancel does not convert the index into a sensitivity.
        const CParamZiB before = set;
        TestDialogs().Script(row.dialog, HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) {
                                                 seriestest::ExpectShown(d, shown, row.members);
                                                 if (row.decadeList != 0) {
                                                     // The first two entries pin the start of the list at
                                                     // 0.2 and 1e-2; together with the count they tell a
                                                     // list starting at 0.2 from one that begins
                                                     // elsewhere.
                                                     EXPECT_EQ(d.ItemCount(321), row.decadeList) << row.technique;
                                                     EXPECT_EQ(d.ItemText(321, 0), "2.e-001") << row.technique;
                                                     EXPECT_EQ(d.ItemText(321, 1), "1.e-002") << row.technique;
                                                 }
                                             })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(SameBits(set, before)) << row.technique;
    }
}

// Runs ids on both sides of the table, from -2 to 46. With or without a dialog, each must return
// 1, take the sensitivity from the index and normalise the quiet time from 0.09 to 0.1.
TEST(ParamZiBEdit, RoutingConversionAndNormalisationForEveryId)
{
    seriestest::PermissiveUi ui;  // the default steps do not fit a run at 1 ms
    for (int technique = -2; technique <= 46; ++technique) {
        // Drops the runs recorded for the previous id; without this the empty check and the count
        // of one below would see old dialogs.
        TestDialogs().Reset();
        CParamZiB set;
        set.technique = technique;
        set.sensIndex = 11;
        set.quietTime = 0.09f;
        const int expected = DialogOf(technique);
        if (expected != 0) {
            // The dialog ends with -1, which is neither the OK nor the Cancel result, and
            // EditParameters is still expected to return 1.
            TestDialogs().Script(expected, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // An ASSERT, because the next line reads the first run and must not do so when there
            // is none. A failure here also ends the loop over the remaining ids.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        // Index 11 is the last rung of kLadder.
        EXPECT_EQ(set.sensitivity, 1e-12f) << technique;
        EXPECT_EQ(set.quietTime, 0.1f) << technique;
    }
}

// A fresh set holds index 4, which stands for 1e-5, next to a sensitivity of 1e-6. The two
// disagree until an edit is confirmed, and this test fixes which one wins in each case.
TEST(ParamZiBEdit, AFreshSetTakesItsIndexValueOnlyWhenConfirmed)
{
    CParamZiB confirmed;
    // Technique 30 has no row, so the edit counts as confirmed without a dialog and index 4 turns
    // the sensitivity into 1e-5.
    confirmed.technique = 30;
    EXPECT_EQ(confirmed.EditParameters(), 1);
    EXPECT_EQ(confirmed.sensitivity, 1e-5f);

    CParamZiB cancelled;
    TestDialogs().Script(721, HeadlessDialogScript().ExpectSelection(321, 4).PressCancel());
    EXPECT_EQ(cancelled.EditParameters(), 0);
    EXPECT_EQ(cancelled.sensitivity, 1e-6f);
}

// Cleared before the dialog (shown cleared, kept after Cancel) and again after OK on the values
// that came back; the user ticks the switch again in the dialog.
TEST(ParamZiBEdit, RecordingSwitchesAroundTheDialogs)
{
    // The column shown is the state the dialog opens with and the one left after Cancel; afterOk
    // is the state after the second check.
    struct Case {
        const char* what;
        int technique;
        int dialog;
        float scanRate;
        float interval;
        int switchControl;
        std::int32_t shown;
        std::int32_t afterOk;
    };
    // The rows come in pairs around a limit. At 0.001 V per point, 0.02 V/s makes 20 points per
    // second and clears automatic sensitivity, while 0.01 V/s makes 10 and keeps it. Recording
    // survives 0.25 V/s but not 0.26. The row at 0.00049995 s is the only one whose two columns
    // differ, so it alone tells the check before the dialog from the one after OK.
    const Case cases[] = {
        {"CV 20 points per second: automatic sensitivity", 0, 721, 0.02f, 0.001f, 523, 0, 0},
        {"CV 10 points per second", 0, 721, 0.01f, 0.001f, 523, 1, 1},
        {"CV 0.25 V/s: recording", 0, 721, 0.25f, 0.01f, 1062, 1, 1},
        {"CV 0.26 V/s", 0, 721, 0.26f, 0.01f, 1062, 0, 0},
        {"LSV 0.26 V/s", 1, 646, 0.26f, 0.01f, 1062, 0, 0},
        {"CA 0.002 s", 4, 632, 0.1f, 0.002f, 1062, 0, 0},
        {"i-t 0.002 s", 11, 644, 0.1f, 0.002f, 1062, 0, 0},
        {"i-t 0.005 s", 11, 644, 0.1f, 0.005f, 1062, 1, 1},
        {"CP 0.00049995 s: cleared before, kept after", 15, 760, 0.1f, 0.00049995f, 1062, 0, 1},
        {"CP 0.0004 s", 15, 760, 0.1f, 0.0004f, 1062, 0, 0},
        {"CP 0.0005 s", 15, 760, 0.1f, 0.0005f, 1062, 1, 1},
    };
    for (const Case& c : cases) {
        for (const bool ok : {false, true}) {
            CParamZiB set;
            set.technique = c.technique;
            set.scanRate = c.scanRate;
            set.sampleInterval = c.interval;
            set.highE = 0.5f;
            set.levelT = {1, 1, 1, 1, 1, 1};
            set.autoSens = 1;
            set.auxInputOn = 1;
            auto script = HeadlessDialogScript().ExpectCheck(c.switchControl, c.shown);
            // Rows shown cleared get ticked again, so OK starts from a set switch in every row and
            // afterOk shows purely what the second check does. With Cancel the same click must
            // have no effect on the set.
            if (c.shown == 0) {
                script.Click(c.switchControl);  // ticked again by the user
            }
            TestDialogs().Script(c.dialog, ok ? script.PressOk() : script.PressCancel());
            EXPECT_EQ(set.EditParameters(), ok ? 1 : 0) << c.what;
            // Control 523 belongs to autoSens; the other rows watch 1062, which is auxInputOn.
            const std::int32_t flag = c.switchControl == 523 ? set.autoSens : set.auxInputOn;
            EXPECT_EQ(flag, ok ? c.afterOk : c.shown) << c.what << (ok ? " after OK" : " after Cancel");
        }
    }
}

// Technique 27 has no control for auxInputOn, so the switch can change only through the rules
// around the dialog. The expected value is the same for OK and Cancel, which means the clearing
// happens before the dialog opens.
TEST(ParamZiBEdit, TheSweepStepRowCarriesRecordingThroughTheHiddenWord)
{
    struct Case {
        float fastestRate;
        float stepInterval;
        std::int32_t expected;
    };
    // The first case is cleared by its rate of 0.5 V/s, the third by its interval of 0.004 s; the
    // middle one stays within both limits and keeps the switch.
    for (const Case c : {Case{0.5f, 0.01f, 0}, Case{0.2f, 0.01f, 1}, Case{0.2f, 0.004f, 0}}) {
        for (const bool ok : {false, true}) {
            CParamZiB set;
            set.technique = 27;
            set.auxInputOn = 1;
            // The fast rate sits in the second step, so a rule that looked at the first step alone
            // would miss it.
            set.stepRate = {0.1f, c.fastestRate, 0.1f, 0.1f, 0.1f, 0.1f};
            set.runTime = c.stepInterval;
            TestDialogs().Script(343, ok ? HeadlessDialogScript().PressOk() : HeadlessDialogScript().PressCancel());
            EXPECT_EQ(set.EditParameters(), ok ? 1 : 0);
            EXPECT_EQ(set.auxInputOn, c.expected) << c.fastestRate << " " << c.stepInterval << " " << ok;
        }
    }
}

// Each block edits a control whose value goes to a member other than the usual one, and checks
// that the usual member stays as it was.
TEST(ParamZiBEdit, WordsThatLandElsewhere)
{
    // Impedance - time: the sensitivity chosen lands in the first manual word.
    CParamZiB impedance;
    impedance.technique = 17;
    impedance.sensIndex = 3;
    impedance.sensitivity = 0.5f;
    impedance.sampleInterval = 5.0f;
    TestDialogs().Script(643, HeadlessDialogScript().Choose(321, 6).PressOk());
    EXPECT_EQ(impedance.EditParameters(), 1);
    EXPECT_EQ(impedance.impSensFlags[0], 6);
    EXPECT_EQ(impedance.sensIndex, 3);
    // The sensitivity still follows sensIndex, which stayed at 3, and not the 6 picked in the
    // dialog: rung 3 is 1e-4, and it replaces the 0.5 set above.
    EXPECT_EQ(impedance.sensitivity, 1e-4f);

    // The sampling scheme's interval lands in the used interval; the point count is a word.
    CParamZiB scheme;
    scheme.technique = 38;
    // A value unlike the typed 0.0001, so that a write into the wrong interval would show.
    scheme.sampleInterval = 0.25f;
    TestDialogs().Script(728, HeadlessDialogScript().SetText(138, "0.0001").SetText(1530, "2048").PressOk());
    EXPECT_EQ(scheme.EditParameters(), 1);
    EXPECT_EQ(scheme.sampleIntervalUsed, 0.0001f);
    EXPECT_EQ(scheme.sampleInterval, 0.25f);
    EXPECT_EQ(scheme.schemePoints, 2048);

    // Noise: gain and mode by their radio buttons.
    CParamZiB noise;
    noise.technique = 37;
    noise.sampleInterval = 0.1f;
    noise.runTime = 100.0f;
    // Button 207 stores 3 in the gain and 203 stores 2 in the mode, so the members hold choice
    // numbers and not control ids.
    TestDialogs().Script(667, HeadlessDialogScript().Click(207).Click(203).PressOk());
    EXPECT_EQ(noise.EditParameters(), 1);
    EXPECT_EQ(noise.sens2Index, 3);
    EXPECT_EQ(noise.ecnMode, 2);

    // The stripping current is made positive before the dialog, also for Cancel.
    CParamZiB stripping;
    stripping.technique = 16;
    stripping.current1 = -0.001f;
    TestDialogs().Script(517, HeadlessDialogScript().ExpectText(458, "0.001").PressCancel());
    EXPECT_EQ(stripping.EditParameters(), 0);
    EXPECT_EQ(stripping.current1, 0.001f);
}

// ---- Normaliser.

TEST(ParamZiBNormalise, SweepIntervalsWithTheirWarnings)
{
    const std::string beep = "beep";
    const auto box = [](const std::string& text) { return "box:Warning:" + text; };
    const std::string w21 = box("Minimum sample interval 0.001V when scan rate is greater than 0.001V/s.");
    const std::string w22 = box(
        "When scan potential range exceeds 6.5535V, sample interval 0.0005V is not valid. It is adjusted to 0.001V");
    const std::string w23 = box(
        "When scan potential range exceeds 6.5535V, sample interval 0.00015V is not valid. It is adjusted to 0.0002V");
    const std::string w24 =
        box("Minimum sample interval 0.001V, if EQCM or Auxliary channel enabled or Auto sensitivity.");
    struct Case {
        const char* what;
        int technique;
        float interval, scanRate, lowE, highE;
        std::int32_t autoSens, aux;
        float expected;
        std::vector<std::string> events;
    };
    // On the 1 mV grid 0.0015 goes down to 0.001 and 0.0016 goes up to 0.002. Below it the
    // interval climbs to the next allowed step, as 0.0003 to 0.0005. A range of -4 to 3 V is 7 V
    // and exceeds 6.5535 V, while -3 to 3 V is 6 V and does not. The recording row runs at 0.1 V/s
    // too, yet expects only the recording warning and not the scan-rate one.
    const Case cases[] = {
        {"0.0015 V", 1, 0.0015f, 0.1f, 0, 1, 0, 0, 0.001f, {}},
        {"0.0016 V", 0, 0.0016f, 0.1f, 0, 1, 0, 0, 0.002f, {}},
        {"0.00052 V", 1, 0.00052f, 0.0005f, 0, 1, 0, 0, 0.001f, {}},
        {"0.0003 V slow", 1, 0.0003f, 0.0005f, 0, 1, 0, 0, 0.0005f, {}},
        {"0.0003 V at 0.1 V/s", 1, 0.0003f, 0.1f, 0, 1, 0, 0, 0.001f, {beep, w21}},
        {"-4..3 V at 0.5 mV", 1, 0.0005f, 0.001f, -4, 3, 0, 0, 0.001f, {beep, w22}},
        {"-4..3 V at 0.1 mV", 1, 0.0001f, 0.001f, -4, 3, 0, 0, 0.0002f, {beep, w23}},
        {"-3..3 V at 0.5 mV", 1, 0.0005f, 0.001f, -3, 3, 0, 0, 0.0005f, {}},
        {"-3..3 V at 0.1 mV", 1, 0.0001f, 0.001f, -3, 3, 0, 0, 0.0001f, {}},
        {"automatic sensitivity", 1, 0.0005f, 0.001f, 0, 1, 1, 0, 0.001f, {beep, w24}},
        {"recording", 0, 0.0002f, 0.1f, 0, 1, 0, 1, 0.001f, {beep, w24}},
        {"3e-7 V at 0.0005 V/s", 1, 3e-7f, 0.0005f, -4, 3, 0, 0, 3e-7f, {}},
    };
    for (const Case& c : cases) {
        // Created anew for each case and before the call, so the events belong to this case alone.
        zitest::BoxLog log;
        CParamZiB set;
        set.technique = c.technique;
        set.sampleInterval = c.interval;
        set.scanRate = c.scanRate;
        // Both pairs of potentials get the same range, so a case holds whichever pair its
        // technique takes the range from.
        set.initE = c.lowE;
        set.finalE = c.highE;
        set.lowE = c.lowE;
        set.highE = c.highE;
        set.autoSens = c.autoSens;
        set.auxInputOn = c.aux;
        set.sweepSegments = 2.0f;
        set.NormalizeParameters();
        EXPECT_EQ(set.sampleInterval, c.expected) << c.what;
        EXPECT_EQ(log.events, c.events) << c.what;
    }
}

// The sets keep the default technique, which is 0. The first four cases deal with the window and
// the starting direction, the last four with ending at the final potential.
TEST(ParamZiBNormalise, CyclicWindowAndTheFinalPotential)
{
    struct Case {
        const char* what;
        float initE, lowE, highE, finalE, segments, polarity;
        std::int32_t finalEOn;
        float expectedLow, expectedHigh, expectedPolarity, expectedSegments;
        std::int32_t expectedFinalEOn;
    };
    // Equal limits open towards the initial potential: start 0 with both limits at 0.5 gives 0 to
    // 0.5. A start outside the window leaves the limits and only turns the polarity, 1 for upwards
    // and 0 for downwards. With polarity 0 the first segment ends at -0.5; a final potential of
    // -0.495 is 5 mV away, so the second segment is dropped and the switch cleared. At -0.4 both
    // stay.
    const Case cases[] = {
        {"equal limits above", 0.0f, 0.5f, 0.5f, 0.0f, 2, 0, 0, 0.0f, 0.5f, 1, 2, 0},
        {"equal limits below", 1.0f, 0.5f, 0.5f, 0.0f, 2, 1, 0, 0.5f, 1.0f, 0, 2, 0},
        {"below the window", -1.0f, -0.5f, 0.5f, 0.0f, 2, 0, 0, -0.5f, 0.5f, 1, 2, 0},
        {"above the window", 1.0f, -0.5f, 0.5f, 0.0f, 2, 1, 0, -0.5f, 0.5f, 0, 2, 0},
        {"ends near the final potential", 0.0f, -0.5f, 0.5f, -0.495f, 2, 0, 1, -0.5f, 0.5f, 0, 1, 0},
        {"ends away from it", 0.0f, -0.5f, 0.5f, -0.4f, 2, 0, 1, -0.5f, 0.5f, 0, 2, 1},
        {"odd segments", 0.0f, -0.5f, 0.5f, 0.495f, 3, 0, 1, -0.5f, 0.5f, 0, 2, 0},
        {"one segment", 0.0f, -0.5f, 0.5f, 0.3f, 1, 0, 1, -0.5f, 0.5f, 0, 1, 0},
    };
    for (const Case& c : cases) {
        CParamZiB set;
        set.initE = c.initE;
        set.lowE = c.lowE;
        set.highE = c.highE;
        set.finalE = c.finalE;
        // The two counts start equal and must still be equal afterwards, also when a segment is
        // dropped.
        set.segments = c.segments;
        set.sweepSegments = c.segments;
        set.initPolarity = c.polarity;
        set.finalEOn = c.finalEOn;
        set.sampleInterval = 0.002f;
        set.NormalizeParameters();
        EXPECT_EQ(set.lowE, c.expectedLow) << c.what;
        EXPECT_EQ(set.highE, c.expectedHigh) << c.what;
        EXPECT_EQ(set.initPolarity, c.expectedPolarity) << c.what;
        EXPECT_EQ(set.segments, c.expectedSegments) << c.what;
        EXPECT_EQ(set.sweepSegments, c.expectedSegments) << c.what;
        EXPECT_EQ(set.finalEOn, c.expectedFinalEOn) << c.what;
    }
}

// A set of independent blocks, each with its own technique, so a failure in one says nothing about
// the others.
TEST(ParamZiBNormalise, StepWindowsHoldTimesAndTimeBases)
{
    CParamZiB ca;
    ca.technique = 4;
    ca.initE = -0.1f;
    ca.lowE = 0.2f;
    ca.highE = 0.2f;
    ca.NormalizeParameters();
    // The equal limits open down to the initial potential of -0.1, and a start at the lower limit
    // gives polarity 1.
    EXPECT_EQ(ca.lowE, -0.1f);
    EXPECT_EQ(ca.highE, 0.2f);
    EXPECT_EQ(ca.initPolarity, 1.0f);

    CParamZiB cp;
    cp.technique = 15;
    cp.auxInputOn = 1;
    cp.levelT = {1, 2, 3, 4, 5, 6};
    cp.NormalizeParameters();
    // With recording on, only the elements 2 and 3 are expected to become zero; their neighbours
    // keep their values.
    EXPECT_EQ(cp.levelT, (std::array<float, 6>{1, 2, 0, 0, 5, 6}));

    CParamZiB pulse;
    pulse.technique = 4;
    pulse.pulseWidth = 0.0037f;
    pulse.NormalizeParameters();
    // 0.0037 s is 7.4 steps of 0.5 ms and comes down to 7, which is 0.0035 s.
    EXPECT_EQ(pulse.pulseWidth, OnGrid(7, 0.0005f));

    for (const int technique : {11, 26}) {
        CParamZiB set;
        set.technique = technique;
        set.runTime = 100.0f;
        set.sampleInterval = 20.0f;
        set.NormalizeParameters();
        // A run has to hold at least ten intervals, so 20 s in a 100 s run becomes a tenth of it.
        // The division is done in double and then narrowed, because the comparison is exact.
        EXPECT_EQ(set.sampleInterval, static_cast<float>(static_cast<double>(set.runTime) / 10.0)) << technique;
    }

    CParamZiB hmv;
    hmv.technique = 13;
    hmv.rdeRate = 500.0f;
    hmv.amplitude = 550.0f;
    hmv.NormalizeParameters();
    // The amplitude may not exceed the rotation rate, so 550 is cut to 500.
    EXPECT_EQ(hmv.amplitude, 500.0f);

    CParamZiB shacv;
    shacv.technique = 10;
    shacv.frequency = 370.0f;
    shacv.NormalizeParameters();
    // The frequency stays as entered here; series Zi turns the same 370 into 200.
    EXPECT_EQ(shacv.frequency, 370.0f);
}

TEST(ParamZiBNormalise, ImpedanceLimitsAndImpedanceTime)
{
    struct Band {
        float lowFreq, highFreq, expectedLow, expectedHigh;
    };
    // Equal limits push the upper one up a decade, from 100 to 1000. Reversed limits are swapped,
    // and a proper pair stays as it is.
    for (const Band band : {Band{100, 100, 100, 1000}, Band{10000, 1, 1, 10000}, Band{1, 50000, 1, 50000}}) {
        CParamZiB set;
        set.technique = 14;
        set.lowFreq = band.lowFreq;
        set.highFreq = band.highFreq;
        set.NormalizeParameters();
        EXPECT_EQ(set.lowFreq, band.expectedLow) << band.lowFreq;
        EXPECT_EQ(set.highFreq, band.expectedHigh) << band.highFreq;
    }

    struct Timed {
        float frequency, cycles, interval, expected;
    };
    // Ten cycles at 1 Hz last 10 s, and the interval is raised to that. At 100 Hz they last only
    // 0.1 s, so the lowest value of 2 applies instead. Rounding adds 0.4 and cuts: 2.5 gives 2.9
    // and then 2, while 2.75 gives 3.15 and then 3.
    const Timed timed[] = {
        {1.0f, 10.0f, 1.0f, 10.0f}, {100.0f, 10.0f, 2.5f, 2.0f}, {100.0f, 10.0f, 2.75f, 3.0f},
        {100.0f, 10.0f, 2.6f, 2.0f},  // the stored 2.6 plus 0.4 lies just below 3
        {100.0f, 10.0f, 1.0f, 2.0f},
    };
    for (const Timed& t : timed) {
        CParamZiB set;
        set.technique = 17;
        set.frequency = t.frequency;
        set.cycleCounts[0] = t.cycles;
        set.sampleInterval = t.interval;
        set.runTime = 3.3f;
        set.NormalizeParameters();
        EXPECT_EQ(set.sampleInterval, t.expected) << t.frequency << " " << t.interval;
        EXPECT_EQ(set.runTime, 3.3f) << "the run time is not touched";
    }
}

// The first block checks the limits on single steps, the second the doubling of the interval when
// a run holds too many points.
TEST(ParamZiBNormalise, SpecialStepsAndTheStepBudget)
{
    CParamZiB special;
    special.technique = 31;
    special.levelT = {1.0f, 0.5f, 1.0f, 0.005f, 1.0f, 1.0f};
    special.stepRate = {0.0f, 0.498f, 0.0f, 0.1f, 0.0f, 0.1f};
    special.NormalizeParameters();
    // A value of 0.498 in a step of 0.5 is pulled back to 0.005 below the step, which is 0.495.
    // The step of 0.005 further down is too short and is cleared together with its rate.
    EXPECT_EQ(special.stepRate[1], static_cast<float>(0.5 - static_cast<double>(0.005f)));
    EXPECT_EQ(special.levelT[3], 0.0f);
    EXPECT_EQ(special.stepRate[3], 0.0f);

    zitest::Link link(0, 262144);
    zitest::BoxLog log;
    CParamZiB steps;
    steps.technique = 29;
    steps.levelT = {1, 1, 1, 1, 1, 1};
    steps.stepFinalE = {1, 1, 1, 1, 1, 1};
    steps.segments = 1000.0f;
    steps.sampleInterval = 0.0001f;
    steps.NormalizeParameters();
    // Nine doublings lead from 0.0001 to 0.0512. Six level times and six stepFinalE values of 1
    // make 12 s, and 1000 segments 12000 s: at 0.0256 that is 468750 points, more than the 262144
    // given to the link, and at 0.0512 it is 234375. Adding a float to itself is exact, so the
    // comparison can be too.
    float expected = 0.0001f;
    for (int doubling = 0; doubling < 9; ++doubling) expected = expected + expected;
    EXPECT_EQ(steps.sampleInterval, expected);
    // All nine doublings together give a single box, and no beep.
    EXPECT_EQ(log.events, std::vector<std::string>{kBudgetBox});
}

// The box is not skipped for a code without a text; it appears with its caption and nothing after
// it.
TEST(ParamZiBWarning, AnUnknownCodeBeepsAndShowsAnEmptyBox)
{
    zitest::BoxLog log;
    CParamZiB::ShowParamWarning(20);
    EXPECT_EQ(log.events, (std::vector<std::string>{"beep", "box:Warning:"}));
}

// This is the way back from a sensitivity to its index. A value that sits on a rung must keep its
// exact bits, or repeated calls would drift.
TEST(ParamZiBMapper, EveryRungMapsToItselfAndTheCases)
{
    for (std::size_t index = 0; index < kLadder.size(); ++index) {
        CParamZiB set;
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
    // A value between rungs goes to the next larger one: 0.02 becomes 0.2 and 2e-6 becomes 1e-5. A
    // small excess is forgiven, so 1.0005e-6 still counts as 1e-6 while 0.0101 already goes to
    // 0.2. Values below the last rung, and zero, leave both the index of 7 and the sensitivity
    // alone.
    const Case cases[] = {{0.05f, 0, 0.2f},    {0.02f, 0, 0.2f}, {0.0101f, 0, 0.2f}, {2e-6f, 4, 1e-5f},
                          {1.0005e-6f, 5, 1e-6f}, {1e-13f, 7, 1e-13f}, {0.0f, 7, 0.0f}};
    for (const Case& c : cases) {
        CParamZiB set;
        set.sensIndex = 7;
        set.sensitivity = c.value;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, c.index) << c.value;
        EXPECT_EQ(set.sensitivity, c.snapped) << c.value;
    }
    CParamZiB nan;
    nan.sensitivity = kNaN;
    nan.SensitivityToIndex();
    // The index of a fresh set, so NaN selects no rung.
    EXPECT_EQ(nan.sensIndex, 4);
}

// Needs the ids of the dialogs the table knows, because techniques with a row open one during the
// run.
TEST(ParamZiBRobustness, HostileValuesInEveryMemberForEveryId)
{
    zitest::FeedHostileValues<CParamZiB>(kDialogs);
}

}  // namespace
