// The timed prompts on the virtual clock: the script's waits move the clock and let the pump run
// the prompt's timer, so a prompt that ends early or late fails its script.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/TimedPromptTemplates.h"
#include "setup/StepPrm.h"
#include "setup/TimedPrompts.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/PromptScript.h"

namespace {

using plat::HeadlessDialogScript;

// One row per prompt class, so the shared rules are checked on all four. `make` builds a new
// prompt for each run, because a run changes the counts.
struct TimePromptCase {
    const char* name;
    std::function<std::unique_ptr<CountDownPrompt>()> make;
    int dialogId;
    const char* caption;
    const char* endButton;
};

// Returning the base pointer gives every class the same function type for the table. The prompt is
// later deleted through that base, which therefore needs a virtual destructor.
template <class P>
std::unique_ptr<CountDownPrompt> Make()
{
    return std::make_unique<P>();
}

const TimePromptCase kTimePrompts[] = {
    {"cell on", &Make<CCleanPrm>, kIddCleanPrm, "Cell On Prompt", "&Cell Off"},
    {"purge", &Make<CPurgePrm>, kIddPurgePrm, "Purge Prompt", "&End Purge"},
    {"stir", &Make<CStirPrm>, kIddStirPrm, "Stir Prompt", "&End Stir"},
    {"delay", &Make<CDelayPrm>, kIddDelayPrm, "Delay Prompt", "&End Delay"},
};

// Runs each time prompt with total = remaining = `seconds` and the script `build` makes.
void ForEachTimePrompt(std::int32_t seconds, const std::function<void(HeadlessDialogScript&)>& build,
                       int expectedResult, std::uint64_t expectedMs)
{
    for (const TimePromptCase& c : kTimePrompts) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CountDownPrompt> prompt = c.make();
        prompt->m_total = seconds;
        prompt->m_remaining = seconds;
        HeadlessDialogScript script;
        build(script);
        TestDialogs().Script(c.dialogId, script);
        // The clock is shared and keeps running from prompt to prompt, so the length of a run is
        // the difference of two readings.
        const std::uint64_t before = TestClock().ElapsedNanoseconds();
        EXPECT_EQ(prompt->DoModal(), expectedResult);
        EXPECT_EQ((TestClock().ElapsedNanoseconds() - before) / 1000000, expectedMs);
        // The streamed front() is evaluated only when the check fails, so it is never called on an
        // empty list.
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
        TestDialogs().Reset();
    }
}

// With 200 ms ticks a second is taken off on the tick that completes it: still 3 after 800 ms, 2
// at 1000, 1 at 2800, and OK at 3000.
TEST(TimedPrompt, EachTimePromptShowsItsTextsAndEndsWithOkWhenTheSecondsAreUsedUp)
{
    for (const TimePromptCase& c : kTimePrompts) {
        const std::unique_ptr<CountDownPrompt> prompt = c.make();
        EXPECT_EQ(prompt->Caption(), c.caption);
        EXPECT_EQ(prompt->Control(plat::kIdCancel).label, c.endButton);
        EXPECT_EQ(prompt->Control(kIdcPauseResume).kind, plat::ControlKind::DefaultButton);
        EXPECT_FALSE(prompt->IsEnabled(kIdcPromptRemaining));
    }
    ForEachTimePrompt(
        3,
        [](HeadlessDialogScript& s) {
            s.ExpectText(kIdcPromptTotal, "3").ExpectText(kIdcPromptRemaining, "3");
            WaitTicks(s, 800).ExpectText(kIdcPromptRemaining, "3");
            WaitTicks(s, 200).ExpectText(kIdcPromptRemaining, "2");
            WaitTicks(s, 1800).ExpectText(kIdcPromptRemaining, "1");
            s.Run([](plat::Dialog& d) { EXPECT_EQ(d.TimerPeriod(CountDownPrompt::kTimerId), 200u); });
            s.Wait(200);  // 3 s: the prompt ends on this tick
        },
        plat::kIdOk, 3000);
}

