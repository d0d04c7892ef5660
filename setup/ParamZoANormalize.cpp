// The normaliser of CParamZoA: moves a set onto the grids and limits of the series' instruments.
// Fields are float; every step computes in double and stores the result back as float. Grid steps,
// the grid tolerance and assigned values are the float values of their decimals; limits that values
// are compared with are exact doubles.

#include <array>
#include <cmath>
#include <utility>

#include "app/DocGlobals.h"
#include "app/TechniqueIds.h"
#include "setup/ParamGrid.h"
#include "setup/ParamZoA.h"

namespace {

double F(float value)
{
    return static_cast<double>(value);
}

using param_grid::Tolerance;

constexpr float kTwoChannelMinInterval = 2e-5f;
constexpr int kWarnTwoChannelScanRate = 3;
constexpr int kWarnTwoChannelInterval = 4;
constexpr int kWarnTooManyPoints = 20;

// Multi-potential steps: point budget of the fast-sampling mode and per-step point limit.
constexpr std::int32_t kFastSamplingBudget = 262120;
constexpr double kPointsPerStepLimit = 65535.0;
// The smallest interval the step dialog accepts; a non-positive one starts the budget from here.
constexpr float kMinStepInterval = 0.0001f;

}  // namespace

void CParamZoA::NormalizeParameters()
{
    RoundPotentials();
    quietTime = Tolerance(quietTime, 0.1f);
    OrderPotentialLimits();
    ApplyGridsAndTwoChannelLimits();
    ApplyTimingRelations();
    if (technique == TechId::STEP) {
        ApplyStepPointBudget();
    }
}

void CParamZoA::RoundPotentials()
{
    for (float* potential : {&initE, &highE, &lowE, &finalE}) {
        *potential = param_grid::Millivolts(*potential);
    }
}

void CParamZoA::OrderPotentialLimits()
{
    switch (technique) {
    case TechId::CV:
    case TechId::CA:
        if (lowE > highE) {
            std::swap(lowE, highE);
        }
        if (highE < initE) {
            highE = initE;
            initPolarity = 0.0f;
        }
        if (lowE > initE) {
            lowE = initE;
            initPolarity = 1.0f;
        }
        if (lowE == initE && highE != initE) {
            initPolarity = 1.0f;
        }
        if (highE == initE && lowE != initE) {
            initPolarity = 0.0f;
        }
        break;
    case TechId::CP:
    case TechId::CPCR:
    case TechId::OCPT:
    case TechId::ISTEP:
        if (lowE > highE) {
            std::swap(lowE, highE);
        }
        break;
    default:
        if (initE < finalE) {
            highE = finalE;
            lowE = initE;
            initPolarity = 1.0f;
        } else {
            highE = initE;
            lowE = finalE;
            initPolarity = 0.0f;
        }
        break;
    }
}

void CParamZoA::ApplyGridsAndTwoChannelLimits()
{
    switch (technique) {
    case TechId::CV:
    case TechId::LSV:
        if ((e2On || e2Scan || e2OffsetScan) && F(scanRate) > 40.0) {
            scanRate = 40.0f;
            ShowParamWarning(kWarnTwoChannelScanRate);
        }
        break;
    case TechId::CA:
    case TechId::CC:
        if ((e2On || e2Scan) && F(sampleInterval) < 2e-5) {
            sampleInterval = kTwoChannelMinInterval;
            ShowParamWarning(kWarnTwoChannelInterval);
        }
        pulseWidth = param_grid::StepWidthLadder(pulseWidth);
        break;
    case TechId::SCV:
        ApplyStaircaseGrids();
        break;
    case TechId::DPV:
    case TechId::NPV:
    case TechId::SWV:
    case TechId::DNPV:
        for (float* value : {&incrE, &pulseWidth, &pulseWidth2, &pulsePeriod}) {
            *value = Tolerance(*value, 0.001f);
        }
        break;
    case TechId::ACV:
    case TechId::SHACV:
        incrE = Tolerance(incrE, 0.001f);
        break;
    case TechId::IT:
        if (F(runTime) <= 1000000.0) {
            runTime = Tolerance(runTime, 0.001f);
        }
        if (sampleInterval > runTime / 10.0) {
            sampleInterval = static_cast<float>(F(runTime) / 10.0);
        }
        if (i2On && F(sampleInterval) < 2e-5) {
            sampleInterval = kTwoChannelMinInterval;
            ShowParamWarning(kWarnTwoChannelInterval);
        }
        break;
    case TechId::TPA:
        incrE = Tolerance(incrE, 0.001f);
        if (incrE != 0.0f) {
            initPolarity = finalE < levelE[2] ? 0.0f : 1.0f;
        }
        break;
    default:
        break;
    }
}

