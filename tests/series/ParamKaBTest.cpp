/*
 * Checks how CParamKaB edits, normalises and maps its parameters, technique by technique. A table
 * names the dialog of a technique and the member behind each control; the edit tests script that
 * dialog through the global TestDialogs(), which has to happen before EditParameters, and then
 * look at the set. An edit may correct members before the dialog opens, and Cancel keeps those
 * corrections; a confirmed edit also turns the sensitivity index into a value and normalises the
 * set. The normaliser tests need no dialog: they change a default set and call
 * NormalizeParameters. The last tests cover the sensitivity mapping and the defaults.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/DocGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKaB.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "tests/TestEnvironment.h"
#include "tests/series/QcmSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::BoxLog;
using seriestest::OnGrid;
using seriestest::SameBits;

// members holds member@control pairs separated by spaces, and its names must be keys of the map
// FillKaB returns. A control id means something only within its dialog: 321 shows sensIndex in row
// 0 but impSensFlags[0] in rows 17 and 28.
struct Row {
    int technique;
    int dialog;
    const char* members;
};

// The expected routing table of series KaB.
const Row kKaBRows[] = {
    {0, 773,
     "initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 "
     "sensIndex@321 initPolarity@436 autoSens@523 finalEOn@1461 auxInputOn@1062 qcmOn@1113"},
    {1, 774,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 "
     "auxInputOn@1062 qcmOn@1113 ocpAsCenterE@1114"},
    {2, 649, "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 654,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321"},
    {4, 776,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062 qcmOn@1113"},
    {5, 633, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 640,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 648, "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 652, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 835,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338 qcmOn@1113"},
    {10, 650,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338"},
    {11, 775,
     "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062 "
     "qcmOn@1113"},
    {12, 725,
     "initE@134 sampleInterval@138 endCurrentRatio@477 runTime@1681 preelectrolysisE@503 holdTime@504 "
     "sensIndex@321 autoSens@523"},
    {13, 641,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 sensIndex@321"},
    {14, 664,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[0]@1409 cycleCounts[1]@466 "
     "cycleCounts[2]@467 cycleCounts[3]@468 cycleCounts[4]@470 cycleCounts[5]@471 highBandCycles[1]@279 "
     "highBandCycles[2]@280 highBandCycles[3]@281 highBandCycles[4]@282 pointsPerDecade[0]@1068 "
     "pointsPerDecade[1]@1071 pointsPerDecade[2]@1072 pointsPerDecade[3]@1073 pointsPerDecade[4]@1074 "
     "pointsPerDecade[5]@1079 pointsPerDecade[6]@1078 pointsPerDecade[7]@1077 pointsPerDecade[8]@1076 "
     "pointsPerDecade[9]@1075 impBias@1338"},
    {15, 777,
     "current1@449 current2@450 highE@149 levelT[2]@1550 lowE@150 levelT[3]@1551 levelT[0]@524 levelT[1]@525 "
     "initPolarity@377 sweepSegments@128 sampleInterval@138 auxInputOn@1062 qcmOn@1113"},
    {16, 517, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138"},
    {17, 643,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impSensFlags[0]@321 impBias@1338"},
    {18, 639,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
     "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {19, 655,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450"},
    {20, 637,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
     "quietTime@139 scalesDuringRun@377 sensIndex@321 openCircuit@450 openCircuit2@452"},
    {21, 712, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138"},
    {22, 638,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 openCircuit@450"},
    {26, 833, "runTime@158 sampleInterval@138 highE@149 lowE@150 qcmOn@1113"},
    {27, 343,
     "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 stepInitE[5]@1090 "
     "stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 stepFinalE[4]@1087 "
     "stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 stepRate[4]@355 "
     "stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 "
     "sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321"},
    {28, 642,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 cycleCounts[0]@465 quietTime@139 "
     "impSensFlags[0]@321 impBias@1338"},
    {29, 651,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
     "stepFinalE[5]@1106 initE@134 segments@128 sampleInterval@1095 quietTime@139 sensIndex@321"},
    {30, 376, "runTime@158 sampleInterval@138"},
    {32, 714,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
     "stepFinalE[5]@1106 segments@128 sampleInterval@1095 highE@149 lowE@150"},
    {33, 656,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 quietTime@139 "
     "scalesDuringRun@377 sensIndex@321"},
    {37, 667, "sampleInterval@138 runTime@158 quietTime@139 sensIndex@321"},
    {38, 728,
     "initE@134 srcInternalDummy@1263 srcSimulation@1531 sampleIntervalUsed@138 frequency@1529 phase@273 "
     "amplitude@154 schemePoints@1530 sensIndex@321 schemeGain[0]@1378 schemeGain[1]@1524 schemeGain[2]@1525 "
     "schemeGain[3]@1526 schemeChannel@1527"},
};

int DialogOf(int technique)
{
    for (const Row& row : kKaBRows) {
        if (row.technique == technique) {
            return row.dialog;
        }
    }
    // Zero stands for "opens no dialog". Within 0 to 38 that holds for 23, 24, 25, 31, 34, 35 and
    // 36; the tests still edit such ids, just without a script.
    return 0;
}

// The position in this list is the sensIndex: 0 is 0.1, 5 is 1e-6, 11 is 1e-12. The mapper tests
// use it in both directions.
const std::array<float, 12> kDecades = {0.1f, 0.01f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};

// The fixture with KaB's own members; the sweep-step scan rates stay slow enough for auxiliary
// recording, which this series checks before the dialog.
std::map<std::string, seriestest::Shown> FillKaB(CParamKaB& set)
{
    using K = seriestest::Shown::Kind;
    // The shared filler comes first, because the step rates it may have set are replaced below
    // together with their expected texts.
    auto shown = seriestest::FillDistinctQcm(set);
    for (int k = 0; k < 6; ++k) {
        // Runs from 0.025 to 0.15. The sweep-step test further down keeps the auxiliary switch at
        // 0.2 and loses it at 0.21, so a faster rate here would change the set before the dialog
        // and break the comparison after Cancel.
        set.stepRate[k] = 0.025f * static_cast<float>(k + 1);
        std::ostringstream text;
        // The stream prints six significant digits by default, so 0.075 appears as such and not
        // with the tail of its single-precision value.
        text << set.stepRate[k];
        shown["stepRate[" + std::to_string(k) + "]"] = {K::Text, text.str()};
    }
    set.schemePoints = 1024;
    shown["schemePoints"] = {K::Text, "1024"};
    set.schemeGain = {1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) {
        shown["schemeGain[" + std::to_string(k) + "]"] = {K::Selection, "", set.schemeGain[k]};
    }
    set.schemeChannel = 1;
    shown["schemeChannel"] = {K::Selection, "", 1};
    set.srcInternalDummy = 1;
    shown["srcInternalDummy"] = {K::Check, "", 1};
    // Zero is the opposite of the default 1, so a box that ignored the set and showed the default
    // would be noticed.
    set.srcSimulation = 0;
    shown["srcSimulation"] = {K::Check, "", 0};
    return shown;
}

TEST(ParamKaBEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    for (const Row& row : kKaBRows) {
        TestDialogs().Reset();
        CParamKaB set;
        const auto shown = FillKaB(set);
        set.technique = row.technique;
        // 0.5 is not a decade, so any conversion of the index during a cancelled edit would alter
        // this member and fail the bit comparison.
        set.sensitivity = 0.5f;  // disagrees with its index
        const CParamKaB before = set;
        TestDialogs().Script(row.dialog, HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, row.members); })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        // Without this check a technique that opened no dialog, and so never compared its
        // controls, would be harder to tell from other failures.
        EXPECT_EQ(TestDialogs().Runs().size(), 1u) << row.technique;
        EXPECT_TRUE(SameBits(set, before)) << row.technique;
    }
}

TEST(ParamKaBEdit, RoutingConversionAndNormalisationForEveryId)
{
    BoxLog log;
    for (int technique = -2; technique <= 46; ++technique) {
        TestDialogs().Reset();
        CParamKaB set;
        set.technique = technique;
        // The last entry of the decade list; the checks below expect 1e-12 from it whether or not
        // the id has a dialog.
        set.sensIndex = 11;
        // Slightly below 0.1, where the normaliser is expected to put it, which shows that it ran
        // for this id.
        set.quietTime = 0.09f;
        set.levelT[2] = 0.005f;  // special step functions drop it even without a dialog
        const int expected = DialogOf(technique);
        if (expected != 0) {
            // Ending with -1 is neither OK nor Cancel. The edit takes it as confirmation, returns
            // 1 and goes on to convert and normalise, so ids with and without a dialog can share
            // the checks below.
            TestDialogs().Script(expected, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // Leaves the test when no dialog or more than one ran, since element 0 is read next.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        EXPECT_EQ(set.sensitivity, 1e-12f) << technique;
        EXPECT_EQ(set.quietTime, 0.1f) << technique;
        // Technique 31 alone clears a step of 0.005; for the other ids the value has to come
        // through unchanged, which also shows that the step rule is tied to the technique.
        EXPECT_EQ(set.levelT[2], technique == 31 ? 0.0f : 0.005f) << technique;
    }
}

// The three arrays share one order, that of the ids in controls below. held is the state before
// the edit, shown what the rules before the dialog leave of it, and afterOk what is left once the
// rules after the dialog have run as well.
struct FlagCase {
    int technique;
    float scanRate;
    float interval;
    std::array<int, 3> held;     // autoSens, auxInputOn, qcmOn as the set holds them
    std::array<int, 3> shown;    // the boxes at open
    std::array<int, 3> afterOk;  // the set after OK
};

TEST(ParamKaBEdit, SwitchLimitsBeforeAndAfterTheDialogAndTheirPriority)
{
    // For techniques 0 and 4 QCM wins after OK when both recordings are on; for 15 the auxiliary
    // input wins; for 1 and 11 both stay. Beyond a limit the switches go before the dialog, as
    // with technique 0 and autoSens, kept at 0.01 V/s and cleared at 0.02. At 0.250005 the
    // auxiliary switch goes before the dialog but QCM not until after OK. Technique 26 keeps QCM
    // at an interval of 0.005 and loses it at 0.004.
    const FlagCase cases[] = {
        {0, 0.02f, 0.001f, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {0, 0.01f, 0.001f, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        {0, 0.1f, 0.01f, {0, 1, 1}, {0, 1, 1}, {0, 0, 1}},
        {0, 0.25f, 0.01f, {0, 1, 1}, {0, 1, 1}, {0, 0, 1}},
        {0, 0.250005f, 0.01f, {0, 1, 1}, {0, 0, 1}, {0, 0, 0}},
        {1, 0.1f, 0.01f, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}},
        {1, 0.3f, 0.01f, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        {4, 0.1f, 0.01f, {0, 1, 1}, {0, 1, 1}, {0, 0, 1}},
        {4, 0.1f, 0.004f, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        {11, 0.1f, 0.01f, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}},
        {11, 0.1f, 0.004f, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        {15, 0.1f, 0.01f, {0, 1, 1}, {0, 1, 1}, {0, 1, 0}},
        {15, 0.1f, 0.002f, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}},
        {15, 0.1f, 0.0004f, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
        {26, 0.1f, 0.004f, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
        {26, 0.1f, 0.005f, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
    };
    const int controls[] = {523, 1062, 1113};
    for (const FlagCase& c : cases) {
        TestDialogs().Reset();
        CParamKaB set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.interval;
        set.runTime = 100.0f;
        set.autoSens = c.held[0];
        set.auxInputOn = c.held[1];
        set.qcmOn = c.held[2];
        TestDialogs().Script(DialogOf(c.technique), HeadlessDialogScript()
                                                        .Run([&](plat::Dialog& d) {
                                                            for (int k = 0; k < 3; ++k) {
                                                                // A box is looked at only if its switch was held,
                                                                // because not every dialog is known to have the
                                                                // three boxes: row 26 names just 1113.
                                                                if (c.held[k] != 0) {
                                                                    EXPECT_EQ(d.Check(controls[k]), c.shown[k])
                                                                        << c.technique << " " << controls[k];
                                                                }
                                                            }
                                                        })
                                                        .PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << c.technique << " " << c.scanRate << " " << c.interval;
        // The extra parentheses are needed: the preprocessor does not see angle brackets or braces
        // as grouping and would split the macro argument at the commas.
        EXPECT_EQ((std::array<int, 3>{set.autoSens, set.auxInputOn, set.qcmOn}), c.afterOk)
            << c.technique << " " << c.scanRate << " " << c.interval;
    }
}

TEST(ParamKaBEdit, ChronopotentiometryKeepsQcmBeforeTheDialogAndClearsItAfter)
{
    // One set serves both halves, and their order matters: Cancel leaves qcmOn at 1 for the second
    // half, whereas OK clears it. The interval 0.002 is long enough for the rule before the dialog
    // to keep the switch; at 0.0004 the table above has it cleared already.
    CParamKaB set;
    set.technique = 15;
    set.sampleInterval = 0.002f;
    set.qcmOn = 1;
    TestDialogs().Script(777, HeadlessDialogScript().ExpectCheck(1113, 1).PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.qcmOn, 1);
    TestDialogs().Script(777, HeadlessDialogScript().ExpectCheck(1113, 1).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.qcmOn, 0);
}

TEST(ParamKaBEdit, CancelKeepsTheCorrectionsMadeBeforeTheDialog)
{
    CParamKaB stripping;
    stripping.technique = 16;
    // The sign is removed before the dialog opens, so control 458 shows 0.001 and the set keeps
    // the positive value although the edit is cancelled. A return of 0 therefore does not promise
    // an untouched set.
    stripping.current1 = -0.001f;
    TestDialogs().Script(517, HeadlessDialogScript().ExpectText(458, "0.001").PressCancel());
    EXPECT_EQ(stripping.EditParameters(), 0);
    EXPECT_EQ(stripping.current1, 0.001f);

    CParamKaB sweep;
    sweep.technique = 0;
    // Above the 0.25 V/s up to which both recordings are still offered, so the two switches are
    // cleared before the dialog and Cancel does not bring them back.
    sweep.scanRate = 0.5f;
    sweep.qcmOn = 1;
    sweep.auxInputOn = 1;
    TestDialogs().Script(773, HeadlessDialogScript().PressCancel());
    EXPECT_EQ(sweep.EditParameters(), 0);
    EXPECT_EQ(sweep.qcmOn, 0);
    EXPECT_EQ(sweep.auxInputOn, 0);
}

TEST(ParamKaBEdit, TheQcmTechniqueRecordsTheCrystal)
{
    // Row 30 has no control for qcmOn, so it is the edit itself that turns the switch on,
    // whichever state it finds.
    for (const int before : {0, 1}) {
        CParamKaB set;
        set.technique = 30;
        set.qcmOn = before;
        TestDialogs().Script(376, HeadlessDialogScript().PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.qcmOn, 1);
    }
}

// The sweep-step dialog carries the auxiliary switch in a word without a control; the scan rates
// and the step sample interval clear it before the dialog and again after OK.
TEST(ParamKaBEdit, TheSweepStepAuxiliaryWordAndItsTwoRules)
{
    struct Case {
        float fastestRate;
        float stepInterval;
        int shown;
        int afterOk;
    };
    // Both limits are still accepted at their edge: 0.2 for the fastest rate and 0.005 for the
    // interval. A rate of 0.21 or an interval of 0.004 is enough to clear the switch before the
    // dialog.
    const Case cases[] = {{0.2f, 0.005f, 1, 1}, {0.21f, 0.005f, 0, 0}, {0.2f, 0.004f, 0, 0}};
    for (const Case& c : cases) {
        CParamKaB set;
        set.technique = 27;
        set.auxInputOn = 1;
        // The fastest rate sits in the second element, so a rule that looked at the first step
        // alone would not pass.
        set.stepRate = {0.1f, c.fastestRate, 0.1f, 0.1f, 0.1f, 0.1f};
        // For technique 27 runTime carries the sample interval of the steps (control 1095), while
        // sampleInterval belongs to control 1094. The rule under test reads runTime.
        set.runTime = c.stepInterval;
        set.sampleInterval = 0.001f;
        TestDialogs().Script(343, HeadlessDialogScript()
                                      .RunAs<CSsf>([&](CSsf& d) { EXPECT_EQ(d.m_auxRecording, c.shown); })
                                      .Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1) << c.fastestRate << " " << c.stepInterval;
        EXPECT_EQ(set.auxInputOn, c.afterOk) << c.fastestRate << " " << c.stepInterval;
    }
    // Here the values are within the limits when the dialog opens. The script turns the word on
    // and types 0.3 into control 352, which is stepRate[1], so only the check after OK can clear
    // the switch.
    CParamKaB edited;
    edited.technique = 27;
    edited.stepRate = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    edited.runTime = 0.01f;
    edited.sampleInterval = 0.001f;
    TestDialogs().Script(343, HeadlessDialogScript()
                                  .RunAs<CSsf>([](CSsf& d) { d.m_auxRecording = 1; })
                                  .SetText(352, "0.3")
                                  .Run(&seriestest::PressOkOrGiveUp));
    EXPECT_EQ(edited.EditParameters(), 1);
    EXPECT_EQ(edited.auxInputOn, 0);
}

TEST(ParamKaBEdit, ChronocoulometryIsToldTheDecadeListAndTheImpedanceWordsTravel)
{
    CParamKaB charge;
    charge.technique = 5;
    charge.sensIndex = 3;
    TestDialogs().Script(633, HeadlessDialogScript()
                                  .RunAs<CCcKiC>([](CCcKiC& d) { EXPECT_EQ(d.m_sensList, 3); })
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 12); })
                                  .Choose(321, 7)
                                  .PressOk());
    EXPECT_EQ(charge.EditParameters(), 1);
    // Entry 7 of the twelve decades is 1e-8, so the choice made in the combo has gone through
    // sensIndex into the value.
    EXPECT_EQ(charge.sensitivity, 1e-8f);

    CParamKaB impedance;
    impedance.technique = 14;
    // Two entries are set so that the dialog members matching positions 1 and 9 can be checked at
    // open. The script then writes 3 to m_sens10, which has to come back at position 3 with the
    // other entries unchanged.
    impedance.impSensFlags = {0, 2, 0, 0, 0, 0, 0, 0, 0, 6};
    impedance.impMeasureMode = 0;
    TestDialogs().Script(664, HeadlessDialogScript()
                                  .RunAs<CImpKiC>([](CImpKiC& d) {
                                      EXPECT_EQ(d.m_sens1k, 2);
                                      EXPECT_EQ(d.m_sens0p00001, 6);
                                      EXPECT_EQ(d.m_ftMode, 0);
                                      d.m_sens10 = 3;
                                  })
                                  .Click(201)
                                  .PressOk());
    EXPECT_EQ(impedance.EditParameters(), 1);
    EXPECT_EQ(impedance.impSensFlags, (std::array<std::int32_t, 10>{0, 2, 0, 3, 0, 0, 0, 0, 0, 6}));
    // The mode started at 0; clicking control 201 before OK is what makes it 1.
    EXPECT_EQ(impedance.impMeasureMode, 1);

    // In these two dialogs control 321 belongs to impSensFlags[0]. Choosing 6 must land there and
    // leave sensIndex at 5, and the sensitivity still follows sensIndex: decade 5 is 1e-6, whereas
    // decade 6 would be 1e-7.
    for (const auto& [technique, dialog] : {std::pair{17, 643}, std::pair{28, 642}}) {
        CParamKaB scan;
        scan.technique = technique;
        scan.sensIndex = 5;
        scan.frequency = 100.0f;
        scan.sampleInterval = 2.0f;
        TestDialogs().Script(dialog, HeadlessDialogScript().Choose(321, 6).PressOk());
        EXPECT_EQ(scan.EditParameters(), 1) << technique;
        EXPECT_EQ(scan.impSensFlags[0], 6) << technique;
        EXPECT_EQ(scan.sensIndex, 5) << technique;
        EXPECT_EQ(scan.sensitivity, 1e-6f) << technique;
    }
}

// ---- Normaliser.

template <class Fill>
CParamKaB Normalised(int technique, Fill fill)
{
    // Starts from the defaults, so a member that fill does not touch still has its default when
    // the normaliser runs. The corrections an edit makes before its dialog are not part of this
    // path, and fill runs after the technique is set.
    CParamKaB set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST(ParamKaBNormalise, CyclicWindowPolarityAndTheFinalPotential)
{
    struct Window {
        float initE, highE, lowE, polarity;
        float expectedHigh, expectedLow, expectedPolarity;
    };
    // With equal limits the initial potential becomes the missing one: 0 with 0.5 and 0.5 gives a
    // window from 0 to 0.5. Starting at or below the lower limit forces polarity 1, at or above
    // the upper one polarity 0, as there is just one way to go. Inside the window the polarity is
    // kept, and reversed limits are swapped without changing it.
    const Window windows[] = {
        {0.0f, 0.5f, 0.5f, 0, 0.5f, 0.0f, 1},  {1.0f, 0.5f, 0.5f, 1, 1.0f, 0.5f, 0},
        {-0.7f, 0.5f, -0.5f, 0, 0.5f, -0.5f, 1}, {0.7f, 0.5f, -0.5f, 1, 0.5f, -0.5f, 0},
        {0.0f, 0.5f, -0.5f, 0, 0.5f, -0.5f, 0}, {0.0f, -0.5f, 0.5f, 1, 0.5f, -0.5f, 1},
    };
    for (const Window& w : windows) {
        const CParamKaB set = Normalised(0, [&](CParamKaB& s) {
            s.initE = w.initE;
            s.highE = w.highE;
            s.lowE = w.lowE;
            s.initPolarity = w.polarity;
        });
        EXPECT_EQ(set.highE, w.expectedHigh) << w.initE << " " << w.highE << " " << w.lowE;
        EXPECT_EQ(set.lowE, w.expectedLow) << w.initE << " " << w.highE << " " << w.lowE;
        EXPECT_EQ(set.initPolarity, w.expectedPolarity) << w.initE << " " << w.highE << " " << w.lowE;
    }
    // With polarity 0 the first sweep heads for -0.5. A final potential of -0.495 is within 5 mV
    // of that limit, so one segment is enough and the separate final potential is switched off. At
    // -0.4 it is 100 mV away, and two segments and the switch remain.
    for (const auto& [finalE, segments, finalEOn] : {std::tuple{-0.495f, 1.0f, 0}, std::tuple{-0.4f, 2.0f, 1}}) {
        const CParamKaB set = Normalised(0, [&](CParamKaB& s) {
            s.highE = 0.5f;
            s.lowE = -0.5f;
            s.initPolarity = 0.0f;
            s.finalEOn = 1;
            s.finalE = finalE;
        });
        EXPECT_EQ(set.segments, segments) << finalE;
        EXPECT_EQ(set.sweepSegments, segments) << finalE;
        EXPECT_EQ(set.finalEOn, finalEOn) << finalE;
    }
    // A single sweep has no room for a separate final potential, so the switch is cleared whatever
    // finalE holds.
    const CParamKaB single = Normalised(0, [](CParamKaB& s) {
        s.sweepSegments = 1.0f;
        s.finalEOn = 1;
    });
    EXPECT_EQ(single.finalEOn, 0);
}

TEST(ParamKaBNormalise, SweepIntervalsWithWarningsTwentyOneToTwentyFour)
{
    // The texts are compared letter by letter, spelling included, so a new wording in the class
    // has to be repeated here.
    const std::string fast = "Minimum sample interval 0.001V when scan rate is greater than 0.001V/s.";
    const std::string half =
        "When scan potential range exceeds 6.5535V, sample interval 0.0005V is not valid. It is adjusted to 0.001V";
    const std::string tenth =
        "When scan potential range exceeds 6.5535V, sample interval 0.00015V is not valid. It is adjusted to 0.0002V";
    const std::string floor = "Minimum sample interval 0.001V, if EQCM or Auxliary channel enabled or Auto sensitivity.";
    struct Case {
        float interval, scanRate, initE, finalE;
        std::array<int, 3> flags;  // autoSens, auxInputOn, qcmOn
        float expected;
        std::vector<std::string> events;
    };
    // From -4 to 3 the range is 7 V, above 6.5535, so 0.0005 becomes 0.001 and 0.0001 becomes
    // 0.0002, with a warning; from -3 to 3 both stay. At 0.1 V/s a short interval rises to 0.001,
    // and if one of the three switches is on the text about the switches appears instead of the
    // one about the rate. Rounding is silent: 0.0015 gives one step of 0.001, 0.00152 gives two,
    // and at 0.0005 V/s 0.0003 becomes 0.0005.
    const Case cases[] = {
        {0.0003f, 0.0005f, 0, 1, {0, 0, 0}, 0.0005f, {}},
        {0.0003f, 0.1f, 0, 1, {0, 0, 0}, 0.001f, {"beep", fast}},
        {0.0005f, 0.001f, -4, 3, {0, 0, 0}, 0.001f, {"beep", half}},
        {0.0001f, 0.001f, -4, 3, {0, 0, 0}, 0.0002f, {"beep", tenth}},
        {0.0005f, 0.001f, -3, 3, {0, 0, 0}, 0.0005f, {}},
        {0.0001f, 0.001f, -3, 3, {0, 0, 0}, 0.0001f, {}},
        {0.0005f, 0.1f, 0, 1, {1, 0, 0}, OnGrid(1, 0.001f), {"beep", floor}},
        {0.0005f, 0.1f, 0, 1, {0, 1, 0}, OnGrid(1, 0.001f), {"beep", floor}},
        {0.0005f, 0.1f, 0, 1, {0, 0, 1}, OnGrid(1, 0.001f), {"beep", floor}},
        {0.0015f, 0.1f, 0, 1, {0, 0, 0}, OnGrid(1, 0.001f), {}},
        {0.00152f, 0.1f, 0, 1, {0, 0, 0}, OnGrid(2, 0.001f), {}},
        {3e-7f, 0.0005f, 0, 1, {0, 0, 0}, 3e-7f, {}},
    };
    for (const Case& c : cases) {
        BoxLog log;
        const CParamKaB set = Normalised(1, [&](CParamKaB& s) {
            s.sampleInterval = c.interval;
            s.scanRate = c.scanRate;
            s.initE = c.initE;
            s.finalE = c.finalE;
            s.autoSens = c.flags[0];
            s.auxInputOn = c.flags[1];
            s.qcmOn = c.flags[2];
        });
        EXPECT_EQ(set.sampleInterval, c.expected) << c.interval << " " << c.scanRate << " " << c.initE;
        // The lists hold beeps and texts in the order they occur, so this also checks that the
        // beep comes before the box and that a single warning is shown.
        EXPECT_EQ(log.events, c.events) << c.interval << " " << c.scanRate << " " << c.initE;
        for (const plat::MessageRequest& box : log.boxes) {
            EXPECT_EQ(box.caption, "Warning");
            EXPECT_EQ(box.icon, plat::MessageIcon::Warning);
        }
    }
}

TEST(ParamKaBNormalise, TheWarningRoutineShowsAnEmptyBoxForAnotherCode)
{
    BoxLog log;
    // 20 lies just below the codes that have a text. The routine does not return early for it: the
    // beep and the box still come, with an empty text.
    CParamKaB::ShowParamWarning(20);
    EXPECT_EQ(log.events, (std::vector<std::string>{"beep", ""}));
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].caption, "Warning");
}

TEST(ParamKaBNormalise, PointBudgetOfMultiPotentialSteps)
{
    // The global is saved here and put back on the last line. The checks in between are EXPECTs,
    // which carry on after a failure; an ASSERT would leave the test early and keep the 0 for
    // later tests.
    const std::int32_t comFast = g_comFast;
    g_comFast = 0;
    struct Case {
        float interval;
        float expected;
        bool box;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.0001 is raised to 512 times itself, about 0.0512, and the box is shown once. 0.1 already
    // fits the budget. Zero and a negative interval stay as they are, without a box. Multiplying a
    // float by a power of two such as 512 is exact here, so the comparison can be strict.
    const Case cases[] = {{0.0001f, 0.0001f * 512.0f, true}, {0.1f, 0.1f, false}, {0.0f, 0.0f, false}, {-0.01f, -0.01f, false}};
    for (const Case& c : cases) {
        BoxLog log;
        const CParamKaB set = Normalised(29, [&](CParamKaB& s) {
            s.levelT = {1, 1, 1, 1, 1, 1};
            s.stepFinalE = {1, 1, 1, 1, 1, 1};
            s.segments = 1000.0f;
            s.sampleInterval = c.interval;
        });
        EXPECT_EQ(set.sampleInterval, c.expected) << c.interval;
        EXPECT_EQ(log.events, c.box ? std::vector<std::string>{"Too many data points. Automatically increase the sample interval."}
                                    : std::vector<std::string>{})
            << c.interval;
    }
    BoxLog log;
    // NaN is tested apart from the table because it does not compare equal to itself. It has to
    // pass through unchanged and without a box, so the budget step must not loop on it.
    EXPECT_TRUE(std::isnan(Normalised(29, [&](CParamKaB& s) { s.sampleInterval = nan; }).sampleInterval));
    EXPECT_TRUE(log.events.empty());
    g_comFast = comFast;
}

TEST(ParamKaBNormalise, GridsTimeBasesImpedanceAndSpecialSteps)
{
    // 0.0037 is 7.4 steps of 0.0005 and lands on 7, which is 0.0035. The long pulse on the next
    // line follows a coarser grid and loses its fraction.
    EXPECT_EQ(Normalised(4, [](CParamKaB& s) { s.pulseWidth = 0.0037f; }).pulseWidth, OnGrid(7, 0.0005f));
    EXPECT_EQ(Normalised(4, [](CParamKaB& s) { s.pulseWidth = 150.7f; }).pulseWidth, 150.0f);

    // Equal frequencies would leave no range to scan, so the upper one moves to ten times the
    // lower, from 100 to 1000. Frequencies in reverse order, tested next, are simply exchanged.
    const CParamKaB equal = Normalised(14, [](CParamKaB& s) {
        s.lowFreq = 100.0f;
        s.highFreq = 100.0f;
    });
    EXPECT_EQ(equal.highFreq, 1000.0f);
    const CParamKaB swapped = Normalised(14, [](CParamKaB& s) {
        s.lowFreq = 10000.0f;
        s.highFreq = 1.0f;
    });
    EXPECT_EQ(swapped.lowFreq, 1.0f);
    EXPECT_EQ(swapped.highFreq, 10000.0f);
    EXPECT_EQ(Normalised(14, [](CParamKaB& s) { s.highFreq = 5000.0f; }).highFreq, 5000.0f);  // no decades here

    struct Timing {
        float frequency, cycles, interval, expected;
    };
    // Ten cycles at 1 Hz take 10 s, so an interval of 1 is raised to 10. At 100 Hz they take 0.1 s
    // and the floor of 2 decides instead: 1 becomes 2. Fractions go down at 2.5 and 2.6 but up at
    // 2.75.
    const Timing timings[] = {{1, 10, 1, 10}, {100, 10, 2.5f, 2}, {100, 10, 2.75f, 3}, {100, 10, 2.6f, 2}, {100, 10, 1, 2}};
    for (const Timing& t : timings) {
        const CParamKaB set = Normalised(17, [&](CParamKaB& s) {
            s.frequency = t.frequency;
            s.cycleCounts[0] = t.cycles;
            s.sampleInterval = t.interval;
            // Shorter than the interval of 10 that the first case ends with; the run time is still
            // expected to stay at 7.
            s.runTime = 7.0f;
        });
        EXPECT_EQ(set.sampleInterval, t.expected) << t.frequency << " " << t.interval;
        EXPECT_EQ(set.runTime, 7.0f) << t.frequency << " " << t.interval;
    }

    for (const int technique : {11, 26}) {
        const CParamKaB set = Normalised(technique, [](CParamKaB& s) {
            s.runTime = 100.0f;
            s.sampleInterval = 20.0f;
        });
        // The interval is limited to a tenth of the run time, so 20 becomes 10 for a run of 100.
        // The expected value divides in double and narrows last, because the comparison allows no
        // rounding difference.
        EXPECT_EQ(set.sampleInterval, static_cast<float>(static_cast<double>(OnGrid(100000, 0.001f)) / 10.0)) << technique;
    }
    // The amplitude may not exceed the rotation rate it modulates, so 550 is cut to 500.
    EXPECT_EQ(Normalised(13, [](CParamKaB& s) {
                  s.rdeRate = 500.0f;
                  s.amplitude = 550.0f;
              }).amplitude,
              500.0f);

    // A step of 0.5 leaves room for 0.495 at most, so 0.498 is cut by the 0.005 margin. A step
    // that is itself just 0.005 long is dropped, and its stepRate entry goes to 0 with it.
    const CParamKaB steps = Normalised(31, [](CParamKaB& s) {
        s.levelT = {1, 0.5f, 1, 0.005f, 1, 1};
        s.stepRate = {0, 0.498f, 0, 0.1f, 0, 0.1f};
    });
    EXPECT_EQ(steps.stepRate[1], 0.495f);
    EXPECT_EQ(steps.levelT[3], 0.0f);
    EXPECT_EQ(steps.stepRate[3], 0.0f);

    // With the auxiliary input on, both hold entries are forced to 0; with it off, a set that is
    // otherwise at its defaults comes out with 100 in both.
    for (const auto& [auxiliary, holds] : {std::pair{1, 0.0f}, std::pair{0, 100.0f}}) {
        const CParamKaB cp = Normalised(15, [&](CParamKaB& s) { s.auxInputOn = auxiliary; });
        EXPECT_EQ(cp.levelT[2], holds) << auxiliary;
        EXPECT_EQ(cp.levelT[3], holds) << auxiliary;
    }
}

// ---- Mapper.

TEST(ParamKaBMappers, DecadesSnappingUp)
{
    for (int index = 0; index < 12; ++index) {
        CParamKaB set;
        set.sensitivity = kDecades[index];
        // A value outside the list, so an index that the mapper failed to write cannot pass for a
        // right one.
        set.sensIndex = -3;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sensitivity, kDecades[index]);
    }
    struct Case {
        float value;
        int index;  // -1: nothing changes
    };
    // A value between two decades goes to the larger: 2e-6 becomes 1e-5 at index 4, and 0.02
    // becomes 0.1 at index 0. A slight excess is tolerated, so 1.0005e-6 still counts as 1e-6.
    // Zero, NaN and 1e-13, which is below the smallest decade, leave the index at 8.
    const Case cases[] = {{2e-6f, 4}, {1.0005e-6f, 5}, {1e-13f, -1}, {0.02f, 0}, {0.0f, -1},
                          {std::numeric_limits<float>::quiet_NaN(), -1}};
    for (const Case& c : cases) {
        CParamKaB set;
        set.sensIndex = 8;
        set.sensitivity = c.value;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, c.index < 0 ? 8 : c.index) << c.value;
        if (c.index >= 0) {
            EXPECT_EQ(set.sensitivity, kDecades[c.index]) << c.value;
        }
    }
    // Index 11 is the last one with a value; 12 and -1 are outside the list and leave the 0.5
    // alone.
    for (const auto& [index, value] : {std::pair{11, 1e-12f}, std::pair{12, 0.5f}, std::pair{-1, 0.5f}}) {
        CParamKaB set;
        // Technique 31 has no dialog, so the edit goes straight to the conversion and needs no
        // script.
        set.technique = 31;
        set.sensIndex = index;
        set.sensitivity = 0.5f;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensitivity, value) << index;
    }
}

TEST(ParamKaBSet, DefaultsAsTheSeriesHasThem)
{
    const CParamKaB set;
    // In kDecades index 4 stands for 1e-5, while the default value is 1e-6. The two agree once a
    // confirmed edit has derived the value from the index, or SensitivityToIndex the index from
    // the value.
    EXPECT_EQ(set.sensIndex, 4);
    EXPECT_EQ(set.sens2Index, 4);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.segments, 2.0f);
    EXPECT_EQ(set.srcSimulation, 1);
    EXPECT_EQ(set.schemePoints, 4096);
    // The array has eleven entries, but row 14 connects controls to the first ten.
    EXPECT_EQ(set.pointsPerDecade, (std::array<std::int32_t, 11>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set.reserved11, 0.5f);
    EXPECT_EQ(set.modelNumber, ModelCatalog::kParamSetModelKaB);
}

}  // namespace
