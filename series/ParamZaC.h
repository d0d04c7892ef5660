#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "link/ModelCatalog.h"
#include "series/SecondGroupRecord.h"
#include "series/SeriesWarning.h"

// Parameter set of series Za C, the widest technique set of the family: one- and two-channel
// dialogs picked by `twoChannel`, the scanning-probe techniques in the dialogs of the attached
// model of series Yi, channel 1 on twelve decades from 0.1 A/V and four charge ranges, channel 2
// on the twelve decades; normalised onto the series' grids with the two-channel, scanning-probe,
// impedance and point-budget corrections announced in "Warning" boxes. A plain value: the caller
// fills it, edits it and copies it back. The spare words are carried for the caller, never read.
class CParamZaC {
    using Amperes = series::second::Amperes;
    using AmperesPerVolt = series::second::AmperesPerVolt;
    using ComboIndex = series::second::ComboIndex;
    using Count = series::second::Count;
    using Degrees = series::second::Degrees;
    using Flag = series::second::Flag;
    using Hertz = series::second::Hertz;
    using Micrometres = series::second::Micrometres;
    using ModelCode = series::second::ModelCode;
    using Ohms = series::second::Ohms;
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
    // 0 when the user cancelled the dialog (the set as the corrections before the dialog left
    // it); else 1 with the dialog's values, the sensitivities derived and the set normalised
    // (also for a technique or model without a dialog, after the invalid-technique box for an id
    // without a case).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index on the decades; a value not above the last boundary changes nothing.
    // Channel 1 of chronocoulometry keeps a charge index and takes its value.
    void SensitivityToIndex1();
    void SensitivityToIndex2();
    // A beep, then the "Warning" box with the series' text for the code (empty for a code without).
    void ShowParamWarning(int code) const;

    // The series' warning texts by code.
    static const std::span<const series::WarningText> kWarningTexts;

    Flag twoChannel = 0;
    Flag e2On = 0;
    Flag i2On = 0;
    Flag auxCurrentControlOn = 0;
    Flag e2Scan = 0;
    Flag e2OffsetScan = 0;
    Flag probeEOn = 0;
    Flag externalTrigger = 0;
    Flag autoSens = 0;
    Flag ocpAsCenterE = 0;
    Flag returnToOrigin = 0;
    std::int32_t spareA = 0;
    Flag channelsSwapped = 0;
    RadioIndex approachSpeed = 0;
    Flag finalEOn = 0;
    Flag auxInputOn = 0;
    Flag newPattern = 0;
    std::int32_t spareB = 0;
    Flag srcInternalDummy = 0;
    Flag samplingSimulation = 1;
    std::array<ComboIndex, 11> impManualSens{};
    std::array<std::int32_t, 11> pointsPerDecade{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ModelCode modelNumber = ModelCatalog::kParamSetModelZaCD;
    std::int32_t scalesDuringRun = 3;
    RadioIndex ecnMode = 0;
    ComboIndex impBias = 0;
    RadioIndex secmLongMove = 0;
    RadioIndex secmMode = 0;
    std::int32_t spareC = 0;
    RadioIndex secmScanDir = 0;
    RadioIndex endCurrentMode = 0;
    RadioIndex secmMotorMode = 0;
    std::int32_t samplingPoints = 4096;
    std::array<ComboIndex, 4> samplingGain{};
    ComboIndex samplingChannel = 0;
    RadioIndex impMeasureMode = 0;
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
    std::array<Count, 6> bandAverages{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 10.0f};
    std::array<Count, 5> cycleCounts{5.0f, 2.0f, 1.0f, 1.0f, 1.0f};
    Volts depositionE = 0.0f;
    Seconds depositionTime = 0.0f;
    Amperes current1 = 0.0f;
    Amperes current2 = 0.0f;
    Rpm rdeRate = 0.0f;
    std::array<std::int32_t, 6> spareE{};
    std::array<VoltsOrAmperes, 6> levelE{};
    std::array<Seconds, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<VoltsOrAmperes, 6> stepInitE{};
    std::array<VoltsOrSeconds, 6> stepFinalE{};
    std::array<VoltsPerSecond, 6> stepRate{};
    Volts probeE = 0.0f;
    Volts probeEOnValue = 0.0f;
    Volts substrateE = 0.0f;
    Volts substrateEOnValue = 0.0f;
    Volts pulseE = 0.0f;
    Volts pulseE2 = 0.0f;
    Seconds pulseT = 0.0f;
    Seconds pulseT2 = 0.0f;
    Seconds delayTime = 0.0f;
    Micrometres incrDist = 0.0f;
    Seconds incrTime = 0.0f;
    Micrometres xDistance = 0.0f;
    Micrometres yDistance = 0.0f;
    Micrometres maxIncr = 0.5f;
    Micrometres withdrawDist = 50.0f;
    Amperes endCurrentLevel = 0.0f;
    Amperes currentLimit = 0.0f;
    Percent currentTolerance = 5.0f;
    Ohms impedanceSetpoint = 100000.0f;
    std::array<Flag, 2> cleanOpenCircuit{};
    std::int32_t spareD = 0;
    RadioIndex currentSwitchMode = 0;
};
