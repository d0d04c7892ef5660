#pragma once

#include <atomic>
#include <cstdint>

#include "platform/Clock.h"

namespace plat {

// A clock for tests: sleeps and busy-waits advance its time at once, so long scans and time-outs
// run in microseconds and always the same way. Time only moves when someone sleeps, busy-waits,
// advances it, or (when asked for) reads the tick count.
class VirtualClock : public Clock {
public:
    // One busy-wait loop takes 1 us by default: the 1000 loops per millisecond that callers assume
    // before they calibrate.
    static constexpr std::uint64_t kDefaultNanosecondsPerBusyLoop = 1000;

    // Starts at the given tick count; a start near 2^32 lets tests cross the wrap-around.
    explicit VirtualClock(std::uint32_t startTick = 0);

    std::uint32_t TickCount() override;
    void Sleep(std::uint32_t milliseconds) override;
    void BusyWait(std::uint64_t loops) override;
    // The local time set last (1 January 1970, midnight, at first) plus the time passed since.
    LocalDateTime LocalTime() override;
    void SetLocalTime(const LocalDateTime& now);

    void Advance(std::uint32_t milliseconds);
    void AdvanceNanoseconds(std::uint64_t nanoseconds);

    void SetNanosecondsPerBusyLoop(std::uint64_t nanoseconds);
    std::uint64_t NanosecondsPerBusyLoop() const;

    // A loop that only polls the tick count never ends on a clock that stands still; such code
    // can be tested with every read moving time on by this much (0, the default: reads are free).
    void SetNanosecondsPerTickRead(std::uint64_t nanoseconds);

    // Time passed since construction, however it passed.
    std::uint64_t ElapsedNanoseconds() const;

private:
    std::uint32_t m_startTick;
    std::atomic<std::uint64_t> m_elapsedNanoseconds{0};
    std::atomic<std::uint64_t> m_nanosecondsPerBusyLoop{kDefaultNanosecondsPerBusyLoop};
    std::atomic<std::uint64_t> m_nanosecondsPerTickRead{0};
    LocalDateTime m_localTimeSet;
    std::uint64_t m_localTimeSetAt = 0;  // elapsed nanoseconds when it was set
};

}  // namespace plat
