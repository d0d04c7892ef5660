/*
 * Simulates pulse amperometry as one repeated cycle of potential levels. The three factories
 * differ in the Kind row they hand to Make; the constructor combines that row with the block into
 * level durations, volts and sample counts, and Produce sends a cycle's sums once the cycle has
 * fully elapsed. Progress is counted in cycles, not in readings.
 */
#include "tests/instrument/PulseAmperometryScan.h"

#include <algorithm>

#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/StepTimer.h"

namespace {
constexpr int kLevelCodes = 0;   // words 1-6: DAC codes of the levels
constexpr int kTimers = 8;       // words 9-32: reload, mode, divider low, divider high per level
constexpr int kFlagsAndCounts = 32;  // words 33-44: [158]..[169]
// The block carries no range word: the simulated front end reads these runs on 1e-4 A/V.
constexpr int kRange = 2;
}  // namespace

std::unique_ptr<Scan> PulseAmperometryScan::DpaFromBlock(const std::vector<std::uint16_t>& w, CellModel& cell)
{
    // Levels 1 and 2 are summed, with their counts at indices 34 and 36 (32 + 2 and 32 + 4). Array
    // entries beyond the levels and readings in use are padding.
    return Make(w, Kind{3, {1, 3, 3, 1, 1, 1}, 2, {1, 2, 0, 0}, {2, 4, 0, 0}}, cell);
}

std::unique_ptr<Scan> PulseAmperometryScan::DdpaFromBlock(const std::vector<std::uint16_t>& w, CellModel& cell)
{
    return Make(w, Kind{6, {1, 3, 3, 1, 3, 3}, 4, {1, 2, 4, 5}, {2, 4, 8, 10}}, cell);
}

std::unique_ptr<Scan> PulseAmperometryScan::TpaFromBlock(const std::vector<std::uint16_t>& w, CellModel& cell)
{
    return Make(w, Kind{3, {1, 1, 3, 1, 1, 1}, 1, {2, 0, 0, 0}, {4, 0, 0, 0}}, cell);
}

std::unique_ptr<Scan> PulseAmperometryScan::Make(const std::vector<std::uint16_t>& w, const Kind& kind, CellModel& cell)
{
    // The exact length keeps the fixed word offsets below in range.
    if (w.size() != kBlockWords) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new PulseAmperometryScan(w, kind, cell));
}

PulseAmperometryScan::PulseAmperometryScan(const std::vector<std::uint16_t>& w, const Kind& kind, CellModel& cell)
    : m_kind(kind), m_cell(cell)
{
    for (int k = 0; k < kind.levels; ++k) {
        const auto t = static_cast<std::size_t>(kTimers + 4 * k);
        const auto ku = static_cast<std::size_t>(k);
        // Level 2 has its timer at indices 16 to 19. With multiplier 3 a timer of 0.1 s makes a
        // level of 0.3 s.
        m_levelSeconds[ku] = StepTimerPeriod(w[t], w[t + 1], w[t + 2], w[t + 3]) * kind.timerMultiplier[ku];
        m_levelVolts[ku] = FrontEnd::DacVolts(w[static_cast<std::size_t>(kLevelCodes + k)]);
        m_cycleSeconds += m_levelSeconds[ku];
    }
    for (int r = 0; r < kind.readings; ++r) {
        const auto word = static_cast<std::size_t>(kFlagsAndCounts + kind.countWord[static_cast<std::size_t>(r)]);
        // Low word first: 34464 and 1 make 100000. A count of 0 is taken as 1.
        m_samples[static_cast<std::size_t>(r)] = std::max<std::uint64_t>(1, w[word] + 65536ull * w[word + 1]);
    }
    m_cell.Start(1e-3);
}

void PulseAmperometryScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    // A cycle of zero length would stay due for ever, so it produces nothing.
    while (m_cycleSeconds > 0.0 && static_cast<double>(m_cycles + 1) * m_cycleSeconds <= seconds) {
        const double start = static_cast<double>(m_cycles) * m_cycleSeconds;
        for (int r = 0; r < m_kind.readings; ++r) {
            const auto level = static_cast<std::size_t>(m_kind.readingLevel[static_cast<std::size_t>(r)]);
            double end = start;
            for (std::size_t k = 0; k <= level; ++k) {
                end += m_levelSeconds[k];
            }
            // The summed levels all have multiplier 3, so a third of the level is exactly its
            // timer period.
            const double current = m_cell.MeanCurrent(m_levelVolts[level], end - m_levelSeconds[level] / 3.0, end);
            // The sum is the sample count times the code of one mean current, not a sum of
            // separate conversions.
            const std::uint64_t value =
                m_samples[static_cast<std::size_t>(r)] * FrontEnd::CurrentCode(current, kRange);
            for (int i = 0; i < 5; ++i) {
                out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
            }
        }
        ++m_cycles;
    }
}
