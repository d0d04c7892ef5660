// The cyclic and linear sweep dialogs of the other series: the edge cases of their family tables,
// the cross-check of their tables with the series profiles, and the controls the series
// parameter sets read and write in them.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "tests/techdlg/SeriesProfiles.h"
#include "tests/techdlg/SweepDialogsOtherSupport.h"

namespace {

using namespace sweep_fixture;
using plat::FieldKind;
using plat::HeadlessDialogScript;

using Settings = std::vector<std::pair<std::string, std::string>>;

// Types one value into one field of a dialog whose other fields hold accepted values and presses
// OK; a refusal, where expected, is answered and the dialog cancelled. Returns the prompt shown.
std::optional<std::string> TypeAndPressOk(const ClassRow& row, int id, const std::string& typed, bool refusal,
                                          const Settings& settings = {})
{
    // Each call opens a fresh dialog with the given member settings, so nothing typed in one call
    // can carry over to the next one in the loops below.
    std::unique_ptr<RegisteredDialog> dialog = Open(row, settings);
    HeadlessDialogScript script;
    // The value under test is typed after the accepted values, so that it is what the field holds
    // when OK is pressed.
    FillAccepted(script, row, id).SetText(id, typed).PressOk();
    if (refusal) {
        // The answer has to be queued before the run, because the message box comes up while the
        // scripted OK is being handled. After it the dialog must still be open, with the refused
        // field focused and its whole text selected, and only Cancel ends it.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        script.ExpectFocus(id).ExpectWholeTextSelected(id).PressCancel();
    }
    // The message count before the run separates this dialog's prompt from those left by earlier
    // calls, since the loops in the tests share one message record.
    const std::size_t before = TestUi().Messages().size();
    // The closing id is checked as well as the prompt: a refused value must leave the dialog to be
    // ended by Cancel, an accepted one must close it with OK.
    EXPECT_EQ(RunScripted(row, *dialog, script), refusal ? plat::kIdCancel : plat::kIdOk);
    const std::optional<plat::MessageRequest> prompt = PromptSince(before);
    return prompt ? std::optional<std::string>(prompt->text) : std::nullopt;
}

struct EdgeCase {
    std::string_view className;
    int controlId;
    // The value is kept as text, not as a number, so the dialog's own parsing and range check are
    // exercised with exactly the characters given, such as "0.00009".
    const char* typed;
    const char* refusal;  // empty: accepted
    const char* setting = "";  // member=1 written before the run
};

// clang-format off
const EdgeCase kEdgeCases[] = {
    {"CCvKa", 128, "10001", "Enter an integer between 1 and 10000."},
    {"CCvKa", 138, "0.06", "Enter a number between 0.001 and 0.05."},
    {"CCvKoC", 137, "0", "Enter a number between 1e-006 and 20000."},
    {"CCvKo", 137, "0.0005", "Enter a number between 0.001 and 10000."},
    {"CCvKo", 137, "0.001", ""},
    {"CCvYoD", 1257, "3", "", "m_e2OffsetScan"},
    {"CCvYoC", 1257, "3", "Enter a number between -0.2 and 0.2.", "m_e2OffsetScan"},
    {"CCvKaB", 135, "10.5", "Enter a number between -10 and 10."},
    {"CLsvKa", 138, "0.051", "Enter a number between 0.001 and 0.05."},
    {"CLsvKa", 137, "20000", ""},
    {"CLsvKo", 137, "0.000001", ""},
    {"CLsvYaC", 138, "0.0001", ""},
    {"CLsvYaC", 138, "0.00009", "Enter a number between 0.0001 and 0.064."},
    {"CLsvYeD", 138, "0.00009", "Enter a number between 0.0001 and 0.064."},
    {"CLsvYoC", 138, "0.0001", ""},
    {"CLsvKoC", 1257, "0.3", "Enter a number between -0.2 and 0.2.", "m_e2OffsetScan"},
};
// clang-format on

class SweepEdgeCase : public testing::TestWithParam<EdgeCase> {};

TEST_P(SweepEdgeCase, IsAcceptedOrRefusedWithItsPrompt)
{
    // An empty setting leaves the dialog as the opener made it, and an empty refusal means OK must
    // succeed. For CCvYoC, control 1257 and "3", m_e2OffsetScan=1 is written first and the prompt
    // must name -0.2 and 0.2; the same input in CCvYoD must pass without a prompt.
    const EdgeCase& c = GetParam();
    Settings settings;
    if (*c.setting != '\0') {
        settings.emplace_back(c.setting, "1");
    }
    const bool refusal = *c.refusal != '\0';
    const std::optional<std::string> prompt =
        TypeAndPressOk(RowOf(c.className), c.controlId, c.typed, refusal, settings);
    if (*c.refusal == '\0') {
        // The prompt is dereferenced only when the expectation fails, and it fails only when there
        // is a prompt, so an empty optional is not read here.
        EXPECT_FALSE(prompt) << *prompt;
    } else {
        // Comparing optionals makes a missing prompt fail like a wrong one: an empty optional
        // never equals one that holds the expected text.
        EXPECT_EQ(prompt, std::optional<std::string>(c.refusal));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SweepEdgeCase, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             // The index keeps the names unique where a class and control occur
                             // twice. The two CLsvYaC rows for control 138, at indexes 11 and 12,
                             // become CLsvYaCControl138Case11 and CLsvYaCControl138Case12.
                             return std::string(info.param.className) + "Control" +
                                    std::to_string(info.param.controlId) + "Case" + std::to_string(info.index);
                         });

TEST(SweepEdgeCases, OnlyKaRefusesTenThousandAndOneSegmentsAndASampleIntervalOf0_06)
{
    for (const ClassRow& row : kCyclicRows) {
        const bool ka = row.name == "CCvKa";
        // The flag is used twice: it tells the helper whether to script a refusal, and it is the
        // expected outcome. For CCvKa a prompt must appear and the dialog is cancelled; in the
        // other cyclic rows the same 10001 must close the dialog with OK.
        EXPECT_EQ(TypeAndPressOk(row, 128, "10001", ka).has_value(), ka) << row.name;
        EXPECT_EQ(TypeAndPressOk(row, 138, "0.06", ka).has_value(), ka) << row.name;
    }
}

TEST(SweepEdgeCases, OnlyKoCAndYoDTakeADifferentialEOf0_3)
{
    for (const ClassRow& row : AllRows()) {
        // Rows without the E2Mode handler are passed over; the differential E is tried only in the
        // dialogs that have it.
        if (!HasHandler(row, "E2Mode")) {
            continue;
        }
        const bool takes = row.name == "CCvKoC" || row.name == "CCvYoD";
        // The sense is inverted twice: the helper is told to expect a refusal when the class does
        // not take the value, and the absence of a prompt counts as taking it. For CCvKoC the
        // refusal flag is false, no prompt appears, and true equals true.
        EXPECT_EQ(!TypeAndPressOk(row, 1257, "0.3", !takes, {{"m_e2OffsetScan", "1"}}).has_value(), takes)
            << row.name;
    }
}

TEST(SweepEdgeCases, LinearSweepSampleIntervalLowerBoundsByClass)
{
    // The classes fall into three groups by the smallest interval tried: these take 0.000001,
    // those in the next set take 0.0001 but not 0.00009, and the remaining linear rows refuse
    // 0.0009. A new linear class that is in neither set is held to the last rule.
    const std::set<std::string_view> micro{"CLsvZiA", "CLsvKaA", "CLsvKaB", "CLsvKiA",
                                           "CLsvKiB", "CLsvKiC", "CLsvKoB", "CLsvKoC"};
    const std::set<std::string_view> tenthMilli{"CLsvYaC", "CLsvYeD", "CLsvYoC"};
    for (const ClassRow& row : kLinearRows) {
        if (micro.count(row.name) != 0) {
            EXPECT_FALSE(TypeAndPressOk(row, 138, "0.000001", false)) << row.name;
        } else if (tenthMilli.count(row.name) != 0) {
            EXPECT_FALSE(TypeAndPressOk(row, 138, "0.0001", false)) << row.name;
            EXPECT_TRUE(TypeAndPressOk(row, 138, "0.00009", true)) << row.name;
        } else {
            EXPECT_TRUE(TypeAndPressOk(row, 138, "0.0009", true)) << row.name;
        }
        const bool ka = row.name == "CLsvKa";
        // The upper end is checked for every linear row, whatever its lower bound. 0.064 is above
        // the 0.05 limit of CLsvKa and is refused there, while the others must take it; for
        // CLsvYaC it is exactly the maximum, so this also shows that the bound is inclusive.
        EXPECT_EQ(TypeAndPressOk(row, 138, "0.064", ka).has_value(), ka) << row.name;
    }
}

TEST(SweepEdgeCases, LinearSweepPotentialAndScanRateLimitsOfTheSmallSeries)
{
    for (const std::string_view name : {"CLsvYi", "CLsvYo"}) {
        const ClassRow& row = RowOf(name);
        // The ids come from the row's own exchange list, so every potential field of the dialog is
        // tried and not just a fixed pair.
        for (const int id : ExchangeIds(row)) {
            if (!IsPotential(id)) {
                continue;
            }
            // Both limits themselves must be accepted, which shows that the range is inclusive at
            // each end; 3.28 then lies just above and must bring up the prompt with the limits as
            // the dialog prints them.
            EXPECT_FALSE(TypeAndPressOk(row, id, "3.275", false)) << name << " " << id;
            EXPECT_FALSE(TypeAndPressOk(row, id, "-3.275", false)) << name << " " << id;
            EXPECT_EQ(TypeAndPressOk(row, id, "3.28", true),
                      std::optional<std::string>("Enter a number between -3.275 and 3.275."))
                << name << " " << id;
        }
    }
    for (const std::string_view name : {"CLsvZo", "CLsvYu", "CLsvYa", "CLsvYe"}) {
        for (const int id : {134, 135}) {
            // 2.001 is just above the limit, so a range that is even slightly wider than 2 would
            // let it through and fail the test.
            EXPECT_EQ(TypeAndPressOk(RowOf(name), id, "2.001", true),
                      std::optional<std::string>("Enter a number between -2 and 2."))
                << name;
        }
    }
    for (const std::string_view name : {"CLsvYa", "CLsvYe", "CLsvYi", "CLsvYo"}) {
        // 0.51 lies just above the 0.5 maximum. The prompt shows the minimum in exponent form,
        // 1e-006, and the text is compared whole, so the number formatting is pinned together with
        // the limits.
        EXPECT_EQ(TypeAndPressOk(RowOf(name), 137, "0.51", true),
                  std::optional<std::string>("Enter a number between 1e-006 and 0.5."))
            << name;
    }
}

TEST(SweepEdgeCases, WithFinalAndInitEBothOutOfRangeTheExchangeOrderDecidesWhichIsReported)
{
    // Both fields are wrong in both dialogs, so the one reported shows which is validated first:
    // 135 in CLsvKoB and 134 in CLsvYaC. Reordering the fields in either table would change the
    // reported control and fail here.
    for (const auto& [name, reported] : {std::pair<std::string_view, int>{"CLsvKoB", 135}, {"CLsvYaC", 134}}) {
        const ClassRow& row = RowOf(name);
        std::unique_ptr<RegisteredDialog> dialog = Open(row);
        // One answer is queued for one prompt: validation is expected to stop at the first bad
        // field and not to go on to report the second.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        HeadlessDialogScript script;
        // The accepted values go in first and the two potentials are then overwritten, so 134 and
        // 135 are the only fields left with bad input. In the other order the filling would
        // replace 11 and 12.
        FillAccepted(script, row)
            .SetText(134, "11")
            .SetText(135, "12")
            .PressOk()
            .ExpectFocus(reported)
            .ExpectWholeTextSelected(reported)
            .PressCancel();
        EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdCancel);
    }
}

