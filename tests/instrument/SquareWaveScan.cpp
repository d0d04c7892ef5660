/*
 * Turns a command block into a square-wave run and emits each point once its two half periods have
 * passed. FromBlock checks the block and builds the scan; Produce then compares the caller's
 * elapsed seconds with the point index and has AppendPoint measure both halves. The point counter
 * sets the measuring times and the stored reverse level sets the potentials, so points must be
 * made in order.
 */
#include "tests/instrument/SquareWaveScan.h"

#include <algorithm>

#include "tests/instrument/BlockWords.h"
#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/Readings.h"

namespace {

constexpr double kSampleSeconds = 3e-6;

}  // namespace

std::unique_ptr<Scan> SquareWaveScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    // The size check comes first because the later lookups index the words directly.
    if (words.size() != kBlockWords) {
        return nullptr;
    }
    const AcquisitionMode* mode = FindAcquisitionMode(words[kReadingClass]);
    if (mode == nullptr || mode->gainByte) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new SquareWaveScan(words, *mode, cell));
}

SquareWaveScan::SquareWaveScan(const std::vector<std::uint16_t>& w, const AcquisitionMode& mode, CellModel& cell)
    : FixedLengthScan(w[kPointCount]),
      m_mode(mode),
      m_cell(cell),
      m_twoChannels(mode.mode >= 20),
      m_range(w[kModeWord] & 0x0f),
      m_samples(mode.summed ? BlockWords::Samples(w[kSamplesLow], w[kSamplesHigh]) : 1),
      m_halfPeriod(BlockWords::TimerAt(w, kTimerReload)),
      m_window(std::min(static_cast<double>(m_samples) * kSampleSeconds, m_halfPeriod)),
      m_reverseVolts(FrontEnd::DacVolts(w[kE1Code])),
      m_forwardVolts(BlockWords::IncrementVolts(w[kForwardLow], w[kForwardHigh])),
      m_returnVolts(BlockWords::IncrementVolts(w[kReturnLow], w[kReturnHigh]))
{
    // A twentieth of the averaging window, held to 10 us..1 ms; a single 3 us sample therefore
    // passes 10 us.
    m_cell.Start(std::clamp(m_window / 20.0, 1e-5, 1e-3));
}

void SquareWaveScan::AppendReadings(double current1, std::vector<std::uint8_t>& out) const
{
    Readings::AppendCurrent(out, current1, m_range, m_samples, m_mode.readingBytes);
    if (m_twoChannels) {
        Readings::AppendCurrent(out, Readings::CollectorCurrent(current1), m_range, m_samples, m_mode.readingBytes);
    }
}

void SquareWaveScan::AppendPoint(std::vector<std::uint8_t>& out)
{
    // Times come from the index, not a running sum: point 0 has its reverse half end at one half
    // period and its forward half at two.
    const double reverseEnd = static_cast<double>(2 * m_pointsSent + 1) * m_halfPeriod;
    const double forwardEnd = reverseEnd + m_halfPeriod;
    const double reverse = m_cell.MeanCurrent(m_reverseVolts, reverseEnd - m_window, reverseEnd);
    const double forward = m_cell.MeanCurrent(m_reverseVolts + m_forwardVolts, forwardEnd - m_window, forwardEnd);
    AppendReadings(forward, out);
    AppendReadings(reverse, out);
    // Both increments are signed: +0.050 V forward and -0.046 V return raise the next reverse
    // level by 0.004 V.
    m_reverseVolts += m_forwardVolts + m_returnVolts;
}

void SquareWaveScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    while (!Finished() && static_cast<double>(2 * m_pointsSent + 2) * m_halfPeriod <= seconds) {
        AppendPoint(out);
        ++m_pointsSent;
    }
}
