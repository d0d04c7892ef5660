/*
 * Turns command ids into calls on the view. A switch takes the print commands, which need the
 * owner window, and a table of member-function pointers takes the context-menu commands, which
 * need no argument. OnCommand gives false for an id in neither group.
 */
#include "app/ViewCommandTarget.h"

#include <algorithm>
#include <array>

#include "res/CommandIds.h"
#include "view/IzView.h"

namespace {

// The commands of the graph's context menu.
constexpr std::array<std::pair<plat::CommandId, void (CIzView::*)()>, 5> kContextCommands{{
    {kIdViewContextHelp, &CIzView::OnContextHelp},
    {kIdAxisOptions, &CIzView::OnAxisOptions},
    {kIdRescaleAxis, &CIzView::OnRescaleAxis},
    {kIdInsertText, &CIzView::OnInsertText},
    {kIdExitCursorLock, &CIzView::OnExitCursorLock},
}};

auto FindContextCommand(plat::CommandId command)
{
    return std::find_if(kContextCommands.begin(), kContextCommands.end(),
                        [command](const auto& row) { return row.first == command; });
}

}  // namespace

// Holds a reference and a pointer without owning them, so the view and the owner window must
// outlive this object.
ViewCommandTarget::ViewCommandTarget(CIzView& view, const plat::Window* owner) : m_view(view), m_owner(owner) {}

bool ViewCommandTarget::OnCommand(plat::CommandId command)
{
    switch (command) {
    case kIdFilePrint:
        m_view.OnFilePrint(false, m_owner);
        return true;
    case kIdFilePrintDirect:
        m_view.OnFilePrint(true, m_owner);
        return true;
    case kIdFilePrintPreview:
        m_view.OnFilePrintPreview(m_owner);
        return true;
    default:
        break;
    }
    const auto found = FindContextCommand(command);
    if (found == kContextCommands.end()) {
        return false;
    }
    (m_view.*(found->second))();
    return true;
}

bool ViewCommandTarget::OnUpdate(plat::CommandId, plat::CommandUi&)
{
    return false;
}

bool ViewCommandTarget::HandlesCommand(plat::CommandId command) const
{
    // Names the print ids a second time: one added to the switch in OnCommand must be added here
    // too, while a new table row serves both.
    return command == kIdFilePrint || command == kIdFilePrintDirect || command == kIdFilePrintPreview ||
           FindContextCommand(command) != kContextCommands.end();
}
