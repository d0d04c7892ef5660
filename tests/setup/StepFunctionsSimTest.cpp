// Control > Step Functions against the simulated instrument: the real serial code on a
// pseudo-terminal, the sequence the instrument runs on its own (scaled) clock, the Step Prompt on
// the virtual clock, and the stop that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Parse.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/ControlDialogTemplates.h"
#include "res/TimedPromptTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/instrument/FrontEnd.h"
#include "tests/setup/DocumentOnSimInstrument.h"
#include "tests/setup/PromptScript.h"

namespace {

using plat::HeadlessDialogScript;

constexpr int kPort = 5;
// The instrument runs ten times as fast as its programmed times say.
const std::string kTenTimesFaster = "--time-scale=10";
const std::string kEscape = "control 1B";
const std::string kZeroE1 = "frame 03 00 01 00 00 80";
const std::string kSetE2 = "frame 04 00 02 00 00 00 00 00";

struct Level {
    int code;
    double after;  // s of the instrument's clock since the command
};

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

std::vector<Level> Levels(const std::vector<std::string>& log)
{
    std::vector<Level> levels;
    for (const std::string& line : log) {
        if (!StartsWith(line, "state step-code ")) {
            continue;
        }
        const std::string rest = line.substr(16);
        const std::size_t after = rest.find(" after ");
        levels.push_back({static_cast<int>(plat::ParseInt(rest.substr(0, after)).value_or(-1)),
                          plat::ParseReal(rest.substr(after + 7)).value_or(-1.0)});
    }
    return levels;
}

// The log from the escape byte on, state lines left out.
std::vector<std::string> AfterEscape(const std::vector<std::string>& log)
{
    std::vector<std::string> lines;
    const auto escape = std::find(log.begin(), log.end(), kEscape);
    for (auto line = escape; line != log.end(); ++line) {
        if (StartsWith(*line, "frame ") || StartsWith(*line, "control ") || StartsWith(*line, "state step-code")) {
            lines.push_back(*line);
        }
    }
    return lines;
}

class StepFunctionsSim : public DocumentOnSimInstrument {
protected:
    StepFunctionsSim() : DocumentOnSimInstrument(kPort) {}

    void SetUp() override
    {
        DocumentOnSimInstrument::SetUp();
        // Three steps: 1 s at the start value, 2 s at E1, 3 s at E2, 2 s at E1.
        doc->m_stepStartE = 0.0f;
        doc->m_stepDuration = 1.0f;
        doc->m_stepE1 = 0.5f;
        doc->m_stepT1 = 2.0f;
        doc->m_stepE2 = -0.5f;
        doc->m_stepT2 = 3.0f;
        doc->m_stepSegments = 3.0f;
    }

    void RunSteps(HeadlessDialogScript prompt)
    {
        TestDialogs().Script(kIddStepPrm, std::move(prompt));
        TestDialogs().Script(kIddStep, HeadlessDialogScript().Click(kIdcStepRun).PressCancel());
        doc->OnControlStepFunctions();
        ASSERT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    int PromptResult() const
    {
        for (const auto& run : TestDialogs().Runs()) {
            if (run.dialogId == kIddStepPrm) {
                return run.result;
            }
        }
        return -1;
    }

};

TEST_F(StepFunctionsSim, TheInstrumentRunsTheProgrammedSequenceThenStopsAndZeroes)
{
    Start({kTenTimesFaster});
    HeadlessDialogScript prompt;
    // The instrument's clock runs on its own: let it take all four levels before the prompt ends.
    prompt.Run([this](plat::Dialog&) {
        ASSERT_TRUE(instrument->WaitForLog([](const std::vector<std::string>& log) { return Levels(log).size() == 4; }));
    });
    WaitTicks(prompt, 7800).ExpectText(kIdcPromptRemaining, "1");
    const std::uint64_t startMs = TestClock().ElapsedNanoseconds() / 1000000;
    std::uint64_t endedAfterMs = 0;
    prompt.Run([startMs, &endedAfterMs](plat::Dialog& dialog) {
        UntilEnded(dialog);
        endedAfterMs = TestClock().ElapsedNanoseconds() / 1000000 - startMs;
    });
    RunSteps(prompt);
    EXPECT_EQ(PromptResult(), plat::kIdOk);
    EXPECT_GE(endedAfterMs, 8000u);
    EXPECT_LE(endedAfterMs, 8200u);

    ASSERT_TRUE(instrument->WaitForLine(kSetE2));
    const std::vector<std::string> log = instrument->LogLines();
    const std::vector<Level> levels = Levels(log);
    const double expected[][2] = {{0.0, 0.0}, {0.5, 1.0}, {-0.5, 3.0}, {0.5, 6.0}};
    ASSERT_EQ(levels.size(), 4u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR((levels[i].code - 32768) * FrontEnd::kDacVoltsPerCode, expected[i][0], 0.0002);
        EXPECT_NEAR(levels[i].after, expected[i][1], 0.001);  // one millisecond: one step of its timer
    }
    EXPECT_EQ(AfterEscape(log), (std::vector<std::string>{kEscape, kZeroE1, kSetE2}));
}

TEST_F(StepFunctionsSim, StopEndsTheSequenceAtOnceTheSameWay)
{
    Start({kTenTimesFaster});
    HeadlessDialogScript prompt;
    WaitTicks(prompt, 4000).PressCancel();
    RunSteps(prompt);
    EXPECT_EQ(PromptResult(), plat::kIdCancel);
    ASSERT_TRUE(instrument->WaitForLine(kSetE2));
    // Longer than the whole sequence takes on the instrument's clock: nothing follows the stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_EQ(AfterEscape(instrument->LogLines()), (std::vector<std::string>{kEscape, kZeroE1, kSetE2}));
    EXPECT_LT(Levels(instrument->LogLines()).size(), 4u);
}

TEST_F(StepFunctionsSim, ASilentInstrumentGivesLinkFailedAndNothingStarts)
{
    Start({"--silent"});
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddStep, HeadlessDialogScript().Click(kIdcStepRun).PressCancel());
    doc->OnControlStepFunctions();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages().front().text, "Link Failed.");
    EXPECT_EQ(PromptResult(), -1);
    EXPECT_TRUE(Levels(instrument->LogLines()).empty());
}

}  // namespace