// ---- Lists ----

struct ChoiceCase {
    std::string_view className;
    // Written to m_sensListChoice before the dialog opens. In the table below 0, 1 and 2 pick a
    // list, while 3 and 5 match none and leave the combo empty.
    int choice;
    std::size_t entries;
    // Compared only when entries is above zero, so the rows for an empty combo carry an empty text
    // here.
    const char* first;
};

const ChoiceCase kChoiceCases[] = {
    {"CCvYiC", 0, 10, "1.e-003"}, {"CCvYiC", 1, 12, "1.e-001"}, {"CCvYiC", 2, 12, "2.e-001"},
    {"CCvYiC", 3, 0, ""},         {"CCvYiC", 5, 0, ""},         {"CCvYid", 2, 12, "2.e-001"},
    {"CLsvKiC", 0, 10, "1.e-003"}, {"CLsvKiC", 2, 12, "2.e-001"}, {"CLsvKiC", 3, 0, ""},
    {"CLsvKiC", 5, 0, ""},
};

class SweepListChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(SweepListChoice, FillsTheSensitivityComboOrLeavesItEmpty)
{
    const ChoiceCase& c = GetParam();
    const ClassRow& row = RowOf(c.className);
    std::unique_ptr<RegisteredDialog> dialog =
        Open(row, {{"m_sensListChoice", std::to_string(c.choice)}, {"m_sensIndex", "0"}});
    HeadlessDialogScript script;
    // The items exist only while the dialog is open, so they are checked from a step inside the
    // script. Capturing the case by reference is sound because the script runs before this test
    // body returns.
    script.Run([&c](plat::Dialog& open) {
        const std::vector<plat::ListItem>& items = open.Control(321).items;
        // A failed ASSERT leaves only this lambda; the script and the rest of the test go on. It
        // still keeps front() from being called on a list that is unexpectedly empty.
        ASSERT_EQ(items.size(), c.entries);
        if (c.entries > 0) {
            EXPECT_EQ(items.front().text, c.first);
        }
    });
    FillAccepted(script, row).PressOk();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
    // With no entries nothing can be selected, so the index 0 that was passed in comes back as -1
    // after OK. With a filled combo it must survive the round trip unchanged.
    EXPECT_EQ(ShownMember(*dialog, "m_sensIndex"), c.entries == 0 ? "-1" : "0");
    // The choice is an input that selects the list; running the dialog and pressing OK must hand
    // it back unaltered, even when it matched no list.
    EXPECT_EQ(ShownMember(*dialog, "m_sensListChoice"), std::to_string(c.choice));
}

