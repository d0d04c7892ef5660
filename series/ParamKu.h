#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"
#include "series/SecondGroupRecord.h"

// Parameter set of series Ku: one or two current channels, the two-channel dialog of a technique
// picked by `twoChannel`, both channels on the 1-2-5 ladder 1e-3 .. 5e-11 A/V, normalised onto
// the series' grids with the two limits of two-channel measurements. A plain value: the caller
// fills it, edits it and copies it back.
class CParamKu {
public:
    // 0 when the user cancelled (the set as it was: no case changes it before its dialog); else 1
    // with the dialog's values, the sensitivities derived and the set normalised (also for a
    // technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index on the ladder; a value not above 2.001e-11 A/V changes nothing.
    void SensitivityToIndex1();
    void SensitivityToIndex2();
    // The beep and the "Warning" box of a two-channel limit (0 pulse width, 1 frequency).
    void ShowParamWarning(int code) const;

    series::second::Flag twoChannel = 0;
    series::second::Flag e2On = 0;
    series::second::Flag i2On = 0;
    series::second::Flag e2Scan = 0;
    series::second::Flag externalTrigger = 0;
    series::second::Flag completeCycles = 0;
    std::array<std::int32_t, 10> spareWords1{};
    series::second::ModelCode modelNumber = ModelCatalog::kParamSetModelKu;
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> spareWords2{};
    series::second::TechniqueId technique = 0;
    series::second::ComboIndex sensIndex = 4;
    series::second::ComboIndex sens2Index = 4;
    series::second::Volts initE = 0.0f;
    series::second::Volts finalE = 0.0f;
    series::second::Volts highE = 0.0f;
    series::second::Volts lowE = 0.0f;
    series::second::VoltsPerSecond scanRate = 0.1f;
    series::second::Volts incrE = 0.004f;
    series::second::Polarity initPolarity = 0.0f;
    series::second::Count segments = 2.0f;
    series::second::Count sweepSegments = 2.0f;
    series::second::Seconds sampleIntervalUsed = 0.001f;
    series::second::VoltsOrSeconds sampleInterval = 0.001f;
    series::second::AmperesPerVolt sensitivity = 1e-6f;
    series::second::AmperesPerVolt sensitivity2 = 1e-6f;
    series::second::Seconds quietTime = 2.0f;
    series::second::Seconds pulseWidth = 0.25f;
    series::second::Seconds pulseWidth2 = 0.25f;
    series::second::Seconds sampleWidth = 0.0167f;
    series::second::Seconds runTime = 400.0f;
    series::second::Seconds pulsePeriod = 0.2f;
    series::second::Volts amplitude = 0.025f;
    series::second::Hertz frequency = 100.0f;
    series::second::Degrees phase = 0.0f;
    series::second::Percent endCurrentRatio = 0.0f;
    series::second::Volts preelectrolysisE = 0.0f;
    series::second::Seconds holdTime = 0.0f;
    series::second::Hertz lowFreq = 1.0f;
    series::second::Hertz highFreq = 10000.0f;
    float impParamA = 10.0f;
    series::second::Seconds measTime = 1.0f;
    std::array<series::second::Count, 5> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
    series::second::Volts depositionE = 0.0f;
    series::second::Seconds depositionTime = 0.0f;
    series::second::Amperes current1 = 0.0f;
    series::second::Amperes current2 = 0.0f;
    series::second::Rpm rdeRate = 0.0f;
    std::array<float, 6> spareFloats1{};  // the caller's; the triple-pulse rule clears [3] and [4]
    std::array<series::second::Volts, 6> levelE{};
    std::array<series::second::Seconds, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<series::second::Volts, 6> stepInitE{};
    std::array<series::second::Volts, 6> stepFinalE{};
    std::array<series::second::VoltsPerSecond, 6> stepRate{};
    std::array<float, 6> spareFloats2{};
    float spareFloat = 0.5f;
    std::array<std::int32_t, 5> spareWords3{};
};
