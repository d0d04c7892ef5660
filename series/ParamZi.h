#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series Zi: one current channel on the 11-step ladder 0.2, 1e-2 .. 1e-11 A/V,
// edited in the series' technique dialogs (automatic sensitivity and auxiliary recording cleared
// where the scan rate or sample interval does not allow them), normalised silently onto the
// series' grids. A plain value: the caller fills it, edits it and copies it back on 1.
class CParamZi {
public:
    // 0 when the user cancelled the dialog; else 1 with the members converted and normalised (also
    // for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index, decade nearest; a value not above 5.001e-12 changes nothing.
    void SensitivityToIndex();

    // Words the constructor leaves unset start at 0.
    std::int32_t openCircuit = 0;
    std::int32_t openCircuit2 = 0;
    std::int32_t reserved1 = 0;
    std::int32_t autoSens = 0;
    std::array<std::int32_t, 2> reserved2{};
    std::int32_t auxInputOn = 0;  // no dialog of the series shows it
    std::int32_t completeCycles = 0;
    std::array<std::int32_t, 2> reserved3{};
    std::int32_t ocpAsCenterE = 0;
    std::array<std::int32_t, 13> reserved4{};
    std::int32_t technique = 0;
    // 15 is on no rung: a fresh set keeps 1e-6 A/V until a sensitivity is chosen.
    std::int32_t sensIndex = 15;
    std::int32_t currentSwitchMode = 0;
    float initE = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
    float scanRate = 0.1f;
    float incrE = 0.004f;
    float initPolarity = 0.0f;
    float segments = 1.0f;
    float sweepSegments = 1.0f;
    float sampleIntervalUsed = 0.001f;
    float sampleInterval = 0.001f;
    float sensitivity = 1e-6f;
    float sensitivity2 = 0.0f;
    float quietTime = 2.0f;
    float pulseWidth = 0.25f;
    float pulseWidth2 = 0.25f;
    float sampleWidth = 0.0167f;
    float runTime = 400.0f;
    float pulsePeriod = 0.2f;
    float amplitude = 0.025f;
    float frequency = 100.0f;
    float phase = 0.0f;
    float endCurrentRatio = 0.0f;
    float preelectrolysisE = 0.0f;
    float holdTime = 0.0f;
    float lowFreq = 1.0f;
    float highFreq = 10000.0f;
    float impParamA = 10.0f;
    float measTime = 1.0f;
    std::array<float, 5> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
    float depositionE = 0.0f;
    float depositionTime = 0.0f;
    float current1 = 0.0f;
    float current2 = 0.0f;
    float rdeRate = 0.0f;
    std::array<std::int32_t, 4> reserved5{};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelZi;
    std::int32_t reserved6 = 0;
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> reserved7{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};
    std::array<float, 6> reserved8{};
    float reserved9 = 0.5f;
};
