/*
 * Exercises the KiC parameter set through its dialogs, its normaliser and its sensitivity mapper.
 * Dialog tests fill a CParamKiC, queue a headless script under the dialog's number and then call
 * EditParameters, which returns 1 after OK and 0 after Cancel; the script has to be queued first
 * because the dialog runs inside that call. kKiCRows, shared by the routing tests, ties a
 * technique id to a dialog number and to the fields behind its controls. Normaliser tests go round
 * the dialog through the Normalised helper. Mapper tests write index and value by hand and compare
 * both afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "series/ParamKiC.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KiSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;

// The expected routing table of series KiC.
const kitest::Row kKiCRows[] = {
    {0, 635,
     "initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 "
     "sensIndex@321 initPolarity@436 autoSens@523 auxInputOn@1062 finalEOn@1461"},
    {1, 646,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062 "
     "ocpAsCenterE@1114"},
    {2, 649,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 654, "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321"},
    {4, 632,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062"},
    {5, 633, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 640,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 648,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 652, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 631,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338"},
    {10, 650,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338"},
    {11, 644, "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062"},
    {12, 725,
     "initE@134 sampleInterval@138 endCurrentRatio@477 runTime@1681 preelectrolysisE@503 holdTime@504 sensIndex@321 "
     "autoSens@523"},
    {13, 641,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 "
     "sensIndex@321"},
    {14, 664,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 highBandCycles[0]@279 highBandCycles[1]@280 "
     "highBandCycles[2]@281 highBandCycles[3]@282 cycleCounts[0]@1409 cycleCounts[1]@466 cycleCounts[2]@467 "
     "cycleCounts[3]@468 cycleCounts[4]@470 cycleCounts[5]@471 pointsPerDecade[0]@1068 pointsPerDecade[1]@1071 "
     "pointsPerDecade[2]@1072 pointsPerDecade[3]@1073 pointsPerDecade[4]@1074 pointsPerDecade[5]@1079 "
     "pointsPerDecade[6]@1078 pointsPerDecade[7]@1077 pointsPerDecade[8]@1076 pointsPerDecade[9]@1075 impBias@1338"},
    {15, 760,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 levelT[2]@1550 levelT[3]@1551 auxInputOn@1062"},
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
    {21, 186, "current1@449 current2@450 highE@149 lowE@150 scanRate@137 sampleInterval@138"},
    {22, 638,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321 openCircuit@450"},
    {26, 446, "runTime@158 sampleInterval@138 highE@149 lowE@150"},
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
    {31, 439,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 stepRate[1]@1211 stepRate[3]@1212 "
     "stepRate[5]@1213 initE@134 segments@128 quietTime@139 sensIndex@321"},
    {32, 512,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
     "stepFinalE[5]@1106 segments@128 sampleInterval@1095 highE@149 lowE@150"},
    {33, 656,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 quietTime@139 "
     "scalesDuringRun@377 sensIndex@321"},
    {35, 587, "initE@531 finalE@522 frequency@157 segments@465"},
    {36, 666, "levelT[0]@524 levelT[1]@525 levelT[2]@526 current1@458 sampleInterval@138 amplitude@1392 segments@128"},
    {37, 667, "sampleInterval@138 runTime@158 quietTime@139 sensIndex@321"},
};

// Twelve current decades, then the charge scales of chronocoulometry.
constexpr std::array<float, 16> kTable = {0.1f,  0.01f,  1e-3f,  1e-4f,  1e-5f, 1e-6f, 1e-7f, 1e-8f,
                                          1e-9f, 1e-10f, 1e-11f, 1e-12f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

TEST(ParamKiCEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    // In a row the first number is the technique, the second the dialog, and field@control names
    // the control that carries a field. Control numbers have a meaning only within one dialog: 377
    // carries scalesDuringRun in dialog 644 but initPolarity in dialog 760, so an entry does not
    // hold for another row just because the number matches.
    kitest::ExpectEveryRowShownAndCancelKeepsEveryBit<CParamKiC>(kKiCRows);
}

TEST(ParamKiCEdit, RoutingConversionAndNormalisationForEveryId)
{
    // The last two arguments are an index and the value that belongs to it: kTable[12] is 1e-6.
    // kTable[5] holds the same 1e-6, so the value alone cannot tell which of the two entries was
    // chosen. Change both arguments together.
    kitest::ExpectRoutingForEveryId<CParamKiC>(kKiCRows, 12, 1e-6f);
}

TEST(ParamKiCEdit, ChargeScalesConvertForEveryTechnique)
{
    // Techniques 0 and 5 have a row in kKiCRows and 38 has none, so the conversion is tried with
    // and without a listed dialog. The whole sixteen-entry table is passed each time, which takes
    // in the charge scales for techniques that do not measure charge steps like 5.
    for (const int technique : {0, 5, 38}) {
        kitest::ExpectIndexToValue<CParamKiC>(kTable, technique, kKiCRows);
    }
}

// The KiC dialogs show their own decade list; the set never writes a list selector.
TEST(ParamKiCEdit, TheDialogsShowTheDecadeList)
{
    // Technique 6 has a list of twelve entries. The preselected entry 5 is the default sensIndex
    // of a new set, and choosing entry 7 must bring sensitivity to kTable[7], which is 1e-8,
    // without the test ever writing the value itself.
    CParamKiC set;
    set.technique = 6;
    set.pulsePeriod = 0.5f;
    TestDialogs().Script(640, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 12); })
                                  .ExpectSelection(321, 5)
                                  .Choose(321, 7)
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensIndex, 7);
    EXPECT_EQ(set.sensitivity, 1e-8f);

    // Technique 5 shows sixteen entries, the twelve decades followed by the four charge scales.
    // Entry 13 is the second charge scale, 1e-7. The same value also stands at entry 6, but the
    // set has to reach it through the index that was picked.
    CParamKiC charge;
    charge.technique = 5;
    TestDialogs().Script(633, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 16); })
                                  .Choose(321, 13)
                                  .PressOk());
    EXPECT_EQ(charge.EditParameters(), 1);
    EXPECT_EQ(charge.sensitivity, 1e-7f);
}

TEST(ParamKiCEdit, RecordingOfTheSweepsUpToAQuarterVoltPerSecond)
{
    // aux is the flag expected both when the dialog opens and after it closes. The limit itself
    // still counts as slow enough: 0.25 keeps the flag and 0.3 clears it. 0.25 is exact in binary,
    // so the case really sits on the boundary.
    struct Case {
        int technique;
        int dialog;
        float rate;
        int aux;
    };
    const Case cases[] = {{0, 635, 0.3f, 0}, {0, 635, 0.25f, 1}, {1, 646, 0.3f, 0}, {1, 646, 0.25f, 1}};
    for (const Case& c : cases) {
        for (const bool ok : {false, true}) {
            CParamKiC set;
            set.technique = c.technique;
            set.scanRate = c.rate;
            set.sampleInterval = 0.05f;
            set.auxInputOn = 1;
            HeadlessDialogScript script;
            // Checked while the dialog is open, this proves that the flag is cleared before the
            // controls are filled. With Cancel the cleared flag stays in the set, so here a
            // cancelled dialog can still leave auxInputOn different from what the caller wrote.
            script.ExpectCheck(1062, c.aux);
            if (ok && c.aux == 0) {
                script.Click(1062);  // turned on again in the dialog: cleared again after OK
            }
            if (ok) {
                script.PressOk();
            } else {
                script.PressCancel();
            }
            // The script is moved into the queue and is not used again; each pass of the inner
            // loop builds its own set and script, so no click or flag carries over from the Cancel
            // pass to the OK pass.
            TestDialogs().Script(c.dialog, std::move(script));
            EXPECT_EQ(set.EditParameters(), ok ? 1 : 0);
            EXPECT_EQ(set.auxInputOn, c.aux) << c.technique << " " << c.rate << " " << ok;
        }
    }
}

// The sweep-step dialog never shows the recording word; the set corrects it around the dialog.
TEST(ParamKiCEdit, SweepStepRecordingByScanRatesAndStepInterval)
{
    // For technique 27 the step interval travels in runTime, which the routing row ties to control
    // 1095. The flag survives only if both conditions hold: one rate of 0.5 among six is enough to
    // clear it, and with all rates at 0.2 an interval of 0.004 clears it while 0.005 keeps it.
    struct Case {
        std::array<float, 6> rates;
        float stepInterval;
        int aux;
    };
    const Case cases[] = {
        {{0.1f, 0.1f, 0.1f, 0.5f, 0.1f, 0.1f}, 0.01f, 0},
        {{0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 0.004f, 0},
        {{0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 0.005f, 1},
    };
    for (const Case& c : cases) {
        for (const bool ok : {false, true}) {
            CParamKiC set;
            set.technique = 27;
            set.stepRate = c.rates;
            set.runTime = c.stepInterval;
            set.auxInputOn = 1;
            TestDialogs().Script(343, ok ? HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp)
                                         : HeadlessDialogScript().PressCancel());
            // The expected flag is the same for OK and Cancel, so the correction must already have
            // happened before the dialog closes with Cancel. No ExpectCheck is possible here,
            // because this dialog has no control for the flag.
            EXPECT_EQ(set.EditParameters(), ok ? 1 : 0);
            EXPECT_EQ(set.auxInputOn, c.aux) << c.rates[3] << " " << c.stepInterval << " " << ok;
        }
    }
}

TEST(ParamKiCEdit, NoiseRadioGroupsAndTheImpedanceCycles)
{
    // Controls 206 and 203 are absent from the routing row of technique 37, so the two radio
    // groups need this test of their own. Both clicks go into one script, and the two fields must
    // end up at 2 independently of each other.
    CParamKiC ecn;
    ecn.technique = 37;
    ecn.sampleInterval = 0.1f;
    TestDialogs().Script(667, HeadlessDialogScript().Click(206).Click(203).PressOk());
    EXPECT_EQ(ecn.EditParameters(), 1);
    EXPECT_EQ(ecn.sens2Index, 2);
    EXPECT_EQ(ecn.ecnMode, 2);

    // 2.9 tells truncation from rounding: the controls must show 2, where rounding would show 3.
    // After OK the fields themselves hold 2.0, because the shown text is what comes back. measTime
    // is set to 7 to prove that OK leaves it alone.
    CParamKiC imp;
    imp.technique = 14;
    imp.highBandCycles = {2.9f, 2.9f, 2.9f, 2.9f};
    imp.cycleCounts = {2.9f, 2.9f, 2.9f, 2.9f, 2.9f, 2.9f};
    imp.measTime = 7.0f;
    HeadlessDialogScript script;
    // The first four controls belong to highBandCycles and the other six to cycleCounts[0] to [5],
    // in the order of the routing row. The numbers are not consecutive: 1409 comes before 466, and
    // 469 is missing because it carries lowFreq.
    for (const int control : {279, 280, 281, 282, 1409, 466, 467, 468, 470, 471}) {
        script.ExpectText(control, "2");
    }
    TestDialogs().Script(664, std::move(script.PressOk()));
    EXPECT_EQ(imp.EditParameters(), 1);
    EXPECT_EQ(imp.highBandCycles, (std::array<float, 4>{2.0f, 2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(imp.cycleCounts, (std::array<float, 6>{2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(imp.measTime, 7.0f);
}

// ---- Normaliser.

template <class Fill>
CParamKiC Normalised(int technique, Fill fill)
{
    // The technique is stored before fill runs and the normaliser runs last, so it sees exactly
    // the values the test wrote plus the defaults of the remaining fields. Returning the set by
    // value lets a test read a single field straight from the call.
    CParamKiC set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST(ParamKiCNormalise, CyclicVoltammetryKeepsItsWindowAndDropsANearFinalPotential)
{
    // The polarity follows the start potential once the window is settled: at or above highE gives
    // 0, at or below lowE gives 1, and in between the stored value stays. The input 0.5 is neither
    // result, so an untouched polarity shows up. A start outside the window does not widen it;
    // only a window of zero width is opened up to the start.
    struct Case {
        float initE, highE, lowE, finalE, segments, polarity;
        int finalEOn;
        float expectedHigh, expectedLow, expectedFinal, expectedSegments, expectedPolarity;
        int expectedFinalEOn;
    };
    // The comparisons below are exact, and the literal -0.495f may differ in its last bit from 495
    // steps of 0.001f. The expected value is therefore taken from the grid.
    const float nearLow = seriestest::OnGrid(-495, 0.001f);  // -0.495 on whole millivolts
    const float nearHigh = seriestest::OnGrid(495, 0.001f);
    // With two segments starting at 0.5, the second would run from -0.5 to a final potential of
    // -0.495, only 5 mV away. It is dropped: 2 becomes 1 and the flag goes off. With three
    // segments, 0.7 is first limited to 0.5, which equals the turning point highE, and 3 becomes
    // 2. A final potential of 0.0 lies far from both limits and stays on.
    const Case cases[] = {
        {0.5f, 0.3f, -0.2f, 0.0f, 2.0f, 0.5f, 0, 0.3f, -0.2f, 0.0f, 2.0f, 0.0f, 0},   // not widened
        {0.5f, 0.2f, 0.2f, 0.0f, 2.0f, 0.5f, 0, 0.5f, 0.2f, 0.0f, 2.0f, 0.0f, 0},     // zero width opens up
        {-0.1f, 0.2f, 0.2f, 0.0f, 2.0f, 0.5f, 0, 0.2f, -0.1f, 0.0f, 2.0f, 1.0f, 0},   // or down
        {0.5f, 0.5f, -0.5f, -0.495f, 2.0f, 0.5f, 1, 0.5f, -0.5f, nearLow, 1.0f, 0.0f, 0},
        {0.5f, 0.5f, -0.5f, 0.0f, 2.0f, 0.5f, 1, 0.5f, -0.5f, 0.0f, 2.0f, 0.0f, 1},
        {0.5f, 0.5f, -0.5f, 0.7f, 3.0f, 0.5f, 1, 0.5f, -0.5f, 0.5f, 2.0f, 0.0f, 0},   // odd: brought in, then dropped
        {0.0f, 0.5f, -0.5f, 0.495f, 2.0f, 0.5f, 1, 0.5f, -0.5f, nearHigh, 2.0f, 0.5f, 1}, // polarity neither 0 nor 1
        {0.5f, 0.5f, -0.5f, -0.495f, -2.0f, 0.5f, 1, 0.5f, -0.5f, nearLow, -2.0f, 0.0f, 1}, // negative count
        {0.5f, 0.5f, -0.5f, -0.495f, 1.0f, 0.5f, 1, 0.5f, -0.5f, nearLow, 1.0f, 0.0f, 0},   // one segment: off
    };
    for (const Case& c : cases) {
        const CParamKiC set = Normalised(0, [&](CParamKiC& s) {
            s.initE = c.initE;
            s.highE = c.highE;
            s.lowE = c.lowE;
            s.finalE = c.finalE;
            // Both counts start equal and are expected to end equal, so dropping the last segment
            // has to reduce segments and sweepSegments alike.
            s.segments = s.sweepSegments = c.segments;
            s.initPolarity = c.polarity;
            s.finalEOn = c.finalEOn;
        });
        // EXPECT_EQ does not stop the loop, so this text is what identifies the failing row among
        // the nine.
        const std::string at = std::to_string(c.initE) + " " + std::to_string(c.finalE) + " " + std::to_string(c.segments);
        EXPECT_EQ(set.highE, c.expectedHigh) << at;
        EXPECT_EQ(set.lowE, c.expectedLow) << at;
        EXPECT_EQ(set.finalE, c.expectedFinal) << at;
        EXPECT_EQ(set.segments, c.expectedSegments) << at;
        EXPECT_EQ(set.sweepSegments, c.expectedSegments) << at;
        EXPECT_EQ(set.initPolarity, c.expectedPolarity) << at;
        EXPECT_EQ(set.finalEOn, c.expectedFinalEOn) << at;
    }
}

TEST(ParamKiCNormalise, ChronoamperometryChronopotentiometryAndTheTimeBases)
{
    // Chronoamperometry also leaves a start outside the window outside it: 0.5 stays above 0.3,
    // and the polarity is forced from 1 to 0 because the start lies above highE. In the second set
    // both limits are 0.2, and only then does highE move to the start.
    const CParamKiC ca = Normalised(4, [](CParamKiC& s) {
        s.initE = 0.5f;
        s.highE = 0.3f;
        s.lowE = -0.2f;
        s.initPolarity = 1.0f;
    });
    EXPECT_EQ(ca.highE, 0.3f);
    EXPECT_EQ(ca.lowE, -0.2f);
    EXPECT_EQ(ca.initPolarity, 0.0f);
    const CParamKiC zero = Normalised(4, [](CParamKiC& s) {
        s.initE = 0.5f;
        s.highE = s.lowE = 0.2f;
    });
    EXPECT_EQ(zero.highE, 0.5f);
    EXPECT_EQ(zero.lowE, 0.2f);

    // The hold times levelT[2] and levelT[3] survive only if auxInputOn and currentSwitchMode are
    // both 0. Either of them alone sets both times to zero.
    struct Hold {
        int aux;
        int mode;
        float expected;
    };
    for (const Hold& c : {Hold{1, 0, 0.0f}, Hold{0, 1, 0.0f}, Hold{0, 0, 3.0f}}) {
        const CParamKiC cp = Normalised(15, [&](CParamKiC& s) {
            s.auxInputOn = c.aux;
            s.currentSwitchMode = c.mode;
            s.levelT[2] = s.levelT[3] = 3.0f;
        });
        EXPECT_EQ(cp.levelT[2], c.expected) << c.aux << c.mode;
        EXPECT_EQ(cp.levelT[3], c.expected) << c.aux << c.mode;
    }

    // Below the frequency limit the interval is raised, from 3 to 20 at a frequency of 0.5. At
    // 10.01 and 100 an interval of 2 stays, unlike in the Ki set, which lifts it to 5.
    struct Time {
        float frequency, interval, expected;
    };
    for (const Time& t : {Time{100.0f, 2.0f, 2.0f}, Time{0.5f, 3.0f, 20.0f}, Time{10.01f, 2.0f, 2.0f}}) {
        const CParamKiC impt = Normalised(17, [&](CParamKiC& s) {
            s.frequency = t.frequency;
            s.sampleInterval = t.interval;
        });
        EXPECT_EQ(impt.sampleInterval, t.expected) << t.frequency;
    }
    // The third time may be far longer than the other two; 20 beside 1 and 1 is not cut.
    const CParamKiC sonic = Normalised(36, [](CParamKiC& s) {
        s.levelT[0] = 1.0f;
        s.levelT[1] = 1.0f;
        s.levelT[2] = 20.0f;
    });
    EXPECT_EQ(sonic.levelT[2], 20.0f);
    const CParamKiC imp = Normalised(14, [](CParamKiC& s) {
        s.impMeasureMode = 1;
        s.amplitude = 3.0f;
    });
    EXPECT_EQ(imp.amplitude, 2.25f);
}

// Multi-potential steps: the interval doubles until the run fits the data arrays and no step
// holds more than 65535 points; the raise is announced by a box without a beep.
TEST(ParamKiCNormalise, ThePointBudgetOfMultiPotentialSteps)
{
    // Six steps of 10 s over 10 cycles make 600 s, or 600000 points at 0.001. Doubling gives
    // 300000 at 0.002 and 150000 at 0.004, the first count under 262144. The single 100 s step
    // would fit the arrays at 0.0004 with 250000 points, but it goes on doubling to 0.0016, where
    // 62500 points stay under 65535. The second row repeats the first with comFast set and expects
    // the same result.
    struct Case {
        int comFast;
        std::array<float, 6> times;
        float cycles;
        float interval;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0, {10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f}, 10.0f, 0.001f, 0.004f},
        {1, {10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f}, 10.0f, 0.001f, 0.004f},
        {0, {100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 1.0f, 0.0001f, 0.0001f * 16.0f},
        {0, {10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 1.0f, 0.01f, 0.01f},  // fits: no box
        {0, {10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f}, 10.0f, 0.0f, 0.0f},   // no interval: no budget
        {0, {10.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f}, 10.0f, -0.001f, -0.001f},
    };
    // Fixes the capacity that the cases are counted against. Another first argument would change
    // the number of doublings expected in the table.
    const kitest::ScopedCapacity capacity(262144, 0);
    for (const Case& c : cases) {
        // A global, so it is written anew for each row; the last row leaves it at 0.
        g_comFast = c.comFast;
        TestUi().Reset();
        // Comparing floats exactly works here because doubling changes only the exponent: four
        // times 0.001f is the very float 0.004f.
        const bool raised = c.expected != c.interval;
        if (raised) {
            // The answer must be waiting before the normaliser runs, since the box opens inside
            // NormalizeParameters. It is queued only if a box is due, so that no answer is left
            // over.
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        const CParamKiC set = Normalised(29, [&](CParamKiC& s) {
            s.levelT = c.times;
            s.segments = c.cycles;
            s.sampleInterval = c.interval;
        });
        EXPECT_EQ(set.sampleInterval, c.expected) << c.interval;
        // ASSERT rather than EXPECT, because Messages()[0] is read below and must exist.
        ASSERT_EQ(TestUi().Messages().size(), raised ? 1u : 0u) << c.interval;
        EXPECT_TRUE(TestUi().Beeps().empty());
        if (raised) {
            EXPECT_EQ(TestUi().Messages()[0].text, "Too many data points. Automatically increase the sample interval.");
            EXPECT_EQ(TestUi().Messages()[0].caption, "Warning");
        }
    }
    // NaN cannot be a row of the table: it differs from itself, so raised would be true and the
    // exact comparison would fail. The interval must come back undefined, not replaced by a
    // number.
    const CParamKiC undefined = Normalised(29, [&](CParamKiC& s) { s.sampleInterval = nan; });
    EXPECT_TRUE(std::isnan(undefined.sampleInterval));
}

// ---- Mapper and defaults.

TEST(ParamKiCMapper, TheDecadeLadderAndTheChargeShortCut)
{
    // Only the twelve decades can be mapped back from their value. The last four entries repeat
    // the values of entries 5 to 8, so a search by value would stop at the earlier ones.
    kitest::ExpectEveryRungMapsBack<CParamKiC>(std::span<const float>(kTable).first(12));
    struct Case {
        int technique;
        int index;
        float value;
        int expectedIndex;
        float expectedValue;
    };
    // By value, the mapper takes the smallest decade that is not below the input: 0.02 gives 0.1,
    // 0.005 gives 0.01. At 1e-13 nothing is changed, neither index nor value. For technique 5 an
    // index from 12 to 15 wins over the value, so 0.5 is replaced by the charge scale; index 16 or
    // -1 falls back to the value. Technique 0 with index 13 gets no such short cut.
    const Case cases[] = {
        {0, 5, 0.02f, 0, 0.1f},     {0, 5, 0.01f, 1, 0.01f},   {0, 5, 0.005f, 1, 0.01f}, {0, 5, 1.5e-6f, 4, 1e-5f},
        {0, 5, 2e-13f, 11, 1e-12f}, {0, 5, 1e-13f, 5, 1e-13f}, {5, 13, 0.5f, 13, 1e-7f}, {5, 12, 0.5f, 12, 1e-6f},
        {5, 15, 0.5f, 15, 1e-9f},   {5, 16, 0.5f, 0, 0.1f},    {5, -1, 0.5f, 0, 0.1f},   {0, 13, 0.5f, 0, 0.1f},
    };
    for (const Case& c : cases) {
        CParamKiC set;
        set.technique = c.technique;
        set.sensIndex = c.index;
        set.sensitivity = c.value;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, c.expectedIndex) << c.technique << " " << c.index << " " << c.value;
        EXPECT_EQ(set.sensitivity, c.expectedValue) << c.technique << " " << c.index << " " << c.value;
    }
}

TEST(ParamKiCSet, DefaultsAsTheSeriesHasThem)
{
    // Index 5 and 1e-6 are a matching pair of kTable, so a new set is consistent before the mapper
    // has run. The dialog test above relies on this default when it expects entry 5 to be
    // selected.
    const CParamKiC set;
    EXPECT_EQ(set.sensIndex, 5);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.reserved5, 1);
    EXPECT_EQ(set.pointsPerDecade, (std::array<std::int32_t, 10>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set.highBandCycles, (std::array<float, 4>{}));
    EXPECT_EQ(set.segments, 1.0f);
    EXPECT_EQ(set.modelNumber, ModelCatalog::kParamSetModelKiC);
}

}  // namespace
