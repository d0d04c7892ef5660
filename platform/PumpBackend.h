#pragma once

#include <cstdint>

namespace plat {

// What a toolkit adds to the message pump. Without a backend the pump runs only its own posted
// tasks and timers, which is all a headless run needs.
class PumpBackend {
public:
    virtual ~PumpBackend() = default;
    // Handles the toolkit's own pending events (input, window system) without blocking.
    virtual void ProcessToolkitEvents() = 0;
    // Blocks until a toolkit event arrives, Wake() is called, or the time is up.
    virtual void WaitForEvents(std::uint32_t maxMilliseconds) = 0;
    // Called after every Post(), possibly from another thread, so that a waiting loop wakes up.
    virtual void Wake() = 0;
};

}  // namespace plat
