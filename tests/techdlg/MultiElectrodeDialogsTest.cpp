// The multi-electrode and eight-channel dialogs of the other series: the electrode block as each
// class carries it, the caption of the A.C. dialogs, and the Wa channel boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "macro/ChannelRunFlags.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/ElectrodeBlockControls.h"
#include "techdlg/FourierAcDialogs.h"
#include "techdlg/MultiElectrodeDialogs.h"
#include "techdlg/SweepStepDialogs.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

// Runs one dialog to its end. The script is filed under the dialog's template id before DoModal,
// because the modal call returns only once the dialog has closed and leaves no later moment to
// click or check. A script therefore has to end in a press that closes the dialog, and the result
// tells which one it was, kIdOk or kIdCancel.
template <class D>
int RunDialog(D& dialog, HeadlessDialogScript script)
{
    TestDialogs().Script(dialog.Id(), std::move(script));
    return dialog.DoModal();
}

// Writes one on flag and one scan flag to electrodes 2 to 8. Electrode 1 has its own m_e1On and is
// no part of the group, so tests can check that it stays as it was.
template <class D>
void SetAllSeven(D& d, int on, int scan)
{
    d.m_e2On = d.m_e3On = d.m_e4On = d.m_e5On = d.m_e6On = d.m_e7On = d.m_e8On = on;
    d.m_e2Scan = d.m_e3Scan = d.m_e4Scan = d.m_e5Scan = d.m_e6Scan = d.m_e7Scan = d.m_e8Scan = scan;
}

// Slot 0 is electrode 2 and slot 6 is electrode 8, so a mismatch in slot n belongs to electrode n
// + 2.
template <class D>
std::array<float, 7> Potentials(const D& d)
{
    return {d.m_e2Potential, d.m_e3Potential, d.m_e4Potential, d.m_e5Potential,
            d.m_e6Potential, d.m_e7Potential, d.m_e8Potential};
}

// Uses the same slots as Potentials. m_sensIndex of electrode 1 is left out because the group
// combo must not change it.
template <class D>
std::array<int, 7> Sensitivities(const D& d)
{
    return {d.m_sens2Index, d.m_sens3Index, d.m_sens4Index, d.m_sens5Index,
            d.m_sens6Index, d.m_sens7Index, d.m_sens8Index};
}

// Every number in the middle of its range, as an opener's values are, so that the group handlers'
// reading of the controls and OK pass.
void FillInRange(plat::Dialog& shown)
{
    // The ranges come from the class table, so the same script step serves whichever dialog is
    // showing. An entry must match both the template id and the SweepAndAc family.
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.facts().dialogTemplate->id != shown.Id() || entry.family != TechniqueFamily::SweepAndAc) {
            continue;
        }
        for (const TechniqueFieldFacts& field : entry.facts().fields) {
            // Fields without bounds keep what the dialog opened with. A whole-number field is cut
            // to an integer first: for 1 to 1000 the middle 500.5 becomes 500. Both arms of the
            // conditional share the type double, so the text has six decimals either way, here
            // 500.000000.
            if (field.bounded) {
                const double middle = (field.minimum + field.maximum) / 2;
                shown.SetText(field.controlId, std::to_string(field.kind == plat::FieldKind::Integer
                                                                  ? static_cast<int>(middle)
                                                                  : middle));
            }
        }
    }
}

// ---- Every class with the group row ----

template <class D>
class GroupRowDialog : public testing::Test {};
using GroupRowClasses = testing::Types<CCvZe, CCvZeA, CLsvZe, CLsvZeA, CAcvZeA, CFtacvZeB, CSsfZe, CSsfZeA>;
// Each typed test runs once per class of this list, so its body may name only members that all
// eight classes have.
TYPED_TEST_SUITE(GroupRowDialog, GroupRowClasses);

// With electrode 6 off, six of seven is not enough for box 531, while the scan box stays checked
// because the seven scan flags are untouched. The potentials are disabled by scanning alone,
// whether electrode 6 is on or not.
TYPED_TEST(GroupRowDialog, OpensWithTheGroupBoxesCheckedOnlyWhenAllSevenElectrodesAre)
{
    for (const bool allSet : {true, false}) {
        TypeParam dialog;
        SetAllSeven(dialog, 1, 1);
        if (!allSet) {
            dialog.m_e6On = 0;
        }
        HeadlessDialogScript script;
        script.ExpectCheck(531, allSet ? 1 : 0).ExpectCheck(kIdcAllScan, 1).ExpectSelection(kIdcAllSensitivity, 3);
        for (const int edit : kElectrodePotentialIds) {
            script.ExpectEnabled(edit, false);
        }
        RunDialog(dialog, script.PressCancel());
    }
}

