/*
 * Exercises CParamKo from four sides: editing through scripted headless dialogs, normalising,
 * mapping sensitivity values back to indices, and the constructor's defaults. An edit test sets
 * the technique, scripts the answers under the dialog id on the shared TestDialogs(), and then
 * calls EditParameters, which returns 1 on acceptance and 0 on cancel. The script must be
 * registered before that call, because the dialog plays it while it runs. The routing table and
 * the two sensitivity ladders near the top are the expected values for the edit and mapper tests.
 * Normaliser tests skip the dialogs and call NormalizeParameters directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKo.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::SameBits;

// The expected routing table of series Ko: technique, dialog template, the
// members with their controls.
struct KoRow {
    int technique;
    int dialog;
    // Space-separated member@control pairs: "initE@134" expects initE in control 134, and
    // "levelE[1]@522" expects one array element in control 522.
    const char* members;
};

// A control id has meaning only within its dialog: 155 carries sampleWidth for technique 2 but
// rdeRate for 13, and 523 is autoSens for 0 but i2On for 11. Technique numbers have gaps (15 and
// 18 to 25, for example), so rows are found by value and not by position. The routing test expects
// an absent number to open no dialog.
const KoRow kKoRows[] = {
    {0, 187,
     "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
     "initPolarity@436 e2On@521 levelE[1]@522 sens2Index@510 autoSens@523 completeCycles@1069"},
    {1, 204,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 e2On@521 levelE[1]@522 "
     "sens2Index@510"},
    {2, 212, "initE@134 finalE@135 incrE@153 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 252, "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139"},
    {4, 182,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 e2On@521 levelE[1]@522 sens2Index@510"},
    {5, 185, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 196,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 207,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 214, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 180,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523"},
    {10, 213,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {11, 201,
     "initE@134 sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 e2On@521 i2On@523 levelE[1]@522 "
     "sens2Index@510"},
    {12, 136, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504"},
    {13, 199,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 "
     "sensIndex@321"},
    {14, 156,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[1]@466 cycleCounts[2]@467 "
     "cycleCounts[3]@468 cycleCounts[4]@470 zeroCorrection@450"},
    {16, 210, "depositionE@456 finalE@135 depositionTime@457 quietTime@139"},
    {17, 200,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impSensFlags[0]@321"},
    {26, 341, "runTime@158 highE@149 lowE@150"},
    {27, 343,
     "stepInitE[0]@1070 stepInitE[1]@1073 stepInitE[2]@1078 stepInitE[3]@1082 stepInitE[4]@1086 stepInitE[5]@1090 "
     "stepFinalE[0]@1071 stepFinalE[1]@1074 stepFinalE[2]@1079 stepFinalE[3]@1083 stepFinalE[4]@1087 "
     "stepFinalE[5]@1091 stepRate[0]@351 stepRate[1]@352 stepRate[2]@353 stepRate[3]@354 stepRate[4]@355 "
     "stepRate[5]@356 levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 "
     "levelT[0]@1072 levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 "
     "sampleInterval@1094 runTime@1095 quietTime@139 sensIndex@321"},
    {28, 352,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 cycleCounts[0]@465 quietTime@139 "
     "impSensFlags[0]@321"},
    {29, 361,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 initE@134 segments@128 "
     "sampleInterval@1095 quietTime@139 sensIndex@321"},
};

// Position is the sensitivity index, so index 5 stands for 1e-6. Results are compared exactly, so
// the set must hold the very same floats.
constexpr std::array<float, 12> kMain = {0.1f, 0.01f, 1e-3f, 1e-4f, 1e-5f, 1e-6f,
                                         1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};
// This ladder stops at index 6. A value such as 1e-9 therefore maps to index 8 on the main ladder
// but to 6 here.
constexpr std::array<float, 7> kSecond = {0.1f, 0.01f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f};

int DialogOf(int technique)
{
    for (const KoRow& row : kKoRows) {
        if (row.technique == technique) {
            return row.dialog;
        }
    }
    // Zero can mean "no dialog" because no row uses it as a dialog id.
    return 0;
}

TEST(ParamKoEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    for (const KoRow& row : kKoRows) {
        CParamKo set;
        const auto shown = seriestest::FillDistinct(set);
        // Set after the fill, so that the row's technique stands whatever the fill wrote, and
        // before the copy, so that the comparison includes it.
        set.technique = row.technique;
        // 0.5 is not on the second ladder, so converting the index on the cancel path would
        // overwrite it and fail the bit comparison.
        set.sensitivity2 = 0.5f;  // disagrees with its index
        const CParamKo before = set;
        TestDialogs().Script(row.dialog, HeadlessDialogScript()
                                             .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, row.members); })
                                             .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(SameBits(set, before)) << row.technique;
    }
}

TEST(ParamKoEdit, RoutingConversionAndNormalisationForEveryId)
{
    // The range runs past both ends of the table and through its gaps, so ids without a dialog are
    // tested along with the routed ones.
    for (int technique = -2; technique <= 46; ++technique) {
        // The recorded runs must start empty in each pass, since the checks below expect none or
        // exactly one.
        TestDialogs().Reset();
        CParamKo set;
        set.technique = technique;
        // 11 and 6 are the last positions of the two ladders, which gives the 1e-12 and 1e-7
        // expected below.
        set.sensIndex = 11;
        set.sens2Index = 6;
        set.quietTime = 0.09f;
        const int expected = DialogOf(technique);
        if (expected != 0) {
            // A dialog that ends with -1 does not count as cancelled: EditParameters still returns
            // 1, and the conversion and normalising still take place.
            TestDialogs().Script(expected, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // ASSERT rather than EXPECT, because the next line indexes the first run and must not
            // be reached when there is none.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        // These three checks apply to unrouted ids too: the indices become values and quietTime
        // goes from 0.09 to 0.1 even when nothing opens.
        EXPECT_EQ(set.sensitivity, 1e-12f) << technique;
        EXPECT_EQ(set.sensitivity2, 1e-7f) << technique;
        EXPECT_EQ(set.quietTime, 0.1f) << technique;
    }
}

TEST(ParamKoEdit, ANewSetShowsIndexFiveInBothCombos)
{
    CParamKo set;
    // The technique is left at its default, so dialog 187 opening also shows that a new set starts
    // as technique 0. Index 5 is 1e-6 on both ladders.
    TestDialogs().Script(187, HeadlessDialogScript().ExpectSelection(321, 5).ExpectSelection(510, 5).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.sensitivity2, 1e-6f);
}

TEST(ParamKoEdit, TheListKindGoesOneWayAndTheStepsDialogIsToldTheDecades)
{
    CParamKo pulse;
    pulse.technique = 6;
    pulse.sensListKind = 2;
    pulse.pulseWidth = 0.05f;
    pulse.pulsePeriod = 0.5f;
    pulse.sampleWidth = 0.02f;
    // List kind 2 gives this combo 34 entries, yet the chosen position 4 is converted through the
    // set's own ladder and yields 1e-5. The kind itself is still 2 after OK.
    TestDialogs().Script(196, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 34); })
                                  .Choose(321, 4)
                                  .PressOk());
    EXPECT_EQ(pulse.EditParameters(), 1);
    EXPECT_EQ(pulse.sensListKind, 2);
    EXPECT_EQ(pulse.sensIndex, 4);
    EXPECT_EQ(pulse.sensitivity, 1e-5f);  // the set's own table is the decade list

    CParamKo steps;
    steps.technique = 29;
    steps.sensListKind = 2;
    steps.segments = 1.0f;
    steps.sampleInterval = 0.01f;
    // With the same kind 2, this dialog's combo has 12 entries, as many as the main ladder has
    // rungs.
    TestDialogs().Script(361, HeadlessDialogScript()
                                  .Run([](plat::Dialog& d) { EXPECT_EQ(d.ItemCount(321), 12); })
                                  .PressCancel());
    EXPECT_EQ(steps.EditParameters(), 0);
}

TEST(ParamKoEdit, CountsOfHydrodynamicModulationTruncateAndComeBackExactly)
{
    CParamKo set;
    set.technique = 13;
    set.frequency = 3.9f;
    set.segments = 2.7f;
    set.incrE = 0.004f;
    set.amplitude = 100.0f;
    set.rdeRate = 1000.0f;
    // The fractions are cut off and not rounded: 3.9 shows as "3" and 2.7 as "2". After OK the set
    // holds the shown whole numbers, so the fractions are gone for good.
    TestDialogs().Script(199, HeadlessDialogScript().ExpectText(157, "3").ExpectText(465, "2").PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.frequency, 3.0f);
    EXPECT_EQ(set.segments, 2.0f);
}

TEST(ParamKoEdit, TheItRowCarriesTheIntervalIntoTheUsedInterval)
{
    CParamKo set;
    set.technique = 11;
    set.sampleInterval = 0.1f;
    // A starting value far from both intervals proves that the 0.2 found afterwards came from the
    // text typed into control 138.
    set.sampleIntervalUsed = 7.0f;
    TestDialogs().Script(201, HeadlessDialogScript().SetText(138, "0.2").Click(523).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sampleIntervalUsed, 0.2f);
    EXPECT_EQ(set.i2On, 1);
}

// The nine manual sensitivity words have no control: the impedance dialog shows them through its
// "Automatic" box and edits them in its manual dialog (157), and they come back after OK.
TEST(ParamKoEdit, TheImpedanceDialogTakesAndReturnsAllNineSensitivityWords)
{
    CParamKo set;
    set.technique = 14;
    set.impSensFlags = {0, 0, 3, 0, 0, 0, 0, 0, 5};
    // This dialog opens from within 156, when button 507 is clicked, so both scripts have to be in
    // place before EditParameters. Its combos follow the order of the words: control 509 + i holds
    // word i, so 511 shows word 2 (3), 517 shows word 8 (5), and choosing 2 in 513 changes word 4.
    TestDialogs().Script(157, HeadlessDialogScript()
                                  .ExpectSelection(511, 3)
                                  .ExpectSelection(517, 5)
                                  .Choose(513, 2)
                                  .PressOk());
    TestDialogs().Script(156, HeadlessDialogScript().ExpectCheck(508, 0).Click(507).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.impSensFlags, (std::array<std::int32_t, 9>{0, 0, 3, 0, 2, 0, 0, 0, 5}));

    CParamKo automatic;
    automatic.technique = 14;
    automatic.impSensFlags = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Non-zero words show the box 508 unchecked. Clicking it clears all nine words on OK, and 450
    // switches zeroCorrection on in the same run.
    TestDialogs().Script(156, HeadlessDialogScript().ExpectCheck(508, 0).Click(508).Click(450).PressOk());
    EXPECT_EQ(automatic.EditParameters(), 1);
    EXPECT_EQ(automatic.impSensFlags, (std::array<std::int32_t, 9>{}));
    EXPECT_EQ(automatic.zeroCorrection, 1);
}

TEST(ParamKoEdit, ChronopotentiometryOpensNothingConvertsAndNormalises)
{
    CParamKo set;
    set.technique = 15;
    set.sensIndex = 2;
    set.sens2Index = 3;
    set.initE = 0.0005f;
    // Having no dialog counts as acceptance, so the result is 1 and the set is still converted and
    // normalised.
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_EQ(set.sensitivity, 1e-3f);
    EXPECT_EQ(set.sensitivity2, 1e-4f);
    EXPECT_EQ(set.initE, 0.001f);
}

// ---- Normaliser.

template <class Fill>
CParamKo Normalised(int technique, Fill fill)
{
    // Fields that the fill does not touch keep the constructor's defaults, so a change of defaults
    // can alter what these tests see.
    CParamKo set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST(ParamKoNormalise, StaircaseIncrementsAndSamplingWidth)
{
    using seriestest::OnGrid;
    // Below 0.001 an increment drops to the next lower 1, 2 or 5 step: 0.0003 gives 0.0002 and
    // 0.0008 gives 0.0005. Above it, 0.0042 lands on a 0.001 grid. Some expectations are built
    // with OnGrid because a count times a float step need not equal the decimal literal to the
    // last bit.
    const std::pair<float, float> cases[] = {{0.0003f, 0.0002f}, {0.0005f, OnGrid(5, 0.0001f)}, {0.001f, OnGrid(10, 0.0001f)},
                                             {0.0008f, 0.0005f}, {0.00015f, 0.0001f}, {0.0042f, 0.004f}};
    for (const auto& [increment, expected] : cases) {
        EXPECT_EQ(Normalised(2, [&](CParamKo& s) { s.incrE = increment; }).incrE, expected) << increment;
    }
    const CParamKo timing = Normalised(2, [](CParamKo& s) {
        s.pulsePeriod = 0.1234f;
        s.sampleWidth = 0.2f;
    });
    EXPECT_EQ(timing.pulsePeriod, 0.123f);
    // The width is capped at half the period after the period is rounded: 0.123 / 2 = 0.0615,
    // where the raw 0.1234 would have given 0.0617.
    EXPECT_EQ(timing.sampleWidth, 0.0615f);
}

TEST(ParamKoNormalise, PulseTimingTheWidthGivesWay)
{
    // A pulse width above half the period is cut to that half, here from 0.06 to 0.05, while the
    // period and sampleWidth stay as they were.
    const CParamKo narrowed = Normalised(6, [](CParamKo& s) {
        s.pulseWidth = 0.06f;
        s.pulsePeriod = 0.1f;
        s.sampleWidth = 0.02f;
    });
    EXPECT_EQ(narrowed.pulseWidth, 0.05f);
    EXPECT_EQ(narrowed.sampleWidth, 0.02f);
    EXPECT_EQ(narrowed.pulsePeriod, 0.1f);

    // The width is exactly half the period and stays. Width plus sampleWidth is 0.099, and the
    // period rises to 0.1015, which is 0.0025 above that sum. The result is off the 1 ms grid, so
    // the raise has to come after the rounding.
    const CParamKo raised = Normalised(6, [](CParamKo& s) {
        s.pulseWidth = 0.05f;
        s.sampleWidth = 0.049f;
        s.pulsePeriod = 0.1f;
    });
    EXPECT_EQ(raised.pulsePeriod, 0.1015f);
    EXPECT_EQ(raised.pulseWidth, 0.05f);

    // The width must be halved before the period is checked against the sum. With 0.04 + 0.03 =
    // 0.07 the period of 0.08 can stay, whereas the original 0.05 + 0.03 would already fill it.
    const CParamKo dropped = Normalised(7, [](CParamKo& s) {
        s.pulseWidth = 0.05f;
        s.sampleWidth = 0.03f;
        s.pulsePeriod = 0.08f;
    });
    const float period = seriestest::OnGrid(80, 0.001f);  // the periods go onto the 1 ms grid first
    EXPECT_EQ(dropped.pulsePeriod, period);
    EXPECT_EQ(dropped.pulseWidth, period / 2.0f);
    EXPECT_EQ(dropped.sampleWidth, 0.03f);
}

TEST(ParamKoNormalise, AcFrequenciesOnOneTwoFiveWithTheSamplePeriodFloor)
{
    struct Case {
        float frequency;
        float period;
        float expectedFrequency;
        float expectedPeriod;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Frequencies drop to the next lower 1-2-5 step, so 370 gives 200 and 99.9 gives 50. For
    // results of 2 or less the period is raised to at least 2, while a longer one such as 3 is
    // kept. Infinities come back unchanged, and negative infinity gets the longer period as the
    // low frequencies do.
    const Case cases[] = {
        {370.0f, 1.0f, 200.0f, 1.0f}, {99.9f, 1.0f, 50.0f, 1.0f}, {7.5f, 1.0f, 5.0f, 1.0f},
        {1.5f, 1.0f, 1.0f, 2.0f},     {0.5f, 1.0f, 0.5f, 2.0f},   {2.05f, 1.0f, 2.0f, 2.0f},
        {2.0f, 3.0f, 2.0f, 3.0f},     {10.0f, 1.0f, 10.0f, 1.0f}, {inf, 1.0f, inf, 1.0f},
        {-inf, 1.0f, -inf, 2.0f},
    };
    for (const Case& c : cases) {
        for (const int technique : {9, 10}) {
            const CParamKo set = Normalised(technique, [&](CParamKo& s) {
                s.frequency = c.frequency;
                s.pulsePeriod = c.period;
            });
            EXPECT_EQ(set.frequency, c.expectedFrequency) << c.frequency;
            EXPECT_EQ(set.pulsePeriod, c.expectedPeriod) << c.frequency;
        }
    }
    const CParamKo nan = Normalised(9, [](CParamKo& s) { s.frequency = std::numeric_limits<float>::quiet_NaN(); });
    // NaN compares unequal even to itself, so it cannot go through the table's equality checks.
    EXPECT_TRUE(std::isnan(nan.frequency));
}

TEST(ParamKoNormalise, ImpedanceLimitsOnDecades)
{
    // The limits move outwards to whole decades: the upper goes up from 5000 to 10000, the lower
    // down from 50 to 10.
    const CParamKo apart = Normalised(14, [](CParamKo& s) {
        s.highFreq = 5000.0f;
        s.lowFreq = 50.0f;
    });
    EXPECT_EQ(apart.highFreq, 10000.0f);
    EXPECT_EQ(apart.lowFreq, 10.0f);
    // Equal limits would leave no range, so the upper one moves up a decade while the lower stays.
    const CParamKo equal = Normalised(14, [](CParamKo& s) {
        s.highFreq = 100.0f;
        s.lowFreq = 100.0f;
    });
    EXPECT_EQ(equal.highFreq, 1000.0f);
    EXPECT_EQ(equal.lowFreq, 100.0f);
    // Reversed limits are exchanged first, after which 20000 rises to 100000 and 2 stays 2.
    const CParamKo swapped = Normalised(14, [](CParamKo& s) {
        s.highFreq = 2.0f;
        s.lowFreq = 20000.0f;
    });
    EXPECT_EQ(swapped.highFreq, 100000.0f);
    EXPECT_EQ(swapped.lowFreq, 2.0f);
}

TEST(ParamKoNormalise, ItRunTimeBulkElectrolysisAndTheWindow)
{
    EXPECT_EQ(Normalised(11, [](CParamKo& s) { s.runTime = 2000000.0f; }).runTime, 2000000.0f);
    // Cut to whole thousandths: 123.45678 gives 123456 steps, where rounding to the nearest would
    // give 123457.
    EXPECT_EQ(Normalised(11, [](CParamKo& s) { s.runTime = 123.45678f; }).runTime, seriestest::OnGrid(123456, 0.001f));
    const CParamKo be = Normalised(12, [](CParamKo& s) {
        s.sampleInterval = 0.1251f;
        s.holdTime = 2.6f;
    });
    EXPECT_EQ(be.sampleInterval, 0.13f);
    EXPECT_EQ(be.holdTime, 3.0f);
    // An exact half does not go up: 2.5 becomes 2, while 2.6 above becomes 3.
    EXPECT_EQ(Normalised(12, [](CParamKo& s) { s.holdTime = 2.5f; }).holdTime, 2.0f);
    // Reversed window limits are exchanged, but initPolarity is not flipped along with them.
    const CParamKo ocpt = Normalised(26, [](CParamKo& s) {
        s.highE = -0.5f;
        s.lowE = 0.5f;
        s.initPolarity = 1.0f;
    });
    EXPECT_EQ(ocpt.highE, 0.5f);
    EXPECT_EQ(ocpt.lowE, -0.5f);
    EXPECT_EQ(ocpt.initPolarity, 1.0f);
    const CParamKo ca = Normalised(4, [](CParamKo& s) { s.pulseWidth = 0.01234f; });
    EXPECT_EQ(ca.pulseWidth, 0.012f);
}

// ---- Mappers.

TEST(ParamKoMappers, BothLaddersAlwaysWriteTheLastRungTakingTheRest)
{
    struct Case {
        float value;
        int main;
        int second;
    };
    // The cut between 1e-6 and 1e-7 lies near half the upper rung: 5.1e-7 gives index 5 and 5e-7
    // gives 6. It is not exactly half on each rung, since 0.05001 still goes to 0.01. Zero,
    // negative values and NaN end on the last rung, 11 or 6.
    const Case cases[] = {
        {1e-9f, 8, 6},  {0.0f, 11, 6},   {0.5f, 0, 0},        {0.05001f, 1, 1},
        {5e-7f, 6, 6},  {5.1e-7f, 5, 5}, {-1.0f, 11, 6},      {std::numeric_limits<float>::quiet_NaN(), 11, 6},
        {5.002e-12f, 10, 6},
    };
    for (const Case& c : cases) {
        CParamKo set;
        set.sensitivity = c.value;
        set.sensitivity2 = c.value;
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, c.main) << c.value;
        // The mapper also replaces the value with that of its rung, so 0.5 becomes 0.1 and index
        // and value agree afterwards.
        EXPECT_EQ(set.sensitivity, kMain[c.main]) << c.value;
        EXPECT_EQ(set.sens2Index, c.second) << c.value;
        EXPECT_EQ(set.sensitivity2, kSecond[c.second]) << c.value;
    }
}

TEST(ParamKoSet, DefaultsAsTheSeriesHasThem)
{
    const CParamKo set;
    EXPECT_EQ(set.sensIndex, 5);
    EXPECT_EQ(set.sens2Index, 5);
    EXPECT_EQ(set.sensListKind, 1);
    EXPECT_EQ(set.reserved1, 0);
    EXPECT_EQ(set.reserved2, 0.0f);
    // This default and the 0.5 below are not zero, so a set that was merely cleared would fail
    // here.
    EXPECT_EQ(set.reserved5, 3);
    EXPECT_EQ(set.reserved8, 0.5f);
    // All nine words at zero is the same state that the impedance dialog's automatic box produces.
    EXPECT_EQ(set.impSensFlags, (std::array<std::int32_t, 9>{}));
    EXPECT_EQ(set.modelNumber, ModelCatalog::kParamSetModelKo);
}

}  // namespace
