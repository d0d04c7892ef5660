// The cyclic and linear sweep dialogs of the other series against the fixture of their family
// tables: class, resource, exchange order, kinds, ranges, labels and lists, the refusals of every
// range and text, the order of the reports, Cancel, and the handlers each class maps.
#include <gtest/gtest.h>

#include <set>

#include "tests/techdlg/SweepDialogsOtherSupport.h"
#include "tests/techdlg/ElectrodeModeClicks.h"

namespace {

using namespace sweep_fixture;
using plat::FieldKind;
using plat::HeadlessDialogScript;

// One ClassRow describes one dialog class, and each test below runs once per row. The rows come
// from the Cyclic and LinearSweep instantiations at the end, so a new class needs a row in the
// fixture, not a new test.
class SweepDialogOther : public testing::TestWithParam<ClassRow> {};

// Compares a class's table with its fixture row in two passes: first the exchanged fields in
// order, then the controls of the template. The second pass gathers the controls that hold a value
// and demands the same set of ids as the first.
TEST_P(SweepDialogOther, TableMatchesTheFixture)
{
    const ClassRow& row = GetParam();
    const TechniqueClassEntry* entry = FindEntry(row.name);
    // Fatal, because entry is dereferenced right after it.
    ASSERT_NE(entry, nullptr) << row.name;
    EXPECT_EQ(entry->family, TechniqueFamily::SweepAndAc);
    const TechniqueTableFacts facts = entry->facts();
    const plat::DialogTemplate& resource = *facts.dialogTemplate;
    EXPECT_EQ(resource.id, row.dialogId);
    EXPECT_EQ(resource.caption, row.caption);

    const std::vector<int> ids = ExchangeIds(row);
    // Fatal, because the loop indexes facts.fields by positions taken from ids.
    ASSERT_EQ(facts.fields.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const TechniqueFieldFacts& field = facts.fields[i];
        const int id = ids[i];
        EXPECT_EQ(field.controlId, id) << "position " << i;
        EXPECT_EQ(field.kind, KindOf(id)) << id;
        const std::optional<Range> range = RangeOf(row, id);
        EXPECT_EQ(field.bounded, range.has_value()) << id;
        // Both sides must have a range before the limits are compared. When just one has it, the
        // expectation above has already failed and range may be empty, so it must not be
        // dereferenced.
        if (range && field.bounded) {
            EXPECT_EQ(field.minimum, range->minimum) << id;
            EXPECT_EQ(field.maximum, range->maximum) << id;
        }
    }

    // Every control that carries a value is exchanged, under its label.
    std::set<int> valueControls;
    for (const plat::ControlTemplate& control : resource.controls) {
        using plat::ControlKind;
        if (control.kind == ControlKind::RadioButton) {
            // The radio buttons share one exchanged value, so each of them inserts the same group
            // id and the set keeps it once.
            valueControls.insert(kRadioGroup);
            const char* const modes[] = {"Off", "Constant E", "Scan", "Diff Scan"};
            // The label is picked by the button's distance from the first one: kRadioGroup + 2
            // must read "Scan". The button ids therefore have to be consecutive, in the order of
            // modes.
            EXPECT_EQ(control.label, modes[control.id - kRadioGroup]);
        } else if (control.kind == ControlKind::Edit || control.kind == ControlKind::ComboDropList ||
                   control.kind == ControlKind::CheckBox) {
            valueControls.insert(control.id);
            EXPECT_EQ(control.label, LabelOf(row, control.id)) << control.id;
        } else if (control.kind == ControlKind::GroupBox) {
            // Group boxes carry no value, so they stay out of valueControls and only their label
            // is checked.
            EXPECT_EQ(control.label, "Electrode 2");
        }
    }
    // A set comparison ignores order, which the position loop above has already checked. It fails
    // for a value control that is not exchanged and for an exchanged id that has no control.
    EXPECT_EQ(valueControls, std::set<int>(ids.begin(), ids.end()));
}

// Reads the members of a newly made dialog before anything is shown, then opens it once to look at
// the caption and the lists.
TEST_P(SweepDialogOther, StartsAtTheDefaultsAndFillsItsLists)
{
    const ClassRow& row = GetParam();
    const DialogClass* dialogClass = FindDialogClass(row.name);
    ASSERT_NE(dialogClass, nullptr);
    // Made directly and not through Open, which takes member settings, so that the values read
    // below are the class's own defaults.
    std::unique_ptr<RegisteredDialog> dialog = dialogClass->make();
    std::vector<std::string> expectedNames;
    for (const int id : ExchangeIds(row)) {
        expectedNames.push_back(MemberOf(id));
    }
    // With the radio group, the exchange covers only the group's index. The three flags behind it
    // are members without an exchanged control of their own, and they follow the exchanged ones in
    // this order.
    if (HasHandler(row, "E2Mode")) {
        expectedNames.insert(expectedNames.end(), {"m_e2On", "m_e2Scan", "m_e2OffsetScan"});
    }
    // An empty main list in the row marks a class that chooses its sensitivity list through a
    // member, so that member is expected last.
    if (row.main.empty()) {
        expectedNames.push_back("m_sensListChoice");
    }
    std::vector<std::string> names;
    for (const auto& [member, value] : dialog->Members()) {
        names.push_back(member);
        // Selections start at -1, meaning nothing chosen. The list choice starts at 1 and the
        // remaining members at 0.
        const bool index = member == "m_sensIndex" || member == "m_sens2Index" || member == "m_initPolarity" ||
                           member == "m_e2Mode";
        const std::string expected = index ? "-1" : member == "m_sensListChoice" ? "1" : "0";
        EXPECT_EQ(value, expected) << member;
    }
    // Vectors are compared, so the order of the members counts as well as their names.
    EXPECT_EQ(names, expectedNames);

    HeadlessDialogScript script;
    script.ExpectCaption(std::string(row.caption));
    script.ExpectItems(321, Strings(row.main.empty() ? SensitivityList(g_sensDecadeFrom1e1To1e12) : row.main));
    if (Has(row, 510)) {
        script.ExpectItems(510, Strings(row.second));
    }
    if (Has(row, 436)) {
        script.ExpectItems(436, {"Negative", "Positive"});
    }
    script.PressCancel();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdCancel);
}

