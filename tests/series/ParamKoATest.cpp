/*
 * Checks how a CParamKoA set picks its dialog, fills it, reads it back and brings its values into
 * range, with no real window. A dialog test first registers a script in TestDialogs() under a
 * dialog id and then calls EditParameters(), which returns 1 after OK and 0 after Cancel; the
 * changed set is the result to look at. kRows ties a technique to its dialog id and to pairs of
 * member and control id, and the shared kotest helpers run through it. The mapper and normaliser
 * tests call the set's methods directly, without a script.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKoA.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KoSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;

constexpr const char* kList = "1.e-001";
// Two models of the series strip with a set current; the set's own default is not one of them.
constexpr std::int32_t kStrippingModels[] = {261, 262};

// The expected routing of series Ko A, transcribed apart from the set; the
// stripping row is that of every model but the two.
const std::vector<kotest::Row> kRows = {
    {0, 347,
     "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
     "initPolarity@436 e2On@521 levelE[1]@522 sens2Index@510 autoSens@523 auxInputOn@1062 completeCycles@1069 "
     "highResADC@1111",
     kList, 34},
    {1, 348,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 e2On@521 levelE[1]@522 "
     "sens2Index@510 autoSens@523 auxInputOn@1062 highResADC@1111",
     kList, 34},
    {2, 342, "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 "
             "sensIndex@321",
     "", 0},
    {3, 386,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321", "",
     0},
    {4, 349,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 e2On@521 levelE[1]@522 sens2Index@510 auxInputOn@1062",
     kList, 34},
    {5, 351, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321",
     kList, 34},
    {6, 196,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321",
     kList, 34},
    {7, 207,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321", kList,
     34},
    {8, 214, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321", kList, 34},
    {9, 180,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523",
     kList, 34},
    {10, 213,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321", kList,
     34},
    {11, 350,
     "initE@134 sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 e2On@521 i2On@523 levelE[1]@522 "
     "sens2Index@510 auxInputOn@1062 scalesDuringRun@377",
     kList, 34},
    {12, 136, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504", "", 0},
    {13, 199,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 sensIndex@321",
     kList, 34},
    {14, 336,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[1]@466 cycleCounts[2]@467 "
     "cycleCounts[3]@468 cycleCounts[4]@470 impPointsIndex[0]@1068",
     "", 0},
    {15, 447,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 currentSwitchMode@202 auxInputOn@1062",
     "", 0},
    {16, 210, "depositionE@456 finalE@135 depositionTime@457 quietTime@139", "", 0},
    {17, 200,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impManualSens[0]@321",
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
    {26, 446, "runTime@158 sampleInterval@138 highE@149 lowE@150", "", 0},
    {27, 508,
     "stepInitE[0]@1070 stepInitE[5]@1090 stepFinalE[0]@1071 stepFinalE[5]@1091 stepRate[0]@351 stepRate[5]@356 "
     "levelE[0]@1076 levelE[5]@1092 levelT[0]@1072 levelT[5]@1093 initE@134 sampleInterval@1094 runTime@1095 "
     "quietTime@139 sensIndex@321 e2On@521 e2Value@522 sens2Index@510",
     kList, 34},
    {28, 352,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 cycleCounts[0]@465 quietTime@139 "
     "impManualSens[0]@321",
     "", 0},
    {29, 509,
     "levelE[0]@1076 levelE[5]@1092 levelT[0]@1072 levelT[5]@1093 initE@134 segments@128 sampleInterval@1095 "
     "quietTime@139 sensIndex@321 e2On@521 e2Value@522 sens2Index@510",
     kList, 34},
    {32, 512,
     "levelE[0]@1076 levelE[5]@1092 levelT[0]@1072 levelT[5]@1093 segments@128 sampleInterval@1095 highE@149 "
     "lowE@150",
     "", 0},
};

// Hands the floats of a set to visit by reference, so the visitor can overwrite them in place. The
// members are listed by hand: a float added to CParamKoA is reached by the hostile value test only
// once it is entered here too.
template <class Visit>
void ForEachFloat(CParamKoA& s, Visit visit)
{
    // The loop runs over pointers because a braced list of the floats themselves would hold
    // copies, and the visitor's changes would be lost.
    for (float* member :
         {&s.initE,      &s.e2Value,       &s.finalE,      &s.highE,        &s.lowE,            &s.scanRate,
          &s.incrE,      &s.initPolarity,  &s.segments,    &s.sweepSegments, &s.sampleIntervalUsed, &s.sampleInterval,
          &s.sensitivity, &s.sensitivity2, &s.quietTime,   &s.pulseWidth,   &s.pulseWidth2,     &s.sampleWidth,
          &s.runTime,    &s.pulsePeriod,   &s.amplitude,   &s.frequency,    &s.phase,           &s.endCurrentRatio,
          &s.preelectrolysisE, &s.holdTime, &s.lowFreq,    &s.highFreq,     &s.impParamA,       &s.measTime,
          &s.depositionE, &s.depositionTime, &s.current1,  &s.current2,     &s.rdeRate,         &s.spareFloat}) {
        visit(*member);
    }
    // auto* deduces one type for the whole braced list, so these six tables have to share the same
    // array type. A table of another type needs a loop of its own.
    for (auto* table : {&s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate, &s.spareFloats}) {
        for (float& element : *table) {
            visit(element);
        }
    }
    for (float& element : s.cycleCounts) {
        visit(element);
    }
}

// ---- Routing.

TEST(ParamKoAEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    // kParamSetModelKo is also the model number of a fresh set, and technique 16 is expected in
    // dialog 210 under it.
    kotest::ExpectEveryRowShowsTheSetAndCancelKeepsEveryBit<CParamKoA>(kRows, ModelCatalog::kParamSetModelKo);
}

// Runs the table once for the set's own model and once for each of the two stripping models. Only
// the dialog of technique 16 differs between the runs; its member and control pairs are expected
// to be the same in 210 and 225.
TEST(ParamKoAEdit, RoutingConversionAndNormalisationForEveryId)
{
    // Index 12 is 1e-5 A/V on channel 1 and 27 the last rung of channel 2, 1e-10 A/V.
    kotest::ExpectRoutingForEveryId<CParamKoA>(kRows, ModelCatalog::kParamSetModelKo, 1e-5f, 1e-10f);
    // kRows is const and shared by the other tests, so the changed dialog goes into a copy.
    std::vector<kotest::Row> current = kRows;
    for (kotest::Row& row : current) {
        if (row.technique == 16) {
            row.dialog = 225;
        }
    }
    for (const std::int32_t model : kStrippingModels) {
        kotest::ExpectRoutingForEveryId<CParamKoA>(current, model, 1e-5f, 1e-10f);
    }
}

// The other tests start from a fresh set and change only the fields they need, so they lean on
// these defaults. A changed default can therefore fail tests further down that never name the
// field.
TEST(ParamKoAEdit, DefaultsOfTheRecord)
{
    const CParamKoA set;
    EXPECT_EQ(set.e2On, 0);
    EXPECT_EQ(set.impMeasureMode, 1);
    EXPECT_EQ(set.sensIndex, 5);
    EXPECT_EQ(set.sens2Index, 5);
    EXPECT_EQ(set.sensListMode, 2);
    EXPECT_EQ(set.segments, 2.0f);
    EXPECT_EQ(set.sensitivity2, 1e-6f);
    // The scale count test counts on this 3: it expects selection 2 when the dialog opens.
    EXPECT_EQ(set.scalesDuringRun, 3);
    // This default sends a fresh set with technique 16 to dialog 210; the tests for dialog 225
    // have to set modelNumber first.
    EXPECT_EQ(set.modelNumber, ModelCatalog::kParamSetModelKo);
    EXPECT_EQ(set.spareFloat, 0.5f);
}

// Counts are cut where a dialog shows them; the modulation and step rows keep the cycles they show.
TEST(ParamKoAEdit, CountsAreCutAndTheSegmentsFollowWhereTheRowSaysSo)
{
    // After technique and dialog, the third number matches the initPolarity control of that
    // routing row (436 for 0 and 4, 377 for 15) and the fourth the segments control (465 for 13,
    // 128 for 29 and 32); 0 means the case names none. Techniques 18 to 20 have 0 in third place
    // although they use control 377, because there it carries scalesDuringRun.
    const kotest::CountCase cases[] = {
        {0, 347, 436, 0, "2"},  {2, 342, 0, 0, "2"},    {3, 386, 0, 0, "2"},    {4, 349, 436, 0, "2"},
        {5, 351, 0, 0, "2"},    {15, 447, 377, 0, "2"}, {18, 194, 0, 0, "2"},   {19, 217, 0, 0, "2"},
        {20, 191, 0, 0, "2"},   {13, 199, 0, 465, "7"}, {29, 509, 0, 128, "7"}, {32, 512, 0, 128, "7"},
    };
    kotest::ExpectCountsCut<CParamKoA>(cases);
}

// ---- Pre-dialog and after-OK clearings.

// Automatic sensitivity only up to 5 mV/s and the auxiliary signal up to 25 mV/s: checked on the
// stored rate before the dialog and again on the returned one.
TEST(ParamKoAEdit, TheSweepsClearTheirSwitchesAboveTheirScanRates)
{
    // autoSens and auxInputOn are the expected results, not inputs: both switches are set to 1
    // before each run.
    struct Case {
        int technique;
        int dialog;
        float scanRate;
        int autoSens;
        int auxInputOn;
    };
    // Rates are in V/s. 0.02 is 20 mV/s, above the limit of 5 but under 25, so only autoSens is
    // cleared; 0.03 clears both; 0.005 lies exactly on the first limit and keeps both, so that
    // limit is inclusive.
    const Case cases[] = {{0, 347, 0.02f, 0, 1}, {0, 347, 0.03f, 0, 0}, {0, 347, 0.005f, 1, 1},
                          {1, 348, 0.02f, 0, 1}, {1, 348, 0.03f, 0, 0}};
    for (const Case& c : cases) {
        CParamKoA set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.autoSens = 1;
        set.auxInputOn = 1;
        // The script sees the boxes already cleared, and the set keeps the cleared values after
        // Cancel. So the check on the stored rate writes to the set itself before the dialog
        // opens, and Cancel does not bring the old switches back.
        TestDialogs().Script(
            c.dialog,
            HeadlessDialogScript().ExpectCheck(523, c.autoSens).ExpectCheck(1062, c.auxInputOn).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.autoSens, c.autoSens) << c.scanRate;
        EXPECT_EQ(set.auxInputOn, c.auxInputOn) << c.scanRate;

        // Both checked again in the dialog: the returned rate decides once more.
        HeadlessDialogScript script;
        // A click toggles the box. Only a switch that the first pass cleared is clicked, because a
        // click on one still set would turn it off.
        if (c.autoSens == 0) {
            script.Click(523);
        }
        if (c.auxInputOn == 0) {
            script.Click(1062);
        }
        // Both boxes are confirmed as checked just before OK, so a 0 found afterwards can only
        // come from the check on the returned rate. The set is the one from the first pass, with
        // its scan rate unchanged.
        TestDialogs().Script(c.dialog, script.ExpectCheck(523, 1).ExpectCheck(1062, 1).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.autoSens, c.autoSens) << c.technique << " " << c.scanRate << " after OK";
        EXPECT_EQ(set.auxInputOn, c.auxInputOn) << c.technique << " " << c.scanRate << " after OK";
    }
}

// The limit is inclusive: 0.01 s keeps the switch and 0.005 s clears it. Both the stored interval
// and the one typed in the dialog are put to the test.
TEST(ParamKoAEdit, TheAuxiliarySignalNeedsTenMillisecondsPerPoint)
{
    struct Case {
        int technique;
        int dialog;
        // Kept as text because it is used twice: turned into a number for the stored value, and
        // typed as it stands into control 138.
        const char* interval;
        int kept;
    };
    const Case cases[] = {{4, 349, "0.005", 0}, {4, 349, "0.01", 1}, {11, 350, "0.005", 0}, {11, 350, "0.01", 1}};
    for (const Case& c : cases) {
        CParamKoA set;
        set.technique = c.technique;
        set.auxInputOn = 1;
        set.sampleInterval = std::stof(c.interval);
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectCheck(1062, c.kept).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.auxInputOn, c.kept) << c.technique << " " << c.interval;

        // Starts again with the switch off and a long interval, so the check before the dialog has
        // nothing to clear. The switch is then clicked on and the interval typed, which leaves the
        // result to the check after OK.
        set.auxInputOn = 0;
        set.sampleInterval = 0.1f;
        TestDialogs().Script(c.dialog, HeadlessDialogScript().SetText(138, c.interval).Click(1062).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.auxInputOn, c.kept) << c.technique << " " << c.interval << " after OK";
    }
}

// ---- Stripping by model.

TEST(ParamKoAEdit, StrippingOpensTheDialogWithACurrentOnlyForTwoModels)
{
    // The model number stays at its default here. Dialog 210 has no current among its fields, and
    // the negative current1 has to come through unchanged, sign included.
    CParamKoA plain;
    plain.technique = 16;
    plain.current1 = -1e-5f;
    TestDialogs().Script(210, HeadlessDialogScript().PressCancel());
    EXPECT_EQ(plain.EditParameters(), 0);
    EXPECT_EQ(plain.current1, -1e-5f);
    ASSERT_EQ(TestDialogs().Runs().size(), 1u);
    EXPECT_EQ(TestDialogs().Runs()[0].dialogId, 210);
    // Empties the list of runs, so that the size of 1 expected in the loop below counts only the
    // dialog opened there.
    TestDialogs().Reset();

    for (const std::int32_t model : kStrippingModels) {
        CParamKoA set;
        set.technique = 16;
        set.modelNumber = model;
        set.current1 = -1e-5f;
        // Control 458 is read while the dialog is open and compared as a number, so the format of
        // the text does not matter. It shows the stored -1e-5 without its sign.
        TestDialogs().Script(225, HeadlessDialogScript()
                                      .Run([](plat::Dialog& d) { EXPECT_EQ(std::stof(d.Text(458)), 1e-5f); })
                                      .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << model;
        // The run ended with Cancel, yet current1 is now positive: for these models the sign is
        // dropped in the set before the dialog opens, not when it is read back.
        EXPECT_EQ(set.current1, 1e-5f) << model;
        // ASSERT leaves the test when no dialog ran, which keeps the access to element 0 below
        // from reading past the end.
        ASSERT_EQ(TestDialogs().Runs().size(), 1u);
        EXPECT_EQ(TestDialogs().Runs()[0].dialogId, 225);
        TestDialogs().Reset();
    }
}

// ---- Other rows.

TEST(ParamKoAEdit, MultiCurrentStepsSevenToTwelveAreNeitherFilledNorRead)
{
    // Controls 1094 and 1096 exist in dialog 512, but technique 32 has no member routed to them.
    // The test looks at both directions: what they show on opening, and whether text typed there
    // reaches the set.
    CParamKoA set;
    kotest::FillDistinct(set);
    set.technique = 32;
    TestDialogs().Script(512, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) {
                                      // -0.1 and 0.5 are what FillDistinct puts into stepInitE[0]
                                      // and stepFinalE[0]. Seeing either here would mean that
                                      // these controls had been filled from the step tables.
                                      EXPECT_NE(d.Text(1094), "-0.1");
                                      EXPECT_NE(d.Text(1096), "0.5");
                                  })
                                  .SetText(1094, "0.007")
                                  .SetText(1096, "9")
                                  .Run(&seriestest::PressOkOrGiveUp));
    EXPECT_EQ(set.EditParameters(), 1);
    // Still the values from FillDistinct, although 0.007 and 9 were typed and OK was accepted.
    EXPECT_EQ(set.stepInitE[0], -0.1f);
    EXPECT_EQ(set.stepFinalE[0], 0.5f);
}

// The selection is zero-based and the member counts from one. The default 3 shows as selection 2,
// and choosing 0 comes back as 1.
TEST(ParamKoAEdit, TheScaleCountShowsLessOneAndComesBackPlusOne)
{
    for (const int technique : {11, 18, 19, 20}) {
        // The result of RowOf is used without a check, so each technique in the list above needs a
        // row in kRows.
        const int dialog = kotest::RowOf(kRows, technique)->dialog;
        CParamKoA set;
        set.technique = technique;
        set.sweepSegments = 20.0f;  // the pulse amperometries take at least 10 cycles
        set.levelT.fill(1.0f);      // and pulses of at most 32 s
        TestDialogs().Script(dialog, HeadlessDialogScript().ExpectSelection(377, 2).Choose(377, 0).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.scalesDuringRun, 1) << technique;
    }
}

// The dialogs that take the list selector show the 1, 2, 5 steps, the ladder every index is read on.
TEST(ParamKoAEdit, TheListSelectorStartsOnTheStepsTheIndexIsReadOn)
{
    // Index 10 tells the two kinds of list apart. On the 1, 2, 5 ladder index 9 is 1e-4 and index
    // 10 is 5e-5, while a list with one rung per decade would give 1e-11 there.
    CParamKoA set;
    set.technique = 6;
    TestDialogs().Script(196, HeadlessDialogScript().Choose(321, 10).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensitivity, 5e-5f);
}

// An index outside its list leaves the sensitivity alone. Channel 1 accepts 0 to 33 and channel 2
// only 0 to 27, so 34 and 28 are the first ones refused; -1 is refused as well.
TEST(ParamKoAEdit, IndicesBeyondTheListsKeepTheValue)
{
    seriestest::PermissiveUi ui;
    struct Case {
        int sensIndex;
        int sens2Index;
        float sensitivity;
        float sensitivity2;
    };
    // Each line tests the two channels independently. In the first, 40 is refused and 0.5 stays,
    // while 27 is the last rung of channel 2 and gives 1e-10; in the second the roles are
    // reversed.
    const Case cases[] = {{40, 27, 0.5f, 1e-10f}, {33, 28, 1e-12f, 0.25f}, {34, -1, 0.5f, 0.25f}, {0, 0, 0.1f, 0.1f}};
    for (const Case& c : cases) {
        CParamKoA set;
        set.technique = 30;
        set.sensitivity = 0.5f;
        set.sensitivity2 = 0.25f;
        set.sensIndex = c.sensIndex;
        set.sens2Index = c.sens2Index;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensitivity, c.sensitivity) << c.sensIndex;
        EXPECT_EQ(set.sensitivity2, c.sensitivity2) << c.sens2Index;
    }
}

TEST(ParamKoAMapper, EveryRungOfBothChannelsRoundTrips)
{
    // One ladder serves both channels. The member pointers tell the helper which index, value and
    // conversion belong together.
    const auto& rungs = kotest::kOneTwoFiveRungs;
    kotest::ExpectEveryRungRoundTrips<CParamKoA>(rungs, &CParamKoA::sensIndex, &CParamKoA::sensitivity,
                                                 &CParamKoA::SensitivityToIndex1, 30);
    // Channel 2 stops at index 27, so only the first 28 rungs are passed; rung 28 would be refused
    // and could not make the round trip.
    kotest::ExpectEveryRungRoundTrips<CParamKoA>(std::span(rungs).first<28>(), &CParamKoA::sens2Index,
                                                 &CParamKoA::sensitivity2, &CParamKoA::SensitivityToIndex2, 30);
}

// Channel 2 ends at 1e-10 A/V: a value at or below its last boundary changes nothing, and
// chronocoulometry has no charge ranges here.
TEST(ParamKoAMapper, TheLastBoundariesAndNoChargeRanges)
{
    // Starts from index 3, which belongs to neither outcome, so an untouched index can be told
    // from a converted one. 5e-11 leaves it at 3, while the slightly larger 5.002e-11 moves it to
    // 27 and also lifts the value to the rung itself, 1e-10.
    CParamKoA set;
    set.sensitivity2 = 5e-11f;
    set.sens2Index = 3;
    set.SensitivityToIndex2();
    EXPECT_EQ(set.sens2Index, 3);
    set.sensitivity2 = 5.002e-11f;
    set.SensitivityToIndex2();
    EXPECT_EQ(set.sens2Index, 27);
    EXPECT_EQ(set.sensitivity2, 1e-10f);

    // Index 33 is as far as possible from the expected 0, so the 0 has to come from the
    // conversion. 0.07 lies between the rungs 0.05 and 0.1 and goes up to 0.1, as for an ordinary
    // sensitivity.
    set.technique = 5;
    set.sensIndex = 33;
    set.sensitivity = 0.07f;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensIndex, 0);
    EXPECT_EQ(set.sensitivity, 0.1f);
}

// ---- Normaliser.

struct NormaliseCase {
    // One rule as data: set prepares a fresh set, holds judges it after NormalizeParameters(), and
    // what names the case in the failure message. Both functions are plain pointers, so the
    // lambdas in the table cannot capture anything.
    const char* what;
    void (*set)(CParamKoA&);
    bool (*holds)(const CParamKoA&);
};

// Results are compared with exact ==, so an expected value has to be built with the same rounding:
// grid values come from OnGrid(count, step), and halves are taken in double and then cast to
// float. The direction of rounding depends on the field. Quiet time is cut to tenths with a small
// allowance, so 2.09 gives 20 steps but 2.095 gives 21.
const NormaliseCase kNormaliseCases[] = {
    {"potentials and levels to 1 mV",
     [](CParamKoA& s) {
         // Half a millivolt goes outward on both sides, to -1 and +1 steps, and -0.1236 goes to
         // the nearest step, -124. e2Value is not put on the grid here and keeps 0.1234.
         s.technique = 26;
         s.initE = -0.0005f;
         s.finalE = 0.0005f;
         s.levelE[0] = 0.1234f;
         s.levelE[5] = -0.1236f;
         s.e2Value = 0.1234f;
     },
     [](const CParamKoA& s) {
         return s.initE == OnGrid(-1, 0.001f) && s.finalE == OnGrid(1, 0.001f) && s.levelE[0] == OnGrid(123, 0.001f) &&
                s.levelE[5] == OnGrid(-124, 0.001f) && s.e2Value == 0.1234f;
     }},
    {"quiet time 2.09", [](CParamKoA& s) { s.quietTime = 2.09f; },
     [](const CParamKoA& s) { return s.quietTime == OnGrid(20, 0.1f); }},
    {"quiet time 2.095", [](CParamKoA& s) { s.quietTime = 2.095f; },
     [](const CParamKoA& s) { return s.quietTime == OnGrid(21, 0.1f); }},
    {"CV limits swapped",
     [](CParamKoA& s) { s.technique = 0; s.initE = 0.5f; s.highE = 0.2f; s.lowE = 0.8f; s.initPolarity = 1.0f; },
     [](const CParamKoA& s) { return s.highE == 0.8f && s.lowE == 0.2f && s.initPolarity == 1.0f; }},
    {"CV initial above", [](CParamKoA& s) { s.technique = 0; s.initE = 1.0f; s.highE = 0.2f; s.lowE = 0.8f; },
     [](const CParamKoA& s) { return s.highE == 1.0f && s.initPolarity == 0.0f; }},
    {"LSV window equal", [](CParamKoA& s) { s.technique = 1; s.initE = 0.2f; s.finalE = 0.2f; s.initPolarity = 1.0f; },
     [](const CParamKoA& s) { return s.initPolarity == 0.0f; }},
    {"LSV window falling", [](CParamKoA& s) { s.technique = 1; s.initE = 0.2f; s.finalE = -0.3f; },
     [](const CParamKoA& s) { return s.highE == 0.2f && s.lowE == -0.3f && s.initPolarity == 0.0f; }},
    {"CP interval at most half a step",
     [](CParamKoA& s) { s.technique = 15; s.levelT[0] = 0.01f; s.levelT[1] = 1.0f; s.sampleInterval = 0.01f; },
     [](const CParamKoA& s) { return s.sampleInterval == static_cast<float>(static_cast<double>(0.01f) / 2.0); }},
    {"CP anodic step checked next",
     [](CParamKoA& s) {
         // The first step, 1 s, leaves room for an interval of 0.05, but half of the second, 0.01,
         // does not, so the interval drops to 0.01. The limits are entered the wrong way round as
         // well, and highE has to come back as the larger one.
         s.technique = 15;
         s.levelT[0] = 1.0f;
         s.levelT[1] = 0.02f;
         s.sampleInterval = 0.05f;
         s.highE = -1.0f;
         s.lowE = 1.0f;
     },
     [](const CParamKoA& s) {
         return s.sampleInterval == static_cast<float>(static_cast<double>(0.02f) / 2.0) && s.highE == 1.0f;
     }},
    {"CV auxiliary clears electrode 2", [](CParamKoA& s) { s.technique = 0; s.auxInputOn = 1; s.e2On = 1; },
     [](const CParamKoA& s) { return s.e2On == 0; }},
    {"LSV auxiliary clears electrode 2", [](CParamKoA& s) { s.technique = 1; s.auxInputOn = 1; s.e2On = 1; },
     [](const CParamKoA& s) { return s.e2On == 0; }},
    {"CA auxiliary clears electrode 2", [](CParamKoA& s) { s.technique = 4; s.auxInputOn = 1; s.e2On = 1; },
     [](const CParamKoA& s) { return s.e2On == 0; }},
    {"IT auxiliary clears the second current",
     [](CParamKoA& s) { s.technique = 11; s.auxInputOn = 1; s.i2On = 1; s.e2On = 1; },
     [](const CParamKoA& s) { return s.i2On == 0 && s.e2On == 1; }},
    {"SSF with electrode 2",
     [](CParamKoA& s) {
         // Electrode 2 brings tighter limits: the rate falls from 8 to 5 and the run time rises
         // from 0.0001 to 0.0002. The next case has the same numbers with e2On left at 0, and both
         // stay.
         s.technique = 27;
         s.e2On = 1;
         s.stepRate[0] = 8.0f;
         s.runTime = 0.0001f;
     },
     [](const CParamKoA& s) { return s.stepRate[0] == 5.0f && s.runTime == 0.0002f; }},
    {"SSF without electrode 2", [](CParamKoA& s) { s.technique = 27; s.stepRate[0] = 8.0f; s.runTime = 0.0001f; },
     [](const CParamKoA& s) { return s.stepRate[0] == 8.0f && s.runTime == 0.0001f; }},
    {"STEP interval floor", [](CParamKoA& s) { s.technique = 29; s.sampleInterval = 0.00015f; },
     [](const CParamKoA& s) { return s.sampleInterval == 0.0002f; }},
    {"CV interval 0.0016 on the 1 mV grid", [](CParamKoA& s) { s.technique = 0; s.sampleInterval = 0.0016f; },
     [](const CParamKoA& s) { return s.sampleInterval == OnGrid(2, 0.001f); }},
    {"LSV interval 0.0025", [](CParamKoA& s) { s.technique = 1; s.sampleInterval = 0.0025f; },
     [](const CParamKoA& s) { return s.sampleInterval == OnGrid(2, 0.001f); }},
    {"CV interval 0.0003 has no band", [](CParamKoA& s) { s.technique = 0; s.sampleInterval = 0.0003f; },
     [](const CParamKoA& s) { return s.sampleInterval == 0.0f; }},
    {"SCV increment 0.0005 stays", [](CParamKoA& s) { s.technique = 2; s.incrE = 0.0005f; },
     [](const CParamKoA& s) { return s.incrE == OnGrid(5, 0.0001f); }},
    {"SCV increment 0.0007", [](CParamKoA& s) { s.technique = 2; s.incrE = 0.0007f; },
     [](const CParamKoA& s) { return s.incrE == 0.0005f; }},
    {"CA width 5.555", [](CParamKoA& s) { s.technique = 4; s.pulseWidth = 5.555f; },
     [](const CParamKoA& s) { return s.pulseWidth == OnGrid(555, 0.01f); }},
    {"CC width 123.7", [](CParamKoA& s) { s.technique = 5; s.pulseWidth = 123.7f; },
     [](const CParamKoA& s) { return s.pulseWidth == 123.0f; }},
    {"DPV timing",
     [](CParamKoA& s) { s.technique = 6; s.pulsePeriod = 0.2f; s.pulseWidth = 0.15f; s.sampleWidth = 0.1f; },
     [](const CParamKoA& s) {
         // The order shows in the numbers. The width 0.15 is first cut to half the period, 0.1,
         // and the sample width then to half of that new width, 0.05. Taken from the old width,
         // the second limit would be 0.075.
         return s.pulseWidth == static_cast<float>(static_cast<double>(OnGrid(200, 0.001f)) / 2.0) &&
                s.sampleWidth == static_cast<float>(static_cast<double>(s.pulseWidth) / 2.0) &&
                s.pulsePeriod == OnGrid(200, 0.001f);
     }},
    {"SWV grids and no second width", [](CParamKoA& s) { s.technique = 8; s.incrE = 0.0047f; s.pulseWidth2 = 0.1234f; },
     [](const CParamKoA& s) { return s.incrE == OnGrid(4, 0.001f) && s.pulseWidth2 == 0.1234f; }},
    {"IT run time without the interval limit",
     [](CParamKoA& s) { s.technique = 11; s.runTime = 10.0f; s.sampleInterval = 5.0f; },
     [](const CParamKoA& s) { return s.sampleInterval == 5.0f && s.runTime == OnGrid(10000, 0.001f); }},
    {"IT run time above a million stays", [](CParamKoA& s) { s.technique = 11; s.runTime = 2000000.7f; },
     [](const CParamKoA& s) { return s.runTime == 2000000.7f; }},
    {"BE", [](CParamKoA& s) { s.technique = 12; s.sampleInterval = 0.124f; s.holdTime = 2.4f; },
     [](const CParamKoA& s) { return s.sampleInterval == OnGrid(12, 0.01f) && s.holdTime == 2.0f; }},
    {"HMV amplitude not limited", [](CParamKoA& s) { s.technique = 13; s.rdeRate = 500.0f; s.amplitude = 600.0f; },
     [](const CParamKoA& s) { return s.amplitude == 600.0f; }},
    {"IMP swapped", [](CParamKoA& s) { s.technique = 14; s.lowFreq = 10000.0f; s.highFreq = 100.0f; },
     [](const CParamKoA& s) { return s.lowFreq == 100.0f && s.highFreq == 10000.0f; }},
    {"IMP equal", [](CParamKoA& s) { s.technique = 14; s.lowFreq = 50.0f; s.highFreq = 50.0f; },
     [](const CParamKoA& s) { return s.highFreq == 1000.0f && s.lowFreq == 10.0f; }},
    {"SHACV 350 Hz", [](CParamKoA& s) { s.technique = 10; s.frequency = 350.0f; },
     [](const CParamKoA& s) { return s.frequency == 200.0f && s.pulsePeriod == 0.2f; }},
    {"SHACV 7 Hz", [](CParamKoA& s) { s.technique = 10; s.frequency = 7.0f; },
     [](const CParamKoA& s) { return s.frequency == 5.0f && s.pulsePeriod == 0.2f; }},
    {"SHACV 1.5 Hz raises the period", [](CParamKoA& s) { s.technique = 10; s.frequency = 1.5f; },
     [](const CParamKoA& s) { return s.frequency == 1.0f && s.pulsePeriod == 2.0f; }},
    {"SHACV 2 Hz raises the period", [](CParamKoA& s) { s.technique = 10; s.frequency = 2.7f; s.pulsePeriod = 1.0f; },
     [](const CParamKoA& s) { return s.frequency == 2.0f && s.pulsePeriod == 2.0f; }},
    {"SHACV below 1 Hz stays", [](CParamKoA& s) { s.technique = 10; s.frequency = 0.7f; s.pulsePeriod = 3.0f; },
     [](const CParamKoA& s) { return s.frequency == 0.7f && s.pulsePeriod == 3.0f; }},
    {"SHACV infinite frequency left as it is",
     [](CParamKoA& s) { s.technique = 10; s.frequency = std::numeric_limits<float>::infinity(); },
     [](const CParamKoA& s) { return std::isinf(s.frequency) && s.pulsePeriod == 0.2f; }},
    {"SHACV NaN frequency left as it is",
     [](CParamKoA& s) { s.technique = 10; s.frequency = std::numeric_limits<float>::quiet_NaN(); },
     [](const CParamKoA& s) { return std::isnan(s.frequency) && s.pulsePeriod == 0.2f; }},
    {"SHACV minus infinity still gets the period floor",
     [](CParamKoA& s) { s.technique = 10; s.frequency = -std::numeric_limits<float>::infinity(); },
     [](const CParamKoA& s) { return std::isinf(s.frequency) && s.pulsePeriod == 2.0f; }},
    {"ACV frequency not lowered", [](CParamKoA& s) { s.technique = 9; s.frequency = 350.0f; },
     [](const CParamKoA& s) { return s.frequency == 350.0f; }},
};

// Technique 10 has the most cases. Its frequency drops to the next lower 1, 2 or 5 step, so 350
// gives 200 and 2.7 gives 2, while 0.7 stays. A result of 1 or 2 Hz raises a shorter period to 2,
// but 5 Hz leaves 0.2 alone. NaN and plus infinity pass through with the period unchanged; minus
// infinity still gets the period of 2.
TEST(ParamKoANormalise, RulesByTechnique)
{
    for (const NormaliseCase& c : kNormaliseCases) {
        // A new set for each case keeps the cases independent of their order, and fields that a
        // case does not name hold their defaults.
        CParamKoA set;
        c.set(set);
        set.NormalizeParameters();
        EXPECT_TRUE(c.holds(set)) << c.what;
    }
}

TEST(ParamKoARobustness, HostileValuesInEveryFloatForEveryIdEnd)
{
    // A function template cannot be passed as an argument without fixing Visit, so a generic
    // lambda wraps ForEachFloat and lets the helper bring its own visitor.
    kotest::ExpectHostileValuesEnd<CParamKoA>(kRows, [](CParamKoA& s, auto visit) { ForEachFloat(s, visit); });
}

}  // namespace
