#include "tests/instrument/PulseScan.h"

#include <algorithm>

#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/StepTimer.h"

namespace {

constexpr double kSampleSeconds = 3e-6;
constexpr double kCollectionEfficiency = 0.5;

double TimerAt(const std::vector<std::uint16_t>& w, std::size_t first)
{
    return StepTimerPeriod(w[first], w[first + 1], w[first + 2], w[first + 3]);
}

// A 16.16 fixed-point increment of DAC codes, negative in two's complement, in volts.
double IncrementVolts(std::uint16_t low, std::uint16_t high)
{
    const auto code = static_cast<std::int32_t>(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16));
    return static_cast<double>(code) / 65536.0 * FrontEnd::kDacVoltsPerCode;
}

}  // namespace

std::unique_ptr<Scan> PulseScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    if (words.size() < kBlockWords) {
        return nullptr;
    }
    const AcquisitionMode* mode = FindAcquisitionMode(words[kWidth]);
    if (mode == nullptr || !mode->summed || mode->gainByte) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new PulseScan(words, *mode, cell));
}

PulseScan::PulseScan(const std::vector<std::uint16_t>& w, const AcquisitionMode& mode, CellModel& cell)
    : m_mode(mode),
      m_cell(cell),
      m_normalPulse(w[kForm] != 0),
      m_twoChannels(mode.mode >= 20),
      m_range(w[kModeWord] & 0x0f),
      // The samples word of this block is N itself (the sweep block's is N / 10).
      m_samples(std::max<std::uint64_t>(1, w[kSamplesLow] + 65536ull * w[kSamplesHigh])),
      m_baseSeconds(TimerAt(w, kInterval0)),
      m_pulseSeconds(TimerAt(w, kInterval1)),
      m_window(std::min(static_cast<double>(m_samples) * kSampleSeconds, TimerAt(w, kInterval1))),
      m_firstVolts(FrontEnd::DacVolts(w[kFirstCode])),
      m_pulseVolts(IncrementVolts(w[kPulseLow], w[kPulseHigh])),
      m_returnVolts(IncrementVolts(w[kReturnLow], w[kReturnHigh])),
      m_baseVolts(m_firstVolts),
      m_pointTotal(w[kPointCount])
{
    m_cell.Start(std::clamp(std::min(m_window, m_pulseSeconds) / 10.0, 1e-5, 1e-3));
}

void PulseScan::AppendSum(double current, std::vector<std::uint8_t>& out) const
{
    const auto reading = [this, &out](double amperes) {
        const std::uint64_t value = m_samples * FrontEnd::CurrentCode(amperes, m_range);
        for (int i = 0; i < m_mode.readingBytes; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    if (m_twoChannels) {
        reading(-kCollectionEfficiency * current);
    }
    reading(current);
}

void PulseScan::AppendPoint(std::vector<std::uint8_t>& out)
{
    const double start = static_cast<double>(m_pointsSent) * (m_baseSeconds + m_pulseSeconds);
    const double baseEnd = start + m_baseSeconds;
    const double pulseEnd = baseEnd + m_pulseSeconds;
    const double base = m_cell.MeanCurrent(m_baseVolts, baseEnd - m_window, baseEnd);
    if (m_normalPulse) {
        const double pulseVolts = m_firstVolts + static_cast<double>(m_pointsSent + 1) * m_pulseVolts;
        AppendSum(m_cell.MeanCurrent(pulseVolts, pulseEnd - m_window, pulseEnd), out);
        return;
    }
    const double pulse = m_cell.MeanCurrent(m_baseVolts + m_pulseVolts, pulseEnd - m_window, pulseEnd);
    AppendSum(pulse, out);
    AppendSum(base, out);
    m_baseVolts += m_pulseVolts + m_returnVolts;
}

void PulseScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    const double period = m_baseSeconds + m_pulseSeconds;
    while (m_pointsSent < m_pointTotal && static_cast<double>(m_pointsSent + 1) * period <= seconds) {
        AppendPoint(out);
        ++m_pointsSent;
    }
}
