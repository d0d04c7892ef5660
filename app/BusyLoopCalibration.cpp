#include "app/BusyLoopCalibration.h"

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "platform/Clock.h"
#include "platform/Saturate.h"

namespace {

// Count tick reads for 100 ms, then time ten times that many empty loops.
constexpr std::uint32_t kCalibrationWindowMs = 100;
constexpr std::uint32_t kMaxCalibrationReads = 10'000'000;

void CalibrateBusyLoop()
{
    plat::Clock& clock = plat::CurrentClock();
    const std::uint32_t t0 = clock.TickCount();
    std::uint32_t reads = 0;
    // Elapsed time rather than "below t0 + 100": the window must survive the tick count wrapping.
    while (reads < kMaxCalibrationReads && clock.TickCount() - t0 < kCalibrationWindowMs) {
        ++reads;
    }
    const std::uint64_t loops = 10ull * reads;
    const std::uint32_t t1 = clock.TickCount();
    clock.BusyWait(loops);
    const std::uint32_t t2 = clock.TickCount();
    // A tick count that did not move counts as one millisecond.
    const std::uint32_t elapsed = std::max<std::uint32_t>(t2 - t1, 1);
    g_loopsPerMs = std::max(1, plat::SaturateToInt(std::trunc(static_cast<double>(loops) / elapsed)));
}

}  // namespace

void CalibrateBusyLoopOnce()
{
    if (g_loopsCalibrated == 0) {
        g_loopsCalibrated = 1;
        CalibrateBusyLoop();
    }
}
