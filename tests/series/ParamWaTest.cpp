/*
 * Drives the Wa parameter set through scripted headless dialogs and direct calls, and compares the
 * fields that come back. A routing table pairs technique ids with a dialog and the controls that
 * show each member, and the dialog tests script that dialog first and then call EditParameters,
 * which returns 0 after a cancel and 1 otherwise, also when no dialog belongs to the id. Accepted
 * edits are then checked in the eight channel slots, while the normaliser, the sensitivity mappers
 * and the warning boxes are called without a dialog. The scripted dialogs and the channel flags
 * are shared by the whole process, so a script must be in place before its edit and is cleared
 * between edits inside a loop.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "macro/ChannelRunFlags.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "series/ParamWa.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/series/MultiElectrodeTesting.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using multitest::Elements;
using multitest::RoutingRow;
using multitest::TemplateOf;
using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using seriestest::Shown;

// Every member a row of series Wa names, set to a value of its own, with what its control shows.
std::map<std::string, Shown> FillDistinct(CParamWa& s)
{
    using K = Shown::Kind;
    // The keys have to match the member names spelled in the routing rows, since the rows are
    // checked against this map by name.
    std::map<std::string, Shown> shown;
    // The member is parsed from the same text that the control should show, so the stored float
    // and the expectation cannot drift apart.
    const auto real = [&](const std::string& name, float& member, const std::string& text) {
        member = std::stof(text);
        shown[name] = {K::Text, text};
    };
    real("initE", s.initE, "0.1");
    real("finalE", s.finalE, "0.2");
    real("highE", s.highE, "0.3");
    real("lowE", s.lowE, "-0.3");
    real("scanRate", s.scanRate, "0.05");
    real("segments", s.segments, "3");
    real("sampleInterval", s.sampleInterval, "0.002");
    real("runTime", s.runTime, "50");
    real("current1", s.current1, "0.002");
    real("current2", s.current2, "-0.001");
    real("highEHoldTime", s.highEHoldTime, "4");
    real("lowEHoldTime", s.lowEHoldTime, "5");
    for (std::size_t k = 0; k < 12; ++k) {
        // The trailing 1 keeps the levels apart: without it k = 0 and k = 9 would give 0.1 and
        // 0.10, the same number, and k = 0 would equal initE. With it they are 0.11 and 0.101.
        real("levelE[" + std::to_string(k) + "]", s.levelE[k], "0." + std::to_string(k + 1) + "1");
        real("levelT[" + std::to_string(k) + "]", s.levelT[k], std::to_string(k + 1) + ".5");
    }
    s.initPolarity = 1.0f;
    // A selection is compared by its position, here 1, so the text stays empty even though the
    // member is a float.
    shown["initPolarity"] = {K::Selection, "", 1};
    s.sensIndex = 2;
    shown["sensIndex"] = {K::Selection, "", 2};
    return shown;
}

// The ids are listed in element order, starting at index 0, and do not simply count up: levelE[0]
// is on 1076 while levelT[0] is on 1072. Sorting a list would tie elements to the wrong boxes.
const std::string kSteps =
    Elements("levelE", 0, {1076, 1077, 1080, 1084, 1088, 1092, 1094, 1097, 1099, 1101, 1103, 1105}) +
    Elements("levelT", 0, {1072, 1075, 1081, 1085, 1089, 1093, 1096, 1098, 1100, 1102, 1104, 1106});
// Shared by ids 15 and 43. The two currents are crossed against the numeric order, current1 on 450
// and current2 on 449.
const std::string kChronopotentiometry =
    "current1@450 current2@449 highE@149 highEHoldTime@1550 lowE@150 lowEHoldTime@1551 levelT[1]@525 levelT[0]@524 "
    "initPolarity@377 segments@128 sampleInterval@138";

// Built from the two strings above, which must stay defined before it: objects in one source file
// are initialised in order of definition. The rows are not sorted by id, so they are searched and
// not indexed. The dialog column holds a function, called when the id is needed.
const std::vector<RoutingRow> kWaRows = {
    {0, &TemplateOf<CCvWa>,
     "initE@134 highE@149 lowE@150 scanRate@137 segments@128 sampleInterval@138 initPolarity@436 sensIndex@321"},
    {1, &TemplateOf<CLsvWa>, "initE@134 finalE@135 scanRate@137 sampleInterval@138 sensIndex@321"},
    {11, &TemplateOf<CItWa>, "initE@134 runTime@158 sampleInterval@138 sensIndex@321"},
    {15, &TemplateOf<CCpWa>, kChronopotentiometry},
    {43, &TemplateOf<CCpWa>, kChronopotentiometry},
    {26, &TemplateOf<COcptWa>, "runTime@158 sampleInterval@138 highE@149 lowE@150"},
    {29, &TemplateOf<CStepWa>, kSteps + " segments@128 sampleInterval@1095 sensIndex@321"},
    {32, &TemplateOf<CCpcsWa>, kSteps + " segments@128 sampleInterval@1095 highE@149 lowE@150"},
};

// The flags of the channels are process-wide: every test leaves them as it found them.
class ParamWa : public ::testing::Test {
protected:
    // GoogleTest also runs this after a fatal assertion has ended a test early, so the next test
    // starts without leftover scripts or flags.
    void TearDown() override
    {
        ResetChannelRunFlags();
        TestDialogs().Reset();
    }
};

TEST_F(ParamWa, EveryDialogShowsTheSetTicksTheEditedChannelAndCancelWritesNothing)
{
    // Channel k has its box at 1744 + k, so current channel 3 must come up ticked at 1747 and
    // channel 0 unticked at 1744. Ticking 1748 before the cancel gives the edit something that it
    // must throw away.
    for (const RoutingRow& row : kWaRows) {
        CParamWa set;
        const auto shown = FillDistinct(set);
        set.technique = row.technique;
        set.currentChannel = 3;
        // Taken after the last assignment, so the comparison further down sees just what the edit
        // itself changed.
        const CParamWa before = set;
        TestDialogs().Script(row.dialog(),
                             HeadlessDialogScript()
                                 .Run([&](plat::Dialog& d) { seriestest::ExpectShown(d, shown, row.members); })
                                 .ExpectCheck(1747, 1)
                                 .ExpectCheck(1744, 0)
                                 .Click(1748)
                                 .PressCancel());
        EXPECT_EQ(set.EditParameters(), 0) << row.technique;
        EXPECT_TRUE(set == before) << row.technique;
        // The next row scripts another dialog and has to start from an empty record.
        TestDialogs().Reset();
    }
}

TEST_F(ParamWa, RoutingForEveryIdAndNoIndexBecomesAValue)
{
    seriestest::PermissiveUi ui;
    // The range runs past both ends of the known ids, so negative and unknown ids are covered too.
    // Those open nothing and still return 1.
    for (int technique = -2; technique <= 46; ++technique) {
        TestDialogs().Reset();
        CParamWa set;
        set.technique = technique;
        set.sensIndex = 0;
        const RoutingRow* row = multitest::RowOf(kWaRows, technique);
        const int expected = row == nullptr ? 0 : row->dialog();
        if (expected != 0) {
            // Closing with -1, without pressing OK, counts as accepted: the edit below still
            // returns 1.
            TestDialogs().Script(expected, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
        }
        EXPECT_EQ(set.EditParameters(), 1) << technique;
        if (expected == 0) {
            EXPECT_TRUE(TestDialogs().Runs().empty()) << technique;
        } else {
            // Fatal on purpose, because the next line indexes the first run.
            ASSERT_EQ(TestDialogs().Runs().size(), 1u) << technique;
            EXPECT_EQ(TestDialogs().Runs()[0].dialogId, expected) << technique;
        }
        // Index 0 stands for 0.1 on this set's ladder, so a conversion from index to value would
        // show up here. The default 1e-6 staying in place proves that the edit makes none.
        EXPECT_EQ(set.sensitivity, 1e-6f) << technique;
    }
}

// Editing channel 3 with channel 5 ticked as well fills slots 2 and 4 and leaves the others.
TEST_F(ParamWa, TheTickedChannelsReceiveTheParametersAndTheNames)
{
    // Slots count from 0: current channel 2 ticks its own box and the click on 1748 adds channel
    // 4, so the mask ends as 1 at positions 2 and 4.
    CParamWa set;
    set.technique = 43;
    set.currentChannel = 2;
    set.current1 = 0.002f;
    set.levelT[0] = 12.0f;
    set.levelT[1] = 8.0f;
    set.sensIndex = 6;
    set.sampleInterval = 1.0f;
    // With mode 1, technique 43 clears the hold times and raises a box during normalisation.
    set.currentSwitchMode = 0;
    // Three markers for the copy: the old text of a ticked slot must be emptied, the name in an
    // unticked slot must survive, and the reserved word must survive even though its slot is
    // written.
    set.slotText[2] = "old";
    set.slotShortName[0] = "untouched";
    set.slotReserved[2] = 7;
    TestDialogs().Script(TemplateOf<CCpWa>(), HeadlessDialogScript().Click(1748).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.applyToChannel, (std::array<std::int32_t, 8>{0, 0, 1, 0, 1, 0, 0, 0}));
    for (const std::size_t k : {2u, 4u}) {
        EXPECT_EQ(set.slotShortName[k], "CP") << k;
        EXPECT_EQ(set.slotLongName[k], "Chronopotentiometry") << k;
        EXPECT_EQ(set.slotText[k], "") << k;
        EXPECT_EQ(set.slotTechnique[k], 43) << k;
        EXPECT_EQ(set.slotSensIndex[k], 6) << k;
        EXPECT_EQ(set.slotCurrent1[k], 0.002f) << k;
        // Compared with the set as it stands after the edit, so the slots must hold the same
        // values that the set ended up with.
        EXPECT_EQ(set.slotLevelT[k], set.levelT) << k;
        EXPECT_EQ(set.slotSegments[k], set.segments) << k;
    }
    EXPECT_EQ(set.slotReserved[2], 7);
    EXPECT_EQ(set.slotShortName[0], "untouched");
    for (const std::size_t k : {0u, 1u, 3u, 5u, 6u, 7u}) {
        EXPECT_EQ(set.slotTechnique[k], 0) << k;
        EXPECT_EQ(set.slotLongName[k], "") << k;
    }
}

// A channel running elsewhere shows indeterminate; it comes back so and its slot is skipped.
TEST_F(ParamWa, AnUnavailableChannelIsNeverWritten)
{
    // The flag array is process-wide. The fixture puts it back after the test.
    g_channelUnavailable[4] = 1;
    CParamWa set;
    set.technique = 1;
    set.scanRate = 0.001f;
    set.currentChannel = 2;
    TestDialogs().Script(TemplateOf<CLsvWa>(), HeadlessDialogScript().ExpectCheck(1748, 2).PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    // State 2 is neither ticked nor clear. The copy must not take just any nonzero state as
    // ticked, or slot 4 would receive the LSV name.
    EXPECT_EQ(set.applyToChannel[4], 2);
    EXPECT_EQ(set.slotShortName[4], "");
    EXPECT_EQ(set.slotShortName[2], "LSV");
}

TEST_F(ParamWa, ChannelsOutsideTheSlotsChangeNothing)
{
    CParamWa set;
    set.initE = 0.5f;
    const CParamWa before = set;
    // 8 is one past the last slot and -1 one before the first. Both calls must return without
    // writing, whereas 7, the last valid slot, is filled.
    set.CopyToChannelSlot(8);
    set.CopyToChannelSlot(-1);
    EXPECT_TRUE(set == before);
    set.CopyToChannelSlot(7);
    EXPECT_EQ(set.slotInitE[7], 0.5f);
    // The technique was never set, so the name also shows that a fresh set starts as CV.
    EXPECT_EQ(set.slotShortName[7], "CV");

    // A current channel outside 0 .. 7 ticks no box and stays as it is.
    CParamWa odd;
    odd.technique = 11;
    odd.sampleInterval = 1.0f;
    odd.currentChannel = 9;
    TestDialogs().Script(TemplateOf<CItWa>(), HeadlessDialogScript()
                                                  .Run([](plat::Dialog& d) {
                                                      for (int box = 1744; box <= 1751; ++box) {
                                                          EXPECT_EQ(d.Check(box), 0) << box;
                                                      }
                                                  })
                                                  .PressOk());
    EXPECT_EQ(odd.EditParameters(), 1);
    EXPECT_EQ(odd.currentChannel, 9);
    EXPECT_EQ(odd.applyToChannel, (std::array<std::int32_t, 8>{}));

    // An id the name table does not know leaves both names empty.
    CParamWa unknown;
    unknown.technique = 60;
    unknown.CopyToChannelSlot(1);
    EXPECT_EQ(unknown.slotShortName[1], "");
    EXPECT_EQ(unknown.slotTechnique[1], 60);
}

TEST_F(ParamWa, CountsGoInWithTheirSmallAddends)
{
    // Plain truncation would show 2 in both dialogs. 2.995 needs an addend of about 0.005 to reach
    // 3, and 2.9995 one of about 0.0005. Both dialogs are cancelled because only the value going
    // in is of interest.
    CParamWa cv;
    cv.segments = 2.995f;
    cv.sampleInterval = 0.001f;
    TestDialogs().Script(TemplateOf<CCvWa>(), HeadlessDialogScript().ExpectText(128, "3").PressCancel());
    EXPECT_EQ(cv.EditParameters(), 0);
    CParamWa cp;
    cp.technique = 15;
    cp.segments = 2.9995f;
    TestDialogs().Script(TemplateOf<CCpWa>(), HeadlessDialogScript().ExpectText(128, "3").PressCancel());
    EXPECT_EQ(cp.EditParameters(), 0);
}

// ---- Normaliser.

CParamWa Normalised(int technique, void (*fill)(CParamWa&))
{
    // Runs the normaliser alone, with no dialog. The fill is a plain function pointer, so a lambda
    // passed here cannot capture anything. It runs after the technique is set and before the
    // rules.
    CParamWa set;
    set.technique = technique;
    fill(set);
    set.NormalizeParameters();
    return set;
}

TEST_F(ParamWa, SweepSampleIntervalAtLeastAFifthSecondPerPoint)
{
    const CParamWa slow = Normalised(0, [](CParamWa& s) {
        s.scanRate = 0.001f;
        s.sampleInterval = 0.0001f;
    });
    EXPECT_EQ(slow.sampleInterval, 0.0f);  // 0.0002 V, then 0.2 + 0.49 truncates to 0
    // A point must take at least 0.2 s, and at 0.1 V/s that is 0.02 V, so 2.6 mV is raised to 20
    // mV.
    const CParamWa fast = Normalised(0, [](CParamWa& s) {
        s.scanRate = 0.1f;
        s.sampleInterval = 0.0026f;
    });
    EXPECT_EQ(fast.sampleInterval, OnGrid(20, 0.001f));  // 0.1 / 5
    // Here the lower limit is 0.02 mV and does not bite. Only the grid acts: 2.6 + 0.49 = 3.09
    // truncates to 3 mV.
    const CParamWa dense = Normalised(0, [](CParamWa& s) {
        s.scanRate = 0.0001f;
        s.sampleInterval = 0.0026f;
    });
    EXPECT_EQ(dense.sampleInterval, OnGrid(3, 0.001f));
    // An exact half goes down: 2.5 + 0.49 = 2.99 truncates to 2 mV.
    EXPECT_EQ(Normalised(1, [](CParamWa& s) { s.sampleInterval = 0.0025f; }).sampleInterval, OnGrid(2, 0.001f));
}

TEST_F(ParamWa, StepTimesWithOneBoxCarryingTheLastCode)
{
    // One run of the step rules: the first three durations before and after, and the boxes
    // expected in order. The list never holds more than one text, however many steps were
    // corrected.
    struct Case {
        int technique;
        float interval;
        std::array<float, 3> times;
        std::array<float, 3> expected;
        std::vector<std::string> boxes;
    };
    const std::string tooShort = "Minimum valid step should be 1 second. It resets to zero if less than 1 second.";
    const std::string fewPoints = "At least 5 points are needed for a step. Step widths are automatically adjusted.";
    // At an interval of 0.4 s five points take 2 s, so 1.5 s is raised to 2 s and 0.5 s is reset
    // to 0. The third and fourth cases hold the same two faults in opposite order, and the box
    // follows the later one. A duration that is already 0 raises nothing, or the second case would
    // end with the other text. The expected 2 s is computed in double and then narrowed, because
    // the comparison is exact.
    const Case cases[] = {
        {29, 0.2f, {0.5f, 2.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {tooShort}},
        {29, 0.4f, {1.5f, 3.0f, 0.0f}, {static_cast<float>(5.0 * static_cast<double>(0.4f)), 3.0f, 0.0f}, {fewPoints}},
        {32, 0.4f, {1.5f, 0.5f, 0.0f}, {static_cast<float>(5.0 * static_cast<double>(0.4f)), 0.0f, 0.0f}, {tooShort}},
        {32, 0.4f, {0.5f, 1.5f, 0.0f}, {0.0f, static_cast<float>(5.0 * static_cast<double>(0.4f)), 0.0f}, {fewPoints}},
        {29, 0.2f, {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, {}},
    };
    for (const Case& c : cases) {
        multitest::BoxWatcher boxes;
        CParamWa set;
        set.technique = c.technique;
        set.sampleInterval = c.interval;
        // Clears the default durations, so that the three copied ones alone decide which box
        // appears.
        set.levelT = {};
        std::copy(c.times.begin(), c.times.end(), set.levelT.begin());
        set.NormalizeParameters();
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(set.levelT[k], c.expected[k]) << c.technique << " " << c.times[k];
        }
        EXPECT_EQ(boxes.texts, c.boxes) << c.technique;
    }
}

TEST_F(ParamWa, HoldTimesOnlyWithPotentialPriority)
{
    // Must exist before the first call, as it collects the boxes of all three normalisations
    // below.
    multitest::BoxWatcher boxes;
    const auto fill = [](CParamWa& s) {
        s.currentSwitchMode = 1;
        s.highEHoldTime = 10.0f;
        s.initE = 0.2f;
        s.finalE = -0.3f;
        s.highE = -1.0f;
        s.lowE = 1.0f;
    };
    // The same fill goes through two ids. Id 43 drops the hold times with a box and swaps the
    // reversed limits. Id 15 keeps the hold time and replaces the limits by 0.2 and -0.3, taken
    // from initE and finalE.
    const CParamWa series = Normalised(43, fill);
    EXPECT_EQ(series.highEHoldTime, 0.0f);
    EXPECT_EQ(series.lowEHoldTime, 0.0f);
    EXPECT_EQ(series.highE, 1.0f);  // the limits in order
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"No potential hold if polarity change is time priority."}));
    const CParamWa plain = Normalised(15, fill);
    EXPECT_EQ(plain.highEHoldTime, 10.0f);
    EXPECT_EQ(plain.highE, OnGrid(200, 0.001f));  // the window from the initial and final potentials
    EXPECT_EQ(plain.lowE, OnGrid(-300, 0.001f));
    // Still one box, so the pass for id 15 was silent.
    EXPECT_EQ(boxes.texts.size(), 1u);
    const CParamWa potential = Normalised(43, [](CParamWa& s) {
        s.highEHoldTime = 10.0f;
        s.lowEHoldTime = 3.0f;
    });
    EXPECT_EQ(potential.lowEHoldTime, 3.0f);
}

TEST_F(ParamWa, TimeBasesOnTheFifthSecond)
{
    struct Case {
        float interval;
        float runTime;
        float intervalAfter;
        float runTimeAfter;
    };
    // Intervals go to steps of 0.2 s with halves going down: 0.5 s is 2.5 steps and becomes 2, 0.1
    // s becomes 0. Run times go to whole seconds with just a small margin: 10.95 becomes 11, but
    // 0.85 drops to 0 instead of rounding to 1.
    const Case cases[] = {
        {0.5f, 10.95f, OnGrid(2, 0.2f), 11.0f},
        {0.1f, 400.0f, 0.0f, 400.0f},
        {0.7f, 0.85f, OnGrid(3, 0.2f), 0.0f},
    };
    for (const Case& c : cases) {
        for (const int technique : {11, 26, 15}) {
            CParamWa set;
            set.technique = technique;
            set.sampleInterval = c.interval;
            set.runTime = c.runTime;
            set.NormalizeParameters();
            EXPECT_EQ(set.sampleInterval, c.intervalAfter) << technique << " " << c.interval;
            EXPECT_EQ(set.runTime, c.runTimeAfter) << technique << " " << c.runTime;
        }
    }
}

TEST_F(ParamWa, MappersSnapUpOnTheirOwnLadder)
{
    // The position in this list is the index. A value equal to a rung must keep that rung and must
    // not climb to the next one.
    const std::array<float, 12> rungs = {0.1f,  0.01f, 1e-3f, 1e-4f,  1e-5f,  1e-6f,
                                         1e-7f, 1e-8f, 1e-9f, 1e-10f, 1e-11f, 1e-12f};
    for (std::size_t k = 0; k < rungs.size(); ++k) {
        CParamWa set;
        set.sensitivity = rungs[k];
        set.sensitivity2 = rungs[k];
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, static_cast<int>(k));
        EXPECT_EQ(set.sens2Index, static_cast<int>(k));
        EXPECT_EQ(set.sensitivity, rungs[k]);
    }
    CParamWa set;
    set.sensitivity = 0.05f;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensIndex, 0);
    EXPECT_EQ(set.sensitivity, 0.1f);
    // Only one per cent above 0.01 and still sent up to 0.1, so the choice is the next rung up and
    // not the nearest.
    set.sensitivity = 0.0101f;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensIndex, 0);
    // Below the last rung nothing is snapped: the value stays and does not become 1e-12.
    set.sensitivity = 1e-13f;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensitivity, 1e-13f);
}

TEST_F(ParamWa, DefaultsAndWarningTexts)
{
    const CParamWa set;
    EXPECT_EQ(set.sensIndex, 4);
    EXPECT_EQ(set.sensitivity, 1e-6f);
    EXPECT_EQ(set.sweepSegments, 1.0f);
    EXPECT_EQ(set.reserved3[9], 4096);
    EXPECT_EQ(set.reserved9[14], 100000.0f);
    EXPECT_EQ(set.slotShortName[7], "");
    multitest::BoxWatcher boxes;
    CParamWa warn;
    // Codes 0 and 4 have no text of their own, yet each still opens a box, an empty one.
    for (const int code : {0, 1, 4}) {
        warn.ShowParamWarning(code);
    }
    EXPECT_EQ(boxes.texts,
              (std::vector<std::string>{"", "No potential hold if polarity change is time priority.", ""}));
}

}  // namespace
