/*
 * Drives the real main frame, document window frames and the document's idle update without any
 * window on screen. Requests go to CMainFrame or CChildFrame, and what they ask of the window
 * layer is recorded by a FakeFrameHost, which carries out none of the document operations. Whether
 * a close is accepted depends on global flags for runs, fits and the circuit editor, so the tests
 * set these by hand and the order of the steps matters. Answers to message boxes are queued before
 * the call that shows them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/ChildFrame.h"
#include "app/DocGlobals.h"
#include "app/EquationHelp.h"
#include "app/FrameGlobals.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/RunningMark.h"
#include "link/LinkGlobals.h"
#include "platform/CommandUi.h"
#include "platform/LoopDepthGuard.h"
#include "platform/headless/HeadlessFrame.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/MenuTable.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/FrameTestSupport.h"
#include "view/ViewGlobals.h"

namespace {

// The texts are compared in full, one for the main frame and one for a document window, so a
// change of wording in the program has to be repeated here.
constexpr const char* kAppCloseRefused =
    "Please terminate the present experiment or simulation before closing the application.";
constexpr const char* kWindowCloseRefused = "Please terminate experiment or simulation before close this window.";

class Frame : public testing::Test {
protected:
    // OnCreate runs for each test, so all of them start from the normal layout.
    Frame() : frame(host) { frame.OnCreate(); }

    // Needs at least one message shown before; back() on an empty list is undefined.
    const plat::MessageRequest& LastMessage() const { return TestUi().Messages().back(); }

    // Must stay declared before `frame`, which is constructed with it and has to be destroyed
    // first.
    apptest::FakeFrameHost host;
    CMainFrame frame;
};

TEST_F(Frame, CreationShowsTheNormalLayout)
{
    EXPECT_TRUE(host.window.IsToolBarShown(kToolBarMain));
    EXPECT_FALSE(host.window.IsToolBarShown(kToolBarSimulation));
    // The fake host starts with false, so true can only come from OnCreate.
    EXPECT_TRUE(host.quickCustomize);
    EXPECT_EQ(g_circuitEditorShown, 0);
    EXPECT_EQ(TheMainFrame(), &frame);
}

TEST_F(Frame, KeepLandscape)
{
    struct Case {
        plat::WindowSize before;
        bool widen;
        plat::WindowSize after;
    };
    // A window higher than wide gets 5/8 of its width as height: 1000 gives 625, and 1001 gives
    // 625.6, cut to 625. A square one is left alone. With `widen` the width follows from the
    // height instead, 600 * 8 / 5 = 960, which here makes the window narrower.
    const Case cases[] = {
        {{1000, 1000}, false, {1000, 1000}},
        {{1000, 1200}, false, {1000, 625}},
        {{1001, 1200}, false, {1001, 625}},
        {{1000, 600}, false, {1000, 600}},
        {{1000, 600}, true, {960, 600}},
    };
    for (const Case& c : cases) {
        host.window.Resize(c.before);
        frame.KeepLandscape(c.widen);
        EXPECT_EQ(host.window.OuterSize(), c.after) << c.before.width << "x" << c.before.height;
    }
}

TEST_F(Frame, CloseWithNothingRunningClosesAllDocuments)
{
    EXPECT_TRUE(frame.OnClose());
    EXPECT_EQ(host.closeAllRequests, 1);
    EXPECT_TRUE(host.destroyed);
}

TEST_F(Frame, CloseRefusedWhileARunOrAnyLongLoopGoes)
{
    {
        // Each cause sits in its own block, so its mark is gone before the next one is tried and
        // each refusal has a single reason.
        const CRunningMark runOrSimulation;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_FALSE(frame.OnClose());
        EXPECT_EQ(LastMessage().text, kAppCloseRefused);
        EXPECT_EQ(LastMessage().caption, "Warning");
    }
    {
        plat::LoopDepthGuard macro;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_FALSE(frame.OnClose());
        EXPECT_EQ(LastMessage().text, kAppCloseRefused);
    }
    // The refusal comes before any document is asked to close.
    EXPECT_EQ(host.closeAllRequests, 0);
    EXPECT_FALSE(host.destroyed);
}

TEST_F(Frame, CloseDuringAFitStopsTheFitOfAnyTechnique)
{
    // Technique 1 instead of 0 shows that the fit flag alone decides. No message appears here: the
    // stop command goes to all documents and the close is refused.
    g_frameTechnique = 1;  // a fit of linear sweep data
    g_cvFitActive = 1;
    EXPECT_FALSE(frame.OnClose());
    EXPECT_EQ(host.broadcastCommands, std::vector<plat::CommandId>{kIdStopRun});
    EXPECT_FALSE(host.destroyed);
}

TEST_F(Frame, CloseWithTheCircuitEditor)
{
    g_frameTechnique = 14;
    frame.OnCommand(kIdMechanismRequest);
    ASSERT_EQ(g_circuitEditorShown, 1);
    // With a fit running in the editor, the first close merely asks the fit to stop and clears the
    // running flag. That is why the second close finds nothing in its way.
    g_circuitFitRunning = 1;
    EXPECT_FALSE(frame.OnClose());
    EXPECT_EQ(g_circuitFitStop, 1);
    EXPECT_EQ(g_circuitFitRunning, 0);
    // The next request leaves the editor and closes.
    EXPECT_TRUE(frame.OnClose());
    EXPECT_EQ(g_circuitEditorShown, 0);
    EXPECT_EQ(g_commandsLocked, 0);
    EXPECT_TRUE(host.window.IsToolBarShown(kToolBarMain));
    EXPECT_TRUE(host.destroyed);
}

TEST_F(Frame, ADocumentThatRefusesKeepsTheFrameOpen)
{
    // The fake host counts the request to close all documents but closes none. A view count still
    // at 1 afterwards therefore plays a document that refused, and the frame must not be
    // destroyed.
    g_viewCount = 1;
    EXPECT_FALSE(frame.OnClose());
    EXPECT_EQ(host.closeAllRequests, 1);
    EXPECT_FALSE(host.destroyed);
}

TEST_F(Frame, HandOffCommands)
{
    // One command, two meanings: for technique 0 the request is left pending for the simulation,
    // for technique 14 it opens the circuit editor.
    g_frameTechnique = 0;
    EXPECT_TRUE(frame.OnCommand(kIdMechanismRequest));
    EXPECT_EQ(g_simMechanismPending, 1);
    EXPECT_EQ(g_circuitEditorShown, 0);

    g_frameTechnique = 14;
    // A size with a known result: opening the editor fits the width to the height, so 1000 x 600
    // ends as 960 x 600, as in the KeepLandscape table.
    host.window.Resize({1000, 600});
    frame.OnCommand(kIdMechanismRequest);
    EXPECT_EQ(g_commandsLocked, 1);
    EXPECT_FALSE(host.window.IsToolBarShown(kToolBarMain));
    EXPECT_TRUE(host.window.IsToolBarShown(kToolBarSimulation));
    EXPECT_FALSE(host.quickCustomize);
    EXPECT_EQ(host.maximizeRequests, 1);
    EXPECT_EQ(host.window.OuterSize(), (plat::WindowSize{960, 600}));
    EXPECT_EQ(frame.QueryUpdate(kIdViewCustomize), false);

    g_circuitFitRunning = 1;
    frame.OnCommand(kIdExitCircuitEditor);
    EXPECT_EQ(g_circuitEditorShown, 1);  // a running fit is stopped instead
    EXPECT_EQ(g_circuitFitStop, 1);

    // The same command again now leaves the editor, since the first one has dealt with the fit.
    // Leaving unlocks the commands and sets g_replotPending, which the document's idle update
    // picks up.
    frame.OnCommand(kIdExitCircuitEditor);
    EXPECT_EQ(g_circuitEditorShown, 0);
    EXPECT_EQ(g_commandsLocked, 0);
    EXPECT_EQ(g_replotPending, 1);
    EXPECT_TRUE(host.window.IsToolBarShown(kToolBarMain));
    EXPECT_EQ(frame.QueryUpdate(kIdViewCustomize), true);

    frame.OnCommand(kIdNextWindow);
    frame.OnCommand(kIdPreviousWindow);
    EXPECT_EQ(host.activations, (std::vector<bool>{true, false}));
    // Running an experiment is not among the frame's own commands.
    EXPECT_FALSE(frame.HandlesCommand(kIdRunExperiment));
}

TEST_F(Frame, ToolbarAndStatusBarItemsStayCheckedAndDisabled)
{
    for (const plat::CommandId command : {kIdViewToolbar, kIdViewStatusBar}) {
        plat::CommandUi ui(command);
        EXPECT_TRUE(frame.OnUpdate(command, ui));
        EXPECT_EQ(ui.Enabled(), false);
        EXPECT_EQ(ui.Check(), 1);
    }
    // A false result means that the frame does not handle this item.
    plat::CommandUi contextHelp(kIdContextHelp);
    EXPECT_FALSE(frame.OnUpdate(kIdContextHelp, contextHelp));
}

TEST_F(Frame, MissingHelpFileIsNamed)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    frame.ShowHelpContext(139266);
    EXPECT_EQ(LastMessage().caption, "Help");
    EXPECT_NE(LastMessage().text.find("Help file. Check to see that the file exists on your disk."), std::string::npos);
    EXPECT_TRUE(TestUi().HelpRequests().empty());
}

TEST_F(Frame, OldHelpShowsTheTopicsForADocumentWindow)
{
    apptest::TempFolder folder;
    apptest::UseProgramFolder(folder);
    apptest::FakeHost appHost;
    CIzApp app(appHost, folder.Path() / "izlab");
    std::ofstream(folder.Path() / "izlab.hlp") << "help";
    // The setting is written between two SetupProfile calls, and the assertion checks that it is
    // in force. Without it the help requests below could be missing for the wrong reason.
    app.SetupProfile();
    app.WriteProfileInt("CIzApp", "UseOldHelp", 1);
    app.SetupProfile();
    ASSERT_EQ(app.GetUseOldHelp(), 1);

    // 131956 is not passed on as it is: the first recorded request carries topic 0. The second
    // keeps its number, and the toolbar help asks for 98536.
    frame.WinHelp(131072 + 884, CMainFrame::kHelpContext);
    frame.ShowHelpContext(98375);
    frame.OnToolbarCustomHelp();
    ASSERT_EQ(TestUi().HelpRequests().size(), 3u);
    EXPECT_EQ(TestUi().HelpRequests()[2].topic, 98536);
    EXPECT_EQ(TestUi().HelpRequests()[0].topic, 0);
    EXPECT_EQ(TestUi().HelpRequests()[1].topic, 98375);
    EXPECT_EQ(TestUi().HelpRequests()[1].helpFile, folder.Path() / "izlab.hlp");
}

TEST(EquationHelp, ContextIdPerTechnique)
{
    // Several techniques share a page, such as 14 and 28. Both 26 and -1, which is no technique,
    // give 98375.
    const std::pair<int, int> cases[] = {{0, 139266}, {1, 139266}, {2, 139270},  {13, 139314}, {14, 139312},
                                         {28, 139312}, {43, 139302}, {16, 139316}, {26, 98375}, {-1, 98375}};
    for (const auto& [technique, context] : cases) {
        EXPECT_EQ(CEquationHelp::ContextIdForTechnique(technique), context) << technique;
    }
}

class ChildFrameTest : public Frame {
protected:
    // The document's own window, separate from host.window of the main frame.
    plat::HeadlessFrame window;
};

TEST_F(ChildFrameTest, ClosingADocumentWindow)
{
    // Cleared first, so that the 1 below is known to come from the constructor.
    g_skipNextPortOpen = 0;
    CChildFrame child(window, host);
    EXPECT_EQ(g_skipNextPortOpen, 1);
    child.PreCreateWindow();
    EXPECT_TRUE(window.IsMaximized());
    window.SetTitle("fitted.bin");

    EXPECT_TRUE(child.OnClose());

    {
        const CRunningMark runOrSimulation;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_FALSE(child.OnClose());
        EXPECT_EQ(LastMessage().text, kWindowCloseRefused);
    }

    // A fit blocks just the window whose title equals g_fitDocTitle. The stop command goes out
    // through SendCommand, not to all documents as when the main frame closes.
    g_cvFitActive = 1;
    g_fitDocTitle = "other.bin";
    EXPECT_TRUE(child.OnClose());  // another document's window
    g_fitDocTitle = "fitted.bin";
    EXPECT_FALSE(child.OnClose());
    EXPECT_EQ(host.sentCommands, std::vector<plat::CommandId>{kIdStopRun});
    // Must be cleared before the editor cases, or the fit would still explain the refusals that
    // follow.
    g_cvFitActive = 0;

    // With the editor open, closing sends the command to leave it. The fake host only records that
    // command, so the lock stays set and the next close meets the running circuit fit.
    g_frameTechnique = 14;
    g_commandsLocked = 1;
    EXPECT_FALSE(child.OnClose());
    EXPECT_EQ(host.sentCommands.back(), kIdCircuitExit);
    g_circuitFitRunning = 1;
    EXPECT_FALSE(child.OnClose());
    EXPECT_EQ(g_circuitFitStop, 1);
    g_frameTechnique = 0;
    g_commandsLocked = 0;

    // This guard lives to the end of the test, so the case has to come last.
    plat::LoopDepthGuard repetitiveRuns;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_FALSE(child.OnClose());
}

TEST_F(ChildFrameTest, SizePublishesThePlotArea)
{
    CChildFrame child(window, host);
    child.OnSize(640, 480);
    EXPECT_EQ(g_plotWidth, 640);
    EXPECT_EQ(g_plotHeight, 480);
    EXPECT_EQ(child.ClientRect(), (plat::Rect{0, 0, 640, 480}));
}

// The document's update handler for one menu item also does idle work: it publishes the technique,
// fills the status pane, sets titles and carries out a pending replot. These tests call that
// handler directly.
class IdleHook : public Frame {
protected:
    IdleHook() { apptest::QuickCalibration(); }
};

TEST_F(IdleHook, StatusPaneAndTitles)
{
    const auto doc = std::make_unique<CIzDoc>();
    doc->m_paramText[0] = "CV";
    doc->m_params.technique = 1;
    doc->m_modelNumber = 100;
    g_modelExt = 3;
    g_checkComIdle = 0;
    doc->m_titlePending = 1;
    doc->m_titleText = "Run Unsaved";
    // 0 asks for the main window title to be built anew; with g_modelExt 3 and model 100 it
    // becomes ZOV100C.
    doc->m_idleTitleState = 0;

    plat::CommandUi ui(kIdPresentDataPlot);
    doc->OnUpdatePresentDataPlot(ui);
    EXPECT_EQ(g_frameTechnique, 1);
    EXPECT_EQ(host.window.StatusText(1), "CV");
    EXPECT_EQ(host.documentTitles, std::vector<std::string>{"Run Unsaved"});
    EXPECT_EQ(doc->m_titlePending, 0);
    EXPECT_EQ(host.window.Title(), "ZOV100C Electrochemical Analyzer");
    EXPECT_EQ(ui.Enabled(), false);  // no data

    // The title is rebuilt only after something cleared the state.
    g_modelExt = 0;
    doc->OnUpdatePresentDataPlot(ui);
    EXPECT_EQ(host.window.Title(), "ZOV100C Electrochemical Analyzer");
    // The document title is not sent again, because the first call cleared m_titlePending.
    EXPECT_EQ(host.documentTitles.size(), 1u);
    doc->m_idleTitleState = 0;
    doc->OnUpdatePresentDataPlot(ui);
    EXPECT_EQ(host.window.Title(), "ZOV100 Electrochemical Analyzer");

    // A model without a title gives an empty title whatever the edition.
    doc->m_modelNumber = 999;
    g_modelExt = 2;
    doc->m_idleTitleState = 0;
    doc->OnUpdatePresentDataPlot(ui);
    EXPECT_EQ(host.window.Title(), "");
}

TEST_F(IdleHook, ReplotAfterTheCircuitEditor)
{
    const auto doc = std::make_unique<CIzDoc>();
    // From 0.5 down to -0.5 in steps of 0.1 gives the ten points.
    ExperimentParams& cv = doc->m_params;  // one segment of 10 points
    cv.pointCount = 10;
    cv.segments = 1.0f;
    cv.segmentFrom = 1;
    cv.segmentTo = 1;
    cv.highE = 0.5f;
    cv.lowE = -0.5f;
    cv.initE = 0.5f;
    cv.sampleIntervalUsed = 0.1f;
    doc->CopyParamsToHeader();
    doc->m_displayMode = 1;
    doc->m_semilogPlot = 1;
    // Set by hand here; in use, leaving the circuit editor sets it.
    g_replotPending = 1;
    plat::CommandUi ui(kIdPresentDataPlot);
    doc->OnUpdatePresentDataPlot(ui);
    EXPECT_EQ(g_replotPending, 0);
    EXPECT_EQ(ui.Enabled(), true);
    // The present data are shown again, alone.
    EXPECT_EQ(doc->m_displayMode, 0);
    EXPECT_EQ(doc->m_semilogPlot, 0);
    EXPECT_EQ(doc->m_dataParams.displayTo - doc->m_dataParams.displayFrom, 10);
}

TEST_F(Frame, TheRunCommandBringsAMinimisedMainWindowBack)
{
    auto doc = std::make_unique<CIzDoc>();
    host.window.SetMinimized(true);
    const int refreshes = host.window.RefreshCount();
    doc->OnRunExperiment();
    EXPECT_EQ(doc->m_running, 1);
    EXPECT_FALSE(host.window.IsMinimized());
    EXPECT_GT(host.window.RefreshCount(), refreshes);
    // Nothing ends the run in this test, so the mark is taken back before the document is
    // destroyed.
    doc->m_running = 0;
}

}  // namespace
