/*
 * Picks the step technique dialogs out of the list of technique classes, checks the layout of each
 * in real Qt windows, and counts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/TechniqueLayoutCheck.h"

namespace {

// The chronoamperometry, chronocoulometry, multi-potential steps and special step functions
// dialogs of the other series.
bool IsStepTechniqueClass(std::string_view name)
{
    // "CSstep" is compared whole because it does not begin with "CStep": its second letter S is
    // followed by a small s.
    return name.starts_with("CCa") || name.starts_with("CCc") || name.starts_with("CStep") ||
           name.starts_with("CMps") || name == "CSstep";
}

TEST(TechniqueLayout, StepTechniqueDialogsShowEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    int checked = 0;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.family == TechniqueFamily::StepTimeBaseAndProbe && IsStepTechniqueClass(entry.className)) {
            EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{}) << entry.className;
            ++checked;
        }
    }
    // The fixed count makes the test fail when the filter misses a class or matches none; adding a
    // matching class means changing it.
    EXPECT_EQ(checked, 49);
    application.UninstallBackends();
}

}  // namespace
