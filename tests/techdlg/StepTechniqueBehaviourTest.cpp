// What the chronoamperometry, chronocoulometry, multi-potential steps and special step functions
// dialogs of the other series do with typed values, list selectors and clicks.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"
#include "tests/support/DialogRegistry.h"
#include "tests/techdlg/DocumentedClassTable.h"

namespace {

using namespace documented;

// ---- Typed values: the first refusal in exchange order, or none ----

struct TypedCase {
    const char* className;
    // Control ids with the text to type, applied in this order on top of the acceptable values;
    // the order here does not decide which field is refused first.
    std::vector<std::pair<int, const char*>> typed;
    const char* refusal;  // empty: accepted
    int focus;            // the refused control
};

class StepTechniqueTyped : public testing::TestWithParam<TypedCase> {};

// Types the case's texts over acceptable values and presses OK. With several bad values the
// message must belong to the field that is exchanged first: 134 = 11 with 152 = 0 is refused at
// 134 by CCcKiC, but at 152 by CCcKoA, which exchanges 152 before 134.
TEST_P(StepTechniqueTyped, StopsAtTheFirstRefusalInExchangeOrder)
{
    const TypedCase& c = GetParam();
    const std::unique_ptr<RegisteredDialog> dialog = Built(c.className);
    HeadlessDialogScript script = AcceptableScript(c.className);
    for (const auto& [id, text] : c.typed) {
        script.SetText(id, text);
    }
    script.PressOk();
    // An empty refusal text selects the accepting path, where the focus value of the case is not
    // used.
    const bool refused = std::string(c.refusal).empty() == false;
    if (refused) {
        // The answer has to be queued before DoModal, because the message comes up while the modal
        // loop is running.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        // After a refusal the dialog stays open with the refused text selected, so the script
        // needs a Cancel to end DoModal; that is why the result below is kIdCancel.
        script.ExpectFocus(c.focus).ExpectWholeTextSelected(c.focus).PressCancel();
    }
    TestDialogs().Script(IddOf(c.className), script);
    const int result = dialog->Dialog().DoModal();
    if (refused) {
        EXPECT_EQ(result, plat::kIdCancel);
        // One message and no more shows that the exchange stopped at the first refusal. The
        // assertion also guards the access to element 0.
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, c.refusal);
    } else {
        EXPECT_EQ(result, plat::kIdOk);
        EXPECT_TRUE(TestUi().Messages().empty());
    }
}

