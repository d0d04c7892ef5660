/*
 * Exercises the Ki parameter set through its dialogs, its normaliser and its sensitivity mapper.
 * Dialog tests fill a CParamKi, queue a headless script for the dialog number and call
 * EditParameters, then compare the fields after OK or Cancel. kKiRows supplies technique, dialog
 * and field@control entries to the routing tests, and kScale supplies the expected sensitivities
 * in both directions, index to value and value to index. The normaliser tests call
 * NormalizeParameters directly on a set that has only a few fields changed, so their results also
 * depend on the defaults checked at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKi.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KiSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using seriestest::SameBits;

// The expected routing table of series Ki.
const kitest::Row kKiRows[] = {
    {0, 144,
     "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
     "initPolarity@436 autoSens@523 completeCycles@1069"},
    {1, 163, "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523"},
    {2, 234, "initE@134 finalE@135 incrE@153 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 252, "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139"},
    {4, 138,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436"},
    {5, 139, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
    {6, 148,
     "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 "
     "sensIndex@321"},
    {7, 173,
     "initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {8, 250, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321"},
    {9, 134,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321 "
     "autoSens@523"},
    {10, 237,
     "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {11, 253, "initE@134 runTime@158 sampleInterval@138 quietTime@139 sensIndex@321"},
    {12, 136, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504"},
    {13, 155,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 "
     "sensIndex@321"},
    {14, 156,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[1]@466 cycleCounts[2]@467 "
     "cycleCounts[3]@468 cycleCounts[4]@470 zeroCorrection@450"},
    {15, 150,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138"},
    {16, 225, "depositionE@456 finalE@135 depositionTime@457 current1@458 quietTime@139"},
    {17, 133,
     "initE@134 amplitude@154 frequency@157 cycleCounts[0]@465 sampleInterval@156 runTime@158 quietTime@139 "
     "impSensFlags[0]@321"},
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
    {32, 512,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 sampleInterval@1095 "
     "highE@149 lowE@150"},
};

// The position in this array is the sensitivity index. It falls in steps of 1, 5 and 2 through
// eleven decades, three entries each, plus the final 1e-12, which makes 34. No value occurs twice,
// so index and value determine each other; the mapper relies on the falling order for its expected
// results below.
constexpr std::array<float, 34> kScale = {
    0.1f,  0.05f, 0.02f, 0.01f,  0.005f, 0.002f, 0.001f, 5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,
    1e-5f, 5e-6f, 2e-6f, 1e-6f,  5e-7f,  2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,
    1e-9f, 5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f, 1e-12f};

TEST(ParamKiEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    kitest::ExpectEveryRowShownAndCancelKeepsEveryBit<CParamKi>(kKiRows);
}

TEST(ParamKiEdit, RoutingConversionAndNormalisationForEveryId)
{
    // The last two arguments are a matching pair: kScale[20] is 2e-8. If one changes, the other
    // has to follow.
    kitest::ExpectRoutingForEveryId<CParamKi>(kKiRows, 20, 2e-8f);
}

TEST(ParamKiEdit, EveryIndexOfTheScaleAndNoOtherSetsTheValue)
{
    // Technique 23 has no row in kKiRows, so the conversion is checked for an id without a dialog.
    kitest::ExpectIndexToValue<CParamKi>(kScale, 23, kKiRows);
}

TEST(ParamKiEdit, AFreshSetWithoutADialogKeepsItsScaleAndGetsItsWindow)
{
    // Without a dialog EditParameters still returns 1 and still normalises. The window is taken
    // from the start and final potentials, so the limits 0.4 and -0.4 are overwritten, and since
    // both ends are equal the polarity becomes 0. The sensitivity keeps its default pair, index 15
    // and 1e-6.
    CParamKi set;
    set.technique = 23;
    set.highE = 0.4f;
    set.lowE = -0.4f;
    set.initPolarity = 1.0f;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_EQ(set.sensIndex, 15);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.highE, 0.0f);
    EXPECT_EQ(set.lowE, 0.0f);
    EXPECT_EQ(set.initPolarity, 0.0f);
}

// Automatic sensitivity only up to 10 mV/s: cleared before the dialog shows it (and kept cleared
// after Cancel), and again after OK when the user typed a faster rate.
TEST(ParamKiEdit, AutomaticSensitivityOnlyForSlowSweeps)
{
    // shown is the state expected in the open dialog and in the set after Cancel. The limit lies
    // slightly above 0.01: 0.0100009 still keeps the automatic setting, so a rate that is off by
    // rounding is not punished, while 0.05 clears it.
    struct Case {
        int technique;
        int dialog;
        float rate;
        int shown;
    };
    const Case cases[] = {{0, 144, 0.05f, 0}, {0, 144, 0.01f, 1}, {1, 163, 0.05f, 0}, {1, 163, 0.0100009f, 1}};
    for (const Case& c : cases) {
        CParamKi set;
        set.technique = c.technique;
        set.scanRate = c.rate;
        set.autoSens = 1;
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectCheck(523, c.shown).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.autoSens, c.shown) << c.rate;
    }
    // The technique is left at its default, and dialog 144 belongs to technique 0. The box is on
    // at opening because 0.01 is allowed; only the typed 0.02 turns it off, which shows that the
    // check runs again on the values read back. The click on 1069 takes completeCycles from 0 to
    // 1.
    CParamKi typed;
    typed.scanRate = 0.01f;
    typed.autoSens = 1;
    typed.completeCycles = 0;
    TestDialogs().Script(144, HeadlessDialogScript().ExpectCheck(523, 1).SetText(137, "0.02").Click(1069).PressOk());
    EXPECT_EQ(typed.EditParameters(), 1);
    EXPECT_EQ(typed.autoSens, 0);
    EXPECT_EQ(typed.completeCycles, 1);
    EXPECT_EQ(typed.scanRate, 0.02f);
}

TEST(ParamKiEdit, CountsTruncateAndTheCopiesAfterOk)
{
    // Frequency and segments are shown as whole numbers with the fraction cut off, 2.9 and 2.7
    // both as 2, and OK writes the shown number back into the set.
    CParamKi hmv;
    hmv.technique = 13;
    hmv.frequency = 2.9f;
    hmv.segments = 2.7f;
    hmv.rdeRate = 1000.0f;
    hmv.amplitude = 100.0f;
    TestDialogs().Script(155, HeadlessDialogScript().ExpectText(157, "2").ExpectText(465, "2").PressOk());
    EXPECT_EQ(hmv.EditParameters(), 1);
    EXPECT_EQ(hmv.frequency, 2.0f);
    EXPECT_EQ(hmv.segments, 2.0f);

    // The dialog carries sweepSegments but not segments. After OK the 9 in segments must have been
    // replaced by the 3 from sweepSegments, or the two counts would disagree. Control 202 is a
    // radio button outside the routing row.
    CParamKi cp;
    cp.technique = 15;
    cp.sweepSegments = 3.0f;
    cp.segments = 9.0f;
    cp.sampleInterval = 0.1f;
    TestDialogs().Script(150, HeadlessDialogScript().Click(202).PressOk());
    EXPECT_EQ(cp.EditParameters(), 1);
    EXPECT_EQ(cp.currentSwitchMode, 1);
    EXPECT_EQ(cp.segments, 3.0f);

    // sampleIntervalUsed has no control of its own. It starts at 7 so that the copy is visible,
    // and it must take the newly typed 0.2 rather than the 0.1 the dialog opened with.
    CParamKi it;
    it.technique = 11;
    it.sampleInterval = 0.1f;
    it.sampleIntervalUsed = 7.0f;
    TestDialogs().Script(253, HeadlessDialogScript().SetText(138, "0.2").PressOk());
    EXPECT_EQ(it.EditParameters(), 1);
    EXPECT_EQ(it.sampleIntervalUsed, 0.2f);
}

// The nine manual sensitivity words travel through the impedance dialog's manual dialog.
TEST(ParamKiEdit, TheImpedanceDialogTakesAndReturnsAllNineSensitivityWords)
{
    // The list controls run in step with the array: 511 shows element 2, 513 element 4 and 517
    // element 8, so the control number is 509 plus the index. Only element 4 is changed, and the
    // other eight must come back as they went in.
    CParamKi set;
    set.technique = 14;
    set.impSensFlags = {0, 0, 3, 0, 0, 0, 0, 0, 5};
    TestDialogs().Script(157, HeadlessDialogScript()
                                  .ExpectSelection(511, 3)
                                  .ExpectSelection(517, 5)
                                  .Choose(513, 2)
                                  .PressOk());
    // Control 507 opens dialog 157 from within dialog 156, so both scripts have to be queued
    // before EditParameters. Control 450 sets zeroCorrection in the outer dialog.
    TestDialogs().Script(156, HeadlessDialogScript().Click(507).Click(450).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.impSensFlags, (std::array<std::int32_t, 9>{0, 0, 3, 0, 2, 0, 0, 0, 5}));
    EXPECT_EQ(set.zeroCorrection, 1);
}

// ---- Normaliser.

template <class Fill>
CParamKi Normalised(int technique, Fill fill)
{
    // fill runs between storing the technique and normalising, so a test changes only the fields
    // it cares about and the rest keep their defaults. No dialog is involved.
    CParamKi set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST(ParamKiNormalise, WindowsAndPolarities)
{
    // Techniques 0 and 4 widen the window to include the start: 0.8 moves highE from 0.5 to 0.8.
    // Techniques 1 and 50 ignore the given limits and build the window from initE and finalE, with
    // polarity 1 when the start is the lower end and 0 otherwise, also when both are equal.
    // Techniques 21, 26 and 32 only exchange reversed limits.
    struct Case {
        int technique;
        float initE, finalE, highE, lowE;
        float expectedHigh, expectedLow, expectedPolarity;
    };
    const Case cases[] = {
        {0, 0.8f, 0.0f, 0.5f, -0.5f, 0.8f, -0.5f, 0.0f},
        {0, 0.8f, 0.0f, -0.5f, 0.5f, 0.8f, -0.5f, 0.0f},  // the limits exchanged first
        {0, -0.5f, 0.0f, 0.5f, -0.5f, 0.5f, -0.5f, 1.0f},
        {4, -0.7f, 0.0f, 0.5f, -0.5f, 0.5f, OnGrid(-700, 0.001f), 1.0f},
        {1, 0.2f, -0.3f, 0.0f, 0.0f, 0.2f, -0.3f, 0.0f},
        {1, -0.3f, 0.2f, 0.0f, 0.0f, 0.2f, -0.3f, 1.0f},
        {21, 0.0f, 0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f},
        {26, 0.0f, 0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f},
        {32, 0.0f, 0.0f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f},
        {50, 0.3f, 0.3f, 1.0f, 1.0f, 0.3f, 0.3f, 0.0f},
    };
    for (const Case& c : cases) {
        const CParamKi set = Normalised(c.technique, [&](CParamKi& s) {
            s.initE = c.initE;
            s.finalE = c.finalE;
            s.highE = c.highE;
            s.lowE = c.lowE;
            // Neither 0 nor 1, so a technique that does not set the polarity is recognised by the
            // 0.5 it leaves behind.
            s.initPolarity = 0.5f;
        });
        EXPECT_EQ(set.highE, c.expectedHigh) << c.technique << " " << c.initE;
        EXPECT_EQ(set.lowE, c.expectedLow) << c.technique << " " << c.initE;
        EXPECT_EQ(set.initPolarity, c.expectedPolarity) << c.technique << " " << c.initE;
    }
}

TEST(ParamKiNormalise, SweepIntervalsStaircasesAndPulseWidths)
{
    // The interval goes to whole milliseconds, but half a step does not round up: 0.0015 becomes
    // 0.001, and only 0.0016 becomes 0.002.
    EXPECT_EQ(Normalised(0, [](CParamKi& s) { s.sampleInterval = 0.0015f; }).sampleInterval, 0.001f);
    EXPECT_EQ(Normalised(1, [](CParamKi& s) { s.sampleInterval = 0.0016f; }).sampleInterval, OnGrid(2, 0.001f));
    // Increments go down to the next of 1, 2 or 5 tenths of a millivolt: 0.0003 gives 0.0002 and
    // 0.0006 gives 0.0005. Half of the smallest step gives 0.
    const std::pair<float, float> increments[] = {
        {0.0003f, 0.0002f}, {0.0006f, 0.0005f}, {0.00015f, 0.0001f}, {0.00005f, 0.0f}};
    for (const auto& [increment, expected] : increments) {
        EXPECT_EQ(Normalised(2, [&](CParamKi& s) { s.incrE = increment; }).incrE, expected) << increment;
    }
    // 0.00437 is 8.74 steps of 0.0005 and becomes 8 steps, so the remainder is cut off. A long
    // width such as 123.4 is cut to whole seconds instead.
    EXPECT_EQ(Normalised(4, [](CParamKi& s) { s.pulseWidth = 0.00437f; }).pulseWidth, OnGrid(8, 0.0005f));
    EXPECT_EQ(Normalised(5, [](CParamKi& s) { s.pulseWidth = 123.4f; }).pulseWidth, 123.0f);
}

TEST(ParamKiNormalise, PulseTimings)
{
    // The order matters: the width is first limited to half the period, 0.06 to 0.05, and the
    // sample width is then tested against the new width. 0.05 no longer fits into 0.05 and becomes
    // half of it, 0.025. Against the old width of 0.06 it would have passed.
    const CParamKi dpv = Normalised(6, [](CParamKi& s) {
        s.pulsePeriod = 0.1f;
        s.pulseWidth = 0.06f;
        s.sampleWidth = 0.05f;
    });
    EXPECT_EQ(dpv.pulseWidth, 0.05f);
    EXPECT_EQ(dpv.sampleWidth, 0.025f);
    EXPECT_EQ(dpv.pulsePeriod, 0.1f);

    // With two pulses each width may take a third of the period, 0.1 of 0.3. The sample width of
    // 0.2 is too long for that and drops to half a width, 0.05.
    const CParamKi dnpv = Normalised(22, [](CParamKi& s) {
        s.pulsePeriod = 0.3f;
        s.pulseWidth = 0.15f;
        s.pulseWidth2 = 0.15f;
        s.sampleWidth = 0.2f;
    });
    EXPECT_EQ(dnpv.pulseWidth, 0.1f);
    EXPECT_EQ(dnpv.pulseWidth2, 0.1f);
    EXPECT_EQ(dnpv.sampleWidth, 0.05f);
    const CParamKi second = Normalised(22, [](CParamKi& s) {
        s.pulsePeriod = 1.0f;
        s.pulseWidth = 0.2f;
        s.pulseWidth2 = 0.1f;
        s.sampleWidth = 0.15f;
    });
    // The tolerant comparison allows a few units in the last place, which the exact EXPECT_EQ used
    // for the other widths would not.
    EXPECT_FLOAT_EQ(second.sampleWidth, 0.05f);  // fits the first width, halved against the second

    // Here the sample width is measured against the period. 0.19995 is below 0.2 but too close to
    // it, so it is cut to half the period.
    const CParamKi scv = Normalised(2, [](CParamKi& s) {
        s.pulsePeriod = 0.2f;
        s.sampleWidth = 0.19995f;
    });
    EXPECT_EQ(scv.sampleWidth, 0.1f);
}

TEST(ParamKiNormalise, AcFrequenciesFromOneHertzOnOneTwoFive)
{
    // Frequencies go down to 1, 2 or 5 times a power of ten, 370 to 200 and 99 to 50, and are
    // lifted to at least 1. The period must then hold two cycles: at 1 Hz a period of 1 becomes 2,
    // while 3 is long enough. Positive infinity passes through unchanged; negative infinity is
    // treated like any value below 1.
    struct Case {
        float frequency;
        float period;
        float expectedFrequency;
        float expectedPeriod;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {370.0f, 1.0f, 200.0f, 1.0f}, {99.0f, 1.0f, 50.0f, 1.0f}, {0.7f, 1.0f, 1.0f, 2.0f},
        {0.7f, 3.0f, 1.0f, 3.0f},     {inf, 1.0f, inf, 1.0f},
        {-inf, 1.0f, 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        for (const int technique : {9, 10}) {
            const CParamKi set = Normalised(technique, [&](CParamKi& s) {
                s.frequency = c.frequency;
                s.pulsePeriod = c.period;
            });
            EXPECT_EQ(set.frequency, c.expectedFrequency) << c.frequency;
            EXPECT_EQ(set.pulsePeriod, c.expectedPeriod) << c.frequency;
        }
    }
    // Kept out of the table because NaN never compares equal to an expected value. It has to
    // survive the rounding as NaN.
    const CParamKi nan = Normalised(9, [](CParamKi& s) { s.frequency = std::numeric_limits<float>::quiet_NaN(); });
    EXPECT_TRUE(std::isnan(nan.frequency));
    // 1 over the scale divided down in single precision: just above 1000.
    const float thousand = Normalised(9, [](CParamKi& s) { s.frequency = 1000.0f; }).frequency;
    // An exact comparison with 1000 would fail, so the result is bracketed: above 1000, but by
    // less than a thousandth.
    EXPECT_GT(thousand, 1000.0f);
    EXPECT_LT(thousand, 1000.001f);
}

TEST(ParamKiNormalise, ImpedanceImpedanceTimeAndTheTimeBases)
{
    // Equal frequencies leave no range to measure, so highFreq is moved to ten times lowFreq. The
    // separate set below changes only lowFreq, and 500 comes back as 100.
    const CParamKi equal = Normalised(14, [](CParamKi& s) {
        s.highFreq = 100.0f;
        s.lowFreq = 100.0f;
    });
    EXPECT_EQ(equal.highFreq, 1000.0f);
    EXPECT_EQ(equal.lowFreq, 100.0f);
    EXPECT_EQ(Normalised(14, [](CParamKi& s) { s.lowFreq = 500.0f; }).lowFreq, 100.0f);

    // The interval is rounded to whole seconds and is at least 5. Below the frequency limit it
    // must also hold the cycles: 10 cycles at 0.5 Hz need 20 s. The run time then has to cover ten
    // intervals, so 30 s becomes 50 s at an interval of 5. With 7.7 the interval becomes 8, and
    // 100.7 s already exceeds the 80 s needed and is only rounded.
    struct Time {
        float frequency, interval, runTime, cycles;
        float expectedInterval, expectedRunTime;
    };
    const Time times[] = {
        {20.0f, 5.2f, 30.0f, 10.0f, 5.0f, 50.0f},
        {20.0f, 2.0f, 400.0f, 10.0f, 5.0f, 400.0f},
        {0.5f, 3.0f, 400.0f, 10.0f, 20.0f, 400.0f},
        {10.01f, 1.0f, 400.0f, 100.0f, 5.0f, 400.0f},  // the stored 10.01 lies above the limit: the floor, not the cycles
        {5.0f, 7.7f, 100.7f, 10.0f, 8.0f, 101.0f},
        {5.0f, 7.7f, 100.6f, 10.0f, 8.0f, 100.0f},  // 100.6 + 0.4 lies just below 101 in single precision
        {20.0f, 0.0f, 400.0f, 10.0f, 5.0f, 400.0f},
    };
    for (const Time& t : times) {
        const CParamKi set = Normalised(17, [&](CParamKi& s) {
            s.frequency = t.frequency;
            s.sampleInterval = t.interval;
            s.runTime = t.runTime;
            s.cycleCounts[0] = t.cycles;
        });
        EXPECT_EQ(set.sampleInterval, t.expectedInterval) << t.frequency << " " << t.interval;
        EXPECT_EQ(set.runTime, t.expectedRunTime) << t.frequency << " " << t.interval;
    }

    // The interval may be at most a tenth of the run time, so 2 becomes 1 for a run of 10.
    const CParamKi it = Normalised(11, [](CParamKi& s) {
        s.runTime = 10.0f;
        s.sampleInterval = 2.0f;
    });
    EXPECT_EQ(it.sampleInterval, 1.0f);
    // The shorter of the two times decides: half of 0.6 is 0.3, although 0.8 would fit into the
    // longer one.
    const CParamKi cp = Normalised(15, [](CParamKi& s) {
        s.levelT[0] = 1.0f;
        s.levelT[1] = 0.6f;
        s.sampleInterval = 0.8f;
    });
    EXPECT_EQ(cp.sampleInterval, 0.3f);
    const CParamKi be = Normalised(12, [](CParamKi& s) {
        s.sampleInterval = 0.125f;
        s.holdTime = 2.51f;
    });
    EXPECT_EQ(be.sampleInterval, 0.12f);
    EXPECT_EQ(be.holdTime, 3.0f);
    // The amplitude may not exceed rdeRate, so 500 is limited to 300.
    const CParamKi hmv = Normalised(13, [](CParamKi& s) {
        s.rdeRate = 300.0f;
        s.amplitude = 500.0f;
    });
    EXPECT_EQ(hmv.amplitude, 300.0f);
    const CParamKi tpa = Normalised(19, [](CParamKi& s) {
        s.incrE = 0.0f;
        s.initE = 0.1f;
        s.finalE = 0.3f;
        s.levelE[2] = 0.5f;
    });
    EXPECT_EQ(tpa.initPolarity, 1.0f);  // as the window left it
    // With an increment above zero the polarity follows the way from levelE[2] to finalE: 0.5 to
    // 0.3 runs downwards and gives 0. In the set before, the increment is zero, so levelE[2] is
    // ignored and the upward way from 0.1 to 0.3 keeps the polarity at 1.
    const CParamKi tpaStep = Normalised(19, [](CParamKi& s) {
        s.incrE = 0.002f;
        s.finalE = 0.3f;
        s.levelE[2] = 0.5f;
    });
    EXPECT_EQ(tpaStep.initPolarity, 0.0f);
}

// ---- Mapper.

TEST(ParamKiMapper, EveryRungMapsBackAndTheLaddersCases)
{
    kitest::ExpectEveryRungMapsBack<CParamKi>(kScale);
    struct Case {
        float value;
        int index;  // -7: unchanged
    };
    // The mapper picks the lowest rung that is not below the value: 0.05 hits rung 1 exactly,
    // while 0.0501 is already too much for it and gives rung 0. Values above the top also give
    // rung 0. Anything under the last rung, zero, negative numbers and NaN leave the index as it
    // was.
    const Case cases[] = {{0.15f, 0},   {0.04f, 1},  {1e-12f, 33},  {5e-13f, -7},    {1e3f, 0},
                          {0.05f, 1},   {0.0501f, 0}, {0.0f, -7},   {-1.0f, -7},     {std::numeric_limits<float>::quiet_NaN(), -7}};
    for (const Case& c : cases) {
        CParamKi set;
        set.sensitivity = c.value;
        // An index outside the table, so that an untouched index cannot be mistaken for a result.
        set.sensIndex = -7;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, c.index) << c.value;
        // Guards the array access, since -7 marks the unchanged cases. Where a rung was found, the
        // value must have been replaced by that rung as well: 0.04 becomes 0.05.
        if (c.index >= 0) {
            EXPECT_EQ(set.sensitivity, kScale[c.index]) << c.value;
        }
    }
}

TEST(ParamKiSet, DefaultsAsTheSeriesHasThem)
{
    // Index 15 and 1e-6 are a matching pair of kScale. Several tests above depend on these
    // defaults, such as the ten cycles in cycleCounts[0] and the sensitivity kept by a set without
    // a dialog, so a changed default can show up there too.
    const CParamKi set;
    EXPECT_EQ(set.sensIndex, 15);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.segments, 2.0f);
    EXPECT_EQ(set.sweepSegments, 2.0f);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.cycleCounts, (std::array<float, 5>{10.0f, 5.0f, 2.0f, 1.0f, 1.0f}));
    EXPECT_EQ(set.levelT[5], 100.0f);
    EXPECT_EQ(set.reserved7, 0.5f);
    EXPECT_EQ(set.sampleWidth, 0.0167f);
    EXPECT_EQ(set.modelNumber, ModelCatalog::kParamSetModelKi);
}

}  // namespace
