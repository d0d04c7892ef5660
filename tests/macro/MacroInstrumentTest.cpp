// The macro keywords that talk to the instrument, on an in-memory instrument and the virtual
// clock: the multiplexer words, purge and stir around their prompts, the waits and the test mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SettingsGlobals.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/TimedPromptTemplates.h"
#include "tests/macro/MacroTestSupport.h"
#include "tests/setup/InstrumentLine.h"
#include "tests/setup/PromptScript.h"

namespace {

using Frame = InstrumentLine::Frame;
using Lines = std::vector<std::string>;
using plat::HeadlessDialogScript;
using plat::MessageResult;

// The count given to ReplyAfter covers both words, while the value list passed beside it holds the
// data word alone.
constexpr int kMultiplexerReplyWords = 2;  // the word count and the data word

class MacroInstrument : public MacroDocument {
protected:
    // Sending the trace to the log is what lets TraceLines() show whether a "disp" line was
    // reached, which is how these tests tell a macro that went on from one that ended early.
    MacroInstrument()
    {
        TraceToLog();
        m_doc->m_modelNumber = 100;
    }
    InstrumentLine line;
};

TEST_F(MacroInstrument, ChannelWordsGoToTheMultiplexer)
{
    // With the data word 1 as the reply, the macro goes on to "disp" and the channel is kept in
    // m_muxChannel. The sent word for channel 1 is 1 * 256 + 112 = 368.
    line.ReplyAfter(109, kMultiplexerReplyWords, {1});
    RunText("mch:1\ndisp:after");
    EXPECT_EQ(line.Frames(), (std::vector<Frame>{{109, {1, 368}}}));
    EXPECT_EQ(TraceLines(), Lines{"after"});
    EXPECT_EQ(m_doc->m_muxChannel, 1);
}

TEST_F(MacroInstrument, SilentMultiplexerEndsTheMacro)
{
    // No reply to command 109 is scripted here, so the frame goes out but the macro ends at the
    // error. The queued Ok answers its message box.
    TestUi().QueueMessageResult(MessageResult::Ok);
    RunText("mch:0\ndisp:after");
    EXPECT_EQ(line.Frames(), (std::vector<Frame>{{109, {1, 128}}}));
    EXPECT_TRUE(TraceLines().empty());
    EXPECT_EQ(ErrorTexts(), Lines{"Error: No multiplexer found."});
}

TEST_F(MacroInstrument, LostLinkEndsTheMacro)
{
    // The link itself is down, so no frame is recorded and the error differs from that of a silent
    // multiplexer.
    line.answering = false;
    TestUi().QueueMessageResult(MessageResult::Ok);
    RunText("mrcon\ndisp:after");
    EXPECT_TRUE(line.Frames().empty());
    EXPECT_TRUE(TraceLines().empty());
    EXPECT_EQ(ErrorTexts(), Lines{"Error: izdoc: Link failed."});
}

TEST_F(MacroInstrument, ChannelOfTheLoopPassOnlyInsideLoopZero)
{
    // The "mchn" before the loop sends nothing. The two frames come from passes 1 and 2, whose
    // numbers serve as the channels.
    line.ReplyAfter(109, kMultiplexerReplyWords, {1});
    RunText("mchn\nfor:2\nmchn\nnext");
    ASSERT_EQ(line.Frames().size(), 2u);
    EXPECT_EQ(line.Frames()[0].words, (std::vector<int>{1, 368}));
    EXPECT_EQ(line.Frames()[1].words, (std::vector<int>{1, 2 * 256 + 16 * 6}));
}

TEST_F(MacroInstrument, PurgeAndStirWrapTheirPrompts)
{
    // Durations are cut to whole seconds: 2.9 shows "2" and lasts 2000 ms, and 0.5 becomes 0,
    // which gives neither frames nor a prompt. Hence four frames for three lines.
    g_stirLineLevel = 1;
    TestDialogs().Script(kIddPurgePrm, WaitTicks(HeadlessDialogScript().ExpectText(kIdcPromptRemaining, "2"), 2000));
    TestDialogs().Script(kIddStirPrm, WaitTicks(HeadlessDialogScript().ExpectText(kIdcPromptRemaining, "1"), 1000));
    RunText("purge:2.9\nstir:1\npurge:0.5\ndisp:after");
    EXPECT_EQ(line.Frames(), (std::vector<Frame>{{31, {0}}, {32, {0}}, {33, {1, 1}}, {34, {1, 1}}}));
    EXPECT_GE(line.Frames()[1].atMs - line.Frames()[0].atMs, 2000u);
    EXPECT_TRUE(TestDialogs().Failures().empty());
    EXPECT_EQ(TraceLines(), Lines{"after"});
}

TEST_F(MacroInstrument, PurgeWithoutTheInstrumentEndsTheMacro)
{
    line.answering = false;
    TestUi().QueueMessageResult(MessageResult::Ok);
    RunText("stir:3\ndisp:after");
    EXPECT_TRUE(TraceLines().empty());
    EXPECT_EQ(ErrorTexts(), Lines{"Error: izdoc: Link failed."});
}

TEST_F(MacroInstrument, WaitSleepsOnTheClockAndDelayCountsWholeSeconds)
{
    // The 0.9 is cut to 0 and opens no prompt, so one script is enough. The least time is 500 ms
    // from "wait" plus 2000 ms from "delay:2.9".
    const std::uint32_t start = TestClock().TickCount();
    TestDialogs().Script(kIddDelayPrm, WaitTicks(HeadlessDialogScript().ExpectText(kIdcPromptRemaining, "2"), 2000));
    RunText("wait:500\ndelay:0.9\ndelay:2.9");
    EXPECT_GE(TestClock().TickCount() - start, 2500u);
    EXPECT_TRUE(TestDialogs().Failures().empty());
}

TEST_F(MacroInstrument, TestModeTouchesNeitherTheInstrumentNorTheDisk)
{
    // Parameters and loops still work in test mode: "ei" is stored, and the loop index ends at 3,
    // one past the last pass.
    m_doc->m_params.pointCount = 10;
    RunText("macrotest\nfolder:" + m_folder.Path().string() +
            "\nfor:2\nei:0.25\nrun\nsave:cv\ntsave:cv\nmch:1\nmrcoff\npurge:5\nstir:5\ndelay:5\nwait:5000\nnext");
    EXPECT_EQ(line.Handshakes(), 0);
    EXPECT_TRUE(line.Frames().empty());
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "cv_1.bin"));
    EXPECT_EQ(m_doc->m_running, 0);
    EXPECT_FLOAT_EQ(m_doc->m_params.initE, 0.25f);
    EXPECT_EQ(m_doc->m_loopIndex[0], 3);

}

}  // namespace
