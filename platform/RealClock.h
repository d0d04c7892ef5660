#pragma once

#include "platform/Clock.h"

namespace plat {

// The machine's monotonic clock; the tick count wraps at 2^32 ms as the original's did.
class RealClock : public Clock {
public:
    std::uint32_t TickCount() override;
    void Sleep(std::uint32_t milliseconds) override;
    void BusyWait(std::uint64_t loops) override;
    LocalDateTime LocalTime() override;
};

}  // namespace plat
