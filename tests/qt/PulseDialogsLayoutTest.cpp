/*
 * Passes each technique dialog of the pulse family whose class name starts with one of five
 * prefixes to the shared layout check, with a Qt user to work the window, and expects no findings.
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

// The pulse voltammetry dialogs of the other series and the square wave generator.
bool IsPulseVoltammetryDialog(const TechniqueClassEntry& entry)
{
    if (entry.family != TechniqueFamily::Pulse) {
        return false;
    }
    for (const std::string_view prefix : {"CDpv", "CNpv", "CSwv", "CDnpv", "CSwg"}) {
        if (entry.className.substr(0, prefix.size()) == prefix) {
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
        if (IsPulseVoltammetryDialog(entry)) {
            EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{}) << entry.className;
            ++checked;
        }
    }
    // The total, 59, keeps the test from passing on an empty or shortened list, since a class that
    // no longer matches a prefix would simply be skipped.
    EXPECT_EQ(checked, 17 + 17 + 17 + 7 + 1);
    application.UninstallBackends();
}

}  // namespace
