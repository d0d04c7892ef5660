/*
 * Answers the two iR-test commands from a closed-form model of the cell, so a reply changes
 * nothing and the same request under the same settings gives the same bytes. The setters store the
 * settings that Transient and Response read when called, so these have to arrive first. Both
 * replies turn follower volts into converter sums through Sample and send them low byte first.
 */
#include "tests/instrument/IrCompensationCell.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kStepWord = 1;
constexpr std::size_t kSpacingWord = 9;  // the eighth timing word
constexpr std::size_t kModeWord = 13;
constexpr std::size_t kDividerWord = 14;
constexpr std::size_t kPreWord = 15;
constexpr std::size_t kPostWord = 16;
constexpr std::size_t kWords = 17;
constexpr int kSlowMode = 20;
constexpr double kFirstSampleDelay = 3e-6;
constexpr double kCodesPerVolt = 32767.0 * 65536.0 / 10.0;

void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

void IrCompensationCell::SetCompensationDac(std::uint16_t high, std::uint16_t low)
{
    // FFFF0000h gives 0 V, 80000000h gives +10 V and 7FFF0000h gives -10 V.
    const std::uint32_t code = static_cast<std::uint32_t>(high) << 16 | low;
    // Positive voltages count down from FFFF0000h, negative ones up from 0.
    m_compDacVolts = code >= 0x80000000u ? (4294901760.0 - code) / kCodesPerVolt : -static_cast<double>(code) / kCodesPerVolt;
}

double IrCompensationCell::Sensitivity() const
{
    // Index 0 is 1e-2 A/V and index 7 is 1e-9 A/V; an index outside that range reads as 1e-6.
    return m_sensIndex >= 0 && m_sensIndex <= 7 ? std::pow(10.0, -(m_sensIndex + 2)) : 1e-6;
}

double IrCompensationCell::CurrentAfterStep(double volts, double seconds) const
{
    // The uncharged capacitance bridges Rp at first, so the current starts at volts / Ru and
    // settles to volts / (Ru + Rp); the time constant is Cdl times Ru and Rp in parallel.
    const double ru = m_cell.ruOhms;
    const double rp = m_cell.rpOhms;
    const double tau = m_cell.cdlFarads * ru * rp / (ru + rp);
    const double steady = volts / (ru + rp);
    return steady + (volts / ru - steady) * std::exp(-seconds / tau);
}

std::uint32_t IrCompensationCell::Sample(double followerVolts, int divider)
{
    const double volts = std::clamp(followerVolts, -10.0, 10.0);
    return static_cast<std::uint32_t>(std::lround(divider * (2048.0 + volts / 10.0 * 2048.0)));
}

std::vector<std::uint8_t> IrCompensationCell::Transient(const std::vector<std::uint16_t>& words) const
{
    // The word count makes the fixed indices valid, and a positive Ru keeps CurrentAfterStep from
    // dividing by zero.
    if (words.size() != kWords || m_cell.ruOhms <= 0.0) {
        return {};
    }
    // A word of 33268 gives 500 / 10000 x 2 = 0.1 V.
    const double step = (words[kStepWord] - 32768.0) / 10000.0 * 2.0;
    const double spacing = words[kSpacingWord] * 0.5e-6;
    const double delay = words[kModeWord] == kSlowMode ? spacing / 2.0 : kFirstSampleDelay;
    const int divider = std::max<int>(1, words[kDividerWord]);
    std::vector<std::uint8_t> out;
    for (int k = 0; k < words[kPreWord]; ++k) {
        AppendLittleEndian(out, Sample(0.0, divider), 3);
    }
    for (int k = 0; k < words[kPostWord]; ++k) {
        const double amperes = CurrentAfterStep(step, (k + 1) * spacing + delay);
        AppendLittleEndian(out, Sample(-amperes / Sensitivity(), divider), 3);
    }
    return out;
}

std::vector<std::uint8_t> IrCompensationCell::Response(const std::vector<std::uint16_t>& words) const
{
    if (words.size() != kWords || m_cell.ruOhms <= 0.0) {
        return {};
    }
    // 5 V at 1e-3 A/V make 50 ohms, or 500 with the x10 range. With Ru = 100 and a threshold of
    // 0.8 the limit is 80, so the first decays and the second rings.
    const double compensated = m_compDacVolts / Sensitivity() / 10.0 / (m_times10 ? 1.0 : 10.0);
    const bool stable = compensated <= m_cell.threshold * m_cell.ruOhms;
    // Follower volts of the three samples: a decay, or a response that rings past its end value.
    const std::array<double, 3> volts = stable ? std::array<double, 3>{4.0, 2.0, 1.0}
                                               : std::array<double, 3>{1.0, 3.0, 2.0};
    const int divider = std::max<int>(1, words[kDividerWord]);
    std::vector<std::uint8_t> out;
    for (const double v : volts) {
        AppendLittleEndian(out, Sample(v, divider), 2);
    }
    return out;
}
