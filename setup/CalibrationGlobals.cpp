/*
 * Defines the shared calibration coefficients and restores their starting values on reset: offsets
 * 0, gains 1, sensitivity factors slightly above 1. A zero first ADC offset makes the cell-on code
 * read the calibration again.
 */
#include "setup/CalibrationGlobals.h"

namespace {

constexpr std::array<float, 4> kInitialSensFactor = {1.08f, 1.04f, 1.05f, 1.05f};

}  // namespace

std::array<float, 8> g_dacOffset{};
std::array<float, 8> g_dacGain{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
std::array<float, 3> g_adcOffset{};
std::array<float, 3> g_calibGain{1.0f, 1.0f, 1.0f};
std::array<float, 4> g_sensFactor = kInitialSensFactor;
float g_hardwareVersion = 0.0f;

void ResetCalibrationGlobals()
{
    g_dacOffset.fill(0.0f);
    g_dacGain.fill(1.0f);
    g_adcOffset.fill(0.0f);
    g_calibGain.fill(1.0f);
    g_sensFactor = kInitialSensFactor;
    g_hardwareVersion = 0.0f;
}
