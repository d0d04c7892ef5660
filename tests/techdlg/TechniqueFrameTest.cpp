// The shared technique dialog engine on the fixture classes: exchange and its refusals, opening,
// the standard buttons and the handler patterns.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "techdlg/TechniqueHelp.h"
#include "tests/TestEnvironment.h"
#include "tests/support/TechniqueFixtures.h"
#include "tests/techdlg/ElectrodeModeClicks.h"

namespace {

using fixture::CFixtureChoices;
using fixture::CFixtureE2Scan;
using fixture::CFixtureIntegers;
using fixture::CFixturePulseFrame;
using fixture::CFixtureReals;
using fixture::CFixtureSweepFrame;
using plat::HeadlessDialogScript;

// ---- Typed text, one field at a time ----

enum class Prompt { None, Plain, Range };

// One text typed into one control of a fixture dialog, followed by OK. The row tells what message
// appears, if any, and what the bound member holds after the dialog has closed.
struct TypedCase {
    int dialogId;
    int controlId;
    const char* typed;
    const char* refusal;  // empty: accepted
    // None means that OK succeeds. Plain is for text that cannot be read as a value and shows a
    // box without an icon; Range is for a value that was read but lies outside the limits and
    // shows a warning icon.
    Prompt prompt;
    // Depends on the step at which the text failed. Unreadable text leaves the old member, 1.0 or
    // 5 in these fixtures, while an out-of-range value has already been stored when it is refused.
    // So "x2" leaves 5, but 1000001 ends up in the member although the limit is 1000000.
    double stored;  // the member afterwards
};

// The member bound to a control, read through the class's table.
double MemberOf(const plat::Dialog& dialog, const TechniqueTableFacts& facts, int controlId)
{
    // Reads through the field table, so the tests can check a member by control id without knowing
    // the concrete dialog class. The first field with the id is taken.
    for (const TechniqueFieldFacts& field : facts.fields) {
        if (field.controlId == controlId) {
            return field.value(dialog);
        }
    }
    // ADD_FAILURE is used because the fatal assertions need a function that returns void. The 0
    // merely lets the test run on to its end, already marked as failed.
    ADD_FAILURE() << "no field " << controlId;
    return 0;
}

// Returns a reference into the fixture class list, so the entry stays valid after the call.
const TechniqueClassEntry& FixtureOfTemplate(int dialogId)
{
    for (const TechniqueClassEntry& entry : fixture::kFixtureClasses) {
        if (entry.facts().dialogTemplate->id == dialogId) {
            return entry;
        }
    }
    // A reference has no empty value to return, so an unknown template id ends the test with an
    // exception.
    throw std::invalid_argument("no fixture of template " + std::to_string(dialogId));
}

class TypedText : public testing::TestWithParam<TypedCase> {};

// Reading comes first, then storing, then the range check, and the rows pin each stage. Near 10
// the spacing of single-precision numbers is about 0.00000095, so 10.0000001 rounds to 10 and
// passes, while 10.00001 stays above the limit and is refused. For integers, 4294967297 is 2 to
// the power of 32 plus 1; cut to 32 bits it would become an acceptable 1, so it has to be refused
// as text.
TEST_P(TypedText, IsReadCheckedAndStoredAsTheExchangeRulesSay)
{
    const TypedCase& c = GetParam();
    const TechniqueClassEntry& entry = FixtureOfTemplate(c.dialogId);
    // Created through the class entry, so the test works for any fixture that has a table row.
    const std::unique_ptr<plat::Dialog> dialog = entry.create();
    const TechniqueTableFacts facts = entry.facts();
    HeadlessDialogScript script;
    script.SetText(c.controlId, c.typed).PressOk();
    // A refusal needs a waiting answer for its box, and a Cancel in the script because the dialog
    // remains open.
    if (c.prompt != Prompt::None) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        script.ExpectFocus(c.controlId).ExpectWholeTextSelected(c.controlId).PressCancel();
    }
    TestDialogs().Script(c.dialogId, script);
    const int result = dialog->DoModal();
    if (c.prompt == Prompt::None) {
        EXPECT_EQ(result, plat::kIdOk);
        EXPECT_TRUE(TestUi().Messages().empty());
    } else {
        EXPECT_EQ(result, plat::kIdCancel);
        // Fatal, since the lines below index the first message. Exactly one box also shows that
        // checking stopped at the refused field.
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, c.refusal);
        EXPECT_EQ(TestUi().Messages()[0].icon,
                  c.prompt == Prompt::Range ? plat::MessageIcon::Warning : plat::MessageIcon::None);
        EXPECT_EQ(TestUi().Messages()[0].buttons, plat::MessageButtons::Ok);
    }
    // Compared without tolerance. A float converts to double exactly, so the rows write
    // double(0.064f) where the decimal text has no exact single-precision value.
    EXPECT_EQ(MemberOf(*dialog, facts, c.controlId), c.stored) << c.typed;
}

