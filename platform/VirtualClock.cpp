/*
 * Simulates time with one nanosecond counter that sleeps, busy-waits and explicit advances push
 * forward without waiting. The tick count and the local time are both computed from that counter
 * when asked for, so they cannot drift apart.
 */
#include "platform/VirtualClock.h"

#include <chrono>

namespace plat {

namespace {
constexpr std::uint64_t kNanosecondsPerMillisecond = 1'000'000;
}

VirtualClock::VirtualClock(std::uint32_t startTick) : m_startTick(startTick) {}

std::uint32_t VirtualClock::TickCount()
{
    // fetch_add returns the value before the addition, so a read reports the time before its own
    // step: with 1,000,000 ns per read and a start tick of 0, successive reads give 0, 1, 2.
    const std::uint64_t elapsed = m_elapsedNanoseconds.fetch_add(m_nanosecondsPerTickRead.load());
    // Unsigned arithmetic wraps at 2^32 exactly as the original tick count did.
    return m_startTick + static_cast<std::uint32_t>(elapsed / kNanosecondsPerMillisecond);
}

void VirtualClock::Sleep(std::uint32_t milliseconds)
{
    Advance(milliseconds);
}

void VirtualClock::BusyWait(std::uint64_t loops)
{
    // With the default of 1000 ns per loop, 1000 loops advance the clock by 1 ms.
    AdvanceNanoseconds(loops * m_nanosecondsPerBusyLoop.load());
}

void VirtualClock::Advance(std::uint32_t milliseconds)
{
    // The constant is 64 bits wide, so the product cannot overflow even for the largest 32-bit
    // argument.
    AdvanceNanoseconds(milliseconds * kNanosecondsPerMillisecond);
}

void VirtualClock::AdvanceNanoseconds(std::uint64_t nanoseconds)
{
    m_elapsedNanoseconds.fetch_add(nanoseconds);
}

void VirtualClock::SetNanosecondsPerBusyLoop(std::uint64_t nanoseconds)
{
    m_nanosecondsPerBusyLoop.store(nanoseconds);
}

std::uint64_t VirtualClock::NanosecondsPerBusyLoop() const
{
    return m_nanosecondsPerBusyLoop.load();
}

void VirtualClock::SetNanosecondsPerTickRead(std::uint64_t nanoseconds)
{
    m_nanosecondsPerTickRead.store(nanoseconds);
}

std::uint64_t VirtualClock::ElapsedNanoseconds() const
{
    return m_elapsedNanoseconds.load();
}

// Whole seconds passed since SetLocalTime are added to the date set, the fraction being cut off:
// 31 December 1999 23:59:58 plus 3.5 s gives 1 January 2000 00:00:01.
LocalDateTime VirtualClock::LocalTime()
{
    using namespace std::chrono;
    const LocalDateTime& set = m_localTimeSet;
    const sys_days day = year_month_day{year{set.year}, month{static_cast<unsigned>(set.month)},
                                        std::chrono::day{static_cast<unsigned>(set.day)}};
    const auto passed = nanoseconds(m_elapsedNanoseconds.load() - m_localTimeSetAt);
    const auto then = day + hours{set.hour} + minutes{set.minute} + seconds{set.second} + duration_cast<seconds>(passed);
    const sys_days thenDay = floor<days>(then);
    const year_month_day date{thenDay};
    const hh_mm_ss clock{then - thenDay};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count())};
}

void VirtualClock::SetLocalTime(const LocalDateTime& now)
{
    m_localTimeSet = now;
    // Remembering the counter leaves the tick count and the elapsed time untouched by a new date.
    m_localTimeSetAt = m_elapsedNanoseconds.load();
}

}  // namespace plat
