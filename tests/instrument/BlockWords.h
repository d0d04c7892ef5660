#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Reading the words of a run command's parameter block as the simulated instrument uses them.
namespace BlockWords {

// A 16.16 fixed-point increment of DAC codes, negative in two's complement, in volts.
double IncrementVolts(std::uint16_t low, std::uint16_t high);
// The step-timer period of the four words from `first` on (reload, mode, divider low and high).
double TimerAt(const std::vector<std::uint16_t>& words, std::size_t first);
// A sample count split into a low and a high word; at least 1.
std::uint64_t Samples(std::uint16_t low, std::uint16_t high);

}  // namespace BlockWords
