#include "app/ViewCommandTarget.h"

#include "res/CommandIds.h"
#include "view/IzView.h"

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
        return false;
    }
}

bool ViewCommandTarget::OnUpdate(plat::CommandId, plat::CommandUi&)
{
    return false;
}

bool ViewCommandTarget::HandlesCommand(plat::CommandId command) const
{
    return command == kIdFilePrint || command == kIdFilePrintDirect || command == kIdFilePrintPreview;
}
