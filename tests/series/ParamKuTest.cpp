/*
 * Checks CParamKu from outside by editing it through scripted headless dialogs and comparing the
 * members afterwards. The table kKuRows says which dialog template a technique opens and which
 * controls show which members; RowOf and DialogOf read it, and EditAsIs uses them to accept an
 * edit with the values unchanged. A script has to be registered for the template before
 * EditParameters runs, and message results have to be queued before the edit that raises the
 * boxes. The dialog and message records are shared between edits, so loops that compare whole
 * records reset them first. An accepted edit returns 1, derives the sensitivities from their
 * indexes and normalises the members, while a cancelled one returns 0 and changes nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "series/ParamKu.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

namespace {

using plat::HeadlessDialogScript;
using seriestest::OnGrid;
using seriestest::SameBits;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The expected routing of series Ku: technique, template of the one-channel dialog,
// of the two-channel dialog, the members with their controls, and the two-channel additions.
struct KuRow {
    int technique;
    int oneChannel;
    // Equal to oneChannel where a technique has a single template; the tests take that equality to
    // mean that the channel switch has no effect on the dialog.
    int twoChannels;
    // Space-separated member@control pairs, the form handed to seriestest::ExpectShown.
    const char* members;
    // Appended to members when the two-channel template is open; empty when both templates are the
    // same.
    const char* additions;
};

// Shared by the techniques whose two-channel dialog has the full second-electrode group. Technique
// 4 has no e2Scan control and technique 11 has i2On in its place, so these two rows spell out
// their own lists.
constexpr const char* kElectrode2 = "e2On@521 e2Scan@538 levelE[1]@522 sens2Index@510";

// One row for each technique with a dialog. RowOf stops at the first match, so an id must not
// appear twice, and an id left out is taken to have no dialog. MatrixEntry holds the same split
// separately and has to be changed together with this table.
const KuRow kKuRows[] = {
    {0, 188, 189,
     "initE@134 highE@149 lowE@150 scanRate@137 sampleInterval@138 quietTime@139 sweepSegments@128 sensIndex@321 "
     "initPolarity@436 completeCycles@1069",
     kElectrode2},
    {1, 205, 206, "initE@134 finalE@135 scanRate@137 sampleInterval@138 quietTime@139 sensIndex@321", kElectrode2},
    {4, 183, 370,
     "initE@134 highE@149 lowE@150 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321 "
     "initPolarity@436",
     "e2On@521 levelE[1]@522 sens2Index@510"},
    {5, 184, 184, "initE@134 finalE@135 sweepSegments@128 sampleInterval@138 pulseWidth@152 quietTime@139 sensIndex@321",
     ""},
    {6, 197, 198, "initE@134 finalE@135 incrE@153 amplitude@154 pulseWidth@152 pulsePeriod@156 quietTime@139 sensIndex@321",
     kElectrode2},
    {7, 208, 209, "initE@134 finalE@135 incrE@153 pulseWidth@152 pulsePeriod@156 quietTime@139 sensIndex@321",
     kElectrode2},
    {8, 215, 216, "initE@134 finalE@135 incrE@153 amplitude@154 frequency@157 quietTime@139 sensIndex@321", kElectrode2},
    {11, 202, 203,
     "initE@134 sampleInterval@138 runTime@158 quietTime@139 sensIndex@321 scalesDuringRun@377 externalTrigger@450",
     "e2On@521 i2On@523 levelE[1]@522 sens2Index@510"},
    {12, 181, 181, "initE@134 sampleInterval@138 endCurrentRatio@477 preelectrolysisE@503 holdTime@504 sensIndex@321",
     ""},
    {16, 211, 211, "depositionE@456 finalE@135 depositionTime@457 sampleInterval@138 quietTime@139", ""},
    {18, 195, 195,
     "initE@134 levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 runTime@158 "
     "quietTime@139 sensIndex@321 scalesDuringRun@377 externalTrigger@450",
     ""},
    {19, 218, 218,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelT[0]@524 levelT[1]@525 levelT[2]@526 incrE@153 initE@134 "
     "finalE@135 runTime@158 quietTime@139 sensIndex@321 scalesDuringRun@377 externalTrigger@450",
     ""},
    {20, 192, 192,
     "levelE[0]@531 levelE[1]@522 levelE[2]@535 levelE[3]@532 levelE[4]@523 levelE[5]@536 levelT[0]@524 "
     "levelT[1]@525 levelT[2]@526 levelT[3]@527 levelT[4]@528 levelT[5]@529 initE@134 runTime@158 quietTime@139 "
     "sensIndex@321 scalesDuringRun@377 externalTrigger@450",
     ""},
    {26, 341, 341, "runTime@158 highE@149 lowE@150", ""},
};

// Linear search of kKuRows. Null is a normal answer, for an id without a dialog, and the caller
// has to test for it.
const KuRow* RowOf(int technique)
{
    for (const KuRow& row : kKuRows) {
        if (row.technique == technique) {
            return &row;
        }
    }
    return nullptr;
}

// The template a set opens, 0 for none.
int DialogOf(const CParamKu& set)
{
    // Any nonzero twoChannel counts as two channels, so 5 and -1 pick the same template as 1. For
    // example, technique 6 gives 197 with 0 and 198 with -1.
    const KuRow* row = RowOf(set.technique);
    return row == nullptr ? 0 : set.twoChannel != 0 ? row->twoChannels : row->oneChannel;
}

// Edits with the set's dialog given up (-1): its members, as copied in, come back as after OK.
int EditAsIs(CParamKu& set)
{
    // The script has to be in place before EditParameters opens the dialog. An id without a dialog
    // gets no script, and the edit then goes straight to conversion and normalisation.
    if (const int dialog = DialogOf(set); dialog != 0) {
        TestDialogs().Script(dialog, HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
    }
    return set.EditParameters();
}

// Joins caption and text in the order the boxes appeared, so that one string comparison covers
// both parts and a whole vector comparison also covers the number and order of boxes.
std::vector<std::string> BoxTexts()
{
    std::vector<std::string> texts;
    for (const plat::MessageRequest& box : TestUi().Messages()) {
        texts.push_back(box.caption + ": " + box.text);
    }
    return texts;
}

// ---- Routing.

TEST(ParamKuEdit, EveryDialogOpensWithTheSetsValuesAndCancelLeavesEveryBit)
{
    // Each row is opened with both channel settings, including the rows with a single template,
    // where the second pass must show the same dialog again.
    for (const KuRow& row : kKuRows) {
        for (const int twoChannel : {0, 1}) {
            CParamKu set;
            // Fills the members and returns what each control should show for them. A member
            // changed by hand afterwards needs its entry in shown changed too, as the next lines
            // do for the trigger and the scales.
            auto shown = seriestest::FillDistinct(set);
            set.externalTrigger = 1;
            shown["externalTrigger"] = {seriestest::Shown::Kind::Check, "1", 1};
            shown["scalesDuringRun"].position = 1;  // 2 scales: the combo's second entry
            // Technique and channel switch are set after the fill so that the row's own values are
            // the ones in force.
            set.technique = row.technique;
            set.twoChannel = twoChannel;
            // If a cancelled edit derived the sensitivity from its index after all, this value
            // would be replaced and the bit comparison below would fail.
            set.sensitivity = 0.5f;  // disagrees with its index
            // Taken after the last assignment, since the comparison covers the whole set.
            const CParamKu before = set;
            // With one shared template the switch adds no controls, so only the base list is
            // expected even when twoChannel is 1.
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

TEST(ParamKuEdit, CancelLeavesThePotentialsUnroundedAndTheSensitivityUnderived)
{
    CParamKu set;
    set.initE = 0.1234f;
    set.highE = 0.5f;
    set.lowE = -0.1236f;
    set.quietTime = 2.05f;
    // Control 137 is the scan rate. The typed 0.2 has to be dropped with the dialog, so the member
    // is still 0.1 afterwards.
    TestDialogs().Script(188, HeadlessDialogScript().SetText(137, "0.2").PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.initE, 0.1234f);
    EXPECT_EQ(set.lowE, -0.1236f);
    EXPECT_EQ(set.quietTime, 2.05f);
    EXPECT_EQ(set.scanRate, 0.1f);
    EXPECT_EQ(set.sensIndex, 4);
    // Index 4 stands for 5e-5, so the untouched 1e-6 shows that the index was not converted.
    EXPECT_EQ(set.sensitivity, 1e-6f);
}

// Which ids have a case, read from the series-by-technique matrix: one dialog (1) or a one- and a
// two-channel dialog (2); every other id has none.
int MatrixEntry(int technique)
{
    // Kept apart from kKuRows on purpose of comparison: the scripts come from that table, the
    // expected number of templates from here, and the test below fails if the two disagree.
    switch (technique) {
    case 0: case 1: case 4: case 6: case 7: case 8: case 11:
        return 2;
    case 5: case 12: case 16: case 18: case 19: case 20: case 26:
        return 1;
    default:
        return 0;
    }
}

TEST(ParamKuEdit, TheMatrixForEveryIdAndChannelSwitchThenConversionAndNormalisation)
{
    // The range starts below zero and runs through the gaps between the known ids, so ids without
    // a dialog are edited as well and must still be converted and normalised.
    for (int technique = -2; technique <= 46; ++technique) {
        std::vector<int> opened;
        // The one-channel setting comes first and three nonzero ones follow. The checks on opened
        // below depend on this order: entry 0 is the one-channel template, entries 1 to 3 the
        // two-channel one.
        for (const int twoChannel : {0, 1, 5, -1}) {
            // Clears the recorded runs, so that each edit adds just its own to opened. Without it
            // the earlier runs would be added again, and four edits would give 1+2+3+4 = 10
            // entries instead of 4.
            TestDialogs().Reset();
            CParamKu set;
            set.technique = technique;
            set.twoChannel = twoChannel;
            // Indexes 9 and 22 stand for 1e-6 and 5e-11, the last being the lowest rung. The quiet
            // time of 0.995 lies 0.05 of a step below 1.0 on the 0.1 s grid, near enough to go up.
            set.sensIndex = 9;
            set.sens2Index = 22;
            set.quietTime = 0.995f;
            EXPECT_EQ(EditAsIs(set), 1) << technique;
            for (const auto& run : TestDialogs().Runs()) {
                opened.push_back(run.dialogId);
            }
            EXPECT_EQ(set.sensitivity, 1e-6f) << technique;
            EXPECT_EQ(set.sensitivity2, 5e-11f) << technique;
            EXPECT_EQ(set.quietTime, 1.0f) << technique;
        }
        EXPECT_TRUE(TestUi().Messages().empty()) << technique;  // no box for an id without a case
        switch (MatrixEntry(technique)) {
        case 0:
            EXPECT_TRUE(opened.empty()) << technique;
            break;
        case 1:
            // ASSERT rather than EXPECT, because the next line reads opened[0], which does not
            // exist if no dialog was recorded.
            ASSERT_EQ(opened.size(), 4u) << technique;
            EXPECT_EQ(std::vector<int>(4, opened[0]), opened) << technique;
            break;
        default:
            ASSERT_EQ(opened.size(), 4u) << technique;
            EXPECT_NE(opened[0], opened[1]) << technique;
            // 5 and -1 must open the same template as 1.
            EXPECT_EQ(std::vector<int>(3, opened[1]), std::vector<int>(opened.begin() + 1, opened.end())) << technique;
            break;
        }
    }
}

TEST(ParamKuEdit, OneChannelDialogsLeaveTheSecondChannelAsTheCallerPutIt)
{
    // These are the techniques with separate one- and two-channel templates, edited here with
    // twoChannel at its default, so the second-channel controls are not on screen.
    for (const int technique : {0, 1, 4, 6, 7, 8, 11}) {
        CParamKu set;
        set.technique = technique;
        // The flags get values other than 0 and 1, so that an edit which rewrote them as plain
        // switches would be noticed.
        set.e2On = 7;
        set.i2On = 8;
        set.e2Scan = 9;
        set.levelE[1] = 0.4f;
        // The last index of the ladder is 22. Index 30 has no value to convert to, so both it and
        // the 0.25 in sensitivity2 have to stay as they are.
        set.sens2Index = 30;
        set.sensitivity2 = 0.25f;
        // With e2On and e2Scan nonzero the two-electrode limits apply. A width above 0.1 s and a
        // frequency below 20 Hz respect them, so no warning box is raised.
        set.pulseWidth = 0.2f;
        set.frequency = 10.0f;
        set.sampleInterval = 0.002f;
        EXPECT_EQ(EditAsIs(set), 1) << technique;
        EXPECT_EQ(set.e2On, 7);
        EXPECT_EQ(set.i2On, 8);
        EXPECT_EQ(set.e2Scan, 9);
        EXPECT_EQ(set.levelE[1], OnGrid(400, 0.001f));  // the level potentials are rounded all the same
        EXPECT_EQ(set.sens2Index, 30);
        EXPECT_EQ(set.sensitivity2, 0.25f);  // index outside the table
    }
}

TEST(ParamKuEdit, TheTwoChannelDialogsReturnTheSecondChannel)
{
    CParamKu set;
    // A negative switch also selects the two-channel template, 189.
    set.twoChannel = -1;
    TestDialogs().Script(189, HeadlessDialogScript()
                                  .ExpectSelection(321, 4)
                                  .ExpectSelection(510, 4)
                                  .Click(521)
                                  .SetText(522, "0.25")
                                  .Click(538)
                                  .Choose(510, 22)
                                  .SetText(128, "5")
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.e2On, 1);
    EXPECT_EQ(set.e2Scan, 1);
    EXPECT_EQ(set.levelE[1], OnGrid(250, 0.001f));
    EXPECT_EQ(set.sens2Index, 22);
    EXPECT_EQ(set.sensitivity2, 5e-11f);
    EXPECT_EQ(set.sweepSegments, 5.0f);
    // The dialog has a control for sweepSegments but none for segments, which takes over the
    // accepted count.
    EXPECT_EQ(set.segments, 5.0f);
    // The new set's index 4 stands for 5e-5 A/V, not the 1e-6 it started with.
    EXPECT_EQ(set.sensitivity, 5e-5f);
}

TEST(ParamKuEdit, TheItDialogsCarryTheIntervalTheScalesAndI2On)
{
    CParamKu set;
    set.technique = 11;
    set.twoChannel = 1;
    // A marker value: after an accepted edit this member has to equal the sample interval from the
    // dialog, so 7 must be gone.
    set.sampleIntervalUsed = 7.0f;
    // The combo position is the number of scales less one: 3 scales show as entry 2, and choosing
    // entry 0 below gives 1 scale.
    set.scalesDuringRun = 3;
    TestDialogs().Script(203, HeadlessDialogScript()
                                  .ExpectSelection(377, 2)
                                  .SetText(138, "0.2")
                                  .Choose(377, 0)
                                  .Click(523)
                                  .Click(450)
                                  .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sampleInterval, 0.2f);
    EXPECT_EQ(set.sampleIntervalUsed, 0.2f);
    EXPECT_EQ(set.scalesDuringRun, 1);
    EXPECT_EQ(set.i2On, 1);
    EXPECT_EQ(set.externalTrigger, 1);
}

TEST(ParamKuEdit, CountsAndThePolarityComeBackTruncated)
{
    CParamKu set;
    set.technique = 4;
    // The count is cut, not rounded, so 2.7 becomes 2, and the 9 in segments is replaced by that
    // same 2.
    set.sweepSegments = 2.7f;
    set.initPolarity = -0.5f;
    set.segments = 9.0f;
    EXPECT_EQ(EditAsIs(set), 1);
    EXPECT_EQ(set.sweepSegments, 2.0f);
    EXPECT_EQ(set.segments, 2.0f);
    // The window rule decides the polarity from where the initial potential lies (0 = highE = lowE).
    EXPECT_EQ(set.initPolarity, 0.0f);
}

TEST(ParamKu, DefaultsAndTheFirstAcceptedEditDerivingTheSensitivity)
{
    const CParamKu fresh;
    EXPECT_EQ(fresh.sensIndex, 4);
    EXPECT_EQ(fresh.sensitivity, 1e-6f);
    EXPECT_EQ(fresh.scalesDuringRun, 3);
    EXPECT_EQ(fresh.sampleWidth, 0.0167f);
    EXPECT_EQ(fresh.spareFloat, 0.5f);
    EXPECT_EQ(fresh.levelT[5], 100.0f);
    EXPECT_EQ(fresh.cycleCounts[1], 5.0f);
    CParamKu set;
    // Technique 30 has no dialog, so EditParameters accepts at once without a script. Both indexes
    // start at 4, and the values derived from them are 5e-5.
    set.technique = 30;
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.sensitivity, 5e-5f);
    EXPECT_EQ(set.sensitivity2, 5e-5f);
}

// ---- Normalisation, through the edit with the dialog's values as the set held them.

struct NormaliseCase {
    const char* name;
    // Works on a freshly constructed set. A case that assigns no technique therefore runs with the
    // default one, technique 0.
    void (*arrange)(CParamKu&);
    void (*check)(const CParamKu&);
    // The expected boxes in order, each as caption, colon and text. The length is also the number
    // of Ok answers to queue and of beeps to expect.
    std::vector<std::string> boxes;
};

constexpr const char* kPulseBox = "Warning: Minimum 0.1 sec pulse width for two channel measurement.";
constexpr const char* kFrequencyBox = "Warning: Maximum 20 Hz for two channel measurement.";

// Each entry arranges a set, has it accepted unchanged through EditAsIs, and checks what
// normalisation made of it. A rule and its boundary often sit in neighbouring entries, so read
// them together before changing an expectation.
const NormaliseCase kNormaliseCases[] = {
    {"potentials and quiet time",
     [](CParamKu& s) {
         s.technique = 18;
         s.initE = 0.1234f;
         // Potentials go to the nearest millivolt step, with halves away from zero: 0.0005 becomes
         // one step and -0.0005 minus one, while 0.1234 becomes 123 steps and -0.1236 becomes
         // -124.
         s.levelE = {0.1234f, -0.1236f, 0.0005f, -0.0005f, 2.0f, -2.0f};
         s.quietTime = 2.095f;
     },
     [](const CParamKu& s) {
         // OnGrid builds the expected float from a count and a step, here 123 steps of 0.001,
         // which allows an exact comparison instead of one with a tolerance.
         EXPECT_EQ(s.initE, OnGrid(123, 0.001f));
         EXPECT_EQ(s.levelE, (std::array<float, 6>{OnGrid(123, 0.001f), OnGrid(-124, 0.001f), OnGrid(1, 0.001f),
                                                    OnGrid(-1, 0.001f), OnGrid(2000, 0.001f), OnGrid(-2000, 0.001f)}));
         // 2.095 s is 20.95 steps and goes up to 21, whereas the 2.05 s of the next entry is 20.5
         // steps and drops to 20. The quiet time is thus cut down unless it is very close to the
         // next step.
         EXPECT_EQ(s.quietTime, OnGrid(21, 0.1f));
     },
     {}},
    {"quiet time 2.05", [](CParamKu& s) { s.technique = 26; s.quietTime = 2.05f; },
     [](const CParamKu& s) { EXPECT_EQ(s.quietTime, 2.0f); }, {}},
    {"negative quiet time", [](CParamKu& s) { s.technique = 26; s.quietTime = -0.05f; },
     [](const CParamKu& s) { EXPECT_EQ(s.quietTime, 0.0f); }, {}},
    {"DPV with a leftover e2On: the width floor, then the period",
     [](CParamKu& s) {
         s.technique = 6;
         // twoChannel is left alone here: the 0.1 s minimum follows from the electrode flag, not
         // from the channel switch.
         s.e2On = 1;
         s.pulseWidth = 0.05f;
         // Raising the width from 0.05 to 0.1 s must also bring the period to 0.2 s, twice the
         // width. If the period stayed at 0.1 s, the halving rule seen in the 0.15 s entry would
         // pull the width back to 0.05 s. The other bound, 0.1 + 0.0167 + 0.0025 = 0.1192 s, is
         // already met.
         s.pulsePeriod = 0.1f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.pulseWidth, OnGrid(100, 0.001f));
         EXPECT_EQ(s.pulsePeriod, OnGrid(200, 0.001f));
         EXPECT_EQ(s.sampleWidth, 0.0167f);
         EXPECT_GE(s.pulsePeriod, 2.0f * s.pulseWidth);
         EXPECT_GE(s.pulsePeriod, s.pulseWidth + s.sampleWidth + 0.0025f);
     },
     {kPulseBox}},
    {"NPV with e2Scan: a long period stays",
     [](CParamKu& s) {
         s.technique = 7;
         // e2Scan alone brings in the minimum width just as e2On does. The period of 0.5 s already
         // exceeds twice the raised width and is kept.
         s.e2Scan = 1;
         s.pulseWidth = 0.02f;
         s.pulsePeriod = 0.5f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.pulseWidth, OnGrid(100, 0.001f));
         EXPECT_EQ(s.pulsePeriod, OnGrid(500, 0.001f));
     },
     {kPulseBox}},
    {"DPV 0.1 s with 0.15 s: no box, the width halves the period",
     [](CParamKu& s) {
         s.technique = 6;
         s.e2On = 1;
         // Exactly 0.1 s meets the minimum, so there is no box. The width must still fit twice
         // into the period, and here it is the width that gives way: 0.15 / 2 = 0.075 s.
         s.pulseWidth = 0.1f;
         s.pulsePeriod = 0.15f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.pulsePeriod, OnGrid(150, 0.001f));
         // The halving is done in double and then narrowed, so that the expected float matches bit
         // for bit; the next line states the same value readably.
         EXPECT_EQ(s.pulseWidth, static_cast<float>(static_cast<double>(OnGrid(150, 0.001f)) / 2.0));
         EXPECT_FLOAT_EQ(s.pulseWidth, 0.075f);
         EXPECT_EQ(s.sampleWidth, 0.0167f);
     },
     {}},
    {"DPV without the second electrode: no limit",
     [](CParamKu& s) {
         s.technique = 6;
         // The channel switch without an electrode flag does not bring in the limit, so 0.05 s
         // stays and no box appears.
         s.twoChannel = 1;
         s.pulseWidth = 0.05f;
         s.pulsePeriod = 0.2f;
     },
     [](const CParamKu& s) { EXPECT_EQ(s.pulseWidth, OnGrid(50, 0.001f)); }, {}},
    {"SWV at 25 Hz with e2Scan", [](CParamKu& s) { s.technique = 8; s.e2Scan = 1; s.frequency = 25.0f; },
     [](const CParamKu& s) { EXPECT_EQ(s.frequency, 20.0f); }, {kFrequencyBox}},
    {"SWV at exactly 20 Hz", [](CParamKu& s) { s.technique = 8; s.e2On = 1; s.frequency = 20.0f; },
     [](const CParamKu& s) { EXPECT_EQ(s.frequency, 20.0f); }, {}},
    {"SWV grids: increment, width and period on 1 ms",
     [](CParamKu& s) {
         s.technique = 8;
         // These grids cut down instead of rounding to the nearest step: 4.9 steps become 4 and
         // 250.9 become 250. The period, at 99.95 steps, is close enough to the next one to reach
         // 100.
         s.incrE = 0.0049f;
         s.pulseWidth = 0.2509f;
         s.pulsePeriod = 0.09995f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.incrE, OnGrid(4, 0.001f));
         EXPECT_EQ(s.pulseWidth, OnGrid(250, 0.001f));
         EXPECT_EQ(s.pulsePeriod, OnGrid(100, 0.001f));  // within a tenth of a step below: up
     },
     {}},
    {"CV: the initial potential above the window",
     [](CParamKu& s) {
         // The window is widened to take in the initial potential, so highE rises from 0.8 to 1.0.
         // The initial potential then lies at the upper limit, which forces polarity 0 over the 1
         // set here.
         s.initE = 1.0f;
         s.highE = 0.8f;
         s.lowE = -0.2f;
         s.initPolarity = 1.0f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.highE, OnGrid(1000, 0.001f));
         EXPECT_EQ(s.lowE, OnGrid(-200, 0.001f));
         EXPECT_EQ(s.initPolarity, 0.0f);
     },
     {}},
    {"CV: limits swapped, the chosen polarity kept",
     [](CParamKu& s) {
         // After the swap the window runs from 0.2 to 0.8 and 0.3 lies strictly inside, so neither
         // limit dictates the polarity and the chosen one survives.
         s.initE = 0.3f;
         s.highE = 0.2f;
         s.lowE = 0.8f;
         s.initPolarity = 1.0f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.highE, OnGrid(800, 0.001f));
         EXPECT_EQ(s.lowE, OnGrid(200, 0.001f));
         EXPECT_EQ(s.initPolarity, 1.0f);
     },
     {}},
    {"CA: the initial potential at the low limit",
     [](CParamKu& s) {
         s.technique = 4;
         // An initial potential at the lower limit forces polarity 1, the counterpart of 0 at the
         // upper limit. When both limits coincide with it, the polarity is 0, as the truncation
         // test above shows.
         s.initE = -0.2f;
         s.highE = 0.5f;
         s.lowE = -0.2f;
     },
     [](const CParamKu& s) { EXPECT_EQ(s.initPolarity, 1.0f); }, {}},
    {"LSV window from initial and final",
     [](CParamKu& s) {
         s.technique = 1;
         // The dialog of this technique has no controls for the limits. They become the larger and
         // the smaller of initE and finalE, and since the sweep begins at the lower one the
         // polarity is 1.
         s.initE = -0.2f;
         s.finalE = 0.6f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.highE, OnGrid(600, 0.001f));
         EXPECT_EQ(s.lowE, OnGrid(-200, 0.001f));
         EXPECT_EQ(s.initPolarity, 1.0f);
     },
     {}},
    {"IT window from the initial and whatever final",
     [](CParamKu& s) {
         s.technique = 11;
         s.initE = 0.5f;
         // finalE has no control in this dialog either, yet the value it happens to hold still
         // sets one end of the window, here the lower.
         s.finalE = -0.3f;
         s.initPolarity = 1.0f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
         EXPECT_EQ(s.lowE, OnGrid(-300, 0.001f));
         EXPECT_EQ(s.initPolarity, 0.0f);
     },
     {}},
    {"OCPT limits in order",
     [](CParamKu& s) {
         s.technique = 26;
         // The reversed limits are exchanged, and the polarity comes back as it was given.
         s.highE = -0.5f;
         s.lowE = 0.5f;
         s.initPolarity = 1.0f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.highE, OnGrid(500, 0.001f));
         EXPECT_EQ(s.lowE, OnGrid(-500, 0.001f));
         EXPECT_EQ(s.initPolarity, 1.0f);
     },
     {}},
    {"CV sample interval 0.0015", [](CParamKu& s) { s.sampleInterval = 0.0015f; },
     [](const CParamKu& s) { EXPECT_EQ(s.sampleInterval, OnGrid(1, 0.001f)); }, {}},
    {"LSV sample interval 0.0016", [](CParamKu& s) { s.technique = 1; s.sampleInterval = 0.0016f; },
     [](const CParamKu& s) { EXPECT_EQ(s.sampleInterval, OnGrid(2, 0.001f)); }, {}},
    {"PSA sample interval 0.0016", [](CParamKu& s) { s.technique = 16; s.sampleInterval = 0.0016f; },
     [](const CParamKu& s) { EXPECT_EQ(s.sampleInterval, OnGrid(2, 0.001f)); }, {}},
    {"IT sample interval untouched", [](CParamKu& s) { s.technique = 11; s.sampleInterval = 0.0016f; },
     [](const CParamKu& s) { EXPECT_EQ(s.sampleInterval, 0.0016f); }, {}},
    {"BE 2.4 s and 0.44 s",
     [](CParamKu& s) {
         s.technique = 12;
         // This technique rounds to the nearest step, whole seconds for the hold time and 0.1 s
         // for the interval: 2.4 gives 2 and 0.44 gives 4 steps. The next entry takes values just
         // past the halves, where 2.6 gives 3 and 0.46 gives 5.
         s.holdTime = 2.4f;
         s.sampleInterval = 0.44f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.holdTime, 2.0f);
         EXPECT_EQ(s.sampleInterval, OnGrid(4, 0.1f));
     },
     {}},
    {"BE 2.6 s and 0.46 s",
     [](CParamKu& s) {
         s.technique = 12;
         s.holdTime = 2.6f;
         s.sampleInterval = 0.46f;
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.holdTime, 3.0f);
         EXPECT_EQ(s.sampleInterval, OnGrid(5, 0.1f));
     },
     {}},
    {"TPA increment -0.0047 and the spare floats",
     [](CParamKu& s) {
         s.technique = 19;
         // The cut goes towards zero for a negative increment as well, so -4.7 steps become -4,
         // not -5.
         s.incrE = -0.0047f;
         // Elements 3 and 4 are the ones affected: 0.0099 and -1 fall below the threshold and are
         // set to 0. The others hold the even smaller 0.001 and must keep it, which shows that the
         // rule does not spread over the whole table.
         s.spareFloats1 = {0.001f, 0.001f, 0.001f, 0.0099f, -1.0f, 0.001f};
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.incrE, -OnGrid(4, 0.001f));
         EXPECT_EQ(s.spareFloats1, (std::array<float, 6>{0.001f, 0.001f, 0.001f, 0.0f, 0.0f, 0.001f}));
     },
     {}},
    {"TPA increment 0.0049: 4.9 + 0.1 in single precision stays below 5",
     [](CParamKu& s) {
         s.technique = 19;
         s.incrE = 0.0049f;
         s.spareFloats1 = {0.0f, 0.0f, 0.0f, 0.01f, 0.0099999f, 0.0f};
     },
     [](const CParamKu& s) {
         EXPECT_EQ(s.incrE, OnGrid(4, 0.001f));
         EXPECT_EQ(s.spareFloats1[3], 0.01f);
         EXPECT_EQ(s.spareFloats1[4], 0.0099999f);  // its float is above the double 0.0099999
     },
     {}},
    {"TPA increment 0.0051", [](CParamKu& s) { s.technique = 19; s.incrE = 0.0051f; },
     [](const CParamKu& s) { EXPECT_EQ(s.incrE, OnGrid(5, 0.001f)); }, {}},
    {"the spare floats outside TPA",
     [](CParamKu& s) {
         s.technique = 18;
         s.spareFloats1[3] = 0.005f;
     },
     [](const CParamKu& s) { EXPECT_EQ(s.spareFloats1[3], 0.005f); }, {}},
    {"SCV without a dialog: the sampling width",
     [](CParamKu& s) {
         s.technique = 2;
         // Technique 2 has no row in kKuRows, so EditAsIs scripts nothing and the rule runs
         // without a dialog. A width of 0.2 is not below 0.2 - 0.0001 = 0.1999 and comes back as
         // 0.1; the 0.199 of the next entry is below it and stays.
         s.sampleWidth = 0.2f;
         s.pulsePeriod = 0.2f;
     },
     [](const CParamKu& s) { EXPECT_EQ(s.sampleWidth, 0.1f); }, {}},
    {"SCV: a width below the period less 0.1 ms stays",
     [](CParamKu& s) {
         s.technique = 2;
         s.sampleWidth = 0.199f;
         s.pulsePeriod = 0.2f;
     },
     [](const CParamKu& s) { EXPECT_EQ(s.sampleWidth, 0.199f); }, {}},
};

TEST(ParamKuNormalise, TheSeriesRulesThroughTheEdit)
{
    for (const NormaliseCase& c : kNormaliseCases) {
        SCOPED_TRACE(c.name);
        // Boxes and beeps are compared as whole records below, so those of the previous case have
        // to be cleared first.
        TestUi().Reset();
        CParamKu set;
        c.arrange(set);
        // One answer is queued for each expected box, before the edit that shows it.
        for (std::size_t box = 0; box < c.boxes.size(); ++box) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        EXPECT_EQ(EditAsIs(set), 1);
        c.check(set);
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(TestUi().Beeps().size(), c.boxes.size());
    }
}

TEST(ParamKuNormalise, ThePulseWidthLadderOfChronoamperometryAndChronocoulometry)
{
    struct WidthCase {
        float in;
        float out;
    };
    // The step grows with the width, from 0.1 ms for the shortest to 1 s for the longest, and the
    // width is cut to it. For example, 0.0523 s is 104.6 steps of 0.5 ms and gives 104, and 12.37
    // s is 123.7 steps of 0.1 s and gives 123.
    const WidthCase cases[] = {
        {0.00123f, OnGrid(12, 0.0001f)}, {0.0523f, OnGrid(104, 0.0005f)}, {0.25f, OnGrid(250, 0.001f)},
        {2.345f, OnGrid(234, 0.01f)},    {12.37f, OnGrid(123, 0.1f)},     {123.7f, 123.0f},
    };
    for (const int technique : {4, 5}) {
        for (const WidthCase& c : cases) {
            CParamKu set;
            set.technique = technique;
            set.pulseWidth = c.in;
            EXPECT_EQ(EditAsIs(set), 1);
            EXPECT_EQ(set.pulseWidth, c.out) << technique << " " << c.in;
        }
    }
    EXPECT_FLOAT_EQ(OnGrid(104, 0.0005f), 0.052f);
    EXPECT_FLOAT_EQ(OnGrid(234, 0.01f), 2.34f);
    EXPECT_FLOAT_EQ(OnGrid(123, 0.1f), 12.3f);
}

// ---- Mappers.

constexpr std::array<float, 23> kLadder = {1e-3f, 5e-4f, 2e-4f, 1e-4f,  5e-5f,  2e-5f,  1e-5f,  5e-6f,
                                           2e-6f, 1e-6f, 5e-7f, 2e-7f,  1e-7f,  5e-8f,  2e-8f,  1e-8f,
                                           5e-9f, 2e-9f, 1e-9f, 5e-10f, 2e-10f, 1e-10f, 5e-11f};

TEST(ParamKuMappers, EveryRungRoundTripsOnBothChannels)
{
    for (std::size_t i = 0; i < kLadder.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // The second channel walks the ladder from the other end, so a mix-up of the channels
        // shows on all rungs but the middle one, 11, where both indexes meet.
        const auto other = static_cast<std::int32_t>(kLadder.size() - 1 - i);
        CParamKu set;
        set.technique = 30;  // no dialog: index -> value and the normaliser only
        set.sensIndex = index;
        set.sens2Index = other;
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sensitivity, kLadder[i]);
        EXPECT_EQ(set.sensitivity2, kLadder[kLadder.size() - 1 - i]);
        // -5 is no valid index, so finding the old indexes again proves that the mappers worked
        // them out from the values.
        set.sensIndex = -5;
        set.sens2Index = -5;
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sens2Index, other);
        EXPECT_EQ(set.sensitivity, kLadder[i]);
        EXPECT_EQ(set.sensitivity2, kLadder[kLadder.size() - 1 - i]);
    }
}

TEST(ParamKuMappers, ValuesBetweenRungsGoUpUnlessWithinATenthOfAPerMilleAndNothingBelowTheLast)
{
    struct MapCase {
        float value;
        std::int32_t index;
        float mapped;
    };
    // A value between two rungs takes the higher one: 3e-4 goes to 5e-4. An excess of 0.005
    // percent, as in 2.0001e-4, still counts as the rung itself, while 0.1 percent, as in
    // 2.002e-4, goes up. Anything above the top rung maps to index 0. At the bottom 2.1e-11 still
    // reaches rung 22, but 2.0009e-11 and less change neither index nor value.
    const MapCase cases[] = {
        {3e-4f, 1, 5e-4f},     {2.0001e-4f, 2, 2e-4f}, {2.002e-4f, 1, 5e-4f},  {0.5f, 0, 1e-3f},
        {1e30f, 0, 1e-3f},     {kInf, 0, 1e-3f},       {2.1e-11f, 22, 5e-11f}, {2.0009e-11f, 9, 2.0009e-11f},
        {1e-12f, 9, 1e-12f},   {0.0f, 9, 0.0f},        {-1e-3f, 9, -1e-3f},    {-kInf, 9, -kInf},
    };
    for (const MapCase& c : cases) {
        for (const bool second : {false, true}) {
            CParamKu set;
            set.technique = 5;
            // 9 serves as a marker, since no value in the table that finds a rung maps to it.
            // Seeing 9 afterwards means that the index was not written.
            set.sensIndex = set.sens2Index = 9;
            // A reference to the channel under test, so that the checks below read the value the
            // mapper may have replaced.
            float& value = second ? set.sensitivity2 : set.sensitivity;
            value = c.value;
            second ? set.SensitivityToIndex2() : set.SensitivityToIndex1();
            EXPECT_EQ(second ? set.sens2Index : set.sensIndex, c.index) << c.value;
            EXPECT_EQ(value, c.mapped) << c.value;
        }
    }
    CParamKu set;
    // NaN matches no rung, so the index keeps its default of 4. The value has to be tested with
    // isnan because NaN never compares equal to itself.
    set.sensitivity = kNaN;
    set.SensitivityToIndex1();
    EXPECT_EQ(set.sensIndex, 4);
    EXPECT_TRUE(std::isnan(set.sensitivity));
}

// ---- Robustness.

template <class Visit>
void ForEachFloat(CParamKu& s, Visit visit)
{
    // Passes each member by reference, so the visitor can overwrite it in place. A float member
    // added to the set has to be listed here, or the robustness test will leave it at its default.
    for (float* member : {&s.initE, &s.finalE, &s.highE, &s.lowE, &s.scanRate, &s.incrE, &s.initPolarity,
                          &s.segments, &s.sweepSegments, &s.sampleIntervalUsed, &s.sampleInterval,
                          &s.sensitivity, &s.sensitivity2, &s.quietTime, &s.pulseWidth, &s.pulseWidth2,
                          &s.sampleWidth, &s.runTime, &s.pulsePeriod, &s.amplitude, &s.frequency, &s.phase,
                          &s.endCurrentRatio, &s.preelectrolysisE, &s.holdTime, &s.lowFreq, &s.highFreq,
                          &s.impParamA, &s.measTime, &s.depositionE, &s.depositionTime, &s.current1,
                          &s.current2, &s.rdeRate, &s.spareFloat}) {
        visit(*member);
    }
    // The braced list needs a single pointer type, so the tables named here must all have the same
    // array type.
    for (auto* table : {&s.spareFloats1, &s.levelE, &s.levelT, &s.stepInitE, &s.stepFinalE, &s.stepRate,
                        &s.spareFloats2}) {
        for (float& element : *table) visit(element);
    }
    for (float& element : s.cycleCounts) visit(element);
}

TEST(ParamKuRobustness, HostileValuesInEveryFloatForEveryIdEndEveryEditAndNormalisation)
{
    const float hostile[] = {0.0f, -1.0f, kNaN, kInf, -kInf, 1e30f, -1e30f};
    // The seed is fixed, so a failing combination comes up again when the test is repeated with
    // the same standard library.
    std::mt19937 rng(76);
    std::uniform_int_distribution<std::int32_t> word(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    seriestest::PermissiveUi ui;
    for (int technique = -2; technique <= 46; ++technique) {
        for (std::size_t kind = 0; kind < std::size(hostile); ++kind) {
            for (const int twoChannel : {0, 1}) {
                CParamKu set;
                // The starting point moves on with kind, and neighbouring members get different
                // values. With kind 2 the first is NaN, the second infinity, the third minus
                // infinity. Over the seven passes each visited float takes each of the seven
                // values once.
                std::size_t next = kind;
                ForEachFloat(set, [&](float& value) { value = hostile[next++ % std::size(hostile)]; });
                for (std::int32_t* member : {&set.e2On, &set.i2On, &set.e2Scan, &set.externalTrigger,
                                             &set.completeCycles, &set.scalesDuringRun, &set.sensIndex,
                                             &set.sens2Index}) {
                    *member = word(rng);
                }
                // Set after the fill, since these two select the dialog and have to keep the
                // values of the loops. The flags and indexes above keep arbitrary words, mostly
                // far outside the sensitivity ladder.
                set.technique = technique;
                set.twoChannel = twoChannel;
                // The copy goes through the normaliser and the mappers directly, with the raw
                // values that no dialog has touched. Nothing is compared for it; the calls just
                // have to return.
                CParamKu normalised = set;
                normalised.NormalizeParameters();
                normalised.SensitivityToIndex1();
                normalised.SensitivityToIndex2();
                if (const int dialog = DialogOf(set); dialog != 0) {
                    TestDialogs().Script(dialog, HeadlessDialogScript().Run(&seriestest::PressOkOrGiveUp));
                }
                // Even with such values the edit has to end as accepted, with or without a dialog.
                EXPECT_EQ(set.EditParameters(), 1) << technique;
                // Removes the scripts and runs of this pass before the next combination registers
                // its own.
                TestDialogs().Reset();
            }
        }
    }
}

}  // namespace
