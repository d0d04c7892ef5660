#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/ModelCatalog.h"

// Parameter set of series Wa, the eight-channel instrument whose channels each run their own
// experiment: the parameters of the channel being edited, and eight channel slots that keep a copy
// of the parameters for each channel. After a confirmed edit the normalised parameters go, with
// the technique's names, into the slot of every channel ticked in the dialog's "Also apply to"
// group that is free to take them. A plain value: the caller fills it, edits it and copies it
// back on 1.
class CParamWa {
public:
    static constexpr int kChannels = 8;
    static constexpr int kSteps = 12;

    // 0 when the user cancelled the dialog (no slot written); else 1 with the members normalised
    // and copied into the slots of the ticked free channels (also for a technique without a
    // dialog).
    int EditParameters();
    // Copies the current parameters and the technique's names into slot `channel` (0 .. 7); any
    // other channel changes nothing.
    void CopyToChannelSlot(int channel);
    void NormalizeParameters();
    // Value -> index on the decades 0.1 .. 1e-12 A/V, snapping up; a value not above 1.001e-13
    // changes nothing. The series' dialogs number their lists from 10 A/V: nothing converts.
    void SensitivityToIndex1();
    void SensitivityToIndex2();
    // The "Warning" box of the normaliser; a code without a text shows an empty box.
    void ShowParamWarning(int code);

    bool operator==(const CParamWa&) const = default;

    std::array<std::int32_t, 13> reserved1{};
    std::int32_t finalEOn = 0;
    std::array<std::int32_t, 27> reserved2{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::int32_t modelNumber = ModelCatalog::kParamSetModelFamily;
    std::int32_t currentChannel = 0;  // the channel being edited, 0 .. 7
    std::array<std::int32_t, 15> reserved3{3, 0, 0, 0, 0, 0, 0, 0, 0, 4096, 0, 0, 0, 0, 0};
    std::int32_t technique = 0;
    std::int32_t sensIndex = 4;
    std::int32_t sens2Index = 4;
    float initE = 0.0f;
    float finalE = 0.0f;
    float highE = 0.0f;
    float lowE = 0.0f;
    float reserved4 = 0.0f;
    float scanRate = 0.1f;
    float incrE = 0.004f;
    float initPolarity = 0.0f;
    float segments = 2.0f;
    float sweepSegments = 1.0f;
    float sampleInterval = 0.001f;
    float reserved5 = 0.0f;
    float sensitivity = 1e-6f;
    float sensitivity2 = 1e-6f;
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
    std::array<float, 14> reserved6{1, 1, 1, 1, 1, 1, 10, 5, 2, 1, 1, 1, 0, 0};
    float current1 = 0.0f;  // charging current (A)
    float current2 = 0.0f;  // discharging current (A)
    std::array<float, 7> reserved7{};
    std::array<float, kSteps> levelE{};  // step potentials, or step currents of multi-current steps
    std::array<float, kSteps> levelT{};  // step times; [0] charge and [1] discharge time
    std::array<float, 6> stepInitE{};
    std::array<float, 6> stepFinalE{};
    std::array<float, 6> stepRate{};
    std::array<float, 4> reserved8{};
    float highEHoldTime = 0.0f;
    float lowEHoldTime = 0.0f;
    std::array<float, 15> reserved9{0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 50, 0, 0, 5, 100000};
    // The channel boxes after the last confirmed dialog: 0 clear, 1 ticked, 2 indeterminate.
    std::array<std::int32_t, kChannels> applyToChannel{};

    // The slots, field by field, one element per channel.
    template <class T>
    using PerChannel = std::array<T, kChannels>;
    PerChannel<std::int32_t> slotReserved{};
    PerChannel<std::int32_t> slotTechnique{};
    PerChannel<std::int32_t> slotSensIndex{};
    PerChannel<std::int32_t> slotSwitchMode{};
    PerChannel<float> slotInitE{};
    PerChannel<float> slotFinalE{};
    PerChannel<std::array<float, kSteps>> slotLevelE{};
    PerChannel<float> slotSampleInterval{};
    PerChannel<float> slotRunTime{};
    PerChannel<float> slotCurrent1{};
    PerChannel<float> slotCurrent2{};
    PerChannel<float> slotHighE{};
    PerChannel<float> slotLowE{};
    PerChannel<float> slotScanRate{};
    PerChannel<float> slotHighEHoldTime{};
    PerChannel<float> slotLowEHoldTime{};
    PerChannel<std::array<float, kSteps>> slotLevelT{};
    PerChannel<float> slotInitPolarity{};
    PerChannel<float> slotSegments{};
    PerChannel<std::string> slotText{};
    PerChannel<std::string> slotShortName{};  // UTF-8
    PerChannel<std::string> slotLongName{};   // UTF-8

    std::array<std::int32_t, 3> reserved10{};
    std::int32_t currentSwitchMode = 0;  // chronopotentiometry: 0 potential, 1 time priority
    float reserved11 = 0.0f;
};
