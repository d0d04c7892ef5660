#include "platform/RealClock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace plat {

std::uint32_t RealClock::TickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::uint32_t>(milliseconds);
}

void RealClock::Sleep(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void RealClock::BusyWait(std::uint64_t loops)
{
    // volatile keeps the optimiser from deleting the loop that callers calibrated.
    volatile std::uint64_t counter = 0;
    for (std::uint64_t i = 0; i < loops; ++i) {
        counter = counter + 1;
    }
}

LocalDateTime RealClock::LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace plat