INSTANTIATE_TEST_SUITE_P(Table, SweepListChoice, testing::ValuesIn(kChoiceCases),
                         [](const testing::TestParamInfo<ChoiceCase>& info) {
                             // Class and choice together name each case, so a pair may appear only
                             // once in the table; a repeat would give two tests the same name.
                             return std::string(info.param.className) + "Choice" + std::to_string(info.param.choice);
                         });

TEST(SweepLists, KoAndKoAFillTheirTwoCombosFromTwoListsAndAnIndexPastTheEndSelectsNothing)
{
    const std::tuple<std::string_view, std::size_t, std::size_t> cases[] = {
        {"CLsvKo", 12, 7}, {"CLsvKoA", 34, 28}, {"CCvKo", 12, 7}, {"CCvKoA", 34, 28}};
    for (const auto& [name, main, second] : cases) {
        const ClassRow& row = RowOf(name);
        // Index 11 is the last entry of the twelve-entry lists and lies inside the longer ones, so
        // the main combo must select it. The second index is set past the end: with 7 entries the
        // valid indexes are 0 to 6 and 8 is passed, with 28 it is 29.
        std::unique_ptr<RegisteredDialog> dialog =
            Open(row, {{"m_sensIndex", "11"}, {"m_sens2Index", std::to_string(second + 1)}});
        HeadlessDialogScript script;
        // The sizes are copied into the lambda under their own names because C++17 does not let a
        // lambda capture structured bindings directly.
        script.Run([main = main, second = second](plat::Dialog& open) {
            EXPECT_EQ(open.Control(321).items.size(), main);
            EXPECT_EQ(open.Control(510).items.size(), second);
        });
        script.ExpectSelection(321, 11).ExpectSelection(510, -1);
        FillAccepted(script, row).PressOk();
        EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
        // The index past the end is not kept: the combo shows no selection, and OK writes that
        // state, -1, back to the member.
        EXPECT_EQ(ShownMember(*dialog, "m_sens2Index"), "-1") << name;
    }
    // The opener's index 8 of the seven-entry list.
    const ClassRow& ko = RowOf("CLsvKo");
    std::unique_ptr<RegisteredDialog> dialog = Open(ko, {{"m_sens2Index", "8"}});
    HeadlessDialogScript script;
    script.ExpectSelection(510, -1).PressCancel();
    EXPECT_EQ(RunScripted(ko, *dialog, script), plat::kIdCancel);
}

