/*
 * Snaps sensitivities onto a nine-decade ladder, turns ladder indexes back into values and shows
 * parameter warnings. Both channels share one pair of helpers that work through references, so a
 * channel method only names its own value and index. The static snap runs both channels on a
 * temporary set and copies each value back together with its index.
 */
#include "setup/ParamZoA.h"

#include <array>
#include <string>

#include "app/ExperimentParams.h"
#include "platform/UiServices.h"

namespace {

constexpr std::array<float, CParamZoA::kSensitivitySteps> kLadder = {1e-2f, 1e-3f, 1e-4f, 1e-5f, 1e-6f,
                                                                     1e-7f, 1e-8f, 1e-9f, 1e-10f};

// A value snaps to a decade when it lies above 5.001 times the decade below it.
constexpr std::array<double, CParamZoA::kSensitivitySteps> kSnapAbove = {
    0.005001, 0.0005001, 5.001e-5, 5.001e-6, 5.001e-7, 5.001e-8, 5.001e-9, 5.001e-10, 5.001e-11};

// Scans from the largest decade down and stops at the first threshold exceeded: 0.006 becomes 1e-2
// with index 0, while 0.005 does not exceed 0.005001 and becomes 1e-3 with index 1. At or below
// 5.001e-11, zero and negatives included, value and index both stay as they were.
void SnapToLadder(float& value, std::int32_t& index)
{
    for (int step = 0; step < CParamZoA::kSensitivitySteps; ++step) {
        if (static_cast<double>(value) > kSnapAbove[step]) {
            value = kLadder[step];
            index = step;
            return;
        }
    }
}

void ValueOfIndex(std::int32_t index, float& value)
{
    if (index >= 0 && index < CParamZoA::kSensitivitySteps) {
        value = kLadder[index];
    }
}

const char* WarningText(int code)
{
    switch (code) {
    case 1:
        return "Maximum 5 V/s for two channel measurement.";
    case 2:
        return "Maximum 10 V/s for CV or LSV. Scan rate is adjusted to 10V/s.";
    case 3:
        return "Maximum 40 V/s for two channel measurement.";
    case 4:
        return "Minimum sample interval is 2e-5 sec for two channel measurement.";
    case 20:
        return "Too many data points. Automatically increase the sample interval.";
    default:
        return "";
    }
}

}  // namespace

void CParamZoA::SnapSensitivities(ExperimentParams& params)
{
    CParamZoA set;
    set.technique = params.technique;
    set.sensitivity = params.sensitivity;
    set.SensitivityToIndex1();
    params.sensitivity = set.sensitivity;
    params.sensIndex = set.sensIndex;
    set.sensitivity2 = params.sensitivity2;
    set.SensitivityToIndex2();
    params.sensitivity2 = set.sensitivity2;
    params.sens2Index = set.sens2Index;
}

void CParamZoA::SensitivityToIndex1()
{
    SnapToLadder(sensitivity, sensIndex);
}

void CParamZoA::SensitivityToIndex2()
{
    SnapToLadder(sensitivity2, sens2Index);
}

void CParamZoA::IndexToSensitivity1()
{
    ValueOfIndex(sensIndex, sensitivity);
}

void CParamZoA::IndexToSensitivity2()
{
    ValueOfIndex(sens2Index, sensitivity2);
}

// A code without a text still beeps and opens the box, with an empty message.
void CParamZoA::ShowParamWarning(int code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Warning", WarningText(code), plat::MessageIcon::Warning);
}
