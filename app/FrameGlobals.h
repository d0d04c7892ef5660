#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Process-wide flags between the frames, the view, the circuit editor and the command enabling.
// Plain variables of the one user-interface thread. The view keeps its own (view/ViewGlobals.h):
// g_viewCount, g_allChannelsShown, g_simMechanismPending and g_barRefreshPending.

extern std::int32_t g_replotPending;            // the idle hook replots (circuit editor left)
extern std::int32_t g_circuitFitRunning;
extern std::int32_t g_circuitFitStop;
extern std::string g_fitDocTitle;               // title of the document under CV fitting
extern std::int32_t g_currentChannel;           // 1..8
extern std::int32_t g_autorunCount;             // runs started by the unattended sequence


// The tool-bar options shared by all tool bars (saved with the bar layout).
struct ToolBarOptions {
    std::int32_t tooltips = 1;
    std::int32_t shortcutKeys = 1;
    std::int32_t largeIcons = 0;
    std::map<std::uint16_t, std::uint32_t> commandsUsage;  // command id -> times used
};
extern ToolBarOptions g_toolBarOptions;
// The commands that menus show when only basic commands are shown.
extern std::vector<std::uint16_t> g_basicCommands;

void ResetFrameGlobals();
