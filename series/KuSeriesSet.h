#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// The record of series Ku C and Ku D: both series hold the same fields in the same order with the
// same defaults; each series is its own instance of this template (`CParamKuC`, `CParamKuD`) with
// its own routing, ladders, normaliser and warning texts, defined in its own source file. A plain
// value: the caller fills it, edits it and copies it back on 1. The spare words and floats are
// carried for the caller and never read.
template <class Series>
class KuSeriesSet {
public:
    // 0 when the user cancelled the dialog; else 1 with the members converted and normalised (also
    // for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index on the upward decades 1e-3 .. 1e-12 A/V; a value not above the last boundary
    // changes nothing. Channel 1 of chronocoulometry keeps a charge index and takes its value.
    void SensitivityToIndex1();
    void SensitivityToIndex2();
    // A beep, then the "Warning" box with the series' text for the code (empty for a code without).
    void ShowParamWarning(int code) const;

    std::int32_t twoChannel = 0;
    std::int32_t e2On = 0;
    std::int32_t i2On = 0;
    std::int32_t e2Scan = 0;
    std::int32_t e2OffsetScan = 0;
    std::int32_t spareWord1 = 0;
    std::int32_t externalTrigger = 0;
    std::int32_t autoSens = 0;
    std::int32_t ocpAsCenterE = 0;
    std::array<std::int32_t, 2> spareWords2{};
    std::int32_t channelsSwapped = 0;
    std::int32_t spareWord3 = 0;
    std::int32_t finalEOn = 0;
    std::int32_t auxInputOn = 0;
    std::array<std::int32_t, 4> spareWords4{};
    std::int32_t spareFlag = 1;
    std::array<std::int32_t, 11> spareWords5{};
    std::int32_t filterType1 = 0;
    std::int32_t filterType2 = 0;
    std::int32_t filterPoints1 = 0;
    std::int32_t filterPoints2 = 0;
    std::array<std::int32_t, 11> spareCounts{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelKu;
    std::int32_t scalesDuringRun = 3;
    std::int32_t ecnMode = 0;
    std::int32_t impBias = 0;
    std::array<std::int32_t, 6> spareWords6{};
    std::int32_t spareSize = 4096;
    std::array<std::int32_t, 4> spareWords7{};
    std::int32_t spareWord8 = 0;
    std::int32_t technique = 0;
    std::int32_t sensIndex = 4;
    std::int32_t sens2Index = 4;
    float initE = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
    float differentialE = 0.0f;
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
    std::array<float, 5> spareFloats1{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 5> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
    float spareFloat2 = 1.0f;
    float depositionE = 0.0f;
    float depositionTime = 0.0f;
    float current1 = 0.0f;
    float current2 = 0.0f;
    float filterCutoff1 = 0.0f;
    float filterCutoff2 = 0.0f;
    float rdeRate = 0.0f;
    std::array<float, 6> spareFloats3{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};
    std::array<float, 3> spareFloats4{};
    float substrateEOnValue = 0.0f;
    std::array<float, 7> spareFloats5{};
    std::array<float, 5> spareFloats6{0.5f, 50.0f, 0.0f, 0.0f, 5.0f};
    std::array<std::int32_t, 2> cleanOpenCircuit{};
    std::int32_t spareWord9 = 0;
    std::int32_t currentSwitchMode = 0;
};