TYPED_TEST(GroupRowDialog, CopiesTheGroupPotentialIntoEveryElectrodeAndItsGroupComboIntoEveryCombo)
{
    TypeParam dialog;
    dialog.m_e4Scan = 1;
    dialog.m_sensIndex = 0;
    const auto& controls = dialog.Template().controls;
    // Not every class here has a control 534; those without it take the group potential in 541, so
    // the template decides which edit is typed into.
    const bool edit534 = std::any_of(controls.begin(), controls.end(), [](const auto& c) { return c.id == 534; });
    const int allPotential = edit534 ? 534 : 541;
    HeadlessDialogScript script;
    // FillInRange must come first, as it rewrites bounded fields and would undo text typed before
    // it. 0.25 is exact in binary, so the float members can be compared for equality below.
    script.Run(FillInRange).SetText(allPotential, "0.25").Click(kIdcCopyPotentialToAll).Choose(kIdcAllSensitivity, 2);
    for (const int edit : kElectrodePotentialIds) {
        script.ExpectText(edit, "0.25");
    }
    for (const int combo : kElectrodeSensitivityIds) {
        script.ExpectText(combo, "1.e-005");
    }
    // Electrode 4 scans, so its edit 532 is disabled, yet the loop above expects the copied text
    // there as well. Combo 321 of electrode 1 keeps index 0.
    script.ExpectEnabled(532, false).ExpectSelection(321, 0);
    EXPECT_EQ(RunDialog(dialog, script.PressOk()), plat::kIdOk);
    for (const float potential : Potentials(dialog)) {
        EXPECT_EQ(potential, 0.25f);
    }
    for (const int index : Sensitivities(dialog)) {
        EXPECT_EQ(index, 2);
    }
    EXPECT_EQ(dialog.m_sensIndex, 0);
    EXPECT_EQ(dialog.m_allSensIndex, 2);
}

// ---- The cases of the multi-electrode description ----

TEST(MultiElectrodeDialogs, CvZeOpensWithEverythingOnAndScanningAsTheGroupSays)
{
    CCvZe dialog;
    SetAllSeven(dialog, 1, 1);
    HeadlessDialogScript script;
    script.ExpectCheck(531, 1).ExpectCheck(1206, 1);
    for (const int edit : kElectrodePotentialIds) {
        script.ExpectEnabled(edit, false);
    }
    RunDialog(dialog, script.PressCancel());
}

// RunAs reads the flag while the dialog is still open, which shows that the click itself writes
// the member and does not wait for OK.
TEST(MultiElectrodeDialogs, TwoClicksOnTheScanBoxOfElectrode5LeaveItsEditEnabledAndItsFlagClear)
{
    CCvZe dialog;
    RunDialog(dialog, HeadlessDialogScript()
                    .Click(1202)
                    .ExpectEnabled(523, false)
                    .Click(1202)
                    .ExpectEnabled(523, true)
                    .RunAs<CCvZe>([](CCvZe& d) { EXPECT_EQ(d.m_e5Scan, 0); })
                    .PressCancel());
}

// The group click has to read the edits into the members before it shows the members again;
// otherwise 1.5 would give way to the value from the opening. The dialog closes with Cancel, so
// m_initE can be 1.5 only because the click read it.
TEST(MultiElectrodeDialogs, InitETypedBeforeAGroupClickSurvivesIt)
{
    CCvZe dialog;
    RunDialog(dialog,
              HeadlessDialogScript().Run(FillInRange).SetText(134, "1.5").Click(531).ExpectText(134, "1.5").ExpectCheck(530, 1).PressCancel());
    EXPECT_EQ(dialog.m_initE, 1.5f);
    EXPECT_EQ(dialog.m_e8On, 1);
    EXPECT_EQ(dialog.m_e1On, 0);
}

// Index 2 reads 1.e-005 in each of the seven combos. The members hold 2 even after Cancel, so the
// choice is stored at once, while electrode 1 keeps its index 5.
TEST(MultiElectrodeDialogs, GroupSensitivitySetsTheSevenElectrodeCombosAndLeavesElectrode1)
{
    CCvZe dialog;
    dialog.m_sensIndex = 5;
    HeadlessDialogScript script;
    script.Run(FillInRange).ExpectText(517, "1.e-006").Choose(517, 2);
    for (const int combo : kElectrodeSensitivityIds) {
        script.ExpectText(combo, "1.e-005");
    }
    RunDialog(dialog, script.ExpectSelection(321, 5).PressCancel());
    for (const int index : Sensitivities(dialog)) {
        EXPECT_EQ(index, 2);
    }
}

