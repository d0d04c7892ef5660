/*
 * Checks what CParamKuD holds after EditParameters has run against scripted dialogs, with most
 * weight on the points where the set changes by itself around the dialog. Values tested inside a
 * script show what was altered before opening, and values tested after the call show what was
 * altered on return. Cases that end in Cancel therefore isolate the first step, and cases that
 * click a box and press OK isolate the second. Scripts are queued under the expected dialog id
 * before the call, so each case also checks the routing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKuD.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KuRoutingRows.h"
#include "tests/series/KuSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;

// The two-channel dialogs here are 829, 830 and 887. The first two also carry channelsSwapped in
// control 1063, and technique 9 has a two-channel dialog of its own, so its second list is not
// empty.
const std::vector<kutest::Row> kKuDRows = kutest::RowsWith({
    {0, 743, 829,
     "initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 "
     "sensIndex@321 initPolarity@436 autoSens@523 finalEOn@1461 auxInputOn@1062",
     "levelE[1]@522 differentialE@1257 sens2Index@510 channelsSwapped@1063", kutest::kSeriesList, 10},
    {1, 745, 830,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062",
     "levelE[1]@522 differentialE@1257 sens2Index@510 ocpAsCenterE@1114 channelsSwapped@1063", kutest::kSeriesList,
     10},
    {9, 631, 887,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523 impBias@1338",
     kutest::kElectrode2, kutest::kSeriesList, 10},
});

TEST(ParamKuDEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    kutest::ExpectEveryRowShowsTheSetAndCancelKeepsEveryBit<CParamKuD>(kKuDRows);
}

TEST(ParamKuDEdit, RoutingConversionAndNormalisationForEveryId)
{
    kutest::ExpectRoutingForEveryId<CParamKuD>(kKuDRows);
}

// The sweeps check automatic sensitivity and the auxiliary signal before the dialog (a Cancel
// keeps what they cleared) and again after OK; the interval is left to the normaliser.
TEST(ParamKuDEdit, SweepSwitchesBeforeTheDialogSurviveCancel)
{
    struct Case {
        int technique;
        int twoChannel;
        float scanRate;
        int dialog;
        int autoSensHeld;
        int auxHeld;
    };
    // The two switches have separate limits. At 0.008 V/s the two-channel linear sweep loses
    // automatic sensitivity but keeps the auxiliary signal, and the one-channel sweep at the same
    // rate keeps both. At 0.3 V/s the one-channel sweep loses both.
    const Case cases[] = {
        {0, 0, 1.0f, 743, 0, 0},   {0, 1, 1.0f, 829, 0, 0},   {1, 0, 0.3f, 745, 0, 0},
        {1, 1, 0.008f, 830, 0, 1}, {1, 0, 0.008f, 745, 1, 1}, {0, 0, 0.01f, 743, 1, 1},
    };
    for (const Case& c : cases) {
        CParamKuD set;
        set.technique = c.technique;
        set.twoChannel = c.twoChannel;
        set.scanRate = c.scanRate;
        set.sampleInterval = 0.001f;
        set.autoSens = 1;
        set.auxInputOn = 1;
        TestDialogs().Script(c.dialog, HeadlessDialogScript()
                                           .ExpectCheck(523, c.autoSensHeld)
                                           .ExpectCheck(1062, c.auxHeld)
                                           .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.autoSens, c.autoSensHeld) << c.dialog << " " << c.scanRate;
        EXPECT_EQ(set.auxInputOn, c.auxHeld) << c.dialog << " " << c.scanRate;
    }
}

TEST(ParamKuDEdit, TheOneChannelIntervalIsNotRaisedByTheDialog)
{
    CParamKuD set;
    // CParamKuC turns the same 0.0005 into 0.001 even after Cancel; here it has to survive
    // untouched.
    set.sampleInterval = 0.0005f;
    TestDialogs().Script(743, HeadlessDialogScript().ExpectText(138, "0.0005").PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.sampleInterval, 0.0005f);
}

// Above 25 V/s the electrodes are not swapped, whatever the dialog returned; automatic
// sensitivity of the two-channel linear sweep stays as the user ticked it.
TEST(ParamKuDEdit, TheTwoChannelSweepsSwapOnlyUpTo25VoltsPerSecond)
{
    struct Case {
        int technique;
        int dialog;
        float scanRate;
        int swapped;
    };
    // 25 V/s itself still allows the swap and 30 V/s does not, so the limit is inclusive.
    const Case cases[] = {{0, 829, 30.0f, 0}, {1, 830, 30.0f, 0}, {0, 829, 25.0f, 1}, {1, 830, 0.008f, 1}};
    for (const Case& c : cases) {
        seriestest::PermissiveUi ui;
        CParamKuD set;
        kutest::FillDistinct(set);
        set.technique = c.technique;
        set.twoChannel = 1;
        set.scanRate = c.scanRate;
        set.sampleInterval = 0.01f;
        set.autoSens = 0;
        set.channelsSwapped = 0;
        // Both boxes start clear and the clicks tick them, so a 0 in channelsSwapped afterwards
        // can only come from the check made after OK.
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectCheck(1063, 0).Click(1063).Click(523).PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.channelsSwapped, c.swapped) << c.technique << " " << c.scanRate;
        // Only the linear sweep is checked for this. Its tick has to survive at 30 V/s and at
        // 0.008 V/s alike, although the case above shows that 0.008 V/s clears it before the
        // dialog.
        if (c.technique == 1) {
            EXPECT_EQ(set.autoSens, 1);
        }
    }
}

// The sweep-step dialog lists its own decades from 1e-2 A/V while the set reads the returned
// index on the series' decades from 1e-3 A/V.
TEST(ParamKuDEdit, TheSweepStepIndexIsReadOnTheSeriesDecades)
{
    seriestest::PermissiveUi ui;
    CParamKuD set;
    kutest::FillDistinct(set);
    set.technique = 27;
    set.runTime = 0.01f;
    TestDialogs().Script(343, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemText(321, 0), "1.e-002"); })
                                  .Choose(321, 0)
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensIndex, 0);
    EXPECT_EQ(set.sensitivity, 1e-3f);
}

TEST(ParamKuDEdit, TheAuxiliaryWordOfTheSweepStepsIsClearedByFastSweepsAndShortSteps)
{
    struct Case {
        float fastestSweep;
        float stepInterval;
        int aux;
    };
    // The first row sits on both limits and keeps the signal. Each of the others crosses one of
    // them, 0.21 against 0.2 for the sweep and 0.004 against 0.005 for the step, and either alone
    // is enough to clear it. The dialog is cancelled, so the clearing happens before it opens.
    const Case cases[] = {{0.2f, 0.005f, 1}, {0.21f, 0.005f, 0}, {0.2f, 0.004f, 0}};
    for (const Case& c : cases) {
        seriestest::PermissiveUi ui;
        CParamKuD set;
        set.technique = 27;
        set.auxInputOn = 1;
        set.stepRate[4] = c.fastestSweep;
        set.runTime = c.stepInterval;
        TestDialogs().Script(343, HeadlessDialogScript().PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.auxInputOn, c.aux) << c.fastestSweep << " " << c.stepInterval;
    }
}

}  // namespace
