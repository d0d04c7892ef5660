// The drop prompt sends its drops through the auxiliary command object on a fake line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "link/ModelCatalog.h"
#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/TimedPromptTemplates.h"
#include "setup/DropPrm.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/PromptScript.h"

namespace {

using plat::HeadlessDialogScript;

const std::vector<std::uint8_t> kDropFrame{ModelCatalog::kSyncByte, 0x30, 35, 0, 0, 0};

// How many drop frames the line carried.
long DropFrames(const std::vector<std::uint8_t>& transcript)
{
    long count = 0;
    for (auto at = transcript.begin();
         (at = std::search(at, transcript.end(), kDropFrame.begin(), kDropFrame.end())) != transcript.end(); ++at) {
        ++count;
    }
    return count;
}

class DropPrompt : public testing::Test {
protected:
    DropPrompt()
    {
        prompt.m_interval = 1.0f;
        prompt.m_total = 3;
        prompt.m_remaining = 3;
    }

    // The drop prompt's timer ticks every 100 ms.
    static HeadlessDialogScript& Ticks(HeadlessDialogScript& script, unsigned milliseconds)
    {
        return WaitTicks(script, milliseconds, 100);
    }

    linktest::FakeLine line;
    CDropPrm prompt;
};

TEST_F(DropPrompt, OneDropPerIntervalTheFirstOneIntervalAfterOpening)
{
    for (int drop = 0; drop < 3; ++drop) {
        line.ScriptHandshake();
    }
    HeadlessDialogScript script;
    script.ExpectText(kIdcPromptTotal, "3").ExpectText(kIdcPromptRemaining, "3");
    Ticks(script, 900).Run([this](plat::Dialog&) { EXPECT_EQ(DropFrames(line.device.Transcript()), 0); });
    script.Wait(100).ExpectText(kIdcPromptRemaining, "2").Run([this](plat::Dialog&) {
        EXPECT_EQ(DropFrames(line.device.Transcript()), 1);
    });
    // The drop's two ticks of 110 ms pass inside the handler: the next periods end at 2.01 s and 3.02 s.
    Ticks(script, 800).ExpectText(kIdcPromptRemaining, "2");
    script.Wait(100).ExpectText(kIdcPromptRemaining, "1");
    Ticks(script, 800).ExpectText(kIdcPromptRemaining, "1");
    script.Wait(100);
    TestDialogs().Script(kIddDropPrm, script);
    EXPECT_EQ(prompt.DoModal(), plat::kIdOk);
    EXPECT_EQ(prompt.Text(kIdcPromptRemaining), "0");
    EXPECT_EQ(DropFrames(line.device.Transcript()), 3);
    EXPECT_EQ(prompt.Control(plat::kIdCancel).label, "&End Collection");
    EXPECT_EQ(prompt.m_model, ModelCatalog::kModelWu);
}

TEST_F(DropPrompt, ALateTickSendsOneDropAndSkippedPeriodsAreNotMadeUp)
{
    line.ScriptHandshake();
    line.ScriptHandshake();
    HeadlessDialogScript script;
    script.Wait(2500).ExpectText(kIdcPromptRemaining, "2");
    Ticks(script, 300).ExpectText(kIdcPromptRemaining, "2");  // period 2 was counted by the late tick
    Ticks(script, 100).ExpectText(kIdcPromptRemaining, "1").PressCancel();
    TestDialogs().Script(kIddDropPrm, script);
    EXPECT_EQ(prompt.DoModal(), plat::kIdCancel);
    EXPECT_EQ(DropFrames(line.device.Transcript()), 2);
}

TEST_F(DropPrompt, ATickWhileADropIsBeingSentIsIgnoredSoTheHandlerNeverNests)
{
    // The first drop is answered, then the instrument falls silent: every later drop spends its
    // handshake retries pumping messages, and the prompt's ticks arrive inside them.
    line.ScriptHandshake();
    int deepestLoop = 0;
    const int probe = 0;
    plat::Pump().SetTimer(&probe, 1, 10, [&deepestLoop] { deepestLoop = std::max(deepestLoop, plat::Pump().LoopDepth()); });
    HeadlessDialogScript script;
    Ticks(script, 1000).ExpectText(kIdcPromptRemaining, "2");
    // At 2.01 s the second drop finds the instrument silent: 3.3 s of retries, then it counts.
    Ticks(script, 900).ExpectText(kIdcPromptRemaining, "1").PressCancel();
    TestDialogs().Script(kIddDropPrm, script);
    EXPECT_EQ(prompt.DoModal(), plat::kIdCancel);
    plat::Pump().KillTimer(&probe, 1);
    EXPECT_EQ(deepestLoop, 1);  // one retry loop at a time
    // One answered drop, then one silent attempt of eleven handshakes per tick that found a new period.
    const std::vector<std::uint8_t>& sent = line.device.Transcript();
    EXPECT_EQ(DropFrames(sent), 1);
    const long syncs = std::count(sent.begin(), sent.end(), ModelCatalog::kSyncByte);
    EXPECT_EQ((syncs - 1) % 11, 0);
    EXPECT_EQ((syncs - 1) / 11, 1);
}

}  // namespace
