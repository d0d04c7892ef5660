/*
 * Turns distances and speeds in micrometres into the controller's counts, and its address and
 * period replies back into micrometres. Stage type 2 doubles the counts and halves the positions,
 * so both directions agree. The functions keep no state and can be called in any order.
 */
#include "probe/StepperArithmetic.h"

#include <cmath>

#include "platform/Saturate.h"

namespace StepperArithmetic {

namespace {

constexpr std::int32_t kDoublingType = 2;
constexpr int kAddressMiddle = 32768;

float DoubledOnType2(float value, std::int32_t stageType)
{
    return stageType == kDoublingType ? value * 2.0f : value;
}

}  // namespace

std::int32_t MoveSpeedCount(double speedUm, std::int32_t stageType)
{
    const auto quotient = static_cast<float>(std::fabs(speedUm) / static_cast<double>(kUnit));
    return plat::SaturateToInt(DoubledOnType2(quotient + kUnit, stageType));
}

std::int32_t MoveDistanceCount(double distanceUm, std::int32_t stageType)
{
    double count = std::fabs(distanceUm) / static_cast<double>(kUnit) + static_cast<double>(kUnit);
    if (stageType == kDoublingType) {
        count *= 2.0;
    }
    return plat::SaturateToInt(count);
}

std::int32_t SearchCount(float value, std::int32_t stageType)
{
    return plat::SaturateToInt(DoubledOnType2(value / kUnit, stageType));
}

bool StepLongerThanMove(std::int32_t speedCount, std::int32_t distanceCount)
{
    // A speed count of 100000 is halved twice to 25000, so the step is 4 and a move of 4 counts or
    // fewer is refused.
    std::int32_t step = 1;
    for (std::int32_t s = speedCount; s > 32767; s /= 2) {
        step *= 2;
    }
    return static_cast<float>(step) + kUnit > static_cast<float>(distanceCount);
}

double PositionUm(int address, int periodCount, double periodNm, std::int32_t stageType)
{
    const int periods = periodCount > 32767 ? periodCount - 65536 : periodCount;
    // Address 32968 with count 65535 and a 16000 nm period gives (100 - 16000) / 1000 = -15.9 um.
    const double position = ((address - kAddressMiddle) / 2.0 + periodNm * periods) / 1000.0;
    return stageType == kDoublingType ? position / 2.0 : position;
}

}  // namespace StepperArithmetic
