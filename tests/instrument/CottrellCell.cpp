#include "tests/instrument/CottrellCell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kFaraday = 96485.332;
}

double CottrellCell::MeanCurrent(double /*volts*/, double fromSeconds, double toSeconds)
{
    // The charge over the stretch divided by its length: finite even from t = 0.
    const double from = std::max(fromSeconds, 0.0);
    const double to = std::max(toSeconds, from);
    const double scale = kFaraday * m_parameters.area * m_parameters.concentration *
                         std::sqrt(m_parameters.diffusion / std::numbers::pi);
    if (to - from <= 0.0) {
        return to > 0.0 ? scale / std::sqrt(to) : 0.0;
    }
    return 2.0 * scale * (std::sqrt(to) - std::sqrt(from)) / (to - from);
}
