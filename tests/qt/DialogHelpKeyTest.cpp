/*
 * Queues user actions, then opens a modal dialog whose help requests go to a recording handler,
 * and checks which dialog asked for help and how it closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Dialog.h"
#include "platform/HelpPages.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "tests/qt/QtTestApp.h"

namespace {

using plat::ControlKind;

constexpr int kPotential = 401;

const plat::DialogTemplate kWithHelp{932,
                                     "Help Key Parameters",
                                     {
                                         {ControlKind::Edit, kPotential, "&Potential (V)"},
                                         {ControlKind::DefaultButton, plat::kIdOk, "OK"},
                                         {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
                                         {ControlKind::PushButton, plat::kIdHelp, "&Help"},
                                     }};

// Global because the handler is installed as a plain function pointer and cannot capture a test's
// local variable.
std::vector<int> g_helpAskedBy;

void RecordHelp(const plat::Dialog& dialog)
{
    g_helpAskedBy.push_back(dialog.Id());
}

// F1 in the field that has the focus asks for the dialog's help, as its Help button does; the
// dialog stays open.
TEST(DialogHelpKey, F1InAFieldPressesTheHelpButton)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    plat::InstallDialogHelpHandler(&RecordHelp);
    g_helpAskedBy.clear();
    const plat::QtUserInput user(application.Dialogs());
    // The steps must be queued before DoModal, which returns only once the dialog is closed; the
    // second step closes it with Cancel.
    plat::QtUserInput::RunLater({
        [&user] { EXPECT_TRUE(user.PressHelpKey()); },
        [&user] {
            EXPECT_EQ(user.TopDialogId(), 932);
            EXPECT_TRUE(user.Click(plat::kIdCancel));
        },
    });
    plat::Dialog dialog(kWithHelp);
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    plat::QtApplication::ProcessEvents();
    // Removed again so that help requests in later tests do not reach this recorder.
    plat::InstallDialogHelpHandler(nullptr);
    application.UninstallBackends();
    EXPECT_EQ(g_helpAskedBy, std::vector<int>{932});
}

}  // namespace
