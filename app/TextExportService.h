#pragma once

#include <cstdint>

// The service value of the text export's "Data Point Interval" (g_textPointInterval): the listing
// gives multi-potential steps by their step ends, and the Za D parameter set leaves their point
// budget out.
inline constexpr std::int32_t kStepEndsPointInterval = 3058;
