// Control > Step Functions on the headless backend with an in-memory instrument: the dialog's
// checks and messages, what the document keeps, and a link that does not answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/ControlDialogTemplates.h"
#include "res/TimedPromptTemplates.h"
#include "link/CellCmd.h"
#include "setup/Step.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/DocumentOnLine.h"
#include "tests/setup/PromptScript.h"

namespace {

using plat::HeadlessDialogScript;

class StepFunctions : public DocumentOnLine {
protected:
    // Runs the command with the script as the user. The dialog opens and closes inside
    // OnControlStepFunctions, so message answers and the script of the Step Prompt must be queued
    // before this call. gtest evaluates the streamed front() only when the check fails, so an
    // empty list is not touched.
    void Open(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddStep, std::move(script));
        doc->OnControlStepFunctions();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    // The step values typed into the dialog.
    static HeadlessDialogScript& Values(HeadlessDialogScript& script, const char* start, const char* e1,
                                        const char* e2)
    {
        return script.SetText(kIdcStepStartE, start).SetText(kIdcStepE1, e1).SetText(kIdcStepE2, e2);
    }

    // Joins caption and text, so that one comparison covers both.
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const plat::MessageRequest& message : TestUi().Messages()) {
            texts.push_back(message.caption + ": " + message.text);
        }
        return texts;
    }

    // Tells whether a run got as far as the Step Prompt, by looking for its id among the dialogs
    // that were shown.
    bool PromptRan() const
    {
        for (const auto& run : TestDialogs().Runs()) {
            if (run.dialogId == kIddStepPrm) {
                return true;
            }
        }
        return false;
    }
};

TEST(StepWindow, IsTheSpanOfTheStartAndBothStepValues)
{
    struct Case {
        float start, e1, e2, window;
    };
    // The window is the highest of the three values minus the lowest. In the second case the start
    // value counts: 0.5 - 0.2 = 0.3, while the two step values alone would span 0.1. Three equal
    // values give 0.
    const Case cases[] = {{0.0f, 3.5f, -3.5f, 7.0f}, {0.5f, 0.2f, 0.3f, 0.3f}, {-1.0f, -1.0f, -1.0f, 0.0f},
                          {2.0f, -1.0f, 0.5f, 3.0f}};
    for (const Case& c : cases) {
        CStep dialog;
        dialog.m_startE = c.start;
        dialog.m_e1 = c.e1;
        dialog.m_e2 = c.e2;
        EXPECT_FLOAT_EQ(dialog.PotentialWindow(), c.window) << c.start << " " << c.e1 << " " << c.e2;
    }
}

// From 3.5 V to -3.5 V is a window of 7 V, above the 6.552 V of the message. The box is a warning
// in effect though it carries the error icon: after OK the prompt still opens and a frame goes
// out.
TEST_F(StepFunctions, AWideWindowWarnsAndTheRunGoesOn)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddStepPrm, HeadlessDialogScript().PressCancel());
    HeadlessDialogScript script;
    // The last PressCancel closes the step dialog, which is still open once the run has ended. The
    // prompt has its own script and its own Cancel.
    Open(Values(script, "0", "3.5", "-3.5").Click(kIdcStepRun).PressCancel());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: Potential window should be less than 6.552 V."});
    EXPECT_EQ(TestUi().Messages().front().icon, plat::MessageIcon::Error);
    EXPECT_TRUE(PromptRan());
    ASSERT_FALSE(line->Frames().empty());
    EXPECT_EQ(line->Frames().front().code, 66);
}

TEST_F(StepFunctions, ANarrowWindowRunsWithoutAMessage)
{
    TestDialogs().Script(kIddStepPrm, HeadlessDialogScript().PressCancel());
    HeadlessDialogScript script;
    // The span is 0.5 - 0.2 = 0.3 V, far below the limit.
    Open(Values(script, "0.5", "0.2", "0.3").Click(kIdcStepRun).PressCancel());
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_TRUE(PromptRan());
}

TEST_F(StepFunctions, AStepSegmentOfZeroIsRefusedByTheRangeCheck)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The check stops the run before anything is sent: the focus goes back to the field at fault,
    // no prompt opens and the line carries no frame. The upper bound in the message is the largest
    // 32-bit signed integer.
    Open(HeadlessDialogScript()
             .SetText(kIdcStepSegments, "0")
             .Click(kIdcStepRun)
             .ExpectFocus(kIdcStepSegments)
             .PressCancel());
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages().front().text, "Enter an integer between 1 and 2147483647.");
    EXPECT_FALSE(PromptRan());
    EXPECT_TRUE(line->Frames().empty());
}

