#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series KaB: the set-up in the series' layout, edited in the series' technique
// dialogs with QCM recording, auxiliary recording and automatic sensitivity cleared where the scan
// rate, the data rate or the sample interval does not allow them (QCM wins over the auxiliary
// signal in cyclic voltammetry and chronoamperometry, the auxiliary signal in chronopotentiometry),
// the sensitivity on twelve decades from 0.1 to 1e-12 A/V, normalised onto the series' grids with
// "Warning" boxes for the sweep intervals and the point budget of multi-potential steps. A plain
// value: the caller fills it, edits it and copies it back on 1.
class CParamKaB {
public:
    // 0 when the user cancelled the dialog (the corrections made before it stay); else 1 with the
    // members converted and normalised (also for a technique without a dialog).
    int EditParameters();
    // Reads the data capacity g_maxPoints and the link speed g_comFast; may show boxes.
    void NormalizeParameters();
    // Value -> index on the decades, snapping up; a value not above the lowest boundary (NaN
    // included) changes nothing.
    void SensitivityToIndex();
    // A beep and the "Warning" box with the series' text for the code (empty for another code).
    static void ShowParamWarning(int code);

    std::int32_t twoChannel = 0;  // no routine of the series acts on it
    std::array<std::int32_t, 6> reserved1{};
    std::int32_t autoSens = 0;
    std::int32_t ocpAsCenterE = 0;
    std::int32_t finalEOn = 0;
    std::int32_t auxInputOn = 0;
    std::int32_t qcmOn = 0;
    std::int32_t impMeasureMode = 0;  // 1: FT above 100 Hz, 0: single frequency
    std::array<std::int32_t, 2> reserved2{};
    std::int32_t srcInternalDummy = 0;
    std::int32_t srcSimulation = 1;
    std::int32_t reserved3 = 0;
    std::array<std::int32_t, 10> impSensFlags{};  // [0] is also the sensitivity of the impedance scans
    std::array<std::int32_t, 11> pointsPerDecade{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelKaB;
    std::int32_t scalesDuringRun = 3;
    std::int32_t ecnMode = 0;  // 0 current, 1 potential, 2 both
    std::int32_t impBias = 0;
    std::int32_t reserved4 = 0;
    std::int32_t schemePoints = 4096;
    std::array<std::int32_t, 4> schemeGain{};
    std::int32_t schemeChannel = 0;
    std::int32_t reserved5 = 0;
    std::int32_t technique = 0;
    std::int32_t sensIndex = 4;
    std::int32_t sens2Index = 4;  // noise potential gain 1, 10, 100, 1000
    float initE = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
    float reserved6 = 0.0f;
    float scanRate = 0.1f;
    float incrE = 0.004f;
    float initPolarity = 0.0f;
    float segments = 2.0f;
    float sweepSegments = 2.0f;
    float sampleIntervalUsed = 0.001f;
    float sampleInterval = 0.001f;
    float sensitivity = 1e-6f;
    float sensitivity2 = 1e-6f;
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
    std::array<float, 6> reserved7{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};   // also the potentials or currents of steps 7 to 12
    std::array<float, 6> stepFinalE{};  // also the times of steps 7 to 12
    std::array<float, 6> stepRate{};    // [1], [3], [5]: sample widths of special steps 2, 4, 6
    std::int32_t openCircuit = 0;
    std::int32_t openCircuit2 = 0;
    std::int32_t reserved8 = 0;
    std::int32_t currentSwitchMode = 0;  // 0: potential, 1: time
    std::array<std::int32_t, 3> reserved9{};
    std::array<float, 6> reserved10{};
    float reserved11 = 0.5f;
};
