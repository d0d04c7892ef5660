/*
 * Converts between DAC codes, volts, amperes and converter codes with stateless functions; a
 * current becomes a voltage through its range and then a clamped code.
 */
#include "tests/instrument/FrontEnd.h"

#include <algorithm>
#include <cmath>

namespace FrontEnd {

double DacVolts(std::uint16_t code)
{
    return (static_cast<double>(code) - 32768.0) * kDacVoltsPerCode;
}

double AmpsPerVolt(int rangeIndex)
{
    const double kRanges[] = {0.01 / kRangeFactors[0], 0.001 / kRangeFactors[1], 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10};
    // An index outside the table falls back to 1e-6 A/V.
    return rangeIndex >= 0 && rangeIndex < 9 ? kRanges[rangeIndex] : 1e-6;
}

int BestRange(double amperes)
{
    for (int index = 8; index > 0; --index) {
        // Staying below 2 V leaves headroom under the 2.5 V full scale: 5 uA gives 5 V on range 4
        // but 0.5 V on range 3, so 3 is chosen.
        if (std::fabs(amperes) / AmpsPerVolt(index) < 2.0) {
            return index;
        }
    }
    return 0;
}

std::uint32_t AdcCode(double volts)
{
    const double code = std::round(32768.0 + volts * 32768.0 / kAdcFullScale);
    // Exactly +2.5 V would give 65536, one more than 16 bits hold, so it is clamped to 65535.
    return static_cast<std::uint32_t>(std::clamp(code, 0.0, 65535.0));
}

std::uint32_t CurrentCode(double amperes, int rangeIndex)
{
    // The current follower inverts: a cathodic current reads as a negative converter voltage.
    return AdcCode(-amperes / AmpsPerVolt(rangeIndex));
}

}  // namespace FrontEnd
