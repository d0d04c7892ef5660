/*
 * Measures one point at a time around a held potential, driven by host bytes and by the time
 * passed in. FromBlock checks the block before the constructor reads it, HostByte moves the phase
 * and notes the start time, and Produce emits the sums once the measurement's duration has passed.
 * Measuring is entered only through HostByte and left only through Produce, so bytes arriving in
 * between are dropped.
 */
#include "tests/instrument/AcVoltammetryScan.h"

#include <algorithm>
#include <array>

#include "tests/instrument/BlockWords.h"
#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/Readings.h"

namespace {

constexpr int kHighestRange = 8;

}  // namespace

std::unique_ptr<Scan> AcVoltammetryScan::FromBlock(const std::vector<std::uint16_t>& words,
                                                   const ExcitationTable& table, CellModel& cell)
{
    // The constructor indexes the words unchecked, so the size has to be tested first.
    if (words.size() != kBlockWords) {
        return nullptr;
    }
    const std::size_t n = words[kSamplesPerCycle];
    const std::size_t half = words[kHalfSamples];
    // A zero half would make the modulus in AppendMeasurement zero, and a table shorter than the
    // cycle would be read past its last sample.
    if (n == 0 || half == 0 || table.Size() < n || words[kCycles] == 0) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new AcVoltammetryScan(words, table, cell));
}

// m_range is initialised from m_autoGain, so m_autoGain must stay declared before it in the class.
AcVoltammetryScan::AcVoltammetryScan(const std::vector<std::uint16_t>& w, const ExcitationTable& table,
                                     CellModel& cell)
    : m_cell(cell),
      m_volts(FrontEnd::DacVolts(w[kE1Code])),
      m_step(BlockWords::IncrementVolts(w[kStepLow], w[kStepHigh])),
      m_samplePeriod(BlockWords::TimerAt(w, kTimerReload)),
      m_samplesPerCycle(w[kSamplesPerCycle]),
      m_halfSamples(w[kHalfSamples]),
      m_quadratureShift(w[kQuadratureShift]),
      m_cycles(w[kCycles]),
      m_autoGain(w[kAutoGain] == 1),
      m_range(m_autoGain ? kAutoGainStartRange : w[kModeWord] & 0x0f),
      m_pointTotal(w[kPointCount])
{
    for (std::size_t k = 0; k < m_samplesPerCycle; ++k) {
        m_excitation.push_back(table.Volts(k));
    }
    m_cell.Start(m_samplePeriod);
}

void AcVoltammetryScan::StartMeasurement(double seconds)
{
    m_measureStart = seconds;
    m_phase = Phase::Measuring;
}

void AcVoltammetryScan::HostByte(std::uint8_t byte, double seconds)
{
    switch (m_phase) {
    case Phase::AwaitTrigger:
        if (byte == 0) {
            // Stepping comes before measuring, so the first point lies at E1 plus one step. A
            // repeat skips this branch and stays on the same potential.
            m_volts += m_step;
            m_repeat = false;
            StartMeasurement(seconds);
        }
        break;
    case Phase::AwaitVerdict:
        if (byte == 1) {
            m_phase = Phase::AwaitTrigger;
        } else if (byte == 0) {
            m_phase = Phase::AwaitRange;
        }
        break;
    case Phase::AwaitRange:
        m_range = std::min<int>(byte, kHighestRange);
        m_repeat = true;
        StartMeasurement(seconds);
        break;
    case Phase::Measuring:
        break;
    }
}

void AcVoltammetryScan::AppendMeasurement(std::vector<std::uint8_t>& out)
{
    // In phase positive, in phase negative, quadrature positive, quadrature negative.
    std::array<std::uint64_t, 4> sums{};
    std::uint32_t lowest = 65535;
    std::uint32_t highest = 0;
    const std::size_t period = 2 * m_halfSamples;
    double t = m_measureStart;
    for (std::int64_t cycle = 0; cycle < m_cycles; ++cycle) {
        for (std::size_t k = 0; k < m_samplesPerCycle; ++k) {
            // The samples are computed in one go afterwards, but each averages over its own
            // window, and the windows follow one another without gaps.
            const double current = m_cell.MeanCurrent(m_volts + m_excitation[k], t, t + m_samplePeriod);
            t += m_samplePeriod;
            const std::uint32_t code = FrontEnd::CurrentCode(current, m_range);
            sums[k % period < m_halfSamples ? 0 : 1] += code;
            // With 4 half samples and a shift of 2 the period is 8: samples 0 to 3 add to sum 0
            // and 4 to 7 to sum 1, while 0, 1, 6 and 7 add to sum 2 and 2 to 5 to sum 3.
            sums[(k + m_quadratureShift) % period < m_halfSamples ? 2 : 3] += code;
            lowest = std::min(lowest, code);
            highest = std::max(highest, code);
        }
    }
    for (const std::uint64_t sum : sums) {
        Readings::AppendLittleEndian(out, sum, 4);
    }
    Readings::AppendLittleEndian(out, lowest, 2);
    Readings::AppendLittleEndian(out, highest, 2);
}

void AcVoltammetryScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    const double duration = static_cast<double>(m_cycles) * static_cast<double>(m_samplesPerCycle) * m_samplePeriod;
    if (m_phase != Phase::Measuring || seconds < m_measureStart + duration) {
        return;
    }
    AppendMeasurement(out);
    // A point counts when first measured, not when accepted. Finished() also waits for
    // AwaitTrigger, so the last point can still be repeated.
    if (!m_repeat) {
        ++m_pointsSent;
    }
    m_phase = m_autoGain ? Phase::AwaitVerdict : Phase::AwaitTrigger;
}
