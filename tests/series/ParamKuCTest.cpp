/*
 * Checks what CParamKuC holds after EditParameters has run against scripted dialogs instead of a
 * screen. A typical test fills a set, queues a script under the dialog id it expects, calls
 * EditParameters, then compares the members. The script has to be queued before the call, because
 * the call opens the dialog and plays it. Expectations inside a script see the values as the
 * dialog opens, and those after the call see what was stored, so the two together tell changes
 * made before the dialog from changes made after it. The result is 0 after Cancel and 1 after OK.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKuC.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KuRoutingRows.h"
#include "tests/series/KuSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;

// Each row pairs a technique with its one-channel and two-channel dialog ids, then lists
// "member@control" pairs. The second list names what the two-channel dialog shows in addition, so
// it is empty for technique 9, where both ids are 631. A control that moves to another id has to
// be changed here as well.
const std::vector<kutest::Row> kKuCRows = kutest::RowsWith({
    {0, 743, 744,
     "initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 "
     "sensIndex@321 initPolarity@436 autoSens@523 finalEOn@1461 auxInputOn@1062",
     "levelE[1]@522 differentialE@1257 sens2Index@510", kutest::kSeriesList, 10},
    {1, 745, 746,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062",
     "levelE[1]@522 differentialE@1257 sens2Index@510 ocpAsCenterE@1114", kutest::kSeriesList, 10},
    {9, 631, 631,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338",
     "", kutest::kSeriesList, 10},
});

TEST(ParamKuCEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    kutest::ExpectEveryRowShowsTheSetAndCancelKeepsEveryBit<CParamKuC>(kKuCRows);
}

TEST(ParamKuCEdit, RoutingConversionAndNormalisationForEveryId)
{
    kutest::ExpectRoutingForEveryId<CParamKuC>(kKuCRows);
}

TEST(ParamKuCEdit, FastCyclicVoltammetryClearsAutomaticSensitivityEvenWhenCancelled)
{
    // Technique and twoChannel keep their defaults, which lead to dialog 743. The box is already
    // clear when the dialog opens, so the change is made to the set itself beforehand and Cancel
    // has nothing to restore.
    CParamKuC set;
    set.scanRate = 1.0f;
    set.sampleInterval = 0.001f;
    set.autoSens = 1;
    TestDialogs().Script(743, HeadlessDialogScript().ExpectCheck(523, 0).PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.autoSens, 0);
}

// The dialog shows the interval the user chose; the set holds 1 mV after Cancel and after OK. The
// two-channel dialog raises it only while the auxiliary signal is recorded.
TEST(ParamKuCEdit, TheSweepIntervalIsAtLeastOneMillivoltWhereTheVariantAsksForIt)
{
    struct Case {
        int technique;
        int twoChannel;
        int auxInputOn;
        int dialog;
        bool ok;
        float held;
    };
    // The fourth and fifth rows differ only in auxInputOn: dialog 744 leaves 0.0005 alone without
    // it and raises it to 0.001 with it. The one-channel rows are raised with auxInputOn at 0, and
    // the last row shows that dialog 746 without it keeps 0.0005.
    const Case cases[] = {
        {0, 0, 0, 743, false, 0.001f}, {0, 0, 0, 743, true, 0.001f},   {1, 0, 0, 745, false, 0.001f},
        {0, 1, 0, 744, false, 0.0005f}, {0, 1, 1, 744, false, 0.001f}, {1, 1, 0, 746, false, 0.0005f},
    };
    for (const Case& c : cases) {
        CParamKuC set;
        set.technique = c.technique;
        set.twoChannel = c.twoChannel;
        set.auxInputOn = c.auxInputOn;
        set.scanRate = 0.0001f;
        set.sampleInterval = 0.0005f;
        HeadlessDialogScript script;
        script.ExpectText(138, "0.0005");
        // Both calls act on `script` itself, so the value of the conditional expression is not
        // needed.
        c.ok ? script.PressOk() : script.PressCancel();
        TestDialogs().Script(c.dialog, script);
        EXPECT_EQ(set.EditParameters(), c.ok ? 1 : 0) << c.dialog;
        EXPECT_EQ(set.sampleInterval, c.held) << c.dialog << " aux " << c.auxInputOn;
    }
}

TEST(ParamKuCEdit, TheTwoChannelLinearSweepClearsAutomaticSensitivityBeforeButNotAfter)
{
    CParamKuC set;
    set.technique = 1;
    set.twoChannel = 1;
    set.scanRate = 0.008f;
    set.sampleInterval = 0.001f;
    set.autoSens = 1;
    // At 0.008 V/s the box opens clear although the set held 1. The click ticks it again, and the
    // 1 found after OK shows that the check is not repeated on the way out.
    TestDialogs().Script(746, HeadlessDialogScript().ExpectCheck(523, 0).Click(523).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.autoSens, 1);
}

TEST(ParamKuCEdit, LinearSweepAboveAQuarterVoltPerSecondRecordsNoAuxiliarySignal)
{
    CParamKuC set;
    set.technique = 1;
    set.scanRate = 0.3f;
    set.auxInputOn = 1;
    // Unlike automatic sensitivity above, this switch is checked twice. It is cleared before the
    // dialog opens, the click sets it, and OK at 0.3 V/s clears it once more.
    TestDialogs().Script(745, HeadlessDialogScript().ExpectCheck(1062, 0).Click(1062).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.auxInputOn, 0);
}

// Counts and the polarity reach the dialogs cut to whole numbers, come back exactly, and the run's
// segments follow the edited ones.
TEST(ParamKuCEdit, CountsAndPolarityAreCutAndTheSegmentsFollow)
{
    struct Case {
        int technique;
        int dialog;
        int polarityControl;  // 0: the dialog has no polarity
    };
    // Techniques 0, 4 and 15 have a polarity control, and it is 377 rather than 436 in dialog 530.
    // The others pass 0, which skips the selection check below.
    const Case cases[] = {{0, 743, 436}, {2, 649, 0},  {3, 654, 0},  {4, 632, 436}, {5, 633, 0},
                          {15, 530, 377}, {18, 639, 0}, {19, 655, 0}, {20, 637, 0}};
    for (const Case& c : cases) {
        CParamKuC set;
        // The distinct values go in first, so that the members under test, assigned afterwards,
        // are the ones the dialog sees.
        kutest::FillDistinct(set);
        set.technique = c.technique;
        // The values tell cutting from rounding: 0.7 must select 0 and 2.9 must show "2", where
        // rounding would give 1 and 3. The 7 in segments differs from both, so a run that kept its
        // own count would be noticed.
        set.initPolarity = 0.7f;
        set.sweepSegments = 2.9f;
        set.segments = 7.0f;
        HeadlessDialogScript script;
        script.ExpectText(128, "2");
        if (c.polarityControl != 0) {
            script.ExpectSelection(c.polarityControl, 0);
        }
        // Given up, the dialog confirms what it was told.
        TestDialogs().Script(c.dialog, script.Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        EXPECT_EQ(set.EditParameters(), 1) << c.technique;
        EXPECT_EQ(set.sweepSegments, 2.0f) << c.technique;
        EXPECT_EQ(set.segments, 2.0f) << c.technique;
    }
}

TEST(ParamKuCEdit, HydrodynamicModulationShowsWholeFrequencyAndCycles)
{
    struct Case {
        float frequency;
        float segments;
        const char* shownFrequency;
        const char* shownCycles;
    };
    // Given up, the dialog confirms what it was told (it refuses 99 Hz on OK).
    for (const Case& c : {Case{2.7f, 3.5f, "2", "3"}, Case{99.9f, 2.0f, "99", "2"}}) {
        CParamKuC set;
        set.technique = 13;
        set.frequency = c.frequency;
        set.segments = c.segments;
        // Here the cycles live in segments, shown in control 465. sweepSegments is set to a
        // different number to show that segments does not follow it, as it does for the techniques
        // of the previous test.
        set.sweepSegments = 5.0f;
        set.rdeRate = 1000.0f;
        set.amplitude = 100.0f;
        TestDialogs().Script(641, HeadlessDialogScript()
                                      .ExpectText(157, c.shownFrequency)
                                      .ExpectText(465, c.shownCycles)
                                      .Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.frequency, std::stof(c.shownFrequency));
        EXPECT_EQ(set.segments, std::stof(c.shownCycles));
        EXPECT_EQ(set.sweepSegments, 5.0f);
    }
}

// The filters and the scale count travel both ways; a short interval opens with the auxiliary
// signal cleared; the interval becomes the interval used.
TEST(ParamKuCEdit, TheItCurveCarriesItsFiltersAndScales)
{
    for (const int twoChannel : {0, 1}) {
        CParamKuC set;
        set.technique = 11;
        set.twoChannel = twoChannel;
        set.sampleInterval = 0.004f;
        // A value far from the interval, so that the comparison after OK fails unless the member
        // is really overwritten.
        set.sampleIntervalUsed = 9.0f;
        set.auxInputOn = 1;
        set.filterType1 = 1;
        set.filterPoints1 = 9;
        set.filterCutoff1 = 50.0f;
        set.filterPoints2 = 3;
        set.filterCutoff2 = 1.0f;
        // Filter 1 is only read and must come back unchanged, while filter 2 is edited and must
        // come back as 3, 7 and 20. Choosing entry 0 of control 377 returns a scale count of 1, so
        // the list position is one less than the count.
        TestDialogs().Script(twoChannel != 0 ? 795 : 794, HeadlessDialogScript()
                                                              .ExpectCheck(1062, 0)
                                                              .ExpectSelection(377, 2)
                                                              .ExpectSelection(1637, 1)
                                                              .ExpectText(1639, "9")
                                                              .ExpectText(1641, "50")
                                                              .Choose(1638, 3)
                                                              .SetText(1640, "7")
                                                              .SetText(1642, "20")
                                                              .Choose(377, 0)
                                                              .PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sampleIntervalUsed, set.sampleInterval);
        EXPECT_EQ(set.scalesDuringRun, 1);
        EXPECT_EQ(set.filterType1, 1);
        EXPECT_EQ(set.filterType2, 3);
        EXPECT_EQ(set.filterPoints2, 7);
        EXPECT_EQ(set.filterCutoff2, 20.0f);
        EXPECT_EQ(set.auxInputOn, 0);
    }
}

// Cleared below 0.49999 ms before the dialog, but only below 0.4999 ms after it.
TEST(ParamKuCEdit, ChronopotentiometryAuxiliaryThresholdsBeforeAndAfter)
{
    CParamKuC set;
    set.technique = 15;
    // 0.49995 ms lies between the two thresholds. It is below 0.49999, so the box opens clear, but
    // not below 0.4999, so the tick made by the click survives OK.
    set.sampleInterval = 0.00049995f;
    set.auxInputOn = 1;
    TestDialogs().Script(530, HeadlessDialogScript().ExpectCheck(1062, 0).Click(1062).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.auxInputOn, 1);
}

TEST(ParamKuCEdit, TheStrippingCurrentIsAMagnitudeEvenAfterCancel)
{
    CParamKuC set;
    set.technique = 16;
    set.current1 = -1e-5f;
    // The minus sign is gone when the dialog opens, so it is dropped from the set beforehand and
    // Cancel does not bring it back. The expected text has a three-digit exponent.
    TestDialogs().Script(517, HeadlessDialogScript().ExpectText(458, "1e-005").PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.current1, 1e-5f);
}

// The electrode-2 radio group shows the set's words and gives them back from the chosen button.
TEST(ParamKuCEdit, TheElectrode2ModeTravelsAsThreeWords)
{
    CParamKuC set;
    set.twoChannel = 1;
    set.e2On = 1;
    // Button 202 stands for e2On and 204 for e2OffsetScan. Choosing 204 must also clear e2On,
    // since at most one of the three words may be set.
    TestDialogs().Script(744, HeadlessDialogScript().ExpectCheck(202, 1).Click(204).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.e2On, 0);
    EXPECT_EQ(set.e2Scan, 0);
    EXPECT_EQ(set.e2OffsetScan, 1);
}

TEST(ParamKuCEdit, IndexToValueWhateverTheTechnique)
{
    struct Case {
        int technique;
        int sensIndex;
        int sens2Index;
        float sensitivity;
        float sensitivity2;
    };
    // No dialog opens for these techniques, yet EditParameters returns 1 and converts the indexes.
    // Index 11 gives 1e-7, 12 gives 1e-8 and 13 gives 1e-9 in channel 1, while channel 2 runs from
    // 1e-3 at 0 to 1e-12 at 9. Indexes -1, 14 and, for channel 2, 10 lie outside and leave the
    // value alone.
    const Case cases[] = {
        {14, 11, 0, 1e-7f, 1e-3f},  {-1, 12, 9, 1e-8f, 1e-12f}, {38, 14, 10, 0.5f, 0.5f},
        {40, -1, -1, 0.5f, 0.5f},   {30, 13, 4, 1e-9f, 1e-7f},
    };
    for (const Case& c : cases) {
        CParamKuC set;
        set.technique = c.technique;
        set.sensIndex = c.sensIndex;
        set.sens2Index = c.sens2Index;
        // 0.5 belongs to neither table, so finding it afterwards proves that the index was not
        // converted.
        set.sensitivity = 0.5f;
        set.sensitivity2 = 0.5f;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_TRUE(TestDialogs().Runs().empty());
        EXPECT_EQ(set.sensitivity, c.sensitivity) << c.sensIndex;
        EXPECT_EQ(set.sensitivity2, c.sensitivity2) << c.sens2Index;
    }
}

// The noise dialog's potential gain sits in `sens2Index` and still becomes a channel-2 value.
TEST(ParamKuCEdit, ThePotentialGainOfTheNoiseDialogBecomesAChannel2Value)
{
    CParamKuC set;
    kutest::FillDistinct(set);
    set.technique = 37;
    // Button 207 stores index 3, which the channel 2 decades read as 1e-3 divided by 1000, hence
    // 1e-6.
    TestDialogs().Script(667, HeadlessDialogScript().Click(207).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sens2Index, 3);
    EXPECT_EQ(set.sensitivity2, 1e-6f);
}

}  // namespace
