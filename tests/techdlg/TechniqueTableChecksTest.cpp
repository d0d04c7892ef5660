// The checks that every technique dialog table passes, run over the program's classes and the
// fixtures, and shown to catch the faults they look for.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "techdlg/TechniqueClassList.h"
#include "tests/support/RandomTextCheck.h"
#include "tests/support/TechniqueFixtures.h"
#include "tests/support/TechniqueTableLint.h"

namespace {

using plat::ControlKind;

// Comparing against an empty vector instead of testing for emptiness makes a failure print the
// lint's own messages, which name the class and the fault.
TEST(TechniqueTableLint, EveryTableOfTheProgramAndTheFixturesPasses)
{
    EXPECT_EQ(LintTechniqueTables(TechniqueClasses()), std::vector<std::string>{});
    EXPECT_EQ(LintTechniqueTables(fixture::kFixtureClasses), std::vector<std::string>{});
}

// ---- Broken tables, one fault each ----

struct BrokenMembers {
    // These members only give the broken tables something to point at. m_sensList is referred to
    // by none of them, which is what the expected "list selector without a convention" stands for.
    float m_initE = 0.0f;
    int m_mode = -1;
    int m_flag = 0;
    int m_sensList = 1;
};
using BrokenField = plat::DialogField<BrokenMembers>;

// The template carries its faults in the rows: id 134 appears twice, the radio pair starting at
// 201 has no kGroupStart of its own, and there is neither an OK nor a Help button. Cancel is
// present, so no message about it is expected.
const plat::DialogTemplate kBrokenTemplate{
    9201,
    "Broken",
    {
        {ControlKind::Edit, 134, "&Init E (V)"},
        {ControlKind::Edit, 134, "&Final E (V)"},
        {ControlKind::RadioButton, 201, "One"},
        {ControlKind::RadioButton, 202, "Two"},
        {ControlKind::CheckBox, 1069, "Flag", plat::kGroupStart},
        {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    }};
// The range of 134 runs from 10 down to -10, so no number can satisfy it. The check is bound to
// 1070 while the template's check box is 1069, which gives an exchanged control without a template
// row.
const BrokenField kBrokenFields[] = {
    BrokenField::Real<&BrokenMembers::m_initE>(134, 10, -10),
    BrokenField::Radio<&BrokenMembers::m_mode>(201),
    BrokenField::Check<&BrokenMembers::m_flag>(1070),
};
// Of the two ids in this row, 1069 exists in the template and 139 does not, so just 139 is
// expected in the messages.
const Toggle<BrokenMembers> kBrokenToggles[] = {{1069, &BrokenMembers::m_flag, 139}};
const TechniqueDescriptor<BrokenMembers> kBroken{kBrokenTemplate, kBrokenFields, {}, kBrokenToggles};
class CBroken : public TechniqueDialog<BrokenMembers> {
public:
    CBroken() : TechniqueDialog(kBroken) {}
};

// A list selector whose default is not the convention's.
struct OffDefaultMembers {
    int m_sensIndex = -1;
    // The start value 0 is the single fault of this dialog: kOffDefaultSens ties the member to
    // kDecadeRange, whose default differs. The template has OK, Cancel and Help so that nothing
    // else is reported.
    int m_sensList = 0;
};
const plat::DialogTemplate kOffDefaultTemplate{9202,
                                               "Off Default",
                                               {
                                                   {ControlKind::ComboDropList, 321, "&Sensitivity (A/V)"},
                                                   {ControlKind::DefaultButton, plat::kIdOk, "OK"},
                                                   {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
                                                   {ControlKind::PushButton, plat::kIdHelp, "&Help"},
                                               }};
const plat::DialogField<OffDefaultMembers> kOffDefaultFields[] = {
    plat::DialogField<OffDefaultMembers>::Selection<&OffDefaultMembers::m_sensIndex>(321)};
const SensitivityCombo<OffDefaultMembers> kOffDefaultCombos[] = {{321, &OffDefaultMembers::m_sensIndex}};
const SensitivitySelector<OffDefaultMembers> kOffDefaultSens{&OffDefaultMembers::m_sensList, kDecadeRange,
                                                             kOffDefaultCombos};
// The initializers are designated, so a descriptor member left out here keeps its default. The
// descriptor refers to the selector by address, so the selector has to be an object that outlives
// the dialogs, as one at namespace scope does.
const TechniqueDescriptor<OffDefaultMembers> kOffDefault{
    .dialogTemplate = kOffDefaultTemplate, .fields = kOffDefaultFields, .sensitivity = &kOffDefaultSens};
class COffDefault : public TechniqueDialog<OffDefaultMembers> {
public:
    COffDefault() : TechniqueDialog(kOffDefault) {}
};

TEST(TechniqueTableLint, NamesEachFault)
{
    // The third entry is a sound fixture under another name. It adds no message, which shows that
    // faults found in the earlier entries do not spill over to a later one.
    const TechniqueClassEntry broken[] = {
        TechniqueClass<CBroken>("CBroken", TechniqueFamily::Pulse),
        TechniqueClass<COffDefault>("COffDefault", TechniqueFamily::StepTimeBaseAndProbe),
        TechniqueClass<fixture::CFixtureReals>("CFixtureRealsAgain", TechniqueFamily::StepTimeBaseAndProbe),
    };
    // The vectors are compared element by element, so the order of the messages counts as well as
    // their text. They follow the entries, and within CBroken the order in which the lint makes
    // its checks; reordering those checks means reordering this list.
    const std::vector<std::string> expected = {
        "CBroken: control id 134 twice in the template",
        "CBroken: control 134 has an empty range",
        "CBroken: exchanged control 1070 not in the template",
        "CBroken: control 139 named by the tables not in the template",
        "CBroken: radio group at 201 is not well formed",
        "CBroken: no OK button",
        "CBroken: no Help button",
        "CBroken: list selector without a convention",
        "COffDefault: list selector does not start at the default of decade range",
    };
    std::vector<std::string> found = LintTechniqueTables(broken);
    EXPECT_EQ(found, expected);
    // The same template id twice among the pulse and step dialogs.
    const TechniqueClassEntry twice[] = {
        TechniqueClass<fixture::CFixtureReals>("CFixtureReals", TechniqueFamily::Pulse),
        TechniqueClass<fixture::CFixtureReals>("CFixtureRealsAgain", TechniqueFamily::StepTimeBaseAndProbe),
    };
    // One class is entered twice under different names and families. The message is expected once,
    // against the later entry and naming the earlier, so template ids must be unique across the
    // two families and not just within one.
    EXPECT_EQ(LintTechniqueTables(twice),
              std::vector<std::string>{"CFixtureRealsAgain: template id 9101 also used by CFixtureReals"});
}

// ---- Random text ----

TEST(TechniqueRandomText, AnyTextEndsInAStandardPromptOrValuesWithinBounds)
{
    // The fixed seed makes the engine start from the same sequence in every run, so a failing text
    // can be reproduced.
    std::mt19937 random(20261215);
    for (const TechniqueClassEntry& entry : fixture::kFixtureClasses) {
        EXPECT_EQ(TypeRandomTextAndPressOk(entry, random, 60), std::vector<std::string>{}) << entry.className;
    }
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        EXPECT_EQ(TypeRandomTextAndPressOk(entry, random, 20), std::vector<std::string>{}) << entry.className;
    }
}

// The harness sees a value outside its bounds: a table whose range check is missing lets one through.
struct UncheckedMembers {
    float m_initE = 0.0f;
};
// There is no Help button here, which is harmless because this dialog goes to the random text
// harness and not to the table lint.
const plat::DialogTemplate kUncheckedTemplate{9203,
                                              "Unchecked",
                                              {
                                                  {ControlKind::Edit, 134, "&Init E (V)"},
                                                  {ControlKind::DefaultButton, plat::kIdOk, "OK"},
                                                  {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
                                              }};

// Exchanges the edit without its range although its table row says there is one.
class CUnchecked : public TechniqueDialog<UncheckedMembers> {
public:
    CUnchecked() : TechniqueDialog(kUnchecked) {}
    static const plat::DialogField<UncheckedMembers> kFields[];
    static const TechniqueDescriptor<UncheckedMembers> kUnchecked;

protected:
    // This call passes no bounds, so a typed 5 would reach m_initE although the table row allows
    // -1 to 1. The harness has to notice the difference from the row.
    void DoDataExchange(plat::DataExchange& exchange) override { exchange.Real(134, m_initE); }
};
// kFields is defined before kUnchecked, which is built from it.
const plat::DialogField<UncheckedMembers> CUnchecked::kFields[] = {
    plat::DialogField<UncheckedMembers>::Real<&UncheckedMembers::m_initE>(134, -1, 1)};
const TechniqueDescriptor<UncheckedMembers> CUnchecked::kUnchecked{kUncheckedTemplate, CUnchecked::kFields};

TEST(TechniqueRandomText, FindsAValueHandedBackOutsideItsBounds)
{
    std::mt19937 random(7);
    const std::vector<std::string> problems =
        TypeRandomTextAndPressOk(TechniqueClass<CUnchecked>("CUnchecked", TechniqueFamily::Pulse), random, 40);
    // This has to be an ASSERT: with no problems found, indexing problems[0] below would be
    // undefined behaviour.
    ASSERT_FALSE(problems.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the message is left open because it depends on the random text.
    EXPECT_EQ(problems[0].rfind("CUnchecked: control 134 handed back ", 0), 0u) << problems[0];
}

}  // namespace
