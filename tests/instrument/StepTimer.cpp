/*
 * Computes the step timer's period in seconds from its reload, mode and divider words.
 */
#include "tests/instrument/StepTimer.h"

#include <algorithm>

namespace {
constexpr double kTimerClockHz = 20000000.0;
constexpr double kPrescaler = 12.0;
}  // namespace

double StepTimerPeriod(std::uint16_t reload, std::uint16_t mode, std::uint16_t dividerLow, std::uint16_t dividerHigh)
{
    // Reload 45536 leaves 20000 counts, 1 ms in mode 0.
    const double count = 65536.0 - reload;
    const double prescaler = mode == 1 || mode == 3 ? kPrescaler : 1.0;
    const double divider = mode >= 2 ? dividerLow + 65536.0 * dividerHigh : 1.0;
    // A zero divider counts as 1, keeping the period positive.
    return count * prescaler * std::max(divider, 1.0) / kTimerClockHz;
}
