#pragma once

#include <array>

// Calibration coefficients of the instrument's analog front end, loaded from its calibration
// memory by the hardware-test readers and used by every conversion of potentials to DAC codes
// and of ADC sums to volts. Not saved by the program.

// DAC offsets (V) and gain factors: [0] E1, [1] E2, [2] rotator, [3..7] the eight-DAC dialog.
extern std::array<float, 8> g_dacOffset;
extern std::array<float, 8> g_dacGain;
// ADC offsets (V) and full-scale factors: [0] current channel 1, [1] current channel 2, [2] potential.
extern std::array<float, 3> g_adcOffset;
extern std::array<float, 3> g_calibGain;
// Sensitivity factors: [0] channel 1 at 1e-2 A/V, [1] channel 2 at 1e-2 A/V, [2] channel 1 at
// 1e-3 A/V, [3] channel 2 at 1e-3 A/V.
extern std::array<float, 4> g_sensFactor;
// 16th byte of the instrument's information text.
extern float g_hardwareVersion;

void ResetCalibrationGlobals();
