#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"
#include "series/SecondGroupRecord.h"

// The record of series Ku C and Ku D: both series hold the same fields in the same order with the
// same defaults; each series is its own instance of this template (`CParamKuC`, `CParamKuD`) with
// its own routing, ladders, normaliser and warning texts, defined in its own source file. A plain
// value: the caller fills it, edits it and copies it back on 1. The spare words and floats are
// carried for the caller and never read.
template <class Series>
class KuSeriesSet {
    using Amperes = series::second::Amperes;
    using AmperesPerVolt = series::second::AmperesPerVolt;
    using ComboIndex = series::second::ComboIndex;
    using Count = series::second::Count;
    using Degrees = series::second::Degrees;
    using Flag = series::second::Flag;
    using Hertz = series::second::Hertz;
    using ModelCode = series::second::ModelCode;
    using Percent = series::second::Percent;
    using Polarity = series::second::Polarity;
    using RadioIndex = series::second::RadioIndex;
    using Rpm = series::second::Rpm;
    using Seconds = series::second::Seconds;
    using TechniqueId = series::second::TechniqueId;
    using Volts = series::second::Volts;
    using VoltsOrSeconds = series::second::VoltsOrSeconds;
    using VoltsPerSecond = series::second::VoltsPerSecond;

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

    Flag twoChannel = 0;
    Flag e2On = 0;
    Flag i2On = 0;
    Flag e2Scan = 0;
    Flag e2OffsetScan = 0;
    std::int32_t spareWord1 = 0;
    Flag externalTrigger = 0;
    Flag autoSens = 0;
    Flag ocpAsCenterE = 0;
    std::array<std::int32_t, 2> spareWords2{};
    Flag channelsSwapped = 0;
    std::int32_t spareWord3 = 0;
    Flag finalEOn = 0;
    Flag auxInputOn = 0;
    std::array<std::int32_t, 4> spareWords4{};
    std::int32_t spareFlag = 1;
    std::array<std::int32_t, 11> spareWords5{};
    ComboIndex filterType1 = 0;
    ComboIndex filterType2 = 0;
    std::int32_t filterPoints1 = 0;
    std::int32_t filterPoints2 = 0;
    std::array<std::int32_t, 11> spareCounts{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ModelCode modelNumber = ModelCatalog::kParamSetModelKuCD;
    std::int32_t scalesDuringRun = 3;
    RadioIndex ecnMode = 0;
    ComboIndex impBias = 0;
    std::array<std::int32_t, 6> spareWords6{};
    std::int32_t spareSize = 4096;
    std::array<std::int32_t, 4> spareWords7{};
    std::int32_t spareWord8 = 0;
    TechniqueId technique = 0;
    ComboIndex sensIndex = 4;
    ComboIndex sens2Index = 4;
    Volts initE = 0.0f;
    Volts finalE = 0.0f;
    Volts highE = 0.0f;
    Volts lowE = 0.0f;
    Volts differentialE = 0.0f;
    VoltsPerSecond scanRate = 0.1f;
    Volts incrE = 0.004f;
    Polarity initPolarity = 0.0f;
    Count segments = 2.0f;
    Count sweepSegments = 2.0f;
    Seconds sampleIntervalUsed = 0.001f;
    VoltsOrSeconds sampleInterval = 0.001f;
    AmperesPerVolt sensitivity = 1e-6f;
    AmperesPerVolt sensitivity2 = 1e-6f;
    Seconds quietTime = 2.0f;
    Seconds pulseWidth = 0.25f;
    Seconds pulseWidth2 = 0.25f;
    Seconds sampleWidth = 0.0167f;
    Seconds runTime = 400.0f;
    Seconds pulsePeriod = 0.2f;
    Volts amplitude = 0.025f;
    Hertz frequency = 100.0f;
    Degrees phase = 0.0f;
    Percent endCurrentRatio = 0.0f;
    Volts preelectrolysisE = 0.0f;
    Seconds holdTime = 0.0f;
    Hertz lowFreq = 1.0f;
    Hertz highFreq = 10000.0f;
    float impParamA = 10.0f;
    Seconds measTime = 1.0f;
    std::array<float, 5> spareFloats1{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 5> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
    float spareFloat2 = 1.0f;
    Volts depositionE = 0.0f;
    Seconds depositionTime = 0.0f;
    Amperes current1 = 0.0f;
    Amperes current2 = 0.0f;
    Hertz filterCutoff1 = 0.0f;
    Hertz filterCutoff2 = 0.0f;
    Rpm rdeRate = 0.0f;
    std::array<float, 6> spareFloats3{};
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};
    std::array<float, 3> spareFloats4{};
    Volts substrateEOnValue = 0.0f;
    std::array<float, 7> spareFloats5{};
    std::array<float, 5> spareFloats6{0.5f, 50.0f, 0.0f, 0.0f, 5.0f};
    std::array<std::int32_t, 2> cleanOpenCircuit{};
    std::int32_t spareWord9 = 0;
    RadioIndex currentSwitchMode = 0;
};
