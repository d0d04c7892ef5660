/*
 * Defines the paint cycle's shared state and puts it back to its starting values.
 */
#include "view/ViewGlobals.h"

#include "view/ViewHooks.h"

std::int32_t g_viewCount = 0;
std::int32_t g_paintTechnique = 0;
std::int32_t g_paintCircuitEditor = 0;
std::int32_t g_barRefreshPending = 0;
std::int32_t g_simMechanismPending = 0;
std::int32_t g_repaintDuringRun = 0;
std::int32_t g_allChannelsShown = 0;
std::int32_t g_clipboardCopyPending = 0;

std::int32_t g_textDisplayEnabled = 1;

float g_stdAddSlope = 0.0f;
float g_stdAddIntercept = 0.0f;
float g_stdAddCorrelation = 0.0f;

// Repeats the initialisers above by hand, so a new global or a changed default must be entered in
// both places.
void ResetViewGlobals()
{
    g_viewCount = 0;
    g_paintTechnique = 0;
    g_paintCircuitEditor = 0;
    g_barRefreshPending = 0;
    g_simMechanismPending = 0;
    g_repaintDuringRun = 0;
    g_allChannelsShown = 0;
    g_clipboardCopyPending = 0;
    g_textDisplayEnabled = 1;
    g_stdAddSlope = 0.0f;
    g_stdAddIntercept = 0.0f;
    g_stdAddCorrelation = 0.0f;
    // Also drops the installed hooks, so any installed before this call are lost.
    ResetViewHooks();
}
