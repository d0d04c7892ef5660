/*
 * Runs whole macros on a document and judges the flow of control by the trace that "disp" lines
 * leave in a log. Inside a loop the traced text carries the current pass of each open loop, so the
 * log shows order and pass at once. RunMacro returns only when the macro is over, so a stop or a
 * second macro is posted to the message pump beforehand and gets its turn while the lines run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessagePump.h"
#include "run/RunGlobals.h"
#include "tests/macro/MacroTestSupport.h"

namespace {

using plat::MessageResult;
using Lines = std::vector<std::string>;

class MacroFlow : public MacroDocument {
protected:
    MacroFlow() { TraceToLog(); }

    // Has the pump set the stop request once it has run `pumps` times (each line pumps once).
    void StopAfterPumps(int pumps)
    {
        m_pumpsLeft = pumps;
        PostCountdown();
    }

private:
    // Posts itself again on each turn, which makes one step per pump. With 25 pumps, the first 24
    // turns repost and the 25th sets the stop.
    void PostCountdown()
    {
        plat::Pump().Post([this] {
            if (--m_pumpsLeft <= 0) {
                m_doc->OnStopRun();
            } else {
                PostCountdown();
            }
        });
    }
    int m_pumpsLeft = 0;
};

// Two passes of loop a times three of the plain loop give six lines, the inner pass changing
// fastest. "done" has no pass tag because both loops are closed.
TEST_F(MacroFlow, NestedLoopsRunTheBodyForEveryPairOfPasses)
{
    RunText("fora:2\nfor:3\ndisp:cv\nnext\nnexta\ndisp:done");
    EXPECT_EQ(TraceLines(), (Lines{"filename=cv_A1_1", "filename=cv_A1_2", "filename=cv_A1_3", "filename=cv_A2_1",
                                   "filename=cv_A2_2", "filename=cv_A2_3", "done"}));
    EXPECT_EQ(g_macroExecuting, 0);
}

TEST_F(MacroFlow, CountsOfEveryLetterCaseAndSeparator)
{
    // The count is rounded, not cut off: 2.9995 gives three passes.
    for (const char* opening : {"For:3", "FOR:3", "for = 3", "for:2.9995"}) {
        // The log would otherwise still hold the previous spelling's lines and spoil the count.
        std::filesystem::remove(TraceLog());
        RunText(std::string(opening) + "\ndisp:x\nnext");
        EXPECT_EQ(TraceLines().size(), 3u) << opening;
    }
}

// The macro ends at the second "for", so neither the "b" line nor a second pass is traced.
TEST_F(MacroFlow, ReopenedLoopEndsTheMacroWithError28)
{
    TestUi().QueueMessageResult(MessageResult::Ok);
    RunText("for:2\ndisp:a\nfor:2\ndisp:b\nnext\nnext");
    EXPECT_EQ(TraceLines(), (Lines{"filename=a_1"}));
    EXPECT_EQ(ErrorTexts(), (Lines{"Error: Only one layer of For...Next loop is allowed.\nMacro command is terminated."}));
}

TEST_F(MacroFlow, SubroutineNamesKeepTheirCaseKeywordsDoNot)
{
    TestUi().QueueMessageResult(MessageResult::Ok);
    RunText("call:Prep\ndisp:after\nend\nsub:prep\ndisp:in\nret");
    EXPECT_TRUE(TraceLines().empty());
    EXPECT_EQ(ErrorTexts(), (Lines{"Error: Called subroutine does not exist."}));

    // Only the keyword's capitals differ now, so the call succeeds and needs no queued answer.
    RunText("CALL:prep\ndisp:after\nend\nsub:prep\ndisp:in\nret");
    EXPECT_EQ(TraceLines(), (Lines{"in", "after"}));
}

// The subroutine's body is traced only when called, and then with the pass of the loop it was
// called from.
TEST_F(MacroFlow, SubroutineBodyIsSkippedWhereItStandsAndCalledInEveryPass)
{
    RunText("sub:p\ndisp:in\nret\nfor:2\ncall:p\ndisp:body\nnext");
    EXPECT_EQ(TraceLines(), (Lines{"filename=in_1", "filename=body_1", "filename=in_2", "filename=body_2"}));
}

TEST_F(MacroFlow, NestedCallsReturnLevelByLevel)
{
    RunText("call:a\ndisp:main\nend\nsub:a\ncall:b\ndisp:a\nret\nsub:b\ndisp:b\nret");
    EXPECT_EQ(TraceLines(), (Lines{"b", "a", "main"}));
}

TEST_F(MacroFlow, LastLineWithoutLineFeedRunsAndRepeatsItsLoop)
{
    // Set directly, not through RunText, so that the text ends right after "next".
    g_macroText = "for:3\ndisp:x\nnext";
    m_doc->RunMacro();
    EXPECT_EQ(TraceLines().size(), 3u);
}

// The second macro has to start at pass 1 of its own count, not go on with the loop that "end"
// left open.
TEST_F(MacroFlow, EndInsideALoopLeavesNoLoopOpenForTheNextMacro)
{
    RunText("for:3\ndisp:x\nend\nnext");
    RunText("for:2\ndisp:y\nnext");
    EXPECT_EQ(TraceLines(), (Lines{"filename=x_1", "filename=y_1", "filename=y_2"}));
    EXPECT_EQ(ErrorTexts(), Lines{});
}

// The missing "ret" is noticed only when the text runs out, after "in" was traced. Control does
// not return to the caller, so "after" is not.
TEST_F(MacroFlow, SubroutineWithoutRetEndsWithAMessage)
{
    TestUi().QueueMessageResult(MessageResult::Ok);
    RunText("call:p\ndisp:after\nend\nsub:p\ndisp:in");
    EXPECT_EQ(TraceLines(), (Lines{"in"}));
    EXPECT_EQ(ErrorTexts(), (Lines{"Error: sub and ret are not paired."}));
}

// Each level traces "in" once before calling again, so ten lines appear and the eleventh call is
// refused.
TEST_F(MacroFlow, SelfCallingSubroutineStopsAtTheDeepestLevel)
{
    TestUi().QueueMessageResult(MessageResult::Ok);
    RunText("call:p\nend\nsub:p\ndisp:in\ncall:p\nret");
    EXPECT_EQ(TraceLines().size(), 10u);
    EXPECT_EQ(ErrorTexts(), (Lines{"Error: Subroutine calls are nested more than 10 deep."}));
}

// A count of 0 loops without end when run, although the dialog's check accepts only 1 to 99999.
TEST_F(MacroFlow, EndlessLoopEndsOnStopBetweenExperiments)
{
    StopAfterPumps(25);
    RunText("for:0\ndisp:x\nnext");
    EXPECT_GT(TraceLines().size(), 5u);
    EXPECT_EQ(m_doc->m_stopBatch, 0) << "the end clears the stop";
    EXPECT_EQ(g_stopRequest, 0);
}

// Stop chosen in another document's window ends the macro as a Stop in its own window does.
// Should it not reach the macro, the macro's own Stop ends it far later.
TEST_F(MacroFlow, EndlessLoopEndsOnStopFromAnotherDocumentsWindow)
{
    const auto other = std::make_unique<CIzDoc>();
    constexpr int kOwnStopPump = 500;
    int pumps = 0;
    // A std::function can post itself again by name. It refers to local variables, so no turn may
    // still be pending when the test returns.
    std::function<void()> countdown = [&] {
        ++pumps;
        if (pumps == 25) {
            other->OnStopRun();
        } else if (pumps == kOwnStopPump) {
            m_doc->OnStopRun();
        }
        if (pumps < kOwnStopPump && g_macroExecuting != 0) {
            plat::Pump().Post(countdown);
        }
    };
    plat::Pump().Post(countdown);
    RunText("for:0\ndisp:x\nnext");
    plat::Pump().PumpPending();  // the countdown's last pass, after the macro
    EXPECT_GT(TraceLines().size(), 5u);
    EXPECT_LT(pumps, 100) << "ended by the other window's Stop";
    EXPECT_EQ(other->m_stopBatch, 0) << "the other document's next run is not stopped";
    EXPECT_EQ(m_doc->m_stopBatch, 0) << "the end clears the stop";
}

// The posted call comes while the first macro runs. It is refused, and the replaced g_macroText
// does not affect the running macro, which still reaches "again".
TEST_F(MacroFlow, SecondMacroFromThePumpIsRefused)
{
    plat::Pump().Post([this] {
        g_macroText = "disp:second\n";
        m_doc->RunMacro();
    });
    RunText("disp:first\ndisp:again");
    EXPECT_EQ(TraceLines(), (Lines{"first", "again"}));
}

// A line that starts with a separator has an empty command. It must do nothing, and not reuse the
// "disp" of the line before.
TEST_F(MacroFlow, LeadingSeparatorDoesNotRepeatThePreviousLine)
{
    RunText("disp:once\n:disp\n=disp");
    EXPECT_EQ(TraceLines(), (Lines{"once"}));
}

// Neither line stops the macro or opens a box. The loop slot looked at here reads pass 1 and count
// -1 afterwards.
TEST_F(MacroFlow, UnknownWordsAndClosingAnUnopenedLoopAreIgnored)
{
    RunText("frobnicate:3\nnextb\ndisp:end");
    EXPECT_EQ(TraceLines(), (Lines{"end"}));
    EXPECT_EQ(m_doc->m_loopIndex[2], 1);
    EXPECT_EQ(m_doc->m_loopCount[2], -1);
}

}  // namespace
