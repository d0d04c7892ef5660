#pragma once

#include <cstdint>

// The simulated analog front end: DAC codes to volts, the current follower's ranges and the
// 16-bit converter (32768 +- 32768 spans +- 2.5 V).
namespace FrontEnd {

inline constexpr double kDacVoltsPerCode = 0.0001525879;
inline constexpr double kAdcFullScale = 2.5;
// Ranges 0 and 1 read this much high; the instrument's calibration memory holds these factors.
inline constexpr double kRangeFactors[] = {1.05, 1.004};

double DacVolts(std::uint16_t code);
// Amperes per volt of a range index (the low four bits of the mode word).
double AmpsPerVolt(int rangeIndex);
// The range index that keeps the current within the converter, from the most sensitive.
int BestRange(double amperes);
// Converter code of a voltage, clamped to 0..65535.
std::uint32_t AdcCode(double volts);
// Converter code of a current (cathodic positive) on a range; a cathodic current reads below
// mid-scale.
std::uint32_t CurrentCode(double amperes, int rangeIndex);

}  // namespace FrontEnd
