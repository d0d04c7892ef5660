/*
 * Checks the Zu parameter set, whose dialogs serve up to eight electrodes and four sensitivity
 * channels. Text blocks of member and control pairs are put together into kZuRows, and shared
 * helpers run the showing, cancelling and routing checks over that table. The normaliser tests
 * switch electrodes on through WithChannels, change one or more fields, call NormalizeParameters,
 * and compare both the value and the message boxes it raised. A BoxWatcher has to exist before
 * that call to record the boxes. The last tests cover the sensitivity mappers and the defaults.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamZu.h"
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

// The strings below are built from this one while the program starts. Within one source file such
// objects are initialised in the order they are written, so this has to stay above kB and kBlockA,
// and those above kZuRows.
const std::string kCouplingAndGain =
    Elements("acCoupling", 0, {1701, 1702, 1703, 1704}) + Elements("electrodeGain", 0, {1697, 1698, 1699, 1700});

// Block B with the on checks given; the scan checks where the dialog has them.
std::string BlockB(const std::vector<int>& onIds, bool scans)
{
    // The number after the name is the index of the first element, so 522, 535 and 532 are
    // levelE[1] to levelE[3].
    std::string block = Elements("levelE", 1, {522, 535, 532}) + Elements("channelSensIndex", 0, {321, 510, 511, 512}) +
                        Elements("electrodeOn", 0, onIds) + kCouplingAndGain + " individualCells@1449";
    if (scans) {
        // Literals appended to a block begin with a blank, which keeps their first pair apart from
        // the one before.
        block += " e2Scan@1199 electrodeScan[0]@1200 electrodeScan[1]@1201";
    }
    return block;
}

// The usual place of the eight on checks, used by the rows except techniques 11, 19 and 26.
const std::string kB = BlockB({1012, 521, 524, 525, 526, 527, 528, 530}, true);
// The short block of technique 26: on checks for electrode 0 and for 4 to 7, without 1 to 3, the
// levels, the sensitivities or the scan checks.
const std::string kBlockA = "electrodeOn[0]@1012" + Elements("electrodeOn", 4, {526, 527, 528, 530}) + kCouplingAndGain;
// The levels start at index 8 and end at 13, clear of the levelE[1] to levelE[3] that kB already
// uses. Technique 29 goes on from 14.
const std::string kSixSteps = Elements("levelE", 8, {1076, 1077, 1080, 1084, 1088, 1092}) +
                              Elements("levelT", 0, {1072, 1075, 1081, 1085, 1089, 1093});
// Techniques 9 and 10 open the same dialog with the same members; they part only in the
// normaliser's frequency limits.
const std::string kAc =
    kB + " initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 pulsePeriod@156 quietTime@139";

// A row holds the address of the template function, not its result. Controls are bound per dialog:
// 1073 is stepInitE[1] for technique 27 but stepFinalE[0] for technique 29. In technique 19 the
// controls 524 to 526 hold levelT[0] to levelT[2], so the on checks from index 2 upward move to
// 540, 541 and 527 to 530.
const std::vector<RoutingRow> kZuRows = {
    {0, &TemplateOf<CCvZu>,
     kB + " initE@134 highE@149 lowE@150 finalE@135 scanRate@137 sweepSegments@128 sampleInterval@138 quietTime@139 "
          "initPolarity@436 finalEOn@1461"},
    {1, &TemplateOf<CLsvZu>, kB + " initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139"},
    {4, &TemplateOf<CCaZu>,
     kB + " initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 "
          "initPolarity@436"},
    {5, &TemplateOf<CCcZu>,
     kB + " initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139"},
    {6, &TemplateOf<CDpvZu>,
     kB + " initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139"},
    {7, &TemplateOf<CNpvZu>,
     kB + " initE@134 finalE@135 incrE@153 pulseWidth@152 sampleWidth@155 pulsePeriod@156 quietTime@139"},
    {8, &TemplateOf<CSwvZu>, kB + " initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139"},
    {9, &TemplateOf<CAcvZu>, kAc},
    {10, &TemplateOf<CAcvZu>, kAc},
    {41, &TemplateOf<CFtacvZu>,
     kB + " initE@134 finalE@135 frequency@157 amplitude@154 segments@128 quietTime@139 totalPoints@1629"},
    {11, &TemplateOf<CItZu>,
     BlockB({1012, 521, 524, 525, 526, 527, 528, 530}, false) +
         " initE@134 sampleInterval@138 runTime@158 quietTime@139 scalesDuringRun@377"},
    {18, &TemplateOf<CDpaZu>,
     kB + " initE@134 levelE[0]@531 highE@537 lowE@539 levelT[0]@534 levelT[1]@538 levelT[2]@540 runTime@158 "
          "quietTime@139 scalesDuringRun@377"},
    {19, &TemplateOf<CTpaZu>,
     BlockB({1012, 521, 540, 541, 527, 528, 529, 530}, true) +
         " levelE[0]@531 highE@537 lowE@539 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
         "finalE@135 sweepSegments@128 quietTime@139 scalesDuringRun@377"},
    {26, &TemplateOf<COcptZu>, kBlockA + " runTime@158 sampleInterval@138 highE@149 lowE@150"},
    {27, &TemplateOf<CSsfZu>,
     kB + Elements("stepInitE", 0, {1070, 1073, 1078, 1082, 1086, 1090}) +
         Elements("stepFinalE", 0, {1071, 1074, 1079, 1083, 1087, 1091}) +
         Elements("stepRate", 0, {351, 352, 353, 354, 355, 356}) + kSixSteps +
         " initE@134 sampleInterval@1094 runTime@1095 quietTime@139"},
    {29, &TemplateOf<CStepZu>,
     kB + kSixSteps + Elements("levelE", 14, {1078, 1079, 1083, 1087, 1091, 1096}) +
         Elements("stepFinalE", 0, {1073, 1082, 1086, 1090, 1094, 1097}) +
         " initE@134 segments@128 sampleInterval@1095 quietTime@139"},
};

// Index 0 to 6 in order. The scale ends at 1e-9, three decades earlier than that of the Zo set.
const std::vector<float> kDecades = {1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};

TEST(ParamZuEdit, EveryDialogShowsTheSetAndCancelLeavesEveryBit)
{
    multitest::ExpectEveryRowShowsTheSetAndCancelKeepsIt<CParamZu>(kZuRows);
}

TEST(ParamZuEdit, RoutingConversionAndNormalisationForEveryId)
{
    // The decades go along with the rows because the check covers the conversion of indexes into
    // values as well as the choice of dialog.
    multitest::ExpectRoutingForEveryId<CParamZu>(kZuRows, kDecades);
}

TEST(ParamZuEdit, TheTriplePulseRowRemapsTheOnChecksAndTheBoxesComeBack)
{
    CParamZu set;
    set.technique = 19;
    set.sweepSegments = 10.0f;
    set.levelT.fill(1.0f);
    // In this dialog 540 is electrodeOn[2] and 529 is electrodeOn[6], while 1702 is acCoupling[1]
    // and 1700 is electrodeGain[3]. With the usual on checks, index 2 would be control 524, which
    // is a time here. Electrode 0 was on already and stays on.
    TestDialogs().Script(TemplateOf<CTpaZu>(),
                         HeadlessDialogScript().Click(540).Click(529).Click(1702).Click(1700).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.electrodeOn, (std::array<std::int32_t, 8>{1, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(set.acCoupling, (std::array<std::int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(set.electrodeGain, (std::array<std::int32_t, 4>{0, 0, 0, 1}));
}

// ---- Normaliser.

CParamZu WithChannels(int technique, std::array<std::int32_t, 8> on)
{
    // The set is returned before normalising, so a test can still change fields and has to call
    // NormalizeParameters itself.
    CParamZu set;
    set.technique = technique;
    set.electrodeOn = on;
    return set;
}

// One value before and after normalising, with the exact list of box texts expected. An empty list
// means that no box may appear.
struct LimitCase {
    int technique;
    std::array<std::int32_t, 8> on;
    int e2Scan;
    int sequence;
    float before;
    float after;
    std::vector<std::string> boxes;
};

// Member is a pointer to the float under test, fixed at compile time, so one loop serves scan
// rate, interval and frequency.
template <auto Member>
void ExpectLimits(const std::vector<LimitCase>& cases)
{
    for (const LimitCase& c : cases) {
        // A new watcher for each case keeps the boxes of earlier cases out of the comparison.
        multitest::BoxWatcher boxes;
        CParamZu set = WithChannels(c.technique, c.on);
        set.e2Scan = c.e2Scan;
        set.electrodeSequence = c.sequence;
        set.*Member = c.before;
        set.NormalizeParameters();
        EXPECT_EQ(set.*Member, c.after) << c.technique << " " << c.before;
        EXPECT_EQ(boxes.texts, c.boxes) << c.technique << " " << c.before;
    }
}

const std::array<std::int32_t, 8> kOne{1, 0, 0, 0, 0, 0, 0, 0};
const std::array<std::int32_t, 8> kTwo{1, 1, 0, 0, 0, 0, 0, 0};
const std::array<std::int32_t, 8> kThree{1, 1, 1, 0, 0, 0, 0, 0};
// Four electrodes are on: index 0 and three from the upper half. This shows that indexes 4 to 7
// count as channels like the others.
const std::array<std::int32_t, 8> kFourWithInputs{1, 0, 0, 0, 1, 1, 0, 1};
const std::string kScanRateBox = "Scan rate readjusted for multichannal measurements.";
const std::string kFrequencyBox = "Frequency readjusted for multichannal measurements.";
const std::string kFourierBox = "Maximum freq = 276 / data set. Frequency is automatically adjusted.";

TEST(ParamZuNormalise, ChannelCountAndItsLimits)
{
    // Two channels allow a scan rate of 12.5, and that value itself passes without a box. A
    // sequence of 1 lifts the limit. With no channel on there is a box, but the scan rate stays as
    // it was.
    ExpectLimits<&CParamZu::scanRate>({
        {0, kOne, 1, 0, 20.0f, 12.5f, {kScanRateBox}},  // electrode 2 by its scan flag alone
        {0, kOne, 1, 1, 20.0f, 20.0f, {}},
        {0, kOne, 0, 0, 20.0f, 20.0f, {}},
        {0, kTwo, 0, 0, 12.5f, 12.5f, {}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 20.0f, 20.0f, {"At least one channel needs to be selected."}},
    });
    // The shortest interval grows with the channel count: four channels raise 2e-5 to 4e-5,
    // whereas two accept 3e-5.
    ExpectLimits<&CParamZu::sampleInterval>({
        {4, kFourWithInputs, 0, 0, 2e-5f, 4e-5f, {"Sampling interval readjusted for multichannal measurements."}},
        // The single-precision 2e-5 lies below 2e-5: two channels at it get the box and the same value.
        {11, kTwo, 0, 0, 2e-5f, 2e-5f, {"Sampling interval readjusted for multichannal measurements."}},
        {11, kTwo, 0, 0, 3e-5f, 3e-5f, {}},
    });
    // Technique 41 divides 276 by the channel count, giving 138 for two, and unlike the scan rate
    // it does so even with a sequence of 1. The alternating current limits drop their fraction:
    // 2272.7 becomes 2272, and with 40 points 1136.4 becomes 1136. The cap of 5000 holds for
    // technique 10 but not for 9.
    ExpectLimits<&CParamZu::frequency>({
        {8, kThree, 0, 0, 10000.0f, static_cast<float>(25000.0 / 3.0), {kFrequencyBox}},
        {41, kOne, 0, 0, 300.0f, 276.0f, {kFourierBox}},
        {41, kTwo, 0, 0, 200.0f, 138.0f, {kFourierBox}},
        {41, kTwo, 0, 1, 200.0f, 138.0f, {kFourierBox}},
        {10, kOne, 0, 0, 6000.0f, 5000.0f, {"Frequency is adjusted to maximum 5000Hz."}},
        {9, kOne, 0, 0, 6000.0f, 6000.0f, {}},
        // A.C.: at least 20 points (40 for the second harmonic) per channel and period, with a
        // tenth to spare: 1e6 / (10 x 2 x 20) / 1.1 = 2272.7 Hz.
        {9, kTwo, 0, 0, 3000.0f, 2272.0f, {kFrequencyBox}},
        {9, kTwo, 0, 0, 2000.0f, 2000.0f, {}},
        {10, kTwo, 0, 0, 2000.0f, 1136.0f, {kFrequencyBox}},
    });
}

// Step 4 shows the box before the change; step 7 changes first.
TEST(ParamZuNormalise, OrderOfBoxAndChange)
{
    CParamZu cv = WithChannels(0, kTwo);
    cv.scanRate = 20.0f;
    // The callback runs when a box appears and notes the value at that moment. It refers to cv, so
    // cv has to be declared first and outlive the watcher.
    multitest::BoxWatcher cvBoxes([&] { return std::to_string(cv.scanRate); });
    cv.NormalizeParameters();
    EXPECT_EQ(cvBoxes.looks, (std::vector<std::string>{std::to_string(20.0f)}));

    for (const int technique : {10, 41}) {
        CParamZu set = WithChannels(technique, kOne);
        set.frequency = 6000.0f;
        multitest::BoxWatcher boxes([&] { return std::to_string(set.frequency); });
        set.NormalizeParameters();
        // The value seen by the box must equal the final one. That would also hold if nothing had
        // changed, which is why the next check demands a value other than 6000.
        EXPECT_EQ(boxes.looks, (std::vector<std::string>{std::to_string(set.frequency)})) << technique;
        EXPECT_NE(set.frequency, 6000.0f) << technique;
    }
}

TEST(ParamZuNormalise, FinalPotentialWindowAndPulses)
{
    CParamZu cv = WithChannels(0, kOne);
    cv.finalEOn = 1;
    cv.initE = 0.0f;
    cv.lowE = -0.5f;
    cv.highE = 0.5f;
    cv.initPolarity = 1.0f;
    // The scan rises from 0 toward 0.5, and the final potential lies just 5 mV short of that
    // limit. The first segment is then taken as the whole scan: both counts become 1 and the
    // separate final potential is switched off.
    cv.finalE = 0.495f;
    cv.NormalizeParameters();
    EXPECT_EQ(cv.segments, 1.0f);
    EXPECT_EQ(cv.sweepSegments, 1.0f);
    EXPECT_EQ(cv.finalEOn, 0);

    // Unlike the Zo set, an initial potential above the window does not widen it: highE stays 0.5
    // and only the polarity turns to 0.
    CParamZu outside = WithChannels(0, kOne);
    outside.initE = 0.8f;
    outside.highE = 0.5f;
    outside.lowE = -0.5f;
    outside.initPolarity = 1.0f;
    outside.NormalizeParameters();
    EXPECT_EQ(outside.initPolarity, 0.0f);
    EXPECT_EQ(outside.highE, seriestest::OnGrid(500, 0.001f));

    CParamZu dpv = WithChannels(6, kOne);
    dpv.pulseWidth = 0.05f;
    dpv.pulsePeriod = 0.06f;
    dpv.sampleWidth = 0.06f;
    dpv.NormalizeParameters();
    // The width lies on a 1 ms grid here, not 0.1 ms as in the Zo set. The period 0.06 rises to
    // twice the width, 0.1, and the sampling width 0.06 falls to half of it, 0.025.
    const float width = seriestest::OnGrid(50, 0.001f);
    EXPECT_EQ(dpv.pulsePeriod, static_cast<float>(2.0 * static_cast<double>(width)));
    EXPECT_EQ(dpv.sampleWidth, static_cast<float>(static_cast<double>(width) / 2.0));
}

TEST(ParamZuMappers, RungsOnEveryChannel)
{
    // The order matters: the mapper at position n has to work on channel n, since one index
    // selects both in the loop.
    void (CParamZu::*const mappers[])() = {&CParamZu::SensitivityToIndex1, &CParamZu::SensitivityToIndex2,
                                           &CParamZu::SensitivityToIndex3, &CParamZu::SensitivityToIndex4};
    for (std::size_t channel = 0; channel < 4; ++channel) {
        for (std::size_t index = 0; index < kDecades.size(); ++index) {
            CParamZu set;
            set.channelSensitivity[channel] = kDecades[index];
            (set.*mappers[channel])();
            EXPECT_EQ(set.channelSensIndex[channel], static_cast<int>(index)) << channel;
            EXPECT_EQ(set.channelSensitivity[channel], kDecades[index]) << channel;
        }
    }
    CParamZu set;
    // 3e-6 lies between 1e-6 and 1e-5 but under the boundary at half the upper decade, so it goes
    // to 1e-6, index 3. 1e-10 is below the whole scale and keeps its value.
    set.channelSensitivity[1] = 3e-6f;
    set.SensitivityToIndex2();
    EXPECT_EQ(set.channelSensIndex[1], 3);
    EXPECT_EQ(set.channelSensitivity[1], 1e-6f);
    set.channelSensitivity[1] = 1e-10f;
    set.SensitivityToIndex2();
    EXPECT_EQ(set.channelSensitivity[1], 1e-10f);
}

TEST(ParamZuSet, Defaults)
{
    // These are the values of a new set before any edit or normalising. Some of the reserved
    // members do not start at zero, so clearing them would change the set. Index 3 is 1e-6 on this
    // scale.
    const CParamZu set;
    EXPECT_EQ(set.reserved5, 2);
    EXPECT_EQ(set.reserved9, (std::array<float, 4>{1e-6f, 1e-6f, 1e-6f, 1e-6f}));
    EXPECT_EQ(set.channelSensIndex, (std::array<std::int32_t, 4>{3, 3, 3, 3}));
}

}  // namespace
