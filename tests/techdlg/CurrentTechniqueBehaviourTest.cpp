// What the impedance - potential and - time, noise, chronopotentiometry, current ramp and
// multi-current steps dialogs of the other series do with typed values, list selectors and clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/techdlg/DocumentedClassTable.h"

namespace {

using namespace documented;

// One run of a dialog: the texts typed over acceptable values, then the message expected on OK.
// For an accepted case the refusal is empty and the focus goes unused.
struct TypedCase {
    const char* className;
    std::vector<std::pair<int, const char*>> typed;
    const char* refusal;  // empty: accepted
    int focus;
};

class CurrentTechniqueTyped : public testing::TestWithParam<TypedCase> {};

// Where several typed values are out of bounds, only the field that comes first in the exchange is
// reported. CCpKiB gets 600 in 138 and 3 in 449, both too large, and the one message is that of
// 138, because that class exchanges its currents last.
TEST_P(CurrentTechniqueTyped, StopsAtTheFirstRefusalInExchangeOrder)
{
    const TypedCase& c = GetParam();
    const std::unique_ptr<RegisteredDialog> dialog = Built(c.className);
    // Starts from values the dialog accepts, so that the texts set next are the only reason for a
    // refusal. They have to follow, since the later text in a field is the one that stands.
    HeadlessDialogScript script = AcceptableScript(c.className);
    for (const auto& [id, text] : c.typed) {
        script.SetText(id, text);
    }
    script.PressOk();
    const bool refused = std::string(c.refusal).empty() == false;
    if (refused) {
        // The answer to the message box is queued before the dialog opens, because the box comes
        // up inside DoModal. A refused OK leaves the dialog open with the offending text selected,
        // so the script has to close it with Cancel.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        script.ExpectFocus(c.focus).ExpectWholeTextSelected(c.focus).PressCancel();
    }
    TestDialogs().Script(IddOf(c.className), script);
    const int result = dialog->Dialog().DoModal();
    if (refused) {
        EXPECT_EQ(result, plat::kIdCancel);
        // Fatal, because the next line indexes the first message. An exact count of one also shows
        // that later bad fields raised no message of their own.
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, c.refusal);
    } else {
        EXPECT_EQ(result, plat::kIdOk);
        EXPECT_TRUE(TestUi().Messages().empty());
    }
}

const char* const kIncr = "Enter a number between 0.001 and 0.25.";

// clang-format off
const TypedCase kTypedCases[] = {
    // Impedance - potential and - time
    {"CImpeKiC", {{153, "0.001"}}, "", 0},
    {"CImpEKi", {{153, "0.25"}}, "", 0},
    {"CImpeKiB", {{153, "0.0005"}}, kIncr, 153},
    {"CImpeKiC", {{153, "0.26"}}, kIncr, 153},
    {"CImpEKi", {{153, "0.0005"}}, kIncr, 153},
    {"CImpeKiB", {{153, "0.26"}}, kIncr, 153},
    {"CImptKiC", {{157, "1000000"}}, "", 0},
    {"CImptKi", {{157, "1000000"}}, "Enter a number between 0.0001 and 100000.", 157},
    {"CImptKib", {{157, "1000000"}}, "Enter a number between 0.0001 and 100000.", 157},
    // Noise
    {"CEcnKiC", {{138, "0.01"}}, "", 0},
    {"CEcnKiC", {{138, "10"}, {158, "100000"}}, "", 0},
    {"CEcnKiC", {{138, "0.005"}}, "Enter a number between 0.01 and 10.", 138},
    {"CEcnKiC", {{138, "10.5"}}, "Enter a number between 0.01 and 10.", 138},
    {"CEcnKiC", {{158, "9.9"}}, "Enter a number between 10 and 100000.", 158},
    // Chronopotentiometry
    {"CCpZaB", {{449, "0.02"}}, "Enter a number between -0.01 and 0.01.", 449},
    {"CCpKa", {{450, "0.3"}}, "Enter a number between -0.25 and 0.25.", 450},
    {"CCpKaA", {{449, "0.3"}}, "Enter a number between -0.25 and 0.25.", 449},
    {"CCpKaB", {{449, "0.3"}}, "Enter a number between -0.25 and 0.25.", 449},
    {"CCpKiC", {{449, "0.3"}}, "", 0},
    {"CCpKiB", {{449, "2.5"}}, "Enter a number between -2 and 2.", 449},
    {"CCpWa", {{449, "2.5"}, {450, "-2.5"}}, "", 0},
    {"CCpKiB", {{138, "600"}, {449, "3"}}, "Enter a number between 0.0001 and 500.", 138},
    {"CCpWa", {{138, "0.19"}}, "Enter a number between 0.2 and 500.", 138},
    {"CCpWa", {{524, "0.5"}}, "Enter a number between 1 and 100000.", 524},
    {"CCpZi", {{128, "1000000"}}, "", 0},
    {"CCpZi", {{128, "1000001"}}, "Enter an integer between 1 and 1000000.", 128},
    // Current ramp and multi-current steps
    {"CCpcrZaB", {{137, "1e-12"}}, "", 0},
    {"CCpcrZaB", {{137, "0.002"}}, "Enter a number between 1e-012 and 0.001.", 137},
    {"CCpcrZaC", {{137, "0.002"}}, "", 0},
    {"CCpcrZi", {{137, "1e-11"}}, "Enter a number between 1e-010 and 0.1.", 137},
    {"CCpcrKi", {{137, "1e-11"}}, "Enter a number between 1e-010 and 0.1.", 137},
    {"CCpcrKi", {{138, "40"}, {449, "3"}}, "Enter a number between 0.0001 and 32.", 138},
    {"CCpcs", {{1075, "20000"}, {1076, "3"}}, "Enter a number between 0 and 10000.", 1075},
    {"CCpcs", {{1095, "2"}, {1077, "3"}}, "Enter a number between 0.0001 and 1.", 1095},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, CurrentTechniqueTyped, testing::ValuesIn(kTypedCases));

