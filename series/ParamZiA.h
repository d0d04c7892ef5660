#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series ZiA: one current channel on the 34-step ladder 0.2, 0.1, 0.04, 0.01, then
// 5, 2, 1 per decade down to 1e-12 A/V, auxiliary recording for the sweep, step and time-base
// techniques, A.C. impedance with per-band cycles and manual sensitivities. Edited in the series'
// technique dialogs (automatic sensitivity and auxiliary recording cleared where the scan rate or
// sample interval does not allow them), normalised onto the series' grids; multi-potential steps
// get a sample interval that fits the data arrays, announced in a box. A plain value: the caller
// fills it, edits it and copies it back on 1.
class CParamZiA {
public:
    // 0 when the user cancelled the dialog; else 1 with the members converted and normalised (also
    // for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index, snap up; a value not above 5.001e-13 changes nothing.
    void SensitivityToIndex();

    // Words the constructor leaves unset start at 0.
    std::int32_t openCircuit = 0;
    std::int32_t openCircuit2 = 0;
    std::int32_t reserved1 = 0;
    std::int32_t autoSens = 0;
    std::int32_t reserved2 = 0;
    std::int32_t impMeasureMode = 0;  // above 100 Hz: 1 FT, 0 single frequency
    std::int32_t auxInputOn = 0;
    std::int32_t completeCycles = 0;
    std::int32_t reserved3 = 0;
    std::int32_t ocpAsCenterE = 0;
    // Manual sensitivity per impedance band, 10-100 kHz first; 0 automatic. Element 0 is also the
    // sensitivity of impedance - time and impedance - potential.
    std::array<std::int32_t, 9> impSensFlags{};
    std::int32_t impBias = 0;
    std::array<std::int32_t, 4> pointsPerDecade{};  // bands 0.1-1 Hz .. 0.0001-0.001 Hz
    std::int32_t technique = 0;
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
    std::array<std::int32_t, 4> reserved4{};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelZi;
    std::int32_t reserved5 = 0;
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> reserved6{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    // Sweep-step initial and final potentials; step E and step times 7..12 of the step techniques.
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};
    std::array<float, 6> reserved7{};
    float reserved8 = 0.5f;
};
