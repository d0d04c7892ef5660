/*
 * Builds dialogs by class name through the registry and reads or sets their members as text. Two
 * tests walk the whole class list, one for names and templates and one for check box ids. The
 * other two fetch single classes, to try the text setter and to compare the values a freshly built
 * dialog holds. ValueOf does the reading for these two, so a test names a member instead of
 * including the dialog's own header.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "platform/DialogTemplate.h"
#include "techdlg/RecurringCheckBoxes.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/support/DialogRegistry.h"

namespace {

// A name that is not listed gives "(none)", so the comparison at the caller fails with a readable
// value instead of stopping the test.
std::string ValueOf(RegisteredDialog& dialog, const std::string& member)
{
    for (const auto& [name, value] : dialog.Members()) {
        if (name == member) {
            return value;
        }
    }
    return "(none)";
}

TEST(DialogRegistryTest, EveryClassIsBuiltUnderItsOwnNameWithItsOwnTemplate)
{
    std::set<std::string> names;
    for (const DialogClass& dialogClass : AllDialogClasses()) {
        // insert reports false in its second part when the name is already in the set, so two
        // classes registered under one name fail here.
        EXPECT_TRUE(names.insert(dialogClass.name).second) << dialogClass.name;
        const std::unique_ptr<RegisteredDialog> dialog = dialogClass.make();
        EXPECT_FALSE(dialog->Members().empty()) << dialogClass.name;
        EXPECT_TRUE(dialog->Dialog().HasControl(plat::kIdOk)) << dialogClass.name;
        // The addresses are compared, not the contents: the lookup has to return the very entry
        // that the loop is visiting.
        EXPECT_EQ(FindDialogClass(dialogClass.name), &dialogClass);
    }
    EXPECT_EQ(FindDialogClass("CNoSuchDialog"), nullptr);
}

TEST(DialogRegistryTest, MembersAreSetAndShownByName)
{
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass("ArrayElectrodeZeAFixture")->make();
    struct Case {
        const char* member;
        const char* value;
        bool taken;
        const char* shownMember;
        const char* shown;
    };
    // The rows run in order on one dialog, so each sees what earlier rows left behind. A refused
    // row therefore shows the older value: after index 6 is set to -1.25, index 7 is refused and
    // the list still ends in -1.25.
    const Case cases[] = {
        {"m_initE", "0.5", true, "m_initE", "0.5"},
        {"m_scanMode", "1", true, "m_scanMode", "1"},
        {"m_electrodeOn", "1,0,1,0,1,0,1", true, "m_electrodeOn", "1,0,1,0,1,0,1"},
        {"m_electrodeE[6]", "-1.25", true, "m_electrodeE", "0,0,0,0,0,0,-1.25"},
        {"m_electrodeE[7]", "1", false, "m_electrodeE", "0,0,0,0,0,0,-1.25"},
        {"m_electrodeOn", "1,1", false, "m_electrodeOn", "1,0,1,0,1,0,1"},
        {"m_scanMode", "x", false, "m_scanMode", "1"},
        {"m_initE[0]", "1", false, "m_initE", "0.5"},
        {"m_noSuchMember", "1", false, "m_initE", "0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dialog->Set(c.member, c.value), c.taken) << c.member << "=" << c.value;
        EXPECT_EQ(ValueOf(*dialog, c.shownMember), c.shown) << c.member << "=" << c.value;
    }
}

// The run status command enables the four between-run boxes; the registry builds it the same way.
TEST(DialogRegistryTest, ClassesAreBuiltAsTheirOpenersBuildThem)
{
    const std::unique_ptr<RegisteredDialog> zo = FindDialogClass("CRunStaZo")->make();
    EXPECT_EQ(ValueOf(*zo, "m_knockEnabled"), "1");
    const std::unique_ptr<RegisteredDialog> kia = FindDialogClass("CRunStaKia")->make();
    EXPECT_EQ(ValueOf(*kia, "m_irCompMode"), "1");
    EXPECT_EQ(ValueOf(*kia, "m_abortMode"), "-1");
}

// The sweep and A.C. dialogs of the other series name their "Bias DC Current" list (1338)
// m_biasDcCurrent, as the pulse dialogs name their check box.
bool IsBiasCurrentList(std::string_view className, std::string_view member)
{
    // One local holds the result, so begin and end belong to the same range.
    const auto classes = TechniqueClasses();
    return member == "m_biasDcCurrent" &&
           std::any_of(classes.begin(), classes.end(), [className](const TechniqueClassEntry& entry) {
               return entry.className == className && entry.family == TechniqueFamily::SweepAndAc;
           });
}

// A technique dialog member named like one of the recurring check boxes sits on one of its ids.
TEST(DialogRegistryTest, RecurringCheckBoxesKeepTheirIdsInEveryTechniqueDialog)
{
    for (const DialogClass& dialogClass : AllDialogClasses()) {
        if (!dialogClass.technique) {
            continue;
        }
        const std::unique_ptr<RegisteredDialog> dialog = dialogClass.make();
        for (const auto& [member, value] : dialog->Members()) {
            const RecurringCheckBox* box = FindRecurringCheckBox(member);
            // Names that are not recurring check boxes give null. The bias current lists are left
            // out because they share a check box's name but not its control.
            if (box == nullptr || IsBiasCurrentList(dialogClass.name, member)) {
                continue;
            }
            const plat::Dialog& shown = dialog->Dialog();
            // An otherId of 0 means that the box has no second id, so it must not be looked up as
            // a control.
            const bool atId = shown.HasControl(box->id) || (box->otherId != 0 && shown.HasControl(box->otherId));
            EXPECT_TRUE(atId) << dialogClass.name << " " << member;
        }
    }
}

}  // namespace
