#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series ZiB: one current channel on the 12-step ladder 0.2, 1e-2 .. 1e-12 A/V,
// auxiliary signal recording, a final potential for cyclic voltammetry, A.C. impedance with
// per-band cycles, points per decade and manual sensitivities, electrochemical noise, pulsed
// detection and a sampling scheme. Edited in the series' technique dialogs (automatic sensitivity
// and auxiliary recording cleared where the scan rate or sample interval does not allow them),
// normalised onto the series' grids with four corrections announced in a "Warning" box, and
// multi-potential steps fitted to the data arrays. A plain value: the caller fills it, edits it
// and copies it back on 1.
class CParamZiB {
public:
    // 0 when the user cancelled the dialog; else 1 with the members converted and normalised (also
    // for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // The warning box of a correction: a beep, then the text of the code (an unknown code shows an
    // empty box).
    static void ShowParamWarning(int code);
    // Value -> index, decade snap up; a value not above 1.001e-13 changes nothing.
    void SensitivityToIndex();

    std::int32_t twoChannel = 0;  // no dialog of the series has two channels
    std::array<std::int32_t, 6> reserved1{};
    std::int32_t autoSens = 0;
    std::int32_t ocpAsCenterE = 0;
    std::int32_t finalEOn = 0;
    std::int32_t auxInputOn = 0;
    std::int32_t impMeasureMode = 0;  // above 100 Hz: 1 FT, 0 single frequency
    std::array<std::int32_t, 2> reserved2{};
    std::int32_t srcInternalDummy = 0;  // left unset by the series; 0 is the safe start
    std::int32_t srcSimulation = 1;
    std::int32_t reserved3 = 0;
    // Manual sensitivity per impedance band, 10-100 kHz first; 0 automatic. Element 0 is also the
    // sensitivity of impedance - time and impedance - potential.
    std::array<std::int32_t, 10> impSensFlags{};
    // Points per decade: 0..4 the bands 0.1-1 Hz .. 0.00001-0.0001 Hz, 5..9 the bands 1-10 Hz ..
    // 10-100 kHz; element 10 is not edited.
    std::array<std::int32_t, 11> pointsPerDecade{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelZi;
    std::int32_t scalesDuringRun = 3;
    std::int32_t ecnMode = 0;  // noise: 0 current, 1 potential, 2 both
    std::int32_t impBias = 0;
    std::int32_t reserved4 = 0;
    std::int32_t schemePoints = 4096;
    std::array<std::int32_t, 4> schemeGain{};
    std::int32_t schemeChannel = 0;  // left unset by the series; 0 is the safe start
    std::int32_t reserved5 = 0;
    std::int32_t technique = 0;
    // Index 4 stands for 1e-5 A/V: the first confirmed edit sets the value from it.
    std::int32_t sensIndex = 4;
    std::int32_t sens2Index = 4;  // noise potential gain 1, 10, 100, 1000 -> 0..3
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
    float sampleIntervalUsed = 0.001f;  // also the sampling scheme's interval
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
    // Impedance cycles of the bands 100 kHz-1 MHz (not edited), 10-100 kHz .. 10-100 Hz.
    std::array<float, 5> highBandCycles{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // Impedance cycles of the bands 1-10 Hz .. 0.00001-0.0001 Hz; [0] also the cycles below 10 Hz.
    std::array<float, 6> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f, 1.0f};
    float depositionE = 0.0f;
    float depositionTime = 0.0f;
    float current1 = 0.0f;
    float current2 = 0.0f;
    float rdeRate = 0.0f;
    std::array<float, 6> reserved7{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    // Sweep-step initial and final potentials; step E and step times 7..12 of the step techniques.
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    // Sweep-step scan rates; the sample widths of steps 2, 4, 6 of special step functions.
    std::array<float, 6> stepRate{};
    std::int32_t openCircuit = 0;
    std::int32_t openCircuit2 = 0;
    std::int32_t reserved8 = 0;
    std::int32_t currentSwitchMode = 0;
    std::array<std::int32_t, 3> reserved9{};
    std::array<float, 6> reserved10{};
    float reserved11 = 0.5f;
};
