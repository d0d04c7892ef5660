#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series KeA: the set-up in the series' layout, edited in the series' technique
// dialogs with automatic sensitivity and auxiliary recording cleared where the data rate, the scan
// rate or the sample interval does not allow them, the sensitivity on twelve decades from 0.1 to
// 1e-12 A/V plus four charge scales of chronocoulometry (1e-6 .. 1e-9 C/V), normalised silently
// onto the series' grids. A plain value: the caller fills it, edits it and copies it back on 1.
class CParamKeA {
public:
    // 0 when the user cancelled the dialog (the corrections made before it stay); else 1 with the
    // members converted and normalised (also for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Chronocoulometry with a charge scale index: the index gives the value. Otherwise value ->
    // index on the decades, snapping up; a value not above the lowest boundary (NaN included)
    // changes nothing.
    void SensitivityToIndex();

    std::int32_t openCircuit = 0;
    std::int32_t openCircuit2 = 0;
    std::int32_t reserved1 = 0;
    std::int32_t autoSens = 0;
    std::int32_t reserved2 = 0;
    std::int32_t impMeasureMode = 0;  // non-zero: FT impedance (no dialog edits it)
    std::int32_t auxInputOn = 0;
    std::int32_t reserved3 = 0;
    std::int32_t finalEOn = 0;
    std::int32_t reserved4 = 0;
    std::int32_t ocpAsCenterE = 0;
    std::array<std::int32_t, 11> impSensFlags{};  // [1] is also the sensitivity of the impedance scans
    std::int32_t impBias = -1;                     // no choice
    std::int32_t ecnMode = 0;                      // 0 current, 1 potential, 2 both
    std::int32_t reserved5 = 1;
    std::array<std::int32_t, 11> pointsPerDecade{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t technique = 0;
    std::int32_t sensIndex = 15;
    std::int32_t currentSwitchMode = 0;  // 0: potential, 1: time
    float initE = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
    std::array<float, 2> reserved6{};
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
    std::array<float, 5> highBandCycles{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 6> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f, 1.0f};
    float depositionE = 0.0f;
    float depositionTime = 0.0f;
    float current1 = 0.0f;
    float current2 = 0.0f;
    float rdeRate = 0.0f;
    std::array<std::int32_t, 4> reserved7{};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelKeA;
    std::int32_t sens2Index = 0;  // noise potential gain 1, 10, 100, 1000
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> reserved8{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};   // also the potentials or currents of steps 7 to 12
    std::array<float, 6> stepFinalE{};  // also the times of steps 7 to 12
    std::array<float, 6> stepRate{};    // [1], [3], [5]: sample widths of special steps 2, 4, 6
    std::array<float, 6> reserved9{};
    float reserved10 = 0.5f;
};
