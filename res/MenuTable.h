#pragma once

#include <string>

#include "platform/CommandTable.h"

// Menu, tool-bar and accelerator resources of the main frame and the document template.
inline constexpr int kMenuDocument = 884;      // shown while a document window is open
inline constexpr int kMenuMainFrame = 128;     // shown when no document is open
inline constexpr int kAcceleratorsMain = 128;  // the main frame's keys
inline constexpr int kToolBarMain = 356;
inline constexpr int kToolBarSimulation = 412;
inline constexpr int kToolBarWindowList = 791;  // supplies the image of "&Windows..."
inline constexpr int kMenuMovePopup = 414;      // drop-down of the circuit editor's Move button
inline constexpr int kMenuRankPopup = 415;      // drop-down of its Rank button
inline constexpr int kMenuCustomizePopup = 785; // drop-down of the customise button

// Control ids of the frame's bars.
inline constexpr int kControlMainToolBar = 59392;
inline constexpr int kControlStatusBar = 59393;
inline constexpr int kControlMenuBar = 59398;
inline constexpr int kControlSimulationToolBar = 412;

// Strings of the frame.
inline constexpr const char* kStrCustomize = "Customize...";              // string 212
inline constexpr const char* kStrMainToolbar = "Main Toolbar";            // string 213
inline constexpr const char* kStrSimulationToolbar = "Simulation Toolbar";// string 214
inline constexpr const char* kStrWindowsMenuItem = "&Windows...";         // string 215

// The program's whole command vocabulary: the document menu (884) and the no-document menu
// (128), the main and circuit-editor tool bars (356, 412) and the window-list button (791), the
// drop-down menus of tool-bar buttons (414, 415, 785), the accelerator table (128) and every
// prompt string. The Window popup holds the fixed window commands only; the frame appends the
// open windows and "&Windows..." (command 216) itself.
plat::CommandTable BuildCommandTable();