// clang-format off
const TypedCase kTypedCases[] = {
    // Reals: a bound, a value that rounds to it in single precision, just outside (kept in the member).
    {fixture::kRealsId, 134, "10", "", Prompt::None, 10.0},
    {fixture::kRealsId, 134, "10.0000001", "", Prompt::None, 10.0},
    {fixture::kRealsId, 134, "10.00001", "Enter a number between -10 and 10.", Prompt::Range, double(10.00001f)},
    {fixture::kRealsId, 134, " 2.5 V", "", Prompt::None, 2.5},
    {fixture::kRealsId, 134, "abc", "Enter a number.", Prompt::Plain, 1.0},
    {fixture::kRealsId, 134, "", "Enter a number.", Prompt::Plain, 1.0},
    {fixture::kRealsId, 134, "nan", "Enter a number.", Prompt::Plain, 1.0},
    {fixture::kRealsId, 134, "inf", "Enter a number.", Prompt::Plain, 1.0},
    {fixture::kRealsId, 134, "-infinity", "Enter a number.", Prompt::Plain, 1.0},
    {fixture::kRealsId, 134, "1e39", "Enter a number.", Prompt::Plain, 1.0},
    {fixture::kRealsId, 137, "1e-7", "Enter a number between 1e-006 and 80.", Prompt::Range, double(1e-7f)},
    {fixture::kRealsId, 137, "1e-6", "", Prompt::None, double(1e-6f)},
    {fixture::kRealsId, 138, "0.064", "", Prompt::None, double(0.064f)},
    {fixture::kRealsId, 138, "0.0641", "Enter a number between 0.001 and 0.064.", Prompt::Range, double(0.0641f)},
    // Integers: the leading integer is read; what a 32-bit member cannot hold is no integer.
    {fixture::kIntegersId, 128, "2.5", "", Prompt::None, 2},
    {fixture::kIntegersId, 128, " 7 steps", "", Prompt::None, 7},
    {fixture::kIntegersId, 128, "x2", "Enter an integer.", Prompt::Plain, 5},
    {fixture::kIntegersId, 128, "1000000", "", Prompt::None, 1000000},
    {fixture::kIntegersId, 128, "1000001", "Enter an integer between 1 and 1000000.", Prompt::Range, 1000001},
    {fixture::kIntegersId, 128, "4294967297", "Enter an integer.", Prompt::Plain, 5},
    {fixture::kIntegersId, 1051, "0", "Enter an integer between 1 and 100000.", Prompt::Range, 0},
    {fixture::kIntegersId, 1052, "2147483647", "", Prompt::None, 2147483647},
    {fixture::kIntegersId, 1052, "2147483648", "Enter an integer.", Prompt::Plain, 5},
    {fixture::kIntegersId, 1052, "-99999999999999999999", "Enter an integer.", Prompt::Plain, 5},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Fields, TypedText, testing::ValuesIn(kTypedCases));

