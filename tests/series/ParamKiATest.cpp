/*
 * Runs the parameter set CParamKiA through its scripted dialogs, its normaliser and its
 * sensitivity mapper and compares the resulting fields. Checks over the whole routing table or
 * scale ladder are handed to shared kitest templates, which take the tables defined here; the
 * series' own rules follow case by case. A dialog test queues a script, calls EditParameters and
 * reads the return value and the set. Some rules act on the set before the dialog opens and some
 * after OK, and the expected values for Cancel and OK tell these apart.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamKiA.h"
#include "tests/TestEnvironment.h"
#include "tests/series/KiSetTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;

// The expected routing table of series KiA.
const kitest::Row kKiARows[] = {
    {0, 345,
     "initE@134 highE@149 lowE@150 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 sensIndex@321 "
     "initPolarity@436 autoSens@523 auxInputOn@1062 completeCycles@1069 highResAdc@1111"},
    {1, 346,
     "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321 autoSens@523 auxInputOn@1062 "
     "highResAdc@1111 ocpAsCenterE@1114"},
    {2, 342,
     "initE@134 finalE@135 incrE@153 sweepSegments@128 sampleWidth@155 pulsePeriod@156 quietTime@139 sensIndex@321"},
    {3, 386,
     "initE@134 finalE@135 sweepSegments@128 holdTime@278 scanRate@137 quietTime@139 autoSens@523 sensIndex@321"},
    {4, 333,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436 auxInputOn@1062"},
    {5, 334, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321"},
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
    {11, 335, "initE@134 runTime@158 sampleInterval@138 quietTime@139 sensIndex@321 scalesDuringRun@377 auxInputOn@1062"},
    {12, 136, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504"},
    {13, 155,
     "initE@134 finalE@135 incrE@153 rdeRate@155 frequency@157 amplitude@154 segments@465 quietTime@139 "
     "sensIndex@321"},
    {14, 336,
     "initE@134 highFreq@159 lowFreq@469 amplitude@154 quietTime@139 cycleCounts[1]@466 cycleCounts[2]@467 "
     "cycleCounts[3]@468 cycleCounts[4]@470 pointsPerDecade[0]@1068 pointsPerDecade[1]@1071 pointsPerDecade[2]@1072 "
     "pointsPerDecade[3]@1073"},
    {15, 447,
     "current1@449 current2@450 highE@149 lowE@150 levelT[0]@524 levelT[1]@525 initPolarity@377 sweepSegments@128 "
     "sampleInterval@138 auxInputOn@1062"},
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
    {26, 446, "runTime@158 sampleInterval@138 highE@149 lowE@150"},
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
    {31, 439,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 stepRate[1]@1211 stepRate[3]@1212 "
     "stepRate[5]@1213 initE@134 segments@128 quietTime@139 sensIndex@321"},
    {32, 512,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 sampleInterval@1095 "
     "highE@149 lowE@150"},
    {33, 515,
     "levelE[0]@1076 levelE[1]@1077 levelE[2]@1080 levelE[3]@1084 levelE[4]@1088 levelE[5]@1092 levelT[0]@1072 "
     "levelT[1]@1075 levelT[2]@1081 levelT[3]@1085 levelT[4]@1089 levelT[5]@1093 segments@128 quietTime@139 "
     "sensIndex@321"},
};

// The sensitivity ladder in 1-2-5 steps, three rungs to a decade: rung 0 is 0.1, rung 15 is 1e-6
// and rung 33 is 1e-12. A higher index means a smaller value.
constexpr std::array<float, 34> kScale = {
    0.1f,  0.05f, 0.02f, 0.01f,  0.005f, 0.002f, 0.001f, 5e-4f,  2e-4f,  1e-4f,  5e-5f,  2e-5f,
    1e-5f, 5e-6f, 2e-6f, 1e-6f,  5e-7f,  2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,  5e-9f,  2e-9f,
    1e-9f, 5e-10f, 2e-10f, 1e-10f, 5e-11f, 2e-11f, 1e-11f, 5e-12f, 2e-12f, 1e-12f};

TEST(ParamKiAEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    kitest::ExpectEveryRowShownAndCancelKeepsEveryBit<CParamKiA>(kKiARows);
}

TEST(ParamKiAEdit, RoutingConversionAndNormalisationForEveryId)
{
    // The arguments 33 and 1e-12 belong together as the last rung of kScale, so a longer or
    // shorter ladder needs both changed.
    kitest::ExpectRoutingForEveryId<CParamKiA>(kKiARows, 33, 1e-12f);
}

TEST(ParamKiAEdit, EveryIndexOfTheScaleAndNoOtherSetsTheValue)
{
    kitest::ExpectIndexToValue<CParamKiA>(kScale, 30, kKiARows);
}

// What the sweep dialogs show of the three flags, and what the set holds after Cancel and after OK
// without changes.
TEST(ParamKiAEdit, SweepRulesBeforeTheDialogAndAfterOk)
{
    struct Case {
        int technique;
        int dialog;
        float rate;
        int autoShown, auxShown;       // as the dialog opens (and kept after Cancel)
        int autoAfter, auxAfter, highResAfter;  // after OK
    };
    // Points per second are the rate over the 0.001 interval set below: 0.05 gives 50 and 0.005
    // gives 5. The two sweeps stop recording at different rates, so 0.05 V/s keeps it in technique
    // 0 and clears it in technique 1.
    const Case cases[] = {
        {0, 345, 0.05f, 0, 1, 0, 1, 1},  // 50 points per second: no automatic sensitivity
        {0, 345, 0.005f, 1, 1, 1, 1, 1},
        {0, 345, 0.3f, 0, 1, 0, 1, 0},   // the converter only up to 0.2 V/s
        {0, 345, 0.6f, 0, 0, 0, 0, 0},   // recording only up to 0.5 V/s
        {1, 346, 0.05f, 0, 0, 0, 0, 1},  // linear sweep records only up to 0.025 V/s
        {1, 346, 0.01f, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Both endings are needed: a correction made before the dialog survives Cancel, while one
        // made after OK is seen with OK alone.
        for (const bool ok : {false, true}) {
            CParamKiA set;
            set.technique = c.technique;
            set.scanRate = c.rate;
            set.sampleInterval = 0.001f;
            // The three switches start on, so a 0 found later can only come from a rule.
            set.autoSens = set.auxInputOn = set.highResAdc = 1;
            HeadlessDialogScript script;
            // The converter box opens ticked even at 0.3 and 0.6 V/s. Its limit is applied after
            // OK and not beforehand, which is why Cancel leaves highResAdc at 1.
            script.ExpectCheck(523, c.autoShown).ExpectCheck(1062, c.auxShown).ExpectCheck(1111, 1);
            if (ok) {
                script.PressOk();
            } else {
                script.PressCancel();
            }
            TestDialogs().Script(c.dialog, std::move(script));
            EXPECT_EQ(set.EditParameters(), ok ? 1 : 0);
            EXPECT_EQ(set.autoSens, ok ? c.autoAfter : c.autoShown) << c.technique << " " << c.rate;
            EXPECT_EQ(set.auxInputOn, ok ? c.auxAfter : c.auxShown) << c.technique << " " << c.rate;
            EXPECT_EQ(set.highResAdc, ok ? c.highResAfter : 1) << c.technique << " " << c.rate;
        }
    }
}

// While recording, the set's interval goes up to 1 mV before the dialog, which still shows the
// interval as it was; Cancel keeps the raised one.
TEST(ParamKiAEdit, RecordingRaisesTheSetsIntervalButNotTheDialogs)
{
    // No technique is set, so the default one has to lead to dialog 345.
    CParamKiA set;
    set.scanRate = 0.001f;
    set.sampleInterval = 0.0002f;
    set.auxInputOn = 1;
    TestDialogs().Script(345, HeadlessDialogScript().ExpectText(138, "0.0002").ExpectCheck(1062, 1).PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.sampleInterval, 0.001f);

    // OK writes the 0.0002 shown in the dialog over the interval already raised to 0.001. The rule
    // must therefore run a second time, or the short interval would stay in the set.
    CParamKiA confirmed;
    confirmed.scanRate = 0.001f;
    confirmed.sampleInterval = 0.0002f;
    confirmed.auxInputOn = 1;
    TestDialogs().Script(345, HeadlessDialogScript().ExpectText(138, "0.0002").PressOk());
    EXPECT_EQ(confirmed.EditParameters(), 1);
    EXPECT_EQ(confirmed.sampleInterval, 0.001f);  // raised again after OK
}

TEST(ParamKiAEdit, RecordingNeedsTheRowsLeastInterval)
{
    struct Case {
        int technique;
        int dialog;
        float interval;
        int shown;
    };
    // Each pair brackets a limit: techniques 4 and 11 need an interval of 0.01 to record,
    // technique 15 one of 0.005. The dialog is cancelled, so a cleared switch in the set shows
    // that the rule ran before it opened.
    const Case cases[] = {{4, 333, 0.005f, 0}, {4, 333, 0.01f, 1},  {11, 335, 0.005f, 0},
                          {11, 335, 0.01f, 1}, {15, 447, 0.004f, 0}, {15, 447, 0.005f, 1}};
    for (const Case& c : cases) {
        CParamKiA set;
        set.technique = c.technique;
        set.sampleInterval = c.interval;
        set.auxInputOn = 1;
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectCheck(1062, c.shown).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_EQ(set.auxInputOn, c.shown) << c.technique << " " << c.interval;
    }
    // The dialog opens with a valid 0.01; then 0.002 is typed and the box is clicked. The limit
    // has to be judged again on the edited values, or recording would stay on with too short an
    // interval.
    CParamKiA typed;
    typed.technique = 4;
    typed.sampleInterval = 0.01f;
    TestDialogs().Script(333, HeadlessDialogScript().SetText(138, "0.002").Click(1062).PressOk());
    EXPECT_EQ(typed.EditParameters(), 1);
    EXPECT_EQ(typed.auxInputOn, 0);
}

TEST(ParamKiAEdit, TheStrippingCurrentGoesInAsItsMagnitude)
{
    // Both endings must give 0.001: the sign goes before the dialog is built, so Cancel keeps the
    // magnitude and OK reads it back from control 458.
    for (const bool ok : {false, true}) {
        CParamKiA set;
        set.technique = 16;
        set.current1 = -0.001f;
        TestDialogs().Script(225, ok ? HeadlessDialogScript().ExpectText(458, "0.001").PressOk()
                                     : HeadlessDialogScript().ExpectText(458, "0.001").PressCancel());
        EXPECT_EQ(set.EditParameters(), ok ? 1 : 0);
        EXPECT_EQ(set.current1, 0.001f);
    }
}

TEST(ParamKiAEdit, SpecialStepsAndPulsedDetectionTravelThroughTheirDialogs)
{
    // Step times of 1 s leave room for the widths, the new 0.4 included, and 10 cycles are few, so
    // the normaliser has nothing to change and the test sees the transfer alone. Control 1213
    // writes stepRate[5] and must leave stepRate[3] at 0.2.
    CParamKiA steps;
    steps.technique = 31;
    steps.segments = 10.0f;
    steps.levelT = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    steps.stepRate = {0.0f, 0.1f, 0.0f, 0.2f, 0.0f, 0.3f};
    TestDialogs().Script(439, HeadlessDialogScript().ExpectText(1212, "0.2").SetText(1213, "0.4").PressOk());
    EXPECT_EQ(steps.EditParameters(), 1);
    EXPECT_EQ(steps.stepRate[5], 0.4f);
    EXPECT_EQ(steps.stepRate[3], 0.2f);

    CParamKiA ipad;
    ipad.technique = 33;
    ipad.segments = 10.0f;
    ipad.levelT = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    ipad.levelE[1] = 0.6f;
    TestDialogs().Script(515, HeadlessDialogScript().ExpectText(1077, "0.6").SetText(1093, "0.25").PressOk());
    EXPECT_EQ(ipad.EditParameters(), 1);
    EXPECT_EQ(ipad.levelT[5], 0.25f);
}

// ---- Normaliser.

template <class Fill>
CParamKiA Normalised(int technique, Fill fill)
{
    // The technique is set before NormalizeParameters, which picks its rules by it, and a new set
    // per call keeps the cases from influencing one another.
    CParamKiA set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST(ParamKiANormalise, SweepIntervalsOnOneTwoFiveBelowAMillivolt)
{
    // Below 1 mV an interval goes up and not to the nearest step: 0.0007 lies closer to 0.0005 yet
    // becomes 0.001. Above, it is rounded to whole millivolts, 0.0012 to 1 and 0.0016 to 2. The
    // tiny 4e-7 and 0 come back as given.
    const std::pair<float, float> cases[] = {
        {0.0003f, 0.0005f}, {0.00015f, 0.0002f}, {0.0012f, 0.001f},  {0.0007f, 0.001f},
        {4e-7f, 4e-7f},     {0.0016f, OnGrid(2, 0.001f)}, {0.0f, 0.0f},
    };
    for (const auto& [interval, expected] : cases) {
        for (const int technique : {0, 1}) {
            EXPECT_EQ(Normalised(technique, [&](CParamKiA& s) { s.sampleInterval = interval; }).sampleInterval, expected)
                << interval;
        }
    }
}

TEST(ParamKiANormalise, SpecialStepTimesWidthsAndCycles)
{
    // Step times of 5 ms are too short and become 0, and the widths go with their steps.
    const CParamKiA dropped = Normalised(31, [](CParamKiA& s) {
        s.levelT = {0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f};
        s.stepRate = {0.0f, 0.002f, 0.0f, 0.002f, 0.0f, 0.002f};
        s.segments = 5e6f;
    });
    EXPECT_EQ(dropped.levelT, (std::array<float, 6>{}));
    EXPECT_EQ(dropped.stepRate, (std::array<float, 6>{}));
    EXPECT_EQ(dropped.segments, 5e6f);  // no sampled step: the cycles are not limited

    // Fixes the capacity so that the cap is a known number: steps 1 and 3 are sampled, and 256000
    // / 2 gives 128000 cycles. The object needs a name, since a temporary would be gone before
    // Normalised runs.
    const kitest::ScopedCapacity capacity(256000, 0);
    const CParamKiA narrowed = Normalised(31, [](CParamKiA& s) {
        s.levelT = {1.0f, 0.1f, 1.0f, 1.0f, 1.0f, 0.0f};
        s.stepRate = {0.0f, 0.099f, 0.0f, 0.002f, 0.0f, 0.3f};
        s.segments = 5e6f;
    });
    // The step time of 0.1 less 5 ms. A float subtraction need not give the bits of the literal,
    // hence the tolerant comparison.
    EXPECT_FLOAT_EQ(narrowed.stepRate[1], 0.095f);
    EXPECT_EQ(narrowed.stepRate[3], 0.005f);  // raised to 5 ms
    EXPECT_EQ(narrowed.stepRate[5], 0.0f);    // its step has no time
    EXPECT_EQ(narrowed.segments, 128000.0f);
}

TEST(ParamKiANormalise, AcVoltammetryKeepsItsFrequencyTheSecondHarmonicDoesNot)
{
    struct Case {
        int technique;
        float frequency;
        float period;
        float expectedFrequency;
        float expectedPeriod;
    };
    // Technique 10 lowers 370 to 200 and makes the period hold a full cycle: at 0.7 Hz a cycle
    // takes 1.43 s, so a period of 1 becomes 2. Technique 9 leaves the same inputs alone. An
    // infinite frequency comes back as it went in, and so does its period.
    const Case cases[] = {
        {9, 370.0f, 1.0f, 370.0f, 1.0f}, {9, 0.7f, 1.0f, 0.7f, 1.0f},
        {10, 370.0f, 1.0f, 200.0f, 1.0f}, {10, 0.7f, 1.0f, 0.7f, 2.0f},
        {10, std::numeric_limits<float>::infinity(), 1.0f, std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const Case& c : cases) {
        const CParamKiA set = Normalised(c.technique, [&](CParamKiA& s) {
            s.frequency = c.frequency;
            s.pulsePeriod = c.period;
        });
        EXPECT_EQ(set.frequency, c.expectedFrequency) << c.technique << " " << c.frequency;
        EXPECT_EQ(set.pulsePeriod, c.expectedPeriod) << c.technique << " " << c.frequency;
    }
}

TEST(ParamKiANormalise, TheRestAsSeriesKi)
{
    // An increment of 0.0003 goes down to 0.0002, the opposite way to a sweep interval of 0.0003,
    // which goes up to 0.0005.
    EXPECT_EQ(Normalised(2, [](CParamKiA& s) { s.incrE = 0.0003f; }).incrE, 0.0002f);
    EXPECT_EQ(Normalised(4, [](CParamKiA& s) { s.pulseWidth = 123.4f; }).pulseWidth, 123.0f);
    // Init E above the window widens it: High E moves from 0.5 to 0.8. Init E is then the top
    // vertex, the first scan can only go down, and the polarity must be 0.
    const CParamKiA window = Normalised(0, [](CParamKiA& s) {
        s.initE = 0.8f;
        s.highE = 0.5f;
        s.lowE = -0.5f;
    });
    EXPECT_EQ(window.highE, 0.8f);
    EXPECT_EQ(window.initPolarity, 0.0f);
    // The interval is rounded from 5.2 to 5 before the run time is raised to ten intervals, so 30
    // becomes 50; ten times the unrounded value would be 52.
    const CParamKiA impt = Normalised(17, [](CParamKiA& s) {
        s.frequency = 20.0f;
        s.sampleInterval = 5.2f;
        s.runTime = 30.0f;
    });
    EXPECT_EQ(impt.sampleInterval, 5.0f);
    EXPECT_EQ(impt.runTime, 50.0f);
}

// ---- Mapper and defaults.

TEST(ParamKiAMapper, EveryRungMapsBackAndTheLaddersCases)
{
    kitest::ExpectEveryRungMapsBack<CParamKiA>(kScale);
    // A value above the ladder takes rung 0, and one between two rungs takes the larger, 0.04
    // giving 0.05 at index 1. Below the last rung, 5e-13 leaves the index alone. The start index
    // -7 lies outside the ladder, so an untouched index cannot pass for a result.
    const std::pair<float, int> cases[] = {{0.15f, 0}, {0.04f, 1}, {1e-12f, 33}, {5e-13f, -7}};
    for (const auto& [value, index] : cases) {
        CParamKiA set;
        set.sensitivity = value;
        set.sensIndex = -7;
        set.SensitivityToIndex();
        EXPECT_EQ(set.sensIndex, index) << value;
    }
}

TEST(ParamKiASet, DefaultsAsTheSeriesHasThem)
{
    // Index 15 and the value 1e-6 name the same rung of kScale, so a default set is consistent
    // before any conversion.
    const CParamKiA set;
    EXPECT_EQ(set.segments, 1.0f);
    EXPECT_EQ(set.sweepSegments, 1.0f);
    EXPECT_EQ(set.sensIndex, 15);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.reserved8, 0.5f);
    EXPECT_EQ(set.modelNumber, ModelCatalog::kParamSetModelKiA);
}

}  // namespace