// clang-format off
const TypedCase kTypedCases[] = {
    // Chronoamperometry
    {"CCaKi", {{128, "3"}}, "Enter an integer between 1 and 2.", 128},
    {"CCaKo", {{128, "3"}}, "Enter an integer between 1 and 2.", 128},
    {"CCaKu", {{128, "3"}}, "Enter an integer between 1 and 2.", 128},
    {"CCaYe", {{128, "3"}}, "Enter an integer between 1 and 2.", 128},
    {"CCaZe", {{128, "33"}}, "Enter an integer between 1 and 32.", 128},
    {"CCaKiB", {{138, "0.0000004"}}, "", 0},
    {"CCaKoB", {{138, "0.0000004"}}, "", 0},
    {"CCaKiB", {{138, "0.0000003"}}, "Enter a number between 4e-007 and 10.", 138},
    {"CCaKoB", {{138, "0.0000003"}}, "Enter a number between 4e-007 and 10.", 138},
    {"CCaZo", {{138, "5.1"}}, "Enter a number between 5e-005 and 5.", 138},
    {"CCaYu", {{138, "5.1"}}, "Enter a number between 5e-005 and 5.", 138},
    {"CCaZeA", {{138, "50"}}, "", 0},
    {"CCaZa", {{134, "3.275"}, {149, "-3.275"}}, "", 0},
    {"CCaZa", {{134, "3.3"}}, "Enter a number between -3.275 and 3.275.", 134},
    {"CCaYo", {{522, "3.275"}}, "", 0},
    {"CCaYo", {{150, "3.3"}}, "Enter a number between -3.275 and 3.275.", 150},
    {"CCaYo", {{522, "3.3"}}, "Enter a number between -3.275 and 3.275.", 522},
    {"CCaZe", {{134, "3.276"}, {533, "2"}}, "", 0},
    {"CCaZe", {{536, "2.5"}}, "Enter a number between -2 and 2.", 536},
    {"CCaZe", {{534, "2.5"}}, "Enter a number between -2 and 2.", 534},
    // Chronocoulometry
    {"CCcKiC", {{128, "0"}}, "Enter an integer between 1 and 320.", 128},
    {"CCcKiC", {{128, "321"}}, "Enter an integer between 1 and 320.", 128},
    {"CCcKiC", {{128, "320"}, {138, "0.000001"}}, "", 0},
    {"CCcKiC", {{134, "11"}, {152, "0"}}, "Enter a number between -10 and 10.", 134},
    {"CCcKoA", {{134, "11"}, {152, "0"}}, "Enter a number between 0.0001 and 1000.", 152},
    {"CCcKo", {{128, "3"}, {138, "11"}}, "Enter a number between 3e-006 and 10.", 138},
    {"CCcZe", {{128, "33"}}, "Enter an integer between 1 and 32.", 128},
    {"CCcZeA", {{128, "320"}}, "", 0},
    {"CCcZe", {{134, "3.276"}, {535, "2.5"}}, "Enter a number between -2 and 2.", 535},
    {"CCcZa", {{128, "3"}}, "Enter an integer between 1 and 2.", 128},
    // Multi-potential steps
    {"CStepKiC", {{1072, "0"}}, "Enter a number between 0.001 and 10000.", 1072},
    {"CStepKiC", {{1075, "0"}, {1106, "0"}}, "", 0},
    {"CStepZe", {{1072, "0"}}, "", 0},
    {"CStepWa", {{1072, "0.5"}}, "Enter a number between 1 and 10000.", 1072},
    {"CStepWa", {{1075, "0.5"}}, "Enter a number between 1 and 10000.", 1075},
    {"CStepWa", {{1081, "0"}, {1095, "500"}}, "", 0},
    {"CStepWa", {{1095, "0.1"}}, "Enter a number between 0.2 and 500.", 1095},
    {"CStepZe", {{1095, "0.001"}}, "Enter a number between 0.002 and 1.", 1095},
    {"CStepKiC", {{1095, "0.001"}}, "", 0},
    {"CStepKoA", {{522, "10.5"}}, "Enter a number between -10 and 10.", 522},
    {"CStepZeA", {{1078, "1.5"}, {1073, "2"}}, "", 0},
    // Special step functions
    {"CSstep", {{128, "9"}}, "Enter an integer between 10 and 128000.", 128},
    {"CSstep", {{128, "128001"}}, "Enter an integer between 10 and 128000.", 128},
    {"CSstep", {{128, "128000"}, {1072, "850"}, {1211, "849.99"}}, "", 0},
    {"CSstep", {{1093, "850.1"}}, "Enter a number between 0 and 850.", 1093},
    {"CSstep", {{1072, "0"}, {1075, "0"}, {1081, "0"}, {1085, "0"}, {1089, "0"}, {1093, "0"}}, "", 0},
    {"CSstep", {{1213, "850"}}, "Enter a number between 0 and 849.99.", 1213},
    {"CSstep", {{139, "-1"}, {1072, "851"}}, "Enter a number between 0 and 100000.", 139},
    {"CSstep", {{1093, "851"}, {1211, "850"}}, "Enter a number between 0 and 850.", 1093},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, StepTechniqueTyped, testing::ValuesIn(kTypedCases));

