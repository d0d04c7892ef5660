#pragma once

#include <cstdint>

namespace plat {

// A calendar date and wall-clock time in the machine's time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

// Every tick count, sleep and busy-wait goes through the installed clock, so that tests run a
// 100 s scan in microseconds on a virtual clock.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32 like the original tick count.
    virtual std::uint32_t TickCount() = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
    // One pass of the calibrated busy-wait loop: spins `loops` iterations.
    virtual void BusyWait(std::uint64_t loops) = 0;
    // The local date and time now.
    virtual LocalDateTime LocalTime() = 0;
};

// The installed clock (the real one unless a test installed another).
Clock& CurrentClock();
// Installs a clock that the caller keeps alive; nullptr puts the real clock back.
void InstallClock(Clock* clock);

}  // namespace plat
