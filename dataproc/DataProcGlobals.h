#pragma once

#include <array>

// Process-wide state of data processing.

// The last baseline-window proposal (From/To of five windows), kept for the program's lifetime:
// a proposal that repeats it leaves the user's own windows in place.
extern std::array<float, 10> g_lastBaselineProposal;

void ResetDataProcGlobals();
