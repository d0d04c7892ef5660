/*
 * Tests how a CParamKoB record passes through its edit dialogs, its sensitivity mapper and its
 * normaliser. A dialog test fills a record and picks its technique, hands a script to
 * TestDialogs(), then calls EditParameters(), which runs the dialog, so the script has to be in
 * place first; 0 comes back after Cancel and 1 after an accepted edit. Some corrections happen
 * before the dialog opens, and those stay in the record even after Cancel. kRows ties a technique
 * to its dialog and to the field behind each control id, and several tests share it. The mapper
 * and normaliser tests skip the dialogs and call the record directly, the rule table under a
 * pinned value of the global g_maxPoints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKoB.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KoSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;

// Shared by the rows that end in 34. Technique 5 has a text of its own and ends in 44 instead, in
// step with the charge indices 34 to 43 that the tests below accept for its sensIndex but not for
// sens2Index.
constexpr const char* kList = "1.e-001";

// The expected routing of series Ko B, transcribed apart from the set.
const std::vector<kotest::Row> kRows = {
    {0, 520,
     "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
     "initPolarity@436 autoSens@523 auxInputOn@1062 completeCycles@1069 highResADC@1111 e2Scan@203 levelE[1]@522 "
     "differentialE@1257 sens2Index@510",
     kList, 34},
    {1, 524,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062 "
     "highResADC@1111 ocpAsCenterE@1114 e2Scan@203 levelE[1]@522 differentialE@1257 sens2Index@510",
     kList, 34},
    {2, 532,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510",
     kList, 34},
    {3, 386,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321", "",
     0},
    {4, 527,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062 e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510",
     kList, 34},
    {5, 513, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321",
     "1.e-1 A/V", 44},
    {6, 531,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321 e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510",
     kList, 34},
    {7, 533,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510",
     kList, 34},
    {8, 535,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321 e2On@521 e2Scan@538 "
     "levelE[1]@522 sens2Index@510",
     kList, 34},
    {9, 543,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338",
     "", 0},
    {10, 529,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338",
     "", 0},
    {11, 528,
     "initE@134 runTime@158 sampleInterval@138 quietTime@139 sensIndex@321 scalesDuringRun@377 auxInputOn@1062 "
     "highResADC@1111 e2On@521 i2On@523 levelE[1]@522 sens2Index@510",
     kList, 34},
    {12, 136, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504", "", 0},
    {13, 155, "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 "
              "sensIndex@321",
     "", 0},
    {14, 525,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 measTime@278 cycleCounts[1]@466 "
     "cycleCounts[2]@467 cycleCounts[3]@468 cycleCounts[4]@470 cycleCounts[5]@471 impPointsIndex[0]@1068 impBias@1338",
     "", 0},
    {15, 530,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 currentSwitchMode@202 auxInputOn@1062",
     "", 0},
    {16, 517, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138", "", 0},
    {17, 544,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impManualSens[0]@321 impBias@1338",
     "", 0},
    {18, 194,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
     "sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450",
     "", 0},
    {19, 217,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450",
     "", 0},
    {20, 191,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 sweepSegments@128 "
     "quietTime@139 scalesDuringRun@377 sensIndex@321 cleanOpenCircuit[0]@450 cleanOpenCircuit[1]@452",
     "", 0},
    {21, 186, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138", "", 0},
    {22, 193,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 cleanOpenCircuit[0]@450",
     "", 0},
    {26, 446, "runTime@158 sampleInterval@138 highE@149 lowE@150", "", 0},
    {27, 343,
     "stepInitE[0]@1070 stepInitE[5]@1090 stepFinalE[0]@1071 stepFinalE[5]@1091 stepRate[0]@351 stepRate[5]@356 "
     "levelE[0]@1076 levelE[5]@1092 levelT[0]@1072 levelT[5]@1093 initE@134 sampleInterval@1094 runTime@1095 "
     "quietTime@139 sensIndex@321",
     "", 0},
    {28, 545,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 cycleCounts[0]@465 quietTime@139 "
     "impManualSens[0]@321 impBias@1338",
     "", 0},
    {29, 536,
     "levelE[0]@1076 levelE[5]@1092 stepInitE[0]@1094 stepInitE[5]@1105 levelT[0]@1072 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[5]@1106 initE@134 segments@128 sampleInterval@1095 quietTime@139 sensIndex@321",
     "", 0},
    {31, 439,
     "levelE[0]@1076 levelE[5]@1092 levelT[0]@1072 levelT[5]@1093 stepRate[1]@1211 stepRate[3]@1212 "
     "stepRate[5]@1213 initE@134 segments@128 quietTime@139 sensIndex@321",
     "", 0},
    {32, 512,
     "levelE[0]@1076 levelE[5]@1092 stepInitE[0]@1094 stepInitE[5]@1105 levelT[0]@1072 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[5]@1106 segments@128 sampleInterval@1095 highE@149 lowE@150",
     "", 0},
    {33, 515,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 quietTime@139 "
     "sensIndex@321",
     "", 0},
    {35, 587, "initE@531 finalE@522 frequency@157 segments@465", "", 0},
};

// Hands the listed floats to the visitor by reference, so the visitor can overwrite them in place.
// The visitor itself is taken by value: one that counts or records must keep its state behind a
// reference or pointer, or the result is lost with the copy.
template <class Visit>
void ForEachFloat(CParamKoB& s, Visit visit)
{
    // This list is kept by hand. A float member added to the record is not reached by the
    // hostile-value test until its address is added here, and nothing fails to compile as a
    // reminder.
    for (float* member :
         {&s.initE,      &s.finalE,        &s.highE,       &s.lowE,         &s.spareFloat1,     &s.differentialE,
          &s.scanRate,   &s.incrE,         &s.initPolarity, &s.segments,    &s.sweepSegments,   &s.sampleIntervalUsed,
          &s.sampleInterval, &s.sensitivity, &s.sensitivity2, &s.quietTime, &s.pulseWidth,      &s.pulseWidth2,
          &s.sampleWidth, &s.runTime,      &s.pulsePeriod, &s.amplitude,    &s.frequency,       &s.phase,
          &s.endCurrentRatio, &s.preelectrolysisE, &s.holdTime, &s.lowFreq, &s.highFreq,        &s.impParamA,
          &s.measTime,   &s.depositionE,   &s.depositionTime, &s.current1,  &s.current2,        &s.rdeRate,
          &s.spareFloat3}) {
        visit(*member);
    }
    // The braced list compiles only while these tables have one and the same type, because auto*
    // is deduced from a single element type. Giving one table another length would mean a loop of
    // its own for it.
    for (auto* table : {&s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate, &s.spareFloats2,
                        &s.cycleCounts}) {
        for (float& element : *table) {
            visit(element);
        }
    }
}

// ---- Routing.

TEST(ParamKoBEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    kotest::ExpectEveryRowShowsTheSetAndCancelKeepsEveryBit<CParamKoB>(kRows, ModelCatalog::kParamSetModelKo);
}

// The last two arguments are the sensitivities expected for channel 1 and channel 2, in that
// order; they must match the indices named below.
TEST(ParamKoBEdit, RoutingConversionAndNormalisationForEveryId)
{
    // Index 12 is 1e-5 A/V on channel 1 and 27 is 1e-10 A/V on channel 2.
    kotest::ExpectRoutingForEveryId<CParamKoB>(kRows, ModelCatalog::kParamSetModelKo, 1e-5f, 1e-10f);
}

TEST(ParamKoBEdit, DefaultsOfTheRecord)
{
    // Const and untouched by edit or normalisation, so the values seen are the ones the
    // constructor gives. Other tests lean on them: the scale count test, for instance, expects
    // position 2 because scalesDuringRun starts at 3.
    const CParamKoB set;
    // Index and value have to agree from the start. The ladder begins at 0.1 for index 0 and falls
    // in 1-2-5 steps, three indices to a decade, so index 15 is five decades down: 1e-6.
    EXPECT_EQ(set.sensIndex, 15);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.segments, 1.0f);
    EXPECT_EQ(set.cycleCounts[5], 1.0f);
    EXPECT_EQ(set.spareFloat3, 0.5f);
    // The second channel starts on the top rung, index 0, which is 0.1 on the same ladder.
    EXPECT_EQ(set.sens2Index, 0);
    EXPECT_EQ(set.sensitivity2, 0.1f);
}

// Counts are cut where a dialog shows them; the step, modulation and generator rows keep the
// cycles they show (the generator's is a float field: 7.5 stays).
TEST(ParamKoBEdit, CountsAreCutAndTheSegmentsFollowWhereTheRowSaysSo)
{
    // The columns are technique, dialog, the control that kRows gives for initPolarity (436 or
    // 377, 0 where the row routes none), the control for segments (465 or 128, 0 where the row
    // uses sweepSegments instead) and the text expected for the count. A changed control id must
    // therefore be changed both here and in kRows.
    const kotest::CountCase cases[] = {
        {0, 520, 436, 0, "2"},     {2, 532, 0, 0, "2"},       {3, 386, 0, 0, "2"},    {4, 527, 436, 0, "2"},
        {5, 513, 0, 0, "2"},       {15, 530, 377, 0, "2"},    {18, 194, 0, 0, "2"},   {19, 217, 0, 0, "2"},
        {20, 191, 0, 0, "2"},      {13, 155, 0, 465, "7"},    {29, 536, 0, 128, "7"}, {31, 439, 0, 128, "7"},
        {32, 512, 0, 128, "7"},    {33, 515, 0, 128, "7"},    {35, 587, 0, 465, "7.5"},
    };
    kotest::ExpectCountsCut<CParamKoB>(cases);
}

// ---- The sweep rule.

// Automatic sensitivity needs at most 5.001 points per volt of rate before the dialog and 10.001
// after it: a box checked again at 6 points survives, at 20 points it does not.
TEST(ParamKoBEdit, AutomaticSensitivityIsClearedBeforeAtFiveAndAfterAtTenPointsPerVolt)
{
    // With the interval fixed at 0.001 the ratio that decides is scanRate / 0.001: 0.006 gives 6,
    // which is over 5.001 but under 10.001, and 0.02 gives 20, which is over both. afterOk is the
    // autoSens expected once the box has been checked again and accepted.
    struct Case {
        int technique;
        int dialog;
        float scanRate;
        int afterOk;
    };
    const Case cases[] = {{0, 520, 0.006f, 1}, {0, 520, 0.02f, 0}, {1, 524, 0.006f, 1}, {1, 524, 0.02f, 0}};
    for (const Case& c : cases) {
        CParamKoB set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = 0.001f;
        set.autoSens = 1;
        // The box already opens unchecked although autoSens was stored as 1, so the clearing
        // happens before the controls are filled. Cancel does not bring the flag back, as the
        // check of autoSens below shows.
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectCheck(523, 0).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.autoSens, 0) << c.scanRate;
        // Runs on the record the cancelled edit left behind. The box is now unchecked, so a single
        // click turns it on and the check after the dialog alone decides whether it stays.
        TestDialogs().Script(c.dialog, HeadlessDialogScript().Click(523).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.autoSens, c.afterOk) << c.technique << " " << c.scanRate;
    }
}

// With the auxiliary signal at 0.4 V/s the dialog shows the half millivolt while the set holds
// 1 mV (after Cancel and after OK); at 0.6 V/s the signal is off and the interval untouched.
TEST(ParamKoBEdit, TheAuxiliarySignalNeedsHalfAVoltPerSecondAndAMillivoltPerPoint)
{
    // Techniques 0 and 1 follow the same rule through different dialogs, so both run the full
    // sequence: a slow scan with Cancel, then OK, and a fast scan with Cancel, then OK.
    for (const int technique : {0, 1}) {
        const int dialog = technique == 0 ? 520 : 524;
        CParamKoB set;
        set.technique = technique;
        set.auxInputOn = 1;
        set.scanRate = 0.4f;
        set.sampleInterval = 0.0005f;
        // The text is expected to be the uncorrected 0.0005 while the record ends at 0.001. The
        // raise to 1 mV must therefore come without the field being refreshed; correcting the
        // interval before the text is written would break this check.
        TestDialogs().Script(dialog,
                             HeadlessDialogScript().ExpectText(138, "0.0005").ExpectCheck(1062, 1).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.sampleInterval, 0.001f);
        EXPECT_EQ(set.auxInputOn, 1);

        // The short interval is typed again, so the value read back from the control, and not just
        // the stored one, has to be raised to 1 mV.
        TestDialogs().Script(dialog, HeadlessDialogScript().SetText(138, "0.0005").PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        // After OK the expected value is written as one step of the 1 mV grid. The comparisons are
        // exact, so the expectation has to be formed with the same arithmetic as the stored float.
        EXPECT_EQ(set.sampleInterval, OnGrid(1, 0.001f)) << technique;
        EXPECT_EQ(set.auxInputOn, 1);

        // A fresh record, because the slow one now holds 0.001 and could no longer show that a
        // fast scan leaves 0.0005 alone.
        CParamKoB fast;
        fast.technique = technique;
        fast.auxInputOn = 1;
        fast.scanRate = 0.6f;
        fast.sampleInterval = 0.0005f;
        TestDialogs().Script(dialog, HeadlessDialogScript().ExpectCheck(1062, 0).PressCancel());
        EXPECT_EQ(fast.EditParameters(), 0);
        EXPECT_EQ(fast.auxInputOn, 0);
        EXPECT_EQ(fast.sampleInterval, 0.0005f);

        // Checks the box by hand at 0.6 V/s. The signal has to be dropped a second time on return,
        // since clearing it only before the dialog would let the user switch it back on.
        TestDialogs().Script(dialog, HeadlessDialogScript().Click(1062).PressOk());
        EXPECT_EQ(fast.EditParameters(), 1);
        EXPECT_EQ(fast.auxInputOn, 0) << technique;
    }
}

// The converter returned on: kept at 0.4 V/s with electrode 2 off, cleared in the three other
// modes; cleared in every mode at 0.6 V/s.
TEST(ParamKoBEdit, TheConverterNeedsASlowScanAndSlowerWithElectrodeTwo)
{
    struct Case {
        int technique;
        int dialog;
        float scanRate;
        int modeButton;  // 201 Off, 202 Constant E, 203 Scan, 204 Diff Scan
        int highResADC;
    };
    const Case cases[] = {
        {0, 520, 0.4f, 201, 1}, {0, 520, 0.4f, 202, 0}, {0, 520, 0.4f, 203, 0}, {0, 520, 0.4f, 204, 0},
        {0, 520, 0.6f, 201, 0}, {0, 520, 0.6f, 202, 0}, {1, 524, 0.4f, 201, 1}, {1, 524, 0.4f, 204, 0},
        {1, 524, 0.6f, 201, 0},
    };
    for (const Case& c : cases) {
        CParamKoB set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        // Starting in scan mode gives each button something to prove: 201 has to clear a flag that
        // is set, and 202 and 204 have to replace it with another one.
        set.e2Scan = 1;
        // The mode button is clicked before the converter box, so the rule is judged on the mode
        // as it stands when the dialog returns, not on the stored scan mode.
        TestDialogs().Script(c.dialog, HeadlessDialogScript().Click(c.modeButton).Click(1111).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.highResADC, c.highResADC) << c.technique << " " << c.scanRate << " " << c.modeButton;
        // The three flags exclude each other. The sum is 0 for Off and 1 for the other buttons; a
        // 2 would mean that the scan flag set above outlived the choice of another mode.
        EXPECT_EQ(set.e2On + set.e2Scan + set.e2OffsetScan, c.modeButton == 201 ? 0 : 1);
    }
}

// ---- The interval rule and the i-t converter.

TEST(ParamKoBEdit, TheAuxiliarySignalNeedsItsSampleIntervalBeforeAndAfterTheDialog)
{
    // The interval is kept as text because the first half parses it into the record and the second
    // half types it into control 138, so both halves judge the same decimal number. The cases sit
    // just under and at the limit: 0.004 and 0.005 for techniques 4 and 11, 0.0004 and 0.0005 for
    // 15.
    struct Case {
        int technique;
        int dialog;
        const char* interval;
        int kept;
    };
    const Case cases[] = {
        {4, 527, "0.004", 0},    {4, 527, "0.005", 1},    {11, 528, "0.004", 0},
        {11, 528, "0.005", 1},   {15, 530, "0.0004", 0}, {15, 530, "0.0005", 1},
    };
    for (const Case& c : cases) {
        CParamKoB set;
        set.technique = c.technique;
        set.auxInputOn = 1;
        set.sampleInterval = std::stof(c.interval);
        // Checks the rule on the stored values: with too short an interval the box opens
        // unchecked, and the record keeps the signal off after Cancel.
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectCheck(1062, c.kept).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.auxInputOn, c.kept) << c.technique << " " << c.interval;

        // Storing the signal off and the interval at 0.1 takes the opening check out of play. The
        // click then turns the signal on, and only the interval typed into 138 can turn it off
        // again after OK.
        set.auxInputOn = 0;
        set.sampleInterval = 0.1f;
        TestDialogs().Script(c.dialog, HeadlessDialogScript().SetText(138, c.interval).Click(1062).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.auxInputOn, c.kept) << c.technique << " " << c.interval << " after OK";
    }
}

// The chronopotentiometry limit is a hair lower after the dialog: 0.00049995 s passes the
// returned check (0.0004999) but not the stored one (0.00049999).
TEST(ParamKoBEdit, ChronopotentiometryChecksTheStoredIntervalAHairHigher)
{
    CParamKoB set;
    set.technique = 15;
    set.auxInputOn = 1;
    set.sampleInterval = 0.00049995f;
    // Control 138 is left alone, so the outcome turns on the two limits and not on a new interval.
    // The box opens unchecked, is clicked on, and has to stay on; one shared limit for both checks
    // would fail either the first or the last expectation.
    TestDialogs().Script(530, HeadlessDialogScript().ExpectCheck(1062, 0).Click(1062).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.auxInputOn, 1);
}

TEST(ParamKoBEdit, TheITConverterNeedsTwoMillisecondsAndMoreWithTheSecondCurrent)
{
    // The rows bracket two limits. Without the second current 0.0015 s fails and 0.0025 s passes;
    // with it 0.0025 s fails as well and 0.004 s passes. value repeats the text as a float literal
    // for the exact comparison.
    struct Case {
        const char* interval;
        float value;
        bool secondCurrent;
        int highResADC;
    };
    const Case cases[] = {
        {"0.0025", 0.0025f, true, 0},
        {"0.0025", 0.0025f, false, 1},
        {"0.0015", 0.0015f, true, 0},
        {"0.0015", 0.0015f, false, 0},
        {"0.004", 0.004f, true, 1},
    };
    for (const Case& c : cases) {
        CParamKoB set;
        set.technique = 11;
        // Stored as the opposite of what the case wants, so that the single click on 523 below
        // brings it to the wanted state.
        set.i2On = c.secondCurrent ? 0 : 1;  // the dialog's choice counts, not the stored one
        // The normaliser caps the i-t interval at a tenth of the run time. At 100 s that cap is 10
        // s, far above these intervals, so it cannot alter them.
        set.runTime = 100.0f;
        HeadlessDialogScript script;
        // In this dialog 523 is the box for i2On, whereas in dialogs 520 and 524 the same id is
        // autoSens. An id has a meaning only together with its dialog, so take it from the
        // matching row of kRows.
        script.SetText(138, c.interval).Click(1111).Click(523);
        TestDialogs().Script(528, script.PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.i2On, c.secondCurrent ? 1 : 0);
        EXPECT_EQ(set.highResADC, c.highResADC) << c.interval << " " << c.secondCurrent;
        EXPECT_EQ(set.sampleInterval, c.value);
        // The interval in use has to follow the accepted one; a record that updated only
        // sampleInterval would carry two different values after the edit.
        EXPECT_EQ(set.sampleIntervalUsed, c.value);
    }
}

// The scale count shows as its combo position less 1 and comes back plus 1.
TEST(ParamKoBEdit, TheScaleCountShowsLessOneAndComesBackPlusOne)
{
    // These techniques route scalesDuringRun to control 377. The same id is initPolarity in the
    // dialog of technique 15. RowOf is dereferenced at once, so a technique added here needs a row
    // in kRows.
    for (const int technique : {11, 18, 19, 20}) {
        const int dialog = kotest::RowOf(kRows, technique)->dialog;
        CParamKoB set;
        set.technique = technique;
        set.sweepSegments = 20.0f;  // the pulse amperometries take at least 10 cycles
        set.levelT.fill(1.0f);      // and pulses of at most 32 s
        // The default count of 3 opens as position 2. Choosing position 0 must come back as 1, so
        // an accepted edit cannot store a count of 0 from the first entry.
        TestDialogs().Script(dialog, HeadlessDialogScript().ExpectSelection(377, 2).Choose(377, 0).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.scalesDuringRun, 1) << technique;
    }
}

TEST(ParamKoBEdit, TheStrippingCurrentGoesInAsItsMagnitudeAndStaysSoAfterCancel)
{
    CParamKoB set;
    set.technique = 16;
    set.current1 = -1e-5f;
    // Parses the shown text back to a float instead of comparing strings, so the check is on sign
    // and value and does not depend on how the number is formatted.
    TestDialogs().Script(517, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(std::stof(d.Text(458)), 1e-5f); })
                                  .PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.current1, 1e-5f);
}

// ---- Index -> value after an accepted edit; the charge ranges of chronocoulometry.

TEST(ParamKoBEdit, ChargeIndexGivesItsValueAndIndicesBeyondTheListsKeepTheValue)
{
    seriestest::PermissiveUi ui;
    struct Case {
        int sensIndex;
        int sens2Index;
        float sensitivity;
        float sensitivity2;
    };
    // Channel 1 takes 0 to 43 here, with the charges from 34 on: 40 is the seventh charge, 1e-8.
    // Channel 2 stops at 33, which is 1e-12. The last two rows go one past each end, 44 and 34
    // above and -1 below, and must leave both values as they were.
    const Case cases[] = {{40, 0, 1e-8f, 0.1f}, {34, 33, 1e-6f, 1e-12f}, {43, 1, 1e-9f, 0.05f},
                          {44, 34, 0.5f, 0.25f}, {-1, -1, 0.5f, 0.25f}};
    for (const Case& c : cases) {
        CParamKoB set;
        set.technique = 5;
        // Neither 0.5 nor 0.25 is a rung of the ladder, which starts at 0.1, so a value left alone
        // cannot be mistaken for one that was looked up.
        set.sensitivity = 0.5f;
        set.sensitivity2 = 0.25f;
        set.sensIndex = c.sensIndex;
        set.sens2Index = c.sens2Index;
        // Ends the dialog with -1 instead of pressing OK. EditParameters() still counts this as
        // accepted and returns 1, so the step from index to value runs on the index stored above,
        // out of range or not, and sensIndex itself stays as it was.
        TestDialogs().Script(513, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensitivity, c.sensitivity) << c.sensIndex;
        EXPECT_EQ(set.sensitivity2, c.sensitivity2) << c.sens2Index;
        EXPECT_EQ(set.sensIndex, c.sensIndex);
    }
    TestDialogs().Reset();
}

TEST(ParamKoBMapper, EveryRungOfBothChannelsRoundTrips)
{
    const auto& rungs = kotest::kOneTwoFiveRungs;
    // The index field, the value field and the mapper go in as member pointers, so both channels
    // run through the same check and differ in these three arguments alone.
    kotest::ExpectEveryRungRoundTrips<CParamKoB>(rungs, &CParamKoB::sensIndex, &CParamKoB::sensitivity,
                                                 &CParamKoB::SensitivityToIndex1, 30);
    kotest::ExpectEveryRungRoundTrips<CParamKoB>(rungs, &CParamKoB::sens2Index, &CParamKoB::sensitivity2,
                                                 &CParamKoB::SensitivityToIndex2, 30);
}

TEST(ParamKoBMapper, ChronocoulometryKeepsEveryChargeIndexAndTakesItsValue)
{
    // In index order from 34: index 34 is charges[0], 1e-6, and index 43 is charges[9], 1e-9. The
    // order must not change, because the loop below finds the expected value by subtracting 34.
    const float charges[] = {1e-6f, 5e-7f, 2e-7f, 1e-7f, 5e-8f, 2e-8f, 1e-8f, 5e-9f, 2e-9f, 1e-9f};
    for (int index = 34; index <= 43; ++index) {
        CParamKoB set;
        set.technique = 5;
        set.sensIndex = index;
        // A value that fits no charge. For technique 5 the index wins: it is kept and the value is
        // overwritten from it, the reverse of the usual direction from value to index.
        set.sensitivity = 0.07f;
        set.SensitivityToIndex1();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sensitivity, charges[index - 34]) << index;

        // Any other technique snaps the value onto the ladder and never gives a charge index.
        set.technique = 4;
        // The record still carries a charge index when the technique changes, and it must not
        // survive. 0.07 is closer to 0.05 than to 0.1 yet goes to index 0 and 0.1, so the mapper
        // takes the rung above and not the nearest one.
        set.sensitivity = 0.07f;
        set.SensitivityToIndex1();
        EXPECT_EQ(set.sensIndex, 0);
        EXPECT_EQ(set.sensitivity, 0.1f);
    }
    // 5e-13 lies under the last rung, 1e-12. The mapper then leaves both fields alone, so index 9
    // and the value do not agree afterwards; callers cannot count on a matching pair for such
    // input.
    CParamKoB below;
    below.sensitivity = 5e-13f;
    below.sensIndex = 9;
    below.SensitivityToIndex1();
    EXPECT_EQ(below.sensIndex, 9);
    EXPECT_EQ(below.sensitivity, 5e-13f);
}

// ---- Normaliser.

struct NormaliseCase {
    // Printed when the case fails. It is the one clue to which entry broke, so keep it distinct.
    const char* what;
    // Writes just the fields the rule needs; the others keep the record's defaults, so a changed
    // default can alter the outcome of a case. Being a plain function pointer, it takes a lambda
    // without captures only.
    void (*set)(CParamKoB&);
    // Looks at the record after NormalizeParameters() and has no access to the input, so the
    // expected numbers are spelled out or rebuilt from fields the rule leaves in a known state.
    bool (*holds)(const CParamKoB&);
};

// Direction matters in the small steps. Under 1 mV a sweep interval goes up, 0.0003 to 0.0005 and
// 0.0007 to 0.001, while a staircase increment goes down, 0.0003 to 0.0002 and 0.0007 to 0.0005.
// From 1 mV on the interval goes to the nearest millivolt, so 0.0016 gives 0.002, but the
// increment is cut, so 0.0015 gives 0.001. For technique 19 with an increment, polarity comes from
// finalE against levelE[2], and initE has no say.
const NormaliseCase kNormaliseCases[] = {
    {"CV limits swapped, polarity kept",
     [](CParamKoB& s) { s.technique = 0; s.initE = 0.5f; s.highE = 0.2f; s.lowE = 0.8f; s.initPolarity = 1.0f; },
     [](const CParamKoB& s) { return s.highE == 0.8f && s.lowE == 0.2f && s.initPolarity == 1.0f; }},
    {"CV initial above the limits",
     [](CParamKoB& s) { s.technique = 0; s.initE = 1.0f; s.highE = 0.2f; s.lowE = 0.8f; s.initPolarity = 1.0f; },
     [](const CParamKoB& s) { return s.highE == 1.0f && s.initPolarity == 0.0f; }},
    {"CA initial at the low limit",
     [](CParamKoB& s) { s.technique = 4; s.initE = -0.2f; s.highE = 0.5f; s.lowE = -0.2f; },
     [](const CParamKoB& s) { return s.initPolarity == 1.0f; }},
    {"LSV window falling",
     [](CParamKoB& s) { s.technique = 1; s.initE = 0.2f; s.finalE = -0.3f; s.initPolarity = 1.0f; },
     [](const CParamKoB& s) { return s.highE == 0.2f && s.lowE == -0.3f && s.initPolarity == 0.0f; }},
    {"SWV window rising", [](CParamKoB& s) { s.technique = 8; s.initE = -0.3f; s.finalE = 0.2f; },
     [](const CParamKoB& s) { return s.highE == 0.2f && s.lowE == -0.3f && s.initPolarity == 1.0f; }},
    {"id 23 window equal",
     [](CParamKoB& s) {
         // Technique 23 has no row in kRows, so this is its test here. With both ends equal the
         // window does not count as rising, and the polarity of 1 set below has to fall to 0.
         s.technique = 23;
         s.initE = 0.2f;
         s.finalE = 0.2f;
         s.initPolarity = 1.0f;
     },
     [](const CParamKoB& s) { return s.highE == 0.2f && s.lowE == 0.2f && s.initPolarity == 0.0f; }},
    {"CP limits ordered", [](CParamKoB& s) { s.technique = 15; s.highE = -0.5f; s.lowE = 0.5f; },
     [](const CParamKoB& s) { return s.highE == 0.5f && s.lowE == -0.5f; }},
    {"potentials and quiet time",
     [](CParamKoB& s) {
         // Potentials go to the nearest millivolt on both sides of zero: 0.1234 becomes 123 steps
         // and -0.1236 becomes -124, while 0.0005 and -0.0005 move outward to 1 and -1. Quiet time
         // uses steps of 0.1 s, and 2.05 ends at 20 of them because the float lies just under
         // 2.05.
         s.technique = 26;
         s.initE = 0.1234f;
         s.finalE = -0.1236f;
         s.highE = 0.0005f;
         s.lowE = -0.0005f;
         s.quietTime = 2.05f;
         // The counterpart to the fields above: a level potential of this technique is not put on
         // the grid and must come back as exactly 0.1234f.
         s.levelE[0] = 0.1234f;
     },
     [](const CParamKoB& s) {
         return s.initE == OnGrid(123, 0.001f) && s.finalE == OnGrid(-124, 0.001f) && s.highE == OnGrid(1, 0.001f) &&
                s.lowE == OnGrid(-1, 0.001f) && s.quietTime == OnGrid(20, 0.1f) && s.levelE[0] == 0.1234f;
     }},
    {"CV auxiliary clears every electrode-2 mode",
     [](CParamKoB& s) { s.technique = 0; s.auxInputOn = 1; s.e2On = 1; s.e2Scan = 1; s.e2OffsetScan = 1; },
     [](const CParamKoB& s) { return s.e2On == 0 && s.e2Scan == 0 && s.e2OffsetScan == 0; }},
    {"CA auxiliary clears electrode 2", [](CParamKoB& s) { s.technique = 4; s.auxInputOn = 1; s.e2Scan = 1; },
     [](const CParamKoB& s) { return s.e2Scan == 0; }},
    {"DPV keeps electrode 2 with the auxiliary word",
     [](CParamKoB& s) { s.technique = 6; s.auxInputOn = 1; s.e2On = 1; },
     [](const CParamKoB& s) { return s.e2On == 1; }},
    {"IT auxiliary clears the second current only",
     [](CParamKoB& s) { s.technique = 11; s.auxInputOn = 1; s.i2On = 1; s.e2On = 1; },
     [](const CParamKoB& s) { return s.i2On == 0 && s.e2On == 1; }},
    {"SSF with electrode 2",
     [](CParamKoB& s) { s.technique = 27; s.e2On = 1; s.stepRate[2] = 8.0f; s.runTime = 0.0001f; },
     [](const CParamKoB& s) { return s.stepRate[2] == 5.0f && s.runTime == 0.0002f; }},
    {"SSF without electrode 2",
     [](CParamKoB& s) { s.technique = 27; s.stepRate[2] = 8.0f; s.runTime = 0.0001f; },
     [](const CParamKoB& s) { return s.stepRate[2] == 8.0f && s.runTime == 0.0001f; }},
    {"STEP interval floor", [](CParamKoB& s) { s.technique = 29; s.sampleInterval = 0.0001f; },
     [](const CParamKoB& s) { return s.sampleInterval == 0.0002f; }},
    {"CV interval 0.0003", [](CParamKoB& s) { s.technique = 0; s.sampleInterval = 0.0003f; },
     [](const CParamKoB& s) { return s.sampleInterval == 0.0005f; }},
    {"LSV interval 0.00015", [](CParamKoB& s) { s.technique = 1; s.sampleInterval = 0.00015f; },
     [](const CParamKoB& s) { return s.sampleInterval == 0.0002f; }},
    {"CV interval 0.0007", [](CParamKoB& s) { s.technique = 0; s.sampleInterval = 0.0007f; },
     [](const CParamKoB& s) { return s.sampleInterval == 0.001f; }},
    {"CV interval 0.0016", [](CParamKoB& s) { s.technique = 0; s.sampleInterval = 0.0016f; },
     [](const CParamKoB& s) { return s.sampleInterval == OnGrid(2, 0.001f); }},
    {"CV interval 0.0025", [](CParamKoB& s) { s.technique = 0; s.sampleInterval = 0.0025f; },
     [](const CParamKoB& s) { return s.sampleInterval == OnGrid(2, 0.001f); }},
    {"CV interval 4e-7", [](CParamKoB& s) { s.technique = 0; s.sampleInterval = 4e-7f; },
     [](const CParamKoB& s) { return s.sampleInterval == 4e-7f; }},
    {"SCV increment 0.0003", [](CParamKoB& s) { s.technique = 2; s.incrE = 0.0003f; },
     [](const CParamKoB& s) { return s.incrE == 0.0002f; }},
    {"SCV increment 0.0007", [](CParamKoB& s) { s.technique = 2; s.incrE = 0.0007f; },
     [](const CParamKoB& s) { return s.incrE == 0.0005f; }},
    {"SCV increment 0.0015", [](CParamKoB& s) { s.technique = 2; s.incrE = 0.0015f; },
     [](const CParamKoB& s) { return s.incrE == OnGrid(1, 0.001f); }},
    {"SCV increment 0.004", [](CParamKoB& s) { s.technique = 2; s.incrE = 0.004f; },
     [](const CParamKoB& s) { return s.incrE == OnGrid(4, 0.001f); }},
    {"SCV sampling width half the period",
     [](CParamKoB& s) { s.technique = 2; s.pulsePeriod = 0.025f; s.sampleWidth = 0.02495f; },
     [](const CParamKoB& s) { return s.sampleWidth == static_cast<float>(static_cast<double>(s.pulsePeriod) / 2.0); }},
    {"CA width 0.25", [](CParamKoB& s) { s.technique = 4; s.pulseWidth = 0.25f; },
     [](const CParamKoB& s) { return s.pulseWidth == OnGrid(250, 0.001f); }},
    {"CA width 0.0037", [](CParamKoB& s) { s.technique = 4; s.pulseWidth = 0.0037f; },
     [](const CParamKoB& s) { return s.pulseWidth == OnGrid(7, 0.0005f); }},
    {"CC width 0.00015", [](CParamKoB& s) { s.technique = 5; s.pulseWidth = 0.00015f; },
     [](const CParamKoB& s) { return s.pulseWidth == OnGrid(1, 0.0001f); }},
    {"CC width 123.7", [](CParamKoB& s) { s.technique = 5; s.pulseWidth = 123.7f; },
     [](const CParamKoB& s) { return s.pulseWidth == 123.0f; }},
    {"DPV timing",
     [](CParamKoB& s) { s.technique = 6; s.pulsePeriod = 0.2f; s.pulseWidth = 0.15f; s.sampleWidth = 0.1f; },
     [](const CParamKoB& s) {
         // The limits build on each other, so their order counts. The period goes to the grid
         // first, 200 steps of 1 ms; the width of 0.15 is cut to half of that, 0.1; the sampling
         // width of 0.1 is then cut to half of the new width, 0.05. Taking the sampling width
         // first would leave it at 0.075. Halves are formed in double and narrowed once, to match
         // the stored float exactly.
         return s.pulseWidth == static_cast<float>(static_cast<double>(OnGrid(200, 0.001f)) / 2.0) &&
                s.sampleWidth == static_cast<float>(static_cast<double>(s.pulseWidth) / 2.0) &&
                s.pulsePeriod == OnGrid(200, 0.001f);
     }},
    {"NPV period raised",
     [](CParamKoB& s) { s.technique = 7; s.pulsePeriod = 0.1f; s.pulseWidth = 0.05f; s.sampleWidth = 0.0499f; },
     [](const CParamKoB& s) {
         // Here the period gives way and not the widths: 0.05 + 0.0499 + 0.0025 is 0.1024, so the
         // period of 0.1 is raised to that. The sum is formed in double from the float fields and
         // narrowed at the end, because the comparison is exact.
         const double least = static_cast<double>(s.pulseWidth) + static_cast<double>(s.sampleWidth) +
                              static_cast<double>(0.0025f);
         return s.sampleWidth == 0.0499f && s.pulsePeriod == static_cast<float>(least);
     }},
    {"DNPV widths a third",
     [](CParamKoB& s) {
         s.technique = 22;
         s.pulsePeriod = 0.2f;
         s.pulseWidth = 0.1f;
         s.pulseWidth2 = 0.1f;
     },
     [](const CParamKoB& s) {
         // Both widths start at 0.1, half of the period, and are cut to the same third, about
         // 0.0667. The third is taken from the period after it has gone to the grid, not from the
         // raw 0.2.
         const float third = static_cast<float>(static_cast<double>(OnGrid(200, 0.001f)) / 3.0);
         return s.pulseWidth == third && s.pulseWidth2 == third;
     }},
    {"ACV increment grid", [](CParamKoB& s) { s.technique = 9; s.incrE = 0.0037f; },
     [](const CParamKoB& s) { return s.incrE == OnGrid(3, 0.001f); }},
    {"IT run time and interval", [](CParamKoB& s) { s.technique = 11; s.runTime = 400.0f; s.sampleInterval = 50.0f; },
     [](const CParamKoB& s) { return s.sampleInterval == static_cast<float>(static_cast<double>(s.runTime) / 10.0); }},
    {"BE interval and time", [](CParamKoB& s) { s.technique = 12; s.sampleInterval = 0.126f; s.holdTime = 2.6f; },
     [](const CParamKoB& s) { return s.sampleInterval == OnGrid(13, 0.01f) && s.holdTime == 3.0f; }},
    {"HMV amplitude within rotation", [](CParamKoB& s) { s.technique = 13; s.rdeRate = 500.0f; s.amplitude = 600.0f; },
     [](const CParamKoB& s) { return s.amplitude == 500.0f; }},
    {"IMP swapped", [](CParamKoB& s) { s.technique = 14; s.lowFreq = 10000.0f; s.highFreq = 100.0f; },
     [](const CParamKoB& s) { return s.lowFreq == 100.0f && s.highFreq == 10000.0f; }},
    {"IMP equal", [](CParamKoB& s) { s.technique = 14; s.lowFreq = 50.0f; s.highFreq = 50.0f; },
     [](const CParamKoB& s) { return s.highFreq == 1000.0f && s.lowFreq == 10.0f; }},
    {"IMP top", [](CParamKoB& s) { s.technique = 14; s.lowFreq = 1.0f; s.highFreq = 20000.0f; },
     [](const CParamKoB& s) { return s.highFreq == 100000.0f && s.lowFreq == 1.0f; }},
    {"IMPT cycles at 1 Hz",
     [](CParamKoB& s) { s.technique = 17; s.frequency = 1.0f; s.cycleCounts[0] = 10.0f; s.sampleInterval = 2.0f; },
     [](const CParamKoB& s) { return s.sampleInterval == 10.0f; }},
    {"IMPT floor at 100 Hz", [](CParamKoB& s) { s.technique = 17; s.frequency = 100.0f; s.sampleInterval = 2.0f; },
     [](const CParamKoB& s) { return s.sampleInterval == 5.0f; }},
    {"IMPT whole seconds", [](CParamKoB& s) { s.technique = 17; s.frequency = 100.0f; s.sampleInterval = 7.7f; },
     [](const CParamKoB& s) { return s.sampleInterval == 8.0f && s.runTime == 400.0f; }},
    {"IMPT frequency 0 raises nothing",
     [](CParamKoB& s) {
         // Without a positive frequency there is no cycle time, and the 5 s floor seen at 100 Hz
         // does not apply either. So 2.7 is just rounded to whole seconds and ends at 3, under
         // that floor.
         s.technique = 17;
         s.frequency = 0.0f;
         s.sampleInterval = 2.7f;
     },
     [](const CParamKoB& s) { return s.sampleInterval == 3.0f; }},
    {"IMPT negative frequency raises nothing",
     [](CParamKoB& s) { s.technique = 17; s.frequency = -5.0f; s.sampleInterval = 2.2f; },
     [](const CParamKoB& s) { return s.sampleInterval == 2.0f; }},
    {"TPA polarity up",
     [](CParamKoB& s) { s.technique = 19; s.incrE = 0.01f; s.finalE = 0.5f; s.levelE[2] = 0.2f; s.initE = 0.6f; },
     [](const CParamKoB& s) { return s.initPolarity == 1.0f; }},
    {"TPA polarity down",
     [](CParamKoB& s) { s.technique = 19; s.incrE = 0.01f; s.finalE = 0.1f; s.levelE[2] = 0.2f; s.initE = -0.6f; },
     [](const CParamKoB& s) { return s.initPolarity == 0.0f; }},
    {"TPA without increment keeps the window's polarity",
     [](CParamKoB& s) { s.technique = 19; s.incrE = 0.0f; s.finalE = 0.1f; s.levelE[2] = 0.2f; s.initE = -0.6f; },
     [](const CParamKoB& s) { return s.initPolarity == 1.0f; }},
    {"SSTEP widths and times",
     [](CParamKoB& s) {
         // A sampled width must end at least 0.005 s before its step does: 0.498 in a step of 0.5
         // s is cut to 0.495. A step of zero length takes its width down to 0 with it, and a step
         // time of 0.005 s is itself set to 0.
         s.technique = 31;
         s.levelT[1] = 0.5f;
         s.stepRate[1] = 0.498f;
         s.levelT[3] = 0.0f;
         s.stepRate[3] = 0.2f;
         s.levelT[4] = 0.005f;
     },
     [](const CParamKoB& s) {
         // The subtraction is done in double and then narrowed, since computing it in float could
         // differ in the last bit and fail the exact comparison.
         return s.stepRate[1] == static_cast<float>(static_cast<double>(0.5f) - static_cast<double>(0.005f)) &&
                s.stepRate[3] == 0.0f && s.levelT[4] == 0.0f;
     }},
    {"SSTEP cycles for two sampled steps",
     [](CParamKoB& s) { s.technique = 31; s.stepRate[1] = 0.1f; s.stepRate[3] = 0.1f; s.segments = 200000.0f; },
     [](const CParamKoB& s) { return s.segments == 131072.0f; }},
    {"SSTEP without a sampled step keeps the cycles",
     [](CParamKoB& s) { s.technique = 31; s.segments = 200000.0f; },
     [](const CParamKoB& s) { return s.segments == 200000.0f; }},
};

// The data capacity of the smallest Data Length setting, which the special steps divide.
class SmallestDataLength {
public:
    // Saves the global before overwriting it. With 262144 points, two sampled steps leave 262144 /
    // 2 = 131072 cycles, which is why the two-step case cuts 200000 to that number.
    SmallestDataLength() : m_saved(g_maxPoints) { g_maxPoints = 262144; }
    // Puts the former capacity back when the scope ends, however it is left, so tests that run
    // later in the same process do not inherit the small one.
    ~SmallestDataLength() { g_maxPoints = m_saved; }
    // A copy would write the saved value back a second time, at the end of its own life, and could
    // undo a capacity set in between.
    SmallestDataLength(const SmallestDataLength&) = delete;
    SmallestDataLength& operator=(const SmallestDataLength&) = delete;

private:
    std::int32_t m_saved;
};

TEST(ParamKoBNormalise, RulesByTechnique)
{
    // It has to be a named object that lives until the end of the test. An unnamed temporary would
    // restore g_maxPoints at the end of this statement, before the first case runs.
    const SmallestDataLength capacity;
    for (const NormaliseCase& c : kNormaliseCases) {
        // A new record for each case, so nothing one entry sets can leak into the next and the
        // order of the table does not matter.
        CParamKoB set;
        c.set(set);
        set.NormalizeParameters();
        // EXPECT and not ASSERT, so one broken rule does not hide the results of the entries after
        // it.
        EXPECT_TRUE(c.holds(set)) << c.what;
    }
}

// A frequency that lets no cycle time be formed (0, NaN) or a huge one still ends in whole seconds.
TEST(ParamKoBNormalise, ImpedanceTimeWithoutAUsableFrequencyStaysWhole)
{
    // Neither zero nor NaN is greater than 0, but they answer comparisons differently: with NaN
    // both < and > are false, so a guard written as a test for frequency <= 0 would let it
    // through. 1e-30 is positive and passes such a guard.
    for (const float frequency : {0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN(), 1e-30f}) {
        CParamKoB set;
        set.technique = 17;
        set.frequency = frequency;
        // With a count of 0 a bare division by a frequency of 0 would give NaN and not infinity.
        set.cycleCounts[0] = 0.0f;
        set.sampleInterval = 6.3f;
        set.NormalizeParameters();
        // NaN is unequal to itself, so this fails for a NaN interval as well as for one with a
        // fraction.
        EXPECT_EQ(set.sampleInterval, std::trunc(set.sampleInterval)) << frequency;
        // 6.3 rounds to 6, which is the least that may come out; a longer time formed from the
        // frequency is allowed, a shorter one is not.
        EXPECT_GE(set.sampleInterval, 6.0f) << frequency;
    }
}

TEST(ParamKoBRobustness, HostileValuesInEveryFloatForEveryIdEnd)
{
    // ForEachFloat is a template and cannot be passed by name as an argument, so a generic lambda
    // wraps it and the compiler picks the instance for the visitor the helper supplies.
    kotest::ExpectHostileValuesEnd<CParamKoB>(kRows, [](CParamKoB& s, auto visit) { ForEachFloat(s, visit); });
}

}  // namespace
