#pragma once

#include "platform/CommandTable.h"

// The two button predicates that a tool-bar reset consults.
class CToolBarZOV {
public:
    // Buttons that a reset takes off the bar.
    static bool IsResetRemoved(plat::CommandId command);
    // Commands that stay in menus that show only basic commands.
    static bool IsBasicCommand(plat::CommandId command);
};
