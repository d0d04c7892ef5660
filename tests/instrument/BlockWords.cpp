/*
 * Joins 16-bit block words into volts, timer periods and sample counts.
 */
#include "tests/instrument/BlockWords.h"

#include <algorithm>

#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/StepTimer.h"

namespace BlockWords {

double IncrementVolts(std::uint16_t low, std::uint16_t high)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16);
    // The sign is read only after joining: low 0x8000 with high 0xFFFF is -32768, half a code
    // downwards.
    const auto code = static_cast<std::int32_t>(bits);
    return static_cast<double>(code) / 65536.0 * FrontEnd::kDacVoltsPerCode;
}

double TimerAt(const std::vector<std::uint16_t>& words, std::size_t first)
{
    // at() throws if the block ends before the fourth word.
    return StepTimerPeriod(words.at(first), words.at(first + 1), words.at(first + 2), words.at(first + 3));
}

std::uint64_t Samples(std::uint16_t low, std::uint16_t high)
{
    return std::max<std::uint64_t>(1, low + 65536ull * high);
}

}  // namespace BlockWords
