// The scanning-probe dialogs and the microbalance, transducer, sampling-scheme and sonication
// dialogs in the real window: laid out whole and in tab order, and a refusal of a hidden field
// that leaves the dialog open without upsetting the window.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/TechniqueLayoutCheck.h"

namespace {

const char* const kClasses[] = {"CSecmZa", "CSecmWiC", "CSecmZaB", "CSecmZaC", "CPacZa",   "CPacWiC",  "CPacZaB",
                                "CPacZaC", "CPxcZa",   "CPxcWiC",  "CPxcZaB",  "CPxcZaC",  "CSisecm",  "CZcccZaC",
                                "CScZa",   "CSpcZaB",  "CSpcZaC",  "CQcm",     "CLvdt",    "CSmpl",    "CSonicKiB"};

TEST(ScanningProbeLayout, EveryDialogShowsEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (std::find(std::begin(kClasses), std::end(kClasses), entry.className) != std::end(kClasses)) {
            EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{});
        }
    }
    application.UninstallBackends();
}

// The hidden tolerance of 0 is refused: the prompt comes up, the focus goes to a control that is
// not shown, and the dialog stays open until Cancel.
TEST(ScanningProbeLayout, AHiddenFieldRefusedOnOkLeavesTheDialogOpen)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    CSecmZa dialog;
    dialog.m_incrDist = 1;
    dialog.m_incrTime = 0.1f;
    dialog.m_quietTime = 2;
    dialog.m_endCurrentRatio = 10;
    std::optional<std::string> prompt;
    bool stillOpen = false;
    plat::QtUserInput::RunLater({
        [&] { EXPECT_TRUE(user.Click(plat::kIdOk)); },
        [&] {
            prompt = plat::QtUserInput::MessageBoxText();
            EXPECT_TRUE(plat::QtUserInput::AnswerMessageBox());
        },
        [&] {
            stillOpen = user.TopDialogId() == dialog.Id();
            EXPECT_EQ(dialog.FocusId(), 1109);
            EXPECT_TRUE(user.Click(plat::kIdCancel));
        },
    });
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    EXPECT_EQ(prompt, std::optional<std::string>("Enter a number between 1 and 20."));
    EXPECT_TRUE(stillOpen);
    application.UninstallBackends();
}

}  // namespace
