#pragma once

#include <string>

#include "platform/CommandTable.h"

// The graph's context menu (menu 861): six pop-ups, of which the view shows one.
inline constexpr int kMenuGraphContext = 861;
enum class ContextPopup { Default = 0, BeforeRun = 1, DuringRun = 2, AfterRun = 3, Parallel = 4, ExitOnly = 5 };

plat::Menu GraphContextMenu();

// The pictures of the context menu's items, bitmaps 862 to 877, drawn for this program: the file
// name of a bitmap among the bundled icons, empty for an id that is none of them.
inline constexpr int kFirstMenuBitmap = 862;
inline constexpr int kLastMenuBitmap = 877;
std::string MenuBitmapFile(int bitmapId);