// 2.5 lies outside -2 to 2, so the copy button reports it but still fills the seven edits. OK then
// stops at 522, the first of them, and the dialog stays open, hence the closing Cancel. Two
// answers are queued beforehand because two message boxes appear.
TEST(MultiElectrodeDialogs, CopyInZeAlsoCopiesAValueItRefusesAndOkThenRefusesTheFirstElectrode)
{
    CCvZe dialog;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    HeadlessDialogScript script;
    script.Run(FillInRange).SetText(534, "2.5").Click(1760);
    for (const int edit : kElectrodePotentialIds) {
        script.ExpectText(edit, "2.5");
    }
    RunDialog(dialog, script.PressOk().ExpectFocus(522).ExpectWholeTextSelected(522).PressCancel());
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between -2 and 2.");
    EXPECT_EQ(TestUi().Messages()[1].text, "Enter a number between -2 and 2.");
}

// Electrode 3 scans and its edit 535 is disabled, but it receives the copy like the others. The
// members are checked after Cancel, so the button stores the potentials without OK.
TEST(MultiElectrodeDialogs, CopyInZeATakesAQuarterVolt)
{
    CCvZeA dialog;
    dialog.m_e3Scan = 1;
    HeadlessDialogScript script;
    script.Run(FillInRange).SetText(534, "0.25").Click(1760).ExpectEnabled(535, false);
    for (const int edit : kElectrodePotentialIds) {
        script.ExpectText(edit, "0.25");
    }
    RunDialog(dialog, script.PressCancel());
    for (const float potential : Potentials(dialog)) {
        EXPECT_EQ(potential, 0.25f);
    }
}

TEST(MultiElectrodeDialogs, GroupScanOfTheSweepStepDialogTicksEverySsfBoxAndDisablesThePotentials)
{
    CSsfZe dialog;
    HeadlessDialogScript script;
    script.Run(FillInRange).Click(1206);
    for (const int box : kElectrodeScanIds) {
        script.ExpectCheck(box, 1);
    }
    for (const int edit : kElectrodePotentialIds) {
        script.ExpectEnabled(edit, false);
    }
    RunDialog(dialog, script.PressCancel());
    // With flags of 0 or 1, a sum of 7 means that each of the seven is set, again without OK.
    EXPECT_EQ(dialog.m_e2Scan + dialog.m_e3Scan + dialog.m_e4Scan + dialog.m_e5Scan + dialog.m_e6Scan +
                  dialog.m_e7Scan + dialog.m_e8Scan,
              7);
}

// The value 2 is the telling case: the caption depends on the flag being equal to 1, not on its
// being nonzero.
TEST(MultiElectrodeDialogs, AcDialogsTakeTheSecondHarmonicCaptionForExactlyOne)
{
    for (const auto& [flag, caption] : {std::pair{0, "AC Voltammetry Parameters"},
                                        std::pair{1, "2nd Harmonic AC Voltammetry Parameters"},
                                        std::pair{2, "AC Voltammetry Parameters"}}) {
        CAcvZeA zeA;
        zeA.m_secondHarmonic = flag;
        RunDialog(zeA, HeadlessDialogScript().ExpectCaption(caption).PressCancel());
        CAcvZu zu;
        zu.m_secondHarmonic = flag;
        RunDialog(zu, HeadlessDialogScript().ExpectCaption(caption).PressCancel());
    }
}

// The two halves go opposite ways: ZeA opens with the flag clear and gains the edit, Zu opens with
// it set and loses it. Both flags are read after Cancel, so box 1461 stores its state at once.
TEST(MultiElectrodeDialogs, FinalEIsUsableOnlyWhileEnabledInZeAAndZu)
{
    CCvZeA zeA;
    RunDialog(zeA, HeadlessDialogScript().ExpectEnabled(135, false).Click(1461).ExpectEnabled(135, true).PressCancel());
    EXPECT_EQ(zeA.m_finalEOn, 1);
    CCvZu zu;
    zu.m_finalEOn = 1;
    RunDialog(zu, HeadlessDialogScript().ExpectEnabled(135, true).Click(1461).ExpectEnabled(135, false).PressCancel());
    EXPECT_EQ(zu.m_finalEOn, 0);
}

TEST(MultiElectrodeDialogs, ZuScansElectrodes2To4AndHandsBackTheBoxesOf5To8)
{
    CLsvZu dialog;
    dialog.m_e3Scan = 1;
    dialog.m_e6Gain10 = 1;
    // This run ends with OK, which checks the numbers, so the values are set by hand here instead
    // of through FillInRange.
    dialog.m_initE = 0.1f;
    dialog.m_scanRate = 0.1f;
    dialog.m_sampleInterval = 0.01f;
    RunDialog(dialog, HeadlessDialogScript()
                    .ExpectEnabled(535, false)
                    .ExpectCheck(1698, 1)
                    .Click(1201)
                    .ExpectEnabled(532, false)
                    .Click(1200)
                    .ExpectEnabled(535, true)
                    .Click(1704)
                    .Click(1697)
                    .Click(1449)
                    .PressOk());
    // The scan boxes work one by one: 1201 switches electrode 4 on and 1200 switches electrode 3
    // off without touching each other. Gain box 1698 was never clicked and returns the 1 it opened
    // with.
    EXPECT_EQ(dialog.m_e3Scan, 0);
    EXPECT_EQ(dialog.m_e4Scan, 1);
    EXPECT_EQ(dialog.m_e8AcCoupling, 1);
    EXPECT_EQ(dialog.m_e5Gain10, 1);
    EXPECT_EQ(dialog.m_e6Gain10, 1);
    EXPECT_EQ(dialog.m_individualCells, 1);
}

