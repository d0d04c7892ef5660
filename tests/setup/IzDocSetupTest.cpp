/*
 * Runs the document's Setup and Control commands against scripted headless dialogs and checks what
 * they leave in the parameters, the globals and the setup hooks. A test first queues the dialogs
 * and message box answers that a command will ask for, then calls the command, because the command
 * opens them modally and returns after the last one. The hooks take the place of the main window:
 * they count runs and collect status texts and titles. Dialogs and boxes are recorded across
 * calls, so a later count in a test includes the earlier calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/RunHold.h"
#include "app/SettingsGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/ControlDialogTemplates.h"
#include "res/TechniqueChooserTemplate.h"
#include "setup/SetupGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

using plat::HeadlessDialogScript;

constexpr const char* kRunNowText = "Run the experiment now?\n\nDisable this question using Setup > Technique.";

// Gives a test its own document and catches what the commands send to the window. The hooks
// capture this, so they must not be called once the fixture is gone.
class SetupCommands : public testing::Test {
protected:
    SetupCommands()
    {
        apptest::QuickCalibration();
        doc = std::make_unique<CIzDoc>();
        // Counts instead of running an experiment. doc is read when the hook is called, not when
        // it is set, so the check also holds after a test has replaced the document.
        g_setupHooks.runExperiment = [this](CIzDoc& document) {
            EXPECT_EQ(&document, doc.get());
            ++runs;
        };
        g_setupHooks.setStatusPane = [this](const std::string& text) { statusTexts.push_back(text); };
        g_setupHooks.setDocumentTitle = [this](CIzDoc&, const std::string& title) { titles.push_back(title); };
    }

    std::unique_ptr<CIzDoc> doc;
    int runs = 0;
    std::vector<std::string> statusTexts;
    std::vector<std::string> titles;
};

TEST_F(SetupCommands, ParametersEditTheDocumentsSetUp)
{
    // A fractional segment count is cut, not rounded: 2.7 is shown as 2, and after OK both
    // sweepSegments and segments hold 2.
    doc->m_params.sweepSegments = 2.7f;
    TestDialogs().Script(607, HeadlessDialogScript()
                                  .ExpectText(128, "2")
                                  .Choose(321, 5)
                                  .SetText(137, "0.2")
                                  .PressOk());
    doc->OnSetupParameters();
    EXPECT_EQ(doc->m_params.sweepSegments, 2.0f);
    EXPECT_EQ(doc->m_params.segments, 2.0f);
    // The chosen list index and the sensitivity must move together: index 5 stands for 1e-7 here.
    EXPECT_EQ(doc->m_params.sensIndex, 5);
    EXPECT_EQ(doc->m_params.sensitivity, 1e-7f);
    EXPECT_EQ(doc->m_params.scanRate, 0.2f);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(TestUi().Messages().empty());
}

// The scan rate is limited before the dialog shows it, so that one change outlives Cancel: 100
// becomes 80, and the field already reads 80.
TEST_F(SetupCommands, CancelChangesNothingButTheScanRateClamp)
{
    doc->m_params.scanRate = 100.0f;
    g_externalTrigger = 1;
    g_scalesDuringRun = 2;
    g_runNow = 1;
    // Values other than the usual ones, so that a command which rewrites these settings on Cancel
    // is noticed.
    doc->m_impSensFlags[3] = 5;
    // The copy is taken before the command runs and differs from the document in the scan rate
    // alone; comparing whole structures then catches a change in another parameter too.
    ExperimentParams expected = doc->m_params;
    expected.scanRate = 80.0f;
    TestDialogs().Script(607, HeadlessDialogScript().ExpectText(137, "80").SetText(134, "1").Choose(321, 0).PressCancel());
    doc->OnSetupParameters();
    EXPECT_TRUE(doc->m_params == expected);
    EXPECT_EQ(g_externalTrigger, 1);
    EXPECT_EQ(g_scalesDuringRun, 2);
    EXPECT_EQ(doc->m_impSensFlags[3], 5);
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(SetupCommands, AsksToRunOnlyWhenTheChooserSaysSo)
{
    // With g_runNow still off, OK on the parameters ends the command without a question.
    TestDialogs().Script(607, HeadlessDialogScript().PressOk());
    doc->OnSetupParameters();
    EXPECT_TRUE(TestUi().Messages().empty());

    g_runNow = 1;
    TestDialogs().Script(607, HeadlessDialogScript().PressOk());
    TestUi().QueueMessageResult(plat::MessageResult::Yes);
    doc->OnSetupParameters();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    const plat::MessageRequest& question = TestUi().Messages()[0];
    EXPECT_EQ(question.text, kRunNowText);
    EXPECT_EQ(question.buttons, plat::MessageButtons::YesNoCancel);
    EXPECT_EQ(question.icon, plat::MessageIcon::Question);
    EXPECT_EQ(question.defaultButton, 1);
    EXPECT_EQ(runs, 1);

    // No and Cancel both leave the run count at the 1 that Yes produced; the parameters themselves
    // were already accepted with OK.
    for (const plat::MessageResult answer : {plat::MessageResult::No, plat::MessageResult::Cancel}) {
        TestDialogs().Script(607, HeadlessDialogScript().PressOk());
        TestUi().QueueMessageResult(answer);
        doc->OnSetupParameters();
    }
    EXPECT_EQ(runs, 1);
}

// Two states stop the command before its dialog, a third stops just the question after it.
// g_runNow is on throughout, so a missing question is due to the state and not to the setting.
TEST_F(SetupCommands, NothingWhileBusy)
{
    g_runNow = 1;
    doc->m_running = 1;
    doc->OnSetupParameters();
    doc->m_running = 0;
    g_commandsLocked = 1;
    doc->OnSetupParameters();
    g_commandsLocked = 0;
    // The hold needs a name: an unnamed temporary would end at the semicolon, before the command
    // is called.
    const CRunHold runElsewhere;  // the dialog opens but no question
    TestDialogs().Script(607, HeadlessDialogScript().PressOk());
    doc->OnSetupParameters();
    // One dialog for three calls: the running document and the locked commands opened none.
    EXPECT_EQ(TestDialogs().Runs().size(), 1u);
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(SetupCommands, ChronopotentiometryOfSeriesWaBecomesChronopotentiometry)
{
    doc->m_params.technique = 43;
    doc->m_running = 1;
    // The technique is converted even though the document is running, so the change from 43 to 15
    // comes ahead of the busy check.
    doc->OnSetupParameters();
    EXPECT_EQ(doc->m_params.technique, 15);
    doc->m_running = 0;
    g_runNow = 1;
    // Technique 15 opens no parameters dialog here, but the run question still comes and needs its
    // answer queued.
    TestUi().QueueMessageResult(plat::MessageResult::No);
    doc->OnSetupParameters();
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_EQ(TestUi().Messages().size(), 1u);
}

TEST_F(SetupCommands, ScalesDuringRunAndTheSecondChannelGoBackToTheirGlobals)
{
    doc->m_params.technique = 11;
    doc->SetDefaultParameters();
    g_scalesDuringRun = 3;
    doc->m_twoChannelInstrument = 1;
    // The list counts from 0 and the global from 1: choosing entry 0 stores 1, and the stored 3 is
    // shown as "3".
    TestDialogs().Script(621, HeadlessDialogScript().ExpectText(377, "3").Choose(377, 0).Click(523).PressOk());
    doc->OnSetupParameters();
    EXPECT_EQ(g_scalesDuringRun, 1);
    EXPECT_EQ(doc->m_params.i2On, 1);
    EXPECT_EQ(doc->m_params.technique, 11);
}

// ---- Setup > Technique ----

TEST_F(SetupCommands, ChoosingAnotherTechniqueLoadsItsDefaultsAndOpensItsParameters)
{
    // Marks of the old technique. Loading the defaults must replace the quiet time and clear the
    // stripping mode.
    doc->m_params.quietTime = 77.0f;
    doc->m_params.strippingMode = 1;
    doc->m_titlePending = 1;
    doc->m_titleText = "Run Unsaved";
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript().Choose(kIdcChooserList, 1).PressOk());
    // This dialog opens within the same command, after the defaults are loaded, so the 0.5 entered
    // here is what remains.
    TestDialogs().Script(608, HeadlessDialogScript().SetText(137, "0.5").PressOk());
    doc->OnSetupTechnique();
    EXPECT_EQ(doc->m_params.technique, 1);
    EXPECT_EQ(g_frameTechnique, 1);
    EXPECT_EQ(doc->m_paramText[0], "LSV");
    EXPECT_EQ(doc->m_paramText[1], "Linear Sweep Voltammetry");
    EXPECT_EQ(doc->m_params.strippingMode, 0);
    EXPECT_NE(doc->m_params.quietTime, 77.0f);
    EXPECT_EQ(doc->m_params.scanRate, 0.5f);
    EXPECT_EQ(statusTexts, std::vector<std::string>{"LSV"});
    EXPECT_EQ(titles, std::vector<std::string>{"Run Unsaved"});
    EXPECT_EQ(doc->m_titlePending, 0);
}

TEST_F(SetupCommands, SameTechniqueOpensParametersOnlyWhenAlwaysConfirmed)
{
    doc->m_params.strippingMode = 1;
    doc->m_params.quietTime = 77.0f;
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript().PressOk());
    doc->OnSetupTechnique();
    // Confirming the same technique opens the chooser alone and leaves the stripping mode as it
    // was.
    EXPECT_EQ(TestDialogs().Runs().size(), 1u);
    EXPECT_EQ(doc->m_params.strippingMode, 1);

    g_alwaysShowParams = 1;
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript().PressOk());
    TestDialogs().Script(607, HeadlessDialogScript().PressCancel());
    doc->OnSetupTechnique();
    // One dialog from the first call and two from the second. The stripping mode is now cleared,
    // but the quiet time of 77 stays, so the defaults were not loaded again.
    EXPECT_EQ(TestDialogs().Runs().size(), 3u);
    EXPECT_EQ(doc->m_params.strippingMode, 0);
    EXPECT_EQ(doc->m_params.quietTime, 77.0f);
    // A single entry for two calls: the first one did not touch the status pane.
    EXPECT_EQ(statusTexts, std::vector<std::string>{"CV"});
}

// Technique 15 has no row in the chooser, which falls back to row 0. OK then really changes the
// document to technique 0, even though the user picked nothing.
TEST_F(SetupCommands, ATechniqueNotOfferedOpensAsCv)
{
    doc->m_params.technique = 15;
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript()
                                                   .ExpectSelection(kIdcChooserList, 0)
                                                   .ExpectText(kIdcChooserName, "CV - Cyclic Voltammetry")
                                                   .PressOk());
    TestDialogs().Script(607, HeadlessDialogScript().PressCancel());
    doc->OnSetupTechnique();
    EXPECT_EQ(doc->m_params.technique, 0);
    EXPECT_EQ(doc->m_paramText[0], "CV");
}

// Cancel on the warning returns before the chooser opens; OK goes on to it, and cancelling there
// keeps the technique.
TEST_F(SetupCommands, UnsavedDataAreWarnedAboutBeforeTheChooser)
{
    g_overrideWarning = 1;
    doc->m_dataSaved = 0;
    TestUi().QueueMessageResult(plat::MessageResult::Cancel);
    doc->OnSetupTechnique();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Warning");
    EXPECT_EQ(TestUi().Messages()[0].text, "Present data will be lost if a different technique is selected!");
    EXPECT_EQ(TestUi().Messages()[0].buttons, plat::MessageButtons::OkCancel);
    EXPECT_EQ(TestUi().Beeps().size(), 1u);
    EXPECT_TRUE(TestDialogs().Runs().empty());

    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript().PressCancel());
    doc->OnSetupTechnique();
    EXPECT_EQ(TestDialogs().Runs().size(), 1u);
    EXPECT_EQ(doc->m_params.technique, 0);
}

// Retrieved points that a change of the set-up drops after OK on the question leave nothing to
// save: no later question asks about them, and the title says the document is empty.
TEST_F(SetupCommands, DroppedPointsLeaveNothingToSave)
{
    struct Case {
        const char* name;
        // Queues the dialogs its command needs and then calls it, so the loop can treat both
        // commands alike.
        std::function<void(CIzDoc&)> change;
    };
    const Case cases[] = {
        {"a technique change",
         [](CIzDoc& d) {
             TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript().Choose(kIdcChooserList, 1).PressOk());
             TestDialogs().Script(608, HeadlessDialogScript().PressOk());
             d.OnSetupTechnique();
         }},
        {"Stripping Mode switched on",
         [](CIzDoc& d) {
             TestDialogs().Script(kIddStrip, HeadlessDialogScript().Click(kIdcStripOn).PressOk());
             d.OnControlStrippingMode();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc = std::make_unique<CIzDoc>();
        doc->m_params.pointCount = 100;
        doc->m_dataParams.pointCount = 100;
        doc->m_dataSaved = 0;
        doc->m_titleText = "Retrieved Data Unsaved";
        // Clears the boxes of the previous case so that the count of 1 below belongs to this case.
        // It has to come before the answer is queued.
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        c.change(*doc);
        ASSERT_EQ(TestUi().Messages().size(), 1u) << "the question before the drop";
        EXPECT_EQ(doc->m_dataParams.pointCount, 0);
        EXPECT_EQ(doc->m_titleText, CIzDoc::kEmptyTitle);
        EXPECT_EQ(doc->m_dataSaved, 1);
        // No answer is queued for closing, since with m_dataSaved at 1 no box may appear.
        EXPECT_TRUE(doc->OnCloseDocument());
        EXPECT_EQ(TestUi().Messages().size(), 1u) << "Close asks nothing";
    }
}

TEST_F(SetupCommands, ChooseTechniqueIsSetupTechnique)
{
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript().Choose(kIdcChooserList, 4).PressOk());
    // Cancel in the parameters dialog does not take back the technique: row 4 has already made it
    // 26.
    TestDialogs().Script(496, HeadlessDialogScript().PressCancel());
    doc->ChooseTechnique();
    EXPECT_EQ(doc->m_params.technique, 26);
}

}  // namespace
