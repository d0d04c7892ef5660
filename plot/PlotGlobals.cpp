#include "plot/PlotGlobals.h"

std::int32_t g_cvTimeDisplay = 0;
std::int32_t g_applyToOverlay = 0;
float g_analysisUnknownConc = 0.0f;

void ResetPlotGlobals()
{
    g_cvTimeDisplay = 0;
    g_applyToOverlay = 0;
    g_analysisUnknownConc = 0.0f;
}