TEST_F(StepFunctions, GalvanostaticModeClearsItselfOnEveryClickWhileNotAllowed)
{
    // The second click shows that the box clears itself again and not just the first time. OK then
    // stores the mode as off.
    Open(HeadlessDialogScript()
             .Click(kIdcStepGalvanostatic)
             .ExpectCheck(kIdcStepGalvanostatic, 0)
             .Click(kIdcStepGalvanostatic)
             .ExpectCheck(kIdcStepGalvanostatic, 0)
             .PressOk());
    EXPECT_EQ(doc->m_stepFunctionState, 0);
}

TEST_F(StepFunctions, OkRefusesCurrentsAboveTwoAmperesInGalvanostaticMode)
{
    doc->m_stepGalvanostatAllowed = 1;
    doc->m_stepFunctionState = 1;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // In this mode the step fields hold currents. The first OK is refused for 2.5, the second for
    // -2.1, so the sign does not matter; the third passes with -2, which puts the limit itself
    // within range. A refused OK leaves the dialog open, so all three attempts fit into one
    // script.
    HeadlessDialogScript script;
    Values(script, "0", "2.5", "0").PressOk();
    script.SetText(kIdcStepE1, "1").SetText(kIdcStepE2, "-2.1").PressOk();
    Open(script.SetText(kIdcStepE2, "-2").PressOk());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error: Current 1 should be less than 2A.",
                                                        "Error: Current 2 should be less than 2A."}));
    EXPECT_FLOAT_EQ(doc->m_stepE2, -2.0f);
    EXPECT_EQ(doc->m_stepFunctionState, 1);
}

TEST_F(StepFunctions, OkCopiesTheValuesBackAndCancelAfterARunKeepsThePreviousOnes)
{
    TestDialogs().Script(kIddStepPrm, HeadlessDialogScript().PressCancel());
    // The run uses the values typed in, but Cancel afterwards drops them: the document still has 0
    // for E1 and 2 segments. The second dialog starts from those kept values, and its OK copies
    // the new ones into the document.
    HeadlessDialogScript run;
    Values(run, "0.1", "0.2", "0.3").SetText(kIdcStepSegments, "7").Click(kIdcStepRun).PressCancel();
    Open(run);
    EXPECT_FLOAT_EQ(doc->m_stepE1, 0.0f);
    EXPECT_FLOAT_EQ(doc->m_stepSegments, 2.0f);

    HeadlessDialogScript ok;
    ok.ExpectText(kIdcStepT1, "0.1").ExpectText(kIdcStepSegments, "2");
    Values(ok, "0.1", "0.2", "0.3").SetText(kIdcStepDuration, "4").SetText(kIdcStepSegments, "7").PressOk();
    Open(ok);
    EXPECT_FLOAT_EQ(doc->m_stepStartE, 0.1f);
    EXPECT_FLOAT_EQ(doc->m_stepDuration, 4.0f);
    EXPECT_FLOAT_EQ(doc->m_stepE1, 0.2f);
    EXPECT_FLOAT_EQ(doc->m_stepE2, 0.3f);
    EXPECT_FLOAT_EQ(doc->m_stepSegments, 7.0f);
}

TEST_F(StepFunctions, ASilentInstrumentGivesLinkFailedAndNothingStarts)
{
    line->answering = false;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The caption check shows that the step dialog is still open after the box, ready for another
    // try.
    Open(HeadlessDialogScript().Click(kIdcStepRun).ExpectCaption("Step Functions").PressCancel());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: Link Failed."});
    EXPECT_EQ(TestUi().Messages().front().icon, plat::MessageIcon::Warning);
    EXPECT_FALSE(PromptRan());
    EXPECT_TRUE(line->Frames().empty());
    // One first attempt plus the retries. With no answer to any of them, no command frame follows.
    EXPECT_EQ(line->Handshakes(), 1 + CCellCmd::kHandshakeRetries);
}

TEST_F(StepFunctions, DoesNothingWhileARunGoesOrTheCircuitEditorHoldsTheView)
{
    // The two conditions are tried one at a time: m_running goes back to 0 first, so that the
    // second call can be stopped by g_commandsLocked alone.
    doc->m_running = 1;
    doc->OnControlStepFunctions();
    doc->m_running = 0;
    g_commandsLocked = 1;
    doc->OnControlStepFunctions();
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

}  // namespace
