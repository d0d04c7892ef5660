#pragma once

#include <cstdint>

// Process-wide values of the view's paint cycle (plain integers, 0 at start).
extern std::int32_t g_viewCount;            // views alive
extern std::int32_t g_paintTechnique;       // technique the last paint saw
extern std::int32_t g_paintCircuitEditor;   // circuit-editor flag the last paint saw
extern std::int32_t g_barRefreshPending;    // the next paint asks the main frame to refresh its bars
extern std::int32_t g_simMechanismPending;  // the next paint opens the simulation mechanism editor
extern std::int32_t g_repaintDuringRun;     // a paint arrived while a run or simulation was going
extern std::int32_t g_allChannelsShown;     // Channel > All Ch is shown
extern std::int32_t g_clipboardCopyPending; // the next paint copies the view to the clipboard

// Graph settings that the settings file does not keep (1 at every start of the program).
extern std::int32_t g_textDisplayEnabled;   // Insert Text "Text Display Enabled"

// Regression of the standard-addition plot, written by Standard Addition.
extern float g_stdAddSlope;
extern float g_stdAddIntercept;
extern float g_stdAddCorrelation;

void ResetViewGlobals();