// Each range gives four runs: minimum and maximum are accepted, and the nearest values that
// Outside yields below and above are refused. Each run uses a new dialog, so one outcome cannot
// affect the next.
TEST_P(SweepDialogOther, EveryRangeTakesItsBoundsAndRefusesJustOutside)
{
    const ClassRow& row = GetParam();
    for (const int id : ExchangeIds(row)) {
        const std::optional<Range> range = RangeOf(row, id);
        if (!range) {
            continue;
        }
        std::vector<std::pair<std::string, std::string>> settings;
        // With the radio group, edits 522 and 1257 are enabled according to the mode, so the flag
        // that goes with the edit under test is set before opening.
        if (id == 522 && HasHandler(row, "E2Mode")) {
            settings.emplace_back("m_e2On", "1");
        }
        if (id == 1257) {
            settings.emplace_back("m_e2OffsetScan", "1");
        }
        const double values[] = {range->minimum, range->maximum, Outside(id, range->minimum, -1),
                                 Outside(id, range->maximum, +1)};
        for (int k = 0; k < 4; ++k) {
            // Positions 0 and 1 hold the bounds, 2 and 3 the values outside them; reordering
            // values would break this test.
            const bool refused = k >= 2;
            SCOPED_TRACE(std::string(row.name) + " control " + std::to_string(id) + " typed " + Typed(values[k]));
            std::unique_ptr<RegisteredDialog> dialog = Open(row, settings);
            HeadlessDialogScript script;
            // The value under test is typed after the other fields are filled, so it is the last
            // text its edit receives before OK.
            FillAccepted(script, row, id).SetText(id, Typed(values[k])).PressOk();
            // A refusal leaves the dialog open with the focus on the field and its text selected.
            // The script then has to cancel to end the run, which is why the expected result is
            // kIdCancel.
            if (refused) {
                TestUi().QueueMessageResult(plat::MessageResult::Ok);
                script.ExpectFocus(id).ExpectWholeTextSelected(id).PressCancel();
            }
            // The message log grows across the runs of this loop, so the count is taken first and
            // only a prompt added after it is examined.
            const std::size_t before = TestUi().Messages().size();
            EXPECT_EQ(RunScripted(row, *dialog, script), refused ? plat::kIdCancel : plat::kIdOk);
            const std::optional<plat::MessageRequest> prompt = PromptSince(before);
            EXPECT_EQ(prompt.has_value(), refused);
            if (prompt) {
                EXPECT_EQ(prompt->text, RangePrompt(id, *range));
                EXPECT_EQ(prompt->icon, plat::MessageIcon::Warning);
            } else if (KindOf(id) == FieldKind::Integer) {
                EXPECT_EQ(FieldValue(row, dialog->Dialog(), id), values[k]);
            } else {
                // Real members hold single precision, so the typed double is rounded through float
                // before comparing: 0.1 comes back as about 0.10000000149. Integers need no such
                // step.
                EXPECT_EQ(FieldValue(row, dialog->Dialog(), id), double(float(values[k])));
            }
        }
    }
}