// Tries the two integers just outside 1 to 10000 in control 128 of these classes. CSstep is absent
// because its cycles run from 10 to 128000.
TEST(StepTechniqueTyped, EveryClassWithCyclesRefusesZeroAndTenThousandAndOne)
{
    for (const char* name : {"CStepZe", "CStepZeA", "CStepZu", "CStepWa", "CStepKiB", "CStepKiC", "CStepKoA",
                             "CStepZaB", "CMps", "CMpsZi"}) {
        for (const char* cycles : {"0", "10001"}) {
            // A fresh dialog for each value, so that nothing from the refused run before it
            // carries over.
            const std::unique_ptr<RegisteredDialog> dialog = Built(name);
            // Messages pile up over the passes of both loops, so the check below is against this
            // count plus one and not against a fixed number.
            const std::size_t before = TestUi().Messages().size();
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
            TestDialogs().Script(IddOf(name),
                                 AcceptableScript(name).SetText(128, cycles).PressOk().ExpectFocus(128).PressCancel());
            EXPECT_EQ(dialog->Dialog().DoModal(), plat::kIdCancel) << name;
            // Must stop the test on failure, since back() on an empty message list would be
            // undefined.
            ASSERT_EQ(TestUi().Messages().size(), before + 1) << name;
            EXPECT_EQ(TestUi().Messages().back().text, "Enter an integer between 1 and 10000.") << name;
        }
    }
}

// Ids 1078 and 1073 are the potential and time of the seventh step in the second id set, which is
// index 6 counted from zero. The other eleven entries stay 0, which also shows that a zero step
// time is accepted in this class.
TEST(StepTechniqueTyped, StepSevenOfTheSecondIdSetLandsInPositionSix)
{
    const std::unique_ptr<RegisteredDialog> dialog = Built("CStepZeA");
    TestDialogs().Script(692, AcceptableScript("CStepZeA").SetText(1078, "1.5").SetText(1073, "2").PressOk());
    ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*dialog, "m_stepE"), "0,0,0,0,0,0,1.5,0,0,0,0,0");
    EXPECT_EQ(MemberOf(*dialog, "m_stepTime"), "0,0,0,0,0,0,2,0,0,0,0,0");
}

// ---- Lists and selectors ----

struct ListCase {
    const char* className;
    // Member names and values given to the dialog when it is built, before its lists are filled;
    // this is how a case picks the list through m_sensList.
    Settings settings;
    int comboId;
    std::vector<std::string> items;  // the whole list, in order
};

// Lists 1.e-NNN for each exponent from the first to the last, both included, after an optional
// head entry. Decades(2, 12) gives eleven entries, 1.e-002 to 1.e-012.
std::vector<std::string> Decades(int from, int to, const std::string& head = {})
{
    std::vector<std::string> items;
    if (!head.empty()) {
        items.push_back(head);
    }
    for (int exponent = from; exponent <= to; ++exponent) {
        char text[16];
        // The exponent is padded to three digits, as in 1.e-003, because the list entries are
        // compared as text.
        std::snprintf(text, sizeof text, "1.e-%03d", exponent);
        items.emplace_back(text);
    }
    return items;
}

// Every 1 of a decade followed by the 5 and 2 of the next one.
std::vector<std::string> Ladder(int from, int to)
{
    std::vector<std::string> items;
    for (int exponent = from; exponent <= to; ++exponent) {
        char text[16];
        std::snprintf(text, sizeof text, "1.e-%03d", exponent);
        items.emplace_back(text);
        // The last decade gets no 5 and 2 after it, so the ladder ends on a 1: Ladder(1, 2) is
        // 1.e-001, 5.e-002, 2.e-002, 1.e-002. Ladder(1, 12) therefore has 1 + 11 * 3 = 34 entries.
        if (exponent < to) {
            for (const char* digit : {"5", "2"}) {
                // The 5 and 2 carry the next exponent, which keeps the values falling: 5.e-002
                // lies between 1.e-001 and 1.e-002.
                std::snprintf(text, sizeof text, "%s.e-%03d", digit, exponent + 1);
                items.emplace_back(text);
            }
        }
    }
    return items;
}