// The count starts a new second on resuming. The first run resumes at 2900 ms and needs 3000 more,
// ending at 5900; the second resumes at 2900 + 400 = 3300 ms and needs 1000 more, ending at 4300.
TEST(TimedPrompt, APauseStopsTheCountAndDropsThePartOfASecondBeforeIt)
{
    // Paused at 0.9 s and resumed at 2.9 s: it still shows 3 and needs three more whole seconds.
    ForEachTimePrompt(
        3,
        [](HeadlessDialogScript& s) {
            WaitTicks(s, 900, 100).Click(kIdcPauseResume);
            WaitTicks(s, 2000).ExpectText(kIdcPromptRemaining, "3").Click(kIdcPauseResume);
            WaitTicks(s, 2800).ExpectText(kIdcPromptRemaining, "1");
            s.Wait(200);
        },
        plat::kIdOk, 5900);
    // Paused at 2.9 s, showing 1: the 0.9 s before the pause are lost, one whole second is needed.
    ForEachTimePrompt(
        3,
        [](HeadlessDialogScript& s) {
            WaitTicks(s, 2900, 100).ExpectText(kIdcPromptRemaining, "1").Click(kIdcPauseResume);
            WaitTicks(s, 400).PressEnter();  // Enter presses Pause/Resume, the default button
            WaitTicks(s, 800).ExpectText(kIdcPromptRemaining, "1");
            s.Wait(200);
        },
        plat::kIdOk, 4300);
}

// A single long wait gives one late tick. At 2500 ms two seconds go at once, from 3 to 1, and the
// tick at 3500 ms ends the prompt. A 2 s prompt whose tick comes at 4100 ms ends then, not at 2000
// ms.
TEST(TimedPrompt, ALateTickSubtractsEveryWholeSecondAtOnce)
{
    ForEachTimePrompt(
        3,
        [](HeadlessDialogScript& s) {
            s.Wait(2500).ExpectText(kIdcPromptRemaining, "1");
            s.Wait(1000);  // the box shows 0 on the tick that ends the prompt
        },
        plat::kIdOk, 3500);
    ForEachTimePrompt(
        2, [](HeadlessDialogScript& s) { s.Wait(4100); }, plat::kIdOk, 4100);
}

// Four whole seconds are taken from 2, which leaves -2. The end test must therefore accept any
// count at or below zero, and the count must stay signed.
TEST(TimedPrompt, TheLastTickShowsTheRemainingCountEvenBelowZero)
{
    CStirPrm prompt;
    prompt.m_total = prompt.m_remaining = 2;
    TestDialogs().Script(kIddStirPrm, HeadlessDialogScript().Wait(4100));
    EXPECT_EQ(prompt.DoModal(), plat::kIdOk);
    EXPECT_EQ(prompt.m_remaining, -2);
    EXPECT_EQ(prompt.Text(kIdcPromptRemaining), "-2");
}

// The total is only displayed: its box shows 5 while the prompt ends after the 3 remaining
// seconds.
TEST(TimedPrompt, ARemainingCountBelowTheTotalCountsDownFromTheRemainingCount)
{
    for (const TimePromptCase& c : kTimePrompts) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CountDownPrompt> prompt = c.make();
        prompt->m_total = 5;
        prompt->m_remaining = 3;
        HeadlessDialogScript script;
        script.ExpectText(kIdcPromptTotal, "5").ExpectText(kIdcPromptRemaining, "3");
        WaitTicks(script, 2800).ExpectText(kIdcPromptRemaining, "1").Wait(200);
        TestDialogs().Script(c.dialogId, script);
        EXPECT_EQ(prompt->DoModal(), plat::kIdOk);
    }
}

// The waits of 0, 1400 and 2800 ms stay below the 3 s at which OK would come. The paused run waits
// 5000 ms, longer than the whole count, so it also shows that a paused prompt does not end by
// itself.
TEST(TimedPrompt, TheEndButtonCancelsAtAnyTime)
{
    for (const unsigned waited : {0u, 1400u, 2800u}) {
        SCOPED_TRACE(waited);
        ForEachTimePrompt(
            3, [waited](HeadlessDialogScript& s) { WaitTicks(s, waited).PressCancel(); }, plat::kIdCancel, waited);
    }
    // Also while paused.
    ForEachTimePrompt(
        3, [](HeadlessDialogScript& s) { s.Click(kIdcPauseResume).Wait(5000).PressCancel(); }, plat::kIdCancel, 5000);
}

// The elapsed time has to be an unsigned 32-bit difference: 1000 ms after opening the tick count
// reads 744, and 744 - 0xFFFFFF00 modulo 2^32 is 1000 again.
TEST(TimedPrompt, TheCountIsRightAcrossTheWrapOfTheTickCount)
{
    plat::VirtualClock nearWrap(0xFFFFFF00u);  // wraps 256 ms after opening
    plat::InstallClock(&nearWrap);
    CDelayPrm prompt;
    prompt.m_total = prompt.m_remaining = 2;
    HeadlessDialogScript script;
    WaitTicks(script, 1800).ExpectText(kIdcPromptRemaining, "1").Wait(200);
    TestDialogs().Script(kIddDelayPrm, script);
    const int result = prompt.DoModal();
    // The shared clock goes back in before `nearWrap` is destroyed; otherwise later tests would
    // read the time through a dangling pointer.
    plat::InstallClock(&TestClock());
    EXPECT_EQ(result, plat::kIdOk);
    EXPECT_EQ(nearWrap.ElapsedNanoseconds() / 1000000, 2000u);
}