// The order of the messages follows the exchange, not the tab order and not the order of typing.
// The first OK stops at 134 because 11 is above 10; the second gets past it and stops at 138
// because 1 is above 0.064; the third closes the dialog.
TEST(TechniqueExchange, ReportsTheFirstBadFieldInExchangeOrderThenTheNext)
{
    CFixtureReals dialog;
    // Two refusals are expected, so two answers are queued before the dialog runs.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // 138 comes first in the tab order, 134 first in the exchange.
    TestDialogs().Script(fixture::kRealsId, HeadlessDialogScript()
                                                .SetText(138, "1")
                                                .SetText(134, "11")
                                                .PressOk()
                                                .ExpectFocus(134)
                                                .ExpectWholeTextSelected(134)
                                                .SetText(134, "3")
                                                .PressOk()
                                                .ExpectFocus(138)
                                                .ExpectWholeTextSelected(138)
                                                .SetText(138, "0.05")
                                                .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between -10 and 10.");
    EXPECT_EQ(TestUi().Messages()[1].text, "Enter a number between 0.001 and 0.064.");
    // The refused 11 had been stored for a while; the next exchange replaced it with 3.
    EXPECT_EQ(dialog.m_initE, 3.0f);
    EXPECT_EQ(dialog.m_sampleInterval, 0.05f);
}

// What a series parameter set does with a dialog: members in, run, members back only after OK.
struct Opener {
    // The starting values lie within the limits of the fixture's three fields, so a test that
    // types into one field is not refused because of another.
    float initE = 1.0f;
    float scanRate = 0.1f;
    float sampleInterval = 0.01f;

    // Builds a new dialog on each call, so nothing from a cancelled run survives into the next.
    // Returns 0 on cancel and 1 otherwise, the same results that the parameter sets give.
    int Edit()
    {
        CFixtureReals dialog;
        dialog.m_initE = initE;
        dialog.m_scanRate = scanRate;
        dialog.m_sampleInterval = sampleInterval;
        // The return before the copying is what protects the opener: after a refused OK the
        // dialog's members may already have changed.
        if (dialog.DoModal() == plat::kIdCancel) {
            return 0;
        }
        initE = dialog.m_initE;
        scanRate = dialog.m_scanRate;
        sampleInterval = dialog.m_sampleInterval;
        return 1;
    }
};

// Shows the two levels of storage. OK writes 2 and 3 into the dialog and then refuses 5 in the
// third field, so the open dialog holds new values; the cancel that follows keeps them from
// reaching the opener.
TEST(TechniqueExchange, ARefusalInTheThirdFieldKeepsTheFirstTwoAndCancelCopiesNothing)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(fixture::kRealsId, HeadlessDialogScript()
                                                .SetText(134, "2")
                                                .SetText(137, "3")
                                                .SetText(138, "5")
                                                .PressOk()
                                                .ExpectFocus(138)
                                                .RunAs<CFixtureReals>([](CFixtureReals& open) {
                                                    // Checked from within the script because the dialog
                                                    // is a local variable of Edit and is gone when Edit
                                                    // returns.
                                                    EXPECT_EQ(open.m_initE, 2.0f);
                                                    EXPECT_EQ(open.m_scanRate, 3.0f);
                                                    EXPECT_FALSE(open.IsEnded());
                                                })
                                                .PressCancel());
    Opener opener;
    EXPECT_EQ(opener.Edit(), 0);
    EXPECT_EQ(opener.initE, 1.0f);
    EXPECT_EQ(opener.scanRate, 0.1f);
    EXPECT_EQ(opener.sampleInterval, 0.01f);
}

// Leaves once by the close box, through an opener, and once by Cancel, on the dialog itself.
TEST(TechniqueExchange, EscapeAndTheCloseBoxCancelWithoutExchange)
{
    TestDialogs().Script(fixture::kRealsId, HeadlessDialogScript().SetText(134, "4").Close());
    Opener opener;
    EXPECT_EQ(opener.Edit(), 0);
    EXPECT_EQ(opener.initE, 1.0f);
    CFixtureReals dialog;
    // The first script was used up by the run above, so this one serves the second dialog of the
    // same template.
    TestDialogs().Script(fixture::kRealsId, HeadlessDialogScript().SetText(134, "4").PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    // The typed 4 is never read, unlike after a refused OK, where the members do change.
    EXPECT_EQ(dialog.m_initE, 1.0f);
}

// ---- Check boxes, combos and radio groups ----

TEST(TechniqueExchange, OutOfRangeChecksCombosAndRadiosOpenEmptyAndComeBackNormalised)
{
    CFixtureChoices dialog;
    // A check box knows only 0 and 1 here: 5 opens unchecked and comes back as 0.
    dialog.m_completeCycles = 5;
    // For a combo, -1 means that nothing is selected, and it comes back as it was.
    dialog.m_initPolarity = -1;
    dialog.m_sensIndex = 10;  // one past the end
    // The group has the three buttons 201 to 203, so 7 matches none of them. No button is checked,
    // and the member returns as -1.
    dialog.m_scale = 7;
    TestDialogs().Script(fixture::kChoicesId, HeadlessDialogScript()
                                                  .ExpectCheck(1069, 0)
                                                  .ExpectSelection(436, -1)
                                                  .ExpectSelection(321, -1)
                                                  .ExpectCheck(201, 0)
                                                  .ExpectCheck(202, 0)
                                                  .ExpectCheck(203, 0)
                                                  .PressOk());
    // OK goes through although nothing is selected; an empty choice is not refused.
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_completeCycles, 0);
    EXPECT_EQ(dialog.m_initPolarity, -1);
    EXPECT_EQ(dialog.m_sensIndex, -1);
    EXPECT_EQ(dialog.m_scale, -1);
}

