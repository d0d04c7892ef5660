#pragma once

#include "platform/CommandTable.h"

namespace plat {

class CommandUi;

// Something that serves commands: the document, a frame, the application.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Runs the command's handler; false when this target has none.
    virtual bool OnCommand(CommandId command) = 0;
    // Runs the command's update handler; false when this target has none.
    virtual bool OnUpdate(CommandId command, CommandUi& ui) = 0;
    // Whether OnCommand would handle the command: a command that some target handles and whose
    // update handler does not decide is enabled.
    virtual bool HandlesCommand(CommandId command) const = 0;
};

}  // namespace plat
