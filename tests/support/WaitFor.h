#pragma once

// Waiting in real time for what another thread or process brings about: the port's reader, the
// simulated instrument, the system's queues.

#include <chrono>
#include <functional>
#include <thread>

// Polls `done` until it holds or `limit` has passed; whether it held.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