// The cycles field is never typed, so its 0 falls below the minimum of 1. How many fields must
// pass first depends on the class: in the impedance - time dialogs only the amplitude precedes it,
// in the impedance - potential ones all the other bounded fields do.
TEST(CurrentTechniqueTyped, CyclesLeftAtZeroStopAtCyclesOnceTheFieldsBeforeItPass)
{
    for (const char* name : {"CImpeKiC", "CImpEKi", "CImpeKiB", "CImptKiC", "CImptKi", "CImptKib", "CImptKo"}) {
        const std::unique_ptr<RegisteredDialog> dialog = Built(name);
        // Messages pile up over the names in this loop, so each round compares with the count it
        // started from rather than with 1.
        const std::size_t before = TestUi().Messages().size();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        HeadlessDialogScript script;
        // Every field before "Cycles (below 10 Hz)" in the exchange typed acceptable; the cycles stay 0.
        for (const TechniqueFieldFacts& field : ClassEntry(name).facts().fields) {
            // Stops at the cycles field itself; fields after it stay untyped, which is harmless to
            // the result because the exchange ends at the first refusal.
            if (field.controlId == 465) {
                break;
            }
            if (field.bounded) {
                // A minimum is itself an accepted value. std::to_string writes six decimals for a
                // floating-point number, so 0.0001 becomes "0.000100"; a minimum much smaller than
                // that would turn into zero.
                script.SetText(field.controlId, std::to_string(field.minimum));
            }
        }
        TestDialogs().Script(IddOf(name), script.PressOk().ExpectFocus(465).PressCancel());
        EXPECT_EQ(dialog->Dialog().DoModal(), plat::kIdCancel) << name;
        ASSERT_EQ(TestUi().Messages().size(), before + 1) << name;
        EXPECT_EQ(TestUi().Messages().back().text, "Enter an integer between 1 and 100.") << name;
    }
}

// Control 1072 holds the time of step 1, 1075 that of step 2 and 1106 that of step 12. Zero is
// within bounds from step 2 on, while step 1 has a minimum above zero.
TEST(CurrentTechniqueTyped, StepOneTimeZeroRefusedLaterStepsAccepted)
{
    for (const char* name : {"CCpcsZaC", "CCpcs", "CCpcsWa", "CCpcsZaB"}) {
        const std::unique_ptr<RegisteredDialog> accepted = Built(name);
        TestDialogs().Script(IddOf(name), AcceptableScript(name).SetText(1075, "0").SetText(1106, "0").PressOk());
        EXPECT_EQ(accepted->Dialog().DoModal(), plat::kIdOk) << name;
        // A second, newly built dialog keeps the values of the accepted run out of the refused
        // one.
        const std::unique_ptr<RegisteredDialog> refused = Built(name);
        const std::size_t before = TestUi().Messages().size();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        TestDialogs().Script(IddOf(name),
                             AcceptableScript(name).SetText(1072, "0").PressOk().ExpectFocus(1072).PressCancel());
        EXPECT_EQ(refused->Dialog().DoModal(), plat::kIdCancel) << name;
        EXPECT_EQ(TestUi().Messages().size(), before + 1) << name;
    }
}

