/*
 * Defines the set-up state shared by the whole process; ResetSetupGlobals repeats the starting
 * values given here, so a default changed in one place has to change in the other too.
 */
#include "setup/SetupGlobals.h"

std::int32_t g_scalesDuringRun = 1;
std::int32_t g_showOnStartup = 0;
std::int32_t g_showOnNewDocument = 0;
std::int32_t g_runNow = 0;
std::int32_t g_alwaysShowParams = 0;
std::int32_t g_viewAsTree = 0;
std::int32_t g_defaultTechnique = 0;
std::map<std::string, std::int32_t> g_categoryExpanded;
SetupHooks g_setupHooks;

void ResetSetupGlobals()
{
    g_scalesDuringRun = 1;
    g_showOnStartup = 0;
    g_showOnNewDocument = 0;
    g_runNow = 0;
    g_alwaysShowParams = 0;
    g_viewAsTree = 0;
    g_defaultTechnique = 0;
    g_categoryExpanded.clear();
    g_setupHooks = SetupHooks{};
}
