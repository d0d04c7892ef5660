#pragma once

#include <cstdint>
#include <string>

// The peak definition handed between the Peak Definition command and its dialogs.
struct PeakDefinition {
    std::int32_t manualResults = 0;  // passed through
    std::int32_t reportArea = 0;
    std::int32_t reportPotential = 0;  // time-based data: the retention time
    std::int32_t reportHalfPeak = 0;   // time-based data: the half-peak width
    std::int32_t reportCurrent = 0;
    std::int32_t technique = 0;  // read only
    std::int32_t peakShape = 0;  // 0 Gaussian, 1 Diffusive, 2 Sigmoidal
    std::int32_t dataPlotKind = 0;  // passed through
    std::int32_t thresholdIndex = 0;
    std::int32_t polarity = 0;  // 0 Reduction, 1 Oxidation
    float peakWidth = 0.0f;     // V, or the minimum half-peak width in s
    float peakParamB = 0.0f;    // s: maximum half-peak width
    float peakParamC = 0.0f;    // A: peak current threshold
    float phase = 0.0f;         // passed through
    float incrE = 0.0f;         // read only

    bool operator==(const PeakDefinition&) const = default;
};

// The peak current thresholds: 1e-3 A down to 1e-12 A in steps 1, 5, 2.
inline constexpr int kPeakThresholdCount = 28;
float PeakThresholdValue(int index);
std::string PeakThresholdText(int index);  // "1.e-003" ...

// True when the time-based dialog (CPeakIt) serves the definition's technique.
bool UsesTimeBasedPeakDialog(const PeakDefinition& definition);

// Runs the dialog of the definition's technique on it: 0 after Cancel (unchanged), else 1.
int EditPeakDefinition(PeakDefinition& definition);
