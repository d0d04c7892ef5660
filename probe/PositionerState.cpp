#include "probe/PositionerState.h"

namespace {

constexpr double kStartPeriod = 16000.0;

}  // namespace

std::array<double, 3> g_stagePosition{};
std::array<double, 3> g_stageZero{};
std::int32_t g_stageType = 0;
std::int32_t g_stageHomed = 0;
double g_stagePeriod = kStartPeriod;
std::array<float, 3> g_piezoPosition{};
std::array<float, 3> g_piezoZero{};

double StagePeriodOfType(std::int32_t stageType, double current)
{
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
}
