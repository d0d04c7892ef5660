#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The closed-loop XYZ positioner of series Yi behind command 90, whose first data word selects the
// function: 0 presence (answered with the presence byte), 1..3 track X..Z, 4..6 DAC X..Z, 7..9
// read X..Z (three bytes, low first), 10 start and 11 stop tracking, 12 data rate, 13 gain, 14
// high-voltage filter; the third word is the argument. Each channel reads its axis through the
// 24-bit converter, +-2 V about 800000h: the axis's DAC through a divider (0 V reads -2 V, 10 V
// reads +2 V), or, while tracking, the tracked position on the same span (0 to 50000).
// Settings are reported as "state controller-NAME VALUE".
class PositionController {
public:
    using Report = std::function<void(const std::string&)>;

    PositionController(std::uint8_t presenceByte, Report report);

    // The reply to a frame of command 90 (its data words).
    std::vector<std::uint8_t> Apply(const std::vector<std::uint16_t>& words);

private:
    void Set(const std::string& name, int& value, int wanted);
    std::uint32_t Reading(std::size_t axis) const;

    std::uint8_t m_presenceByte;
    Report m_report;
    std::array<int, 3> m_track{};
    std::array<int, 3> m_dac{};
    int m_tracking = 0;
    int m_dataRate = 0;
    int m_gain = 0;
    int m_hvFilter = 0;
};
