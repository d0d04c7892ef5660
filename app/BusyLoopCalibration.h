#pragma once

#include <cstdint>

// The busy-wait loops per millisecond of this machine (g_loopsPerMs), measured on the first call
// of the process: only the firmware download's byte pacing needs them, so a start of the program
// does not spend the measurement's 110 ms.
std::int32_t CalibratedLoopsPerMs();
