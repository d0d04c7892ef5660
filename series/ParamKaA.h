#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series KaA, the A edition of the quartz crystal microbalance series: besides
// QCM recording a run may record an auxiliary signal or use the high-resolution converter. Each
// switch is cleared where the scan rate or the sample interval does not allow it, and where a
// dialog offers more than one they give way in the order QCM, auxiliary signal, high resolution.
// The sensitivity lies on 34 rungs of 1, 2, 5 steps from 0.1 to 1e-12 A/V; the set is normalised
// silently onto the series' grids. A plain value: the caller fills it, edits it and copies it
// back on 1.
class CParamKaA {
public:
    // 0 when the user cancelled the dialog (the switches cleared before it stay cleared); else 1
    // with the members converted and normalised (also for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index on the 1, 2, 5 ladder, snapping up; a value not above the lowest boundary
    // (NaN included) changes nothing.
    void SensitivityToIndex();

    std::int32_t openCircuit = 0;
    std::int32_t openCircuit2 = 0;
    std::int32_t reserved1 = 0;
    std::int32_t autoSens = 0;
    std::int32_t reserved2 = 0;
    std::int32_t impMeasureMode = 0;  // 1: FT above 100 Hz, 0: single frequency
    std::int32_t qcmOn = 0;
    std::int32_t auxInputOn = 0;
    std::int32_t completeCycles = 0;
    std::int32_t reserved3 = 0;
    std::int32_t highResAdc = 0;
    std::array<std::int32_t, 9> impSensFlags{};  // [0] is also the sensitivity of the impedance scans
    std::int32_t impBias = 0;                     // Bias DC Current: off, below 1 Hz, below 100 Hz, on
    std::array<std::int32_t, 4> pointsPerDecade{};
    std::int32_t technique = 0;
    std::int32_t sensIndex = 15;
    std::int32_t currentSwitchMode = 0;  // 0: potential, 1: time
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
    std::int32_t modelNumber = ModelCatalog::kParamSetModelKaA;
    std::int32_t reserved5 = 0;
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> reserved6{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};   // also the potentials or currents of steps 7 to 12
    std::array<float, 6> stepFinalE{};  // also the times of steps 7 to 12
    std::array<float, 6> stepRate{};
    std::array<float, 6> reserved7{};
    float reserved8 = 0.5f;
};