// ---- Check boxes ----

TEST(SweepCheckBoxes, KaQcmSwitchesAutoSensOffAndBothFromTheOpenerStaySet)
{
    const ClassRow& row = RowOf("CCvKa");
    std::unique_ptr<RegisteredDialog> dialog = Open(row, {{"m_autoSens", "1"}});
    HeadlessDialogScript script;
    // The first check shows that the member reached box 523 before the click, so the later 0 is
    // the effect of clicking 1113 and not of the opening state.
    script.ExpectCheck(523, 1).Click(1113).ExpectCheck(523, 0).ExpectCheck(1113, 1);
    FillAccepted(script, row).PressOk();
    EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
    EXPECT_EQ(ShownMember(*dialog, "m_autoSens"), "0");
    EXPECT_EQ(ShownMember(*dialog, "m_qcmOn"), "1");

    // The boxes exclude each other only on a click. When the opener sets both members, neither
    // opening the dialog nor pressing OK may clear one, so both must be shown checked and both
    // returned as 1.
    std::unique_ptr<RegisteredDialog> both = Open(row, {{"m_autoSens", "1"}, {"m_qcmOn", "1"}});
    HeadlessDialogScript untouched;
    untouched.ExpectCheck(523, 1).ExpectCheck(1113, 1);
    FillAccepted(untouched, row).PressOk();
    EXPECT_EQ(RunScripted(row, *both, untouched), plat::kIdOk);
    EXPECT_EQ(ShownMember(*both, "m_autoSens"), "1");
    EXPECT_EQ(ShownMember(*both, "m_qcmOn"), "1");
}

