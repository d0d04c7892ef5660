#pragma once

#include <array>

#include "platform/CommandTable.h"
#include "platform/CommandUi.h"

namespace plat {

class CommandTarget;

// Sends a command to the active view, then its document, then the frame, then the application:
// the first that has a handler for it takes it. The targets are kept by the caller; null slots are
// skipped.
class CommandRouter {
public:
    void SetActiveView(CommandTarget* view);
    void SetActiveDocument(CommandTarget* document);
    void SetFrame(CommandTarget* frame);
    void SetApplication(CommandTarget* application);

    // Runs the command as code sends it; false when no target handled it.
    bool Execute(CommandId command);
    // A command chosen by the user from a menu, a button or a key: a disabled command is ignored.
    bool ExecuteFromUser(CommandId command);

    // Asks the update handlers; the result always says whether the command is enabled: a command
    // with no deciding update handler is enabled exactly when some target handles it.
    CommandUi QueryState(CommandId command) const;

private:
    std::array<CommandTarget*, 4> m_targets{};  // view, document, frame, application
};

}  // namespace plat
