/*
 * Sweeps a potential between two vertices and reports a current reading for each group of steps.
 * FromBlock validates the block, the constructor decodes it, and Produce catches up with the
 * caller's elapsed time by running Step for every step of each due point. Step alone changes the
 * potential, direction and segment count, and Finished reads that count to end the run.
 */
#include "tests/instrument/StaircaseScan.h"

#include <algorithm>
#include <cmath>

#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/Readings.h"
#include "tests/instrument/StepTimer.h"

std::unique_ptr<Scan> StaircaseScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    if (words.size() != kBlockWords) {
        return nullptr;
    }
    const AcquisitionMode* mode = FindAcquisitionMode(words[kAcquisitionMode]);
    if (mode == nullptr || mode->gainByte) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new StaircaseScan(words, *mode, cell));
}

// A steps-per-point or segment word of 0 is raised to 1: zero steps would give points no duration,
// and zero segments would end the run before its first point.
StaircaseScan::StaircaseScan(const std::vector<std::uint16_t>& w, const AcquisitionMode& mode, CellModel& cell)
    : m_mode(mode),
      m_cell(cell),
      m_twoChannels(mode.mode >= 20),
      m_range(w[kModeWord] & 0x0f),
      m_samples(mode.summed ? std::max<std::uint64_t>(1, w[kSamplesLow] + 65536ull * w[kSamplesHigh]) : 1),
      m_period(StepTimerPeriod(w[kTimerReload], w[kTimerMode], w[kDividerLow], w[kDividerHigh])),
      m_low(FrontEnd::DacVolts(w[kLowCode])),
      m_high(FrontEnd::DacVolts(w[kHighCode])),
      m_volts(FrontEnd::DacVolts(w[kE1Code])),
      m_direction(w[kInitialUp] != 0 ? 1 : -1),
      m_stepsPerPoint(std::max<int>(w[kStepsPerPoint], 1)),
      m_pointTotal(w[kPointCount]),
      m_segmentTotal(std::max<int>(w[kSegments], 1))
{
    // The increment is a signed count of DAC codes with 16 fractional bits, so 0x00018000 means
    // 1.5 codes. Its sign is dropped below because m_direction carries the sense.
    const auto code = static_cast<std::int32_t>(static_cast<std::uint32_t>(w[kIncrementLow]) |
                                                (static_cast<std::uint32_t>(w[kIncrementHigh]) << 16));
    m_step = std::fabs(static_cast<double>(code) / 65536.0 * FrontEnd::kDacVoltsPerCode);
    m_cell.Start(std::clamp(m_period / 4.0, 1e-6, 1e-3));
}

void StaircaseScan::Step()
{
    m_volts += m_direction * m_step;
    // One code of tolerance keeps accumulated rounding from turning the sweep a step early. Beyond
    // it the overshoot is reflected: 0.503 V against a 0.500 V vertex becomes 0.497 V.
    const double slack = FrontEnd::kDacVoltsPerCode;
    if (m_direction > 0 && m_volts > m_high + slack) {
        m_volts = 2.0 * m_high - m_volts;
        m_direction = -1;
        ++m_segment;
    } else if (m_direction < 0 && m_volts < m_low - slack) {
        m_volts = 2.0 * m_low - m_volts;
        m_direction = 1;
        ++m_segment;
    }
}

void StaircaseScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    const double pointSeconds = m_period * static_cast<double>(m_stepsPerPoint);
    // Finished is tested between points only, so the point during which the last segment ends is
    // still sent.
    while (!Finished() && static_cast<double>(m_pointsSent + 1) * pointSeconds <= seconds) {
        for (std::int64_t s = 0; s < m_stepsPerPoint; ++s) {
            Step();
        }
        const double end = static_cast<double>(m_pointsSent + 1) * pointSeconds;
        const double current = m_cell.MeanCurrent(m_volts, end - m_period / 2.0, end);
        Readings::AppendCurrent(out, current, m_range, m_samples, m_mode.readingBytes);
        if (m_twoChannels) {
            Readings::AppendCurrent(out, Readings::CollectorCurrent(current), m_range, m_samples, m_mode.readingBytes);
        }
        ++m_pointsSent;
    }
}
