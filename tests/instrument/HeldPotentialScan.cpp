/*
 * Simulates a constant-potential run by asking the cell model for the mean current of each timer
 * period and writing it as converter codes, low byte first. FromBlock checks the block before the
 * constructor reads it by index, and Produce then emits what has fallen due. The scan keeps a
 * reference to the cell, which must outlive it.
 */
#include "tests/instrument/HeldPotentialScan.h"

#include <algorithm>

#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/StepTimer.h"

namespace {
constexpr double kCollectionEfficiency = 0.5;
}  // namespace

std::unique_ptr<Scan> HeldPotentialScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    if (words.size() != kBlockWords) {
        return nullptr;
    }
    const AcquisitionMode* mode = FindAcquisitionMode(words[kAcquisitionMode]);
    if (mode == nullptr || mode->gainByte) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new HeldPotentialScan(words, *mode, cell));
}

// The two sample words form one 32-bit count, so low 1000 and high 1 give 66536. Modes that are
// not summed use 1, and a summed count of 0 is raised to 1.
HeldPotentialScan::HeldPotentialScan(const std::vector<std::uint16_t>& w, const AcquisitionMode& mode, CellModel& cell)
    : FixedLengthScan(w[kPointCount]),
      m_mode(mode),
      m_cell(cell),
      m_range(w[kModeWord] & 0x0f),
      m_samples(mode.summed ? std::max<std::uint64_t>(1, w[kSamplesLow] + 65536ull * w[kSamplesHigh]) : 1),
      m_period(StepTimerPeriod(w[kTimerReload], w[kTimerMode], w[kDividerLow], w[kDividerHigh])),
      m_volts(FrontEnd::DacVolts(w[kE1Code])),
      m_untilStopped(mode.summed)
{
    m_cell.Start(std::clamp(m_period / 4.0, 1e-6, 1e-3));
}

void HeldPotentialScan::AppendReading(double amperes, std::vector<std::uint8_t>& out) const
{
    // One code stands for all samples of the period, so the sum is a plain product.
    const std::uint64_t value = m_samples * FrontEnd::CurrentCode(amperes, m_range);
    for (int i = 0; i < m_mode.readingBytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void HeldPotentialScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    // `seconds` is the total time since the start, not an increment. With a 0.1 s period, a first
    // call at 0.35 gives three readings and the next call carries on with the fourth.
    while ((m_untilStopped || m_pointsSent < m_pointTotal) &&
           static_cast<double>(m_pointsSent + 1) * m_period <= seconds) {
        const double end = static_cast<double>(m_pointsSent + 1) * m_period;
        const double current = m_cell.MeanCurrent(m_volts, end - m_period, end);
        AppendReading(current, out);
        // The second channel follows the first with half the current and the opposite sign, so the
        // two readings fall on opposite sides of mid-scale.
        if (m_mode.mode >= 20) {
            AppendReading(-kCollectionEfficiency * current, out);
        }
        ++m_pointsSent;
    }
}
