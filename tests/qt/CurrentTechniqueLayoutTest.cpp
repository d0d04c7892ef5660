/*
 * Walks the technique class list, picks the current technique dialogs by family and class name,
 * and expects an empty list of layout complaints for each. The Qt backends stay installed while
 * the dialogs are checked.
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

// The impedance - potential and - time, noise, chronopotentiometry, current ramp and multi-current
// steps dialogs of the other series.
bool IsCurrentTechniqueClass(std::string_view name)
{
    // The prefixes are case-sensitive, so CImpZaD or CImpKi does not match.
    return name.starts_with("CImpe") || name.starts_with("CImpE") || name.starts_with("CImpt") ||
           name == "CEcnKiC" || name.starts_with("CCp");
}

TEST(TechniqueLayout, CurrentTechniqueDialogsShowEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    int checked = 0;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.family == TechniqueFamily::StepTimeBaseAndProbe && IsCurrentTechniqueClass(entry.className)) {
            EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{}) << entry.className;
            ++checked;
        }
    }
    // The count catches a filter that matches too little, since an empty loop would otherwise
    // pass.
    EXPECT_EQ(checked, 28);
    application.UninstallBackends();
}

}  // namespace
