/*
 * Rounds a non-negative interval to the nearest 0.1 mV; 0.00126 V becomes 0.0013 V.
 */
#include "app/SweepGenerator.h"

#include <cmath>

namespace {

constexpr double kGridVolts = 0.0001;

}  // namespace

namespace sweep {

double GeneratorStep(float sampleInterval)
{
    return std::trunc(sampleInterval / kGridVolts + 0.5) * kGridVolts;
}

}  // namespace sweep
