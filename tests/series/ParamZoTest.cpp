/*
 * Checks the Zo parameter set in three areas: editing through scripted headless dialogs,
 * normalising, and mapping a sensitivity to its table index. An editing test scripts the dialog it
 * expects by template number, calls EditParameters and then reads the set, so the script has to be
 * in place before the call. The expected routing comes from kZoRows, which also names the control
 * that shows a member. The normaliser tests open no dialog and call NormalizeParameters, mostly
 * through Normalised. Results are compared for exact float equality, so some expected values are
 * computed in deliberate float and double steps.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamZo.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::SameBits;

// The expected routing table of series Zo: technique, template of the one-channel
// dialog, of the two-channel dialog, the members with their controls, and the two-channel
// additions.
struct ZoRow {
    int technique;
    // Where this equals twoChannels the technique has a single dialog for both modes, and
    // additions is empty: techniques 5, 18, 19, 20 and 26.
    int oneChannel;
    int twoChannels;
    // Blank-separated name@control pairs. An array element carries its index, so levelE[1]@522 is
    // element 1 in control 522. This is plain text, so the compiler does not notice a misspelt
    // member.
    const char* members;
    // Joined to members with one blank when the two-channel dialog is expected, so it needs no
    // leading blank of its own.
    const char* additions;
};

// Shared by the rows whose second electrode has the same four controls. Technique 4 keeps e2Scan
// in control 1233 and technique 11 has i2On instead of e2Scan, so those two rows spell out their
// own lists.
constexpr const char* kElectrode2 = "e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510";

// Rows are found by technique, so their order is free, but an id must not appear twice because
// RowOf stops at the first match. A control number has meaning only within its dialog: 157 is
// pulseWidth for technique 22 and frequency for technique 8.
const ZoRow kZoRows[] = {
    {0, 481, 480,
     "initE@134 highE@149 lowE@150 initPolarity@436 scanRate@137 sweepSegments@128 sampleInterval@138 "
     "quietTime@139 sensIndex@321 completeCycles@1069",
     kElectrode2},
    {1, 482, 483, "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321", kElectrode2},
    {4, 478, 479,
     "initE@134 highE@149 lowE@150 initPolarity@436 sweepSegments@128 pulseWidth@152 sampleInterval@138 "
     "quietTime@139 sensIndex@321",
     "e2On@521 e2Scan@1233 levelE[1]@522 sens2Index@510"},
    {5, 486, 486, "initE@134 finalE@135 sweepSegments@128 pulseWidth@152 sampleInterval@138 quietTime@139 sensIndex@321",
     ""},
    {6, 487, 488,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321",
     kElectrode2},
    {7, 489, 490,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321",
     kElectrode2},
    {22, 497, 498,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@157 pulseWidth2@540 sampleWidth@155 pulsePeriod@156 "
     "quietTime@139 sensIndex@321",
     kElectrode2},
    {8, 491, 492, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321", kElectrode2},
    {11, 484, 485, "initE@134 sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 scalesDuringRun@377",
     "e2On@521 i2On@523 levelE[1]@522 sens2Index@510"},
    {18, 493, 493,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 runTime@158 "
     "quietTime@139 sensIndex@321 scalesDuringRun@377",
     ""},
    {20, 494, 494,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 runTime@158 quietTime@139 "
     "sensIndex@321 scalesDuringRun@377",
     ""},
    {19, 495, 495,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 runTime@158 quietTime@139 sensIndex@321 scalesDuringRun@377",
     ""},
    {26, 496, 496, "runTime@158 sampleInterval@138 highE@149 lowE@150", ""},
};

// The position is the sensitivity index: entry 0 is 1e-3, entry 6 is 1e-9 and the last valid
// index, 9, is 1e-12.
constexpr std::array<float, 10> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};

const ZoRow* RowOf(int technique)
{
    for (const ZoRow& row : kZoRows) {
        if (row.technique == technique) {
            return &row;
        }
    }
    // Null is an ordinary answer here: it marks an id that must open no dialog, such as 2.
    return nullptr;
}

TEST(ParamZoEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    for (const ZoRow& row : kZoRows) {
        for (const int twoChannel : {0, 1}) {
            CParamZo set;
            const auto shown = seriestest::FillDistinct(set);
            // The row's technique and channel mode are laid over the filled values, so the filling
            // cannot decide which dialog opens.
            set.technique = row.technique;
            set.twoChannel = twoChannel;
            set.sensitivity = 0.5f;  // disagrees with its index
            // Copied after the last change and before the call. As 0.5 is no table value, an
            // index-to-value conversion on the cancel path would show up as a difference.
            const CParamZo before = set;
            // A row with one dialog for both modes counts as one-channel even when twoChannel is
            // set, which keeps the empty additions out of the member list.
            const bool two = twoChannel != 0 && row.twoChannels != row.oneChannel;
            const std::string members = two ? std::string(row.members) + " " + row.additions : row.members;
            TestDialogs().Script(two ? row.twoChannels : row.oneChannel,
                                 HeadlessDialogScript()
                                     .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, members); })
                                     .PressCancel());
            EXPECT_EQ(set.EditParameters(), 0) << row.technique;
            EXPECT_TRUE(SameBits(set, before)) << row.technique << " " << twoChannel;
        }
    }
}

// For every id and every channel mode: which dialog opens (a dialog given up, -1, counts as
// confirmation), then both indexes become values and the set is normalised.
TEST(ParamZoEdit, RoutingConversionAndNormalisationForEveryId)
{
    // The range runs past the table at both ends and through its gaps, so ids without a dialog are
    // covered as well.
    for (int technique = -2; technique <= 46; ++technique) {
        // The -1 shows that the mode is tested against zero, not against 1: it must open the
        // two-channel dialog too.
        for (const int twoChannel : {0, 1, -1}) {
            TestDialogs().Reset();
            CParamZo set;
            set.technique = technique;
            set.twoChannel = twoChannel;
            set.sensIndex = 6;
            set.sens2Index = 9;
            set.quietTime = 0.995f;
            const ZoRow* row = RowOf(technique);
            // Zero can stand for "no dialog" because no row uses template number 0.
            const int expected = row == nullptr ? 0 : twoChannel != 0 ? row->twoChannels : row->oneChannel;
            if (expected != 0) {
                TestDialogs().Script(expected,
                                     HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
            }
            EXPECT_EQ(set.EditParameters(), 1) << technique;
            if (expected == 0) {
                EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
            } else {
                ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
                EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique << " " << twoChannel;
            }
            // Index 6 gives 1e-9, index 9 gives 1e-12, and a quiet time of 0.995 goes to 1.0. The
            // checks also run for ids without a row, so neither the conversion nor the normaliser
            // may depend on a dialog having opened.
            EXPECT_EQ(set.sensitivity, 1e-9f) << technique;
            EXPECT_EQ(set.sensitivity2, 1e-12f) << technique;
            EXPECT_EQ(set.quietTime, 1.0f) << technique;
        }
    }
}

TEST(ParamZoEdit, TheTwoChannelCyclicVoltammetryDialogReturnsTheSecondElectrode)
{
    CParamZo set;
    set.twoChannel = 1;
    // The two selections are checked before anything changes and must show the default index 4.
    // After that 521, 522, 538 and 510 set e2On, levelE[1], e2Scan and sens2Index, the pairing
    // given in kElectrode2.
    TestDialogs().Script(480, HeadlessDialogScript()
                                  .ExpectSelection(321, 4)
                                  .ExpectSelection(510, 4)
                                  .Click(521)
                                  .SetText(522, "0.25")
                                  .Click(538)
                                  .Choose(510, 2)
                                  .SetText(128, "5")
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.e2On, 1);
    EXPECT_EQ(set.e2Scan, 1);
    EXPECT_EQ(set.levelE[1], 0.25f);
    EXPECT_EQ(set.sens2Index, 2);
    EXPECT_EQ(set.sensitivity2, 1e-5f);
    // The one count typed into control 128 must reach both sweepSegments and segments.
    EXPECT_EQ(set.sweepSegments, 5.0f);
    EXPECT_EQ(set.segments, 5.0f);
    // The new set's index 4 stands for 1e-7 A/V, not the 1e-6 it started with.
    EXPECT_EQ(set.sensitivity, 1e-7f);
}

TEST(ParamZoEdit, CountsComeBackTruncatedAfterOkWithoutChanges)
{
    // OK writes back what the controls hold, not what the set held. 2.7 is shown as 2 and returns
    // as 2.0, -0.5 is cut toward zero to selection 0, and the 9 in segments gives way to the sweep
    // count.
    CParamZo set;
    set.sweepSegments = 2.7f;
    set.initPolarity = -0.5f;
    set.segments = 9.0f;
    TestDialogs().Script(481, HeadlessDialogScript().ExpectText(128, "2").ExpectSelection(436, 0).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sweepSegments, 2.0f);
    EXPECT_EQ(set.segments, 2.0f);
    EXPECT_EQ(set.initPolarity, 0.0f);
}

TEST(ParamZoEdit, TheItRowCarriesTheIntervalIntoTheUsedIntervalAndI2On)
{
    CParamZo set;
    set.technique = 11;
    set.twoChannel = 1;
    set.sampleInterval = 0.1f;
    // A value far from both intervals, so the 0.2 expected below can only come from the edited
    // sampleInterval.
    set.sampleIntervalUsed = 7.0f;
    TestDialogs().Script(485, HeadlessDialogScript().SetText(138, "0.2").Click(523).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sampleInterval, 0.2f);
    EXPECT_EQ(set.sampleIntervalUsed, 0.2f);
    EXPECT_EQ(set.i2On, 1);
}

TEST(ParamZoEdit, AnIndexOutsideTheTableLeavesItsValue)
{
    CParamZo set;
    set.technique = 2;  // no dialog
    // Valid indexes are 0 to 9, so 12 and -1 miss the table at either end. The sensitivities 3e-3
    // and 4e-3 are not table values either, so a stray lookup would be noticed.
    set.sensIndex = 12;
    set.sens2Index = -1;
    set.sensitivity = 3e-3f;
    set.sensitivity2 = 4e-3f;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensitivity, 3e-3f);
    EXPECT_EQ(set.sensitivity2, 4e-3f);
}

// ---- Normaliser.

CParamZo Normalised(int technique, void (*fill)(CParamZo&))
{
    CParamZo set;
    // The technique is set before fill runs, so fill may still replace it. The parameter is a
    // plain function pointer, so a lambda passed here must capture nothing.
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST(ParamZoNormalise, CyclicVoltammetryWindowAndPolarity)
{
    // The limits arrive reversed and are exchanged to 0.5 and -0.5. The initial potential 0.8 lies
    // above that window, so highE rises to 0.8, and from the top the polarity can only be 0.
    const CParamZo swapped = Normalised(0, [](CParamZo& s) {
        s.highE = -0.5f;
        s.lowE = 0.5f;
        s.initE = 0.8f;
        s.initPolarity = 1.0f;
    });
    EXPECT_EQ(swapped.highE, 0.8f);
    EXPECT_EQ(swapped.lowE, -0.5f);
    EXPECT_EQ(swapped.initPolarity, 0.0f);

    // Starting exactly on the lower limit is the mirror case: the polarity must be 1.
    const CParamZo atLow = Normalised(0, [](CParamZo& s) {
        s.initE = -0.2f;
        s.lowE = -0.2f;
        s.highE = 0.6f;
    });
    EXPECT_EQ(atLow.initPolarity, 1.0f);
}

TEST(ParamZoNormalise, SweepWindowFromInitialAndFinal)
{
    // With no limits of its own in the dialog, a linear sweep takes the larger of initE and finalE
    // as highE and the smaller as lowE. Going from 0.3 down to -0.1 also clears the polarity.
    const CParamZo down = Normalised(1, [](CParamZo& s) {
        s.initE = 0.3f;
        s.finalE = -0.1f;
        s.initPolarity = 1.0f;
    });
    EXPECT_EQ(down.highE, 0.3f);
    EXPECT_EQ(down.lowE, -0.1f);
    EXPECT_EQ(down.initPolarity, 0.0f);
    // Equal ends count as not rising, so the polarity is 0 here too.
    const CParamZo level = Normalised(1, [](CParamZo& s) {
        s.initE = 0.2f;
        s.finalE = 0.2f;
        s.initPolarity = 1.0f;
    });
    EXPECT_EQ(level.initPolarity, 0.0f);
    EXPECT_EQ(level.highE, 0.2f);
}

TEST(ParamZoNormalise, PotentialsAndLevelsOnWholeMillivolts)
{
    // The single-precision 0.001 lies just above 0.001. Counted in such steps 0.0005f is exactly
    // one half and goes away from zero to 1, while 0.0125f is a shade under 12.5 and 0.0015f a
    // shade under 1.5, so they go to 12 and 1. Technique 26 shows neither initE, finalE nor the
    // levels, yet they are rounded as well.
    const CParamZo set = Normalised(26, [](CParamZo& s) {
        s.initE = 0.0005f;
        s.finalE = -0.0005f;
        s.highE = 0.0125f;
        s.lowE = 0.0004999f;
        s.levelE = {0.0126f, -0.0126f, 0.0015f, 1.0f, -2.0f, 0.1234f};
    });
    EXPECT_EQ(set.initE, 0.001f);
    EXPECT_EQ(set.finalE, -0.001f);
    EXPECT_EQ(set.highE, 0.012f);
    EXPECT_EQ(set.lowE, 0.0f);
    EXPECT_EQ(set.levelE, (std::array<float, 6>{0.013f, -0.013f, 0.001f, 1.0f, -2.0f, 0.123f}));
}

TEST(ParamZoNormalise, ChronoamperometryWidthLadder)
{
    // The grid gets coarser as the width grows, and the width is cut, not rounded: 0.01234 drops
    // to 0.012, 2.345 to 2.34 and 150.7 to 150.
    const std::pair<float, float> cases[] = {{0.01234f, 0.012f}, {0.0031f, 0.003f}, {2.345f, 2.34f}, {150.7f, 150.0f}};
    for (const auto& [width, expected] : cases) {
        for (const int technique : {4, 5}) {
            CParamZo set;
            set.technique = technique;
            set.pulseWidth = width;
            set.NormalizeParameters();
            EXPECT_EQ(set.pulseWidth, expected) << width;
        }
    }
}

TEST(ParamZoNormalise, PulseGridsAndThePeriodRisingToTwiceTheWidth)
{
    // The period 0.08 is less than twice the width 0.05 and rises to 0.1. The sampling width 0.06
    // exceeds the pulse width and falls to half of it, 0.025.
    const CParamZo dpv = Normalised(6, [](CParamZo& s) {
        s.pulseWidth = 0.05f;
        s.pulsePeriod = 0.08f;
        s.sampleWidth = 0.06f;
    });
    // The width goes onto the 0.1 ms grid first; the period rises to twice it.
    const float width = seriestest::OnGrid(500, 0.0001f);
    EXPECT_EQ(dpv.pulseWidth, width);
    EXPECT_EQ(dpv.pulsePeriod, 2.0f * width);
    EXPECT_EQ(dpv.sampleWidth, width / 2.0f);

    // A sampling width above the width less 0.1 ms is capped at the width less the single 0.0001.
    const CParamZo capped = Normalised(7, [](CParamZo& s) {
        s.pulseWidth = 0.05f;
        s.pulsePeriod = 0.2f;
        s.sampleWidth = 0.04995f;
    });
    const float cappedWidth = seriestest::OnGrid(500, 0.0001f);
    // 0.04995 is shorter than the pulse but above 0.0499, so it is capped, not halved. The
    // subtraction is done in double and narrowed once, because the comparison is exact.
    EXPECT_EQ(capped.sampleWidth, static_cast<float>(static_cast<double>(cappedWidth) - static_cast<double>(0.0001f)));

    // Each value is cut down to its grid. The period 0.0234 stays below twice the width, 0.0246,
    // so the rule that raises it for technique 6 does not apply here.
    const CParamZo swv = Normalised(8, [](CParamZo& s) {
        s.incrE = 0.0046f;
        s.pulseWidth = 0.01234f;
        s.pulsePeriod = 0.02345f;
        s.sampleWidth = 0.5f;
    });
    EXPECT_EQ(swv.incrE, 0.004f);
    EXPECT_EQ(swv.pulseWidth, 0.0123f);
    EXPECT_EQ(swv.pulsePeriod, 0.0234f);
    EXPECT_EQ(swv.sampleWidth, 0.5f);  // no timing rule for square wave
}

TEST(ParamZoNormalise, SampleIntervalOfSweepsAndTheTriplePulseIncrement)
{
    // Both round to the nearest millisecond: 0.00252 is past the half step and goes up, while the
    // single-precision 0.0025 lies just under 2.5 steps and goes down.
    EXPECT_EQ(Normalised(0, [](CParamZo& s) { s.sampleInterval = 0.00252f; }).sampleInterval, 0.003f);
    EXPECT_EQ(Normalised(1, [](CParamZo& s) { s.sampleInterval = 0.0025f; }).sampleInterval, 0.002f);

    // The increment is cut toward zero, so 0.0046 and -0.0046 give 0.004 and -0.004. Of the extras
    // only 0.0099 changes, to zero; its neighbours 0.01 and -3 stay.
    const CParamZo up = Normalised(19, [](CParamZo& s) {
        s.incrE = 0.0046f;
        s.extraFloats = {5.0f, 5.0f, 5.0f, 0.0099f, 0.01f, -3.0f};
    });
    EXPECT_EQ(up.incrE, 0.004f);
    EXPECT_EQ(up.extraFloats, (std::array<float, 6>{5.0f, 5.0f, 5.0f, 0.0f, 0.01f, -3.0f}));
    EXPECT_EQ(Normalised(19, [](CParamZo& s) { s.incrE = -0.0046f; }).incrE, -0.004f);
}

TEST(ParamZoNormalise, StaircaseSamplingWidthWithoutADialog)
{
    // 0.09995 is still shorter than the period 0.1, but by less than 0.1 ms, and it falls to half
    // the period.
    const CParamZo set = Normalised(2, [](CParamZo& s) {
        s.pulsePeriod = 0.1f;
        s.sampleWidth = 0.09995f;
    });
    EXPECT_EQ(set.sampleWidth, 0.05f);
}

// ---- Mappers.

TEST(ParamZoMappers, NearestDecadeWithNothingBelowTheLastBoundary)
{
    struct Case {
        float value;
        int index;
        float snapped;
    };
    // The boundary lies at half the upper decade and belongs to the lower one: 5e-4 gives 1e-4,
    // and 5.002e-4 gives 1e-3. Below the last decade there is nothing to fall to, so 5e-13, zero
    // and negative values keep both the value and the preset index 7.
    const Case cases[] = {{3e-7f, 4, 1e-7f},   {5e-4f, 1, 1e-4f},    {5.002e-4f, 0, 1e-3f},
                          {0.5f, 0, 1e-3f},    {5.1e-13f, 9, 1e-12f}, {5e-13f, 7, 5e-13f},
                          {0.0f, 7, 0.0f},     {-1e-3f, 7, -1e-3f}};
    for (const Case& c : cases) {
        CParamZo set;
        set.sensIndex = 7;
        set.sens2Index = 7;
        set.sensitivity = c.value;
        set.sensitivity2 = c.value;
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, c.index) << c.value;
        EXPECT_EQ(set.sensitivity, c.snapped) << c.value;
        EXPECT_EQ(set.sens2Index, c.index) << c.value;
        EXPECT_EQ(set.sensitivity2, c.snapped) << c.value;
    }
}

TEST(ParamZoMappers, EveryTableValueMapsBackToItsOwnIndex)
{
    for (int index = 0; index < static_cast<int>(kDecades.size()); ++index) {
        CParamZo set;
        // Mapping a table value must be a no-op on the value, down to the last bit.
        set.sensitivity = kDecades[index];
        set.SensitivityToIndex1();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sensitivity, kDecades[index]);
    }
}

TEST(ParamZoSet, DefaultsAsTheSeriesHasThem)
{
    // Index 4 stands for 1e-7 while the stored sensitivity is 1e-6. The two disagree until an edit
    // converts the index, so neither default may be derived from the other.
    const CParamZo set;
    EXPECT_EQ(set.sensIndex, 4);
    EXPECT_EQ(set.sens2Index, 4);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.sampleWidth, 0.0167f);
    EXPECT_EQ(set.cycleCounts, (std::array<float, 5>{10, 5, 2, 1, 1}));
    EXPECT_EQ(set.levelT[5], 100.0f);
    EXPECT_EQ(set.extraFloats, (std::array<float, 6>{}));
    EXPECT_EQ(ModelCatalog::SeriesOf(set.modelNumber), "Zo");
}

}  // namespace
