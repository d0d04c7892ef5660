#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The 145-word block of the step-table commands (81 sweep-step functions, 82 multi-step, 85 IPAD):
// for each of twelve segments its timer words, then twelve reading classes, sample counts, point
// counts, DAC codes and run flags, six sweep directions, the word 30 and the 30-word base block.
// IPAD reads the class and sample words of segments 1 and 2 as the high and low halves of its two
// ramp increments, and the point words of segments 0 to 3 as the ticks of its integration window.
struct StepTableBlock {
    static constexpr std::size_t kWords = 145;
    static constexpr int kSegments = 12;
    static constexpr int kSweeps = 6;

    std::array<double, kSegments> timerPeriod{};  // s
    std::array<std::uint16_t, kSegments> readingClass{};
    std::array<std::uint16_t, kSegments> samples{};
    std::array<std::uint16_t, kSegments> points{};
    std::array<std::uint16_t, kSegments> code{};
    std::array<bool, kSegments> runs{};
    std::array<bool, kSweeps> sweepUp{};

    // From the base block.
    int range = 0;                   // low four bits of the mode word
    double basePeriod = 0.0;         // s, the step timer of the base block
    double voltsPerIncrement = 0.0;  // the 32-bit increment as volts per timer tick
    int baseClass = 0;               // [178]
    std::uint64_t baseSamples = 1;   // [172] and [173], at least 1
    std::int64_t readingsPerSweepPoint = 0;  // [184]
    std::int64_t cycles = 0;                 // the segments word

    // The block of these words, or none when it is too short.
    static std::optional<StepTableBlock> Parse(const std::vector<std::uint16_t>& words);

    // Bytes of one reading of a reading class: 1 and 2 two bytes, 3 three, 4 four.
    static int ReadingBytes(int readingClass);
};
