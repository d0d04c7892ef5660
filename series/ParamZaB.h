#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"
#include "series/SecondGroupRecord.h"

// Parameter set of series Za B, a scanning-probe series with one or two current channels: the
// two-channel dialog of eight techniques picked by `twoChannel`, the probe techniques with their
// positioner and constant-current fields, channel 1 on the decades 1e-3 .. 1e-12 A/V and the four
// charge ranges of chronocoulometry, channel 2 on the decades; normalised onto the series' grids
// with the two-channel, electrode-swap, travel-distance and probe-mode corrections announced in
// "Warning" boxes. A plain value: the caller fills it, edits it and copies it back whatever the
// result (the corrections made before a dialog stay after a Cancel).
class CParamZaB {
    using Amperes = series::second::Amperes;
    using AmperesPerVolt = series::second::AmperesPerVolt;
    using ComboIndex = series::second::ComboIndex;
    using Count = series::second::Count;
    using Degrees = series::second::Degrees;
    using Flag = series::second::Flag;
    using Hertz = series::second::Hertz;
    using Micrometres = series::second::Micrometres;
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
    // dialog's values, the sensitivities derived and the set normalised. An id without a dialog
    // is reported in a box first, then converted and normalised (1).
    int EditParameters();
    void NormalizeParameters();
    // Value -> nearest decade; chronocoulometry keeps a charge index (10..13) and takes its value.
    void SensitivityToIndex1();
    void SensitivityToIndex2();
    // The beep and the "Warning" box of a correction (codes 1 to 11).
    void ShowParamWarning(int code) const;

    Flag twoChannel = 0;
    Flag e2On = 0;
    Flag i2On = 0;
    Flag e2Scan = 0;
    Flag e2OffsetScan = 0;
    Flag probeEOn = 0;
    Flag externalTrigger = 0;
    Flag returnToOrigin = 0;
    Flag channelsSwapped = 0;
    RadioIndex approachSpeed = 0;  // normal until the first accepted approach-curve dialog
    Flag completeCycles = 0;
    Flag highResADC = 0;
    Flag auxInputOn = 0;
    Flag newPattern = 0;  // read back from the patterning dialog only
    ModelCode modelNumber = ModelCatalog::kParamSetModelYa;
    std::int32_t scalesDuringRun = 3;
    RadioIndex secmLongMove = 0;
    RadioIndex secmMode = 0;
    RadioIndex secmScanDir = 0;
    RadioIndex endCurrentMode = 0;
    RadioIndex secmMotorMode = 0;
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
    std::array<Count, 5> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
    Volts depositionE = 0.0f;
    Seconds depositionTime = 0.0f;
    Amperes current1 = 0.0f;
    Amperes current2 = 0.0f;
    Rpm rdeRate = 0.0f;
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
    Seconds pulseT = 0.0f;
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
    std::array<Flag, 2> cleanOpenCircuit{};
    RadioIndex currentSwitchMode = 0;
};
