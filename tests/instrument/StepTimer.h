#pragma once

#include <cstdint>

// The instrument's step timer: a 20 MHz clock counted from the reload word up to 65536, through
// the prescaler of 12 in modes 1 and 3 and the second divider of modes 2 and 3.
double StepTimerPeriod(std::uint16_t reload, std::uint16_t mode, std::uint16_t dividerLow, std::uint16_t dividerHigh);