TEST(TechniqueExchange, ListsKeepTheirOrderInCombosMarkedSortedAndRadiosCountInTheirGroup)
{
    CFixtureChoices dialog;
    dialog.m_initPolarity = 1;
    // Index 0 has to show "2.e-001", the head of the list. If the combo sorted its entries, that
    // text would move behind any entry starting with 1, and the index would stand for a different
    // scale.
    dialog.m_sensIndex = 0;
    // Radio members count from 0 inside their group: 1 checks button 202, and the click on 203
    // gives 2.
    dialog.m_scale = 1;
    dialog.m_scalesDuringRun = 2;  // the template's own entries are there when the members load
    TestDialogs().Script(fixture::kChoicesId,
                         HeadlessDialogScript()
                             .ExpectItems(377, {"1", "2", "3"})
                             .ExpectSelection(377, 2)
                             .ExpectItems(436, {"Negative", "Positive"})
                             .ExpectSelection(436, 1)
                             .ExpectItems(321, std::vector<std::string>(g_sensDecadeFrom2e1To1e10.begin(),
                                                                        g_sensDecadeFrom2e1To1e10.end()))
                             .ExpectText(321, "2.e-001")
                             .ExpectCheck(202, 1)
                             .Click(203)
                             .Choose(321, 9)
                             .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_scale, 2);
    // 9 is the last entry of the list; the test above uses 10 as one past its end.
    EXPECT_EQ(dialog.m_sensIndex, 9);
}

// ---- The list selector ----

struct SelectorCase {
    // Goes into m_sensList, which chooses the lists for both sensitivity combos.
    int value;
    std::vector<std::string> main;    // first entry, or empty when the combo has none
    // The same for the second combo, whose list can differ: with value 2 the first combo starts at
    // 2.e-001 and the second at 1.e-001.
    std::vector<std::string> second;
    std::size_t mainCount;
    std::size_t secondCount;
};

TEST(TechniqueSelector, FillsTheSensitivityCombosByTheConvention)
{
    // Value 0 gives two lists of 10 entries, and values 1 and 2 give lists of 12. No list belongs
    // to 3, so both combos must stay empty.
    const SelectorCase cases[] = {
        {0, {"1.e-003"}, {"1.e-003"}, 10, 10},
        {1, {"1.e-001"}, {"1.e-001"}, 12, 12},
        {2, {"2.e-001"}, {"1.e-001"}, 12, 12},
        {3, {}, {}, 0, 0},
    };
    for (const SelectorCase& c : cases) {
        CFixturePulseFrame dialog;
        dialog.m_sensList = c.value;
        // Both members ask for the first entry, so each case also shows whether that entry could
        // be selected.
        dialog.m_sensIndex = 0;
        dialog.m_sens2Index = 0;
        TestDialogs().Script(fixture::kPulseFrameId, HeadlessDialogScript()
                                                         .Run([&c](plat::Dialog& open) {
                                                             // The lambda holds the case by reference, which is
                                                             // fine because DoModal plays the script within the
                                                             // same pass of the loop.
                                                             EXPECT_EQ(open.ItemCount(321), int(c.mainCount));
                                                             EXPECT_EQ(open.ItemCount(510), int(c.secondCount));
                                                             // The first entry is looked at only where a list is
                                                             // expected, since an empty combo has none to read.
                                                             if (!c.main.empty()) {
                                                                 EXPECT_EQ(open.ItemText(321, 0), c.main[0]);
                                                                 EXPECT_EQ(open.ItemText(510, 0), c.second[0]);
                                                             }
                                                         })
                                                         .PressOk());
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk) << c.value;
        // In an empty combo index 0 selects nothing, so OK returns -1 for both members.
        const int expected = c.mainCount == 0 ? -1 : 0;
        EXPECT_EQ(dialog.m_sensIndex, expected) << c.value;
        EXPECT_EQ(dialog.m_sens2Index, expected) << c.value;
        // Empty combos must not cause a refusal.
        EXPECT_TRUE(TestUi().Messages().empty());
    }
}

