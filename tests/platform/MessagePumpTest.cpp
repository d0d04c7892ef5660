#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/LoopDepthGuard.h"
#include "platform/MessagePump.h"
#include "platform/ProcessState.h"
#include "platform/PumpBackend.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessUi.h"
#include "platform/VirtualClock.h"
#include "tests/TestEnvironment.h"

namespace {

class MessagePumpTest : public testing::Test {
protected:
    plat::MessagePump& pump = plat::Pump();
    std::vector<std::string> log;

    std::function<void()> Note(std::string entry)
    {
        return [this, entry] { log.push_back(entry); };
    }
};

TEST_F(MessagePumpTest, PostedTasksRunInOrderOnlyWhenPumped)
{
    pump.Post(Note("a"));
    pump.Post(Note("b"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pump.PostedCount(), 2u);
    EXPECT_EQ(pump.PumpPending(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pump.PumpPending(), 0u);
}

TEST_F(MessagePumpTest, TaskPostedWhileRunningWaitsForTheNextPump)
{
    pump.Post([this] {
        log.push_back("first");
        pump.Post(Note("second"));
    });
    EXPECT_EQ(pump.PumpPending(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(pump.PumpPending(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MessagePumpTest, NestedPumpDoesNotRunATaskTwice)
{
    pump.Post([this] {
        log.push_back("outer");
        pump.PumpPending();
    });
    pump.Post(Note("inner"));
    pump.Post(Note("last"));
    EXPECT_EQ(pump.PumpPending(), 1u);  // the nested call ran the other two
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "last"}));
}

TEST_F(MessagePumpTest, LimitBoundsTheEventsOfOneCall)
{
    for (const char* name : {"1", "2", "3"}) {
        pump.Post(Note(name));
    }
    EXPECT_EQ(pump.PumpPending(2), 2u);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(pump.PostedCount(), 1u);
}

TEST_F(MessagePumpTest, ForgetDropsAnOwnersEventsAndTimers)
{
    int owner = 0;
    int other = 0;
    pump.Post(Note("owned"), &owner);
    pump.Post(Note("other"), &other);
    pump.SetTimer(&owner, 1, 100, Note("owned timer"));
    pump.Forget(&owner);
    TestClock().Advance(100);
    pump.PumpPending();
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
    EXPECT_EQ(pump.TimerCount(), 0u);
}

TEST_F(MessagePumpTest, TimerFiresWhenDueOnceHoweverLate)
{
    int dialog = 0;
    pump.SetTimer(&dialog, 2, 200, Note("tick"));
    TestClock().Advance(199);
    EXPECT_EQ(pump.PumpPending(), 0u);
    TestClock().Advance(1);
    EXPECT_EQ(pump.PumpPending(), 1u);
    TestClock().Advance(1000);  // five periods late: one firing, then a full period again
    EXPECT_EQ(pump.PumpPending(), 1u);
    EXPECT_EQ(pump.PumpPending(), 0u);
    TestClock().Advance(200);
    EXPECT_EQ(pump.PumpPending(), 1u);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(MessagePumpTest, TimersAreKeyedByOwnerAndIdAndCanBeRestartedOrKilled)
{
    int first = 0;
    int second = 0;
    pump.SetTimer(&first, 2, 100, Note("first"));
    pump.SetTimer(&second, 2, 100, Note("second"));
    TestClock().Advance(50);
    pump.SetTimer(&first, 2, 100, Note("first restarted"));  // counts again from now
    TestClock().Advance(50);
    pump.PumpPending();
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(pump.KillTimer(&second, 2));
    EXPECT_FALSE(pump.KillTimer(&second, 2));
    TestClock().Advance(50);
    pump.PumpPending();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first restarted"}));
}

TEST_F(MessagePumpTest, TimerMayKillItselfWhileRunning)
{
    int owner = 0;
    pump.SetTimer(&owner, 7, 10, [&] {
        log.push_back("once");
        pump.KillTimer(&owner, 7);
    });
    TestClock().Advance(10);
    pump.PumpPending();
    TestClock().Advance(10);
    pump.PumpPending();
    EXPECT_EQ(log, (std::vector<std::string>{"once"}));
}

TEST_F(MessagePumpTest, TimersKeepTheirPeriodAcrossTheTickWrap)
{
    plat::VirtualClock nearWrap(0xFFFFFF00u);
    plat::InstallClock(&nearWrap);
    int owner = 0;
    pump.SetTimer(&owner, 1, 0x200, Note("tick"));
    nearWrap.Advance(0x1FF);
    EXPECT_EQ(pump.PumpPending(), 0u);
    nearWrap.Advance(1);
    EXPECT_EQ(pump.PumpPending(), 1u);
}

TEST_F(MessagePumpTest, ShortPeriodsAreRaisedToTheMinimum)
{
    int owner = 0;
    pump.SetTimer(&owner, 1, 0, Note("tick"));
    TestClock().Advance(plat::MessagePump::kMinimumTimerPeriod - 1);
    EXPECT_EQ(pump.PumpPending(), 0u);
    TestClock().Advance(1);
    EXPECT_EQ(pump.PumpPending(), 1u);
}

TEST_F(MessagePumpTest, WaitSleepsOnTheClockUntilTheNextTimerAtMost)
{
    int owner = 0;
    pump.SetTimer(&owner, 1, 300, Note("tick"));
    pump.WaitForEvents(1000);
    EXPECT_EQ(TestClock().TickCount(), 300u);
    pump.WaitForEvents(1000);  // the timer is due: no wait
    EXPECT_EQ(TestClock().TickCount(), 300u);
    pump.PumpPending();
    pump.WaitForEvents(50);
    EXPECT_EQ(TestClock().TickCount(), 350u);
}

TEST_F(MessagePumpTest, IdleHookRunsOnlyOutsideLongLoops)
{
    pump.SetIdleHook(Note("idle"));
    {
        const plat::LoopDepthGuard run;
        EXPECT_TRUE(pump.IsInLongLoop());
        {
            const plat::LoopDepthGuard nested;
            EXPECT_EQ(pump.LoopDepth(), 2);
        }
        EXPECT_FALSE(pump.RunIdle());
    }
    EXPECT_FALSE(pump.IsInLongLoop());
    EXPECT_TRUE(pump.RunIdle());
    EXPECT_EQ(log, (std::vector<std::string>{"idle"}));
}

TEST_F(MessagePumpTest, IdleHookIsNotReentered)
{
    int calls = 0;
    pump.SetIdleHook([&] {
        ++calls;
        EXPECT_FALSE(pump.RunIdle());
    });
    EXPECT_TRUE(pump.RunIdle());
    EXPECT_EQ(calls, 1);
}

// No idle pass comes during a long loop: the command states are refreshed as a loop starts and
// ends and, while it pumps, once per period of the clock; never by a pump at rest.
TEST_F(MessagePumpTest, CommandStatesFollowALongLoopWithoutAnIdlePass)
{
    constexpr std::uint32_t kPeriod = plat::MessagePump::kCommandStatePeriod;
    int refreshes = 0;
    pump.SetCommandStateHook([&] {
        EXPECT_TRUE(pump.IsRefreshingCommandStates());
        ++refreshes;
    });
    EXPECT_FALSE(pump.IsRefreshingCommandStates());
    TestClock().Advance(kPeriod);
    pump.PumpPending();
    EXPECT_EQ(refreshes, 0);
    {
        const plat::LoopDepthGuard fit;
        EXPECT_EQ(refreshes, 1);
        pump.PumpPending();
        TestClock().Advance(kPeriod - 1);
        pump.PumpPending();
        EXPECT_EQ(refreshes, 1);
        TestClock().Advance(1);
        pump.PumpPending();
        pump.PumpPending();
        EXPECT_EQ(refreshes, 2);
    }
    EXPECT_EQ(refreshes, 3);
    TestClock().Advance(kPeriod);
    pump.PumpPending();
    EXPECT_EQ(refreshes, 3);
}

// An update handler may itself start a loop and pump: the refresh under way is not entered again.
TEST_F(MessagePumpTest, ACommandStateRefreshIsNotReentered)
{
    int refreshes = 0;
    pump.SetCommandStateHook([&] {
        ++refreshes;
        const plat::LoopDepthGuard startedByAHandler;
        TestClock().Advance(plat::MessagePump::kCommandStatePeriod);
        pump.PumpPending();
    });
    {
        const plat::LoopDepthGuard loop;
    }
    EXPECT_EQ(refreshes, 2);
}

TEST_F(MessagePumpTest, ProcessUntilIdleDrainsChainsThenRunsIdle)
{
    pump.Post([this] {
        log.push_back("a");
        pump.Post(Note("b"));
    });
    pump.SetIdleHook(Note("idle"));
    EXPECT_EQ(pump.ProcessUntilIdle(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "idle"}));
}

TEST_F(MessagePumpTest, ResetClearsQueueTimersDepthAndHook)
{
    int owner = 0;
    pump.Post(Note("a"));
    pump.SetTimer(&owner, 1, 10, Note("t"));
    pump.SetIdleHook(Note("idle"));
    pump.SetCommandStateHook(Note("commands"));
    const plat::LoopDepthGuard loopLeftOpen;
    pump.Reset();
    EXPECT_EQ(pump.PostedCount(), 0u);
    EXPECT_EQ(pump.TimerCount(), 0u);
    EXPECT_EQ(pump.LoopDepth(), 0);
    EXPECT_FALSE(pump.RunIdle());
    {
        const plat::LoopDepthGuard loop;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"commands"}));
}

class RecordingBackend : public plat::PumpBackend {
public:
    int processed = 0;
    int wakes = 0;
    std::vector<std::uint32_t> waits;
    void ProcessToolkitEvents() override { ++processed; }
    void WaitForEvents(std::uint32_t maxMilliseconds) override { waits.push_back(maxMilliseconds); }
    void Wake() override { ++wakes; }
};

TEST_F(MessagePumpTest, BackendProcessesToolkitEventsWaitsAndIsWoken)
{
    RecordingBackend backend;
    pump.SetBackend(&backend);
    pump.PumpPending();
    EXPECT_EQ(backend.processed, 1);
    pump.WaitForEvents(40);
    EXPECT_EQ(backend.waits, (std::vector<std::uint32_t>{40}));
    EXPECT_EQ(TestClock().TickCount(), 0u);  // the backend waits, not the clock
    pump.Post(Note("a"));
    EXPECT_EQ(backend.wakes, 1);
    pump.WaitForEvents(40);  // work is waiting: no wait
    EXPECT_EQ(backend.waits.size(), 1u);
}

}  // namespace

namespace {

TEST(PlatformState, ResetPutsTheRealClockBackAndEmptiesThePumpButKeepsTheDesktop)
{
    int owner = 0;
    plat::Pump().Post([] {});
    plat::Pump().SetTimer(&owner, 1, 100, [] {});
    const plat::LoopDepthGuard loop;
    plat::ResetPlatformState();
    EXPECT_NE(&plat::CurrentClock(), &TestClock());
    EXPECT_EQ(plat::Pump().PostedCount(), 0u);
    EXPECT_EQ(plat::Pump().TimerCount(), 0u);
    EXPECT_FALSE(plat::Pump().IsInLongLoop());
    EXPECT_EQ(&plat::Ui(), &TestUi());
}

}  // namespace
