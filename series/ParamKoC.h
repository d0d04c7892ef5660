#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"
#include "series/SecondGroupRecord.h"

// Parameter set of series Ko C: one dialog per technique, the second working electrode and the
// second current channel edited inside the dialogs (the sweeps' "Electrode 2" radio group over
// `e2On`, `e2Scan`, `e2OffsetScan`), channel 1 on the decades 0.1 .. 1e-12 A/V and four charge
// ranges, channel 2 on the decades, normalised onto the series' grids; the only box is the point
// budget of multi-potential steps ("Warning", no beep). A plain value: the caller fills it, edits
// it and copies it back whatever the result.
class CParamKoC {
    using Amperes = series::second::Amperes;
    using AmperesPerVolt = series::second::AmperesPerVolt;
    using ComboIndex = series::second::ComboIndex;
    using Count = series::second::Count;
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
    // 0 when the user cancelled (the corrections made before the dialog stay); else 1 with the
    // dialog's values, the sensitivities derived and the set normalised (also for a technique
    // without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index on the upward decades 0.1 .. 1e-12 A/V; chronocoulometry keeps a charge
    // index and takes its value; a value not above 1.001e-13 changes nothing.
    void SensitivityToIndex1();
    void SensitivityToIndex2();

    Flag e2On = 0;
    Flag i2On = 0;
    Flag e2Scan = 0;
    Flag e2OffsetScan = 0;
    std::array<std::int32_t, 2> spareWords1{};
    std::array<Flag, 2> cleanOpenCircuit{};
    std::int32_t spareWord2 = 0;
    Flag autoSens = 0;
    std::int32_t spareWord3 = 0;
    RadioIndex impMeasureMode = 0;  // 1 FT, 0 single frequency
    Flag auxInputOn = 0;
    std::int32_t spareWord4 = 0;
    Flag finalEOn = 0;
    Flag highResADC = 0;  // no dialog shows it; an edit only clears it
    Flag ocpAsCenterE = 0;
    std::array<ComboIndex, 10> impManualSens{};
    ComboIndex impBias = 0;
    RadioIndex ecnMode = 0;
    std::int32_t spareFlag = 1;
    std::array<ComboIndex, 10> impPointsIndex{0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    ModelCode modelNumber = ModelCatalog::kParamSetModelKo;
    ComboIndex sens2Index = 0;
    std::int32_t scalesDuringRun = 3;
    TechniqueId technique = 0;
    ComboIndex sensIndex = 5;
    RadioIndex currentSwitchMode = 0;
    Volts initE = 0.0f;
    Volts finalE = 0.0f;
    Volts highE = 0.0f;
    Volts lowE = 0.0f;
    std::array<float, 3> spareFloats1{};
    Volts differentialE = 0.0f;
    VoltsPerSecond scanRate = 0.1f;
    Volts incrE = 0.004f;
    Polarity initPolarity = 0.0f;
    Count segments = 1.0f;
    Count sweepSegments = 1.0f;
    Seconds sampleIntervalUsed = 0.001f;
    VoltsOrSeconds sampleInterval = 0.001f;
    AmperesPerVolt sensitivity = 1e-6f;
    AmperesPerVolt sensitivity2 = 0.1f;  // the value of `sens2Index` 0
    Seconds quietTime = 2.0f;
    Seconds pulseWidth = 0.25f;
    Seconds pulseWidth2 = 0.25f;
    Seconds sampleWidth = 0.0167f;
    Seconds runTime = 400.0f;
    Seconds pulsePeriod = 0.2f;
    Volts amplitude = 0.025f;
    Hertz frequency = 100.0f;
    float spareFloat2 = 0.0f;
    Percent endCurrentRatio = 0.0f;
    Volts preelectrolysisE = 0.0f;
    Seconds holdTime = 0.0f;
    Hertz lowFreq = 1.0f;
    Hertz highFreq = 10000.0f;
    float spareFloat3 = 10.0f;
    float spareFloat4 = 1.0f;
    // Bands from 10K-100K Hz at [0] down to 0.00001-0.0001 Hz at [9]; [4] (1-10 Hz) is also the
    // cycles below 10 Hz of impedance - time and impedance - potential.
    std::array<Count, 10> cycleCounts{0.0f, 0.0f, 0.0f, 0.0f, 10.0f, 5.0f, 2.0f, 1.0f, 1.0f, 1.0f};
    Volts depositionE = 0.0f;
    Seconds depositionTime = 0.0f;
    Amperes current1 = 0.0f;
    Amperes current2 = 0.0f;
    Rpm rdeRate = 0.0f;
    std::array<VoltsOrAmperes, 6> levelE{};
    std::array<Seconds, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<VoltsOrAmperes, 6> stepInitE{};
    std::array<VoltsOrSeconds, 6> stepFinalE{};
    std::array<float, 6> stepRate{};  // sweep rates (V/s), or sample widths (s) of special steps
    std::array<std::int32_t, 3> spareWords5{};
    std::array<float, 6> spareFloats5{};
    float spareFloat6 = 0.5f;
};
