#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series KiC: the set-up in the series' layout, edited in the series' technique
// dialogs with auxiliary recording, a final potential for cyclic voltammetry, all ten bands of
// A.C. impedance and electrochemical noise; one current channel on twelve decades from 0.1 to
// 1e-12 A/V plus four charge scales of chronocoulometry, normalised onto the series' grids, with
// the sample interval of multi-potential steps raised (and announced) until the run fits the data
// arrays. A plain value: the caller fills it, edits it and copies it back on 1.
class CParamKiC {
public:
    // 0 when the user cancelled the dialog (the corrections made before it stay); else 1 with
    // the members converted and normalised (also for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index and snapped value; chronocoulometry on a charge scale keeps its index and
    // takes the scale's value.
    void SensitivityToIndex();

    std::int32_t openCircuit = 0;
    std::int32_t openCircuit2 = 0;
    std::int32_t reserved1 = 0;
    std::int32_t autoSens = 0;
    std::int32_t reserved2 = 0;
    std::int32_t impMeasureMode = 0;  // A.C. impedance above 100 Hz: 1 Fourier transform, 0 single frequency
    std::int32_t auxInputOn = 0;      // also the sweep-step dialog's hidden recording word
    std::int32_t reserved3 = 0;
    std::int32_t finalEOn = 0;
    std::int32_t reserved4 = 0;
    std::int32_t ocpAsCenterE = 0;
    // Manual sensitivities of A.C. impedance, 10-100 kHz band first (0: automatic, k: 10^(1-k)
    // A/V); element 0 is also the sensitivity of impedance - time and impedance - potential.
    std::array<std::int32_t, 10> impSensFlags{};
    // Bias DC current of the impedance and A.C. dialogs; "Sonication On When" (0 current off,
    // 1 current on) of chronopotentiometry with sonication.
    std::int32_t impBias = 0;
    std::int32_t ecnMode = 0;  // noise measurement: 0 current, 1 potential, 2 both
    std::int32_t reserved5 = 1;
    // Points per decade: bands 0.1-1 Hz down to 0.00001-0.0001 Hz, then 1-10 Hz up to 10-100 kHz.
    std::array<std::int32_t, 10> pointsPerDecade{0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    std::int32_t technique = 0;
    std::int32_t sensIndex = 5;
    std::int32_t currentSwitchMode = 0;  // 0: by potential, 1: by time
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
    std::array<float, 4> highBandCycles{};  // bands 10-100 kHz, 1-10 kHz, 100-1000 Hz, 10-100 Hz
    // [0] band 1-10 Hz and the cycles below 10 Hz; [1..5] bands 0.1-1 Hz down to 0.00001-0.0001 Hz.
    std::array<float, 6> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f, 1.0f};
    float depositionE = 0.0f;
    float depositionTime = 0.0f;
    float current1 = 0.0f;
    float current2 = 0.0f;
    float rdeRate = 0.0f;
    std::array<std::int32_t, 4> reserved7{};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelKiC;
    std::int32_t sens2Index = 0;  // noise potential gain: 0 x1, 1 x10, 2 x100, 3 x1000
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> reserved8{};
    std::array<float, 6> levelE{};
    // Also the high and low E hold times of chronopotentiometry in [2] and [3].
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};   // also steps 7..12 of the step techniques
    std::array<float, 6> stepFinalE{};  // also the times of steps 7..12
    std::array<float, 6> stepRate{};    // elements 1, 3 and 5 also the sampling widths of special steps
    std::array<float, 6> reserved9{};
    float reserved10 = 0.5f;
};
