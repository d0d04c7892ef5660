#pragma once

#include <cstdint>

// Process-wide values of the plot subsystem (not kept in the settings file).
extern std::int32_t g_cvTimeDisplay;       // cyclic and linear sweep data plotted against time
extern std::int32_t g_applyToOverlay;      // Graph Options "Apply to Overlay"
extern float g_analysisUnknownConc;  // unknown's concentration of the last calibration or addition plot

void ResetPlotGlobals();
