#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"
#include "series/SecondGroupRecord.h"

// Parameter set of series Ko A: one current channel and a second working electrode switched on in
// the sweep, step, i-t, sweep-step and multi-step dialogs, channel 1 on the 1, 2, 5 steps 0.1 ..
// 1e-12 A/V and channel 2 on the same steps down to 1e-10 A/V; stripping analysis opens the dialog
// with a stripping current for two models of the series; normalised silently onto the series'
// grids. A plain value: the caller fills it, edits it and copies it back whatever the result
// (corrections made before a dialog opened survive a Cancel). The spare words and floats are
// carried for the caller and never read.
class CParamKoA {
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
    // Value -> index on the 1, 2, 5 steps (channel 1 down to 1e-12 A/V, channel 2 down to 1e-10 A/V);
    // a value not above the last boundary changes nothing.
    void SensitivityToIndex1();
    void SensitivityToIndex2();

    Flag e2On = 0;
    Flag i2On = 0;
    Flag autoSens = 0;
    std::int32_t spareWord1 = 0;
    Flag impMeasureMode = 1;  // 1 FT, 0 single frequency
    Flag completeCycles = 0;
    std::int32_t spareWord2 = 0;
    Flag auxInputOn = 0;
    Flag highResADC = 0;
    std::array<ComboIndex, 9> impManualSens{};  // [0] also the impedance-time and -potential sensitivity
    std::array<ComboIndex, 4> impPointsIndex{};
    TechniqueId technique = 0;
    ComboIndex sensIndex = 5;
    ComboIndex sens2Index = 5;
    // The list the pulse, A.C., hydrodynamic and impedance-time dialogs show: 1 the decades, 2 the
    // 1, 2, 5 steps. It starts at 2, the steps every returned index is read on.
    std::int32_t sensListMode = 2;
    Volts initE = 0.0f;
    Volts e2Value = 0.0f;  // electrode-2 potential of the sweep-step and multi-step dialogs
    Volts finalE = 0.0f;
    Volts highE = 0.0f;
    Volts lowE = 0.0f;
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
    std::array<Count, 5> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
    Volts depositionE = 0.0f;
    Seconds depositionTime = 0.0f;
    Amperes current1 = 0.0f;
    Amperes current2 = 0.0f;
    Rpm rdeRate = 0.0f;
    std::array<Flag, 2> cleanOpenCircuit{};
    std::array<std::int32_t, 2> spareWords3{};
    ModelCode modelNumber = ModelCatalog::kParamSetModelKo;
    RadioIndex currentSwitchMode = 0;
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> spareWords4{};
    std::array<VoltsOrAmperes, 6> levelE{};  // [1] also the electrode-2 potential
    std::array<Seconds, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<Volts, 6> stepInitE{};
    std::array<Volts, 6> stepFinalE{};
    std::array<VoltsPerSecond, 6> stepRate{};
    std::array<float, 6> spareFloats{};
    float spareFloat = 0.5f;
};
