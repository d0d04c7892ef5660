/*
 * Offers commands and state queries to up to four targets held in one array. The slot numbers are
 * also the routing order, because each loop walks the array from index 0. User commands pass
 * through QueryState first, while Execute skips that test.
 */
#include "platform/CommandRouter.h"

#include "platform/CommandTarget.h"

namespace plat {

namespace {
constexpr std::size_t kViewSlot = 0;
constexpr std::size_t kDocumentSlot = 1;
constexpr std::size_t kFrameSlot = 2;
constexpr std::size_t kApplicationSlot = 3;
}  // namespace

void CommandRouter::SetActiveView(CommandTarget* view)
{
    m_targets[kViewSlot] = view;
}

void CommandRouter::SetActiveDocument(CommandTarget* document)
{
    m_targets[kDocumentSlot] = document;
}

void CommandRouter::SetFrame(CommandTarget* frame)
{
    m_targets[kFrameSlot] = frame;
}

void CommandRouter::SetApplication(CommandTarget* application)
{
    m_targets[kApplicationSlot] = application;
}

bool CommandRouter::Execute(CommandId command)
{
    for (CommandTarget* target : m_targets) {
        if (target != nullptr && target->OnCommand(command)) {
            return true;
        }
    }
    return false;
}

bool CommandRouter::ExecuteFromUser(CommandId command)
{
    // The state may have changed since the menu or button was last updated.
    if (!QueryState(command).Enabled().value_or(false)) {
        return false;
    }
    return Execute(command);
}

CommandUi CommandRouter::QueryState(CommandId command) const
{
    CommandUi ui(command);
    for (CommandTarget* target : m_targets) {
        // The first target whose OnUpdate returns true ends the search, even if it left the
        // enabled state undecided.
        if (target != nullptr && target->OnUpdate(command, ui)) {
            break;
        }
    }
    // Tests whether a decision exists, not its value: a command explicitly disabled is returned
    // here and not overridden by the handler search below.
    if (ui.Enabled()) {
        return ui;
    }
    bool handled = false;
    for (const CommandTarget* target : m_targets) {
        handled = handled || (target != nullptr && target->HandlesCommand(command));
    }
    ui.Enable(handled);
    return ui;
}

}  // namespace plat