// ---- Lists and selectors ----

struct ListCase {
    // One combo of a dialog opened with the given member settings: how many entries it offers and
    // the texts at both ends. The end texts are null when the count is 0 and are then not
    // compared.
    const char* className;
    Settings settings;
    int comboId;
    std::size_t count;
    const char* first;  // null: the combo is empty
    const char* last;
};

class CurrentTechniqueList : public testing::TestWithParam<ListCase> {};

TEST_P(CurrentTechniqueList, OffersTheDocumentedEntries)
{
    const ListCase& c = GetParam();
    const std::unique_ptr<RegisteredDialog> dialog = Built(c.className, c.settings);
    // The checks run while the dialog is open, since the entries are read from the live combo. A
    // failed ASSERT leaves only the lambda, so the Cancel queued behind it can still close the
    // dialog. Capturing the case by reference works because DoModal finishes before the test body
    // does.
    TestDialogs().Script(IddOf(c.className), HeadlessDialogScript().RunAs<plat::Dialog>([&c](plat::Dialog& shown) {
        ASSERT_EQ(static_cast<std::size_t>(shown.ItemCount(c.comboId)), c.count);
        // With no entries there is no item 0, and the last index would be -1.
        if (c.count > 0) {
            EXPECT_EQ(shown.ItemText(c.comboId, 0), c.first);
            EXPECT_EQ(shown.ItemText(c.comboId, static_cast<int>(c.count) - 1), c.last);
        }
    }).PressCancel());
    dialog->Dialog().DoModal();
}

// m_sensList picks which sensitivity list fills combo 321. For CImptKo, 1 gives 8 entries and 2
// gives 35, while 0 and 3 leave it empty; for CEcnKiC, 0 does name a list, of 7 entries.
const ListCase kListCases[] = {
    {"CImptKo", {{"m_sensList", "1"}}, 321, 8, "Automatic", "1.e-007"},
    {"CImptKo", {{"m_sensList", "2"}}, 321, 35, "Automatic", "1.e-012"},
    {"CImptKo", {{"m_sensList", "0"}}, 321, 0, nullptr, nullptr},
    {"CImptKo", {{"m_sensList", "3"}}, 321, 0, nullptr, nullptr},
    {"CImpeKiC", {}, 321, 13, "Automatic", "1.e-012"},
    {"CImpeKiC", {}, 1338, 5, "Off", "On"},
    {"CImpEKi", {}, 321, 27, "Automatic", "5.e-010"},
    {"CImptKib", {}, 321, 27, "Automatic", "5.e-010"},
    {"CEcnKiC", {}, 321, 9, "1.e-001", "1.e-009"},
    {"CEcnKiC", {{"m_sensList", "0"}}, 321, 7, "1.e-003", "1.e-009"},
    {"CEcnKiC", {{"m_sensList", "2"}}, 321, 9, "2.e-001", "1.e-009"},
    {"CEcnKiC", {{"m_sensList", "3"}}, 321, 0, nullptr, nullptr},
    {"CCpKaB", {}, 377, 2, "Cathodic", "Anodic"},
    {"CCpWa", {}, 377, 2, "Discharge", "Charge"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CurrentTechniqueList, testing::ValuesIn(kListCases));

TEST(CurrentTechniqueList, UnnamedSelectorOrMinusOneComesBackMinusOne)
{
    for (const auto& [name, selector] :
         std::vector<std::pair<const char*, const char*>>{{"CImptKo", "0"}, {"CImptKo", "3"}, {"CEcnKiC", "3"}}) {
        // The index goes in as 1, so the -1 read back can only come from the dialog: an empty
        // combo has nothing to select, and OK writes that state over the caller's value.
        const std::unique_ptr<RegisteredDialog> dialog = Built(name, {{"m_sensList", selector}, {"m_sensIndex", "1"}});
        TestDialogs().Script(IddOf(name), AcceptableScript(name).ExpectSelection(321, -1).PressOk());
        ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk) << name;
        EXPECT_EQ(MemberOf(*dialog, "m_sensIndex"), "-1") << name;
    }
    // Here the combo does have entries, "Off" to "On", and -1 still opens with no selection and
    // survives OK.
    const std::unique_ptr<RegisteredDialog> bias = Built("CImpeKiC", {{"m_biasIndex", "-1"}});
    TestDialogs().Script(642, AcceptableScript("CImpeKiC").ExpectSelection(1338, -1).PressOk());
    ASSERT_EQ(bias->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*bias, "m_biasIndex"), "-1");
}

// ---- Radio groups ----