// Types text that cannot be parsed, which is refused with another prompt than a value out of
// range: the text names the kind of number wanted and there is no warning icon.
TEST_P(SweepDialogOther, TextThatIsNoNumberIsRefusedOnItsField)
{
    const ClassRow& row = GetParam();
    const std::vector<int> edits = FreeEdits(row);
    // Searching backwards finds the last real-valued edit in the list. The result is dereferenced
    // at once, so a row must have at least one real free edit.
    const auto real = std::find_if(edits.rbegin(), edits.rend(), [](int id) { return KindOf(id) == FieldKind::Real; });
    std::vector<std::pair<int, std::string>> cases{{*real, "abc"}};
    // Control 128 holds an integer, so classes that have it also cover the other wording, "Enter
    // an integer."
    if (Has(row, 128)) {
        cases.emplace_back(128, "x2");
    }
    for (const auto& [id, text] : cases) {
        std::unique_ptr<RegisteredDialog> dialog = Open(row);
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        HeadlessDialogScript script;
        FillAccepted(script, row, id)
            .SetText(id, text)
            .PressOk()
            .ExpectFocus(id)
            .ExpectWholeTextSelected(id)
            .PressCancel();
        const std::size_t before = TestUi().Messages().size();
        EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdCancel);
        const std::optional<plat::MessageRequest> prompt = PromptSince(before);
        ASSERT_TRUE(prompt.has_value()) << id;
        EXPECT_EQ(prompt->text, id == 128 ? "Enter an integer." : "Enter a number.");
        EXPECT_EQ(prompt->icon, plat::MessageIcon::None);
    }
}

// Shows that validation follows the exchange order and stops at the first bad field. The first OK
// reports only the first field, the second OK reports the other once the first is mended, and the
// third closes the dialog.
TEST_P(SweepDialogOther, OfTwoBadFieldsTheFirstInExchangeOrderIsReportedThenTheOther)
{
    const ClassRow& row = GetParam();
    const std::vector<int> edits = FreeEdits(row);
    ASSERT_GE(edits.size(), 2u);
    const int first = edits[0];
    const int second = edits[1];
    const Range firstRange = *RangeOf(row, first);
    const Range secondRange = *RangeOf(row, second);
    std::unique_ptr<RegisteredDialog> dialog = Open(row);
    // One reply is queued for each of the two prompts expected.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    HeadlessDialogScript script;
    // The second field is typed before the first, so a report that followed the order of typing
    // would fail the focus check.
    FillAccepted(script, row)
        .SetText(second, Typed(Outside(second, secondRange.maximum, +1)))
        .SetText(first, Typed(Outside(first, firstRange.maximum, +1)))
        .PressOk()
        .ExpectFocus(first)
        .ExpectWholeTextSelected(first)
        .SetText(first, Typed(firstRange.maximum))
        .PressOk()
        .ExpectFocus(second)
        .ExpectWholeTextSelected(second)
        .SetText(second, Typed(secondRange.minimum))
        .PressOk();
    const std::size_t before = TestUi().Messages().size();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
    const std::vector<plat::MessageRequest>& messages = TestUi().Messages();
    // Fatal, because both new messages are read by index below.
    ASSERT_EQ(messages.size(), before + 2);
    EXPECT_EQ(messages[before].text, RangePrompt(first, firstRange));
    EXPECT_EQ(messages[before + 1].text, RangePrompt(second, secondRange));
}

// Takes a snapshot of the members after opening, edits the fields and selections, cancels, and
// expects the same snapshot again.
TEST_P(SweepDialogOther, CancelAfterEditsLeavesEveryMemberAsTheOpenerWroteIt)
{
    const ClassRow& row = GetParam();
    // The starting values are not the defaults, so a reset to defaults would show up as well as a
    // leaked edit. Index 1 also differs from entry 3, chosen later.
    std::unique_ptr<RegisteredDialog> dialog = Open(row, {{"m_sensIndex", "1"}, {"m_quietTime", "2"}});
    // The opening derives the radio index from the three flags: the opener neither writes nor reads it.
    const auto opened = [&dialog] {
        auto members = dialog->Members();
        std::erase_if(members, [](const auto& member) { return member.first == "m_e2Mode"; });
        return members;
    };
    const auto written = opened();
    HeadlessDialogScript script;
    FillAccepted(script, row).Choose(321, 3);
    if (Has(row, 510)) {
        script.Choose(510, 2);
    }
    script.PressCancel();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdCancel);
    EXPECT_EQ(opened(), written);
}

