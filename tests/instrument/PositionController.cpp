/*
 * Keeps the positioner's settings as plain integers and answers its frames. Apply routes a frame
 * by its function number: settings go through Set, which reports changes, and position reads go
 * through Reading, which scales either the tracked or the DAC value to a converter code. Frames
 * that set something get an empty reply, as do unknown functions.
 */
#include "tests/instrument/PositionController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMidCode = 8388608.0;
constexpr double kTrackSpan = 50000.0;
constexpr double kDacSpan = 65535.0;

}  // namespace

PositionController::PositionController(std::uint8_t presenceByte, Report report)
    : m_presenceByte(presenceByte), m_report(std::move(report))
{
}

void PositionController::Set(const std::string& name, int& value, int wanted)
{
    // Sending the value already held reports nothing; the settings start at 0, so a first 0 is
    // silent too.
    if (value != wanted) {
        value = wanted;
        m_report("state controller-" + name + " " + std::to_string(value));
    }
}

std::uint32_t PositionController::Reading(std::size_t axis) const
{
    // Both spans map onto -2 V .. +2 V, the converter's full scale.
    const double share = m_tracking ? m_track[axis] / kTrackSpan : m_dac[axis] / kDacSpan;
    // Half the span gives 8388608. The full span gives 16777216, one more than 24 bits hold, so
    // the clamp below brings it to 16777215.
    const double code = std::round(kMidCode * 2.0 * share);
    return static_cast<std::uint32_t>(std::clamp(code, 0.0, 16777215.0));
}

std::vector<std::uint8_t> PositionController::Apply(const std::vector<std::uint16_t>& words)
{
    // The argument is fetched before the function is looked at, so even functions without one need
    // three words; the second word is not used.
    if (words.size() < 3) {
        return {};
    }
    const int function = words[0];
    const int value = words[2];
    const char* axes[] = {"x", "y", "z"};
    if (function >= 1 && function <= 3) {
        Set(std::string("track-") + axes[function - 1], m_track[static_cast<std::size_t>(function - 1)], value);
    } else if (function >= 4 && function <= 6) {
        Set(std::string("dac-") + axes[function - 4], m_dac[static_cast<std::size_t>(function - 4)], value);
    } else if (function >= 7 && function <= 9) {
        const std::uint32_t reading = Reading(static_cast<std::size_t>(function - 7));
        return {static_cast<std::uint8_t>(reading), static_cast<std::uint8_t>(reading >> 8),
                static_cast<std::uint8_t>(reading >> 16)};
    }
    switch (function) {
    case 0: return {m_presenceByte};
    case 10: Set("tracking", m_tracking, 1); break;
    case 11: Set("tracking", m_tracking, 0); break;
    case 12: Set("data-rate", m_dataRate, value); break;
    case 13: Set("gain", m_gain, value); break;
    case 14: Set("hv-filter", m_hvFilter, value); break;
    default: break;
    }
    return {};
}
