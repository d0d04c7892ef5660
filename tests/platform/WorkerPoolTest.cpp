#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/WorkerPool.h"

// Every part runs once per call, on however many threads, for call after call.
TEST(WorkerPool, EveryPartRunsOncePerCall)
{
    plat::WorkerPool pool(3);
    EXPECT_EQ(pool.Threads(), 4u);
    for (std::int64_t parts : {1, 2, 7, 64, 1000}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
        pool.Run(parts, [&](std::int64_t i) { ++runs[static_cast<std::size_t>(i)]; });
        for (std::int64_t i = 0; i < parts; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << parts << " " << i;
    }
    pool.Run(0, [](std::int64_t) { FAIL() << "no part to run"; });
}

// A part that throws does not end the call early: the others still run and the call reports it
// once they all have; the pool serves the next call.
TEST(WorkerPool, AThrowingPartIsReportedAfterEveryPartHasEnded)
{
    plat::WorkerPool pool(3);
    std::atomic<int> ended{0};
    EXPECT_THROW(pool.Run(40,
                          [&](std::int64_t i) {
                              if (i == 5) throw std::bad_alloc();
                              ++ended;
                          }),
                 std::bad_alloc);
    EXPECT_EQ(ended.load(), 39);
    std::atomic<int> next{0};
    pool.Run(10, [&](std::int64_t) { ++next; });
    EXPECT_EQ(next.load(), 10);
}
