/*
 * Turns a parsed step table into a timed stream of current readings. The constructor lays the
 * steps out as cumulative point ends; Produce maps each due point through StepOf to a DAC code,
 * asks the cell for the mean current at the end of the period and appends one reading.
 */
#include "tests/instrument/MultiStepScan.h"

#include <algorithm>

#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/Readings.h"

namespace {
constexpr double kSampleSeconds = 3e-6;
}  // namespace

std::unique_ptr<Scan> MultiStepScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    const std::optional<StepTableBlock> block = StepTableBlock::Parse(words);
    // With a period of zero Produce would find the whole run due at once.
    if (!block || block->basePeriod <= 0.0) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new MultiStepScan(*block, cell));
}

MultiStepScan::MultiStepScan(const StepTableBlock& block, CellModel& cell)
    : m_block(block),
      m_cell(cell),
      m_bytes(StepTableBlock::ReadingBytes(block.baseClass)),
      m_samples(block.baseClass >= 3 ? block.baseSamples : 1)
{
    m_window = std::min(static_cast<double>(m_samples) * kSampleSeconds, m_block.basePeriod);
    std::int64_t end = 0;
    for (std::size_t s = 0; s < m_stepEnds.size(); ++s) {
        // A step that does not run adds no points, so its end equals the one before and StepOf
        // passes over it.
        end += m_block.runs[s] ? m_block.points[s] : 0;
        m_stepEnds[s] = end;
    }
    m_pointTotal = end * m_block.cycles;
    m_cell.Start(std::clamp(m_block.basePeriod / 4.0, 1e-6, 1e-3));
}

int MultiStepScan::StepOf(std::int64_t index) const
{
    // Points 3, skipped, 2 give ends 3, 3, 5: index 3 finds step 2 and index 5 wraps to step 0. If
    // no step runs the divisor is 0, but the point total is then 0 too and Produce does not call
    // this.
    const std::int64_t inCycle = index % m_stepEnds.back();
    const auto step = std::upper_bound(m_stepEnds.begin(), m_stepEnds.end(), inCycle);
    return static_cast<int>(step - m_stepEnds.begin());
}

void MultiStepScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    while (m_pointsSent < m_pointTotal &&
           static_cast<double>(m_pointsSent + 1) * m_block.basePeriod <= seconds) {
        const double end = static_cast<double>(m_pointsSent + 1) * m_block.basePeriod;
        const double volts = FrontEnd::DacVolts(m_block.code[static_cast<std::size_t>(StepOf(m_pointsSent))]);
        const double current = m_cell.MeanCurrent(volts, end - m_window, end);
        Readings::AppendCurrent(out, current, m_block.range, m_samples, m_bytes);
        ++m_pointsSent;
    }
}
