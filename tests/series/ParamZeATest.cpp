/*
 * Checks how a CParamZeA set is edited through its dialogs, normalised and mapped to sensitivity
 * indices. A table ties technique ids to a dialog template and to the text of the field@control
 * pairs expected in it, and shared helpers run that table against the set. Other editing tests
 * queue a script on TestDialogs() before they call EditParameters(), which plays it. The
 * normaliser tests fill a set, put a BoxWatcher in place before NormalizeParameters() runs if
 * boxes matter, and then compare fields and warning texts. Floats are compared exactly, so some
 * expected values spell out the double arithmetic and the narrowing.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamZeA.h"
#include "setup/ParamGrid.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
#include "techdlg/FourierAcDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/NpvDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "techdlg/SweepStepDialogs.h"
#include "techdlg/SwvDialogs.h"
#include "techdlg/TpaDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/series/MultiElectrodeTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using multitest::Elements;
using multitest::RoutingRow;
using multitest::TemplateOf;
using plat::HeadlessDialogScript;
using seriestest::OnGrid;

// Position k holds the on check of electrode k + 1, so the order of the ids matters as much as the
// ids themselves.
const std::vector<int> kOnIds = {1012, 521, 524, 525, 526, 527, 528, 530};
// The triple-pulse dialog uses 524 to 526 for its pulse times, so electrodes 3, 4 and 8 move to
// 540, 541 and 542. Id 530, electrode 8 elsewhere, is electrode 5 here.
const std::vector<int> kTriplePulseOnIds = {1012, 521, 540, 541, 530, 527, 528, 542};

// Builds the expected text for the electrode part of a dialog by joining runs of
// field[index]@control pairs. The i-t row passes false for scans, because its dialog is expected
// without the scan checks.
std::string Block(const std::vector<int>& onIds, bool scans)
{
    std::string block = Elements("electrodeOn", 0, onIds);
    if (scans) {
        // Electrode 2 has its scan flag in a field of its own, so electrodeScan[0] belongs to
        // electrode 3 and electrodeScan[5] to electrode 8.
        block += " e2Scan@1199" + Elements("electrodeScan", 0, {1200, 1201, 1202, 1203, 1204, 1205});
    }
    // Seven potentials for electrodes 2 to 8 fill levelE[1] to levelE[7]. The step tables below
    // therefore start at levelE[8].
    return block + Elements("levelE", 1, {522, 535, 532, 523, 536, 533, 529}) +
           Elements("channelSensIndex", 0, {321, 510, 511, 512, 513, 514, 515, 516}) + " individualCells@1449";
}

// Constants at namespace scope are initialised from top to bottom within a file, so the id lists
// must stay above this line, and this line above the strings and rows built from it.
const std::string kWhole = Block(kOnIds, true);
const std::string kSweeps = Elements("stepInitE", 0, {1070, 1073, 1078, 1082, 1086, 1090}) +
                            Elements("stepFinalE", 0, {1071, 1074, 1079, 1083, 1087, 1091}) +
                            Elements("stepRate", 0, {351, 352, 353, 354, 355, 356});
// Steps 1 to 6: potentials in levelE[8] to levelE[13], each paired by position with its time in
// levelT[0] to levelT[5].
const std::string kSixSteps = Elements("levelE", 8, {1076, 1077, 1080, 1084, 1088, 1092}) +
                              Elements("levelT", 0, {1072, 1075, 1081, 1085, 1089, 1093});
// Steps 7 to 12 put their potentials in levelE[14] to levelE[19], the end of the 20 levels, and
// their times in stepFinalE. The same control ids mean other fields in the sweep-step dialog: 1078
// is stepInitE[2] there and levelE[14] here.
const std::string kTwelveSteps = kSixSteps + Elements("levelE", 14, {1078, 1079, 1083, 1087, 1091, 1096}) +
                                 Elements("stepFinalE", 0, {1073, 1082, 1086, 1090, 1094, 1097});
const std::string kAc =
    kWhole + " initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139";

// Each row holds a technique id, the function that yields its dialog template, and the expected
// pairs. An id belongs to a field only within one dialog: 1095 is runTime in row 27 but
// sampleInterval in row 29. A dialog that gains or moves a control needs its row changed too.
const std::vector<RoutingRow> kZeARows = {
    {0, &TemplateOf<CCvZeA>,
     kWhole + " initE@134 highE@149 lowE@150 finalE@135 finalEOn@1461 initPolarity@436 scanRate@137 "
              "sweepSegments@128 sampleInterval@138 quietTime@139"},
    {1, &TemplateOf<CLsvZeA>, kWhole + " initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139"},
    {4, &TemplateOf<CCaZeA>,
     kWhole + " initE@134 highE@149 lowE@150 initPolarity@436 sweepSegments@128 pulseWidth@152 sampleInterval@138 "
              "quietTime@139"},
    {5, &TemplateOf<CCcZeA>,
     kWhole + " initE@134 finalE@135 sweepSegments@128 pulseWidth@152 sampleInterval@138 quietTime@139"},
    {6, &TemplateOf<CDpvZeA>,
     kWhole + " initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 "
              "quietTime@139"},
    {7, &TemplateOf<CNpvZeA>,
     kWhole + " initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139"},
    {8, &TemplateOf<CSwvZeA>, kWhole + " initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139"},
    {9, &TemplateOf<CAcvZeA>, kAc},
    {10, &TemplateOf<CAcvZeA>, kAc},
    {41, &TemplateOf<CFtacvZeB>,
     kWhole + " initE@134 finalE@135 frequency@157 amplitude@154 segments@128 quietTime@139 totalPoints@1629"},
    {11, &TemplateOf<CItZeA>,
     Block(kOnIds, false) + " initE@134 sampleInterval@138 runTime@158 quietTime@139 scalesDuringRun@377"},
    {18, &TemplateOf<CDpaZeA>,
     kWhole + " initE@134 levelE[0]@531 highE@537 lowE@539 levelT[0]@534 levelT[1]@538 levelT[2]@540 runTime@158 "
              "quietTime@139 scalesDuringRun@377"},
    {19, &TemplateOf<CTpaZeA>,
     Block(kTriplePulseOnIds, true) + " levelE[0]@531 highE@537 lowE@539 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
                                      "incrE@153 initE@134 finalE@135 sweepSegments@128 quietTime@139 "
                                      "scalesDuringRun@377"},
    {27, &TemplateOf<CSsfZeA>,
     kWhole + " initE@134 sampleInterval@1094 runTime@1095 quietTime@139" + kSweeps + kSixSteps},
    {29, &TemplateOf<CStepZeA>, kWhole + " initE@134 segments@128 sampleInterval@1095 quietTime@139" + kTwelveSteps},
    {26, &TemplateOf<COcptKia>, "runTime@158 sampleInterval@138 highE@149 lowE@150"},
};

// The position in this list is the sensitivity index, so 1e-3 is index 0 and 1e-9 is index 6.
const std::vector<float> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

TEST(ParamZeAEdit, EveryDialogShowsTheSetAndCancelLeavesEveryBit)
{
    multitest::ExpectEveryRowShowsTheSetAndCancelKeepsIt<CParamZeA>(kZeARows);
}

TEST(ParamZeAEdit, RoutingConversionAndNormalisationForEveryId)
{
    multitest::ExpectRoutingForEveryId<CParamZeA>(kZeARows, kDecades);
}

// One dialog for both A.C. forms: it is told which one before it runs.
TEST(ParamZeAEdit, TheAcDialogIsToldTheSecondHarmonic)
{
    for (const int technique : {9, 10}) {
        CParamZeA set;
        set.technique = technique;
        std::string caption;
        // The caption is read while the dialog is open, and the script then cancels, which makes
        // EditParameters() return 0.
        TestDialogs().Script(TemplateOf<CAcvZeA>(),
                             HeadlessDialogScript().Run([&](plat::Dialog& d) { caption = d.Caption(); }).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        // Comparing two booleans covers both forms at once: the harmonic caption must appear for
        // 10 and must not appear for 9.
        EXPECT_EQ(caption == "2nd Harmonic AC Voltammetry Parameters", technique == 10) << caption;
    }
}

// The Fourier-transform combos by exact value: a value in no entry leaves the dialog's own index,
// and an index outside the table leaves the member.
TEST(ParamZeAEdit, FourierCombosByExactValue)
{
    CParamZeA set;
    set.technique = 41;
    set.totalPoints = 32768.0f;
    set.runTime = 64.0f;
    set.frequency = 10.0f;
    // The selections are checked before they are changed: 32768 points must show as entry 2 and a
    // run time of 64 as entry 4. Choosing entries 0 and 6 must then bring back 8192 and 256.
    TestDialogs().Script(TemplateOf<CFtacvZeB>(), HeadlessDialogScript()
                                                      .ExpectSelection(1629, 2)
                                                      .ExpectSelection(1630, 4)
                                                      .Choose(1629, 0)
                                                      .Choose(1630, 6)
                                                      .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.totalPoints, 8192.0f);
    EXPECT_EQ(set.runTime, 256.0f);

    // 10000 matches no entry, so the combo must show the index a newly built dialog starts with,
    // and the number of points must survive the round trip.
    CParamZeA odd;
    odd.technique = 41;
    odd.totalPoints = 10000.0f;
    // Stays at 99 if the script never reads the combo, so a dialog that failed to open does not
    // pass for a default index.
    int shown = 99;
    TestDialogs().Script(
        TemplateOf<CFtacvZeB>(),
        HeadlessDialogScript().Run([&](plat::Dialog& d) { shown = d.Selection(1629); }).Run([](plat::Dialog& d) {
            // Ending with -1 differs from Cancel: EditParameters() returns 1 here, so the set goes
            // through the path taken after an accepted dialog.
            d.EndDialog(-1);
        }));
    EXPECT_EQ(odd.EditParameters(), 1);
    EXPECT_EQ(shown, CFtacvZeB().m_totalPointsIndex);
    EXPECT_EQ(odd.totalPoints, 10000.0f);
}

TEST(ParamZeAEdit, TwelveStepsWithTheLaterTimesInTheFinalPotentials)
{
    CParamZeA set;
    set.technique = 29;
    set.sampleInterval = 0.01f;
    // Control 1078 leads to levelE[14], 1073 to stepFinalE[0] and 1076 to levelE[8], as the
    // twelve-step string above lays out. Rounding to whole millivolts would turn 0.1234 into 0.123
    // and 0.0126 into 0.013.
    TestDialogs().Script(
        TemplateOf<CStepZeA>(),
        HeadlessDialogScript().SetText(1078, "0.1234").SetText(1073, "7.5").SetText(1076, "0.0126").PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.levelE[14], 0.1234f);  // step 7, not rounded
    EXPECT_EQ(set.stepFinalE[0], 7.5f);  // step time 7
    EXPECT_EQ(set.levelE[8], 0.0126f);   // step 1 lies beyond the rounded levels
}

// ---- Normaliser.

CParamZeA WithElectrodes(int technique, int n, int edition = 2)
{
    CParamZeA set;
    set.technique = technique;
    set.modelEdition = edition;
    for (int k = 0; k < 8; ++k) {
        set.electrodeOn[static_cast<std::size_t>(k)] = k < n ? 1 : 0;
    }
    return set;
}

// These texts are compared character for character, so their spelling has to match what the set
// shows.
const std::string kScanRateBox = "Scan rate readjusted for multichannal measurements.";
const std::string kIntervalBox = "Sampling interval readjusted for multichannal measurements.";
const std::string kFrequencyBox = "Frequency readjusted for multichannal measurements.";
const std::string kFiveKilohertzBox = "Frequency is adjusted to maximum 5000Hz.";

// One normaliser run: the value put in, the exact value expected back, and the box texts in the
// order shown. An empty list means that no box may appear.
struct LimitCase {
    int technique;
    int electrodes;
    int edition;
    float before;
    float after;
    std::vector<std::string> boxes;
};

// Takes the field as a pointer to member, so one loop serves scan rate, frequency and sample
// interval. A nonzero sequence means the electrodes are measured one after the other.
template <auto Member>
void ExpectLimits(const std::vector<LimitCase>& cases, int sequence = 0)
{
    for (const LimitCase& c : cases) {
        // A new watcher for each case keeps the boxes of earlier cases out of the comparison.
        multitest::BoxWatcher boxes;
        CParamZeA set = WithElectrodes(c.technique, c.electrodes, c.edition);
        set.electrodeSequence = sequence;
        set.*Member = c.before;
        set.NormalizeParameters();
        EXPECT_EQ(set.*Member, c.after) << c.technique << " n " << c.electrodes << " ed " << c.edition << " "
                                        << c.before;
        EXPECT_EQ(boxes.texts, c.boxes) << c.technique << " n " << c.electrodes << " ed " << c.edition << " "
                                        << c.before;
    }
}

TEST(ParamZeANormalise, ScanRateLimitsByElectrodesAndEdition)
{
    // Two electrodes at once are held to 25 V/s, and 25 itself passes without a box, so the
    // comparison is strict. The cap of 10000 V/s applies to a single electrode in edition 1 but
    // not in edition 2.
    ExpectLimits<&CParamZeA::scanRate>({
        {0, 2, 2, 30.0f, 25.0f, {kScanRateBox}},
        {0, 2, 2, 25.0f, 25.0f, {}},
        {0, 1, 1, 15000.0f, 10000.0f, {"Scan rate is adjusted to maximum 10000v/s."}},
        {1, 1, 1, 15000.0f, 10000.0f, {"Scan rate is adjusted to maximum 10000v/s."}},
        {0, 1, 2, 15000.0f, 15000.0f, {}},
    });
    // Measured in sequence, two electrodes keep 30 V/s, because the shared limit does not apply.
    ExpectLimits<&CParamZeA::scanRate>({{0, 2, 2, 30.0f, 30.0f, {}}}, 1);
}

// For technique 9 with two electrodes the limit is 1000 Hz in edition 1 and 1250 Hz in editions 2
// and 3, while editions 0 and 4 set none. Technique 10 gets half as much in edition 2, 625 Hz.
// With one electrode, technique 10 stops at 5000 Hz in editions 0 to 3, but technique 9 does so in
// edition 1 and not in edition 2.
TEST(ParamZeANormalise, AcFrequencyByEdition)
{
    // Technique 8 shares 25000 Hz among the electrodes: 25000 / 4 = 6250. Technique 41 shares 276
    // and drops the fraction: 276 / 6 = 46, but 276 / 8 = 34.5 becomes 34.
    ExpectLimits<&CParamZeA::frequency>({
        {9, 2, 1, 1500.0f, 1000.0f, {kFrequencyBox}},
        {9, 2, 2, 1500.0f, 1250.0f, {kFrequencyBox}},
        {9, 2, 3, 1500.0f, 1250.0f, {kFrequencyBox}},
        {9, 2, 0, 1500.0f, 1500.0f, {}},
        {9, 2, 4, 1500.0f, 1500.0f, {}},
        {10, 2, 2, 1000.0f, 625.0f, {kFrequencyBox}},
        {10, 1, 0, 6000.0f, 5000.0f, {kFiveKilohertzBox}},
        {10, 1, 1, 6000.0f, 5000.0f, {kFiveKilohertzBox}},
        {10, 1, 2, 6000.0f, 5000.0f, {kFiveKilohertzBox}},
        {10, 1, 3, 6000.0f, 5000.0f, {kFiveKilohertzBox}},
        {9, 1, 1, 6000.0f, 5000.0f, {kFiveKilohertzBox}},
        {9, 1, 2, 6000.0f, 6000.0f, {}},
        {8, 4, 2, 10000.0f, 6250.0f, {kFrequencyBox}},
        {8, 3, 2, 10000.0f, static_cast<float>(25000.0 / 3.0), {kFrequencyBox}},
        {41, 6, 2, 50.0f, 46.0f, {"Maximum freq = 276 / data set. Frequency is automatically adjusted."}},
        {41, 8, 2, 40.0f, 34.0f, {"Maximum freq = 276 / data set. Frequency is automatically adjusted."}},
        {41, 1, 2, 50.0f, 50.0f, {}},
    });
}

TEST(ParamZeANormalise, TimeBaseLimits)
{
    // The minimum grows by 1e-5 s per electrode: two need 2e-5 and eight need 8e-5. Technique 11
    // stops at 8e-5, while technique 4 goes on to 0.0001. Edition 1 also holds a single electrode
    // to 2e-6.
    ExpectLimits<&CParamZeA::sampleInterval>({
        {4, 2, 2, 1e-5f, static_cast<float>(2.0 * static_cast<double>(1e-5f)), {kIntervalBox}},
        {4, 8, 2, 5e-5f, 0.0001f, {kIntervalBox}},
        {11, 8, 2, 5e-5f, static_cast<float>(8.0 * static_cast<double>(1e-5f)), {kIntervalBox}},
        {4, 1, 1, 1e-6f, 2e-6f, {"Sample interval is adjusted to 2e-6s."}},
        {4, 1, 2, 1e-6f, 1e-6f, {}},
    });
    // The step lasts 10 (chronoamperometry) or 100 (chronocoulometry) sample intervals.
    for (const auto& [technique, width, box] :
         {std::tuple{4, 0.1f, "CA pulse width readjusted for minimum 10 point."},
          std::tuple{5, 1.0f, "CC pulse width readjusted for minimum 100 point."}}) {
        multitest::BoxWatcher boxes;
        CParamZeA set = WithElectrodes(technique, 2);
        set.sampleInterval = 0.01f;
        // 0.05 is 5 intervals of 0.01, short of both minimums: 10 x 0.01 = 0.1 and 100 x 0.01 = 1.
        // The interval itself is long enough for two electrodes, so the width box is the one box
        // expected.
        set.pulseWidth = 0.05f;
        set.NormalizeParameters();
        // The minimum width is also put through the step-width ladder, so the expected value has
        // to go through it too.
        EXPECT_EQ(set.pulseWidth, param_grid::StepWidthLadder(width)) << technique;
        EXPECT_EQ(boxes.texts, (std::vector<std::string>{box})) << technique;
    }
}

// Step 5 shows its box before the change; the frequency and edition caps change first.
TEST(ParamZeANormalise, OrderOfBoxAndChange)
{
    struct Case {
        int technique;
        int electrodes;
        int edition;
        float CParamZeA::*member;
        float before;
        // What the field holds while the box is open: equal to before if the box comes first, or
        // the limited value if the change comes first.
        float seen;
    };
    const Case cases[] = {
        {0, 2, 2, &CParamZeA::scanRate, 30.0f, 30.0f},       {9, 2, 2, &CParamZeA::frequency, 1500.0f, 1500.0f},
        {10, 1, 2, &CParamZeA::frequency, 6000.0f, 5000.0f}, {41, 6, 2, &CParamZeA::frequency, 50.0f, 46.0f},
        {0, 1, 1, &CParamZeA::scanRate, 15000.0f, 10000.0f}, {4, 1, 1, &CParamZeA::sampleInterval, 1e-6f, 2e-6f},
    };
    for (const Case& c : cases) {
        CParamZeA set = WithElectrodes(c.technique, c.electrodes, c.edition);
        set.*c.member = c.before;
        // The callable runs when a box is shown and its result is kept in looks. Six decimals are
        // enough to tell 1e-6 from 2e-6. The set must exist before the watcher, which refers to
        // it.
        multitest::BoxWatcher boxes([&] { return std::to_string(set.*c.member); });
        set.NormalizeParameters();
        EXPECT_EQ(boxes.looks, (std::vector<std::string>{std::to_string(c.seen)})) << c.technique;
    }
}

TEST(ParamZeANormalise, FinalPotentialDropsTheLastSegment)
{
    struct Case {
        float polarity;
        float finalE;
        float segments;
        bool drops;
    };
    // The last segment goes when the final potential lies close to where that segment starts. With
    // polarity 0 the scan begins at 0.5, so segment 2 starts at -0.5: a final -0.495 is 5 mV away
    // and drops it, -0.48 is 20 mV away and keeps it. Segment 3 starts at 0.5 again, so there
    // 0.495 drops it and -0.495 does not.
    const Case cases[] = {
        {0.0f, -0.495f, 2.0f, true},  {0.0f, -0.48f, 2.0f, false}, {1.0f, 0.495f, 2.0f, true},
        {1.0f, 0.48f, 2.0f, false},   {0.0f, 0.495f, 3.0f, true},  {1.0f, -0.495f, 3.0f, true},
        {0.0f, -0.495f, 3.0f, false},
    };
    for (const Case& c : cases) {
        CParamZeA set = WithElectrodes(0, 1);
        set.finalEOn = 1;
        set.segments = c.segments;
        // Both counts start equal because a dropped segment has to lower both, and it also
        // switches the final potential off.
        set.sweepSegments = c.segments;
        set.initPolarity = c.polarity;
        set.initE = c.polarity == 0.0f ? 0.5f : -0.5f;  // the polarity as the window makes it
        set.highE = 0.5f;
        set.lowE = -0.5f;
        set.finalE = c.finalE;
        set.NormalizeParameters();
        const float expected = c.drops ? c.segments - 1.0f : c.segments;
        EXPECT_EQ(set.segments, expected) << c.polarity << " " << c.finalE << " " << c.segments;
        EXPECT_EQ(set.sweepSegments, expected) << c.finalE;
        EXPECT_EQ(set.finalEOn, c.drops ? 0 : 1) << c.finalE;
    }
    // A final potential outside the limits moves to the nearer one first; one segment clears it.
    CParamZeA outside = WithElectrodes(0, 1);
    outside.finalEOn = 1;
    outside.initE = -0.5f;
    outside.initPolarity = 1.0f;
    outside.highE = 0.5f;
    outside.lowE = -0.5f;
    // 0.9 lies above the high limit of 0.5, so it is expected at 500 grid steps of 1 mV.
    outside.finalE = 0.9f;
    outside.segments = 3.0f;
    outside.sweepSegments = 3.0f;
    outside.NormalizeParameters();
    EXPECT_EQ(outside.finalE, OnGrid(500, 0.001f));
    CParamZeA single = WithElectrodes(0, 1);
    single.finalEOn = 1;
    single.sweepSegments = 1.0f;
    single.NormalizeParameters();
    EXPECT_EQ(single.finalEOn, 0);
}

TEST(ParamZeANormalise, WindowsKeepTheirLimitsAndThePulsePeriodRises)
{
    // An initial potential of 0.8 outside the window does not widen it: the high limit stays at
    // 0.5. The polarity still turns to 0.
    CParamZeA cv = WithElectrodes(0, 1);
    cv.highE = 0.5f;
    cv.lowE = -0.5f;
    cv.initE = 0.8f;
    cv.initPolarity = 1.0f;
    cv.NormalizeParameters();
    EXPECT_EQ(cv.highE, OnGrid(500, 0.001f));
    EXPECT_EQ(cv.initPolarity, 0.0f);

    // Equal limits leave no window, and here the high limit does move, from 0.2 to the initial
    // 0.5.
    CParamZeA equal = WithElectrodes(0, 1);
    equal.highE = 0.2f;
    equal.lowE = 0.2f;
    equal.initE = 0.5f;
    equal.NormalizeParameters();
    EXPECT_EQ(equal.highE, OnGrid(500, 0.001f));
    EXPECT_EQ(equal.initPolarity, 0.0f);

    // The period gives way to the pulse: 0.08 is less than twice 0.05, so it rises to 0.1. The
    // sample width of 0.06 comes down to half the pulse, 0.025.
    CParamZeA dpv = WithElectrodes(6, 1);
    dpv.pulseWidth = 0.05f;
    dpv.pulsePeriod = 0.08f;
    dpv.sampleWidth = 0.06f;
    dpv.NormalizeParameters();
    const float width = OnGrid(50, 0.001f);
    EXPECT_EQ(dpv.pulsePeriod, static_cast<float>(2.0 * static_cast<double>(width)));
    EXPECT_EQ(dpv.sampleWidth, static_cast<float>(static_cast<double>(width) / 2.0));

    // Rounding to whole millivolts ends at levelE[5]. The same 0.0126 in levels 6 and 14 has to
    // stay as it is.
    CParamZeA levels = WithElectrodes(29, 1);
    levels.levelE[5] = 0.0126f;
    levels.levelE[6] = 0.0126f;
    levels.levelE[14] = 0.0126f;
    levels.NormalizeParameters();
    EXPECT_EQ(levels.levelE[5], 0.013f);
    EXPECT_EQ(levels.levelE[6], 0.0126f);
    EXPECT_EQ(levels.levelE[14], 0.0126f);
}

TEST(ParamZeAMappersAndWarnings, RungsOnEveryChannelAndTheTexts)
{
    // One mapper per channel, in channel order, so the loop index picks both the function and the
    // array element it must change.
    void (CParamZeA::*const mappers[])() = {&CParamZeA::SensitivityToIndex1, &CParamZeA::SensitivityToIndex2,
                                            &CParamZeA::SensitivityToIndex3, &CParamZeA::SensitivityToIndex4,
                                            &CParamZeA::SensitivityToIndex5, &CParamZeA::SensitivityToIndex6,
                                            &CParamZeA::SensitivityToIndex7, &CParamZeA::SensitivityToIndex8};
    for (std::size_t channel = 0; channel < 8; ++channel) {
        for (std::size_t index = 0; index < kDecades.size(); ++index) {
            CParamZeA set;
            set.channelSensitivity[channel] = kDecades[index];
            (set.*mappers[channel])();
            EXPECT_EQ(set.channelSensIndex[channel], static_cast<int>(index)) << channel;
            EXPECT_EQ(set.channelSensitivity[channel], kDecades[index]) << channel;
        }
    }
    multitest::BoxWatcher boxes;
    CParamZeA set;
    // Codes without a text, here 6, 9 and 14, still bring up a box with an empty text, so they
    // count in the list.
    for (const int code : {4, 5, 6, 9, 12, 13, 14}) {
        set.ShowMultichannelWarning(code);
    }
    EXPECT_EQ(boxes.texts,
              (std::vector<std::string>{"CA pulse width readjusted for minimum 10 point.",
                                        "CC pulse width readjusted for minimum 100 point.", "", "",
                                        "Sample interval is adjusted to 2e-6s.",
                                        "Maximum freq = 276 / data set. Frequency is automatically adjusted.", ""}));
}

TEST(ParamZeASet, Defaults)
{
    const CParamZeA set;
    EXPECT_EQ(set.modelEdition, 2);
    EXPECT_EQ(set.electrodeOn[0], 1);
    // Twenty levels are needed: level 0, seven electrode potentials and twelve step potentials.
    EXPECT_EQ(set.levelE.size(), 20u);
    EXPECT_EQ(set.totalPoints, 0.0f);
    EXPECT_EQ(set.reserved8, 0.5f);
}

}  // namespace
