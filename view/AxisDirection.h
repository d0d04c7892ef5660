#pragma once

#include <array>
#include <cstdint>

#include "app/ExperimentParams.h"

class CIzDoc;

// What of the document the axis direction rules read besides the two parameter records.
struct AxisDirectionInputs {
    std::array<std::int32_t, 3> axisOptions{};  // [0] X Invert, [1] Y Invert
    std::int32_t analysisPlot = 0;
    std::int32_t peakParamPlot = 0;
    std::int32_t semilogPlot = 0;
    std::int32_t graphData = 0;
};

// Whether the X axis of the present plot runs right to left (1) or not (0): the user's X Invert
// combined with the potential-axis convention, by the present data's technique and plot kind.
// `setup` is the current set-up, `data` the header of the present data.
std::int32_t IsXReversed(const AxisDirectionInputs& doc, const ExperimentParams& setup, const ExperimentParams& data);

// Whether the Y axis runs top to bottom (1) or not (0), likewise with the current-axis convention.
std::int32_t IsYReversed(const AxisDirectionInputs& doc, const ExperimentParams& setup, const ExperimentParams& data);

// The same rules on a document's display state, set-up and present-data header.
std::int32_t IsXReversed(const CIzDoc& doc);
std::int32_t IsYReversed(const CIzDoc& doc);