// Entries in C/V that follow the A/V decades in the CCcKiC lists 0 to 2; list 3 of that class goes
// without them.
std::vector<std::string> ChargeTail()
{
    return {"1.e-6 C/V", "1.e-7 C/V", "1.e-8 C/V", "1.e-9 C/V"};
}

// Takes the left list by value and appends to that copy, so both operands stay as they were and
// calls can be chained. It has to be declared above its uses, because lookup through the argument
// types searches std and not this namespace.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A ladder whose top differs from the regular one: it goes from 4.e-002 straight to 1.e-002 and
// then on with 5.e-003. With 4 head entries and 30 from the ladder it has 34 entries, as many as
// Ladder(1, 12).
std::vector<std::string> Ladder2e1To12()
{
    std::vector<std::string> ladder = Ladder(2, 12);
    ladder.erase(ladder.begin());  // "1.e-002" comes from the head
    return std::vector<std::string>{"2.e-001", "1.e-001", "4.e-002", "1.e-002"} + ladder;
}

// Rewrites the 34 regular ladder entries with a short exponent and a unit, then adds ten entries
// in C/V, 44 in all.
std::vector<std::string> ChargeLadderAV()
{
    std::vector<std::string> items;
    for (const std::string& entry : Ladder(1, 12)) {
        // "5.e-002" -> "5.e-2 A/V"
        items.push_back(entry.substr(0, 4) + std::to_string(std::stoi(entry.substr(4))) + " A/V");
    }
    return items + std::vector<std::string>{"1.e-6 C/V", "5.e-7 C/V", "2.e-7 C/V", "1.e-7 C/V", "5.e-8 C/V",
                                            "2.e-8 C/V", "1.e-8 C/V", "5.e-9 C/V", "2.e-9 C/V", "1.e-9 C/V"};
}

class StepTechniqueList : public testing::TestWithParam<ListCase> {};

// Compares the list and cancels at once. As OK is not pressed, the case needs no acceptable values
// in the other controls.
TEST_P(StepTechniqueList, OffersTheDocumentedEntries)
{
    const ListCase& c = GetParam();
    const std::unique_ptr<RegisteredDialog> dialog = Built(c.className, c.settings);
    TestDialogs().Script(IddOf(c.className), HeadlessDialogScript().ExpectItems(c.comboId, c.items).PressCancel());
    EXPECT_EQ(dialog->Dialog().DoModal(), plat::kIdCancel);
}

