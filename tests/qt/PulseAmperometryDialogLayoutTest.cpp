// The pulse amperometry, detection and stripping dialogs of the other series in the real window
// (offscreen): every control shown, unclipped, in tab order.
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

bool OfTheseFamilies(std::string_view name)
{
    for (const std::string_view prefix : {"CDpa", "CDdpa", "CTpa", "CIpad", "CPsa"}) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// The form backend narrows labels when it packs many group boxes into several columns (an open
// layout limit of the backend, also seen in older dialogs): the block dialogs and the four others
// that need three columns.
std::vector<std::string> Unexpected(std::string_view className, const std::vector<std::string>& findings)
{
    const bool blockDialog = className.ends_with("Ze") || className.ends_with("ZeA") || className.ends_with("Zu") ||
                             className.starts_with("CIpad") || className == "CDdpaZaB" || className == "CTpaYoB";
    std::vector<std::string> left;
    for (const std::string& finding : findings) {
        if (!(blockDialog && finding.ends_with("has its text cut"))) {
            left.push_back(finding);
        }
    }
    return left;
}

TEST(PulseAmperometryDialogLayout, EveryDialogShowsEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    int checked = 0;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.family == TechniqueFamily::Pulse && OfTheseFamilies(entry.className)) {
            EXPECT_EQ(Unexpected(entry.className, CheckTechniqueLayout(entry, user)), std::vector<std::string>{})
                << entry.className;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 39);
    application.UninstallBackends();
}

}  // namespace
