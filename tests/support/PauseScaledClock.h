#pragma once

// The clock of runs against the simulated instrument: real time, except that a sleep lasts
// 1/scale of its length while the tick count moves on by the whole length. The engine's fixed
// pauses and polling waits (and the silence it counts out in them) shrink as the instrument's
// scan does under its time scale, while every wait for a byte keeps its real length.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/RealClock.h"

class PauseScaledClock : public plat::Clock {
public:
    explicit PauseScaledClock(double scale = 1.0) { SetScale(scale); }

    // Sleeps shrink at most this much: the silence after which the engine gives the instrument up
    // (15 s) still lasts 750 ms of real time, which no busy machine's hiccup reaches.
    static constexpr double kMostScale = 20.0;

    // Sleeps from now on last 1/scale of their length (1: real time), scale up to kMostScale.
    void SetScale(double scale) { m_scale = std::clamp(scale, 1.0, kMostScale); }

    std::uint32_t TickCount() override
    {
        return m_real.TickCount() + static_cast<std::uint32_t>(m_skippedMicroseconds / 1000);
    }

    void Sleep(std::uint32_t milliseconds) override
    {
        const auto real = static_cast<std::uint64_t>(static_cast<double>(milliseconds) * 1000.0 / m_scale);
        std::this_thread::sleep_for(std::chrono::microseconds(real));
        m_skippedMicroseconds += std::uint64_t{milliseconds} * 1000 - real;
    }

    void BusyWait(std::uint64_t loops) override { m_real.BusyWait(loops); }
    plat::LocalDateTime LocalTime() override { return m_real.LocalTime(); }

private:
    plat::RealClock m_real;
    double m_scale = 1.0;
    std::uint64_t m_skippedMicroseconds = 0;
};