// ---- Step prompt ----

void SetSteps(CStepPrm& prompt, std::int32_t steps, float duration, float time1, float time2)
{
    prompt.m_total = steps;
    prompt.m_duration = duration;
    prompt.m_time1 = time1;
    prompt.m_time2 = time2;
}

// The hold ends at 1 s and the steps at 3, 6 and 8 s (1 + 2 + 3 + 2). The box used for the total
// in the time prompts shows the steps done here. Exactly 8000 ms does not yet finish the third
// step, so the end comes on the tick at 8200 ms with -0.2 s left.
TEST(StepPrompt, ThreeStepsAfterAOneSecondHoldCountTheirStepsAndEndAfterEightSeconds)
{
    CStepPrm prompt;
    SetSteps(prompt, 3, 1.0f, 2.0f, 3.0f);
    HeadlessDialogScript script;
    script.ExpectText(kIdcPromptTotal, "0").ExpectText(kIdcPromptRemaining, "3").ExpectText(kIdcPromptTimeLeft, "8.0");
    WaitTicks(script, 3000).ExpectText(kIdcPromptTotal, "0").ExpectText(kIdcPromptTimeLeft, "5.0");
    script.Wait(200).ExpectText(kIdcPromptTotal, "1").ExpectText(kIdcPromptRemaining, "2");
    WaitTicks(script, 2600).ExpectText(kIdcPromptTotal, "1").ExpectText(kIdcPromptTimeLeft, "2.2");
    script.Wait(200).ExpectText(kIdcPromptTotal, "2").ExpectText(kIdcPromptRemaining, "1");
    WaitTicks(script, 2000).ExpectText(kIdcPromptTotal, "2");
    script.Wait(200);  // 8.2 s: the last step is done
    TestDialogs().Script(kIddStepPrm, script);
    EXPECT_EQ(prompt.DoModal(), plat::kIdOk);
    EXPECT_EQ(prompt.Text(kIdcPromptTotal), "3");
    EXPECT_EQ(prompt.Text(kIdcPromptRemaining), "0");
    EXPECT_EQ(prompt.Text(kIdcPromptTimeLeft), "-0.2");
    EXPECT_FALSE(prompt.HasControl(kIdcPauseResume));
}

// Four steps end at 3, 6, 8 and 11 s. The limits differ: a step of the first time counts only past
// its end (3000 gives 0, 3001 gives 1), while a step of the second time counts at its end (6000
// gives 2, 11000 gives 4).
TEST(StepPrompt, StepsDoneFollowTheHoldAndTheTwoStepTimes)
{
    CStepPrm prompt;
    SetSteps(prompt, 4, 1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(prompt.TotalSeconds(), 11.0f);
    const std::pair<std::uint32_t, std::int32_t> cases[] = {
        {0, 0}, {1000, 0}, {3000, 0}, {3001, 1}, {6000, 2}, {8000, 2}, {8001, 3}, {11000, 4},
    };
    for (const auto& [elapsed, done] : cases) {
        EXPECT_EQ(prompt.StepsDone(elapsed), done) << elapsed;
    }
}

// The total is 0.4 + 1.0 = 1.4 s; with one step the second time, 5 s, plays no part. The tick at
// 1400 ms still shows one step remaining, so the prompt ends on the next tick, at 1600 ms.
TEST(StepPrompt, OneStepEndsAfterTheHoldAndTheFirstStepTime)
{
    CStepPrm prompt;
    SetSteps(prompt, 1, 0.4f, 1.0f, 5.0f);
    HeadlessDialogScript script;
    script.ExpectText(kIdcPromptTimeLeft, "1.4");
    WaitTicks(script, 1400).ExpectText(kIdcPromptRemaining, "1").Wait(200);
    TestDialogs().Script(kIddStepPrm, script);
    EXPECT_EQ(prompt.DoModal(), plat::kIdOk);
}

// Enter cancels here, whereas in the time prompts it presses Pause/Resume. It comes at 1000 ms of
// a 3 s run, well before the steps could end the prompt with OK.
TEST(StepPrompt, StopCancels)
{
    CStepPrm prompt;
    SetSteps(prompt, 3, 0.0f, 1.0f, 1.0f);
    HeadlessDialogScript script;
    WaitTicks(script, 1000).PressEnter();
    TestDialogs().Script(kIddStepPrm, script);
    EXPECT_EQ(prompt.DoModal(), plat::kIdCancel);
}

}  // namespace
