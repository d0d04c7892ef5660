/*
 * Turns the word block of a step-table command into a StepTableBlock of per-segment values plus
 * the base block's settings. Parse refuses a wrong size, then reads each group at its fixed
 * offset, leaving unit conversions to BlockWords. ReadingBytes gives a scan the byte width for a
 * class Parse has stored.
 */
#include "tests/instrument/StepTableBlock.h"

#include "tests/instrument/BlockWords.h"

namespace {

// Where each group of the block starts.
constexpr std::size_t kTimers = 0;  // four words per segment
constexpr std::size_t kClasses = 48;
constexpr std::size_t kSamples = 60;
constexpr std::size_t kPoints = 72;
constexpr std::size_t kCodes = 84;
constexpr std::size_t kRuns = 96;
constexpr std::size_t kSweepUp = 108;
// The six directions end at word 113 and word 114 holds the 30, so the base block fills 115 to
// 144.
constexpr std::size_t kBase = 115;  // after the word 30

// Positions in the base block.
constexpr std::size_t kIncrementLow = 2;
constexpr std::size_t kIncrementHigh = 3;
constexpr std::size_t kModeWord = 6;
constexpr std::size_t kTimer = 7;
constexpr std::size_t kClass = 14;
constexpr std::size_t kSamplesLow = 16;
constexpr std::size_t kSamplesHigh = 17;
constexpr std::size_t kCycles = 19;
constexpr std::size_t kReadingsPerSweepPoint = 23;

}  // namespace

std::optional<StepTableBlock> StepTableBlock::Parse(const std::vector<std::uint16_t>& w)
{
    // An exact match keeps the fixed offsets below inside the vector; a longer block is refused as
    // well.
    if (w.size() != kWords) {
        return std::nullopt;
    }
    StepTableBlock block;
    for (std::size_t s = 0; s < kSegments; ++s) {
        // Segment 11 has its timer words at 44 to 47, right before the classes.
        block.timerPeriod[s] = BlockWords::TimerAt(w, kTimers + 4 * s);
        block.readingClass[s] = w[kClasses + s];
        block.samples[s] = w[kSamples + s];
        block.points[s] = w[kPoints + s];
        block.code[s] = w[kCodes + s];
        block.runs[s] = w[kRuns + s] != 0;
    }
    for (std::size_t k = 0; k < kSweeps; ++k) {
        block.sweepUp[k] = w[kSweepUp + k] != 0;
    }
    const auto base = [&w](std::size_t at) { return w[kBase + at]; };
    block.range = base(kModeWord) & 0x0f;
    block.basePeriod = BlockWords::TimerAt(w, kBase + kTimer);
    block.voltsPerIncrement = BlockWords::IncrementVolts(base(kIncrementLow), base(kIncrementHigh));
    block.baseClass = base(kClass);
    block.baseSamples = BlockWords::Samples(base(kSamplesLow), base(kSamplesHigh));
    block.readingsPerSweepPoint = base(kReadingsPerSweepPoint);
    block.cycles = base(kCycles);
    return block;
}

int StepTableBlock::ReadingBytes(int readingClass)
{
    // Class 0 also gives two bytes; above 2 the class number is itself the width.
    return readingClass <= 2 ? 2 : readingClass;
}