// Several classes appear more than once with a different m_sensList, because that member picks the
// list: CStepKiC starts at 1.e-001 by default, at 1.e-003 for 0, and is empty for 3. The cases
// without settings check the list that goes with the default members.
std::vector<ListCase> ListCases()
{
    // Expected where the selector matches no list, for example -1 or 4 in CCcKiC: the combo must
    // then be empty and not fall back to another list.
    const std::vector<std::string> none;
    return {
        {"CCaKoC", {{"m_sensList", "2"}}, 321, std::vector<std::string>{"2.e-001"} + Decades(2, 12)},
        {"CCaKoC", {{"m_sensList", "2"}}, 510, Decades(1, 12)},
        {"CCaKoC", {{"m_sensList", "0"}}, 510, Decades(3, 12)},
        {"CCaKoC", {{"m_sensList", "3"}}, 510, none},
        {"CCaKo", {}, 510, Decades(1, 7)},
        {"CCaKo", {}, 321, Decades(1, 12)},
        {"CCaKoA", {}, 510, Ladder(1, 10)},
        {"CCaKu", {}, 321, Ladder(3, 10) + std::vector<std::string>{"5.e-011"}},
        {"CCaZe", {}, 514, Decades(3, 9)},
        {"CCaZu", {}, 512, Decades(3, 9)},
        {"CCaKi", {}, 436, {"Negative", "Positive"}},
        {"CCcKiC", {{"m_sensList", "0"}}, 321, Decades(3, 12) + ChargeTail()},
        {"CCcKiC", {}, 321, Decades(1, 12) + ChargeTail()},
        {"CCcKiC", {{"m_sensList", "2"}}, 321, std::vector<std::string>{"2.e-001"} + Decades(2, 12)},
        {"CCcKiC", {{"m_sensList", "3"}}, 321, Decades(1, 12)},
        {"CCcKiC", {{"m_sensList", "4"}}, 321, none},
        {"CCcKiC", {{"m_sensList", "-1"}}, 321, none},
        {"CCcKiA", {}, 321, Ladder(1, 12)},
        {"CCcKiA", {{"m_sensList", "7"}}, 321, Ladder2e1To12()},
        {"CCcKiB", {}, 321, ChargeLadderAV()},
        {"CCcZaB", {}, 321,
         {"1.e-3 A/V", "1.e-4 A/V", "1.e-5 A/V", "1.e-6 A/V", "1.e-7 A/V", "1.e-8 A/V", "1.e-9 A/V", "1.e-10 A/V",
          "1.e-11 A/V", "1.e-12 A/V", "1.e-6 C/V", "1.e-7 C/V", "1.e-8 C/V", "1.e-9 C/V"}},
        {"CStepKiC", {{"m_sensList", "3"}}, 321, none},
        {"CStepKiC", {}, 321, Decades(1, 12)},
        {"CStepKiC", {{"m_sensList", "0"}}, 321, Decades(3, 12)},
        {"CMps", {{"m_sensList", "2"}}, 321, none},
        {"CMps", {{"m_sensList", "1"}}, 321, Decades(1, 12)},
        {"CMps", {}, 321, Ladder(1, 12)},
        {"CStepKiB", {{"m_sensList", "5"}}, 321, Ladder2e1To12()},
        {"CStepKoA", {}, 510, Ladder(1, 10)},
        {"CStepWa", {}, 321,
         {"1.0e+1", "1.0e-0", "1.0e-1", "1.0e-2", "1.0e-3", "1.0e-4", "1.0e-5", "1.0e-6", "1.0e-7", "1.0e-8"}},
        {"CSstep", {}, 321, Ladder(1, 12)},
        {"CMpsZi", {}, 321, std::vector<std::string>{"2.e-001"} + Decades(2, 10)},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, StepTechniqueList, testing::ValuesIn(ListCases()));

struct SelectionCase {
    const char* className;
    Settings settings;
    int comboId;
    int shown;           // -1: nothing selected
    // Need not belong to comboId: the last CCaZe case looks at 517 and reads m_allSensIndex.
    const char* member;  // read back after OK
    const char* after;
};

class StepTechniqueSelection : public testing::TestWithParam<SelectionCase> {};

// Opens with a stored index, checks what the combo shows, and reads the member after OK. An index
// past the end of the list shows no selection and comes back as -1, so the stored value is not
// kept: CStepWa has ten entries, hence 9 survives and 10 does not.
TEST_P(StepTechniqueSelection, ShowsTheMemberAndHandsItBack)
{
    const SelectionCase& c = GetParam();
    const std::unique_ptr<RegisteredDialog> dialog = Built(c.className, c.settings);
    TestDialogs().Script(IddOf(c.className),
                         AcceptableScript(c.className).ExpectSelection(c.comboId, c.shown).PressOk());
    ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*dialog, c.member), c.after);
}

