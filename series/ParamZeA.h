#pragma once

#include <array>
#include <cstdint>

#include "link/ModelCatalog.h"

// Parameter set of series ZeA: eight working electrodes in one cell as in series Ze, with
// independent cells, A.C. and Fourier-transform A.C. voltammetry, an enabled final potential in
// cyclic voltammetry, twelve potential steps, and the instrument's edition, which switches the A.C.
// limit of simultaneous measurement and the caps that only editions below B have. A plain value:
// the caller fills it, edits it and copies it back on 1.
class CParamZeA {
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
    void SensitivityToIndex5();
    void SensitivityToIndex6();
    void SensitivityToIndex7();
    void SensitivityToIndex8();
    // The "Warning" box of the normaliser; a code without a text shows an empty box.
    void ShowMultichannelWarning(int code);

    std::array<std::int32_t, 2> reserved1{};
    std::array<std::int32_t, 8> electrodeOn{1, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t e2Scan = 0;
    std::array<std::int32_t, 6> electrodeScan{};
    std::int32_t reserved2 = 0;
    std::int32_t individualCells = 0;
    std::int32_t reserved3 = 0;
    std::int32_t finalEOn = 0;
    std::array<std::int32_t, 9> reserved4{};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelYa;
    std::int32_t modelEdition = 2;       // 1 = A, 2 = B, 3 = C; no control: the holder sets it
    std::int32_t electrodeSequence = 0;  // 0 simultaneous, 1 sequential
    std::int32_t scalesDuringRun = 3;
    std::array<std::int32_t, 3> reserved5{};
    std::int32_t technique = 0;
    std::array<std::int32_t, 8> channelSensIndex{3, 3, 3, 3, 3, 3, 3, 3};
    float initE = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
    std::array<float, 2> reserved6{};
    float scanRate = 0.1f;
    float incrE = 0.004f;
    float initPolarity = 0.0f;
    float segments = 2.0f;
    float sweepSegments = 2.0f;
    float sampleIntervalUsed = 0.001f;
    float sampleInterval = 0.001f;
    std::array<float, 8> channelSensitivity{1e-6f, 1e-6f, 1e-6f, 1e-6f, 1e-6f, 1e-6f, 1e-6f, 1e-6f};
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
    float totalPoints = 0.0f;
    float rdeRate = 0.0f;
    std::array<float, 6> extraFloats{};  // the caller's; elements 3 and 4 are read by the normaliser
    // [0]: cleaning or first pulse potential; [1] to [7]: electrodes 2 to 8; [8] to [19]: step
    // potentials 1 to 12.
    std::array<float, 20> levelE{};
    std::array<float, 6> levelT{100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f};
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};  // also step times 7 to 12 of multi-potential steps
    std::array<float, 6> stepRate{};
    std::array<float, 6> reserved7{};
    float reserved8 = 0.5f;
    std::array<std::int32_t, 5> reserved9{};
};