// Staircase increments: 0.1, 0.2, 0.5 and 1 mV, whole millivolts above.
void CParamZoA::ApplyStaircaseGrids()
{
    incrE = param_grid::StaircaseIncrement(incrE);
    pulsePeriod = Tolerance(pulsePeriod, 0.001f);
}

void CParamZoA::ApplyTimingRelations()
{
    const auto half = [](float value) { return static_cast<float>(F(value) / 2.0); };
    switch (technique) {
    case TechId::SCV:
        if (F(sampleWidth) >= F(pulsePeriod) - 0.0001) {
            sampleWidth = half(pulsePeriod);
        }
        break;
    case TechId::DPV:
    case TechId::NPV:
        if (F(pulsePeriod) < 2.0 * F(pulseWidth)) {
            pulseWidth = half(pulsePeriod);
        }
        if (sampleWidth >= pulseWidth) {
            sampleWidth = half(pulseWidth);
        }
        if (F(sampleWidth) > F(pulseWidth) - 0.0005) {
            sampleWidth = static_cast<float>(F(pulseWidth) - F(0.0005f));
        }
        if (F(pulsePeriod) < F(pulseWidth) + F(sampleWidth) + F(0.0025f)) {
            pulsePeriod = static_cast<float>(F(pulseWidth) + F(sampleWidth) + F(0.0025f));
        }
        break;
    case TechId::DNPV:
        if (sampleWidth >= pulseWidth) {
            sampleWidth = half(pulseWidth);
        }
        if (sampleWidth >= pulseWidth2) {
            sampleWidth = half(pulseWidth2);
        }
        if (F(pulsePeriod) < 2.0 * (F(pulseWidth) + F(pulseWidth2))) {
            pulsePeriod = static_cast<float>(2.0 * (F(pulseWidth) + F(pulseWidth2)));
        }
        break;
    default:
        break;
    }
}

// Multi-potential steps: the sample interval doubles until the run fits the data arrays and no
// step exceeds the instrument's point counter.
void CParamZoA::ApplyStepPointBudget()
{
    std::array<float, 12> durations{};
    float total = 0.0f;
    for (int k = 0; k < 6; ++k) {
        durations[k] = levelT[k];
        durations[k + 6] = stepFinalE[k];
    }
    for (const float duration : durations) {
        total += duration;
    }

    double budget = g_maxPoints;
    const double fastLimit = g_comFast == 1 ? 0.002 / 6.0 : 0.002;
    if (F(sampleInterval) < fastLimit - 0.00001) {
        budget = kFastSamplingBudget;
    }

    // A zero or negative interval would double for ever: start from the smallest allowed one.
    float interval = sampleInterval > 0.0f ? sampleInterval : kMinStepInterval;
    while (F(total) / F(interval) * F(segments) > budget) {
        interval *= 2.0f;
    }
    for (const float duration : durations) {
        while (F(duration) / F(interval) > kPointsPerStepLimit) {
            interval *= 2.0f;
        }
    }
    if (interval > sampleInterval || !(sampleInterval > 0.0f)) {
        ShowParamWarning(kWarnTooManyPoints);
        sampleInterval = interval;
    }
}
