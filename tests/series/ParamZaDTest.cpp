/*
 * Checks CParamZaD by scripting a headless dialog, calling EditParameters and comparing single
 * fields or the whole set bit by bit. The two tables near the top pair technique ids with dialog
 * ids and expected members, and feed the routing, cancel and robustness checks. Later tests mostly
 * hand the type to shared zatest templates; the ones written out here build a set, script the
 * dialog under the id that set should open, run the edit and then reset the backend. The script
 * has to be registered before the edit, and the reset keeps one case's script from reaching the
 * next. EditParameters gives 1 after OK and 0 after Cancel.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamZaD.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZaEditChecks.h"
#include "tests/series/ZaRoutingRows.h"
#include "tests/series/ZaSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using zatest::AuxiliaryRadioCase;

// Named because the row table, the sweep tests and two of the shared checks must all agree on the
// same dialog ids.
constexpr int kCyclicOneChannel = 820;
constexpr int kCyclicTwoChannels = 821;

// A row holds the technique, its one-channel dialog, its two-channel dialog, the members both show
// and the members the second channel adds. Technique 14 repeats 826 with no additions: both
// channel settings open the same dialog.
const std::vector<zatest::Row> kZaDRows = zatest::RowsWith({
    {0, kCyclicOneChannel, kCyclicTwoChannels, zatest::kCyclicMembers, zatest::kSweepElectrode2},
    {14, 826, 826, zatest::kImpedanceMembers, ""},
});

// The dialogs of models B and C also show the stage's tilt.
constexpr const char* kTilt = " xTiltRatio@1710 yTiltRatio@1711";
// These two strings must be defined above kZaDModelRows, which takes their c_str() while it is
// being initialised. Objects at namespace scope in one source file are initialised in order of
// definition, so moving them below the table would read strings that do not exist yet.
const std::string kSecmWithTilt = std::string(zatest::kSecmAdditions) + kTilt;
const std::string kScanWithTilt = std::string(zatest::kScanAdditions) + kTilt;

// For these techniques the dialog follows the model number: first the base model's dialog, then
// the one shared by models B and C, then the members and what the B and C dialog adds. Technique
// 24 has additions but no tilt.
const std::vector<zatest::ModelRow> kZaDModelRows = {
    {23, zatest::kSecmBase, zatest::kSecmModelsBC, zatest::kSecmMembers, kSecmWithTilt.c_str()},
    {24, 735, 736, zatest::kApproachMembers, zatest::kApproachAdditions},
    {25, zatest::kScanBase, zatest::kScanModelsBC, zatest::kScanMembers, kScanWithTilt.c_str()},
};

TEST(ParamZaDRecord, StartsWithTheSeriesDefaults)
{
    // The set is const, so the values below come from construction alone. Floats are compared
    // without tolerance; a default that differs in its last bit fails.
    const CParamZaD set;
    EXPECT_EQ(set.twoChannel, 0);
    EXPECT_EQ(set.samplingSimulation, 1);
    EXPECT_EQ(set.samplingPoints, 4096);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.modelNumber, zatest::kBaseModel);
    EXPECT_EQ(set.sensIndex, 4);
    EXPECT_EQ(set.sens2Index, 4);
    EXPECT_EQ(set.pointsPerDecade, (std::array<std::int32_t, 11>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set.bandAverages, (std::array<float, 6>{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 10.0f}));
    EXPECT_EQ(set.cycleCounts, (std::array<float, 5>{5.0f, 2.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(set.levelT, (std::array<float, 6>{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f}));
    EXPECT_EQ(set.scanRate, 0.1f);
    EXPECT_EQ(set.sampleWidth, 0.0167f);
    EXPECT_EQ(set.runTime, 400.0f);
    EXPECT_EQ(set.maxIncr, 0.5f);
    EXPECT_EQ(set.withdrawDist, 50.0f);
    EXPECT_EQ(set.currentTolerance, 5.0f);
    EXPECT_EQ(set.impedanceSetpoint, 100000.0f);
    EXPECT_EQ(set.impParamA, 10.0f);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.xTiltRatio, 0.0f);
    EXPECT_EQ(set.yTiltRatio, 0.0f);
}

TEST(ParamZaDEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    zatest::ExpectEveryDialogShowsTheSetAndCancelKeepsEveryBit<CParamZaD>(kZaDRows, kZaDModelRows);
}

TEST(ParamZaDEdit, RoutingForEveryIdVariantAndModel)
{
    zatest::ExpectRoutingForEveryIdVariantAndModel<CParamZaD>(kZaDRows, kZaDModelRows);
}

// Before the dialog and after OK the sweeps check only automatic sensitivity; the auxiliary
// signal and the interval pass as they are (a Cancel keeps what the check cleared).
TEST(ParamZaDEdit, SweepsCheckOnlyAutomaticSensitivity)
{
    // autoSensShown serves twice: as the tick the dialog must open with and as the value the set
    // must still hold after Cancel.
    struct Case {
        int technique;
        int twoChannel;
        float scanRate;
        float sampleInterval;
        int autoSensShown;
    };
    // What decides is the scan rate divided by the interval. 0.5 / 0.001 is 500 and clears the
    // tick in either channel variant of technique 0. 0.008 / 0.001 is 8: too much for technique 1
    // with two channels, but accepted for technique 1 with one channel and for technique 0 with
    // two.
    const Case cases[] = {
        {0, 0, 0.5f, 0.001f, 0},   {0, 1, 0.5f, 0.001f, 0},  {1, 1, 0.008f, 0.001f, 0}, {1, 0, 0.008f, 0.001f, 1},
        {0, 0, 0.5f, 0.0005f, 0},  {1, 0, 0.3f, 0.001f, 0},  {0, 1, 0.008f, 0.001f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.technique << " variant " << c.twoChannel << " " << c.scanRate);
        CParamZaD set;
        set.technique = c.technique;
        set.twoChannel = c.twoChannel;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.sampleInterval;
        set.autoSens = 1;
        set.auxInputOn = 1;
        set.sensitivity = 0.5f;
        // Copied after the inputs are in place, so autoSens is the one field allowed to change.
        // The bit comparison then also catches a write to a field that is not named here.
        CParamZaD expected = set;
        expected.autoSens = c.autoSensShown;
        const int dialog = c.technique == 0 ? (c.twoChannel != 0 ? kCyclicTwoChannels : kCyclicOneChannel)
                                            : (c.twoChannel != 0 ? 720 : 646);
        TestDialogs().Script(dialog, HeadlessDialogScript()
                                         .ExpectCheck(523, c.autoSensShown)
                                         .ExpectCheck(1062, 1)
                                         .ExpectText(138, zatest::Text(c.sampleInterval))
                                         .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_TRUE(seriestest::SameBits(set, expected));
        TestDialogs().Reset();
    }
}

// After OK both two-channel sweeps check 10.001 points per second per volt: 8 points keep
// automatic sensitivity; the linear sweep cleared it before the dialog (5.001), the user's tick
// survives.
TEST(ParamZaDEdit, TwoChannelThresholdsAfterOkAtEightPointsPerSecond)
{
    struct Case {
        int technique;
        int dialog;
        bool tick;
    };
    const Case cases[] = {{0, kCyclicTwoChannels, false}, {1, 720, true}};
    for (const Case& c : cases) {
        zatest::BoxLog boxes;
        CParamZaD set;
        set.technique = c.technique;
        set.twoChannel = 1;
        set.scanRate = 0.008f;
        set.sampleInterval = 0.001f;
        set.autoSens = 1;
        auto script = HeadlessDialogScript();
        // A click toggles the box, so the script first confirms that it is clear. Had the box
        // opened ticked, the same click would switch automatic sensitivity off instead of on.
        if (c.tick) {
            script.ExpectCheck(523, 0).Click(523);
        } else {
            script.ExpectCheck(523, 1);
        }
        TestDialogs().Script(c.dialog, script.Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.autoSens, 1) << c.technique;
        TestDialogs().Reset();
    }
}

// Chronoamperometry, the i-t curve and the sweep-step functions hand the auxiliary word through
// whatever the interval or the sweep rates.
TEST(ParamZaDEdit, TheAuxiliaryWordPassesTheTimeBaseAndSweepStepDialogsUnchecked)
{
    struct Case {
        int technique;
        int twoChannel;
        int dialog;
    };
    // Every case loads the same interval, step rate and run time, so one loop body serves the
    // time-base dialogs as well as the step dialog 343.
    const Case cases[] = {{4, 0, 632}, {4, 1, 634}, {11, 0, 644}, {11, 1, 645}, {27, 0, 343}};
    for (const Case& c : cases) {
        CParamZaD set;
        set.technique = c.technique;
        set.twoChannel = c.twoChannel;
        set.sampleInterval = 0.001f;
        set.stepRate[2] = 0.5f;
        set.runTime = 0.001f;
        set.auxInputOn = 1;
        const CParamZaD before = set;
        auto script = HeadlessDialogScript();
        // The script for technique 27 looks for no auxiliary check box; there the bit comparison
        // after Cancel is what shows that auxInputOn was kept.
        if (c.technique != 27) {
            script.ExpectCheck(1062, 1);
        }
        TestDialogs().Script(c.dialog, script.PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_TRUE(seriestest::SameBits(set, before)) << c.technique;
        TestDialogs().Reset();
    }
}

TEST(ParamZaDEdit, ChronopotentiometryRadioWhateverTheInterval)
{
    const AuxiliaryRadioCase cases[] = {
        {1, 1, 0.001f, 2, -1, 0.0f, 0, 1},   {1, 0, 0.0004f, 1, -1, 0.0f, 1, 0}, {0, 1, 0.0001f, 2, -1, 0.0f, 0, 1},
        {0, 0, 0.0004f, 0, 1, 0.0f, 1, 0},   {1, 0, 0.001f, 1, 2, 0.00002f, 0, 1}, {1, 1, 0.001f, 2, 0, 0.0f, 0, 0},
    };
    zatest::ExpectAuxiliaryRadio<CParamZaD>(cases);
}

// The dialogs of models B and C return the tilt the user typed; the base model's dialogs leave
// it alone.
TEST(ParamZaDEdit, TheTiltComesBackFromTheDialogsOfModelsBAndC)
{
    struct Case {
        int technique;
        std::int32_t model;
        int dialog;
        float xHeld;
        float yHeld;
    };
    // The base model rows expect the starting values 0.125 and 0.0625, the other rows the typed
    // 0.15 and -0.1. Both starting values are exact in binary, so their dialog text carries no
    // rounding; the typed ones must come back as the floats nearest to the text.
    const Case cases[] = {
        {23, zatest::kModelB, zatest::kSecmModelsBC, 0.15f, -0.1f},
        {25, zatest::kModelC, zatest::kScanModelsBC, 0.15f, -0.1f},
        {23, zatest::kBaseModel, zatest::kSecmBase, 0.125f, 0.0625f},
        {25, zatest::kBaseModel, zatest::kScanBase, 0.125f, 0.0625f},
    };
    for (const Case& c : cases) {
        zatest::BoxLog boxes;
        CParamZaD set;
        set.technique = c.technique;
        set.modelNumber = c.model;
        zatest::FillAcceptedProbeValues(set);
        // Assigned after the fill, so the tilts hold these values whatever the helper writes.
        set.xTiltRatio = 0.125f;
        set.yTiltRatio = 0.0625f;
        auto script = HeadlessDialogScript();
        if (c.dialog == zatest::kSecmModelsBC || c.dialog == zatest::kScanModelsBC) {
            script.ExpectText(1710, "0.125").ExpectText(1711, "0.0625").SetText(1710, "0.15").SetText(1711, "-0.1");
        }
        TestDialogs().Script(c.dialog, script.Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.xTiltRatio, c.xHeld) << c.technique << " " << c.model;
        EXPECT_EQ(set.yTiltRatio, c.yHeld) << c.technique << " " << c.model;
        TestDialogs().Reset();
    }
}

TEST(ParamZaDEdit, CountsAreCutToTheirIntegerPart)
{
    zatest::ExpectCountsCutToTheirIntegerPart<CParamZaD>(kCyclicOneChannel);
}

TEST(ParamZaDEdit, EachIndexGivesItsValueOnBothChannels)
{
    zatest::ExpectIndexToValueOnBothChannels<CParamZaD>();
}

TEST(ParamZaDEdit, FourierListsOpenByExactEquality)
{
    zatest::ExpectFourierListsByExactEquality<CParamZaD>();
}

TEST(ParamZaDEdit, ScanningProbeModesOfTheBaseModelAndOfModelsBAndC)
{
    zatest::ExpectScanningProbeModes<CParamZaD>();
}

TEST(ParamZaDEdit, ProbeScanFrequencyRaisedForModelsBAndCStaysAfterCancel)
{
    zatest::ExpectTheProbeScanFrequencyRaisedForModelsBAndC<CParamZaD>();
}

TEST(ParamZaDEdit, NewPatternIsOnlyReadBack)
{
    zatest::ExpectNewPatternReadBackOnly<CParamZaD>();
}

TEST(ParamZaDEdit, TheItIntervalIsAlsoTheIntervalUsed)
{
    zatest::ExpectTheItIntervalInBothFields<CParamZaD>();
}

TEST(ParamZaDEdit, TheTwoChannelTriplePulseDialogShowsListOne)
{
    zatest::ExpectTheTriplePulseListsFromADecimalTenth<CParamZaD>();
}

TEST(ParamZaDEdit, ImpedanceCyclesAndPointsInTheDialogsBandOrder)
{
    // The id has to match the one in technique 14's row of kZaDRows; change both together.
    zatest::ExpectImpedanceBands<CParamZaD>(826);
}

TEST(ParamZaDEdit, NoElectrodeSwapAbove25VoltsPerSecond)
{
    zatest::ExpectNoSwapAbove25VoltsPerSecond<CParamZaD>(kCyclicTwoChannels);
}

TEST(ParamZaDEdit, StrippingCurrentGoesInAsItsMagnitude)
{
    zatest::ExpectTheStrippingCurrentAsItsMagnitude<CParamZaD>();
}

TEST(ParamZaDEdit, AnIdWithoutACaseIsReportedThenConvertedAndNormalised)
{
    zatest::ExpectTheInvalidTechniqueBox<CParamZaD>();
}

TEST(ParamZaDMapper, RoundTripsOnBothChannelsAndTheChargeShortCut)
{
    zatest::ExpectMapperRoundTripsAndTheChargeShortCut<CParamZaD>();
}

TEST(ParamZaDRobustness, HostileValuesInEveryFloatMemberEndEveryEdit)
{
    zatest::ExpectHostileValuesEndEveryEdit<CParamZaD>(kZaDRows, kZaDModelRows);
}

}  // namespace
