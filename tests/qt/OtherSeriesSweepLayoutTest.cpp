// The sweep and A.C. dialogs of the other series as the real window lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/TechniqueLayoutCheck.h"
#include "tests/techdlg/OtherSeriesSweepFixture.h"

namespace {

// The electrode block and the sweep-step sequence table make dialogs too large for the offscreen
// screen's fonts, which squeeze their labels (as in the supported series' sweep-step dialog); the
// dialog opener's pictures under a real X server show them.
bool HasBlockOrSequenceTable(const TechniqueClassEntry& entry)
{
    const auto& controls = entry.facts().dialogTemplate->controls;
    return std::any_of(controls.begin(), controls.end(), [](const plat::ControlTemplate& control) {
        return control.id == 1012 || control.id == 1070;
    });
}

bool IsDescribed(const TechniqueClassEntry& entry)
{
    const std::vector<other_series::ExpectedDialog> classes = other_series::Classes();
    return std::any_of(classes.begin(), classes.end(),
                       [&](const other_series::ExpectedDialog& listed) { return listed.name == entry.className; });
}

TEST(OtherSeriesSweepLayout, EveryDialogWithoutBlockShowsEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (IsDescribed(entry) && !HasBlockOrSequenceTable(entry)) {
            EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{}) << entry.className;
        }
    }
    application.UninstallBackends();
}

}  // namespace
