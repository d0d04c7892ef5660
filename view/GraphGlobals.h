#pragma once

#include <cstdint>

// Process-wide values read by the plotting engine.

// How PlotPoint treats a point: 0 draws it, 1 only moves the current position to it, 2 draws its
// figure with the overlay pen. The view sets it around one curve.
extern std::int32_t g_pointDrawMode;

// Axis Options "Axis Label Expression" of each axis: 0 scientific (a power-of-ten factor in the
// title), 1 engineering (labels in powers of a thousand with an SI prefix before the unit).
extern std::int32_t g_xLabelEngineering;
extern std::int32_t g_yLabelEngineering;

void ResetGraphGlobals();