// ---- Handlers, by what each class maps ----

class SweepElectrodeTwoChecks : public testing::TestWithParam<ClassRow> {};

// Classes that map OnE2Scan disable the potential 522 while the scan box is checked; in the others
// it stays enabled whatever is clicked. Both branches click their box an even number of times, so
// its state ends as it began.
TEST_P(SweepElectrodeTwoChecks, ScanBoxRulesThePotentialEditWhereTheClassMapsIt)
{
    const ClassRow& row = GetParam();
    // Only classes with control 538 have the scan flag to set. It starts at 1 so that a mapped
    // handler shows its effect as soon as the dialog opens.
    std::unique_ptr<RegisteredDialog> dialog =
        Has(row, 538) ? Open(row, {{"m_e2Scan", "1"}}) : Open(row);
    HeadlessDialogScript script;
    if (HasHandler(row, "OnE2Scan")) {
        script.ExpectEnabled(522, false).Click(538).ExpectEnabled(522, true).Click(538).ExpectEnabled(522, false);
    } else {
        // "On" alone: the potential is always usable.
        script.ExpectEnabled(522, true).Click(521).ExpectEnabled(522, true).Click(521).ExpectEnabled(522, true);
    }
    FillAccepted(script, row).PressOk();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
    if (Has(row, 538)) {
        EXPECT_EQ(ShownMember(*dialog, "m_e2Scan"), "1");
    }
}

// Runs for the rows that have the box 1461, whether or not the class maps a handler for it.
class SweepEnableFinalE : public testing::TestWithParam<ClassRow> {};

// The starting flag is chosen so that a single click tells the two kinds apart. With the handler,
// 0 disables edit 135 and the click enables it; without it, the click clears a checked box and the
// edit stays enabled.
TEST_P(SweepEnableFinalE, GovernsTheEditOnlyWhereTheClassMapsItsHandler)
{
    const ClassRow& row = GetParam();
    const bool handled = HasHandler(row, "OnEnableFinalE");
    std::unique_ptr<RegisteredDialog> dialog = Open(row, {{"m_finalEOn", handled ? "0" : "1"}});
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    HeadlessDialogScript script;
    script.ExpectEnabled(135, !handled).Click(1461).ExpectEnabled(135, true);
    // Cleared or not, the edit's value is still checked and returned.
    FillAccepted(script, row)
        .SetText(135, Typed(row.e + 1))
        .PressOk()
        .ExpectFocus(135)
        .SetText(135, "0.25")
        .PressOk();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
    EXPECT_EQ(ShownMember(*dialog, "m_finalEOn"), handled ? "1" : "0");
    EXPECT_EQ(ShownMember(*dialog, "m_finalE"), "0.25");
}

// Runs for the rows that have both controls, 1113 and 523.
class SweepQcmAndAutoSens : public testing::TestWithParam<ClassRow> {};

// Opens with QCM already on and clicks the automatic sensitivity box. Where OnQcmOn is mapped the
// check does not stay, and elsewhere both flags return as 1. The QCM flag itself is unchanged
// either way.
TEST_P(SweepQcmAndAutoSens, QcmExcludesAutoSensOnlyWhereTheClassMapsIt)
{
    const ClassRow& row = GetParam();
    const bool exclusive = HasHandler(row, "OnQcmOn");
    std::unique_ptr<RegisteredDialog> dialog = Open(row, {{"m_qcmOn", "1"}});
    HeadlessDialogScript script;
    script.Click(523).ExpectCheck(523, exclusive ? 0 : 1);
    FillAccepted(script, row).PressOk();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
    EXPECT_EQ(ShownMember(*dialog, "m_autoSens"), exclusive ? "0" : "1");
    EXPECT_EQ(ShownMember(*dialog, "m_qcmOn"), "1");
}

// Covers the classes whose second electrode is set by four radio buttons, 201 to 204, in place of
// separate check boxes.
class SweepElectrodeMode : public testing::TestWithParam<ClassRow> {};

