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

bool IsPulseVoltammetryDialog(std::string_view name)
{
    for (const std::string_view prefix : {"CDpv"}) {
        if (name.substr(0, prefix.size()) == prefix && name != "CDpvZoA" && name != "CDpvYuA") {
            return true;
        }
    }
    return false;
}

TEST(PulseDialogsLayout, EveryPulseVoltammetryDialogShowsEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    int checked = 0;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (IsPulseVoltammetryDialog(entry.className)) {
            EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{}) << entry.className;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 17);
    application.UninstallBackends();
}

}  // namespace