TEST(SweepCheckBoxes, EveryCenterPotentialBoxIsReturnedInItsMember)
{
    for (const ClassRow& row : kLinearRows) {
        // Not every linear dialog has this box; CLsvYaC, for example, has the member m_ocpAsCenter
        // but no control for it.
        if (!Has(row, 1114)) {
            continue;
        }
        std::unique_ptr<RegisteredDialog> dialog = Open(row);
        HeadlessDialogScript script;
        // One click is enough to expect 1, because the dialog is opened without settings and the
        // box starts clear.
        script.Click(1114);
        FillAccepted(script, row).PressOk();
        EXPECT_EQ(RunScripted(row, *dialog, script), plat::kIdOk);
        EXPECT_EQ(ShownMember(*dialog, "m_ocpAsCenter"), "1") << row.name;
    }
}

// ---- The tables against the series profiles ----

std::string_view SeriesOf(std::string_view className)
{
    // Cuts the technique prefix, three characters for "CCv" and otherwise four for "CLsv", so
    // CCvKoC and CLsvKoC both give KoC and share one profile. The result is a view into the
    // argument and lives only as long as that text does.
    return className.substr(className.substr(0, 3) == "CCv" ? 3 : 4);
}

std::vector<std::string> ComboEntries(const ClassRow& row, int comboId)
{
    std::vector<std::string> entries;
    // The dialog is opened without settings, so the entries returned are those it fills by
    // default. It is cancelled straight away, which spares filling the fields with accepted
    // values.
    std::unique_ptr<RegisteredDialog> dialog = Open(row);
    HeadlessDialogScript script;
    script
        .Run([&entries, comboId](plat::Dialog& open) {
            for (const plat::ListItem& item : open.Control(comboId).items) {
                // The texts are copied out because the list items belong to the open dialog, while
                // the caller compares them after it is gone.
                entries.push_back(item.text);
            }
        })
        .PressCancel();
    RunScripted(row, *dialog, script);
    return entries;
}

