#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/TechniqueFixtures.h"
#include "tests/support/TechniqueLayoutCheck.h"

namespace {

TEST(TechniqueLayout, FixtureDialogsShowEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    for (const TechniqueClassEntry& entry : fixture::kFixtureClasses) {
        EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{});
    }
    application.UninstallBackends();
}

}  // namespace
