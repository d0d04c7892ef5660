#pragma once

#include "platform/CommandTable.h"

class CIzDoc;
namespace plat {
class CommandUi;
}

// One command of the circuit editor: its handler and its update rule (menu texts and tool-bar
// places are in res/).
struct CircuitCommandRow {
    plat::CommandId command;
    void (CIzDoc::*handler)();
    void (CIzDoc::*update)(plat::CommandUi&);
};

// The row of a circuit editor command, or null.
const CircuitCommandRow* FindCircuitCommand(plat::CommandId command);