// This selector has a member of its own, m_sensListChoice. It starts at 1, and 2 must give a list
// whose first entry is 2.e-001. The polarity combo is filled as usual beside it.
TEST(TechniqueSelector, SweepThreeWayChoiceTwoListsFromTheLargestScale)
{
    CFixtureSweepFrame dialog;
    // Pins the default before it is overwritten, for dialogs opened without setting the choice.
    EXPECT_EQ(dialog.m_sensListChoice, 1);
    dialog.m_sensListChoice = 2;
    dialog.m_sensIndex = 0;
    TestDialogs().Script(fixture::kSweepFrameId, HeadlessDialogScript()
                                                     .ExpectText(321, "2.e-001")
                                                     .ExpectItems(436, {"Negative", "Positive"})
                                                     .PressCancel());
    dialog.DoModal();
}

// ---- Sweep dialog handlers ----

class ElectrodeModeHandler : public testing::TestWithParam<electrodemode::ModeClick> {};

TEST_P(ElectrodeModeHandler, SetsFlagsCheckAndEnablingOfItsRow)
{
    // The fixture needs no preparation here, unlike the real sweep dialog, whose values are set
    // before the same clicks are played.
    CFixtureSweepFrame dialog;
    electrodemode::ClickAndCheck(dialog, fixture::kSweepFrameId, GetParam());
}

INSTANTIATE_TEST_SUITE_P(OffConstantScanDiffScan, ElectrodeModeHandler, testing::ValuesIn(electrodemode::kModeClicks));

// The flags rank in the order on, scan, offset scan, and the highest one set decides the button.
// The row {1, 1, 0} opens on 203, and {0, 1, 1} opens on 204 although the electrode flag itself is
// 0.
TEST(ElectrodeModeOpening, TheLastSetFlagWinsAndUntouchedFlagsGoBackAsTheyCame)
{
    struct Opening {
        int on, scan, offsetScan;
        int checked;
    };
    const Opening openings[] = {{0, 0, 0, 201}, {1, 0, 0, 202}, {1, 1, 0, 203}, {1, 0, 1, 204}, {0, 1, 1, 204}};
    for (const Opening& o : openings) {
        CFixtureSweepFrame dialog;
        dialog.m_e2On = o.on;
        dialog.m_e2Scan = o.scan;
        dialog.m_e2OffsetScan = o.offsetScan;
        // Each mode frees at most one edit: 522 for button 202 and 1257 for button 204. Buttons
        // 201 and 203 leave both disabled.
        TestDialogs().Script(fixture::kSweepFrameId, HeadlessDialogScript()
                                                         .ExpectCheck(o.checked, 1)
                                                         .ExpectEnabled(522, o.checked == 202)
                                                         .ExpectEnabled(1257, o.checked == 204)
                                                         .PressOk());
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
        // A mismatched set such as {0, 1, 1} must also come back unchanged. Opening and confirming
        // does not tidy the flags, so merely looking at a dialog cannot alter a stored parameter
        // set.
        EXPECT_EQ(dialog.m_e2On, o.on);
        EXPECT_EQ(dialog.m_e2Scan, o.scan);
        EXPECT_EQ(dialog.m_e2OffsetScan, o.offsetScan);
        // The mode is the button's position in its group, so button 204 gives 3. It is updated
        // even though the flags are not.
        EXPECT_EQ(dialog.m_e2Mode, o.checked - 201);
    }
}

