/*
 * Checks the clocks on simulated time first and on the real clock last. The virtual clock cases
 * move time by sleeping, busy waiting, Advance or reading the tick count, then compare the 32-bit
 * millisecond count. The case on the installed clock reaches it through both CurrentClock and
 * TestClock, which must give the same object.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Clock.h"
#include "platform/RealClock.h"
#include "platform/VirtualClock.h"
#include "tests/TestEnvironment.h"

namespace {

TEST(VirtualClock, SleepsAndBusyWaitsAdvanceTimeAtOnce)
{
    plat::VirtualClock clock(1000);
    clock.Sleep(250);
    EXPECT_EQ(clock.TickCount(), 1250u);
    clock.BusyWait(3000);  // 1 us per loop by default
    EXPECT_EQ(clock.TickCount(), 1253u);
    clock.SetNanosecondsPerBusyLoop(250);
    clock.BusyWait(3999);  // 999.75 us: the tick count shows whole milliseconds only
    EXPECT_EQ(clock.TickCount(), 1253u);
    clock.BusyWait(1);
    EXPECT_EQ(clock.TickCount(), 1254u);
    // Elapsed time leaves out the starting tick of 1000: 250 ms slept, 3 ms waited, then 4000
    // loops of 250 ns for 1 ms more.
    EXPECT_EQ(clock.ElapsedNanoseconds(), 254'000'000u);
}

TEST(VirtualClock, TickCountWrapsAtTwoToThe32)
{
    plat::VirtualClock clock(0xFFFFFFF0u);
    const std::uint32_t start = clock.TickCount();
    // 0xFFFFFFF0 + 0x20 is 0x100000010, of which the low 32 bits, 0x10, remain.
    clock.Advance(0x20);
    EXPECT_EQ(clock.TickCount(), 0x10u);
    // Elapsed time by unsigned difference stays right across the wrap.
    EXPECT_EQ(static_cast<std::uint32_t>(clock.TickCount() - start), 0x20u);
}

TEST(VirtualClock, TickReadsCanMoveTimeSoPollingLoopsEnd)
{
    plat::VirtualClock clock;
    EXPECT_EQ(clock.TickCount(), clock.TickCount());
    clock.SetNanosecondsPerTickRead(1'000'000);
    const std::uint32_t start = clock.TickCount();
    int polls = 0;
    // Each read adds 1 ms, so the 110th read after start ends the loop and the body has run 109
    // times.
    while (clock.TickCount() - start < 110) {
        ++polls;
    }
    EXPECT_EQ(polls, 109);
}

TEST(VirtualClock, CalibrationAgainstTheTickCountSeesTheConfiguredLoopSpeed)
{
    plat::VirtualClock clock;
    EXPECT_EQ(clock.NanosecondsPerBusyLoop(), plat::VirtualClock::kDefaultNanosecondsPerBusyLoop);
    clock.SetNanosecondsPerBusyLoop(2000);
    const std::uint32_t before = clock.TickCount();
    clock.BusyWait(100'000);
    EXPECT_EQ(clock.TickCount() - before, 200u);  // 500 loops per millisecond
}

TEST(Clock, TestsRunOnAFreshVirtualClockAndInstallingNullRestoresTheRealOne)
{
    EXPECT_EQ(&plat::CurrentClock(), &TestClock());
    EXPECT_EQ(plat::CurrentClock().TickCount(), 0u);
    plat::CurrentClock().Sleep(100'000);  // 100 s pass without waiting
    EXPECT_EQ(TestClock().TickCount(), 100'000u);

    plat::InstallClock(nullptr);
    EXPECT_NE(dynamic_cast<plat::RealClock*>(&plat::CurrentClock()), nullptr);
}

TEST(RealClock, SleepMovesTheTickCountForward)
{
    plat::RealClock clock;
    const std::uint32_t before = clock.TickCount();
    clock.Sleep(20);
    clock.BusyWait(1000);
    // A lower bound only, because a real sleep may last longer than asked.
    EXPECT_GE(static_cast<std::uint32_t>(clock.TickCount() - before), 20u);
}

}  // namespace
