#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series Ko: the set-up in the series' layout, edited in the series' technique
// dialogs (one per technique; they carry the second electrode themselves), the main channel on
// twelve decades 0.1 .. 1e-12 A/V and the second electrode's on seven, 0.1 .. 1e-7 A/V, normalised
// onto the series' grids and frequency steps. A plain value: the caller fills it, edits it and
// copies it back on 1.
class CParamKo {
public:
    // 0 when the user cancelled the dialog; else 1 with the members converted and normalised (also
    // for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index; both always write (the last rung takes every other value, NaN included).
    void SensitivityToIndex1();
    void SensitivityToIndex2();

    std::int32_t e2On = 0;
    std::int32_t i2On = 0;
    std::int32_t autoSens = 0;
    std::int32_t zeroCorrection = 0;
    std::int32_t completeCycles = 0;
    std::int32_t reserved1 = 0;
    std::array<std::int32_t, 9> impSensFlags{};
    std::int32_t technique = 0;
    std::int32_t sensIndex = 5;
    std::int32_t sens2Index = 5;
    // The list the dialogs offer in their Sensitivity combo: 1 the twelve decades, 2 the 34 values
    // of the 1, 2, 5 steps. The set's own tables follow the decade list.
    std::int32_t sensListKind = 1;
    float initE = 0.0f;
    float reserved2 = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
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
    std::array<float, 5> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
    float depositionE = 0.0f;
    float depositionTime = 0.0f;
    float current1 = 0.0f;
    float current2 = 0.0f;
    float rdeRate = 0.0f;
    std::array<std::int32_t, 4> reserved3{};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelKo;
    std::int32_t reserved4 = 0;
    std::int32_t reserved5 = 3;
    std::array<std::int32_t, 3> reserved6{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};
    std::array<float, 6> reserved7{};
    float reserved8 = 0.5f;
};
