#pragma once

#include "platform/PopupMenu.h"

// The pictures of the context menu's items, one bitmap per command.

// The bitmap resource of a command's picture; 0 for a command that has none.
int GetMenuIcon(plat::CommandId command);
// A bitmap resource as a menu shows it.
plat::MenuBitmap LoadMenuIcon(int resourceId);
// The command's picture becomes the item's unchecked-state (or checked-state) picture.
void SetMenuItemIcon(plat::PopupMenu& popup, plat::CommandId command);
void SetMenuItemCheckIcon(plat::PopupMenu& popup, plat::CommandId command);
