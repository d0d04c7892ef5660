#pragma once

#include <cstdint>
#include <string>

#include "app/ExperimentParams.h"

// What the cursor read-out line depends on: the present data's header and set-up, the second
// data choice of Graph Options, the cursor lock, whether a derived plot (a Fourier spectrum, an
// analysis, peak-parameter or semilog plot) is shown, and the point's values (the raw X of a
// snapped point).
struct ReadoutInput {
    const ExperimentParams& header;
    const ExperimentParams& setup;
    std::int32_t graphData2 = 0;
    std::int32_t cursorLock = 0;
    bool derivedPlot = false;
    float x = 0.0f;
    float y = 0.0f;
    float raw = 0.0f;
};

// The read-out line, in the units of the technique and plot kind on show; empty for the
// combinations that have none.
std::string ReadoutText(const ReadoutInput& input);