TEST(SweepProfiles, EveryPotentialEditCarriesItsSeriesRangeAndTheControlsFollowTheProfile)
{
    for (const ClassRow& row : AllRows()) {
        SCOPED_TRACE(std::string(row.name));
        const SeriesProfile* profile = FindSeriesProfile(SeriesOf(row.name));
        // The profile is dereferenced throughout the loop, so a series without one ends the test
        // here; the trace above names the class concerned.
        ASSERT_NE(profile, nullptr);
        const TechniqueTableFacts facts = FindEntry(row.name)->facts();
        // Collects the ids the table exchanges, so that the checks after the loop can ask for the
        // presence or absence of a control regardless of the order of the fields.
        std::set<int> exchanged;
        for (const TechniqueFieldFacts& field : facts.fields) {
            exchanged.insert(field.controlId);
            if (IsPotential(field.controlId)) {
                // The table's limits are narrowed to float before the comparison, since a decimal
                // such as 3.275 has different nearest values in float and double and would not
                // compare equal otherwise. The range has to be symmetric, so one profile value
                // serves both ends.
                EXPECT_EQ(float(field.minimum), -profile->potentialLimit) << field.controlId;
                EXPECT_EQ(float(field.maximum), profile->potentialLimit) << field.controlId;
            }
            if (field.controlId == 1257) {
                const bool linear = row.name.starts_with("CLsv");
                // One series can have different differential limits for its two techniques, which
                // is why the profile holds two. KoC shows it: CCvKoC takes 0.3, while CLsvKoC
                // refuses it with limits of -0.2 and 0.2.
                const float limit = linear ? profile->linearDifferentialLimit : profile->cyclicDifferentialLimit;
                EXPECT_EQ(float(field.maximum), limit);
                EXPECT_EQ(float(field.minimum), -limit);
            }
        }
        // Each kind of second-electrode block is recognised by the controls that set it apart: 538
        // tells OnAndScan from OnOnly, and 201 marks the mode group. A profile with some other
        // kind is reported as a failure, so it cannot pass unchecked.
        switch (profile->electrode2) {
        case Electrode2Controls::None: EXPECT_EQ(exchanged.count(522), 0u); break;
        case Electrode2Controls::OnAndScan: EXPECT_EQ(exchanged.count(538), 1u); break;
        case Electrode2Controls::OnOnly:
            EXPECT_EQ(exchanged.count(521), 1u);
            EXPECT_EQ(exchanged.count(538), 0u);
            break;
        case Electrode2Controls::ModeGroup: EXPECT_EQ(exchanged.count(201), 1u); break;
        default: ADD_FAILURE() << "no block of these dialogs";
        }
        const std::vector<std::string> main = ComboEntries(row, 321);
        // A row without a main list of its own gets its entries by choice, so the profile must
        // point to the shared three-way table itself; the addresses are compared, and an equal
        // copy would not do. Otherwise the entries are compared only if the profile lists any.
        if (row.main.empty()) {
            EXPECT_EQ(profile->choice, &kThreeWayChoice);
        } else if (!profile->sensitivity.empty()) {
            EXPECT_EQ(main, Strings(profile->sensitivity));
        }
        if (exchanged.count(510) != 0) {
            // A profile without a separate second list means that the second combo offers the same
            // entries as the main one, so the main list stands in for it.
            const SensitivityList second =
                profile->electrode2Sensitivity.empty() ? profile->sensitivity : profile->electrode2Sensitivity;
            EXPECT_EQ(ComboEntries(row, 510), Strings(second));
        }
    }
}

// ---- What the series parameter sets read and write ----

struct SetRelies {
    std::string_view className;
    std::string_view controls;  // id and width: f 32-bit float edit, i 32-bit integer edit, c combo index, k check
    std::string_view members;   // members the sets write that no control carries
};