TEST_P(SweepElectrodeMode, ButtonsSetTheFlagsAndTheEnabling)
{
    const ClassRow& row = GetParam();
    for (const electrodemode::ModeClick& click : electrodemode::kModeClicks) {
        // All three flags start at 1, a state that no single button stands for, so a click must
        // also clear the flags that do not belong to it.
        std::unique_ptr<RegisteredDialog> dialog =
            Open(row, {{"m_e2On", "1"}, {"m_e2Scan", "1"}, {"m_e2OffsetScan", "1"}});
        HeadlessDialogScript script;
        script.Click(click.button)
            .ExpectCheck(click.button, 1)
            .ExpectEnabled(522, click.potentialEnabled)
            .ExpectEnabled(1257, click.differentialEnabled);
        FillAccepted(script, row).PressOk();
        EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
        EXPECT_EQ(ShownMember(*dialog, "m_e2On"), std::to_string(click.on));
        EXPECT_EQ(ShownMember(*dialog, "m_e2Scan"), std::to_string(click.scan));
        EXPECT_EQ(ShownMember(*dialog, "m_e2OffsetScan"), std::to_string(click.offsetScan));
        // The index counts from the first button: 203 gives 2.
        EXPECT_EQ(ShownMember(*dialog, "m_e2Mode"), std::to_string(click.button - 201));
    }
}

// With both the On and the Diff Scan flag set, Diff Scan decides which button is shown. Button 204
// is checked, giving index 3, yet On is returned as 1 and is not dropped.
TEST_P(SweepElectrodeMode, EnteredWithOnAndDiffScanShowsDiffScanAndReturnsBothFlags)
{
    const ClassRow& row = GetParam();
    std::unique_ptr<RegisteredDialog> dialog = Open(row, {{"m_e2On", "1"}, {"m_e2OffsetScan", "1"}});
    HeadlessDialogScript script;
    script.ExpectCheck(204, 1).ExpectCheck(202, 0).ExpectEnabled(1257, true).ExpectEnabled(522, false);
    FillAccepted(script, row).PressOk();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
    EXPECT_EQ(ShownMember(*dialog, "m_e2On"), "1");
    EXPECT_EQ(ShownMember(*dialog, "m_e2Scan"), "0");
    EXPECT_EQ(ShownMember(*dialog, "m_e2OffsetScan"), "1");
    EXPECT_EQ(ShownMember(*dialog, "m_e2Mode"), "3");
}

// Names each test after its class. GoogleTest needs these names to be unique within an
// instantiation and made of letters, digits and underscores, which limits what a row's name may
// hold.
std::string RowName(const testing::TestParamInfo<ClassRow>& info)
{
    return std::string(info.param.name);
}

// Copies all rows and erases those the predicate rejects, so the kept rows stay in fixture order.
// The parameter is a plain function pointer, so the lambdas passed to it cannot capture anything.
std::vector<ClassRow> RowsWhere(bool (*chosen)(const ClassRow&))
{
    std::vector<ClassRow> rows = AllRows();
    std::erase_if(rows, [chosen](const ClassRow& row) { return !chosen(row); });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Cyclic, SweepDialogOther, testing::ValuesIn(kCyclicRows), RowName);
INSTANTIATE_TEST_SUITE_P(LinearSweep, SweepDialogOther, testing::ValuesIn(kLinearRows), RowName);
// Has the potential 522 but no radio group handler. Together with WithTheRadioGroup below, this
// splits the classes so that none runs under both sets of rules.
INSTANTIATE_TEST_SUITE_P(
    WithTheCheckBoxBlock, SweepElectrodeTwoChecks,
    testing::ValuesIn(RowsWhere([](const ClassRow& row) { return Has(row, 522) && !HasHandler(row, "E2Mode"); })),
    RowName);
INSTANTIATE_TEST_SUITE_P(WithTheBox, SweepEnableFinalE,
                         testing::ValuesIn(RowsWhere([](const ClassRow& row) { return Has(row, 1461); })), RowName);
INSTANTIATE_TEST_SUITE_P(
    WithBoth, SweepQcmAndAutoSens,
    testing::ValuesIn(RowsWhere([](const ClassRow& row) { return Has(row, 1113) && Has(row, 523); })), RowName);
INSTANTIATE_TEST_SUITE_P(WithTheRadioGroup, SweepElectrodeMode,
                         testing::ValuesIn(RowsWhere([](const ClassRow& row) { return HasHandler(row, "E2Mode"); })),
                         RowName);

}  // namespace
