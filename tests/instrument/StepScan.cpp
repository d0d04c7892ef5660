/*
 * Generates the readings of a two-level step run, either currents from the cell model or a
 * drifting potential. The two public factories differ only in the input they select and share one
 * block check. Produce makes each point that is due and sends it straight out or, in a buffered
 * run, into a stash that is released whole at the end.
 */
#include "tests/instrument/StepScan.h"

#include <algorithm>

#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/StepTimer.h"

namespace {
constexpr double kSampleSeconds = 3e-6;
constexpr double kCollectionEfficiency = 0.5;
}  // namespace

std::unique_ptr<Scan> StepScan::CurrentFromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    return FromBlock(words, cell, false);
}

std::unique_ptr<Scan> StepScan::PotentialFromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    return FromBlock(words, cell, true);
}

std::unique_ptr<Scan> StepScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell, bool potential)
{
    if (words.size() != kBlockWords) {
        return nullptr;
    }
    const AcquisitionMode* mode = FindAcquisitionMode(words[kAcquisitionMode]);
    if (mode == nullptr || mode->gainByte) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new StepScan(words, *mode, cell, potential));
}

// A buffered mode that is polled on a fast link streams instead when the block's fast-link word is
// 1.
StepScan::StepScan(const std::vector<std::uint16_t>& w, const AcquisitionMode& mode, CellModel& cell, bool potential)
    : m_mode(mode),
      m_cell(cell),
      m_potentialInput(potential),
      m_buffered(mode.buffered && !(mode.polledOnFastLink && w[kFastLink] == 1)),
      m_twoChannels(mode.mode >= 20),
      m_range(w[kModeWord] & 0x0f),
      // The samples word of this block is N itself (the sweep block's is N / 10).
      m_samples(mode.summed ? std::max<std::uint64_t>(1, w[kSamplesLow] + 65536ull * w[kSamplesHigh]) : 1),
      m_period(StepTimerPeriod(w[kTimerReload], w[kTimerMode], w[kDividerLow], w[kDividerHigh])),
      m_window(mode.summed ? static_cast<double>(m_samples) * kSampleSeconds : 0.0),
      m_pointTotal(w[kPointCount]),
      m_pointsPerStep(std::max<int>(w[kPointsPerStep], 1)),
      m_codes{w[kFirstCode], w[kSecondCode]}
{
    // Keeps the averaging within its own point: 1000 samples span 3 ms, which a 2 ms period cuts
    // to 2 ms.
    m_window = std::min(m_window, m_period);
    m_cell.Start(std::clamp(m_period / 4.0, 1e-6, 1e-3));
}

bool StepScan::Finished() const
{
    // A buffered run is not over when its last point is made, only once the stash has been handed
    // over.
    return m_pointsMade >= m_pointTotal && m_stash.empty();
}

void StepScan::AppendReading(std::uint32_t code, std::vector<std::uint8_t>& out) const
{
    // The sum of equal samples goes out low byte first: 10 samples of code 30000 make 300000, sent
    // in three bytes as E0 93 04.
    const std::uint64_t value = m_samples * code;
    for (int i = 0; i < m_mode.readingBytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void StepScan::AppendPoint(std::vector<std::uint8_t>& out)
{
    const double end = static_cast<double>(m_pointsMade + 1) * m_period;
    if (m_potentialInput) {
        AppendReading(FrontEnd::AdcCode(kRestPotential + kDriftVoltsPerSecond * end), out);
        return;
    }
    // Integer division groups the points: at 100 per step, points 0 to 99 use the first code, 100
    // to 199 the second, and 200 returns to the first.
    const std::int64_t step = m_pointsMade / m_pointsPerStep;
    const double volts = FrontEnd::DacVolts(m_codes[step % 2]);
    const double current = m_cell.MeanCurrent(volts, end - m_window, end);
    AppendReading(FrontEnd::CurrentCode(current, m_range), out);
    if (m_twoChannels) {
        AppendReading(FrontEnd::CurrentCode(-kCollectionEfficiency * current, m_range), out);
    }
}

void StepScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    while (m_pointsMade < m_pointTotal && static_cast<double>(m_pointsMade + 1) * m_period <= seconds) {
        AppendPoint(m_buffered ? m_stash : out);
        ++m_pointsMade;
        if (!m_buffered) {
            ++m_pointsSent;
        }
    }
    // Clearing the stash lets Finished become true and keeps a later call from sending it again;
    // m_pointsSent jumps from 0 to the total here.
    if (m_buffered && m_pointsMade >= m_pointTotal && !m_stash.empty()) {
        out.insert(out.end(), m_stash.begin(), m_stash.end());
        m_stash.clear();
        m_pointsSent = m_pointsMade;
    }
}