struct ExclusionCase {
    int qcm, autoSens;       // from the opener
    // Ids of the boxes in the order they are clicked: 1113 is QCM and 523 is Auto Sens. An empty
    // list means that the dialog is opened and confirmed as it is.
    std::vector<int> clicks;
    int qcmAfter, autoSensAfter;
};

// The rule works on clicks and not on the values the dialog opens with, so both may be on if the
// opener set them so. In the last row 523 switches Auto Sens on, 1113 switches QCM on and clears
// it again, and the second 523 is undone, which leaves 1 and 0.
TEST(QcmAndAutoSens, AutomaticSensitivityCannotBeSwitchedOnWhileQcmIsOn)
{
    const ExclusionCase cases[] = {
        {1, 0, {523}, 1, 0},        // the click on Auto Sens is undone
        {0, 1, {1113}, 1, 0},       // QCM on clears Auto Sens
        {1, 1, {}, 1, 1},           // both set by the opener stay set
        {1, 1, {1113}, 0, 1},       // QCM off leaves Auto Sens alone
        {0, 0, {523}, 0, 1},
        {0, 0, {523, 1113, 523}, 1, 0},
    };
    for (const ExclusionCase& c : cases) {
        CFixtureSweepFrame dialog;
        dialog.m_qcmOn = c.qcm;
        dialog.m_autoSens = c.autoSens;
        HeadlessDialogScript script;
        for (const int click : c.clicks) {
            script.Click(click);
        }
        // The boxes are checked before OK and the members after it, so a handler that changed one
        // without the other would be noticed.
        script.ExpectCheck(1113, c.qcmAfter).ExpectCheck(523, c.autoSensAfter).PressOk();
        TestDialogs().Script(fixture::kSweepFrameId, script);
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
        EXPECT_EQ(dialog.m_qcmOn, c.qcmAfter);
        EXPECT_EQ(dialog.m_autoSens, c.autoSensAfter);
    }
}

// The edit follows the box on each click, and disabling it does not clear it: 0.5 is typed while
// the box is checked, survives the box being unchecked and checked again, and is stored by OK.
TEST(EnableFinalE, TheFinalPotentialIsEditableOnlyWhileTheBoxIsChecked)
{
    CFixtureSweepFrame dialog;
    TestDialogs().Script(fixture::kSweepFrameId, HeadlessDialogScript()
                                                     .ExpectEnabled(135, false)
                                                     .Click(1461)
                                                     .ExpectEnabled(135, true)
                                                     .SetText(135, "0.5")
                                                     .Click(1461)
                                                     .ExpectEnabled(135, false)
                                                     .Click(1461)
                                                     .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_finalEOn, 1);
    EXPECT_EQ(dialog.m_finalE, 0.5f);
}

// The dialog opens with the scan flag set, so 522 starts disabled and one click on 538 frees it.
// The click on 521 sets m_e2On but has no say in the enabling of 522.
TEST(ElectrodeTwoScan, ScanDisablesThePotentialOfTheSecondElectrode)
{
    CFixtureE2Scan dialog;
    dialog.m_e2Scan = 1;
    TestDialogs().Script(fixture::kE2ScanId, HeadlessDialogScript()
                                                 .ExpectEnabled(522, false)
                                                 .Click(538)
                                                 .ExpectEnabled(522, true)
                                                 .Click(521)
                                                 .ExpectEnabled(522, true)
                                                 .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_e2Scan, 0);
    EXPECT_EQ(dialog.m_e2On, 1);
}

// ---- Pulse dialog patterns ----

TEST(TogglePattern, FlipsTheMemberAndTheEnablingWithoutExchange)
{
    CFixturePulseFrame dialog;
    // Hold is on at the start, so edit 139 opens disabled; the click must set the member to 0 and
    // enable the edit.
    dialog.m_holdOn = 1;
    TestDialogs().Script(fixture::kPulseFrameId, HeadlessDialogScript()
                                                     .ExpectEnabled(139, false)
                                                     .SetText(134, "7")
                                                     .Click(1069)
                                                     .ExpectEnabled(139, true)
                                                     .RunAs<CFixturePulseFrame>([](CFixturePulseFrame& open) {
                                                         EXPECT_EQ(open.m_holdOn, 0);
                                                         // The 7 typed before the click must still be waiting
                                                         // in the control. If the handler ran a full
                                                         // exchange, m_initE would be 7, and a half-typed
                                                         // field could raise a refusal at a mere click.
                                                         EXPECT_EQ(open.m_initE, 0.0f);
                                                     })
                                                     .PressCancel());
    dialog.DoModal();
}

