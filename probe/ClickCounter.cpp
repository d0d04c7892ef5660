#include "probe/ClickCounter.h"

#include <cmath>

#include "platform/Saturate.h"
#include "probe/PositionerState.h"

namespace ClickCounter {

namespace {

constexpr float kFullScaleVolts = 3.2768f;
constexpr float kWordMiddle = 32768.0f;
constexpr float kAdcMiddle = 8388608.0f;
constexpr float kAdcSpanVolts = 20.0f;
constexpr int kLastRangeCode = 6;

}  // namespace

const char* const kSensitivityTexts[kSensitivityCount] = {
    "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009", "1.e-010", "1.e-011", "1.e-012",
};

float AxisPositionUm(int axis)
{
    const float perClick = g_inchwormDistance[axis] / g_inchwormClicks[axis];
    std::uint32_t top = g_rampMax;
    if (axis < 2) {
        if (g_rampCounter[axis] > g_rampTop[axis]) {
            g_rampTop[axis] = g_rampCounter[axis];
        }
        top = g_rampTop[axis];
    }
    const auto span = static_cast<float>(top - g_rampMin);
    const float fraction = g_rampPhase[axis] == 1 ? static_cast<float>(g_rampCounter[axis] - g_rampMin) / span
                                                  : static_cast<float>(top - g_rampCounter[axis]) / span;
    return perClick * static_cast<float>(g_clickTotal[axis]) + perClick * fraction;
}

std::int32_t PotentialWord(float volts)
{
    return plat::SaturateToInt(volts / kFullScaleVolts * kWordMiddle + kWordMiddle + 0.01f);
}

std::int32_t RampCounterWord(float x)
{
    return plat::SaturateToInt(x / 10.0f * 65535.0f + 0.1f);
}

Sensitivity SensitivityOf(int index)
{
    const int rangeCode = index < kLastRangeCode ? index : kLastRangeCode;
    const int extraGain = index > kLastRangeCode ? index - kLastRangeCode : 0;
    return {rangeCode, static_cast<float>(std::pow(10.0, -(index + 3))), extraGain};
}

float AdcVolts(float reading)
{
    return (reading - kAdcMiddle) * kAdcSpanVolts / kAdcMiddle;
}

std::uint32_t MoveTop(int axis, bool forward, float ratio)
{
    if (forward || axis == 2) {
        return g_rampMax;
    }
    const double shortened = static_cast<double>(g_rampMax - g_rampMin) * static_cast<double>(ratio) + 0.0001;
    return g_rampMin + static_cast<std::uint32_t>(plat::SaturateToInt(shortened));
}

std::int32_t ReportStep(float rate, float umPerClick, std::uint32_t span)
{
    const float clicksPerSecond = rate / umPerClick;
    if (clicksPerSecond * 12.0f > 1000.0f) {
        return static_cast<std::int32_t>(span);
    }
    const float reportsPerClick = (1000.0f - 10.0f * clicksPerSecond) / clicksPerSecond;
    const std::int32_t step = plat::SaturateToInt(static_cast<float>(span) / reportsPerClick);
    return step < 1 ? 1 : step;
}

int StepCounter(std::uint32_t& counter, std::uint32_t step, std::uint32_t top, bool& countingUp, std::int32_t& phase)
{
    if (countingUp) {
        if (counter + step > top) {
            counter = 2 * top - step - counter;
            countingUp = false;
            phase = phase == 1 ? 0 : 1;
            return 1;
        }
        counter += step;
        return 0;
    }
    if (counter < step || counter - step < g_rampMin) {
        counter = step + 2 * g_rampMin - counter;
        countingUp = true;
        phase = phase == 1 ? 0 : 1;
        return 1;
    }
    counter -= step;
    return 0;
}

}  // namespace ClickCounter
