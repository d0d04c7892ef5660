#pragma once

#include <cstdint>

// The report choices of the repetitive runs, kept for the program run: "Peak Shape:" (0 "Default",
// 1 "Gausian", 2 "Diffusive", 3 "Sygmoidal") and "Data Type:" (0 "Original", 1 "Semi-derivative",
// 2 "derivative"); -1 is no choice.
extern std::int32_t g_repeatPeakShape;
extern std::int32_t g_repeatDataType;

void ResetSeriesGlobals();
