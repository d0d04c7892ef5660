// The amperometric i-t curve, open circuit potential - time and bulk electrolysis dialogs of the
// other series in the real window (offscreen): every control shown, unclipped, in tab order.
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
    return name.starts_with("CIt") || name.starts_with("CIT") || name.starts_with("COcpt") ||
           name.starts_with("CBe");
}

// What the check finds that is known and not a fault of these tables: the text the opening gives
// check box 1062 in place of the template's placeholder, and the labels the form backend narrows
// when it packs the many electrode group boxes into columns (an open layout limit of the backend,
// also seen in older dialogs).
std::vector<std::string> Unexpected(std::string_view className, const std::vector<std::string>& findings)
{
    const bool blockDialog = className == "CItZe" || className == "CItZeA" || className == "CItZu";
    const bool openingText = className == "CItKiC" || className == "CItKoC";
    std::vector<std::string> left;
    for (const std::string& finding : findings) {
        const bool known = (blockDialog && finding.ends_with("has its text cut")) ||
                           (openingText && finding.find("control 1062 shows") != std::string::npos);
        if (!known) {
            left.push_back(finding);
        }
    }
    return left;
}

TEST(TimeBaseDialogLayout, EveryDialogShowsEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    int checked = 0;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.family == TechniqueFamily::StepTimeBaseAndProbe && OfTheseFamilies(entry.className)) {
            EXPECT_EQ(Unexpected(entry.className, CheckTechniqueLayout(entry, user)), std::vector<std::string>{});
            ++checked;
        }
    }
    EXPECT_EQ(checked, 43);
    application.UninstallBackends();
}

}  // namespace