// The indexes lie at the ends of their lists. For CCcKiC with list 0 the ten A/V decades take 0 to
// 9, so 10 is the first C/V entry; 33 is the last of the 34 entries of CSstep. The electrode
// indexes 0 to 6 all differ, so that a swap of positions shows: 515 must display 4.
const SelectionCase kSelectionCases[] = {
    {"CCcKiC", {{"m_sensList", "0"}, {"m_sensIndex", "10"}}, 321, 10, "m_sensIndex", "10"},
    {"CCcKiC", {{"m_sensList", "4"}, {"m_sensIndex", "2"}}, 321, -1, "m_sensIndex", "-1"},
    {"CStepKiC", {{"m_sensList", "3"}, {"m_sensIndex", "2"}}, 321, -1, "m_sensIndex", "-1"},
    {"CMps", {{"m_sensList", "2"}, {"m_sensIndex", "0"}}, 321, -1, "m_sensIndex", "-1"},
    {"CStepWa", {{"m_sensIndex", "9"}}, 321, 9, "m_sensIndex", "9"},
    {"CStepWa", {{"m_sensIndex", "10"}}, 321, -1, "m_sensIndex", "-1"},
    {"CSstep", {{"m_sensIndex", "34"}}, 321, -1, "m_sensIndex", "-1"},
    {"CSstep", {{"m_sensIndex", "33"}}, 321, 33, "m_sensIndex", "33"},
    {"CCaZe", {{"m_electrodeSensIndex", "0,1,2,3,4,5,6"}}, 515, 4, "m_electrodeSensIndex", "0,1,2,3,4,5,6"},
    {"CCaZe", {{"m_electrodeSensIndex", "0,1,2,3,4,5,6"}}, 517, 3, "m_allSensIndex", "3"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StepTechniqueSelection, testing::ValuesIn(kSelectionCases));

// Checks the text behind the index as well, since an index alone would still match if the list
// held other entries.
TEST(StepTechniqueSelection, WaSensitivityNineIsTheLastTemplateEntry)
{
    const std::unique_ptr<RegisteredDialog> dialog = Built("CStepWa", {{"m_sensIndex", "9"}});
    // The function runs while the dialog is open, when the combo is filled and can be asked for
    // its selected text.
    TestDialogs().Script(889, HeadlessDialogScript().RunAs<plat::Dialog>([](plat::Dialog& shown) {
        EXPECT_EQ(shown.ItemText(321, shown.Selection(321)), "1.0e-8");
    }).PressCancel());
    dialog->Dialog().DoModal();
}

// ---- Clicks ----

TEST(StepTechniqueClicks, SecondElectrodeStepDisablesItsPotential)
{
    const std::unique_ptr<RegisteredDialog> dialog = Built("CCaYo", {{"m_e2Scan", "1"}});
    // The first check proves that the stored step flag disables 522 on opening; the second, after
    // the click on 538, that clearing the box enables it again.
    TestDialogs().Script(502, AcceptableScript("CCaYo")
                                  .ExpectEnabled(522, false)
                                  .Click(538)
                                  .ExpectEnabled(522, true)
                                  .PressOk());
    ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*dialog, "m_e2Scan"), "0");
}

// In CCaYu the Step box is 1233, which stands after the buttons in the template and not in the
// electrode's group. Here the test runs from unticked to ticked, the reverse of the test above.
TEST(StepTechniqueClicks, StepOfTheSecondElectrodeAfterHelpIsAToggleToo)
{
    const std::unique_ptr<RegisteredDialog> dialog = Built("CCaYu");
    TestDialogs().Script(479, AcceptableScript("CCaYu")
                                  .ExpectEnabled(522, true)
                                  .Click(1233)
                                  .ExpectEnabled(522, false)
                                  .PressOk());
    ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*dialog, "m_e2Scan"), "1");
}

// These four classes have a second electrode but no Step box in their templates, so nothing may
// disable the potential.
TEST(StepTechniqueClicks, FixedSecondElectrodeKeepsItsPotentialEnabled)
{
    for (const char* name : {"CCaKo", "CCaKoA", "CCaYe", "CStepKoA"}) {
        const std::unique_ptr<RegisteredDialog> dialog = Built(name);
        TestDialogs().Script(IddOf(name), HeadlessDialogScript().ExpectEnabled(522, true).PressCancel());
        dialog->Dialog().DoModal();
    }
}

