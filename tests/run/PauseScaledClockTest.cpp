// The clock of runs against the simulated instrument skips time in its sleeps only while the
// instrument is idle: while it waits for a processor, the engine's pauses and the silence they
// count pass in full.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/PauseScaledClock.h"

namespace {

TEST(PauseScaledClock, ASleepSkipsTimeOnlyWhileTheInstrumentIsIdle)
{
    struct Case {
        const char* name;
        double scale;
        std::uint32_t milliseconds;
        int busyChecks;  // the first checks that find the instrument busy
        std::uint64_t skippedMicroseconds;
    };
    const Case cases[] = {
        {"idle at 20x", 20.0, 20, 0, 19000},
        {"busy at 20x", 20.0, 20, 1000, 0},
        {"busy for the first slice, then idle", 20.0, 100, 1, 90250},
        {"real time", 1.0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int checks = 0;
        PauseScaledClock clock(c.scale, [&] { return checks++ < c.busyChecks; });
        const std::uint32_t before = clock.TickCount();
        clock.Sleep(c.milliseconds);
        EXPECT_EQ(clock.SkippedMicroseconds(), c.skippedMicroseconds);
        EXPECT_GE(clock.TickCount() - before, c.milliseconds - 2) << "the tick count moves on by the whole sleep";
    }
}

}  // namespace
