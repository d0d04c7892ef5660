#pragma once

#include <array>
#include <cstdint>

// The fields of the peak measurement, in their order, with their start values: what the caller
// fills before an operation and reads after it. Marks 1 to 4 are elements 0 to 3.
struct PeakMeasureRecord {
    std::int32_t cathodicPositive = 1;  // non-zero: cathodic currents are positive
    std::int32_t technique = 0;
    std::int32_t stepLength = 0;  // points of one step (chronoamperometry, chronocoulometry)
    std::int32_t fromIndex = 0;   // search range fromIndex .. toIndex - 1 (the display range)
    std::int32_t toIndex = 0;
    std::int32_t peakShape = 0;   // 0 Gaussian, 1 Diffusive, 2 Sigmoidal
    std::int32_t stepSelect = 0;  // 1 or 2: the step whose block holds the marks
    std::int32_t amperometricPolarity = 0;  // 0 Reduction, 1 Oxidation
    std::int32_t direction = 0;  // 0 peaks above the baseline, waves rising; 1 below, falling
    std::int32_t peakIndex = 0;  // the peak, or the half-wave point of a wave
    std::int32_t halfLeftIndex = 0;
    std::int32_t halfRightIndex = 0;
    std::array<std::int32_t, 4> markIndex{};
    float scanPolarity = 0.0f;  // 0 or 1
    float incrE = 0.0f;
    float slope = 0.0f;
    float intercept = 0.0f;
    float correlation = 0.0f;
    float peakHeight = 0.0f;
    float peakArea = 0.0f;
    float baselineAtPeak = 0.0f;  // the lower plateau line at the half-wave point
    std::array<float, 4> markX{};
    std::array<float, 4> markY{};
};