TEST(RadioClickPattern, ThePositionReachesTheMemberAtOnce)
{
    CFixturePulseFrame dialog;
    TestDialogs().Script(fixture::kPulseFrameId, HeadlessDialogScript()
                                                     .SetText(134, "7")
                                                     .Click(202)
                                                     .RunAs<CFixturePulseFrame>([](CFixturePulseFrame& open) {
                                                         // The member is set by the click itself, with no OK
                                                         // needed, so other handlers can rely on it while the
                                                         // dialog is open.
                                                         EXPECT_EQ(open.m_polarity, 1);
                                                         // Again the text typed beforehand has not been read;
                                                         // the click moves one member and leaves the others.
                                                         EXPECT_EQ(open.m_initE, 0.0f);
                                                     })
                                                     .Click(201)
                                                     .RunAs<CFixturePulseFrame>([](CFixturePulseFrame& open) {
                                                         // The second click goes back to the first button, so
                                                         // the handler has to write 0 as well as 1.
                                                         EXPECT_EQ(open.m_polarity, 0);
                                                     })
                                                     .PressCancel());
    dialog.DoModal();
}

TEST(SubDialogPattern, RunsTheNestedDialogWithThisOneAsItsOpener)
{
    CFixturePulseFrame dialog;
    // Passed on to the nested dialog, which must show it as "1" when it opens.
    dialog.m_initE = 1.0f;
    // Cancelled, then confirmed: only the confirmed run copies back.
    TestDialogs().Script(fixture::kRealsId,
                         HeadlessDialogScript().ExpectText(134, "1").SetText(134, "2").PressCancel());
    // Scripts queued for the same template are used in the order they were queued, so this one
    // serves the second opening. The 1 and the 0.01 lie within the limits of 137 and 138, so this
    // OK is accepted.
    TestDialogs().Script(fixture::kRealsId, HeadlessDialogScript()
                                                .SetText(137, "1")
                                                .SetText(138, "0.01")
                                                .SetText(134, "3")
                                                .PressOk());
    // Button 1500 opens the nested dialog, and the next step of this script runs after that dialog
    // has closed. After the cancelled run m_initE is still 1, and after the confirmed one it is 3,
    // although the outer dialog has not been confirmed.
    TestDialogs().Script(fixture::kPulseFrameId, HeadlessDialogScript()
                                                     .Click(1500)
                                                     .RunAs<CFixturePulseFrame>([](CFixturePulseFrame& open) {
                                                         EXPECT_EQ(open.m_initE, 1.0f);
                                                     })
                                                     .Click(1500)
                                                     .RunAs<CFixturePulseFrame>([](CFixturePulseFrame& open) {
                                                         EXPECT_EQ(open.m_initE, 3.0f);
                                                     })
                                                     .PressCancel());
    dialog.DoModal();
    // Two nested runs and the outer one.
    EXPECT_EQ(TestDialogs().Runs().size(), 3u);
}

// ---- Help ----

TEST(TechniqueHelp, AsksForTheTopicOfTheTemplateAndStaysOpen)
{
    CFixtureSweepFrame dialog;
    // The steps after the help click show that the dialog is still open and usable: the caption is
    // there, text can be typed, and OK stores it.
    TestDialogs().Script(fixture::kSweepFrameId, HeadlessDialogScript()
                                                     .Click(plat::kIdHelp)
                                                     .ExpectCaption("Fixture Sweep Frame")
                                                     .SetText(134, "1")
                                                     .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    ASSERT_EQ(TestUi().HelpRequests().size(), 1u);
    // The fixture has its own template id, so the topic is worked out from the template and does
    // not come from a list of known dialogs.
    EXPECT_EQ(TestUi().HelpRequests()[0].topic, kTechniqueHelpBase + fixture::kSweepFrameId);
    EXPECT_EQ(dialog.m_initE, 1.0f);
}

}  // namespace
