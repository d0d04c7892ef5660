/*
 * Checks the CParamZe set: which dialog each technique opens, which field each control edits, and
 * how the values are corrected afterwards. The row table drives the shared dialog checks, while
 * single tests queue a script on TestDialogs() and then call EditParameters(). The normaliser
 * tests start from WithElectrodes(), since the number of electrodes measured at once decides many
 * limits, and call NormalizeParameters() directly. Warning boxes are caught by a BoxWatcher, which
 * has to exist before the call that shows them. Mappers, warning texts and defaults are checked on
 * plain sets at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamZe.h"
#include "setup/ParamGrid.h"
#include "techdlg/ChronoamperometryDialogs.h"
#include "techdlg/ChronocoulometryDialogs.h"
#include "techdlg/DpaDialogs.h"
#include "techdlg/DpvDialogs.h"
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

const std::vector<int> kOnIds = {1012, 521, 524, 525, 526, 527, 528, 530};
// Ids 524 to 526 hold pulse times in the triple-pulse dialog, so the on checks of electrodes 3, 4,
// 5 and 8 have other ids there.
const std::vector<int> kTriplePulseOnIds = {1012, 521, 540, 541, 530, 527, 528, 542};
// Scan checks of electrodes 3 to 8, in that order. Electrode 2 has its own field and control,
// added in Block().
const std::vector<int> kScanIds = {1200, 1201, 1202, 1203, 1204, 1205};
// Potentials of electrodes 2 to 8, so the entry at position k belongs to electrode k + 2.
const std::vector<int> kPotentialIds = {522, 535, 532, 523, 536, 533, 529};
const std::vector<int> kSensitivityIds = {321, 510, 511, 512, 513, 514, 515, 516};

// The expected electrode block: on checks, scan checks, potentials
// from levelE[firstLevel], the eight sensitivity combos.
std::string Block(const std::vector<int>& onIds, bool scans, int firstLevel)
{
    std::string block = Elements("electrodeOn", 0, onIds);
    if (scans) {
        block += " e2Scan@1199" + Elements("electrodeScan", 0, kScanIds);
    }
    // With firstLevel 1 the potentials lie in levelE[1] to levelE[7], and with 7 they lie in
    // levelE[7] to levelE[13]. The sensitivity combos start at element 0 in both layouts.
    return block + Elements("levelE", firstLevel, kPotentialIds) + Elements("channelSensIndex", 0, kSensitivityIds);
}

// Six sweeps, each with a start, an end and a rate. The three lists are matched by position, so
// the first sweep is 1070, 1071 and 351.
const std::string kSweeps = Elements("stepInitE", 0, {1070, 1073, 1078, 1082, 1086, 1090}) +
                            Elements("stepFinalE", 0, {1071, 1074, 1079, 1083, 1087, 1091}) +
                            Elements("stepRate", 0, {351, 352, 353, 354, 355, 356});
// The step potentials take levelE[0] to levelE[5], where other dialogs keep electrode potentials.
// This is why the two step rows below call Block() with 7.
const std::string kSixSteps = Elements("levelE", 0, {1076, 1077, 1080, 1084, 1088, 1092}) +
                              Elements("levelT", 0, {1072, 1075, 1081, 1085, 1089, 1093});

// Rows are looked up by technique id and need not be sorted: 26 stands after 29. Watch the fields
// behind control 1095, which is runTime in row 27 and sampleIntervalUsed in row 29. An edit to a
// dialog's controls has to be matched in its row.
const std::vector<RoutingRow> kZeRows = {
    {0, &TemplateOf<CCvZe>,
     Block(kOnIds, true, 1) + " initE@134 highE@149 lowE@150 initPolarity@436 scanRate@137 sweepSegments@128 "
                              "sampleInterval@138 quietTime@139 completeCycles@1069"},
    {1, &TemplateOf<CLsvZe>,
     Block(kOnIds, true, 1) + " initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139"},
    {4, &TemplateOf<CCaZe>,
     Block(kOnIds, true, 1) + " initE@134 highE@149 lowE@150 initPolarity@436 sweepSegments@128 pulseWidth@152 "
                              "sampleInterval@138 quietTime@139"},
    {5, &TemplateOf<CCcZe>,
     Block(kOnIds, true, 1) +
         " initE@134 finalE@135 sweepSegments@128 pulseWidth@152 sampleInterval@138 quietTime@139"},
    {6, &TemplateOf<CDpvZe>,
     Block(kOnIds, true, 1) + " initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 "
                              "pulsePeriod@156 quietTime@139"},
    {7, &TemplateOf<CNpvZe>,
     Block(kOnIds, true, 1) +
         " initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139"},
    {8, &TemplateOf<CSwvZe>,
     Block(kOnIds, true, 1) + " initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139"},
    {11, &TemplateOf<CItZe>,
     Block(kOnIds, false, 1) + " initE@134 sampleInterval@138 runTime@158 quietTime@139 scalesDuringRun@377"},
    {18, &TemplateOf<CDpaZe>,
     Block(kOnIds, true, 1) + " initE@134 levelE[0]@531 highE@537 lowE@539 levelT[0]@534 levelT[1]@538 levelT[2]@540 "
                              "runTime@158 quietTime@139 scalesDuringRun@377"},
    {19, &TemplateOf<CTpaZe>,
     Block(kTriplePulseOnIds, true, 1) + " levelE[0]@531 highE@537 lowE@539 levelT[0]@524 levelT[1]@525 levelT[2]@526 "
                                         "incrE@153 initE@134 finalE@135 sweepSegments@128 quietTime@139 "
                                         "scalesDuringRun@377"},
    {27, &TemplateOf<CSsfZe>,
     Block(kOnIds, true, 7) + " initE@134 sampleInterval@1094 runTime@1095 quietTime@139" + kSweeps + kSixSteps},
    {29, &TemplateOf<CStepZe>,
     Block(kOnIds, true, 7) + " initE@134 segments@128 sampleIntervalUsed@1095 quietTime@139" + kSixSteps},
    {26, &TemplateOf<COcptKi>, "runTime@158 highE@149 lowE@150"},
};

// Sensitivities in index order, one decade per step. The mapper test relies on the position being
// the expected index.
const std::vector<float> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

TEST(ParamZeEdit, EveryDialogShowsTheSetAndCancelLeavesEveryBit)
{
    multitest::ExpectEveryRowShowsTheSetAndCancelKeepsIt<CParamZe>(kZeRows);
}

TEST(ParamZeEdit, RoutingConversionAndNormalisationForEveryId)
{
    multitest::ExpectRoutingForEveryId<CParamZe>(kZeRows, kDecades);
}

// The electrode block comes back from the dialog: electrode 8's on check, electrode 3's scan
// check, electrode 7's potential and combo, the measuring order.
TEST(ParamZeEdit, TheElectrodeBlockComesBack)
{
    CParamZe set;
    // A default set opens the cyclic voltammetry dialog. The ids follow the lists above: 530 is
    // the eighth on check, 1200 the first entry of electrodeScan, 533 the sixth potential and 515
    // the seventh combo.
    TestDialogs().Script(
        TemplateOf<CCvZe>(),
        HeadlessDialogScript().Click(530).Click(1200).SetText(533, "0.25").Choose(515, 1).Click(202).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.electrodeOn[7], 1);
    EXPECT_EQ(set.electrodeScan[0], 1);
    EXPECT_EQ(set.levelE[6], 0.25f);  // electrodes 7 and 8 are not rounded
    EXPECT_EQ(set.channelSensIndex[6], 1);
    // The sensitivity has to follow the combo index: entry 1 stands for 1e-4.
    EXPECT_EQ(set.channelSensitivity[6], 1e-4f);
    EXPECT_EQ(set.electrodeSequence, 1);
}

TEST(ParamZeEdit, StepDialogsCarryTheElectrodesInTheUpperLevels)
{
    for (const int technique : {27, 29}) {
        CParamZe set;
        set.technique = technique;
        set.runTime = 0.01f;  // the step sample interval of the sweep-step dialog
        // Gives all sweeps a rate, so the sweep-step dialog starts from filled fields.
        set.stepRate.fill(0.1f);
        set.sampleInterval = 0.01f;
        set.sampleIntervalUsed = 0.01f;
        const int dialog = technique == 27 ? TemplateOf<CSsfZe>() : TemplateOf<CStepZe>();
        // Control 522 is electrode 2's potential. In these two dialogs it leads to levelE[7] and
        // not to levelE[1], because the steps occupy the lower levels.
        TestDialogs().Script(dialog, HeadlessDialogScript().SetText(522, "0.1234").SetText(1076, "0.0126").PressOk());
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.levelE[7], 0.1234f) << technique;  // left unrounded
        EXPECT_EQ(set.levelE[0], 0.013f) << technique;   // a step potential, on whole millivolts
    }
}

// Corrections right after the dialog, strict against the exact limits. A dialog given up (-1)
// hands the members back as they went in.
TEST(ParamZeEdit, LimitsRightAfterTheDialog)
{
    struct Case {
        int technique;
        float scanRate;
        float sampleInterval;
        float pulseWidth;
        float scanRateAfter;
        float sampleIntervalAfter;
        float pulseWidthAfter;
    };
    // A scan rate of 50 comes down to 10, and 10 itself stays. An interval of 1e-5 rises to 2e-5,
    // and the widths then have to be 10 intervals, 0.0002, for technique 4 and 50 intervals,
    // 0.001, for technique 5. The last case sits on its limits and does not move.
    const Case cases[] = {
        {1, 50.0f, 0.001f, 0.25f, 10.0f, 0.001f, 0.25f}, {0, 10.0f, 0.001f, 0.25f, 10.0f, 0.001f, 0.25f},
        {4, 0.1f, 1e-5f, 0.0001f, 0.1f, 2e-5f, 0.0002f}, {5, 0.1f, 1e-5f, 0.0005f, 0.1f, 2e-5f, 0.001f},
        {4, 0.1f, 2e-5f, 0.0002f, 0.1f, 2e-5f, 0.0002f},
    };
    for (const Case& c : cases) {
        CParamZe set;
        set.technique = c.technique;
        set.scanRate = c.scanRate;
        set.sampleInterval = c.sampleInterval;
        set.pulseWidth = c.pulseWidth;
        // The row table supplies the template, so a technique added to the cases needs a row there
        // as well.
        const int dialog = multitest::RowOf(kZeRows, c.technique)->dialog();
        // The result -1 makes EditParameters() return 1, so the corrections run on exactly the
        // values put in above.
        TestDialogs().Script(dialog, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.scanRate, c.scanRateAfter) << c.technique;
        if (c.technique != 0 && c.technique != 1) {
            EXPECT_EQ(set.sampleInterval, c.sampleIntervalAfter) << c.technique;
            // The width ends on the step-width ladder, so the corrected value is passed through
            // the same function before comparing.
            EXPECT_EQ(set.pulseWidth, param_grid::StepWidthLadder(c.pulseWidthAfter)) << c.technique;
        }
    }
}

// ---- Normaliser.

// n electrodes on (electrode 1 and the next n - 1).
CParamZe WithElectrodes(int technique, int n)
{
    CParamZe set;
    set.technique = technique;
    for (int k = 0; k < 8; ++k) {
        // All eight switches are written, so n = 0 gives a set with no electrode on, which the
        // defaults would not.
        set.electrodeOn[static_cast<std::size_t>(k)] = k < n ? 1 : 0;
    }
    return set;
}

TEST(ParamZeNormalise, ActiveElectrodesCountByOnSwitchOrScanFlag)
{
    // Electrode 2 by its scan flag alone: two electrodes, so the scan rate is limited.
    multitest::BoxWatcher boxes;
    CParamZe scanOnly = WithElectrodes(0, 1);
    scanOnly.e2Scan = 1;
    // For two electrodes the limit is 5 / 2 = 2.5, and 2.6 is just above it. A single electrode
    // would keep 2.6, so the drop to 2.4 shows that the scan flag was counted.
    scanOnly.scanRate = 2.6f;
    scanOnly.NormalizeParameters();
    EXPECT_EQ(scanOnly.scanRate, OnGrid(24, 0.1f));
    // Electrode 8 by its scan flag.
    CParamZe eighth = WithElectrodes(0, 1);
    // electrodeScan starts at electrode 3, so index 5 is electrode 8.
    eighth.electrodeScan[5] = 1;
    eighth.scanRate = 2.6f;
    eighth.NormalizeParameters();
    EXPECT_EQ(eighth.scanRate, OnGrid(24, 0.1f));
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Scan rate readjusted for multichannal measurements.",
                                                     "Scan rate readjusted for multichannal measurements."}));
}

TEST(ParamZeNormalise, NoElectrodeSwitchesElectrodeOneOnWithBoxTwo)
{
    multitest::BoxWatcher boxes;
    CParamZe set = WithElectrodes(0, 0);
    // 9 V/s would be cut if two or more electrodes were counted, so its survival shows that just
    // one was switched on.
    set.scanRate = 9.0f;
    set.NormalizeParameters();
    EXPECT_EQ(set.electrodeOn[0], 1);
    EXPECT_EQ(set.scanRate, 9.0f);  // one electrode: no simultaneous limit
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"At least one channel needs to be selected."}));
    EXPECT_EQ(boxes.captions, (std::vector<std::string>{"Warning"}));
    // The box also beeps once.
    EXPECT_EQ(boxes.beeps, 1);
}

// Cyclic voltammetry: at most 5 / n V/s, onto the 0.1 V/s grid below; strict against 5.
TEST(ParamZeNormalise, SimultaneousScanRateTable)
{
    struct Case {
        int electrodes;
        float scanRate;
        int sequence;
        // Zero can serve as the mark for no change because no case expects a scan rate of zero.
        float expected;  // 0: as it was
        bool box;
    };
    // 5 / 3 = 1.67 gives 1.6 and 5 / 8 = 0.625 gives 0.6. A quotient that falls on the grid goes
    // one step lower: 5 / 2 = 2.5 gives 2.4 and 5 / 5 = 1 gives 0.9. Five electrodes at 1.0 make
    // exactly 5 and pass, while 1.01 is cut to 0.9. Sequence 1 or a single electrode turns the
    // limit off.
    const Case cases[] = {
        {2, 100.0f, 0, OnGrid(24, 0.1f), true},
        {3, 100.0f, 0, OnGrid(16, 0.1f), true},
        {4, 100.0f, 0, OnGrid(12, 0.1f), true},
        {5, 100.0f, 0, OnGrid(9, 0.1f), true},
        {6, 100.0f, 0, OnGrid(8, 0.1f), true},
        {7, 100.0f, 0, OnGrid(7, 0.1f), true},
        {8, 1.0f, 0, OnGrid(6, 0.1f), true},
        {5, 1.0f, 0, 0.0f, false},
        {5, 1.01f, 0, OnGrid(9, 0.1f), true},
        {2, 2.6f, 0, OnGrid(24, 0.1f), true},
        {8, 1.0f, 1, 0.0f, false},
        {2, 2.6f, 1, 0.0f, false},
        {1, 100.0f, 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        multitest::BoxWatcher boxes;
        CParamZe set = WithElectrodes(0, c.electrodes);
        set.scanRate = c.scanRate;
        set.electrodeSequence = c.sequence;
        set.NormalizeParameters();
        EXPECT_EQ(set.scanRate, c.expected == 0.0f ? c.scanRate : c.expected) << c.electrodes << " " << c.scanRate;
        EXPECT_EQ(boxes.texts.size(), c.box ? 1u : 0u) << c.electrodes << " " << c.scanRate;
    }
}

// Time bases: at least 0.2 ms per electrode; raised to the 0.5 ms step above n x 0.2 ms.
TEST(ParamZeNormalise, SimultaneousSampleIntervalTable)
{
    struct Case {
        int technique;
        int electrodes;
        float interval;
        float expected;  // 0: as it was
    };
    // Three electrodes need 0.0006, and the next 0.5 ms step is 0.001. Eight need 0.0016, which
    // leads to 0.002. The two cases at the limit differ through float rounding: 0.0006f lies
    // slightly above 0.0006 and stays, while 0.0016f lies slightly below 0.0016 and is raised.
    const Case cases[] = {
        {4, 2, 0.0003f, OnGrid(1, 0.0005f)},
        {5, 2, 0.0001f, OnGrid(1, 0.0005f)},
        {11, 3, 0.0001f, OnGrid(2, 0.0005f)},
        {4, 4, 0.0001f, OnGrid(2, 0.0005f)},
        {4, 5, 0.0001f, OnGrid(2, 0.0005f)},
        {4, 6, 0.0001f, OnGrid(3, 0.0005f)},
        {4, 7, 0.0001f, OnGrid(3, 0.0005f)},
        {4, 8, 0.001f, OnGrid(4, 0.0005f)},
        {4, 8, 0.002f, 0.0f},
        {4, 3, 0.0006f, 0.0f},
        {11, 8, 0.0016f, OnGrid(4, 0.0005f)},
    };
    for (const Case& c : cases) {
        multitest::BoxWatcher boxes;
        CParamZe set = WithElectrodes(c.technique, c.electrodes);
        set.sampleInterval = c.interval;
        set.NormalizeParameters();
        // As in the scan rate table, an expected zero stands for the interval as it went in.
        EXPECT_EQ(set.sampleInterval, c.expected == 0.0f ? c.interval : c.expected)
            << c.electrodes << " " << c.interval;
        const std::vector<std::string> expectedBoxes =
            c.expected == 0.0f
                ? std::vector<std::string>{}
                : std::vector<std::string>{"Sampling interval readjusted for multichannal measurements."};
        EXPECT_EQ(boxes.texts, expectedBoxes) << c.electrodes << " " << c.interval;
    }
    // Measured one after the other, nothing is raised.
    CParamZe sequential = WithElectrodes(4, 8);
    sequential.electrodeSequence = 1;
    // With eight electrodes at once this interval would be raised to 0.002.
    sequential.sampleInterval = 0.0001f;
    sequential.NormalizeParameters();
    EXPECT_EQ(sequential.sampleInterval, 0.0001f);
}

// The box is shown while the set still holds the old value.
TEST(ParamZeNormalise, TheBoxComesBeforeTheChange)
{
    CParamZe set = WithElectrodes(0, 8);
    set.scanRate = 1.0f;
    // The watcher calls this function when a box is shown, so looks records the scan rate at that
    // moment. A value already limited would read 0.6 and not 1.
    multitest::BoxWatcher boxes([&] { return std::to_string(set.scanRate); });
    set.NormalizeParameters();
    EXPECT_EQ(boxes.looks, (std::vector<std::string>{std::to_string(1.0f)}));
    EXPECT_EQ(set.scanRate, OnGrid(6, 0.1f));

    CParamZe ca = WithElectrodes(4, 2);
    ca.sampleInterval = 0.0003f;
    multitest::BoxWatcher caBoxes([&] { return std::to_string(ca.sampleInterval); });
    ca.NormalizeParameters();
    EXPECT_EQ(caBoxes.looks, (std::vector<std::string>{std::to_string(0.0003f)}));
}

TEST(ParamZeNormalise, PulseTimingShortensThePulse)
{
    // One electrode: the grids first, then the pulse gives way to half the period.
    multitest::BoxWatcher boxes;
    // A pulse of 0.05 is more than half the period of 0.08, so it shrinks to 0.04, and the sample
    // width then drops from 0.06 to half of that, 0.02. The period stays put, so a change to this
    // rule affects the pulse and not the timing of the whole scan.
    CParamZe one = WithElectrodes(6, 1);
    one.pulseWidth = 0.05f;
    one.pulsePeriod = 0.08f;
    one.sampleWidth = 0.06f;
    one.NormalizeParameters();
    const float period = OnGrid(80, 0.001f);
    EXPECT_EQ(one.pulsePeriod, period);
    // Half of the gridded period, computed in double and then narrowed, because the comparison is
    // exact.
    EXPECT_EQ(one.pulseWidth, static_cast<float>(static_cast<double>(period) / 2.0));
    EXPECT_EQ(one.sampleWidth, static_cast<float>(static_cast<double>(one.pulseWidth) / 2.0));

    // Three at once: the pulse rules run before the grids as well, on the values as edited.
    CParamZe three = WithElectrodes(7, 3);
    three.pulseWidth = 0.05f;
    three.pulsePeriod = 0.08f;
    three.sampleWidth = 0.06f;
    three.NormalizeParameters();
    EXPECT_EQ(three.pulsePeriod, period);
    // The pulse is already 0.04 when the grid step reaches it, so the expected value is 40 steps
    // of 1 mV-sized width, 0.001 each, and not half the period.
    EXPECT_EQ(three.pulseWidth, OnGrid(40, 0.001f));
    EXPECT_EQ(three.sampleWidth, 0.02f);
    // Neither correction of the pulse timing shows a box, even with three electrodes on.
    EXPECT_TRUE(boxes.texts.empty());
}

TEST(ParamZeNormalise, WindowsGridsAndLevels)
{
    CParamZe set = WithElectrodes(19, 1);
    set.incrE = -0.0123f;
    // The fourth value, 0.005, is expected to become 0, while 0.02 beside it stays.
    set.extraFloats = {1, 1, 1, 0.005f, 0.02f, 1};
    // Levels 0 to 5 go to whole millivolts, and 0.1234 from level 6 upwards stays. The sign is
    // kept: -0.0126 becomes -0.013. Both halves, 0.0005 in level 2 and 0.0015 in level 5, are
    // expected at 0.001, so halves do not simply round up.
    set.levelE = {0.0126f, -0.0126f, 0.0005f, 0, 0, 0.0015f, 0.1234f, 0.1234f, 0.1234f, 0, 0, 0, 0, 0.1234f};
    // High below low on purpose: a cyclic window would need ordered limits, but these are two
    // pulse potentials and must not be swapped.
    set.highE = 0.7f;
    set.lowE = 0.9f;
    set.NormalizeParameters();
    EXPECT_EQ(set.incrE, -0.012f);
    EXPECT_EQ(set.extraFloats, (std::array<float, 6>{1, 1, 1, 0, 0.02f, 1}));
    EXPECT_EQ(set.levelE[0], 0.013f);
    EXPECT_EQ(set.levelE[1], -0.013f);
    EXPECT_EQ(set.levelE[2], 0.001f);
    EXPECT_EQ(set.levelE[5], 0.001f);
    EXPECT_EQ(set.levelE[6], 0.1234f);
    EXPECT_EQ(set.levelE[13], 0.1234f);
    EXPECT_EQ(set.highE, OnGrid(700, 0.001f));  // pulse potentials keep their order
    EXPECT_EQ(set.lowE, OnGrid(900, 0.001f));

    CParamZe cv = WithElectrodes(0, 1);
    cv.highE = 0.5f;
    cv.lowE = -0.5f;
    // The initial potential lies above the window, so the high limit moves from 0.5 to 0.8.
    // Starting at the top, the first scan has to go down, hence polarity 0.
    cv.initE = 0.8f;
    cv.initPolarity = 1.0f;
    cv.NormalizeParameters();
    EXPECT_EQ(cv.highE, 0.8f);  // the window widens to the initial potential
    EXPECT_EQ(cv.initPolarity, 0.0f);

    // For the step technique the window comes from the initial and final potentials, the larger as
    // the high limit and the smaller as the low one.
    CParamZe steps = WithElectrodes(29, 1);
    steps.initE = 0.2f;
    steps.finalE = -0.1f;
    steps.NormalizeParameters();
    EXPECT_EQ(steps.highE, 0.2f);
    EXPECT_EQ(steps.lowE, -0.1f);
}

// ---- Mappers and warning routine.

TEST(ParamZeMappers, EveryRungOfEveryChannelMapsBackAndTheEdgesHold)
{
    // The mappers take no argument, so each is tied to one channel. Their order here has to match
    // the channel index.
    void (CParamZe::*const mappers[])() = {&CParamZe::SensitivityToIndex1, &CParamZe::SensitivityToIndex2,
                                           &CParamZe::SensitivityToIndex3, &CParamZe::SensitivityToIndex4,
                                           &CParamZe::SensitivityToIndex5, &CParamZe::SensitivityToIndex6,
                                           &CParamZe::SensitivityToIndex7, &CParamZe::SensitivityToIndex8};
    for (std::size_t channel = 0; channel < 8; ++channel) {
        for (std::size_t index = 0; index < kDecades.size(); ++index) {
            CParamZe set;
            set.channelSensitivity[channel] = kDecades[index];
            (set.*mappers[channel])();
            EXPECT_EQ(set.channelSensIndex[channel], static_cast<int>(index)) << channel;
            EXPECT_EQ(set.channelSensitivity[channel], kDecades[index]) << channel;
        }
    }
    CParamZe set;
    // A value between two decades goes to the lower one: 3e-7 gives index 4 and is itself changed
    // to 1e-7.
    set.channelSensitivity[2] = 3e-7f;
    set.SensitivityToIndex3();
    EXPECT_EQ(set.channelSensIndex[2], 4);
    EXPECT_EQ(set.channelSensitivity[2], 1e-7f);
    // Below the last decade nothing matches, so the index 4 left by the call before and the value
    // 4e-10 both stay. This check depends on the one above it.
    set.channelSensitivity[2] = 4e-10f;
    set.SensitivityToIndex3();
    EXPECT_EQ(set.channelSensIndex[2], 4);
    EXPECT_EQ(set.channelSensitivity[2], 4e-10f);
    // 5e-4 lies between 1e-3 and 1e-4 and again takes the lower decade, index 1.
    set.channelSensitivity[0] = 5e-4f;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.channelSensIndex[0], 1);
}

TEST(ParamZeWarnings, TextsByCodeAndAnEmptyBoxForOthers)
{
    multitest::BoxWatcher boxes;
    CParamZe set;
    // Codes 0 to 2 have texts. For 3 and -1 the box still appears, with an empty text, and beeps,
    // which makes five beeps for five calls.
    for (const int code : {0, 1, 2, 3, -1}) {
        set.ShowMultichannelWarning(code);
    }
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Scan rate readjusted for multichannal measurements.",
                                                     "Sampling interval readjusted for multichannal measurements.",
                                                     "At least one channel needs to be selected.", "", ""}));
    EXPECT_EQ(boxes.beeps, 5);
}

TEST(ParamZeSet, Defaults)
{
    const CParamZe set;
    EXPECT_EQ(set.electrodeOn, (std::array<std::int32_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    // Index 3 and the sensitivity 1e-6 checked next belong together, as position 3 of the decade
    // list shows. Changing one default means changing the other.
    EXPECT_EQ(set.channelSensIndex, (std::array<std::int32_t, 8>{3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(set.channelSensitivity[7], 1e-6f);
    EXPECT_EQ(set.scalesDuringRun, 3);
    EXPECT_EQ(set.reserved6, 0.5f);
    EXPECT_EQ(set.levelT[5], 100.0f);
}

}  // namespace
