/*
 * Holds the values that the positioner panels share, sets their start values and turns a stage
 * type or a current into its derived form. ResetPositionerState restores the stepper and piezo
 * values and then calls ResetClickCounterState, which can also be run alone and leaves the stage
 * and piezo values as they are.
 */
#include "probe/PositionerState.h"

#include "platform/Format.h"

namespace {

constexpr double kStartPeriod = 16000.0;
// 10000 um over 10000 clicks gives 1 um per click until a calibration replaces the pair.
constexpr float kCalibrationUm = 10000.0f;
constexpr float kCalibrationClicks = 10000.0f;
constexpr std::uint32_t kRampMin = 3000;
constexpr std::uint32_t kRampMax = 50000;

}  // namespace

std::array<double, 3> g_stagePosition{};
std::array<double, 3> g_stageZero{};
std::int32_t g_stageType = 0;
std::int32_t g_stageHomed = 0;
double g_stagePeriod = kStartPeriod;
std::array<float, 3> g_piezoPosition{};
std::array<float, 3> g_piezoZero{};

std::array<float, 3> g_inchwormDistance{kCalibrationUm, kCalibrationUm, kCalibrationUm};
std::array<float, 3> g_inchwormClicks{kCalibrationClicks, kCalibrationClicks, kCalibrationClicks};
std::uint32_t g_rampMin = kRampMin;
std::uint32_t g_rampMax = kRampMax;
std::array<std::uint32_t, 2> g_rampTop{kRampMax, kRampMax};
std::array<std::uint32_t, 3> g_rampCounter{kRampMin, kRampMin, kRampMin};
std::array<std::int32_t, 3> g_rampPhase{};
std::array<std::int32_t, 3> g_clickTotal{};
std::int32_t g_probeCurrentShown = 0;
std::int32_t g_substrateCurrentShown = 0;
float g_probeCurrent = 0.0f;
float g_substrateCurrent = 0.0f;

void ResetClickCounterState()
{
    // These repeat the initialisers above, so a changed start value has to be changed in both
    // places.
    g_inchwormDistance = {kCalibrationUm, kCalibrationUm, kCalibrationUm};
    g_inchwormClicks = {kCalibrationClicks, kCalibrationClicks, kCalibrationClicks};
    g_rampMin = kRampMin;
    g_rampMax = kRampMax;
    g_rampTop = {kRampMax, kRampMax};
    g_rampCounter = {kRampMin, kRampMin, kRampMin};
    g_rampPhase = {};
    g_clickTotal = {};
    g_probeCurrentShown = 0;
    g_substrateCurrentShown = 0;
    g_probeCurrent = 0.0f;
    g_substrateCurrent = 0.0f;
}

double StagePeriodOfType(std::int32_t stageType, double current)
{
    // A type outside 0 to 2 is no error: the caller gets its own value back.
    switch (stageType) {
    case 0: return 16000.0;
    case 1:
    case 2: return 10000.0;
    default: return current;
    }
}

void ResetPositionerState()
{
    g_stagePosition = {};
    g_stageZero = {};
    g_stageType = 0;
    g_stageHomed = 0;
    g_stagePeriod = kStartPeriod;
    g_piezoPosition = {};
    g_piezoZero = {};
    ResetClickCounterState();
}

std::string CurrentReadoutText(std::int32_t shown, float amps)
{
    // The blanks hide the last value without clearing it.
    return shown ? plat::Format("%.3e", static_cast<double>(amps)) : std::string(6, ' ');
}
