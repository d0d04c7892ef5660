#pragma once

#include "platform/CommandTarget.h"
#include "platform/Window.h"

class CIzView;

// The view as the command router sees it, ahead of its document: File > Print, print direct and
// File > Print Preview, with the document window as the owner of their dialogs, and the commands
// of the graph's context menu. Their enabling is left to the document's rules.
class ViewCommandTarget : public plat::CommandTarget {
public:
    ViewCommandTarget(CIzView& view, const plat::Window* owner);

    bool OnCommand(plat::CommandId command) override;
    bool OnUpdate(plat::CommandId command, plat::CommandUi& ui) override;
    bool HandlesCommand(plat::CommandId command) const override;

private:
    CIzView& m_view;
    const plat::Window* m_owner;
};