// clang-format off
const SetRelies kSetRelies[] = {
    {"CCvKa", "134f 149f 150f 137f 128i 138f 139f 321c 436c 523k 1113k 1069k", ""},
    {"CCvKaA", "134f 149f 150f 137f 128i 138f 139f 321c 436c 523k 1113k 1069k 1062k 1111k", ""},
    {"CCvKaB", "134f 149f 150f 135f 137f 128i 138f 139f 321c 436c 523k 1461k 1062k 1113k", ""},
    {"CCvKi", "134f 149f 150f 137f 128i 138f 139f 321c 436c 523k 1069k", ""},
    {"CCvKiA", "134f 149f 150f 137f 128i 138f 139f 321c 436c 523k 1062k 1069k 1111k", ""},
    {"CCvKiB", "134f 149f 150f 137f 128i 138f 139f 321c 436c 523k 1062k 1069k 1111k", ""},
    {"CCvKiC", "134f 149f 150f 135f 137f 128i 138f 139f 321c 436c 523k 1062k 1461k", ""},
    {"CCvKo", "134f 149f 150f 137f 128i 138f 139f 321c 436c 521k 522f 510c 523k 1069k", ""},
    {"CCvYiC", "134f 149f 150f 135f 137f 128i 138f 139f 321c 436c 523k 1461k 1062k", "m_sensListChoice"},
    {"CCvYu", "134f 149f 150f 137f 128i 138f 139f 321c 436c 521k 538k 522f 510c 1069k", ""},
    {"CCvZi", "134f 149f 150f 137f 128i 138f 139f 321c 436c 523k 1069k", ""},
    {"CCvZiA", "134f 149f 150f 137f 128i 138f 139f 321c 436c 523k 1069k 1062k", ""},
    {"CCvZo", "134f 149f 150f 137f 128i 138f 139f 321c 436c 1069k", ""},
    {"CLsvKa", "134f 135f 137f 138f 139f 321c 523k 1113k", ""},
    {"CLsvKaA", "134f 135f 137f 138f 139f 321c 523k 1113k 1062k 1111k", ""},
    {"CLsvKaB", "134f 135f 137f 138f 139f 321c 523k 1062k 1113k 1114k", ""},
    {"CLsvKi", "134f 135f 137f 138f 139f 321c 523k", ""},
    {"CLsvKiA", "134f 135f 137f 138f 139f 321c 523k 1062k 1111k 1114k", ""},
    {"CLsvKiB", "134f 135f 137f 138f 139f 321c 523k 1062k 1111k 1114k", ""},
    {"CLsvKiC", "134f 135f 137f 138f 139f 321c 523k 1062k 1114k", "m_sensListChoice"},
    {"CLsvKo", "134f 135f 137f 138f 139f 321c 521k 522f 510c", ""},
    {"CLsvYu", "134f 135f 137f 138f 139f 321c 521k 538k 522f 510c", ""},
    {"CLsvZi", "134f 135f 137f 138f 139f 321c 523k 1114k", ""},
    {"CLsvZiA", "134f 135f 137f 138f 139f 321c 523k 1062k 1114k", ""},
    {"CLsvZo", "134f 135f 137f 138f 139f 321c", ""},
    {"CCvYa", "134f 149f 150f 137f 138f 139f 128i 321c 436c 1069k", ""},
    {"CCvYe", "134f 149f 150f 137f 138f 139f 522f 128i 321c 510c 436c 521k 538k 1069k", ""},
    {"CLsvYa", "134f 135f 137f 138f 139f 321c", ""},
    {"CLsvYe", "134f 135f 137f 138f 139f 522f 321c 510c 521k 538k", ""},
    {"CCvKoA", "134f 149f 150f 137f 138f 139f 522f 128i 321c 510c 436c 521k 523k 1062k 1069k 1111k", ""},
    {"CLsvKoA", "134f 135f 137f 138f 139f 522f 321c 510c 521k 523k 1062k 1111k", ""},
    {"CCvYi", "134f 149f 150f 137f 138f 139f 128i 321c 436c 1069k", ""},
    {"CCvYo", "134f 149f 150f 137f 138f 139f 128i 321c 436c 1069k 522f 510c 521k 538k 1063k", ""},
    {"CLsvYi", "134f 135f 137f 138f 139f 321c", ""},
    {"CLsvYo", "134f 135f 137f 138f 139f 321c 522f 510c 521k 538k", ""},
    {"CCvKoB", "134f 149f 150f 137f 138f 139f 522f 1257f 128i 436c 321c 510c 523k 1062k 1069k 1111k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CLsvKoB", "134f 135f 137f 138f 139f 522f 1257f 321c 510c 523k 1062k 1111k 1114k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CCvKoC", "134f 149f 150f 135f 137f 138f 139f 522f 1257f 128i 436c 321c 510c 523k 1062k 1461k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CLsvKoC", "134f 135f 137f 138f 139f 522f 1257f 321c 510c 523k 1062k 1114k", "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CCvYaC", "134f 149f 150f 135f 137f 138f 139f 128i 436c 321c 523k 1461k 1062k", ""},
    {"CCvYeC", "134f 149f 150f 135f 137f 138f 139f 128i 436c 321c 523k 1461k 1062k 522f 1257f 510c",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CLsvYaC", "134f 135f 137f 138f 139f 321c 523k 1062k", "m_ocpAsCenter"},
    {"CLsvYeC", "134f 135f 137f 138f 139f 321c 523k 1062k 1114k 522f 1257f 510c", "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CCvYeD", "134f 149f 150f 135f 137f 138f 139f 128i 436c 321c 523k 1461k 1062k 522f 1257f 510c 1063k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CLsvYeD", "134f 135f 137f 138f 139f 522f 1257f 321c 510c 523k 1062k 1114k 1063k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CCvYiB", "134f 149f 150f 137f 138f 139f 128i 321c 436c 1069k 1111k 1062k", ""},
    {"CCvYoB", "134f 149f 150f 137f 138f 139f 128i 321c 436c 1069k 1111k 1062k 522f 1257f 510c 1063k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CLsvYiB", "134f 135f 137f 138f 139f 321c 1111k 1062k", ""},
    {"CLsvYoB", "134f 135f 137f 138f 139f 321c 1111k 1062k 522f 1257f 510c 1063k", "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CCvYoC", "134f 149f 150f 135f 137f 138f 139f 522f 1257f 128i 436c 321c 510c 523k 1063k 1461k 1062k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CLsvYoC", "134f 135f 137f 138f 139f 522f 1257f 321c 510c 523k 1062k 1114k 1063k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
    {"CCvYid", "134f 149f 150f 135f 137f 138f 139f 128i 436c 321c 523k 1461k 1062k", ""},
    {"CCvYoD", "134f 149f 150f 135f 137f 138f 139f 522f 1257f 128i 436c 321c 510c 523k 1063k 1461k 1062k",
     "m_e2On m_e2Scan m_e2OffsetScan"},
};
// clang-format on

FieldKind WidthKind(char width)
{
    switch (width) {
    case 'f': return FieldKind::Real;
    case 'i': return FieldKind::Integer;
    case 'c': return FieldKind::Selection;
    // Checks are written as 'k' in the table; this branch takes that letter and whatever is not
    // one of the three above.
    default: return FieldKind::Check;
    }
}

class SweepSetRelies : public testing::TestWithParam<SetRelies> {};

TEST_P(SweepSetRelies, EveryControlAndMemberTheSetsUseExistsWithItsWidth)
{
    const SetRelies& c = GetParam();
    const TechniqueClassEntry* entry = FindEntry(c.className);
    ASSERT_NE(entry, nullptr);
    const TechniqueTableFacts facts = entry->facts();
    std::istringstream controls{std::string(c.controls)};
    // The list is split at white space, and in each piece the last character is the width and the
    // rest the id: "134f" gives id 134 and a Real field, "128i" gives 128 and an Integer.
    for (std::string control; controls >> control;) {
        const int id = std::stoi(control.substr(0, control.size() - 1));
        const auto field = std::find_if(facts.fields.begin(), facts.fields.end(),
                                        [id](const TechniqueFieldFacts& f) { return f.controlId == id; });
        // This must stop the test, because the next line reads through the iterator and the end
        // iterator cannot be dereferenced.
        ASSERT_NE(field, facts.fields.end()) << c.className << " " << id;
        EXPECT_EQ(field->kind, WidthKind(control.back())) << c.className << " " << id;
    }
    // The members are tried on a dialog that is made but never run, as they have no control and
    // only need to be settable by name. With an empty member list the loop below does nothing.
    std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(c.className)->make();
    std::istringstream members{std::string(c.members)};
    for (std::string member; members >> member;) {
        // The result of Set is what is tested: a member that was renamed or dropped from the
        // dialog class must show up here, with the class and the member in the message.
        EXPECT_TRUE(dialog->Set(member, "1")) << c.className << " " << member;
    }
}

// The class name alone is the test name, so each class can have only one row in the table.
INSTANTIATE_TEST_SUITE_P(Table, SweepSetRelies, testing::ValuesIn(kSetRelies),
                         [](const testing::TestParamInfo<SetRelies>& info) { return std::string(info.param.className); });

}  // namespace
