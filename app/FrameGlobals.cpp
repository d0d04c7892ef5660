#include "app/FrameGlobals.h"

std::int32_t g_replotPending = 0;
std::int32_t g_circuitFitRunning = 0;
std::int32_t g_circuitFitStop = 0;
std::string g_fitDocTitle;
std::int32_t g_currentChannel = 1;
std::int32_t g_autorunCount = 0;
ToolBarOptions g_toolBarOptions;
std::vector<std::uint16_t> g_basicCommands;

void ResetFrameGlobals()
{
    g_replotPending = 0;
    g_circuitFitRunning = 0;
    g_circuitFitStop = 0;
    g_fitDocTitle.clear();
    g_currentChannel = 1;
    g_autorunCount = 0;
    g_toolBarOptions = ToolBarOptions{};
    g_basicCommands.clear();
}
