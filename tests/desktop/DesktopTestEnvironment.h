#pragma once

// What the real-window tests allow for the build they run in. The sanitizers check every access
// of the program's own code, so each step the user waits for takes longer (the thread sanitizer
// the most); this one factor carries every such allowance. The simulated instrument keeps its
// real speed in every build, as the program must meet the real one; only the reverse-scan tests run
// it this many times slower under the thread sanitizer, with the same exact checks.

#include <chrono>

#if defined(__SANITIZE_THREAD__)
inline constexpr int kBuildSlowdown = 4;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int kBuildSlowdown = 2;
#else
inline constexpr int kBuildSlowdown = 1;
#endif

// How long a step of the user's session waits for the screen before the session gives up:
// generous, for a loaded machine.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::milliseconds(60000) * kBuildSlowdown;
