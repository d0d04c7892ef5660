#pragma once

#include <cstdint>

// The arithmetic of the inchworm stage: positions followed from the ramp counters and click
// totals, the ramp of a move, and the words of potentials, counters, sensitivities and readings.
namespace ClickCounter {

// Position of axis a (0 X, 1 Y, 2 Z) in um from the process-wide click-counter state; raises the
// X or Y ramp top to the counter when the counter stands above it.
float AxisPositionUm(int axis);

// The word of a potential in volts (0 V is 32768).
std::int32_t PotentialWord(float volts);
// The ramp-counter word of x (of 10): 6553 for 1.0.
std::int32_t RampCounterWord(float x);

struct Sensitivity {
    std::int32_t rangeCode;
    float ampsPerVolt;
    std::int32_t extraGain;
};
// Entry `index` of the lists "1.e-003" .. "1.e-012".
Sensitivity SensitivityOf(int index);
inline constexpr int kSensitivityCount = 10;
extern const char* const kSensitivityTexts[kSensitivityCount];

// Volts of a 24-bit ADC reading.
float AdcVolts(float reading);

// The ramp top of a move: g_rampMax forward and for Z; reverse X and Y turn at the range shortened
// by the axis's forward-to-reverse ratio.
std::uint32_t MoveTop(int axis, bool forward, float ratio);
// The counter step of one move report at `rate` um/s over `span` counts.
std::int32_t ReportStep(float rate, float umPerClick, std::uint32_t span);

// One counter step of a move, with the reflections at the top and at g_rampMin; returns the
// clicks the step made (0 or 1). `countingUp` and `phase` flip at a reflection.
int StepCounter(std::uint32_t& counter, std::uint32_t step, std::uint32_t top, bool& countingUp, std::int32_t& phase);

}  // namespace ClickCounter
