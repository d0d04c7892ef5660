/*
 * Drives the parameter set CParamKeA through scripted headless dialogs, its normaliser and its
 * sensitivity mapper, and compares the fields it ends with. A dialog test queues a script under a
 * dialog id, calls EditParameters, and reads the return value (1 for accepted, 0 for Cancel), the
 * recorded runs and the set. The routing table ties technique ids to dialogs and controls, and
 * several tests look up their dialog in it. The normaliser tests bypass the dialogs and call
 * NormalizeParameters on a freshly filled set. Scripts and recorded runs live in the shared
 * TestDialogs object, so loops that count runs reset it per case.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "app/DocGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKeA.h"
#include "techdlg/ImpedanceDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "techdlg/SweepDialogsZoA.h"
#include "tests/TestEnvironment.h"
#include "tests/series/QcmSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using seriestest::SameBits;

// One route: the technique id, the dialog it must open and the members that dialog shows. An id
// without a row is expected to open no dialog, so a new dialog in the series needs a row here or
// the routing test fails.
struct Row {
    int technique;
    int dialog;
    // Entries read member@control: "initE@134" says that control 134 shows initE. A control number
    // has a meaning only within its dialog: 155 is sampleWidth in dialog 649 but rdeRate in 641,
    // and 523 is autoSens in 635 but levelE[4] in 637. Array elements are spelled with their
    // index, as in the keys FillKeA writes.
    const char* members;
};

// The expected routing table of series KeA.
const Row kKeARows[] = {
    {0, 635,
     "initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 "
     "sensIndex@321 initPolarity@436 autoSens@523 auxInputOn@1062 finalEOn@1461"},
    {1, 646,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 "
     "auxInputOn@1062 ocpAsCenterE@1114"},
    {2, 649, "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 654,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321"},
    {4, 632,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062"},
    {5, 633, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 640,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 648, "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 652, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 631,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338"},
    {10, 650,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338"},
    {11, 644, "initE@134 runTime@158 sampleInterval@138 quietTime@139 scalesDuringRun@377 sensIndex@321 auxInputOn@1062"},
    {12, 136, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504"},
    {13, 641,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 sensIndex@321"},
    {14, 671,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 highBandCycles[0]@283 highBandCycles[1]@279 "
     "highBandCycles[2]@280 highBandCycles[3]@281 highBandCycles[4]@282 cycleCounts[0]@1409 cycleCounts[1]@466 "
     "cycleCounts[2]@467 cycleCounts[3]@468 cycleCounts[4]@470 cycleCounts[5]@471 pointsPerDecade[0]@1419 "
     "pointsPerDecade[1]@1420 pointsPerDecade[2]@1421 pointsPerDecade[3]@1422 pointsPerDecade[4]@1423 "
     "pointsPerDecade[5]@1424 pointsPerDecade[6]@1425 pointsPerDecade[7]@1426 pointsPerDecade[8]@1427 "
     "pointsPerDecade[9]@1428 pointsPerDecade[10]@1429 impBias@1338"},
    {15, 530,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 auxInputOn@1062"},
    {16, 517, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139 sampleInterval@138"},
    {17, 643,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impSensFlags[1]@321 impBias@1338"},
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
     "impSensFlags[1]@321 impBias@1338"},
    {29, 651,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "stepInitE[0]@1094 stepInitE[1]@1097 stepInitE[2]@1099 stepInitE[3]@1101 stepInitE[4]@1103 stepInitE[5]@1105 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 "
     "stepFinalE[0]@1096 stepFinalE[1]@1098 stepFinalE[2]@1100 stepFinalE[3]@1102 stepFinalE[4]@1104 "
     "stepFinalE[5]@1106 initE@134 segments@128 sampleInterval@1095 quietTime@139 sensIndex@321"},
    {31, 439,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 stepRate[1]@1211 "
     "stepRate[3]@1212 stepRate[5]@1213 initE@134 segments@128 quietTime@139 sensIndex@321"},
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
    {37, 667, "sampleInterval@138 runTime@158 quietTime@139 sensIndex@321"},
};

// The ids in the table are unique, so the first hit decides. The 0 for an id without a row serves
// as the mark for "no dialog", which works because no row uses dialog 0.
int DialogOf(int technique)
{
    for (const Row& row : kKeARows) {
        if (row.technique == technique) {
            return row.dialog;
        }
    }
    return 0;
}

// Sensitivity by index. Entries 0 to 11 fall by decades from 0.1 to 1e-12; entries 12 to 15 are
// the charge scales of chronocoulometry, 1e-6 to 1e-9. Values repeat, 1e-6 standing at both 5 and
// 12, so a value alone does not determine its index.
const std::array<float, 16> kScales = {0.1f,  0.01f,  1e-3f,  1e-4f,  1e-5f, 1e-6f, 1e-7f, 1e-8f,
                                       1e-9f, 1e-10f, 1e-11f, 1e-12f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

// The fixture with KeA's own shapes: points per decade are plain counts and the impedance scans
// edit the word of the 10 - 100 kHz band.
std::map<std::string, seriestest::Shown> FillKeA(CParamKeA& set)
{
    // The set and the map of expected displays must be changed together, or the dialogs that show
    // the field fail. Element k gets k + 3, so [0] shows "3" and [10] shows "13", and two swapped
    // controls would be noticed.
    auto shown = seriestest::FillDistinctQcm(set);
    for (std::size_t k = 0; k < set.pointsPerDecade.size(); ++k) {
        set.pointsPerDecade[k] = static_cast<int>(k) + 3;
        shown["pointsPerDecade[" + std::to_string(k) + "]"] = {seriestest::Shown::Kind::Text, std::to_string(k + 3)};
    }
    set.impSensFlags[1] = 3;
    shown["impSensFlags[1]"] = {seriestest::Shown::Kind::Selection, "", 3};
    return shown;
}

// Opens the dialog of each row on a set with distinct values, compares the listed controls and
// cancels. Cancel must return 0 and leave the set equal bit for bit, so the fixture needs values
// that the corrections made before the dialog leave alone.
TEST(ParamKeAEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    for (const Row& row : kKeARows) {
        TestDialogs().Reset();
        CParamKeA set;
        const auto shown = FillKeA(set);
        set.technique = row.technique;
        // If Cancel still converted the index to its value, this 0.5, which is in no scale entry,
        // would be overwritten and the comparison with the copy would fail.
        set.sensitivity = 0.5f;  // disagrees with its index
        const CParamKeA before = set;
        TestDialogs().Script(row.dialog, HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, row.members); })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_EQ(TestDialogs().Runs().size(), 1u) << row.technique;
        EXPECT_TRUE(SameBits(set, before)) << row.technique;
    }
}

TEST(ParamKeAEdit, RoutingConversionAndNormalisationForEveryId)
{
    for (int technique = -2; technique <= 46; ++technique) {
        TestDialogs().Reset();
        CParamKeA set;
        set.technique = technique;
        set.sensIndex = 11;
        set.quietTime = 0.09f;
        const int expected = DialogOf(technique);
        if (expected != 0) {
            // The result -1 is neither OK nor Cancel, and the edit must still count as accepted.
            TestDialogs().Script(expected, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // ASSERT stops the test here, since the next line reads the first run and would index
            // an empty list.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        EXPECT_EQ(set.sensitivity, 1e-12f) << technique;
        EXPECT_EQ(set.quietTime, 0.1f) << technique;
    }
}

// The sweeps' corrections run on the set before the dialog is built, so the dialog shows them.
TEST(ParamKeAEdit, AuxiliaryRecordingRaisesTheSweepIntervalBeforeTheDialog)
{
    struct Case {
        int technique;
        float scanRate;
        const char* shownInterval;
        int shownAuxiliary;
        float interval;
        int auxiliary;
    };
    // At 0.1 V/s recording is allowed, so the interval goes from 0.0005 up to 0.001. At 0.3 and
    // 0.26 V/s the switch is cleared and the interval stays at 0.0005. The rate therefore has to
    // be judged before the interval is raised. Cancel keeps these results, because they were made
    // on the set itself.
    const Case cases[] = {
        {0, 0.1f, "0.001", 1, 0.001f, 1},
        {0, 0.3f, "0.0005", 0, 0.0005f, 0},
        {1, 0.1f, "0.001", 1, 0.001f, 1},
        {1, 0.26f, "0.0005", 0, 0.0005f, 0},
    };
    for (const Case& c : cases) {
        CParamKeA set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = 0.0005f;
        set.auxInputOn = 1;
        TestDialogs().Script(DialogOf(c.technique), HeadlessDialogScript()
                                                        .ExpectText(138, c.shownInterval)
                                                        .ExpectCheck(1062, c.shownAuxiliary)
                                                        .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << c.technique << " " << c.scanRate;
        EXPECT_EQ(set.sampleInterval, c.interval) << c.technique << " " << c.scanRate;
        EXPECT_EQ(set.auxInputOn, c.auxiliary) << c.technique << " " << c.scanRate;
    }

    // After OK the same corrections run on the edited values.
    CParamKeA edited;
    edited.technique = 1;
    edited.scanRate = 0.1f;
    TestDialogs().Script(646, HeadlessDialogScript().SetText(138, "0.0002").Click(1062).PressOk());
    EXPECT_EQ(edited.EditParameters(), 1);
    EXPECT_EQ(edited.auxInputOn, 1);
    EXPECT_EQ(edited.sampleInterval, 0.001f);
}

// One switch on one side of its limit. The control picks the field, 523 for autoSens and 1062 for
// auxInputOn; shownAtOpen is the box as the dialog opens, userTicks clicks it, and afterOk is the
// field at the end.
struct SwitchCase {
    int technique;
    float scanRate;
    float interval;
    int control;
    int shownAtOpen;
    bool userTicks;
    int afterOk;
};

TEST(ParamKeAEdit, SwitchLimitsBeforeTheDialogAndAfterOk)
{
    // Automatic sensitivity depends on scan rate over interval: 0.02 / 0.001 is 20 points per
    // second and clears it, while 0.01 / 0.001 and 0.02 / 0.002 are 10 and keep it. Recording in
    // technique 0 holds at 0.25 V/s and drops at 0.26. Techniques 4 and 11 record from an interval
    // of 0.005, technique 15 from 0.0005.
    const SwitchCase cases[] = {
        {1, 0.02f, 0.001f, 523, 0, true, 0},
        {1, 0.01f, 0.001f, 523, 1, false, 1},
        {0, 0.02f, 0.002f, 523, 1, false, 1},
        {0, 0.25f, 0.002f, 1062, 1, false, 1},
        {0, 0.26f, 0.002f, 1062, 0, true, 0},
        {4, 0.1f, 0.005f, 1062, 1, false, 1},
        {4, 0.1f, 0.004f, 1062, 0, true, 0},
        {11, 0.1f, 0.005f, 1062, 1, false, 1},
        {11, 0.1f, 0.004f, 1062, 0, true, 0},
        {15, 0.1f, 0.0005f, 1062, 1, false, 1},
        {15, 0.1f, 0.0004f, 1062, 0, true, 0},
    };
    for (const SwitchCase& c : cases) {
        TestDialogs().Reset();
        CParamKeA set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.interval;
        set.autoSens = c.control == 523 ? 1 : 0;
        set.auxInputOn = c.control == 1062 ? 1 : 0;
        HeadlessDialogScript script;
        script.ExpectCheck(c.control, c.shownAtOpen);
        // The box was cleared before the dialog and is now ticked again by hand. The same limit
        // has to run once more after OK, or the forbidden switch would reach the set.
        if (c.userTicks) {
            script.Click(c.control);
        }
        TestDialogs().Script(DialogOf(c.technique), script.PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << c.technique << " " << c.scanRate << " " << c.interval;
        EXPECT_EQ(c.control == 523 ? set.autoSens : set.auxInputOn, c.afterOk)
            << c.technique << " " << c.scanRate << " " << c.interval;
    }
}

// The sign is dropped on the set before the dialog is built, so -0.001 shows as 0.001 and Cancel
// cannot bring the minus back.
TEST(ParamKeAEdit, AStrippingCurrentIsAMagnitudeEvenAfterCancel)
{
    CParamKeA set;
    set.technique = 16;
    set.current1 = -0.001f;
    TestDialogs().Script(517, HeadlessDialogScript().ExpectText(458, "0.001").PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.current1, 0.001f);
}

// Count 0 and the high band keep their fractions, 2.5 and 1.5, while counts 1 and 2 become whole
// before they are shown. That rounding is not to the nearest: 4.95 gives 5 but 4.85 gives 4.
TEST(ParamKeAEdit, TheImpedanceDialogCountsTheSlowCyclesAndCarriesElevenWords)
{
    CParamKeA set;
    set.technique = 14;
    set.cycleCounts = {2.5f, 4.95f, 4.85f, 1, 1, 1};
    set.highBandCycles = {1.5f, 2, 3, 4, 5};
    // The marks 1 and 9 sit at the two ends, so word 0 must arrive in m_sens100k and word 10 in
    // m_sens0p00001. Setting m_sens10 then changes word 4 and no other.
    set.impSensFlags = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 9};
    set.impMeasureMode = 1;
    TestDialogs().Script(671, HeadlessDialogScript()
                                  .ExpectText(1409, "2.5")
                                  .ExpectText(466, "5")
                                  .ExpectText(467, "4")
                                  .ExpectText(283, "1.5")
                                  .RunAs<CImpKeA>([](CImpKeA& d) {
                                      EXPECT_EQ(d.m_sens100k, 1);
                                      EXPECT_EQ(d.m_sens0p00001, 9);
                                      EXPECT_EQ(d.m_measureMode, -1);  // the FT choice is not transferred
                                      d.m_sens10 = 4;
                                  })
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.cycleCounts[1], 5.0f);
    EXPECT_EQ(set.cycleCounts[2], 4.0f);
    EXPECT_EQ(set.cycleCounts[0], 2.5f);
    EXPECT_EQ(set.impSensFlags, (std::array<std::int32_t, 11>{1, 2, 3, 0, 4, 0, 0, 0, 0, 0, 9}));
    // The dialog's own mode member stays at -1, and OK must not write that -1 over the set's 1.
    EXPECT_EQ(set.impMeasureMode, 1);
}

TEST(ParamKeAEdit, SquareWaveCyclesNoiseRadiosAndTheImpedanceScansOwnWord)
{
    CParamKeA swg;
    swg.technique = 35;
    // Half a cycle is allowed here: 2.5 must come back unrounded from both the text box and the
    // normaliser.
    swg.segments = 2.5f;
    TestDialogs().Script(587, HeadlessDialogScript().ExpectText(465, "2.5").PressOk());
    EXPECT_EQ(swg.EditParameters(), 1);
    EXPECT_EQ(swg.segments, 2.5f);

    CParamKeA noise;
    noise.technique = 37;
    // Clicking control 201 picks choice 0, so ecnMode goes from 2 to 0, while sens2Index was not
    // touched and returns as 1.
    noise.ecnMode = 2;
    noise.sens2Index = 1;
    noise.sampleInterval = 0.1f;
    TestDialogs().Script(667, HeadlessDialogScript()
                                  .RunAs<CEcnKiC>([](CEcnKiC& d) {
                                      EXPECT_EQ(d.m_measureMode, 2);
                                      EXPECT_EQ(d.m_potentialGain, 1);
                                  })
                                  .Click(201)
                                  .PressOk());
    EXPECT_EQ(noise.EditParameters(), 1);
    EXPECT_EQ(noise.ecnMode, 0);
    EXPECT_EQ(noise.sens2Index, 1);

    // In both impedance scans control 321 edits impSensFlags[1] and not sensIndex. Choice 6 must
    // land in that word, word 0 must stay 0, and sensIndex 5 must go on giving 1e-6.
    for (const auto& [technique, dialog] : {std::pair{17, 643}, std::pair{28, 642}}) {
        CParamKeA scan;
        scan.technique = technique;
        scan.sensIndex = 5;
        scan.frequency = 100.0f;
        scan.sampleInterval = 2.0f;
        TestDialogs().Script(dialog, HeadlessDialogScript().Choose(321, 6).PressOk());
        EXPECT_EQ(scan.EditParameters(), 1) << technique;
        EXPECT_EQ(scan.impSensFlags[1], 6) << technique;
        EXPECT_EQ(scan.impSensFlags[0], 0) << technique;
        EXPECT_EQ(scan.sensIndex, 5) << technique;
        EXPECT_EQ(scan.sensitivity, 1e-6f) << technique;
    }
}

TEST(ParamKeAEdit, ChargeScalesOfChronocoulometryAndTheSweepStepWord)
{
    // The preset 0.5 is a mark that no scale holds. Index 13 replaces it with 1e-7 and index 12
    // with 1e-6; index 16 is one past the last scale, so the mark survives.
    for (const auto& [index, value] : {std::pair{13, 1e-7f}, std::pair{16, 0.5f}, std::pair{12, 1e-6f}}) {
        CParamKeA set;
        set.technique = 5;
        set.sensIndex = index;
        set.sensitivity = 0.5f;
        TestDialogs().Script(633, HeadlessDialogScript()
                                      .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 16); })
                                      .PressOk());
        EXPECT_EQ(set.EditParameters(), 1) << index;
        EXPECT_EQ(set.sensitivity, value) << index;
    }

    CParamKeA sweepStep;
    sweepStep.technique = 27;
    // Dialog 343 has no control for this switch, so it must come through the transfer and the
    // normaliser as it was set.
    sweepStep.auxInputOn = 1;
    sweepStep.stepRate = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    sweepStep.runTime = 0.001f;
    TestDialogs().Script(343, HeadlessDialogScript().PressOk());
    EXPECT_EQ(sweepStep.EditParameters(), 1);
    EXPECT_EQ(sweepStep.auxInputOn, 1);
}

// ---- Normaliser.

template <class Fill>
CParamKeA Normalised(int technique, Fill fill)
{
    // The technique goes in before NormalizeParameters, which picks its rules by it. Fields that
    // fill leaves alone keep their defaults.
    CParamKeA set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST(ParamKeANormalise, TheVertexOrderSetsThePolarity)
{
    struct Case {
        float initE, highE, lowE, polarity;
        float expectedHigh, expectedLow, expectedPolarity;
    };
    // Reversed vertices are swapped, and the polarity follows the order they were given in: 0.5 /
    // -0.5 yields 1, -0.5 / 0.5 yields 0, whatever was edited. Init E outside the window decides
    // instead: 0.7 gives 0 and -0.7 gives 1. Equal vertices open towards Init E, so 0.5 / 0.5 with
    // Init E 0 becomes 0.5 / 0 with polarity 1.
    const Case cases[] = {
        {0.0f, 0.5f, -0.5f, 0, 0.5f, -0.5f, 1},
        {0.0f, -0.5f, 0.5f, 1, 0.5f, -0.5f, 0},
        {0.7f, 0.5f, -0.5f, 1, 0.5f, -0.5f, 0},
        {-0.7f, 0.5f, -0.5f, 0, 0.5f, -0.5f, 1},
        {0.2f, 0.2f, 0.2f, 1, 0.2f, 0.2f, 1},   // only equal vertices at Init E keep the edited polarity
        {0.0f, 0.5f, 0.5f, 0, 0.5f, 0.0f, 1},
        {1.0f, 0.5f, 0.5f, 1, 1.0f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        const CParamKeA set = Normalised(0, [&](CParamKeA& s) {
            s.initE = c.initE;
            s.highE = c.highE;
            s.lowE = c.lowE;
            s.initPolarity = c.polarity;
        });
        EXPECT_EQ(set.highE, c.expectedHigh) << c.initE << " " << c.highE << " " << c.lowE;
        EXPECT_EQ(set.lowE, c.expectedLow) << c.initE << " " << c.highE << " " << c.lowE;
        EXPECT_EQ(set.initPolarity, c.expectedPolarity) << c.initE << " " << c.highE << " " << c.lowE;
    }
}

// Chronoamperometry: limits in order, the polarity from Init E, equal limits opened to Init E.
TEST(ParamKeANormalise, TheChronoamperometryWindow)
{
    struct Case {
        float initE, highE, lowE, polarity;
        float expectedHigh, expectedLow, expectedPolarity;
    };
    // Unlike in technique 0, swapping the limits leaves the polarity alone: -0.2 / 0.4 is put in
    // order and an edited 1 or 0 is kept. Init E on a limit forces it, 0 at the high one and 1 at
    // the low one. Equal limits of 0.3 with Init E 0.5 become 0.5 / 0.3, which puts Init E on top
    // and gives 0.
    const Case cases[] = {
        {0.0f, 0.3f, 0.3f, 0, 0.3f, 0.0f, 1},  {0.5f, 0.3f, 0.3f, 1, 0.5f, 0.3f, 0},
        {0.0f, -0.2f, 0.4f, 1, 0.4f, -0.2f, 1}, {0.0f, -0.2f, 0.4f, 0, 0.4f, -0.2f, 0},
        {0.4f, 0.4f, -0.2f, 1, 0.4f, -0.2f, 0}, {-0.2f, 0.4f, -0.2f, 0, 0.4f, -0.2f, 1},
    };
    for (const Case& c : cases) {
        const CParamKeA set = Normalised(4, [&](CParamKeA& s) {
            s.initE = c.initE;
            s.highE = c.highE;
            s.lowE = c.lowE;
            s.initPolarity = c.polarity;
        });
        EXPECT_EQ(set.highE, c.expectedHigh) << c.initE << " " << c.highE << " " << c.lowE;
        EXPECT_EQ(set.lowE, c.expectedLow) << c.initE << " " << c.highE << " " << c.lowE;
        EXPECT_EQ(set.initPolarity, c.expectedPolarity) << c.initE << " " << c.highE << " " << c.lowE;
    }
}

TEST(ParamKeANormalise, TheFinalPotentialDropsALastSegmentShorterThanTenMillivolts)
{
    struct Case {
        float segments, finalE;
        int finalEOn;
        float expectedSegments;
        int expectedFinalEOn;
    };
    // Window -0.5 .. 0.5 V, Init E 0 and High E above Low E: a positive first scan.
    const Case cases[] = {
        {2, 0.495f, 1, 1, 0}, {2, 0.4f, 1, 2, 1}, {3, -0.495f, 1, 2, 0}, {3, 0.495f, 1, 3, 1},
        {2, 0.495f, 0, 2, 0}, {1, -0.3f, 1, 1, 0}, {2, 0.8f, 1, 1, 0},
    };
    // Segment 2 starts at High E, so a Final E of 0.495 leaves it 5 mV: it is dropped and the
    // switch cleared, while 0.4 leaves 100 mV and stays. Segment 3 starts at Low E, so -0.495 is
    // dropped and 0.495 kept. A Final E of 0.8 lies outside the window and costs the segment too.
    // A single segment is not dropped; just its switch is cleared.
    for (const Case& c : cases) {
        const CParamKeA set = Normalised(0, [&](CParamKeA& s) {
            s.highE = 0.5f;
            s.lowE = -0.5f;
            s.segments = c.segments;
            // The count is held in two members, and the normaliser has to change them together.
            s.sweepSegments = c.segments;
            s.finalE = c.finalE;
            s.finalEOn = c.finalEOn;
        });
        EXPECT_EQ(set.segments, c.expectedSegments) << c.segments << " " << c.finalE;
        EXPECT_EQ(set.sweepSegments, c.expectedSegments) << c.segments << " " << c.finalE;
        EXPECT_EQ(set.finalEOn, c.expectedFinalEOn) << c.segments << " " << c.finalE;
    }
}

TEST(ParamKeANormalise, SweepIntervalsOnTheirBandsWithoutABox)
{
    // Below 1 mV the interval goes up to the next step, 0.0003 to 0.0005; above, it goes to whole
    // millivolts, 0.0015 to 1 and 0.00152 to 2. The tiny 3e-7 is kept. OnGrid states the
    // expectation as a count of steps, since a float multiple need not have the bits of the
    // decimal literal.
    const std::pair<float, float> cases[] = {{0.0003f, 0.0005f}, {0.0015f, OnGrid(1, 0.001f)}, {0.00152f, OnGrid(2, 0.001f)},
                                             {0.00009f, 1e-4f},  {3e-7f, 3e-7f},            {0.0009f, 0.001f}};
    for (const auto& [given, expected] : cases) {
        for (const float scanRate : {0.0005f, 0.1f}) {
            const CParamKeA set = Normalised(1, [&](CParamKeA& s) {
                s.sampleInterval = given;
                s.scanRate = scanRate;
                s.autoSens = 1;
                // A 7 V sweep at an interval of 3e-7 makes over 23 million points, and that must
                // pass without a message box.
                s.initE = -4.0f;
                s.finalE = 3.0f;
            });
            EXPECT_EQ(set.sampleInterval, expected) << given << " " << scanRate;
        }
    }
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST(ParamKeANormalise, ImpedanceDecadesUpToOneMegahertzAndTheFtAmplitude)
{
    struct Range {
        float low, high, expectedLow, expectedHigh;
    };
    // The low end goes down and the high end up to a decade: 500 .. 5000 becomes 100 .. 10000. A
    // high end just over a decade is kept, as 10005 and 100500 show, and so are a low end of 0.5
    // and a high end of 8. Equal ends of 100 open to 100 .. 1000. Reversed ends are swapped first,
    // so 5000 and 1 give 1 .. 10000.
    const Range ranges[] = {{0.5f, 50000, 0.5f, 100000}, {500, 5000, 100, 10000}, {1, 200000, 1, 1000000},
                            {1, 100500, 1, 100500},      {100, 100, 100, 1000},  {1, 50, 1, 100},
                            {1, 10005, 1, 10005},        {1, 8, 1, 8},           {5000, 1, 1, 10000}};
    for (const Range& r : ranges) {
        const CParamKeA set = Normalised(14, [&](CParamKeA& s) {
            s.lowFreq = r.low;
            s.highFreq = r.high;
        });
        EXPECT_EQ(set.lowFreq, r.expectedLow) << r.low << ".." << r.high;
        EXPECT_EQ(set.highFreq, r.expectedHigh) << r.low << ".." << r.high;
    }
    for (const auto& [mode, expected] : {std::pair{1, 2.25f}, std::pair{0, 3.0f}}) {
        const CParamKeA set = Normalised(14, [&](CParamKeA& s) {
            s.impMeasureMode = mode;
            s.amplitude = 3.0f;
        });
        EXPECT_EQ(set.amplitude, expected) << mode;
    }
}

// An interval that rounds to 0 s divides the run time into an infinite quotient: the run time
// keeps its whole seconds and nothing else changes.
TEST(ParamKeANormalise, ImpedanceTimeBelowTenHertzAndAnIntervalRoundedToZero)
{
    struct Timing {
        float frequency, cycles, interval, runTime, expectedInterval, expectedRunTime;
    };
    // The interval must hold the cycles: 10 cycles at 1 Hz last 10 s, so 2 becomes 10. It is also
    // brought to whole seconds, 2.5 giving 2 and 2.7 giving 3. The run time is raised to ten
    // intervals, 50 to 100 in the first row. In the last row the quotient is 0 / 0, and both
    // fields end at 0.
    const Timing timings[] = {
        {1, 10, 2, 50, 10, 100},    {20, 10, 2.5f, 400, 2, 400},   {20, 10, 0.5f, 400, 0, 400},
        {5, 1, 0.1f, 5.3f, 0, 5},   {10.0f, 1, 2.7f, 400, 3, 400}, {0.5f, 10, 1, 30, 20, 200},
        {20, 10, 0.5f, 0, 0, 0},
    };
    for (const Timing& t : timings) {
        const CParamKeA set = Normalised(17, [&](CParamKeA& s) {
            s.frequency = t.frequency;
            s.cycleCounts[0] = t.cycles;
            s.sampleInterval = t.interval;
            s.runTime = t.runTime;
        });
        EXPECT_EQ(set.sampleInterval, t.expectedInterval) << t.frequency << " " << t.interval;
        EXPECT_EQ(set.runTime, t.expectedRunTime) << t.frequency << " " << t.interval;
    }
}

TEST(ParamKeANormalise, TimeBasesAndSpecialSteps)
{
    // Technique 11 allows an interval of at most a tenth of the run time, so 20 becomes 10.
    // Technique 26 has no such bound and keeps 20.
    const CParamKeA it = Normalised(11, [](CParamKeA& s) {
        s.runTime = 100.0f;
        s.sampleInterval = 20.0f;
    });
    EXPECT_EQ(it.runTime, OnGrid(100000, 0.001f));
    EXPECT_EQ(it.sampleInterval, static_cast<float>(static_cast<double>(it.runTime) / 10.0));
    const CParamKeA ocpt = Normalised(26, [](CParamKeA& s) {
        s.runTime = 100.0f;
        s.sampleInterval = 20.0f;
    });
    EXPECT_EQ(ocpt.sampleInterval, 20.0f);

    // A step time of 0.005 is too short and becomes 0, and a step without time loses its width, so
    // width 3 goes from 0.1 to 0. A width must end 5 ms before its step, 0.498 in 0.5 giving
    // 0.495, and last at least 5 ms, 0.001 giving 0.005. A width of 0 stays 0.
    const CParamKeA steps = Normalised(31, [](CParamKeA& s) {
        s.levelT = {1, 0.5f, 0.005f, 0.005f, 2, 0};
        s.stepRate = {0, 0.498f, 0, 0.1f, 0.001f, 0.3f};
        s.segments = 3.0f;
    });
    EXPECT_EQ(steps.levelT, (std::array<float, 6>{1, 0.5f, 0, 0, 2, 0}));
    EXPECT_EQ(steps.stepRate, (std::array<float, 6>{0, 0.495f, 0, 0, 0.005f, 0}));
    EXPECT_EQ(steps.segments, 3.0f);

    // Two steps have a width, so a cycle yields two points and the cycles are capped at half of
    // g_maxPoints.
    const CParamKeA many = Normalised(31, [](CParamKeA& s) {
        s.levelT = {1, 1, 1, 1, 1, 1};
        s.stepRate = {0, 0.1f, 0, 0.1f, 0, 0};
        s.segments = 1e9f;
    });
    EXPECT_EQ(many.segments, static_cast<float>(g_maxPoints / 2));

    // These widths belong to steps without time and are cleared first. No sampled step is left, so
    // the cap does not apply; counting before clearing would wrongly find three points per cycle.
    const CParamKeA unsampled = Normalised(31, [](CParamKeA& s) {
        s.levelT = {1, 0, 1, 0, 1, 0};
        s.stepRate = {0, 0.1f, 0, 0.1f, 0, 0.1f};
        s.segments = 1e9f;
    });
    EXPECT_EQ(unsampled.segments, 1e9f);
}

// ---- Mapper.

TEST(ParamKeAMappers, DecadesSnappingUpAndTheChargeShortCut)
{
    for (int index = 0; index < 12; ++index) {
        CParamKeA set;
        set.technique = 1;
        set.sensitivity = kScales[index];
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sensitivity, kScales[index]);
    }
    // In technique 5 an index from 12 to 15 wins over the value, and 0.5 is replaced by the scale
    // of that index. A search by value could not tell 1e-6 at entry 12 from 1e-6 at entry 5.
    for (int index = 12; index < 16; ++index) {
        CParamKeA charge;
        charge.technique = 5;
        charge.sensIndex = index;
        charge.sensitivity = 0.5f;
        charge.SensitivityToIndex();
        EXPECT_EQ(charge.sensIndex, index);
        EXPECT_EQ(charge.sensitivity, kScales[index]);
    }
    // Technique 4 gets no such short cut: the value 1e-8 decides, and index 14 becomes 7.
    CParamKeA other;
    other.technique = 4;
    other.sensIndex = 14;
    other.sensitivity = 1e-8f;
    other.SensitivityToIndex();
    EXPECT_EQ(other.sensIndex, 7);
    EXPECT_EQ(other.sensitivity, 1e-8f);

    // The defaults pair index 15 with the value 1e-6, and the mapper settles this by the value,
    // which is entry 5.
    CParamKeA fresh;
    fresh.SensitivityToIndex();
    EXPECT_EQ(fresh.sensIndex, 5);
    EXPECT_EQ(fresh.sensitivity, 1e-6f);

    struct Case {
        float value;
        int index;  // -1: nothing changes
    };
    // A value between two scales takes the larger one: 0.02 gives 0.1, and 2e-6 gives 1e-5. A hair
    // above a scale still counts as that scale, so 1.0005e-6 gives 5, but 0.0101 is one percent
    // above and moves up to index 0. Values under the last scale, zero, negatives and NaN leave
    // the index at 3.
    const Case cases[] = {{0.02f, 0}, {0.0101f, 0}, {0.01f, 1}, {2e-6f, 4}, {1.0005e-6f, 5}, {1e-13f, -1},
                          {0.0f, -1}, {-1.0f, -1},  {std::numeric_limits<float>::quiet_NaN(), -1}};
    for (const Case& c : cases) {
        CParamKeA set;
        set.technique = 5;  // outside the charge scales the ladder serves chronocoulometry too
        set.sensIndex = 3;
        set.sensitivity = c.value;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, c.index < 0 ? 3 : c.index) << c.value;
        if (c.index >= 0) {
            EXPECT_EQ(set.sensitivity, kScales[c.index]) << c.value;
        }
    }
}

TEST(ParamKeASet, DefaultsAsTheSeriesHasThem)
{
    const CParamKeA set;
    EXPECT_EQ(set.sensIndex, 15);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.impBias, -1);
    EXPECT_EQ(set.reserved5, 1);
    EXPECT_EQ(set.pointsPerDecade, (std::array<std::int32_t, 11>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set.highBandCycles, (std::array<float, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(set.cycleCounts, (std::array<float, 6>{10, 5, 2, 1, 1, 1}));
    EXPECT_EQ(set.segments, 1.0f);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.reserved10, 0.5f);
    EXPECT_EQ(set.modelNumber, ModelCatalog::kParamSetModelKeA);
}

}  // namespace
