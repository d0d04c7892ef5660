#pragma once

#include <array>
#include <string_view>

// Fixed lists of the impedance and current-controlled technique dialogs of the other series.

// "Bias DC Current": below which frequency the bias current is applied.
inline constexpr std::array<std::string_view, 5> BiasDcList{"Off", "Below 0.01 Hz", "Below 1 Hz", "Below 100 Hz",
                                                            "On"};
// The initial polarity of a chronopotentiometry; series Wa names it after the battery.
inline constexpr std::array<std::string_view, 2> g_currentPolarityNames{"Cathodic", "Anodic"};
inline constexpr std::array<std::string_view, 2> g_batteryPolarityNames{"Discharge", "Charge"};
// Points per decade of a frequency band of the A.C. impedance dialogs; series KiC offers "0" too.
inline constexpr std::array<std::string_view, 6> PointsList6{"12", "6", "4", "3", "2", "1"};
inline constexpr std::array<std::string_view, 7> PointsList7{"12", "6", "4", "3", "2", "1", "0"};
