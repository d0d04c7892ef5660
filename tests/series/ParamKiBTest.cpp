/*
 * Checks the series KiB parameter set from three sides: through scripted headless dialogs, by
 * calling the normaliser directly, and by mapping sensitivity values to scale indexes. A row of
 * kKiBRows ties a technique number to its dialog id and a list of field@control pairs, while
 * kTable holds the scale values in index order; several tests share both tables. Dialog tests fill
 * a set, queue a script under the dialog id and then call EditParameters, which is expected to
 * return 1 after OK and 0 after Cancel. Normaliser tests go through Normalised instead, so no
 * dialog takes part in their results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKiB.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KiSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;

// The expected routing table of series KiB.
const kitest::Row kKiBRows[] = {
    {0, 522,
     "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
     "initPolarity@436 autoSens@523 auxInputOn@1062 completeCycles@1069 highResAdc@1111"},
    {1, 523,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062 "
     "highResAdc@1111 ocpAsCenterE@1114"},
    {2, 342,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 386, "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321"},
    {4, 526,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062"},
    {5, 513, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 148,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 173,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 250, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 543,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338"},
    {10, 529,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338"},
    {11, 519,
     "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062 "
     "highResAdc@1111"},
    {12, 136, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504"},
    {13, 155,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 "
     "sensIndex@321"},
    {14, 525,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 measTime@278 cycleCounts[1]@466 "
     "cycleCounts[2]@467 cycleCounts[3]@468 cycleCounts[4]@470 cycleCounts[5]@471 pointsPerDecade[0]@1068 "
     "pointsPerDecade[1]@1071 pointsPerDecade[2]@1072 pointsPerDecade[3]@1073 pointsPerDecade[4]@1074 impBias@1338"},
    {15, 530,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 auxInputOn@1062"},
    {16, 517, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138"},
    {17, 544,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impSensFlags[0]@321 impBias@1338"},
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
    {26, 446, "runTime@158 sampleInterval@138 highE@149 lowE@150"},
    {27, 343,
     "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 stepInitE[5]@1090 "
     "stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 stepFinalE[4]@1087 "
     "stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 stepRate[4]@355 "
     "stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 "
     "sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321"},
    {28, 545,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 cycleCounts[0]@465 quietTime@139 "
     "impSensFlags[0]@321 impBias@1338"},
    {29, 536,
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
    {33, 515,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 quietTime@139 "
     "scalesDuringRun@377 sensIndex@321"},
    {35, 587, "initE@531 finalE@522 frequency@157 segments@465"},
    {36, 666, "levelT[0]@524 levelT[1]@525 levelT[2]@526 current1@458 sampleInterval@138 amplitude@1392 segments@128"},
};

// The current scales, then the charge scales of chronocoulometry.
constexpr std::array<float, 44> kTable = {
    0.1f,  0.05f, 0.02f,  0.01f,  0.005f, 0.002f, 0.001f, 5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,  1e-5f,  5e-6f,  2e-6f,
    1e-6f, 5e-7f, 2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,  1e-9f,  5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f,
    1e-11f, 5e-12f, 2e-12f, 1e-12f, 1e-6f, 5e-7f, 2e-7f, 1e-7f, 5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,  1e-9f};

TEST(ParamKiBEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    // The same control id can carry different fields in different dialogs: 377 is scalesDuringRun
    // for technique 11 but initPolarity for technique 15. A pair therefore has meaning just within
    // its own row, and a changed routing has to be entered in the row of its technique.
    kitest::ExpectEveryRowShownAndCancelKeepsEveryBit<CParamKiB>(kKiBRows);
}

TEST(ParamKiBEdit, RoutingConversionAndNormalisationForEveryId)
{
    // 43 is the last index of kTable and 1e-9 its value there, the smallest charge scale. If the
    // table grows or shrinks, both arguments have to follow.
    kitest::ExpectRoutingForEveryId<CParamKiB>(kKiBRows, 43, 1e-9f);
}

TEST(ParamKiBEdit, ChargeScalesConvertForEveryTechnique)
{
    // 0 and 5 have rows in kKiBRows, while 23, 30 and 40 have none, so the check also covers
    // technique numbers without a dialog. The whole of kTable is passed each time, charge scales
    // included, and not just for chronocoulometry.
    for (const int technique : {0, 5, 23, 30, 40}) {
        kitest::ExpectIndexToValue<CParamKiB>(kTable, technique, kKiBRows);
    }
}

// The chronocoulometry dialog lists the current scales and then the charge scales.
TEST(ParamKiBEdit, TheChronocoulometryDialogOffersTheChargeScales)
{
    // Indexes 0 to 33 of the list are current scales and 34 to 43 charge scales, which gives the
    // 44 entries. Choosing 40 means the seventh charge scale: 1e-6, 5e-7, 2e-7, 1e-7, 5e-8, 2e-8,
    // 1e-8. The sensitivity check shows that OK updates the value along with the index.
    CParamKiB set;
    set.technique = 5;
    TestDialogs().Script(513, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 44); })
                                  .Choose(321, 40)
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensIndex, 40);
    EXPECT_EQ(set.sensitivity, 1e-8f);
}

// The flags as the cyclic voltammetry dialog shows them (and the set keeps after Cancel), and
// after OK without changes.
TEST(ParamKiBEdit, SweepRulesAroundTheDialog)
{
    // The Shown columns hold what the dialog displays, which is also what the set keeps after
    // Cancel. The After columns hold the state once OK has been pressed. There is no Shown column
    // for the high resolution flag because it is displayed as set in every case.
    struct Case {
        int technique;
        int dialog;
        float rate;
        int autoShown, auxShown;
        int autoAfter, auxAfter, highResAfter;
    };
    const Case cases[] = {
        {0, 522, 0.6f, 0, 0, 0, 0, 0},   // 300 points per second; recording and converter up to 0.5 V/s
        {0, 522, 0.5f, 0, 1, 0, 1, 1},
        {0, 522, 0.02f, 1, 1, 1, 1, 1},  // 10 points per second
        {1, 523, 0.1f, 0, 0, 0, 0, 1},   // linear sweep records up to 0.025 V/s, converts up to 0.2 V/s
        {1, 523, 0.3f, 0, 0, 0, 0, 0},
        {1, 523, 0.02f, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Each ending gets a fresh set, because EditParameters changes flags even when the dialog
        // is cancelled; a reused set would carry the first run's cleared flags into the second.
        for (const bool ok : {false, true}) {
            CParamKiB set;
            set.technique = c.technique;
            set.scanRate = c.rate;
            // For these sweeps the interval is a potential step, so points per second are the scan
            // rate divided by it: 0.6 / 0.002 gives 300, and 0.02 / 0.002 gives 10.
            set.sampleInterval = 0.002f;
            // Every flag starts on, so a 0 later on can only come from a rule that cleared it.
            // completeCycles serves as the control: no case may touch it.
            set.autoSens = set.auxInputOn = set.highResAdc = set.completeCycles = 1;
            HeadlessDialogScript script;
            script.ExpectCheck(523, c.autoShown).ExpectCheck(1062, c.auxShown).ExpectCheck(1111, 1);
            if (ok) {
                script.PressOk();
            } else {
                script.PressCancel();
            }
            // The script has to be queued before EditParameters runs, since nothing else answers
            // the dialog. It is moved in because it was built in steps; each pass builds a new
            // one.
            TestDialogs().Script(c.dialog, std::move(script));
            EXPECT_EQ(set.EditParameters(), ok ? 1 : 0);
            // After Cancel the set matches the displayed flag and not the 1 it was given, so the
            // rule runs before the dialog opens and Cancel does not undo it.
            EXPECT_EQ(set.autoSens, ok ? c.autoAfter : c.autoShown) << c.technique << " " << c.rate;
            EXPECT_EQ(set.auxInputOn, ok ? c.auxAfter : c.auxShown) << c.technique << " " << c.rate;
            // Unlike the other two flags, this one survives the opening of the dialog. At 0.6 V/s
            // it is displayed as 1, stays 1 after Cancel and drops to 0 after OK, so its rule
            // belongs to the OK path.
            EXPECT_EQ(set.highResAdc, ok ? c.highResAfter : 1) << c.technique << " " << c.rate;
            EXPECT_EQ(set.completeCycles, 1);
        }
    }
}

TEST(ParamKiBEdit, RecordingRaisesTheSetsIntervalButNotTheDialogs)
{
    for (const bool ok : {false, true}) {
        CParamKiB set;
        // The technique is left at its default, which has to be 0 for dialog 522 to open. The slow
        // rate of 0.005 V/s lies well inside the range where recording is allowed, so the
        // recording flag stays on and can act on the interval.
        set.scanRate = 0.005f;
        set.sampleInterval = 0.0005f;
        set.auxInputOn = 1;
        TestDialogs().Script(522, ok ? HeadlessDialogScript().ExpectText(138, "0.0005").PressOk()
                                     : HeadlessDialogScript().ExpectText(138, "0.0005").PressCancel());
        EXPECT_EQ(set.EditParameters(), ok ? 1 : 0);
        // The dialog still displays 0.0005 while the set ends at 0.001, whichever button closes
        // it. Pressing OK therefore must not bring the smaller number from the text field back
        // into the set.
        EXPECT_EQ(set.sampleInterval, 0.001f) << ok;
    }
}

TEST(ParamKiBEdit, TimeBaseRecordingAndTheConverter)
{
    struct Case {
        int technique;
        int dialog;
        float interval;
        int auxShown;
    };
    // The intervals come in pairs on either side of a limit: 0.004 and 0.005 for techniques 4 and
    // 11, 0.00049995 and 0.0005 for technique 15. The lower one loses the recording flag and the
    // limit itself keeps it.
    const Case before[] = {{4, 526, 0.004f, 0},      {4, 526, 0.005f, 1},      {11, 519, 0.004f, 0},
                           {11, 519, 0.005f, 1},     {15, 530, 0.00049995f, 0}, {15, 530, 0.0005f, 1}};
    for (const Case& c : before) {
        CParamKiB set;
        set.technique = c.technique;
        set.sampleInterval = c.interval;
        set.auxInputOn = 1;
        // Cancel is used so that the rule applied before the dialog is seen alone, without
        // whatever OK adds.
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectCheck(1062, c.auxShown).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.auxInputOn, c.auxShown) << c.technique << " " << c.interval;
    }
    // Turned on again in the dialog, the flag stays: after OK chronopotentiometry tests 0.0004999.
    CParamKiB cp;
    cp.technique = 15;
    // The value sits between two limits. It is below 0.0005, so the flag is cleared before the
    // dialog opens, but above the 0.0004999 tested after OK, so a flag the user sets again is
    // kept.
    cp.sampleInterval = 0.00049995f;
    cp.auxInputOn = 1;
    // Order matters in the script: the unchecked box is verified first, and the click then turns
    // it on.
    TestDialogs().Script(530, HeadlessDialogScript().ExpectCheck(1062, 0).Click(1062).PressOk());
    EXPECT_EQ(cp.EditParameters(), 1);
    EXPECT_EQ(cp.auxInputOn, 1);

    struct It {
        const char* typed;
        float interval;
        int highRes;
        int aux;
    };
    // The typed values bracket two limits that are tested after OK. The converter flag survives
    // from 0.002 upwards and the recording flag from 0.005 upwards, so 0.004 keeps the first and
    // loses the second.
    const It its[] = {{"0.0015", 0.0015f, 0, 0}, {"0.002", 0.002f, 1, 0}, {"0.004", 0.004f, 1, 0}, {"0.005", 0.005f, 1, 1}};
    for (const It& c : its) {
        CParamKiB it;
        it.technique = 11;
        // Starting from 0.01, above both limits, leaves the flags on when the dialog opens. Any
        // flag that is cleared must then be due to the typed interval.
        it.sampleInterval = 0.01f;
        it.highResAdc = it.auxInputOn = 1;
        TestDialogs().Script(519, HeadlessDialogScript().SetText(138, c.typed).PressOk());
        EXPECT_EQ(it.EditParameters(), 1);
        // The check reads sampleIntervalUsed, not sampleInterval. The typed 0.0015 has to arrive
        // there unrounded.
        EXPECT_EQ(it.sampleIntervalUsed, c.interval) << c.typed;
        EXPECT_EQ(it.highResAdc, c.highRes) << c.typed;
        EXPECT_EQ(it.auxInputOn, c.aux) << c.typed;
    }
}

TEST(ParamKiBEdit, StrippingCurrentModulationFrequencyAndSonication)
{
    for (const bool ok : {false, true}) {
        CParamKiB psa;
        psa.technique = 16;
        // A negative current loses its sign before the dialog opens: the text reads 0.002, and the
        // set keeps the positive value even after Cancel.
        psa.current1 = -0.002f;
        TestDialogs().Script(517, ok ? HeadlessDialogScript().ExpectText(458, "0.002").PressOk()
                                     : HeadlessDialogScript().ExpectText(458, "0.002").PressCancel());
        EXPECT_EQ(psa.EditParameters(), ok ? 1 : 0);
        EXPECT_EQ(psa.current1, 0.002f);
    }

    CParamKiB hmv;
    hmv.technique = 13;
    // 2.9 tells truncation from rounding: the dialog has to show 2, where rounding would give 3.
    // The cut is already made when the dialog opens.
    hmv.frequency = 2.9f;
    hmv.rdeRate = 1000.0f;
    hmv.amplitude = 100.0f;
    TestDialogs().Script(155, HeadlessDialogScript().ExpectText(157, "2").PressOk());
    EXPECT_EQ(hmv.EditParameters(), 1);
    EXPECT_EQ(hmv.frequency, 2.0f);

    CParamKiB sonic;
    sonic.technique = 36;
    sonic.impBias = 0;
    sonic.sampleInterval = 0.1f;
    // With impBias at 0 the off time of 20 is the limit, and a sonication time of 10 would fit.
    // The click on 202 switches impBias to 1, which makes the on time of 5 the limit, so ending at
    // 5 proves that the normaliser runs after the click has reached the set.
    sonic.levelT = {5.0f, 20.0f, 10.0f, 100.0f, 100.0f, 100.0f};
    TestDialogs().Script(666, HeadlessDialogScript().Click(202).PressOk());
    EXPECT_EQ(sonic.EditParameters(), 1);
    EXPECT_EQ(sonic.impBias, 1);
    EXPECT_EQ(sonic.levelT[2], 5.0f);  // current on: within the on timer

    CParamKiB swg;
    swg.technique = 35;
    swg.segments = 2.5f;
    TestDialogs().Script(587, HeadlessDialogScript().ExpectText(465, "2.5").PressOk());
    EXPECT_EQ(swg.EditParameters(), 1);
    EXPECT_EQ(swg.segments, 2.5f);  // a float field: no truncation
}

// ---- Normaliser.

template <class Fill>
CParamKiB Normalised(int technique, Fill fill)
{
    // Starts from a default set, so a test names just the fields it cares about. The technique is
    // stored before fill runs because the normaliser's rules depend on it; fill may still
    // overwrite it. NormalizeParameters comes last and runs once.
    CParamKiB set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST(ParamKiBNormalise, WindowsAndPolarities)
{
    struct Case {
        int technique;
        float initE, finalE, highE, lowE;
        float expectedHigh, expectedLow, expectedPolarity;
    };
    // Technique 0 widens the window to take in initE: 0.5 lifts the high limit from 0.3 to 0.5,
    // and -0.4 lowers the low one. Techniques 1 and -3 take the window from initE and finalE, so
    // even an unknown number gets an ordered window. Technique 15 swaps reversed limits. Polarity
    // becomes 0 when initE is at the high limit, equal limits included, and 1 when it is at the
    // low one.
    const Case cases[] = {
        {0, 0.5f, 0.0f, 0.3f, -0.2f, 0.5f, -0.2f, 0.0f},  {0, -0.4f, 0.0f, 0.3f, -0.2f, 0.3f, -0.4f, 1.0f},
        {0, 0.3f, 0.0f, 0.3f, -0.2f, 0.3f, -0.2f, 0.0f},  {1, 0.2f, 0.2f, 0.0f, 0.0f, 0.2f, 0.2f, 0.0f},
        {15, 0.0f, 0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f}, {-3, 0.1f, 0.2f, 0.0f, 0.0f, 0.2f, 0.1f, 1.0f},
    };
    for (const Case& c : cases) {
        const CParamKiB set = Normalised(c.technique, [&](CParamKiB& s) {
            s.initE = c.initE;
            s.finalE = c.finalE;
            s.highE = c.highE;
            s.lowE = c.lowE;
            // 0.5 is neither of the values the polarity rule writes, so it reveals whether the
            // rule ran. It survives for technique 15 alone.
            s.initPolarity = 0.5f;
        });
        EXPECT_EQ(set.highE, c.expectedHigh) << c.technique << " " << c.initE;
        EXPECT_EQ(set.lowE, c.expectedLow) << c.technique << " " << c.initE;
        EXPECT_EQ(set.initPolarity, c.expectedPolarity) << c.technique << " " << c.initE;
    }
}

TEST(ParamKiBNormalise, IntervalsWidthsAndIncrements)
{
    // Below 0.001 the interval climbs to the next step, as 0.0003 to 0.0005, except that the tiny
    // 4e-7 is left alone. Above 0.001 it goes to the nearest thousandth with a half going down:
    // 0.0015 gives 0.001 and 0.0019 gives 0.002.
    const std::pair<float, float> intervals[] = {{0.0007f, 0.001f}, {0.0003f, 0.0005f}, {0.00015f, 0.0002f},
                                                 {4e-7f, 4e-7f},    {0.0015f, 0.001f},  {0.0019f, OnGrid(2, 0.001f)}};
    for (const auto& [interval, expected] : intervals) {
        EXPECT_EQ(Normalised(1, [&](CParamKiB& s) { s.sampleInterval = interval; }).sampleInterval, expected) << interval;
    }
    // Widths are cut down to a grid that gets coarser as they grow. 0.0038 is 7.6 steps of 0.0005
    // and becomes 7 steps, so rounding to nearest would fail here. EXPECT_EQ compares floats
    // exactly, which is why results are written as a count and a step.
    const std::pair<float, float> widths[] = {{0.00123f, OnGrid(12, 0.0001f)}, {0.0038f, OnGrid(7, 0.0005f)},
                                              {0.1234f, OnGrid(123, 0.001f)},  {2.345f, OnGrid(234, 0.01f)},
                                              {12.34f, OnGrid(123, 0.1f)},     {123.4f, 123.0f}};
    for (const auto& [width, expected] : widths) {
        EXPECT_EQ(Normalised(4, [&](CParamKiB& s) { s.pulseWidth = width; }).pulseWidth, expected) << width;
    }
    // Increments go down to the next step where intervals below 0.001 go up: 0.0003 becomes 0.0002
    // here but 0.0005 as an interval. The two rules must not be merged.
    const std::pair<float, float> increments[] = {{0.00015f, 0.0001f}, {0.0003f, 0.0002f}, {0.0006f, 0.0005f},
                                                  {0.0011f, 0.001f},   {0.00234f, OnGrid(2, 0.001f)}};
    for (const auto& [increment, expected] : increments) {
        EXPECT_EQ(Normalised(2, [&](CParamKiB& s) { s.incrE = increment; }).incrE, expected) << increment;
    }
}

TEST(ParamKiBNormalise, BulkElectrolysisItImpedanceAndImpedanceTime)
{
    const std::pair<float, float> storage[] = {{0.125f, 0.12f}, {0.015f, 0.01f}};
    for (const auto& [interval, expected] : storage) {
        EXPECT_EQ(Normalised(12, [&](CParamKiB& s) { s.sampleInterval = interval; }).sampleInterval, expected);
    }
    // The pair pins down the half: 2.5 goes down to 2, while 2.51 already goes up to 3.
    EXPECT_EQ(Normalised(12, [](CParamKiB& s) { s.holdTime = 2.5f; }).holdTime, 2.0f);
    EXPECT_EQ(Normalised(12, [](CParamKiB& s) { s.holdTime = 2.51f; }).holdTime, 3.0f);
    // An interval of 2 in a run of 10 comes down to 1, a tenth of the run.
    const CParamKiB it = Normalised(11, [](CParamKiB& s) {
        s.runTime = 10.0f;
        s.sampleInterval = 2.0f;
    });
    EXPECT_EQ(it.sampleInterval, 1.0f);

    // Frequencies land on powers of ten, the high one moving up and the low one down, so the range
    // never shrinks in these cases. When both are 100 the high one goes to 1000, which keeps a
    // decade between them.
    EXPECT_EQ(Normalised(14, [](CParamKiB& s) { s.highFreq = 20000.0f; }).highFreq, 100000.0f);
    EXPECT_EQ(Normalised(14, [](CParamKiB& s) { s.lowFreq = 5000.0f; }).lowFreq, 1000.0f);
    EXPECT_EQ(Normalised(14, [](CParamKiB& s) { s.lowFreq = 50.0f; }).lowFreq, 10.0f);
    EXPECT_EQ(Normalised(14, [](CParamKiB& s) { s.lowFreq = s.highFreq = 100.0f; }).highFreq, 1000.0f);
    struct Ft {
        int mode;
        float amplitude;
        float expected;
    };
    // The second and third cases each change one input of the first. Amplitude 3 is reduced in
    // mode 1 but not in mode 0, and amplitude 2 is left alone even in mode 1.
    for (const Ft& c : {Ft{1, 3.0f, 2.25f}, Ft{0, 3.0f, 3.0f}, Ft{1, 2.0f, 2.0f}}) {
        const CParamKiB imp = Normalised(14, [&](CParamKiB& s) {
            s.impMeasureMode = c.mode;
            s.amplitude = c.amplitude;
        });
        EXPECT_EQ(imp.amplitude, c.expected) << c.mode << " " << c.amplitude;
    }

    struct Time {
        float frequency, interval, cycles, expected;
    };
    // The interval must hold the requested cycles and may not fall below 5. 10 cycles at 0.5 Hz
    // need 20, so 3 becomes 20; at 100 Hz they need just 0.1, so 2 becomes 5. Longer intervals go
    // to whole numbers with a half going down: 7.7 gives 8 and 7.5 gives 7.
    const Time times[] = {{100.0f, 2.0f, 10.0f, 5.0f}, {0.5f, 3.0f, 10.0f, 20.0f}, {100.0f, 7.7f, 10.0f, 8.0f},
                          {100.0f, 7.5f, 10.0f, 7.0f}};
    for (const Time& t : times) {
        const CParamKiB set = Normalised(17, [&](CParamKiB& s) {
            s.frequency = t.frequency;
            s.sampleInterval = t.interval;
            s.cycleCounts[0] = t.cycles;
            // A run time shorter than every expected interval would be raised if a rule tied the
            // two together.
            s.runTime = 1.0f;
        });
        EXPECT_EQ(set.sampleInterval, t.expected) << t.frequency << " " << t.interval;
        EXPECT_EQ(set.runTime, 1.0f);  // no run-time rule in this series
    }
}

TEST(ParamKiBNormalise, SpecialStepsSonicationAndPulseTiming)
{
    // The capacity has to be in force before the sets are normalised, because the segment limit
    // below is derived from it. The object is named so that it lives until the end of the test.
    const kitest::ScopedCapacity capacity(256000, 0);
    const CParamKiB steps = Normalised(31, [](CParamKiB& s) {
        // Three steps have a sampling rate, each with a different fate. Step 1 keeps its rate,
        // reduced from 0.5 to 0.495, which is 0.99 of its length. Step 3 has no length and loses
        // its rate. Step 5 is so short at 0.003 that its length becomes 0 and its rate goes with
        // it. One sampled step is left, so the segments may use the full 256000.
        s.levelT = {1.0f, 0.5f, 1.0f, 0.0f, 1.0f, 0.003f};
        s.stepRate = {0.0f, 0.5f, 0.0f, 0.2f, 0.0f, 0.1f};
        s.segments = 1e6f;
    });
    EXPECT_EQ(steps.levelT[5], 0.0f);
    EXPECT_FLOAT_EQ(steps.stepRate[1], 0.495f);
    EXPECT_EQ(steps.stepRate[3], 0.0f);
    EXPECT_EQ(steps.stepRate[5], 0.0f);
    EXPECT_EQ(steps.segments, 256000.0f);  // one sampled step

    struct Sonic {
        int when;
        float on, off, sonication, expected;
    };
    // The first field chooses which time limits sonication: 0 the off time, 1 the on time, 2
    // neither. In the first two cases the other time is 100, so picking the wrong one would leave
    // the 20 unchanged.
    const Sonic sonics[] = {{0, 100.0f, 10.0f, 20.0f, 10.0f}, {1, 5.0f, 100.0f, 20.0f, 5.0f}, {2, 1.0f, 1.0f, 20.0f, 20.0f}};
    for (const Sonic& c : sonics) {
        const CParamKiB set = Normalised(36, [&](CParamKiB& s) {
            s.impBias = c.when;
            s.levelT[0] = c.on;
            s.levelT[1] = c.off;
            s.levelT[2] = c.sonication;
        });
        EXPECT_EQ(set.levelT[2], c.expected) << c.when;
    }

    // The order of the limits shows in the numbers. The pulse width is first cut to half the
    // period, 0.05, and the sample width then to half of that, 0.025. Half of the original width
    // would have been 0.03.
    const CParamKiB dpv = Normalised(6, [](CParamKiB& s) {
        s.pulsePeriod = 0.1f;
        s.pulseWidth = 0.06f;
        s.sampleWidth = 0.05f;
    });
    EXPECT_EQ(dpv.pulseWidth, 0.05f);
    EXPECT_EQ(dpv.sampleWidth, 0.025f);
    EXPECT_EQ(dpv.pulsePeriod, 0.1f);
}

// ---- Mapper and defaults.

TEST(ParamKiBMapper, TheLadderAndTheChargeShortCut)
{
    // Just the 34 current scales can be mapped back from their value. The charge scales repeat
    // some of them, as 1e-6 stands at both 15 and 34, so a value alone cannot lead to a charge
    // index.
    kitest::ExpectEveryRungMapsBack<CParamKiB>(std::span<const float>(kTable).first(34));
    struct Case {
        int technique;
        int index;
        float value;
        int expectedIndex;
        float expectedValue;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // By value, the smallest scale that is not below the request wins: 0.03 and 0.05 give index 1,
    // 0.0501 gives 0. A request below the last current scale, 4e-13, is kept with index 15. For
    // technique 5 an index from 34 to 43 wins over the value, which is rewritten to match: index
    // 36 gives 2e-7. Indexes 20, 44 and -1, or index 36 with technique 0, fall back to the search
    // by value.
    const Case cases[] = {
        {0, 15, 0.03f, 1, 0.05f},    {0, 15, 0.05f, 1, 0.05f},  {0, 15, 0.0501f, 0, 0.1f},  {0, 15, 4e-13f, 15, 4e-13f},
        {5, 36, 0.03f, 36, 2e-7f},   {5, 34, 1.0f, 34, 1e-6f},  {5, 43, 1.0f, 43, 1e-9f},   {5, 20, 0.03f, 1, 0.05f},
        {5, 44, 0.03f, 1, 0.05f},    {0, 36, 0.03f, 1, 0.05f},  {5, -1, 0.03f, 1, 0.05f},
    };
    for (const Case& c : cases) {
        CParamKiB set;
        set.technique = c.technique;
        set.sensIndex = c.index;
        set.sensitivity = c.value;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, c.expectedIndex) << c.technique << " " << c.index << " " << c.value;
        EXPECT_EQ(set.sensitivity, c.expectedValue) << c.technique << " " << c.index << " " << c.value;
    }
    CParamKiB unknown;
    // NaN compares false with every scale, so a search by value finds no match. The index has to
    // end at 15, which is also the default.
    unknown.sensitivity = nan;
    unknown.SensitivityToIndex();
    EXPECT_EQ(unknown.sensIndex, 15);
}

TEST(ParamKiBSet, DefaultsAsTheSeriesHasThem)
{
    const CParamKiB set;
    EXPECT_EQ(set.segments, 1.0f);
    // Index and value must agree from the start: entry 15 of kTable is 1e-6.
    EXPECT_EQ(set.sensIndex, 15);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the commas inside the braces.
    EXPECT_EQ(set.cycleCounts, (std::array<float, 6>{10.0f, 5.0f, 2.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(set.measTime, 1.0f);
    EXPECT_EQ(set.modelNumber, ModelCatalog::kParamSetModelKiB);
}

}  // namespace
