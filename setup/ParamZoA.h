#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/DocGlobals.h"

struct ExperimentParams;

// Parameter set of the series ZoA: one copy of an experiment's parameters with the series' defaults,
// the sensitivity ladder both ways, and the normaliser that moves values onto what the instrument
// can run. A short-lived value object: callers fill it, call one operation and read it back.
class CParamZoA {
public:
    // Sensitivity ladder: index 0 = 1e-2 A/V .. 8 = 1e-10 A/V, one decade a step.
    static constexpr int kSensitivitySteps = 9;

    void SensitivityToIndex1();
    void SensitivityToIndex2();
    // Both sensitivities of a data header snapped onto the ladder of the header's technique, with
    // their indexes.
    static void SnapSensitivities(ExperimentParams& params);
    // The index-to-value direction: an index 0..8 sets the value of its decade, any other index
    // leaves the value alone.
    void IndexToSensitivity1();
    void IndexToSensitivity2();
    void ShowParamWarning(int code);
    // Opens the technique's dialog (one- or two-channel by twoChannelInstrument), takes the edited
    // values back, maps both sensitivity indexes to values and normalises; 0 when the user
    // cancelled (then nothing changed), else 1, also for a technique without a dialog.
    int EditParameters();
    // The prompt with which the technique's dialog would refuse the first value of this set that
    // it does not take, in its exchange order; empty when it takes them all.
    std::string FirstRefusal();
    void NormalizeParameters();

    std::int32_t twoChannelInstrument = 0;
    std::int32_t e2On = 0;
    std::int32_t i2On = 0;
    std::int32_t e2Scan = 0;
    std::int32_t e2OffsetScan = 0;
    std::int32_t externalTrigger = 0;
    std::int32_t autoSens = 0;
    std::int32_t completeCycles = 0;
    std::int32_t finalEOn = 0;
    std::array<std::int32_t, 9> impSensFlags{};
    std::int32_t modelNumber = kDefaultModelNumber;
    std::int32_t scalesDuringRun = 3;
    std::int32_t secmLongMove = 0;
    std::int32_t secmMode = 0;
    std::int32_t setupWordC = 0;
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
    std::array<float, 5> cycleCounts{10.0f, 5.0f, 2.0f, 1.0f, 1.0f};
    float depositionE = 0.0f;
    float depositionTime = 0.0f;
    float current1 = 0.0f;
    float current2 = 0.0f;
    float rdeRate = 0.0f;
    std::array<float, 6> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};
    float probeE = 0.0f;
    float substrateE = 0.0f;
    float incrDist = 0.0f;
    float incrTime = 0.0f;
    float xDistance = 0.0f;
    float yDistance = 0.0f;
    float maxIncr = 0.5f;
    std::int32_t setupWordA = 0;
    std::int32_t setupWordB = 0;
    std::int32_t currentSwitchMode = 0;

private:
    void RoundPotentials();
    void OrderPotentialLimits();
    void ApplyGridsAndTwoChannelLimits();
    void ApplyStaircaseGrids();
    void ApplyTimingRelations();
    void ApplyStepPointBudget();
};
