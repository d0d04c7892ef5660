#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series Zu: electrodes 1 to 4 are working electrodes with a current channel on
// the decades 1e-3 .. 1e-9 A/V each; electrodes 5 to 8 are extra inputs with an A.C. coupling and
// a gain-10 switch. Edited in the series' technique dialogs, normalised onto the series' grids and
// onto what simultaneous measurement of the active channels allows. A plain value: the caller
// fills it, edits it and copies it back on 1.
class CParamZu {
public:
    // 0 when the user cancelled the dialog; else 1 with the members converted and normalised (also
    // for a technique without a dialog).
    int EditParameters();
    void NormalizeParameters();
    // Value -> index on channel k's ladder; a value not above 5.001e-10 changes nothing.
    void SensitivityToIndex1();
    void SensitivityToIndex2();
    void SensitivityToIndex3();
    void SensitivityToIndex4();
    // The "Warning" box of the normaliser; a code without a text shows an empty box.
    void ShowMultichannelWarning(int code);

    std::array<std::int32_t, 2> reserved1{};
    std::array<std::int32_t, 8> electrodeOn{1, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t e2Scan = 0;
    std::array<std::int32_t, 2> electrodeScan{};  // electrodes 3 and 4
    std::array<std::int32_t, 4> acCoupling{};     // electrodes 5 to 8
    std::array<std::int32_t, 4> electrodeGain{};  // gain 10 of electrodes 5 to 8
    std::int32_t reserved2 = 0;
    std::int32_t individualCells = 0;
    std::int32_t reserved3 = 0;
    std::int32_t finalEOn = 0;
    std::array<std::int32_t, 9> reserved4{};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelFamily;
    std::int32_t reserved5 = 2;
    std::int32_t electrodeSequence = 0;  // 0 simultaneous, 1 sequential
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> reserved6{};
    std::int32_t technique = 0;
    std::array<std::int32_t, 4> channelSensIndex{3, 3, 3, 3};
    std::array<std::int32_t, 4> reserved7{};
    float initE = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
    std::array<float, 2> reserved8{};
    float scanRate = 0.1f;
    float incrE = 0.004f;
    float initPolarity = 0.0f;
    float segments = 2.0f;
    float sweepSegments = 2.0f;
    float sampleIntervalUsed = 0.001f;
    float sampleInterval = 0.001f;
    std::array<float, 4> channelSensitivity{1e-6f, 1e-6f, 1e-6f, 1e-6f};
    std::array<float, 4> reserved9{1e-6f, 1e-6f, 1e-6f, 1e-6f};
    float quietTime = 2.0f;
    float pulseWidth = 0.25f;
    float pulseWidth2 = 0.25f;
    float sampleWidth = 0.0167f;
    float runTime = 400.0f;  // also the data points per sine of Fourier-transform A.C.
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
    float totalPoints = 0.0f;
    float reserved10 = 0.0f;
    std::array<float, 6> extraFloats{};  // the caller's; elements 3 and 4 are read by the normaliser
    // [0]: cleaning or first pulse potential; [1] to [3]: electrodes 2 to 4; [8] to [19]: step
    // potentials 1 to 12.
    std::array<float, 20> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};  // also step times 7 to 12 of multi-potential steps
    std::array<float, 6> stepRate{};
    std::array<float, 6> reserved11{};
    float reserved12 = 0.5f;
    std::array<std::int32_t, 5> reserved13{};
};
