#include "view/GraphGlobals.h"

std::int32_t g_pointDrawMode = 0;
std::int32_t g_xLabelEngineering = 0;
std::int32_t g_yLabelEngineering = 0;

void ResetGraphGlobals()
{
    g_pointDrawMode = 0;
    g_xLabelEngineering = 0;
    g_yLabelEngineering = 0;
}
