#pragma once

#include "platform/CommandTable.h"

// The pictures of the tool-bar buttons: standard commands take the desktop theme's icons, with
// a bundled fallback; the program's own commands have pictures drawn for it (res/icons).
void AddToolBarIcons(plat::CommandTable& table);
