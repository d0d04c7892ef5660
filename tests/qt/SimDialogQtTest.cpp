/*
 * Runs the same simulation set-up session twice, first with scripted headless dialogs and then by
 * user input in real Qt dialogs, and requires both to leave the same values in CSimDlg. Prepare
 * gives both runs the same start and SetUpOf extracts what is compared. The Qt run also keeps
 * pictures of two dialogs and saves them as PNG files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/RgbImage.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtUserInput.h"
#include "res/SimDialogTemplates.h"
#include "sim/SimDlg.h"
#include "tests/TestEnvironment.h"
#include "tests/qt/QtTestApp.h"

namespace {

// For a program at /b/tests/test_qt the two parent steps give /b, and the result is
// /b/screenshots. The /proc link ties this to Linux.
std::filesystem::path ScreenshotFolder()
{
    // The test program lives in <build>/tests; screenshots go to <build>/screenshots.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
}

// The set-up a session leaves in the dialog.
struct SimSetUp {
    int mechanismIndex = 0;
    std::string mechanismText;
    float concentrationA = 0;
    int dependentCount = 0;
    float kbLine4 = 0;
    float kbLine5 = 0;
    float equilibriumA = 0;
    // Compares member by member, floats exactly, so both runs must arrive at identical values and
    // not merely close ones.
    bool operator==(const SimSetUp&) const = default;
};

// The values are matched to the members of SimSetUp by position, so a new member needs its value
// at the same place here.
SimSetUp SetUpOf(const CSimDlg& dialog)
{
    return {dialog.m_mechanismIndex, dialog.m_mechanismText, dialog.m_conc[1], dialog.m_dependentCount,
            dialog.m_kinB[4],        dialog.m_kinB[5],        dialog.m_eqConc[1]};
}

void Prepare(CSimDlg& dialog)
{
    dialog.m_concRange = 1.0f;
    dialog.m_distRange = 0.1f;
    dialog.m_kinA = {0, 1, 1, 2, 3, 5};
    dialog.m_kinB = {0, 0.02f, -0.03f, 1, 1, 1};
}

// The scripts are registered before DoModal, which returns only when the session is over. The last
// one drives the main dialog, and its clicks on 382, 383 and 439 open the three dialogs scripted
// before it.
SimSetUp RunHeadless()
{
    TestDialogs().Script(kIddSimC0, plat::HeadlessDialogScript().SetText(349, "0.001").PressOk());
    TestDialogs().Script(kIddSimK, plat::HeadlessDialogScript()
                                       .ExpectText(451, "Determined")
                                       .ExpectText(452, "Determined")
                                       .PressOk());
    TestDialogs().Script(kIddSimEq, plat::HeadlessDialogScript().PressOk());
    TestDialogs().Script(kIddSimDlg,
                         plat::HeadlessDialogScript().Choose(377, 10).Click(382).Click(383).Click(439).PressOk());
    CSimDlg dialog;
    Prepare(dialog);
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    return SetUpOf(dialog);
}

TEST(SimDialogQt, SquareSchemeSessionMatchesTheHeadlessRun)
{
    // Runs before the Qt backends are installed, so that it meets the headless ones.
    const SimSetUp headless = RunHeadless();
    // Ensures that the session really reached a scheme with two dependent constants; otherwise two
    // equally empty results could match.
    ASSERT_EQ(headless.dependentCount, 2);

    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    plat::RgbImage main;
    plat::RgbImage kinetics;
    std::string determined4;
    std::string determined5;
    std::string equilibriumA;
    // A click that opens or closes a dialog ends its step, and the next step works on whatever
    // dialog is then on top.
    const std::vector<std::function<void()>> steps{
        [&] {
            EXPECT_TRUE(user.Choose(377, 10));
            main = user.ShownDialogPicture();
        },
        [&] { EXPECT_TRUE(user.Click(382)); },
        [&] { EXPECT_EQ(user.TopDialogId(), kIddSimC0); EXPECT_TRUE(user.Type(349, "0.001")); },
        [&] { EXPECT_TRUE(user.Click(plat::kIdOk)); },
        [&] { EXPECT_TRUE(user.Click(383)); },
        [&] {
            EXPECT_EQ(user.TopDialogId(), kIddSimK);
            // Texts and picture are taken before OK, while the dialog is still shown.
            determined4 = user.ShownText(451);
            determined5 = user.ShownText(452);
            kinetics = user.ShownDialogPicture();
            EXPECT_TRUE(user.Click(plat::kIdOk));
        },
        [&] { EXPECT_TRUE(user.Click(439)); },
        [&] {
            EXPECT_EQ(user.TopDialogId(), kIddSimEq);
            equilibriumA = user.ShownText(349);
            EXPECT_TRUE(user.Click(plat::kIdOk));
        },
        [&] { EXPECT_TRUE(user.Click(plat::kIdOk)); },
        [&] {
            // If a step went wrong, open dialogs would keep DoModal from returning. Each one left
            // is reported and cancelled, so the test fails instead of hanging.
            while (user.TopDialogId().has_value()) {
                ADD_FAILURE() << "dialog " << *user.TopDialogId() << " still open after the session";
                user.Click(plat::kIdCancel);
            }
        },
    };
    // Queued before DoModal, because that call blocks until the steps have closed the dialog.
    plat::QtUserInput::RunLater(steps);
    CSimDlg dialog;
    Prepare(dialog);
    const int result = dialog.DoModal();
    plat::QtApplication::ProcessEvents();
    plat::QtApplication::ProcessEvents();
    // Done ahead of the checks, so that a failed ASSERT can't leave the Qt backends installed for
    // later tests.
    application.UninstallBackends();

    EXPECT_EQ(result, plat::kIdOk);
    EXPECT_EQ(determined4, "Determined");
    EXPECT_EQ(determined5, "Determined");
    EXPECT_FALSE(equilibriumA.empty());
    EXPECT_EQ(SetUpOf(dialog), headless);
    ASSERT_FALSE(kinetics.Empty());
    ASSERT_FALSE(main.Empty());
    std::filesystem::create_directories(ScreenshotFolder());
    EXPECT_TRUE(plat::SavePngFile(kinetics, ScreenshotFolder() / "izlab-sim-kinetics.png"));
    EXPECT_TRUE(plat::SavePngFile(main, ScreenshotFolder() / "izlab-sim-dialog.png"));
}

}  // namespace
