#pragma once

// The clock of runs against the simulated instrument: real time, except that a sleep lasts
// 1/scale of its length while the tick count moves on by the whole length. The engine's fixed
// pauses and polling waits (and the silence it counts out in them) shrink as the instrument's
// scan does under its time scale, while every wait for a byte keeps its real length. A sleep
// passes in slices, and a slice in which the instrument waits for a processor (a loaded machine)
// passes in full: the engine then counts only silence the instrument could have filled.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>

#include "link/LinkGlobals.h"
#include "platform/RealClock.h"
#include "tests/support/InstrumentPacedPort.h"

class PauseScaledClock : public plat::Clock {
public:
    // Whether the instrument has work before it now.
    using InstrumentBusy = std::function<bool()>;

    // The instrument behind the one port, when it is the simulated instrument's paced line.
    static bool InstrumentOnTheLineBusy()
    {
        const auto* line = dynamic_cast<const InstrumentPacedPort*>(g_hComPort);
        return line != nullptr && line->InstrumentBusy();
    }

    explicit PauseScaledClock(double scale = 1.0, InstrumentBusy busy = &InstrumentOnTheLineBusy)
        : m_busy(std::move(busy))
    {
        SetScale(scale);
    }

    // Sleeps shrink at most this much: the silence after which the engine gives the instrument up
    // (15 s) still lasts 750 ms of real time while the instrument keeps its pace.
    static constexpr double kMostScale = 20.0;
    // The real length of a slice of a sleep.
    static constexpr std::uint64_t kSliceMicroseconds = 5000;

    // Sleeps from now on last 1/scale of their length (1: real time), scale up to kMostScale.
    void SetScale(double scale) { m_scale = std::clamp(scale, 1.0, kMostScale); }

    std::uint32_t TickCount() override
    {
        return m_real.TickCount() + static_cast<std::uint32_t>(m_skippedMicroseconds / 1000);
    }

    void Sleep(std::uint32_t milliseconds) override
    {
        for (std::uint64_t left = std::uint64_t{milliseconds} * 1000; left > 0;) {
            const double scale = m_scale > 1.0 && m_busy() ? 1.0 : m_scale;
            const auto counted = std::min<std::uint64_t>(
                left, static_cast<std::uint64_t>(static_cast<double>(kSliceMicroseconds) * scale));
            const auto real = static_cast<std::uint64_t>(static_cast<double>(counted) / scale);
            std::this_thread::sleep_for(std::chrono::microseconds(real));
            m_skippedMicroseconds += counted - real;
            left -= counted;
        }
    }

    // The time that sleeps have skipped so far, in microseconds.
    std::uint64_t SkippedMicroseconds() const { return m_skippedMicroseconds; }

    void BusyWait(std::uint64_t loops) override { m_real.BusyWait(loops); }
    plat::LocalDateTime LocalTime() override { return m_real.LocalTime(); }

private:
    plat::RealClock m_real;
    InstrumentBusy m_busy;
    double m_scale = 1.0;
    std::uint64_t m_skippedMicroseconds = 0;
};