TEST(CurrentTechniqueRadios, NoiseGroupsAtMinusOneShowNothingAndComeBackMinusOneUnlessPicked)
{
    // Neither radio member is set, so both groups open at their default of -1 with no button
    // checked, and OK accepts that.
    const std::unique_ptr<RegisteredDialog> untouched = Built("CEcnKiC");
    TestDialogs().Script(667, AcceptableScript("CEcnKiC")
                                  .ExpectCheck(201, 0)
                                  .ExpectCheck(202, 0)
                                  .ExpectCheck(203, 0)
                                  .ExpectCheck(204, 0)
                                  .ExpectCheck(207, 0)
                                  .PressOk());
    ASSERT_EQ(untouched->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*untouched, "m_measureMode"), "-1");
    EXPECT_EQ(MemberOf(*untouched, "m_potentialGain"), "-1");
    const std::unique_ptr<RegisteredDialog> picked = Built("CEcnKiC");
    // A group's value is the button's place counted from 0. 203 is the third of the group starting
    // at 201 and 206 the third of the one starting at 204, so both members become 2.
    TestDialogs().Script(667, AcceptableScript("CEcnKiC").Click(203).Click(206).PressOk());
    ASSERT_EQ(picked->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*picked, "m_measureMode"), "2");
    EXPECT_EQ(MemberOf(*picked, "m_potentialGain"), "2");
}

// In these two classes the priority is not part of the exchange, yet the buttons still show it: 1
// opens with 202 checked and 201 clear. OK without a click leaves the member alone.
TEST(CurrentTechniqueRadios, UnexchangedPriorityFollowsTheLastClickOrKeepsTheCallersValue)
{
    for (const char* name : {"CCpKa", "CCpKi"}) {
        const std::unique_ptr<RegisteredDialog> kept = Built(name, {{"m_switchPriority", "1"}});
        TestDialogs().Script(IddOf(name),
                             AcceptableScript(name).ExpectCheck(202, 1).ExpectCheck(201, 0).PressOk());
        ASSERT_EQ(kept->Dialog().DoModal(), plat::kIdOk) << name;
        EXPECT_EQ(MemberOf(*kept, "m_switchPriority"), "1") << name;
        const std::unique_ptr<RegisteredDialog> clicked = Built(name, {{"m_switchPriority", "1"}});
        // Opens at 1 and clicks 202, then 201, so the result of 0 comes from the last click and
        // not from the first or from the opening value.
        TestDialogs().Script(IddOf(name), AcceptableScript(name).Click(202).Click(201).PressOk());
        ASSERT_EQ(clicked->Dialog().DoModal(), plat::kIdOk) << name;
        EXPECT_EQ(MemberOf(*clicked, "m_switchPriority"), "0") << name;
    }
}

TEST(CurrentTechniqueRadios, AuxiliarySignalModeOpensCheckedAndReturnsTheChoice)
{
    // The signal group starts at 203, so mode 1 shows 204 checked, and clicking 205 returns 2. The
    // priority group beside it must keep its 0, which shows that the two groups do not disturb
    // each other.
    const std::unique_ptr<RegisteredDialog> dialog = Built("CCpZaC", {{"m_auxSignalMode", "1"}, {"m_switchPriority", "0"}});
    TestDialogs().Script(713, AcceptableScript("CCpZaC")
                                  .ExpectCheck(204, 1)
                                  .ExpectCheck(201, 1)
                                  .Click(205)
                                  .PressOk());
    ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberOf(*dialog, "m_auxSignalMode"), "2");
    EXPECT_EQ(MemberOf(*dialog, "m_switchPriority"), "0");
}

// Channel 5 is box 1749, counting from 1744. It is the edited channel, so clicking it leaves it
// ticked; the click on 1744 adds channel 0, which gives flags 0 and 5.
TEST(CurrentTechniqueClicks, WaChannelBlocksHandBackTheFlags)
{
    for (const char* name : {"CCpWa", "CCpcsWa"}) {
        const std::unique_ptr<RegisteredDialog> dialog = Built(name, {{"m_currentChannel", "5"}});
        TestDialogs().Script(IddOf(name), AcceptableScript(name)
                                              .ExpectCheck(1749, 1)
                                              .Click(1749)
                                              .ExpectCheck(1749, 1)
                                              .Click(1744)
                                              .PressOk());
        ASSERT_EQ(dialog->Dialog().DoModal(), plat::kIdOk) << name;
        EXPECT_EQ(MemberOf(*dialog, "m_channelOn"), "1,0,0,0,0,1,0,0") << name;
    }
}

}  // namespace
