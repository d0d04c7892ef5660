/*
 * Runs the View menu commands of a document, and the commands of the graph's context menu, without
 * a real screen. Most tests call the handlers on CIzDoc directly, while the last one sends command
 * ids through a CommandRouter to a view target and a document target. Dialogs are answered by
 * scripts and message boxes by queued results, both of which have to be in place before the
 * command runs. Afterwards the tests read the recorded dialogs, messages and help requests
 * together with the flags of the document.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/DocCommandTarget.h"
#include "app/HelpBook.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/SettingsGlobals.h"
#include "app/ViewCommandTarget.h"
#include "platform/CommandRouter.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/InfoDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/FrameTestSupport.h"
#include "view/IzView.h"

namespace {

using plat::HeadlessDialogScript;

// The document is held by pointer so that it can be built in the constructor body, after
// calibration and program folder have been set up. The folder is declared first and so outlives
// the document.
class ViewCommands : public testing::Test {
protected:
    ViewCommands()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        doc = std::make_unique<CIzDoc>();
    }

    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
};

TEST_F(ViewCommands, DataInformationShowsTheDocument)
{
    // Each value set here comes back as a formatted text below. Version 1608 is shown as "16.08",
    // day 7 of month 3 in 2024 as "7-Mar-2024", and the simulation and fitted flags together as
    // "Sim_Fit".
    doc->m_titleText = "run7.bin";
    doc->m_paramText[2] = "the header";
    doc->m_paramText8 = "S/N 42";
    doc->m_params.srcSimulation = 1;
    doc->m_params.srcFitted = 1;
    doc->m_params.procSemiDerivative = 1;
    doc->m_params.programVersion = 1608;
    doc->m_params.runDay = 7;
    doc->m_params.runMonth = 3;
    doc->m_params.runYear = 2024;
    TestDialogs().Script(kIddDataInfo, HeadlessDialogScript()
                                           .ExpectText(kIdcInfoFileName, "run7.bin")
                                           .ExpectText(kIdcInfoHeader, "the header")
                                           .ExpectText(kIdcInfoSerialNumber, "S/N 42")
                                           .ExpectText(kIdcInfoSource, "Sim_Fit")
                                           .ExpectText(kIdcInfoProgramVersion, "16.08")
                                           .ExpectText(kIdcInfoDate, "7-Mar-2024")
                                           .Run([](plat::Dialog& d) {
                                               EXPECT_EQ(d.SelectedItems(kIdcInfoProcessing), std::vector<int>{7});
                                           })
                                           .PressOk());
    doc->OnViewDataInformation();
    EXPECT_EQ(TestDialogs().Runs().size(), 1u);
}

// While m_running is set, the information dialog does not open and the toolbar and status bar
// flags keep their 1, but the probe status flag still becomes 1. Once the run is over, the same
// toolbar and status bar calls turn 1 into 0.
TEST_F(ViewCommands, DuringARunOnlyTheProbeStatusToggles)
{
    doc->m_running = 1;
    doc->OnViewDataInformation();
    doc->OnViewClock();
    doc->OnViewToolbar();
    doc->OnViewStatusBar();
    doc->OnViewProbeStatus();
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_EQ(doc->m_showToolbar, 1);
    EXPECT_EQ(doc->m_showStatusBar, 1);
    EXPECT_EQ(doc->m_probeStatusShown, 1);

    doc->m_running = 0;
    doc->OnViewToolbar();
    doc->OnViewStatusBar();
    EXPECT_EQ(doc->m_showToolbar, 0);
    EXPECT_EQ(doc->m_showStatusBar, 0);
}

TEST_F(ViewCommands, TheUnreachedTestCommandSaysSo)
{
    // One answer is queued for each of the two boxes, as both the command and its update handler
    // show one.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc->OnGraphicsTestvtk();
    doc->OnUpdateGraphicsTestvtk();
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[0].text, "CIzDoc::OnGraphicsTestvtk - should not be here");
    EXPECT_EQ(TestUi().Messages()[1].text, "CIzDoc::OnUpdateGraphicsTestvtk - should not be here");
}

}  // namespace

namespace {

// The commands of the graph's context menu reach the view through the router; its Help opens the
// topic of the command the menu was about.
TEST_F(ViewCommands, ContextMenuCommandsReachTheViewAndHelpOpensTheCommandsTopic)
{
    apptest::FakeHost appHost;
    CIzApp app(appHost, folder.Path() / "izlab");
    std::string helpError;
    // The help book is written to the program folder first, because the help request further down
    // must name exactly this file.
    ASSERT_TRUE(HelpBook().Write(folder.Path() / "izlab.html", helpError)) << helpError;
    app.SetupProfile();
    apptest::FakeFrameHost frameHost;
    CMainFrame frame(frameHost);
    CIzView view(*doc);
    ViewCommandTarget viewTarget(view, nullptr);
    DocCommandTarget docTarget(*doc);
    plat::CommandRouter router;
    // The router holds pointers to both targets, so they are declared before it and outlive it.
    router.SetActiveView(&viewTarget);
    router.SetActiveDocument(&docTarget);

    // The view remembers which command the menu was about. The topic is that command's id plus
    // 0x10000, not the id of the help command itself.
    view.m_helpCommand = kIdZoomIn;
    EXPECT_TRUE(router.ExecuteFromUser(kIdViewContextHelp));
    ASSERT_EQ(TestUi().HelpRequests().size(), 1u);
    EXPECT_EQ(TestUi().HelpRequests()[0].topic, 0x10000 + kIdZoomIn);
    EXPECT_EQ(TestUi().HelpRequests()[0].helpFile, folder.Path() / "izlab.html");

    // Set to 1 first, so that the 0 afterwards can only come from the routed command.
    g_graphOptionB = 1;
    EXPECT_TRUE(router.ExecuteFromUser(kIdExitCursorLock));
    EXPECT_EQ(g_graphOptionB, 0);
    for (const plat::CommandId command : {kIdAxisOptions, kIdRescaleAxis, kIdInsertText}) {
        EXPECT_EQ(router.QueryState(command).Enabled(), true) << command;
    }
}

}  // namespace
