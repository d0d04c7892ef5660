#include "app/SweepGenerator.h"

#include <cmath>

namespace {

constexpr double kGridVolts = 0.0001;
constexpr double kVertexTolerance = 1e-6;

}  // namespace

namespace sweep {

double GeneratorStep(float sampleInterval)
{
    return std::trunc(sampleInterval / kGridVolts + 0.5) * kGridVolts;
}

bool Advance(double& e, std::int32_t& direction, double step, double low, double high)
{
    if (direction == 0) {
        e -= step;
        if (e < low - kVertexTolerance) {
            e = 2.0 * low - e;
            direction = 1;
            return true;
        }
    } else {
        e += step;
        if (e > high + kVertexTolerance) {
            e = 2.0 * high - e;
            direction = 0;
            return true;
        }
    }
    return false;
}

}  // namespace sweep
