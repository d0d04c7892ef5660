/*
 * Checks the technique dialogs against a headless backend, either by opening them through a
 * parameter set's EditParameters or by running a dialog class directly with DoModal. A test first
 * fills the members, then queues a script under the dialog's template id and, where a message box
 * is expected, an answer for it; the modal call then plays the script. Expectations inside the
 * script see the open dialog, while those after the call see the members, the messages and the
 * help requests. TestDialogs and TestUi are shared recorders, and the tests read them as if they
 * held nothing from an earlier test. Queuing must come before the modal call, and a script has to
 * end the dialog itself with OK or Cancel.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "setup/ParamZoA.h"
#include "techdlg/StepPulseDialogsZoA.h"
#include "techdlg/SweepDialogsZoA.h"
#include "res/TechniqueDialogTemplatesZoA.h"
#include "techdlg/TechniqueHelp.h"
#include "tests/TestEnvironment.h"
#include "tests/techdlg/DialogViewCases.h"
#include "tests/techdlg/ElectrodeModeClicks.h"

namespace {

using plat::HeadlessDialogScript;

// A set whose fields all hold different values, so that a control bound to the wrong field shows.
CParamZoA DistinctSet(int technique, int twoChannels)
{
    CParamZoA set;
    set.technique = technique;
    set.twoChannelInstrument = twoChannels;
    set.initE = 0.1f;
    set.finalE = 0.2f;
    set.highE = 0.3f;
    set.lowE = -0.4f;
    set.differentialE = 0.15f;
    set.scanRate = 0.05f;
    set.incrE = 0.002f;
    set.initPolarity = 1.0f;
    set.segments = 3.0f;
    set.sweepSegments = 4.0f;
    set.sampleInterval = 0.002f;
    set.quietTime = 5.0f;
    set.pulseWidth = 0.06f;
    set.pulseWidth2 = 0.07f;
    set.sampleWidth = 0.02f;
    set.runTime = 0.5f;
    set.amplitude = 0.03f;
    set.frequency = 50.0f;
    set.pulsePeriod = 0.3f;
    set.sensIndex = 2;
    set.sens2Index = 3;
    set.scalesDuringRun = 2;
    set.autoSens = 1;
    set.completeCycles = 1;
    set.e2On = 1;
    set.i2On = 1;
    // Each array gets a range of its own: levelE runs from 1.1 to 1.6, levelT from 11 to 16,
    // stepInitE from 2.1 to 2.6, stepFinalE from 31 to 36 and stepRate from 4.1 to 4.6. A control
    // bound to the wrong array or to a neighbouring index therefore shows a different number.
    for (int i = 0; i < 6; ++i) {
        set.levelE[i] = 1.1f + 0.1f * static_cast<float>(i);
        set.levelT[i] = 11.0f + static_cast<float>(i);
        set.stepInitE[i] = 2.1f + 0.1f * static_cast<float>(i);
        set.stepFinalE[i] = 31.0f + static_cast<float>(i);
        set.stepRate[i] = 4.1f + 0.1f * static_cast<float>(i);
    }
    return set;
}

// Decides which controls a view case has to list. Controls of other kinds need no entry in the
// case, so leaving one out goes unnoticed.
bool IsValueControl(const plat::DialogControl& control)
{
    using plat::ControlKind;
    return control.kind == ControlKind::Edit || control.kind == ControlKind::ComboDropList ||
           control.kind == ControlKind::CheckBox;
}

class DialogView : public testing::TestWithParam<DialogViewCase> {};

// Each control shows the field it is bound to, with its label; every value control of the
// template is accounted for (hidden ones excepted).
TEST_P(DialogView, ShowsEveryFieldUnderItsLabel)
{
    // The reference is also used by a lambda that runs later, inside EditParameters; the parameter
    // outlives that call.
    const DialogViewCase& c = GetParam();
    CParamZoA set = DistinctSet(c.technique, c.twoChannels);
    HeadlessDialogScript script;
    script.ExpectCaption(c.caption);
    for (const ControlView& control : c.controls) {
        // The control is captured by copy because the script runs after this loop has ended and
        // the loop variable is gone.
        script.Run([control](plat::Dialog& dialog) {
            EXPECT_EQ(dialog.Control(control.id).label, control.label) << "control " << control.id;
        });
        // The expected value is kept as text for all three kinds. Selections and checks are
        // converted to a number, so a case holding something else there makes stoi throw.
        switch (control.kind) {
        case Shown::Text:
            script.ExpectText(control.id, control.value);
            break;
        case Shown::Selection:
            script.ExpectSelection(control.id, std::stoi(control.value));
            break;
        case Shown::Check:
            script.ExpectCheck(control.id, std::stoi(control.value));
            break;
        }
    }
    // The loop above proves that the listed controls are right; this step proves the reverse, that
    // no visible value control of the open dialog was left out of the case.
    script.Run([&c](plat::Dialog& dialog) {
        std::set<int> listed;
        for (const ControlView& control : c.controls) {
            listed.insert(control.id);
        }
        for (std::size_t i = 0; i < dialog.ControlCount(); ++i) {
            const plat::DialogControl& control = dialog.ControlAt(i);
            // Hidden controls are passed over because a user cannot see or change them.
            if (IsValueControl(control) && control.visible) {
                EXPECT_EQ(listed.count(control.id), 1u) << "control " << control.id << " not in the case";
            }
        }
    });
    script.PressCancel();
    TestDialogs().Script(c.dialogId, script);
    // Taken before the dialog opens, to show afterwards that cancelling wrote nothing back to the
    // two fields compared.
    const CParamZoA before = set;
    EXPECT_EQ(set.EditParameters(), 0);
    // Confirms that the technique and the channel flag led to the expected template. The script
    // alone is not relied on for this, as it is merely filed under that id.
    EXPECT_EQ(TestDialogs().Runs().back().dialogId, c.dialogId);
    EXPECT_EQ(set.sensitivity, before.sensitivity);
    EXPECT_EQ(set.sweepSegments, before.sweepSegments);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogView, testing::ValuesIn(kDialogViewCases),
                         [](const testing::TestParamInfo<DialogViewCase>& info) {
                             // Yields names such as Id607Technique0Channels1; adding 1 turns the 0
                             // or 1 flag into a channel count. Google Test wants unique names made
                             // of letters, digits and underscores, so two cases must not agree in
                             // all three values.
                             return "Id" + std::to_string(info.param.dialogId) + "Technique" +
                                    std::to_string(info.param.technique) + "Channels" +
                                    std::to_string(info.param.twoChannels + 1);
                         });

// ---- Range refusals ----

struct RangeCase {
    int technique;
    // 0 or 1, and it can change both the template and the limits: technique 7 opens 614 with a
    // limit of 2.4 on control 134, or 615, where 3 is accepted.
    int twoChannels;
    int dialogId;
    int controlId;
    const char* typed;
    const char* refusal;  // empty: accepted
};

// A set every dialog accepts as it stands, so that only the typed field decides.
CParamZoA AcceptableSet(int technique, int twoChannels)
{
    // Fields not set here keep the defaults of CParamZoA. If one of the others were out of range,
    // its refusal could come first and the test would judge the wrong field.
    CParamZoA set;
    set.technique = technique;
    set.twoChannelInstrument = twoChannels;
    set.pulsePeriod = 1.0f;
    set.runTime = 100.0f;
    set.levelT.fill(1.0f);
    set.stepRate.fill(0.1f);
    set.stepFinalE.fill(1.0f);
    set.e2OffsetScan = twoChannels;  // "Diff Scan", so that the differential edit can be typed into
    return set;
}

class RangeRefusal : public testing::TestWithParam<RangeCase> {};

// Types one text and presses OK. A refused text must bring up its message, return the focus with
// the whole text selected and leave the dialog open; an accepted one must close it with result 1.
TEST_P(RangeRefusal, RefusesOutsideTheRangeAndKeepsTheDialogOpen)
{
    const RangeCase& c = GetParam();
    CParamZoA set = AcceptableSet(c.technique, c.twoChannels);
    // The 100 from AcceptableSet would be far above the limits of 10 and 1 that the technique 27
    // rows show.
    if (c.technique == 27) {
        set.runTime = 0.01f;  // the sweep-step dialog keeps its step sample interval there
    }
    const bool refused = std::string(c.refusal).empty() == false;
    HeadlessDialogScript script;
    script.SetText(c.controlId, c.typed).PressOk();
    if (refused) {
        // The refusal opens a message box in the middle of the script, so its answer has to be
        // waiting before the dialog runs.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        // Cancel is needed here because the refused OK did not end the dialog.
        script.ExpectFocus(c.controlId).ExpectWholeTextSelected(c.controlId).PressCancel();
    }
    TestDialogs().Script(c.dialogId, script);
    const int result = set.EditParameters();
    if (refused) {
        EXPECT_EQ(result, 0);
        ASSERT_FALSE(TestUi().Messages().empty());
        EXPECT_EQ(TestUi().Messages().front().text, c.refusal);
    } else {
        EXPECT_EQ(result, 1);
        // Other messages are allowed after an accepted value, but not a refusal. rfind with
        // position 0 can match only at the start of the text, so a result of 0 means that the
        // message begins with "Enter ".
        for (const plat::MessageRequest& box : TestUi().Messages()) {
            EXPECT_NE(box.text.rfind("Enter ", 0), 0u) << box.text;
        }
    }
}

// clang-format off
const RangeCase kRangeCases[] = {
    {0, 0, 607, 138, "0.064", ""},
    {0, 0, 607, 138, "0.0641", "Enter a number between 0.001 and 0.064."},
    {0, 0, 607, 138, "0.1", "Enter a number between 0.001 and 0.064."},
    {0, 0, 607, 128, "1000000", ""},
    {0, 0, 607, 128, "1000001", "Enter an integer between 1 and 1000000."},
    {0, 0, 607, 128, "0", "Enter an integer between 1 and 1000000."},
    {0, 0, 607, 128, "2.5", ""},
    {0, 0, 607, 128, "two", "Enter an integer."},
    {0, 0, 607, 137, "80", ""},
    {0, 0, 607, 137, "1e-7", "Enter a number between 1e-006 and 80."},
    {0, 0, 607, 134, "2.5 V", ""},
    {0, 0, 607, 134, "V", "Enter a number."},
    {0, 0, 607, 134, "", "Enter a number."},
    {0, 0, 607, 134, "5.01", "Enter a number between -5 and 5."},
    {0, 0, 607, 139, "100001", "Enter a number between 0 and 100000."},
    {0, 1, 603, 1257, "0.2", ""},
    {0, 1, 603, 1257, "0.25", "Enter a number between -0.2 and 0.2."},
    {2, 0, 610, 128, "1000", ""},
    {2, 0, 610, 128, "1001", "Enter an integer between 1 and 1000."},
    {4, 0, 605, 128, "321", "Enter an integer between 1 and 320."},
    {7, 0, 614, 134, "3", "Enter a number between -2.4 and 2.4."},
    {7, 1, 615, 134, "3", ""},
    {8, 0, 618, 153, "0.03", "Enter a number between 0.001 and 0.02."},
    {8, 1, 619, 153, "0.03", ""},
    {10, 0, 623, 157, "1001", "Enter a number between 0.1 and 1000."},
    {9, 0, 622, 157, "1001", ""},
    {26, 0, 496, 149, "4", ""},
    {26, 0, 496, 150, "-3", "Enter a number between -2.4 and 2.4."},
    {19, 0, 626, 153, "0", ""},
    {18, 0, 624, 524, "20.5", "Enter a number between 0 and 20."},
    {29, 0, 627, 1072, "0", "Enter a number between 0.001 and 10000."},
    {29, 0, 627, 1075, "0", ""},
    {27, 0, 343, 351, "0.00009", "Enter a number between 0.0001 and 10."},
    {27, 0, 343, 1095, "1.5", "Enter a number between 0.0001 and 1."},
    {11, 0, 620, 158, "0.001", "Enter a number between 0.01 and 1e+007."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Fields, RangeRefusal, testing::ValuesIn(kRangeCases));

// The first OK stores 0.5, refuses 100 in control 137 and stops there, so the bad value in 138
// goes unmentioned. Once 137 holds 1, the second OK gets as far as 138 and refuses its 1, which is
// above 0.064.
TEST(RangeRefusal, ReportsOnlyTheFirstBadFieldAndKeepsTheEarlierOnes)
{
    CCvZoA dialog;
    dialog.m_scanRate = 0.1f;
    dialog.m_sweepSegments = 2;
    dialog.m_sampleInterval = 0.001f;
    // One answer for each of the two refusals.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(607, HeadlessDialogScript()
                                  .SetText(134, "0.5")
                                  .SetText(137, "100")
                                  .SetText(138, "1")
                                  .PressOk()
                                  .ExpectFocus(137)
                                  .SetText(137, "1")
                                  .PressOk()
                                  .ExpectFocus(138)
                                  .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between 1e-006 and 80.");
    EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
    EXPECT_EQ(TestUi().Messages()[1].text, "Enter a number between 0.001 and 0.064.");
    // The members are read from the dialog object itself. Cancel does not undo what the failed OKs
    // stored; it is the opener that ignores the members of a cancelled dialog.
    EXPECT_EQ(dialog.m_initE, 0.5f);
    EXPECT_EQ(dialog.m_scanRate, 1.0f);
    EXPECT_EQ(dialog.m_sampleInterval, 1.0f);  // the refused value, read before its check
}

// ---- Lists ----

TEST(TechniqueDialogLists, FillTheSeriesScalesAndSelectTheMembers)
{
    // The order matters because the member is an index into the list: 0 is 1.e-002 and 7 is
    // 1.e-009. Index 8 exists only in the longer list, where it is 1.e-010.
    const std::vector<std::string> eight = {"1.e-002", "1.e-003", "1.e-004", "1.e-005",
                                            "1.e-006", "1.e-007", "1.e-008", "1.e-009"};
    std::vector<std::string> nine = eight;
    nine.push_back("1.e-010");

    CCvZoA cv;
    cv.m_sensIndex = 8;  // 1e-10 is not on this dialog's list
    cv.m_initPolarity = 0;
    TestDialogs().Script(607, HeadlessDialogScript()
                                  .ExpectItems(321, eight)
                                  .ExpectSelection(321, -1)
                                  .ExpectItems(436, {"Negative", "Positive"})
                                  .ExpectSelection(436, 0)
                                  .PressCancel());
    cv.DoModal();

    CItZoA it;
    // The same index that selects nothing on dialog 607 is the last entry here.
    it.m_sensIndex = 8;
    // An index, not the number shown: 2 selects the text "3", and choosing entry 0 brings back 0,
    // which is the text "1".
    it.m_scalesDuringRun = 2;
    // This dialog is closed with OK, so its values must pass the range checks; the dialog above is
    // cancelled and needs none.
    it.m_sampleInterval = 0.1f;
    it.m_runTime = 10.0f;
    TestDialogs().Script(620, HeadlessDialogScript()
                                  .ExpectItems(321, nine)
                                  .ExpectSelection(321, 8)
                                  .ExpectItems(377, {"1", "2", "3"})
                                  .ExpectText(377, "3")
                                  .Choose(377, 0)
                                  .PressOk());
    EXPECT_EQ(it.DoModal(), plat::kIdOk);
    EXPECT_EQ(it.m_scalesDuringRun, 0);

    CItYuA itTwo;
    CShacvZoA shacv;
    // Scripts are matched by template id, so both can be queued before either dialog opens. Dialog
    // 621 has a second sensitivity list in control 510, which must hold the same eight entries.
    TestDialogs().Script(621, HeadlessDialogScript().ExpectItems(321, eight).ExpectItems(510, eight).PressCancel());
    TestDialogs().Script(623, HeadlessDialogScript().ExpectItems(321, nine).PressCancel());
    itTwo.DoModal();
    shacv.DoModal();
}

// OK writes back what the combo shows, not what the member held. The 8 is past the end of the
// eight entries, nothing is selected, and the member becomes -1, so code that indexes with it must
// allow for that.
TEST(TechniqueDialogLists, NoSelectionComesBackAsMinusOne)
{
    CCvZoA cv;
    cv.m_sensIndex = 8;
    // These three make OK go through: 0.1 lies between 1e-006 and 80, 2 between 1 and 1000000, and
    // 0.001 is exactly the lower limit, which is still accepted.
    cv.m_scanRate = 0.1f;
    cv.m_sweepSegments = 2;
    cv.m_sampleInterval = 0.001f;
    TestDialogs().Script(607, HeadlessDialogScript().PressOk());
    EXPECT_EQ(cv.DoModal(), plat::kIdOk);
    EXPECT_EQ(cv.m_sensIndex, -1);
}

// ---- Electrode 2 ----

class ElectrodeModeRadio : public testing::TestWithParam<electrodemode::ModeClick> {};

// The clicks and the expected flags come from the shared mode table, which the fixture sweep
// dialog is also run against, so the real dialog and the engine are held to one behaviour.
TEST_P(ElectrodeModeRadio, SetsTheThreeFlagsAndTheEnabling)
{
    CCvYuA dialog;
    dialog.m_scanRate = 0.1f;
    dialog.m_sweepSegments = 2;
    dialog.m_sampleInterval = 0.001f;
    electrodemode::ClickAndCheck(dialog, 603, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ElectrodeModeRadio, testing::ValuesIn(electrodemode::kModeClicks));

// With both the constant and the offset-scan flag set, button 204 is checked instead of 202, and
// the enabled edit is 1257 instead of 522. Without a click, OK must return the flags as they came,
// including m_e2On, which the checked button alone would not reveal.
TEST(ElectrodeMode, OpensOnTheStrongestFlagAndHandsUntouchedFlagsBack)
{
    CCvYuA dialog;
    dialog.m_scanRate = 0.1f;
    dialog.m_sweepSegments = 2;
    dialog.m_sampleInterval = 0.001f;
    dialog.m_e2On = 1;
    dialog.m_e2OffsetScan = 1;
    TestDialogs().Script(603, HeadlessDialogScript()
                                  .ExpectCheck(204, 1)
                                  .ExpectCheck(202, 0)
                                  .ExpectEnabled(1257, true)
                                  .ExpectEnabled(522, false)
                                  .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_e2On, 1);
    EXPECT_EQ(dialog.m_e2OffsetScan, 1);
    EXPECT_EQ(dialog.m_e2Scan, 0);
}

struct ScanBox {
    int technique;
    int dialogId;
    // The box is 538 in all rows but the one for technique 4, where it is 1233.
    int boxId;
};

class ElectrodeScanBox : public testing::TestWithParam<ScanBox> {};

// "Scan" (or "Step") makes the second electrode follow the first: its potential is then unused.
TEST_P(ElectrodeScanBox, DisablesThePotentialWhileChecked)
{
    const ScanBox c = GetParam();
    CParamZoA set;
    // Selects the two-channel template; technique 2, for instance, opens 611 instead of 610.
    set.twoChannelInstrument = 1;
    set.e2Scan = 1;
    set.technique = c.technique;
    set.pulsePeriod = 1.0f;
    // Starting from checked, three clicks leave the box unchecked, and control 522 follows each
    // time. The click on 521 then switches the electrode on and must not touch the enabling of
    // 522.
    TestDialogs().Script(c.dialogId, HeadlessDialogScript()
                                         .ExpectCheck(c.boxId, 1)
                                         .ExpectEnabled(522, false)
                                         .Click(c.boxId)
                                         .ExpectEnabled(522, true)
                                         .Click(c.boxId)
                                         .ExpectEnabled(522, false)
                                         .Click(c.boxId)
                                         .Click(521)
                                         .ExpectEnabled(522, true)
                                         .PressOk());
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.e2Scan, 0);
    EXPECT_EQ(set.e2On, 1);
}

INSTANTIATE_TEST_SUITE_P(TwoChannelDialogs, ElectrodeScanBox,
                         testing::Values(ScanBox{1, 609, 538}, ScanBox{2, 611, 538}, ScanBox{4, 604, 1233},
                                         ScanBox{6, 613, 538}, ScanBox{7, 615, 538}, ScanBox{8, 619, 538},
                                         ScanBox{22, 617, 538}));

// On dialog 621, clicking 521 and 523 must leave the controls enabled, unlike on the dialogs
// above, where a click changes the enabling. On dialog 343, control 1062 must be hidden from the
// start.
TEST(ElectrodeBlocks, ItYuAHasNoHandlersAndSsfNeverShowsItsAuxiliaryBox)
{
    CItYuA it;
    TestDialogs().Script(621, HeadlessDialogScript()
                                  .Click(521)
                                  .Click(523)
                                  .ExpectEnabled(521)
                                  .ExpectEnabled(523)
                                  .ExpectEnabled(522)
                                  .PressCancel());
    it.DoModal();
    CSsf ssf;
    TestDialogs().Script(343, HeadlessDialogScript()
                                  .ExpectVisible(1062, false)
                                  .Run([](plat::Dialog& dialog) {
                                      // The group ids are consecutive, so adding 6 reaches the
                                      // seventh group and adding 11 the twelfth. The labels are
                                      // compared exactly, and one has a colon where the other has
                                      // none.
                                      EXPECT_EQ(dialog.Control(kIdcSsfSequenceGroup1 + 6).label, "Sequence 7 Sweep");
                                      EXPECT_EQ(dialog.Control(kIdcSsfSequenceGroup1 + 11).label, "Sequence 12: Step");
                                  })
                                  .PressCancel());
    ssf.DoModal();
}

TEST(TechniqueDialogHelp, AsksForTheTopicOfTheDialog)
{
    CLsvZoA dialog;
    // Asking for help does not close the dialog, so the script still has to cancel it.
    TestDialogs().Script(608, HeadlessDialogScript().Click(plat::kIdHelp).PressCancel());
    dialog.DoModal();
    ASSERT_EQ(TestUi().HelpRequests().size(), 1u);
    // The topic is the common base plus the template id, so a changed template number changes the
    // help topic with it.
    EXPECT_EQ(TestUi().HelpRequests()[0].topic, kTechniqueHelpBase + 608);
}

}  // namespace
