/*
 * Checks how CParamZaC starts out and what EditParameters does to it while a scripted headless
 * dialog shows, clicks and closes. A case fills the members, scripts the dialog under its number,
 * runs the edit and then compares single members or the whole set bit by bit; the edit returns 0
 * after Cancel and 1 after OK. Broader rules are zatest templates instantiated for CParamZaC, some
 * fed by the two dialog tables. TestDialogs() is shared state, so a script must be in place before
 * the edit and is reset after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamZaC.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZaEditChecks.h"
#include "tests/series/ZaRoutingRows.h"
#include "tests/series/ZaSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using zatest::AuxiliaryRadioCase;

constexpr int kCyclicOneChannel = 721;
constexpr int kCyclicTwoChannels = 722;

// A row starts with the technique, then its dialog for one channel and for two. Technique 14 has
// 671 in both places, so the channel count must not change its dialog. The routing, cancel and
// hostile value tests all take these rows, so an entry changed here changes what three tests
// demand.
const std::vector<zatest::Row> kZaCRows = zatest::RowsWith({
    {0, kCyclicOneChannel, kCyclicTwoChannels, zatest::kCyclicMembers, zatest::kSweepElectrode2},
    {14, 671, 671, zatest::kImpedanceMembers, ""},
});

// For these techniques the instrument model chooses between the two dialogs instead of twoChannel;
// technique 24, for example, has 735 and 736.
const std::vector<zatest::ModelRow> kZaCModelRows = {
    {23, zatest::kSecmBase, zatest::kSecmModelsBC, zatest::kSecmMembers, zatest::kSecmAdditions},
    {24, 735, 736, zatest::kApproachMembers, zatest::kApproachAdditions},
    {25, zatest::kScanBase, zatest::kScanModelsBC, zatest::kScanMembers, zatest::kScanAdditions},
};

TEST(ParamZaCRecord, StartsWithTheSeriesDefaults)
{
    const CParamZaC set;
    EXPECT_EQ(set.twoChannel, 0);
    EXPECT_EQ(set.samplingSimulation, 1);
    EXPECT_EQ(set.samplingPoints, 4096);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.modelNumber, zatest::kBaseModel);
    EXPECT_EQ(set.sensIndex, 4);
    EXPECT_EQ(set.sens2Index, 4);
    // The outer parentheses keep the commas of the braced list from being read as extra macro
    // arguments.
    EXPECT_EQ(set.pointsPerDecade, (std::array<std::int32_t, 11>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set.bandAverages, (std::array<float, 6>{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 10.0f}));
    EXPECT_EQ(set.cycleCounts, (std::array<float, 5>{5.0f, 2.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(set.levelT, (std::array<float, 6>{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f}));
    // EXPECT_EQ compares floats exactly, so a default has to be the same float as the literal
    // here; a value reached by arithmetic could miss it in the last bit.
    EXPECT_EQ(set.scanRate, 0.1f);
    EXPECT_EQ(set.sampleWidth, 0.0167f);
    EXPECT_EQ(set.runTime, 400.0f);
    EXPECT_EQ(set.maxIncr, 0.5f);
    EXPECT_EQ(set.withdrawDist, 50.0f);
    EXPECT_EQ(set.currentTolerance, 5.0f);
    EXPECT_EQ(set.impedanceSetpoint, 100000.0f);
    EXPECT_EQ(set.impParamA, 10.0f);
    EXPECT_EQ(set.sensitivity, 1e-6f);
}

TEST(ParamZaCEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    zatest::ExpectEveryDialogShowsTheSetAndCancelKeepsEveryBit<CParamZaC>(kZaCRows, kZaCModelRows);
}

TEST(ParamZaCEdit, RoutingForEveryIdVariantAndModel)
{
    zatest::ExpectRoutingForEveryIdVariantAndModel<CParamZaC>(kZaCRows, kZaCModelRows);
}

// The sweeps check the switches before the dialog (a Cancel keeps what they cleared and the
// interval they raised, while the dialog showed the interval as it was) and again after OK.
TEST(ParamZaCEdit, SweepSwitchesAreCheckedBeforeTheDialogAndAfterOk)
{
    struct Case {
        int technique;
        int twoChannel;
        float scanRate;
        float sampleInterval;
        int autoSensShown;
        int auxShown;
        float intervalHeld;
    };
    // The auxiliary input is tested from both sides of its limit: 0.25 V/s keeps it and 0.2500002
    // V/s clears it. At 0.008 V/s and 1 mV there are 8 points per second, which the two-channel
    // linear sweep finds too many for automatic sensitivity while its one-channel form and the
    // two-channel cyclic dialog keep it. The rows that start at 0.5 mV end at 1 mV.
    const Case cases[] = {
        {0, 0, 0.5f, 0.001f, 0, 0, 0.001f},     {0, 1, 0.5f, 0.001f, 0, 0, 0.001f},
        {0, 1, 0.008f, 0.001f, 1, 1, 0.001f},   {1, 1, 0.008f, 0.001f, 0, 1, 0.001f},
        {1, 0, 0.008f, 0.001f, 1, 1, 0.001f},   {0, 0, 0.25f, 0.0005f, 0, 1, 0.001f},
        {1, 0, 0.2500002f, 0.001f, 0, 0, 0.001f}, {0, 0, 0.004f, 0.0005f, 1, 1, 0.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.technique << " variant " << c.twoChannel << " " << c.scanRate);
        CParamZaC set;
        set.technique = c.technique;
        set.twoChannel = c.twoChannel;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.sampleInterval;
        set.autoSens = 1;
        set.auxInputOn = 1;
        set.sensitivity = 0.5f;
        // Copied after the inputs are filled in, so the comparison by bits also fails if the edit
        // touches a member other than the three set next.
        CParamZaC expected = set;
        expected.autoSens = c.autoSensShown;
        expected.auxInputOn = c.auxShown;
        expected.sampleInterval = c.intervalHeld;
        const int dialog = c.technique == 0 ? (c.twoChannel != 0 ? kCyclicTwoChannels : kCyclicOneChannel)
                                            : (c.twoChannel != 0 ? 720 : 646);
        // Box 523 is automatic sensitivity and 1062 the auxiliary input. Text 138 is compared with
        // the interval put in, not with intervalHeld: a 0.0005 row must show 0.0005 although the
        // set ends up holding 0.001.
        TestDialogs().Script(dialog, HeadlessDialogScript()
                                         .ExpectCheck(523, c.autoSensShown)
                                         .ExpectCheck(1062, c.auxShown)
                                         .ExpectText(138, zatest::Text(c.sampleInterval))
                                         .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_TRUE(seriestest::SameBits(set, expected));
        TestDialogs().Reset();
    }
}

// After OK the cyclic voltammetry checks 5.001 points per second per volt on two channels, the
// linear sweep 10.001 on both; so 8 points drops automatic sensitivity that the cyclic dialog
// showed, and keeps it where the user ticked it in the linear sweep.
TEST(ParamZaCEdit, TwoChannelThresholdsAfterOkAtEightPointsPerSecond)
{
    struct Case {
        int technique;
        int dialog;
        bool tick;
        int autoSensHeld;
    };
    // The check before the dialog treats the sweeps the other way round from the one after OK: at
    // 8 points the two-channel cyclic dialog opens with the box set, the linear sweep with it
    // cleared. The third row shows that one channel keeps the switch through both checks.
    const Case cases[] = {{0, kCyclicTwoChannels, false, 0}, {1, 720, true, 1}, {0, kCyclicOneChannel, false, 1}};
    for (const Case& c : cases) {
        zatest::BoxLog boxes;
        CParamZaC set;
        set.technique = c.technique;
        set.twoChannel = c.dialog == kCyclicOneChannel ? 0 : 1;
        set.scanRate = 0.008f;
        set.sampleInterval = 0.001f;
        set.autoSens = 1;
        auto script = HeadlessDialogScript();
        if (c.tick) {
            // The box has to be empty here first, because Click toggles it; starting from a set
            // box the same click would switch it off.
            script.ExpectCheck(523, 0).Click(523);
        } else {
            script.ExpectCheck(523, 1);
        }
        TestDialogs().Script(c.dialog, script.Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.autoSens, c.autoSensHeld) << c.technique << " " << c.dialog;
        TestDialogs().Reset();
    }
}

// Chronoamperometry and the i-t curve record the auxiliary signal from a 5 ms interval on.
TEST(ParamZaCEdit, AuxiliarySignalOfTheTimeBaseTechniquesNeedsFiveMilliseconds)
{
    struct Case {
        int technique;
        int twoChannel;
        int dialog;
        float sampleInterval;
        int auxHeld;
    };
    // For technique 11 the limit is held between 0.004998 s, which is refused, and 0.00505 s; for
    // technique 4 between 0.004 s and exactly 0.005 s, which passes.
    const Case cases[] = {{4, 0, 632, 0.004f, 0}, {4, 1, 634, 0.004f, 0}, {11, 0, 644, 0.004998f, 0},
                          {11, 1, 645, 0.004f, 0}, {4, 0, 632, 0.005f, 1},  {11, 1, 645, 0.00505f, 1}};
    for (const Case& c : cases) {
        CParamZaC set;
        set.technique = c.technique;
        set.twoChannel = c.twoChannel;
        set.sampleInterval = c.sampleInterval;
        set.auxInputOn = 1;
        // The same value is expected in the open dialog and in the set after Cancel, so the switch
        // is cleared before the dialog opens and Cancel does not bring it back.
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectCheck(1062, c.auxHeld).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.auxInputOn, c.auxHeld) << c.technique << " " << c.sampleInterval;
        TestDialogs().Reset();
    }
}

// The sweep-step functions record the auxiliary signal only with every sweep up to 0.2001 V/s
// and steps sampled from 5 ms on; the word has no control.
TEST(ParamZaCEdit, TheSweepStepAuxiliaryWordFollowsTheRatesAndTheStepInterval)
{
    struct Case {
        float fastestSweep;
        float stepInterval;
        int aux;
    };
    const Case cases[] = {{0.2f, 0.005f, 1}, {0.21f, 0.005f, 0}, {0.2f, 0.004f, 0}};
    for (const Case& c : cases) {
        CParamZaC set;
        set.technique = TechId::SSF;
        set.auxInputOn = 1;
        // One rate is raised and the others keep their defaults, so a single sweep over the limit
        // has to be enough to clear the word.
        set.stepRate[3] = c.fastestSweep;
        // In this technique runTime holds the sampling interval of the steps, not a duration.
        set.runTime = c.stepInterval;
        TestDialogs().Script(343, HeadlessDialogScript().PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.auxInputOn, c.aux) << c.fastestSweep << " " << c.stepInterval;
        TestDialogs().Reset();
    }
}

TEST(ParamZaCEdit, ChronopotentiometryRadioWithItsIntervalConditions)
{
    // In order: auxiliary input, current control, interval, button shown, button clicked (-1 for
    // none), interval typed (0 for none), then both switches after OK. Buttons are 0 off, 1
    // auxiliary, 2 current control. The last row opens on 0 because 0.0004 s is too short, clicks
    // 2 and types 0.0006 s, which is long enough for current control to hold.
    const AuxiliaryRadioCase cases[] = {
        // Both switches set: the radio opens on Current Control, after OK only that switch is on.
        {1, 1, 0.001f, 2, -1, 0.0f, 0, 1},
        {1, 0, 0.001f, 1, -1, 0.0f, 1, 0},
        {0, 0, 0.001f, 0, 1, 0.0f, 1, 0},
        {1, 1, 0.001f, 2, 0, 0.0f, 0, 0},
        // Too short an interval clears the auxiliary input before the dialog (not the current
        // control), and both after OK.
        {1, 0, 0.0004f, 0, -1, 0.0f, 0, 0},
        {0, 1, 0.0004f, 2, -1, 0.0f, 0, 0},
        // Between the two limits: cleared before, but a button chosen in the dialog counts.
        {1, 0, 0.00049995f, 0, 1, 0.0f, 1, 0},
        {1, 0, 0.001f, 1, -1, 0.0004f, 0, 0},
        {0, 0, 0.0004f, 0, 2, 0.0006f, 0, 1},
    };
    zatest::ExpectAuxiliaryRadio<CParamZaC>(cases);
}

TEST(ParamZaCEdit, CountsAreCutToTheirIntegerPart)
{
    zatest::ExpectCountsCutToTheirIntegerPart<CParamZaC>(kCyclicOneChannel);
}

TEST(ParamZaCEdit, EachIndexGivesItsValueOnBothChannels)
{
    zatest::ExpectIndexToValueOnBothChannels<CParamZaC>();
}

TEST(ParamZaCEdit, FourierListsOpenByExactEquality)
{
    zatest::ExpectFourierListsByExactEquality<CParamZaC>();
}

TEST(ParamZaCEdit, ScanningProbeModesOfTheBaseModelAndOfModelsBAndC)
{
    zatest::ExpectScanningProbeModes<CParamZaC>();
}

TEST(ParamZaCEdit, ProbeScanFrequencyRaisedForModelsBAndCStaysAfterCancel)
{
    zatest::ExpectTheProbeScanFrequencyRaisedForModelsBAndC<CParamZaC>();
}

TEST(ParamZaCEdit, NewPatternIsOnlyReadBack)
{
    zatest::ExpectNewPatternReadBackOnly<CParamZaC>();
}

TEST(ParamZaCEdit, TheItIntervalIsAlsoTheIntervalUsed)
{
    zatest::ExpectTheItIntervalInBothFields<CParamZaC>();
}

TEST(ParamZaCEdit, TheTwoChannelTriplePulseDialogShowsListOne)
{
    zatest::ExpectTheTriplePulseListsFromADecimalTenth<CParamZaC>();
}

TEST(ParamZaCEdit, ImpedanceCyclesAndPointsInTheDialogsBandOrder)
{
    // The dialog number is the one the table gives technique 14 for either channel count.
    zatest::ExpectImpedanceBands<CParamZaC>(671);
}

TEST(ParamZaCEdit, NoElectrodeSwapAbove25VoltsPerSecond)
{
    zatest::ExpectNoSwapAbove25VoltsPerSecond<CParamZaC>(kCyclicTwoChannels);
}

TEST(ParamZaCEdit, StrippingCurrentGoesInAsItsMagnitude)
{
    zatest::ExpectTheStrippingCurrentAsItsMagnitude<CParamZaC>();
}

TEST(ParamZaCEdit, AnIdWithoutACaseIsReportedThenConvertedAndNormalised)
{
    zatest::ExpectTheInvalidTechniqueBox<CParamZaC>();
}

TEST(ParamZaCMapper, RoundTripsOnBothChannelsAndTheChargeShortCut)
{
    zatest::ExpectMapperRoundTripsAndTheChargeShortCut<CParamZaC>();
}

TEST(ParamZaCRobustness, HostileValuesInEveryFloatMemberEndEveryEdit)
{
    // Reuses both tables, so a technique added there is also edited with hostile values.
    zatest::ExpectHostileValuesEndEveryEdit<CParamZaC>(kZaCRows, kZaCModelRows);
}

}  // namespace