// Clicks on the radio 201 and box 1012 have no handler effect on the members, so Cancel drops
// them. The scan and group boxes differ, since their clicks are stored immediately.
TEST(MultiElectrodeDialogs, ScanModeAndElectrode1OnAreOnlyExchanged)
{
    CCvZeA dialog;
    dialog.m_electrodeSequence = 1;
    RunDialog(dialog, HeadlessDialogScript().ExpectCheck(202, 1).Click(201).Click(1012).PressCancel());
    EXPECT_EQ(dialog.m_electrodeSequence, 1);
    EXPECT_EQ(dialog.m_e1On, 0);
}

// ---- The Wa channel boxes ----

class WaChannels : public testing::Test {
protected:
    // The running flags are global, so a channel marked as running would otherwise carry over into
    // the next test.
    void TearDown() override { ResetChannelRunFlags(); }
};

// Channel boxes run from 1744 to 1751, so index 2 is box 1744 + 2 = 1746. Clicking it cannot clear
// it, and the second click on 1752 clears the other seven but leaves it checked.
TEST_F(WaChannels, TheCurrentChannelStaysChosenAndAllTogglesBetweenEveryChannelAndIt)
{
    CCvWa dialog;
    dialog.m_currentChannelIndex = 2;
    HeadlessDialogScript script;
    script.ExpectCheck(1746, 1).Click(1746).ExpectCheck(1746, 1).Click(1752);
    for (int box = 1744; box <= 1751; ++box) {
        script.ExpectCheck(box, 1);
    }
    script.Click(1752);
    for (int box = 1744; box <= 1751; ++box) {
        script.ExpectCheck(box, box == 1746 ? 1 : 0);
    }
    RunDialog(dialog, script.PressCancel());
}

// Marks channel 5, slot 4 and box 1748, as running before the dialog is built. Its box shows the
// third state, 2, which neither its own click nor the box 1752 may change.
template <class D>
void RunWithChannel5Running()
{
    g_channelRunning[4] = 1;
    D dialog;
    dialog.m_currentChannelIndex = 2;
    dialog.m_scanRate = 0.001f;
    dialog.m_sampleInterval = 0.001f;
    // Only a class with a segment count gets one. The condition depends on D, so the assignment is
    // not compiled for a class that lacks the member.
    if constexpr (requires { dialog.m_sweepSegments; }) {
        dialog.m_sweepSegments = 1;
    }
    HeadlessDialogScript script;
    script.ExpectCheck(1748, 2).Click(1748).ExpectCheck(1748, 2).Click(1752);
    for (int box = 1744; box <= 1751; ++box) {
        script.ExpectCheck(box, box == 1748 ? 2 : 1);
    }
    script.Click(1748).ExpectCheck(1748, 2).Click(1752).ExpectCheck(1748, 2).ExpectCheck(1746, 1).ExpectCheck(1745, 0);
    // An odd number of clicks on 1752 leaves every free channel checked, which gives seven ones
    // around the 2 in slot 4.
    script.Click(1752).ExpectCheck(1748, 2);
    EXPECT_EQ(RunDialog(dialog, script.PressOk()), plat::kIdOk);
    EXPECT_EQ(dialog.m_applyToChannel, (std::array<int, 8>{1, 1, 1, 1, 2, 1, 1, 1}));
}

TEST_F(WaChannels, ARunningChannelStaysIndeterminateAndComesBackAsTwo)
{
    RunWithChannel5Running<CCvWa>();
    RunWithChannel5Running<CLsvWa>();
}

// The index has no fixed meaning across dialogs: index 2 is already 1.e-005 in the Ze combos,
// whereas index 9 here is 1.e-008. The text therefore has to come from the list in the dialog's
// own template.
TEST_F(WaChannels, TheSensitivityComboShowsTheOpenersIndexFromTheTemplatesEntries)
{
    CCvWa dialog;
    dialog.m_sensIndex = 9;
    dialog.m_initPolarity = 1;
    RunDialog(dialog, HeadlessDialogScript().ExpectText(321, "1.e-008").ExpectText(436, "Positive").PressCancel());
    CLsvWa lsv;
    lsv.m_sensIndex = 10;
    RunDialog(lsv, HeadlessDialogScript().ExpectText(321, "1.e-009").PressCancel());
}

}  // namespace
