/*
 * Checks how the parameter sets CParamKa and CParamKaA are edited through dialogs, normalised and
 * mapped onto the sensitivity ladder. Two tables give the expected dialog and controls for each
 * technique, and templated helpers run the same checks over both classes. The edit tests queue a
 * script for a dialog id in the shared TestDialogs() store, call EditParameters and then compare
 * the set with what the script typed or clicked. The script must therefore be in place before the
 * call, and the looping helpers reset the store so that runs of one case are not counted in the
 * next. The normaliser and mapper tests mostly call NormalizeParameters and SensitivityToIndex
 * directly, without a dialog.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKa.h"
#include "series/ParamKaA.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/series/QcmSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using seriestest::SameBits;

// The expected routing tables of series Ka and KaA: technique, dialog template, the
// members with their controls.
struct Row {
    // Techniques absent from a table, such as 23, 24, 25 and 31, are expected to open no dialog.
    int technique;
    // Must not be 0, because DialogOf returns 0 to mean that no row matched.
    int dialog;
    // Space-separated entries of the form member@control, handed to ExpectShown. Control numbers
    // have a meaning only within one dialog: 155 carries sampleWidth in most rows but rdeRate in
    // technique 13, and 1095 carries runTime in 27 but sampleInterval in 29.
    const char* members;
};

// Only members that travel by the ordinary data exchange are listed. The radio group of technique
// 15 and the nine sensitivity words of technique 14 are missing here and have a test of their own.
// Techniques 17 and 28 bind control 321 to impSensFlags[0], where the other rows that use 321 bind
// it to sensIndex.
const Row kKaRows[] = {
    {0, 363,
     "initE@134 highE@149 lowE@150 initPolarity@436 scanRate@137 sweepSegments@128 sampleInterval@138 "
     "quietTime@139 sensIndex@321 autoSens@523 qcmOn@1113 completeCycles@1069"},
    {1, 362, "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 qcmOn@1113"},
    {2, 342, "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 252, "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139"},
    {4, 365,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 qcmOn@1113"},
    {5, 334, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 148,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 173, "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 250, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 134,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523"},
    {10, 237, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {11, 364, "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 qcmOn@1113"},
    {12, 136, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504"},
    {13, 155,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 sensIndex@321"},
    {14, 336,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[1]@466 cycleCounts[2]@467 "
     "cycleCounts[3]@468 cycleCounts[4]@470 pointsPerDecade[0]@1068 pointsPerDecade[1]@1071 "
     "pointsPerDecade[2]@1072 pointsPerDecade[3]@1073"},
    {15, 377,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 qcmOn@1113"},
    {16, 225, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139"},
    {17, 133,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impSensFlags[0]@321"},
    {18, 194,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
     "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {19, 217,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {20, 191,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
     "quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450 openCircuit2@452"},
    {21, 186, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138"},
    {22, 193,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 openCircuit@450"},
    {26, 341, "runTime@158 highE@149 lowE@150"},
    {27, 343,
     "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 stepInitE[5]@1090 "
     "stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 stepFinalE[4]@1087 "
     "stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 stepRate[4]@355 "
     "stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 "
     "sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321"},
    {28, 352,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 cycleCounts[0]@465 quietTime@139 impSensFlags[0]@321"},
    {29, 361,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 segments@128 "
     "sampleInterval@1095 quietTime@139 sensIndex@321"},
    {30, 376, "runTime@158 sampleInterval@138"},
    {32, 512,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 sampleInterval@1095 "
     "highE@149 lowE@150"},
};

// KaA: the twelve rows that differ; the others are Ka's.
const Row kKaADifferentRows[] = {
    {0, 582,
     "initE@134 highE@149 lowE@150 initPolarity@436 scanRate@137 sweepSegments@128 sampleInterval@138 "
     "quietTime@139 sensIndex@321 autoSens@523 qcmOn@1113 completeCycles@1069 auxInputOn@1062 highResAdc@1111"},
    {1, 583,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 qcmOn@1113 "
     "auxInputOn@1062 highResAdc@1111"},
    {3, 386,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 sensIndex@321 autoSens@523"},
    {4, 584,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 qcmOn@1113 auxInputOn@1062"},
    {9, 834,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338 qcmOn@1113"},
    {10, 529,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338"},
    {11, 585,
     "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 qcmOn@1113 "
     "auxInputOn@1062 highResAdc@1111"},
    {12, 726,
     "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504 sensIndex@321 autoSens@523"},
    {15, 586,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 qcmOn@1113 auxInputOn@1062"},
    {26, 759, "runTime@158 sampleInterval@138 highE@149 lowE@150 qcmOn@1113"},
    {29, 536,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
     "stepFinalE[5]@1106 initE@134 segments@128 sampleInterval@1095 quietTime@139 sensIndex@321"},
    {32, 512,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
     "stepFinalE[5]@1106 segments@128 sampleInterval@1095 highE@149 lowE@150"},
};

// Builds the full KaA table by copying Ka's rows in order and overwriting a row when the
// difference table has the same technique. For technique 3 the copied dialog 252 becomes 386,
// while technique 2 keeps 342. A technique listed only in the difference table would never reach
// the result, since the outer loop walks Ka's rows.
std::vector<Row> KaARows()
{
    std::vector<Row> rows;
    for (const Row& ka : kKaRows) {
        rows.push_back(ka);
        for (const Row& different : kKaADifferentRows) {
            if (different.technique == ka.technique) {
                rows.back() = different;
            }
        }
    }
    return rows;
}

// Works on both the plain array and the vector, as it needs only a range of rows. Returns the
// dialog of the first match, or 0 when the technique has no row.
template <class Rows>
int DialogOf(const Rows& rows, int technique)
{
    for (const Row& row : rows) {
        if (row.technique == technique) {
            return row.dialog;
        }
    }
    return 0;
}

// The ladder as the series gives it: m x 10^-(1 + i div 3), m = 1, 0.5, 0.2.
const std::array<float, 34> kLadder = {
    0.1f,  0.05f,  0.02f,  0.01f,  5e-3f,  2e-3f,  1e-3f,  5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,
    1e-5f, 5e-6f,  2e-6f,  1e-6f,  5e-7f,  2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,
    1e-9f, 5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f, 1e-12f,
};

// Opens every dialog of the table on a set filled with distinct values, so that a control wired to
// the wrong member shows a wrong value, and then cancels. The members are checked inside the Run
// step, while the dialog is still open.
template <class Set, class Rows>
void ExpectEveryDialogShowsTheSetAndCancelKeepsEveryBit(const Rows& rows)
{
    for (const Row& row : rows) {
        TestDialogs().Reset();
        Set set;
        const auto shown = seriestest::FillDistinctQcm(set);
        set.technique = row.technique;
        // The ladder has no rung of 0.5, so a conversion from sensIndex on the cancel path would
        // overwrite this value and the bit comparison would notice it.
        set.sensitivity = 0.5f;  // disagrees with its index
        const Set before = set;
        TestDialogs().Script(row.dialog, HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, row.members); })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_EQ(TestDialogs().Runs().size(), 1u) << row.technique;
        EXPECT_TRUE(SameBits(set, before)) << row.technique;
    }
}

// Walks the ids on both sides of the table and through its gaps, and expects the same after-work
// for each: sensIndex 33 turns into 1e-12 and a quietTime of 0.09 becomes 0.1. Techniques without
// a dialog also return 1 and get both steps, so routing and after-work are independent of each
// other.
template <class Set, class Rows>
void ExpectRoutingConversionAndNormalisationForEveryId(const Rows& rows)
{
    for (int technique = -2; technique <= 46; ++technique) {
        TestDialogs().Reset();
        Set set;
        set.technique = technique;
        set.sensIndex = 33;
        set.quietTime = 0.09f;
        const int expected = DialogOf(rows, technique);
        if (expected != 0) {
            // The dialog ends with -1, which is not a cancel: EditParameters is still expected to
            // return 1 and to convert and normalise.
            TestDialogs().Script(expected, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // An ASSERT is needed here because the next line reads element 0 of the runs. A
            // failure leaves the helper at once, so the remaining ids are not tried.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        EXPECT_EQ(set.sensitivity, 1e-12f) << technique;
        EXPECT_EQ(set.quietTime, 0.1f) << technique;
    }
}

TEST(ParamKaEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    ExpectEveryDialogShowsTheSetAndCancelKeepsEveryBit<CParamKa>(kKaRows);
}

TEST(ParamKaAEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    ExpectEveryDialogShowsTheSetAndCancelKeepsEveryBit<CParamKaA>(KaARows());
}

TEST(ParamKaEdit, RoutingConversionAndNormalisationForEveryId)
{
    ExpectRoutingConversionAndNormalisationForEveryId<CParamKa>(kKaRows);
}

TEST(ParamKaAEdit, RoutingConversionAndNormalisationForEveryId)
{
    ExpectRoutingConversionAndNormalisationForEveryId<CParamKaA>(KaARows());
}

// ---- Switch limits: what the check box shows at open, and what the set holds after OK (the
// user ticks a cleared box where the case says so).

struct SwitchCase {
    // scanRate and interval are both set on every case, though each limit looks at just one of
    // them: the rate for techniques 0 and 1, the interval for 4, 11 and 15.
    int technique;
    float scanRate;
    float interval;
    int control;
    int shownAtOpen;
    bool userTicks;
    int afterOk;
};

// Flag is a pointer to the member under test, so one body serves qcmOn and autoSens. The flag
// always starts at 1, which makes a shownAtOpen of 0 proof that the limit ran before the dialog.
// The dialog id comes from Ka's table, so the helper suits a KaA set only where both classes share
// the dialog.
template <class Set, auto Flag>
void ExpectSwitchCases(std::initializer_list<SwitchCase> cases)
{
    for (const SwitchCase& c : cases) {
        TestDialogs().Reset();
        Set set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.interval;
        set.pulsePeriod = 1.0f;  // the A.C. dialog's least sample period
        set.*Flag = 1;
        HeadlessDialogScript script;
        script.ExpectCheck(c.control, c.shownAtOpen);
        // Ticking a box that opened cleared shows that the limit runs a second time after OK; with
        // only the first pass the flag would come back as 1.
        if (c.userTicks) {
            script.Click(c.control);
        }
        TestDialogs().Script(DialogOf(kKaRows, c.technique), script.PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << c.technique << " " << c.scanRate << " " << c.interval;
        EXPECT_EQ(set.*Flag, c.afterOk) << c.technique << " " << c.scanRate << " " << c.interval;
    }
}

TEST(ParamKaEdit, SwitchLimitsBeforeTheDialogAndAfterOk)
{
    // Each pair brackets a limit. The sweeps keep the flag at 1.0 and lose it at 1.5; techniques 4
    // and 11 lose it at an interval of 0.001 and keep it at 0.0011; chronopotentiometry keeps it
    // at 0.005 and loses it at 0.004. The sweeps are thus limited from above and the others from
    // below.
    ExpectSwitchCases<CParamKa, &CParamKa::qcmOn>({
        {0, 1.0f, 0.001f, 1113, 1, false, 1},
        {0, 1.5f, 0.001f, 1113, 0, true, 0},
        {1, 1.0f, 0.001f, 1113, 1, false, 1},
        {1, 1.5f, 0.001f, 1113, 0, true, 0},
        {4, 0.1f, 0.001f, 1113, 0, true, 0},
        {4, 0.1f, 0.0011f, 1113, 1, false, 1},
        {11, 0.1f, 0.001f, 1113, 0, true, 0},
        {11, 0.1f, 0.0011f, 1113, 1, false, 1},
        {15, 0.1f, 0.005f, 1113, 1, false, 1},
        {15, 0.1f, 0.004f, 1113, 0, true, 0},
    });
    // The limit for autoSens is much lower than that for qcmOn: 0.01 keeps the flag and 0.02
    // clears it, at rates where qcmOn would still stand.
    ExpectSwitchCases<CParamKa, &CParamKa::autoSens>({
        {0, 0.01f, 0.001f, 523, 1, false, 1},
        {0, 0.02f, 0.001f, 523, 0, true, 0},
        {1, 0.01f, 0.001f, 523, 1, false, 1},
        {1, 0.02f, 0.001f, 523, 0, true, 0},
        {9, 5.0f, 0.001f, 523, 1, false, 1},  // A.C. voltammetry has no limit
    });
}

TEST(ParamKaEdit, OtherTechniquesLeaveTheSwitchesAndTheQcmTechniqueSetsIt)
{
    // A scan rate of 100 is far beyond both sweep limits, so the flags survive only because
    // technique 8 is not subject to them.
    CParamKa square;
    square.technique = 8;
    square.qcmOn = 1;
    square.autoSens = 1;
    square.scanRate = 100.0f;
    TestDialogs().Script(250, HeadlessDialogScript().PressOk());
    EXPECT_EQ(square.EditParameters(), 1);
    EXPECT_EQ(square.qcmOn, 1);
    EXPECT_EQ(square.autoSens, 1);

    // Both starting values are tried because technique 30 forces qcmOn to 1, whatever the set held
    // before.
    for (const int before : {0, 1}) {
        CParamKa qcm;
        qcm.technique = 30;
        qcm.qcmOn = before;
        qcm.sampleInterval = 0.01f;
        TestDialogs().Script(376, HeadlessDialogScript().PressOk());
        EXPECT_EQ(qcm.EditParameters(), 1);
        EXPECT_EQ(qcm.qcmOn, 1);
    }
}

// The rate of 2.0 exceeds both limits, so both flags are cleared on the way in, and a cancel does
// not put them back. A cancel therefore leaves a set untouched only when its switches already
// respect the limits.
TEST(ParamKaEdit, ACancelKeepsTheSwitchesClearedBeforeTheDialog)
{
    CParamKa set;
    set.technique = 0;
    set.scanRate = 2.0f;
    set.qcmOn = 1;
    set.autoSens = 1;
    TestDialogs().Script(363, HeadlessDialogScript().PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.qcmOn, 0);
    EXPECT_EQ(set.autoSens, 0);
}

// Words outside the data exchange: the current-switching word of chronopotentiometry, the nine
// manual sensitivity words and the measurement mode of the impedance dialog.
TEST(ParamKaEdit, WordsOutsideTheDataExchangeGoInAndComeBack)
{
    // A currentSwitchMode of 1 selects radio button 202, and clicking 201 brings back 0.
    CParamKa potentiometry;
    potentiometry.technique = 15;
    potentiometry.currentSwitchMode = 1;
    potentiometry.sampleInterval = 0.01f;
    TestDialogs().Script(377, HeadlessDialogScript()
                                  .RunAs<CCpKa>([](CCpKa& d) { EXPECT_EQ(d.m_switchPriority, 1); })
                                  .ExpectCheck(202, 1)
                                  .Click(201)
                                  .PressOk());
    EXPECT_EQ(potentiometry.EditParameters(), 1);
    EXPECT_EQ(potentiometry.currentSwitchMode, 0);

    // The radio buttons run the other way round from chronopotentiometry: here 0 selects 202, and
    // clicking 201 gives 1. The sensitivity words go by position, with index 2 in m_sens100, index
    // 4 in m_sens1 and index 8 in m_sens0p0001. Writing m_sens1 directly in the open dialog must
    // change element 4 and leave the 3 and the 5 in place.
    CParamKa impedance;
    impedance.technique = 14;
    impedance.impSensFlags = {0, 0, 3, 0, 0, 0, 0, 0, 5};
    impedance.impMeasureMode = 0;
    TestDialogs().Script(336, HeadlessDialogScript()
                                  .RunAs<CImpKiA>([](CImpKiA& d) {
                                      EXPECT_EQ(d.m_sens100, 3);
                                      EXPECT_EQ(d.m_sens0p0001, 5);
                                      EXPECT_EQ(d.m_ftMode, 0);
                                  })
                                  .ExpectCheck(202, 1)
                                  .Click(201)
                                  .RunAs<CImpKiA>([](CImpKiA& d) { d.m_sens1 = 2; })
                                  .PressOk());
    EXPECT_EQ(impedance.EditParameters(), 1);
    EXPECT_EQ(impedance.impSensFlags, (std::array<std::int32_t, 9>{0, 0, 3, 0, 2, 0, 0, 0, 5}));
    EXPECT_EQ(impedance.impMeasureMode, 1);
}

// Control 321 edits impSensFlags[0] for these two techniques, so choosing 7 must leave sensIndex
// at 4. The closing conversion still follows sensIndex: rung 4 of the ladder is 0.005, which
// replaces the starting 1e-6.
TEST(ParamKaEdit, TheImpedanceScansEditTheirOwnSensitivityWord)
{
    for (const int technique : {17, 28}) {
        CParamKa set;
        set.technique = technique;
        set.sensIndex = 4;
        set.sensitivity = 1e-6f;
        set.frequency = 100.0f;
        set.sampleInterval = 5.0f;
        TestDialogs().Script(technique == 17 ? 133 : 352, HeadlessDialogScript().Choose(321, 7).PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        EXPECT_EQ(set.impSensFlags[0], 7) << technique;
        EXPECT_EQ(set.sensIndex, 4) << technique;
        EXPECT_EQ(set.sensitivity, 0.005f) << technique;
    }
}

TEST(ParamKaEdit, RowsSevenToTwelveOfTheCurrentStepsAreNotKept)
{
    // Ka and KaA use the same dialog 512, so the controls for the extra steps exist although Ka
    // does not exchange them. They open as 0 instead of showing stepInitE, and what is typed into
    // 1094 and 1096 is dropped. The edit of 1076 proves that OK did store the ordinary rows.
    CParamKa set;
    set.technique = 32;
    set.stepInitE = {1, 2, 3, 4, 5, 6};
    const CParamKa before = set;
    TestDialogs().Script(512, HeadlessDialogScript()
                                  .ExpectText(1094, "0")
                                  .SetText(1094, "0.001")
                                  .SetText(1096, "7")
                                  .SetText(1076, "0.002")
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.stepInitE, before.stepInitE);
    EXPECT_EQ(set.stepFinalE, before.stepFinalE);
    EXPECT_EQ(set.levelE[0], 0.002f);
}

// Staircase keeps the dialog's own list, the series' 34 rungs.
TEST(ParamKaEdit, TheStaircaseDialogKeepsItsOwnLadder)
{
    CParamKa set;
    set.technique = 2;
    set.sensIndex = 33;
    // The item count guards the list itself. Index 33 is its last entry and must still be
    // selectable, and choosing 16 must give ladder rung 16, which is 5e-7.
    TestDialogs().Script(342, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 34); })
                                  .ExpectSelection(321, 33)
                                  .Choose(321, 16)
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensIndex, 16);
    EXPECT_EQ(set.sensitivity, 5e-7f);
}

TEST(ParamKaEdit, CountsAndTheUsedIntervalComeBackAfterOk)
{
    CParamKa set;
    set.technique = 0;
    // The fraction is cut off, not rounded, so 2.7 shows as 2. After OK the count is also copied
    // to segments, which is why the unrelated 9 turns into 2.
    set.sweepSegments = 2.7f;
    set.segments = 9.0f;
    TestDialogs().Script(363, HeadlessDialogScript().ExpectText(128, "2").PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sweepSegments, 2.0f);
    EXPECT_EQ(set.segments, 2.0f);

    CParamKa it;
    it.technique = 11;
    it.sampleInterval = 0.1f;
    // The stale 7 must be replaced by the interval typed in the dialog, not by the 0.1 the set had
    // when it opened.
    it.sampleIntervalUsed = 7.0f;
    TestDialogs().Script(364, HeadlessDialogScript().SetText(138, "0.2").PressOk());
    EXPECT_EQ(it.EditParameters(), 1);
    EXPECT_EQ(it.sampleIntervalUsed, 0.2f);
}

// ---- KaA: limits and priority.

struct KaACase {
    int technique;
    float scanRate;
    float interval;
    std::array<int, 3> ticked;   // qcmOn, auxInputOn, highResAdc as the set holds them
    std::array<int, 3> afterOk;  // the same after OK
};

// Pins the combined outcome of two steps after OK. First each switch is cleared if the rate or
// interval is beyond its own limit, then the highest-ranking survivor clears those below it. At a
// rate of 0.3 both qcmOn and auxInputOn fall to their limits, so highResAdc survives; at 0.1 all
// three pass and qcmOn alone remains.
TEST(ParamKaAEdit, LimitsThenPriorityQcmBeforeAuxiliaryBeforeHighResolution)
{
    // Not every technique applies every step. Technique 15 at 0.01 ends as 1, 0, 1, so highResAdc
    // is left out of the ranking there, and its dialog has no control for it. Technique 26 loses
    // only qcmOn, technique 30 sets qcmOn and leaves the other two, and technique 9 changes none.
    // The sweep limit for qcmOn is also stricter than in Ka: it is gone at 0.3, where Ka keeps it
    // up to 1.0.
    const KaACase cases[] = {
        {0, 0.25f, 0.001f, {0, 1, 1}, {0, 1, 0}},
        {0, 0.3f, 0.001f, {1, 1, 1}, {0, 0, 1}},
        {0, 0.6f, 0.001f, {1, 1, 1}, {0, 0, 0}},
        {0, 0.1f, 0.001f, {1, 1, 1}, {1, 0, 0}},
        {0, 0.1f, 0.001f, {0, 1, 1}, {0, 1, 0}},
        {0, 0.1f, 0.001f, {0, 0, 1}, {0, 0, 1}},
        {1, 0.3f, 0.001f, {1, 1, 1}, {0, 0, 1}},
        {1, 0.25f, 0.001f, {1, 1, 1}, {1, 0, 0}},
        {11, 0.1f, 0.005f, {0, 1, 1}, {0, 1, 0}},
        {11, 0.1f, 0.005f, {1, 1, 1}, {1, 0, 0}},
        {11, 0.1f, 0.003f, {1, 1, 1}, {0, 0, 1}},
        {11, 0.1f, 0.0015f, {1, 1, 1}, {0, 0, 0}},
        {4, 0.1f, 0.01f, {1, 0, 1}, {1, 0, 0}},
        {4, 0.1f, 0.004f, {1, 1, 1}, {0, 0, 1}},
        {15, 0.1f, 0.01f, {1, 1, 1}, {1, 0, 1}},
        {15, 0.1f, 0.004f, {1, 1, 1}, {0, 0, 1}},
        {26, 0.1f, 0.004f, {1, 1, 1}, {0, 1, 1}},
        {30, 0.1f, 0.001f, {0, 1, 1}, {1, 1, 1}},
        {9, 5.0f, 0.001f, {1, 1, 1}, {1, 1, 1}},
    };
    for (const KaACase& c : cases) {
        TestDialogs().Reset();
        CParamKaA set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.interval;
        // The i-t curve reduces an interval of half the run to a tenth of the run. With a run of
        // 100 that tenth is 10, well above the intervals listed, so the limits see the intervals
        // as given.
        set.runTime = 100.0f;
        set.qcmOn = c.ticked[0];
        set.auxInputOn = c.ticked[1];
        set.highResAdc = c.ticked[2];
        TestDialogs().Script(DialogOf(KaARows(), c.technique), HeadlessDialogScript().PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << c.technique << " " << c.scanRate << " " << c.interval;
        EXPECT_EQ((std::array<int, 3>{set.qcmOn, set.auxInputOn, set.highResAdc}), c.afterOk)
            << c.technique << " " << c.scanRate << " " << c.interval;
    }
}

TEST(ParamKaAEdit, BeforeTheDialogOnlyTheLimitsOfBothSidesRun)
{
    // The i-t curve opens with the QCM box cleared but the auxiliary box as the set holds it.
    CParamKaA it;
    it.technique = 11;
    it.sampleInterval = 0.003f;
    it.qcmOn = 1;
    it.auxInputOn = 1;
    it.highResAdc = 1;
    // With the same interval of 0.003, an OK would also clear auxInputOn. Seeing it ticked at open
    // and still 1 after the cancel shows that its limit waits until the dialog is accepted.
    TestDialogs().Script(585, HeadlessDialogScript().ExpectCheck(1113, 0).ExpectCheck(1062, 1).ExpectCheck(1111, 1).PressCancel());
    EXPECT_EQ(it.EditParameters(), 0);
    EXPECT_EQ(it.qcmOn, 0);
    EXPECT_EQ(it.auxInputOn, 1);

    // The sweeps clear QCM above 0.25 V/s before the dialog, the others only after OK.
    CParamKaA sweep;
    sweep.technique = 0;
    sweep.scanRate = 0.6f;
    sweep.qcmOn = 1;
    sweep.auxInputOn = 1;
    sweep.highResAdc = 1;
    // An OK at this rate would clear all three switches, so the two that are still 1 after the
    // cancel separate the limit applied before the dialog from those applied after it.
    TestDialogs().Script(582, HeadlessDialogScript().ExpectCheck(1113, 0).ExpectCheck(1062, 1).ExpectCheck(1111, 1).PressCancel());
    EXPECT_EQ(sweep.EditParameters(), 0);
    EXPECT_EQ((std::array<int, 3>{sweep.qcmOn, sweep.auxInputOn, sweep.highResAdc}), (std::array<int, 3>{0, 1, 1}));
}

TEST(ParamKaAEdit, StepsSevenToTwelveTravelInTheStepSweepTables)
{
    // The counterpart of the Ka test on dialog 512: here the extra columns are shown and stored.
    // Only the first element of each array is edited, and the sixth is checked at open, so both
    // ends of the arrays are covered. The count of 1 in segments does not shorten what travels,
    // because all six entries must come back.
    for (const auto& [technique, dialog] : {std::pair{29, 536}, std::pair{32, 512}}) {
        CParamKaA set;
        set.technique = technique;
        set.segments = 1.0f;
        set.sampleInterval = 0.01f;
        set.stepInitE = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
        set.stepFinalE = {1, 2, 3, 4, 5, 6};
        TestDialogs().Script(dialog, HeadlessDialogScript()
                                         .ExpectText(1105, "0.6")
                                         .ExpectText(1106, "6")
                                         .SetText(1094, "0.15")
                                         .SetText(1096, "1.5")
                                         .PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        EXPECT_EQ(set.stepInitE, (std::array<float, 6>{0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f})) << technique;
        EXPECT_EQ(set.stepFinalE, (std::array<float, 6>{1.5f, 2, 3, 4, 5, 6})) << technique;
    }
}

TEST(ParamKaAEdit, TheCurrentSwitchingWordIsTheRadioGroup)
{
    // The radio group has the same sense as in Ka, 202 for 1 and 201 for 0, although KaA opens
    // dialog 586 instead of 377.
    CParamKaA set;
    set.technique = 15;
    set.sampleInterval = 0.01f;
    set.currentSwitchMode = 1;
    TestDialogs().Script(586, HeadlessDialogScript().ExpectCheck(202, 1).Click(201).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.currentSwitchMode, 0);
}

// ---- Normaliser: the same steps in both classes, run on a set of each with the same members.

template <class Set, class Fill>
Set Normalised(int technique, Fill fill)
{
    Set set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

template <class Set>
void ExpectKaNormaliserCases()
{
    // Both classes run the same checks, so the type name in each message tells which one failed.
    // Its spelling depends on the compiler.
    const std::string name = typeid(Set).name();
    // Windows and polarity.
    const Set above = Normalised<Set>(0, [](Set& s) {
        s.initE = 0.5f;
        s.highE = 0.3f;
        s.lowE = -0.2f;
        s.initPolarity = 1.0f;
    });
    EXPECT_EQ(above.highE, 0.5f) << name;
    EXPECT_EQ(above.initPolarity, 0.0f) << name;
    const Set atLow = Normalised<Set>(0, [](Set& s) {
        s.initE = -0.2f;
        s.lowE = -0.2f;
        s.highE = 0.5f;
    });
    EXPECT_EQ(atLow.initPolarity, 1.0f) << name;
    // Limits given in the wrong order are exchanged, not rejected.
    const Set swapped = Normalised<Set>(0, [](Set& s) {
        s.highE = -0.1f;
        s.lowE = 0.2f;
    });
    EXPECT_EQ(swapped.highE, 0.2f) << name;
    EXPECT_EQ(swapped.lowE, -0.1f) << name;
    // The linear sweep has no window of its own, so highE and lowE are derived from initE and
    // finalE. The sweep goes from 0.2 down to -0.3, hence polarity 0.
    const Set lsv = Normalised<Set>(1, [](Set& s) {
        s.initE = 0.2f;
        s.finalE = -0.3f;
        s.initPolarity = 1.0f;
    });
    EXPECT_EQ(lsv.highE, 0.2f) << name;
    EXPECT_EQ(lsv.lowE, -0.3f) << name;
    EXPECT_EQ(lsv.initPolarity, 0.0f) << name;

    // Sweep intervals (near half on 1 mV), staircase increments, chronoamperometry pulse widths.
    const std::pair<float, float> intervals[] = {{0.0027f, OnGrid(3, 0.001f)}, {0.0025f, OnGrid(2, 0.001f)}};
    for (const auto& [given, expected] : intervals) {
        for (const int technique : {0, 1}) {
            EXPECT_EQ(Normalised<Set>(technique, [&](Set& s) { s.sampleInterval = given; }).sampleInterval, expected)
                << name << " " << given;
        }
    }
    // Below 1 mV the increments land on 0.0002 or 0.0005 instead of a uniform grid. From there on
    // whole millivolts apply, and the halfway value 0.0015 goes down to 0.001.
    const std::pair<float, float> increments[] = {{0.0003f, 0.0002f}, {0.0007f, 0.0005f}, {0.0015f, OnGrid(1, 0.001f)}};
    for (const auto& [given, expected] : increments) {
        EXPECT_EQ(Normalised<Set>(2, [&](Set& s) { s.incrE = given; }).incrE, expected) << name << " " << given;
    }
    // The step grows with the width. This is not rounding to the nearest step: 0.00337 drops to
    // 0.003 although 0.0035 is closer, while 0.00349 goes up to 0.0035. In the longer ranges 2.345
    // becomes 2.34 and 150.7 becomes 150, and a width as small as 0.00005 ends at 0.
    const std::pair<float, float> widths[] = {{0.00337f, OnGrid(30, 0.0001f)},
                                              {0.00349f, OnGrid(7, 0.0005f)},
                                              {2.345f, OnGrid(234, 0.01f)},
                                              {150.7f, 150.0f},
                                              {0.00005f, 0.0f}};
    for (const auto& [given, expected] : widths) {
        for (const int technique : {4, 5}) {
            EXPECT_EQ(Normalised<Set>(technique, [&](Set& s) { s.pulseWidth = given; }).pulseWidth, expected)
                << name << " " << given;
        }
    }

    // Impedance decades.
    struct Range {
        float low, high, expectedLow, expectedHigh;
    };
    // Limits in reverse order are exchanged first, so 20000 and 1 end as 1 and 100000. An upper
    // limit of 20000 is raised to the next decade, but 10050 is close enough to 10000 to stay as
    // it is. For the lower limit 500 drops to 100, whereas 995 counts as 1000. Equal limits of 5
    // open up to 5 and 100.
    const Range ranges[] = {{5, 5, 5, 100},        {1, 20000, 1, 100000},   {1, 10050, 1, 10050},
                            {500, 10000, 100, 10000}, {995, 10000, 1000, 10000}, {20000, 1, 1, 100000}};
    for (const Range& r : ranges) {
        const Set set = Normalised<Set>(14, [&](Set& s) {
            s.lowFreq = r.low;
            s.highFreq = r.high;
        });
        EXPECT_EQ(set.lowFreq, r.expectedLow) << name << " " << r.low << ".." << r.high;
        EXPECT_EQ(set.highFreq, r.expectedHigh) << name << " " << r.low << ".." << r.high;
    }

    // Impedance - time.
    struct Timing {
        float frequency, cycles, interval, runTime, expectedInterval, expectedRunTime;
    };
    // The interval must hold all the cycles: 10 cycles at 0.5 Hz take 20 s, so 1 becomes 20, and
    // the run is raised to ten intervals, 200, unless it is longer already. Above 10 Hz an
    // interval of 2 or 0.02 is raised to 5. At exactly 10 Hz that minimum does not apply, and 0.02
    // becomes 0. A fraction is dropped, as 7.5 gives 7.
    const Timing timings[] = {{100, 10, 2, 30, 5, 50}, {0.5f, 10, 1, 30, 20, 200}, {0.5f, 10, 1, 500, 20, 500},
                              {10.0f, 1, 0.02f, 400, 0, 400}, {10.02f, 1, 0.02f, 400, 5, 400}, {100, 10, 7.5f, 400, 7, 400}};
    for (const Timing& t : timings) {
        const Set set = Normalised<Set>(17, [&](Set& s) {
            s.frequency = t.frequency;
            s.cycleCounts[0] = t.cycles;
            s.sampleInterval = t.interval;
            s.runTime = t.runTime;
        });
        EXPECT_EQ(set.sampleInterval, t.expectedInterval) << name << " " << t.frequency << " " << t.interval;
        EXPECT_EQ(set.runTime, t.expectedRunTime) << name << " " << t.frequency << " " << t.interval;
    }
}

TEST(ParamKaNormalise, WindowsGridsImpedanceDecadesAndImpedanceTime)
{
    ExpectKaNormaliserCases<CParamKa>();
    ExpectKaNormaliserCases<CParamKaA>();
}

template <class Set>
void ExpectKaTimingCases()
{
    const std::string name = typeid(Set).name();
    // Second harmonic: 1, 2, 5 steps and the 2 s sample period below 2.1 Hz; A.C. voltammetry keeps
    // its frequency. A frequency that is not finite is left as it is.
    const float inf = std::numeric_limits<float>::infinity();
    struct Harmonic {
        int technique;
        float frequency, period, expectedFrequency, expectedPeriod;
    };
    // The frequency snaps down, never up: 300 gives 200 and 73 gives 50. At 1.5 it becomes 1 and
    // the period goes from 1 to 2. Negative infinity keeps its frequency but also counts as below
    // the threshold, so its period is raised as well. Technique 9 serves as the control, with both
    // values unchanged.
    const Harmonic harmonics[] = {{10, 300, 1, 200, 1}, {10, 73, 1, 50, 1},   {10, 1.5f, 1, 1, 2},
                                  {9, 300, 1, 300, 1},  {9, 1.5f, 1, 1.5f, 1}, {10, inf, 1, inf, 1},
                                  {10, -inf, 1, -inf, 2}};
    for (const Harmonic& h : harmonics) {
        const Set set = Normalised<Set>(h.technique, [&](Set& s) {
            s.frequency = h.frequency;
            s.pulsePeriod = h.period;
        });
        EXPECT_EQ(set.frequency, h.expectedFrequency) << name << " " << h.technique << " " << h.frequency;
        EXPECT_EQ(set.pulsePeriod, h.expectedPeriod) << name << " " << h.technique << " " << h.frequency;
    }
    // NaN is unequal to itself, so it cannot be a row of the table, whose check uses EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Normalised<Set>(10, [](Set& s) { s.frequency = std::nanf(""); }).frequency)) << name;

    // Pulse timing: the width gives way; the period raised afterwards leaves the 1 ms grid.
    const Set narrowed = Normalised<Set>(6, [](Set& s) {
        s.pulsePeriod = 0.2f;
        s.pulseWidth = 0.15f;
        s.sampleWidth = 0.01f;
    });
    EXPECT_EQ(narrowed.pulseWidth, static_cast<float>(static_cast<double>(OnGrid(200, 0.001f)) / 2.0)) << name;
    // The corrections chain, so their order matters: the width first falls from 0.05 to half of
    // 0.07, which is 0.035, and the sample width is then halved from that new width to 0.0175, not
    // from the original one.
    const Set halved = Normalised<Set>(7, [](Set& s) {
        s.pulsePeriod = 0.07f;
        s.pulseWidth = 0.05f;
        s.sampleWidth = 0.06f;
    });
    const float width = static_cast<float>(static_cast<double>(OnGrid(70, 0.001f)) / 2.0);
    EXPECT_EQ(halved.pulseWidth, width) << name;
    EXPECT_EQ(halved.sampleWidth, static_cast<float>(static_cast<double>(width) / 2.0)) << name;
    const Set raised = Normalised<Set>(6, [](Set& s) {
        s.pulsePeriod = 0.1f;
        s.pulseWidth = 0.05f;
        s.sampleWidth = 0.049f;
    });
    EXPECT_EQ(raised.pulsePeriod, 0.1015f) << name;
    // With two pulses in one period each gets a third: both widths of 0.1 in a period of 0.2 come
    // down to about 0.0667. The sample width of 0.07 no longer fits and becomes half of that
    // third.
    const Set thirds = Normalised<Set>(22, [](Set& s) {
        s.pulseWidth = 0.1f;
        s.pulseWidth2 = 0.1f;
        s.pulsePeriod = 0.2f;
        s.sampleWidth = 0.07f;
    });
    const float third = static_cast<float>(static_cast<double>(OnGrid(200, 0.001f)) / 3.0);
    EXPECT_EQ(thirds.pulseWidth, third) << name;
    EXPECT_EQ(thirds.pulseWidth2, third) << name;
    EXPECT_EQ(thirds.sampleWidth, static_cast<float>(static_cast<double>(third) / 2.0)) << name;
    // Technique 2 has no pulse width, so the sample width is measured against the period itself:
    // 0.09995 is too close to 0.1 and is cut to half of it.
    const Set staircase = Normalised<Set>(2, [](Set& s) {
        s.pulsePeriod = 0.1f;
        s.sampleWidth = 0.09995f;
    });
    EXPECT_EQ(staircase.sampleWidth, static_cast<float>(static_cast<double>(OnGrid(100, 0.001f)) / 2.0)) << name;

    // Bulk electrolysis, the i-t curve, hydrodynamic modulation, chronopotentiometry, triple pulse.
    const std::pair<float, float> storage[] = {{0.047f, OnGrid(5, 0.01f)}, {0.0449f, OnGrid(4, 0.01f)}};
    for (const auto& [given, expected] : storage) {
        EXPECT_EQ(Normalised<Set>(12, [&](Set& s) { s.sampleInterval = given; }).sampleInterval, expected) << name;
    }
    EXPECT_EQ(Normalised<Set>(12, [](Set& s) { s.holdTime = 2.6f; }).holdTime, 3.0f) << name;
    EXPECT_EQ(Normalised<Set>(12, [](Set& s) { s.holdTime = 2.5f; }).holdTime, 2.0f) << name;
    // The run is put on its grid first and the interval is then derived from the result: 1.0005
    // becomes 1.000, and the interval of 0.5 drops to a tenth of that. The check uses it.runTime
    // for this reason.
    const Set it = Normalised<Set>(11, [](Set& s) {
        s.runTime = 1.0005f;
        s.sampleInterval = 0.5f;
    });
    EXPECT_EQ(it.runTime, OnGrid(1000, 0.001f)) << name;
    EXPECT_EQ(it.sampleInterval, static_cast<float>(static_cast<double>(it.runTime) / 10.0)) << name;
    // A very long run must come back exactly, with its half second intact.
    EXPECT_EQ(Normalised<Set>(11, [](Set& s) { s.runTime = 2000000.5f; }).runTime, 2000000.5f) << name;
    // The amplitude may not exceed the rotation rate, so 500 is reduced to 300.
    const Set hmv = Normalised<Set>(13, [](Set& s) {
        s.amplitude = 500.0f;
        s.rdeRate = 300.0f;
    });
    EXPECT_EQ(hmv.amplitude, 300.0f) << name;
    // The interval may not exceed half of the shorter of the two times: half of 0.004 is 0.002.
    // The reversed potential limits are exchanged as in the sweeps.
    const Set cp = Normalised<Set>(15, [](Set& s) {
        s.levelT[0] = 0.01f;
        s.levelT[1] = 0.004f;
        s.sampleInterval = 0.01f;
        s.highE = -1.0f;
        s.lowE = 1.0f;
    });
    EXPECT_EQ(cp.sampleInterval, 0.002f) << name;
    EXPECT_EQ(cp.highE, 1.0f) << name;
    // The polarity follows the direction from levelE[2] to finalE: 0.1 lies below 0.2 and gives 0,
    // and 0.3 lies above it and gives 1.
    for (const auto& [finalE, polarity] : {std::pair{0.1f, 0.0f}, std::pair{0.3f, 1.0f}}) {
        const Set tpa = Normalised<Set>(19, [&](Set& s) {
            s.incrE = 0.002f;
            s.finalE = finalE;
            s.levelE[2] = 0.2f;
        });
        EXPECT_EQ(tpa.initPolarity, polarity) << name << " " << finalE;
    }
}

TEST(ParamKaNormalise, PulseTimingHarmonicsAndTheTimeBases)
{
    ExpectKaTimingCases<CParamKa>();
    ExpectKaTimingCases<CParamKaA>();
}

// Calls the normaliser alone, with a rate and an interval beyond the limits that EditParameters
// applies. The switches must stay at 1, because clearing them belongs to the editing path. The
// first elements, 0.00049 and 0.12345, are awkward fractions, so rounding to a grid such as 1 mV
// would show up.
TEST(ParamKaANormalise, LeavesTheRecordingSwitchesAndStepsSevenToTwelveAlone)
{
    for (const int technique : {0, 1, 4, 11, 15, 26, 29, 30, 32}) {
        CParamKaA set;
        set.technique = technique;
        set.scanRate = 5.0f;
        set.sampleInterval = 1e-6f;
        set.qcmOn = 1;
        set.auxInputOn = 1;
        set.highResAdc = 1;
        set.autoSens = 1;
        set.impBias = 3;
        set.stepInitE = {0.00049f, 1, 2, 3, 4, 5};
        set.stepFinalE = {0.12345f, 1, 2, 3, 4, 5};
        const CParamKaA before = set;
        set.NormalizeParameters();
        EXPECT_EQ((std::array<int, 5>{set.qcmOn, set.auxInputOn, set.highResAdc, set.autoSens, set.impBias}),
                  (std::array<int, 5>{1, 1, 1, 1, 3}))
            << technique;
        EXPECT_EQ(set.stepInitE, before.stepInitE) << technique;
        EXPECT_EQ(set.stepFinalE, before.stepFinalE) << technique;
    }
}

// ---- Mapper: 1, 2, 5 snapping up.

template <class Set>
void ExpectLadderMapping()
{
    const std::string name = typeid(Set).name();
    for (int index = 0; index < 34; ++index) {
        Set set;
        set.sensitivity = kLadder[index];
        // An index that no rung has, so a mapper that leaves sensIndex alone cannot pass.
        set.sensIndex = -7;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, index) << name;
        EXPECT_EQ(set.sensitivity, kLadder[index]) << name;

        Set edited;
        // Technique 31 has no dialog, so EditParameters goes straight to the conversion and no
        // script is needed.
        edited.technique = 31;
        edited.sensIndex = index;
        EXPECT_EQ(edited.EditParameters(), 1);
        EXPECT_EQ(edited.sensitivity, kLadder[index]) << name << " " << index;
    }
    struct Case {
        float value;
        int index;  // -1: nothing changes
    };
    // A value between rungs takes the next larger one: 3e-6 gives 5e-6 at index 13. A tiny excess
    // is tolerated, as 1.0005e-6 still counts as 1e-6 while 1.002e-6 moves up to 2e-6. Values
    // above the top rung, infinity included, end at index 0. At the bottom 5.002e-13 still reaches
    // the last rung, but 4e-13, zero, negative values and NaN leave the set unchanged.
    const Case cases[] = {{2.0f, 0},       {0.0501f, 0},     {0.05f, 1},       {3e-6f, 13}, {1.0005e-6f, 15},
                          {1.002e-6f, 14}, {4e-13f, -1},     {5.002e-13f, 33},    {0.0f, -1},  {-1.0f, -1},
                          {std::numeric_limits<float>::quiet_NaN(), -1}, {std::numeric_limits<float>::infinity(), 0}};
    for (const Case& c : cases) {
        Set set;
        // Lies outside the ladder, so an untouched index can be told from a written one.
        set.sensIndex = 99;
        set.sensitivity = c.value;
        set.SensitivityToIndex();
        if (c.index < 0) {
            EXPECT_EQ(set.sensIndex, 99) << name << " " << c.value;
            EXPECT_TRUE(set.sensitivity == c.value || std::isnan(c.value)) << name << " " << c.value;
        } else {
            EXPECT_EQ(set.sensIndex, c.index) << name << " " << c.value;
            EXPECT_EQ(set.sensitivity, kLadder[c.index]) << name << " " << c.value;
        }
    }
    // Index 34 is one past the last rung. EditParameters still succeeds but has no rung to convert
    // to, so the sensitivity must stay at 0.25.
    Set outside;
    outside.technique = 31;
    outside.sensIndex = 34;
    outside.sensitivity = 0.25f;
    EXPECT_EQ(outside.EditParameters(), 1);
    EXPECT_EQ(outside.sensitivity, 0.25f) << name;
}

TEST(ParamKaMappers, OneTwoFiveLadderSnappingUpOnEveryRung)
{
    ExpectLadderMapping<CParamKa>();
    ExpectLadderMapping<CParamKaA>();
}

TEST(ParamKaSet, DefaultsAsTheSeriesHasThem)
{
    // The default index and sensitivity have to agree, since EditParameters overwrites the
    // sensitivity from the index: rung 15 of the ladder is 1e-6.
    const CParamKa ka;
    EXPECT_EQ(ka.sensIndex, 15);
    EXPECT_EQ(ka.sensitivity, 1e-6f);
    EXPECT_EQ(ka.segments, 1.0f);
    EXPECT_EQ(ka.sweepSegments, 1.0f);
    EXPECT_EQ(ka.scalesDuringRun, 3);
    EXPECT_EQ(ka.reserved8, 0.5f);
    EXPECT_EQ(ka.cycleCounts, (std::array<float, 5>{10, 5, 2, 1, 1}));
    EXPECT_EQ(ka.levelT, (std::array<float, 6>{100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(ka.modelNumber, ModelCatalog::kParamSetModelKa);

    // KaA shares the checked defaults of Ka and starts with its extra recording options off. The
    // model number is what differs between the two sets here.
    const CParamKaA kaa;
    EXPECT_EQ(kaa.sensIndex, 15);
    EXPECT_EQ(kaa.impBias, 0);
    EXPECT_EQ(kaa.auxInputOn, 0);
    EXPECT_EQ(kaa.highResAdc, 0);
    EXPECT_EQ(kaa.scalesDuringRun, 3);
    EXPECT_EQ(kaa.modelNumber, ModelCatalog::kParamSetModelKaA);
}

}  // namespace
