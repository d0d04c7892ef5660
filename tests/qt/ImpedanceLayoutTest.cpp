/*
 * Looks up a fixed set of impedance classes in the technique class list and expects no layout
 * complaint from any of them, with the Qt backends installed throughout.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/TechniqueLayoutCheck.h"

namespace {

// The A.C. impedance dialogs, their band tables included, and their manual sensitivity dialogs.
const std::set<std::string_view> kImpedanceClasses{"CImpZaD", "CImpKeA",    "CImpKi",    "CImpKiA",   "CImpKiB",
                                                   "CImpKiC", "CImpSnsKeA", "CImpsnsKi", "CImpSnsKiC"};

TEST(TechniqueLayout, ImpedanceDialogsShowEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    int checked = 0;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        // Names match exactly, including case, as in CImpsnsKi beside CImpSnsKiC.
        if (kImpedanceClasses.contains(entry.className)) {
            EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{}) << entry.className;
            ++checked;
        }
    }
    // Nine is the size of the set, so a class missing from the list fails here instead of being
    // skipped silently.
    EXPECT_EQ(checked, 9);
    application.UninstallBackends();
}

}  // namespace
