/*
 * Runs the auto scan progress window and the model number dialog on the headless platform, with no
 * user present. Dialog answers and message results are queued before DoModal, which then plays
 * them; the tests check the result, the stored number and the messages shown.
 */
#include <gtest/gtest.h>

#include "link/AutoScan.h"
#include "link/AutoScanProgress.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/LinkDialogTemplates.h"
#include "tests/TestEnvironment.h"

namespace {

TEST(AutoScanProgress, ShowsTheScanAndCannotBeClosed)
{
    CAutoScanProgress progress;
    progress.Show();
    ASSERT_TRUE(progress.IsShown());
    EXPECT_EQ(progress.Caption(), "Connecting to instrument...");
    progress.SetProgress(5, 12);
    EXPECT_EQ(progress.Position(kIdcAutoScanProgressBar), 5);
    // A close by the user leaves the window up; only DestroyWindow from the program takes it down.
    progress.UserClose();
    EXPECT_TRUE(progress.IsShown());
    progress.DestroyWindow();
    EXPECT_FALSE(progress.IsShown());
}

TEST(AutoScan, AcceptsAModelNumberInTheCatalogueRange)
{
    // Answers the message box that 5000 brings up; the script then goes on in the same dialog.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddAutoScan, plat::HeadlessDialogScript()
                                           .ExpectText(kIdcAutoScanModel, "100")
                                           .SetText(kIdcAutoScanModel, "5000")
                                           .PressOk()
                                           .SetText(kIdcAutoScanModel, "160")
                                           .PressOk());
    CAutoScan dialog;
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_modelNumber, 160);
    // One message in all: 5000 was refused and 160 passed.
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter an integer between 100 and 999.");

    TestDialogs().Script(kIddAutoScan, plat::HeadlessDialogScript().PressCancel());
    CAutoScan scan;
    EXPECT_EQ(scan.DoModal(), plat::kIdCancel) << "\"&Auto Scan\" ends as Cancel";
}

}  // namespace
