// Every dialog template of the program laid out in the real window and checked as a reader sees
// it (DialogLayoutCheck.h): whole, unclipped, in tab order, fields beside what they belong to,
// boxes around their controls, table cells under their heads, on a 1366 x 768 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "res/DialogTemplateList.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/DialogLayoutCheck.h"

namespace {

TEST(EveryDialogLayout, EveryTemplateIsLaidOutToBeRead)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    for (const plat::DialogTemplate* shown : AllDialogTemplates()) {
        plat::Dialog dialog(*shown);
        dialog.Create();
        plat::QtApplication::ProcessEvents();
        const std::string name = std::to_string(shown->id) + " \"" + shown->caption + "\"";
        EXPECT_EQ(dialog_layout::CheckDialogLayout(dialog, user, name, 1366, 768), std::vector<std::string>{});
        dialog.DestroyWindow();
    }
    plat::QtApplication::ProcessEvents();
    application.UninstallBackends();
}

}  // namespace
