#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"
#include "series/SecondGroupRecord.h"

// Parameter set of series Ko B: one current channel and a second working electrode that the
// sweep, staircase, step, pulse and i-t dialogs hold at a constant potential or scan (the sweeps
// also at an offset), channel 1 on the 1, 2, 5 steps 0.1 .. 1e-12 A/V and ten charge ranges of
// chronocoulometry, channel 2 on the same steps; normalised silently onto the series' grids. A
// plain value: the caller fills it, edits it and copies it back whatever the result (corrections
// made before a dialog opened survive a Cancel). The spare words and floats are carried for the
// caller and never read.
class CParamKoB {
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
    using VoltsOrAmperes = series::second::VoltsOrAmperes;
    using VoltsOrSeconds = series::second::VoltsOrSeconds;
    using VoltsPerSecond = series::second::VoltsPerSecond;

public:
    // 0 when the user cancelled the dialog; else 1 with the members converted and normalised (also
    // for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index on the 1, 2, 5 steps 0.1 .. 1e-12 A/V; a value not above the last boundary
    // changes nothing. Channel 1 of chronocoulometry keeps a charge index (34..43) and takes its value.
    void SensitivityToIndex1();
    void SensitivityToIndex2();

    Flag e2On = 0;  // "Constant E"
    Flag i2On = 0;
    Flag e2Scan = 0;
    Flag e2OffsetScan = 0;  // "Diff Scan": electrode 2 at differentialE from electrode 1
    std::array<std::int32_t, 2> spareWords1{};
    std::array<Flag, 2> cleanOpenCircuit{};
    std::int32_t spareWord2 = 0;
    Flag autoSens = 0;
    std::int32_t spareWord3 = 0;
    Flag impMeasureMode = 0;  // 1 FT, 0 single frequency
    Flag auxInputOn = 0;
    Flag completeCycles = 0;
    std::int32_t spareWord4 = 0;
    Flag highResADC = 0;
    Flag ocpAsCenterE = 0;
    std::array<ComboIndex, 10> impManualSens{};  // [0] also the impedance-time and -potential sensitivity
    ComboIndex impBias = 0;
    std::array<ComboIndex, 5> impPointsIndex{};
    ModelCode modelNumber = ModelCatalog::kParamSetModelKo;
    ComboIndex sens2Index = 0;
    std::int32_t scalesDuringRun = 3;
    TechniqueId technique = 0;
    ComboIndex sensIndex = 15;
    RadioIndex currentSwitchMode = 0;
    Volts initE = 0.0f;
    Volts finalE = 0.0f;
    Volts highE = 0.0f;
    Volts lowE = 0.0f;
    float spareFloat1 = 0.0f;
    Volts differentialE = 0.0f;
    VoltsPerSecond scanRate = 0.1f;
    Volts incrE = 0.004f;
    Polarity initPolarity = 0.0f;
    Count segments = 1.0f;
    Count sweepSegments = 1.0f;
    Seconds sampleIntervalUsed = 0.001f;
    VoltsOrSeconds sampleInterval = 0.001f;
    AmperesPerVolt sensitivity = 1e-6f;
    AmperesPerVolt sensitivity2 = 0.1f;  // the value of sens2Index 0 until an edit derives it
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
    std::array<Count, 6> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f, 1.0f};
    Volts depositionE = 0.0f;
    Seconds depositionTime = 0.0f;
    Amperes current1 = 0.0f;
    Amperes current2 = 0.0f;
    Rpm rdeRate = 0.0f;
    std::array<VoltsOrAmperes, 6> levelE{};  // [1] also the electrode-2 potential
    std::array<Seconds, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<VoltsOrAmperes, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};  // V, or the times of steps 7 to 12
    std::array<float, 6> stepRate{};    // V/s, or the sampling widths of the special steps
    std::array<std::int32_t, 3> spareWords5{};
    std::array<float, 6> spareFloats2{};
    float spareFloat3 = 0.5f;
};