TEST(StepTechniqueClicks, FourChannelStepTogglesItsPotential)
{
    for (const char* name : {"CCaZu", "CCcZu", "CStepZu"}) {
        // Sets the flag of index 1 alone, which belongs to box 1200 and potential 535. Potential
        // 522 belongs to index 0 and must stay enabled, which shows that the flags are not mixed
        // up.
        const std::unique_ptr<RegisteredDialog> dialog = Built(name, {{"m_electrodeStep[1]", "1"}});
        TestDialogs().Script(IddOf(name), AcceptableScript(name)
                                              .ExpectEnabled(535, false)
                                              .ExpectEnabled(522, true)
                                              .Click(1200)
                                              .ExpectEnabled(535, true)
                                              .PressOk());
        ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk) << name;
        EXPECT_EQ(MemberOf(*dialog, "m_electrodeStep"), "0,0,0") << name;
    }
}

// Choosing entry 5 in the list for all electrodes must reach the seven single lists. The two
// checks on 514 and 515 see it on screen, and the member after OK shows it at each position.
TEST(StepTechniqueClicks, AllSensitivityComesBackAtEveryElectrodePosition)
{
    for (const char* name : {"CCaZe", "CCaZeA", "CCcZe", "CCcZeA", "CStepZe", "CStepZeA"}) {
        const std::unique_ptr<RegisteredDialog> dialog = Built(name);
        // The Ze form shows the members again without reading the edits, and the ZeA form reads
        // them first, refusing the caller's 0 steps or cycles once: type after the choice.
        const bool readsFirst = std::string_view(name).ends_with("ZeA");
        if (readsFirst) {
            // Queued before the run, for the message that the choice itself brings up in these
            // classes.
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        TestDialogs().Script(IddOf(name),
                             AcceptableScript(name, HeadlessDialogScript()
                                                        .Choose(517, 5)
                                                        .ExpectSelection(514, 5)
                                                        .ExpectSelection(515, 5))
                                 .PressOk());
        ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk) << name;
        EXPECT_EQ(MemberOf(*dialog, "m_electrodeSensIndex"), "5,5,5,5,5,5,5") << name;
        EXPECT_EQ(TestUi().Messages().size(), readsFirst ? 1u : 0u) << name;
        // Empties the message log so that the next class starts its count at zero.
        TestUi().Reset();
    }
}

// With the seven step flags set, the group box 1206 must open ticked and each electrode's own
// potential disabled, without a click.
TEST(StepTechniqueClicks, AllStepsSetOpenWithTheGroupStepTickedAndThePotentialsDisabled)
{
    const std::unique_ptr<RegisteredDialog> dialog = Built("CStepZeA", {{"m_electrodeStep", "1,1,1,1,1,1,1"}});
    HeadlessDialogScript script;
    script.ExpectCheck(1206, 1);
    // Potentials in electrode order, 2 to 8; the ids themselves follow no numeric order.
    for (const int potential : {522, 535, 532, 523, 536, 533, 529}) {
        script.ExpectEnabled(potential, false);
    }
    TestDialogs().Script(692, script.PressCancel());
    dialog->Dialog().DoModal();
}

// Channel boxes start at 1744, so current channel 2 is box 1746. It opens ticked, and a click on
// it leaves it ticked. The click on 1750 adds index 6, which gives flags at positions 2 and 6.
TEST(StepTechniqueClicks, ChannelBlockHandsBackTheFlags)
{
    const std::unique_ptr<RegisteredDialog> dialog = Built("CStepWa", {{"m_currentChannel", "2"}});
    TestDialogs().Script(889, AcceptableScript("CStepWa")
                                  .ExpectCheck(1746, 1)
                                  .Click(1746)
                                  .ExpectCheck(1746, 1)
                                  .Click(1750)
                                  .PressOk());
    ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*dialog, "m_channelOn"), "0,0,1,0,0,0,1,0");
}

}  // namespace
