#pragma once

#include <span>
#include <type_traits>

#include "platform/Dialog.h"

namespace plat {

// One row of a dialog's handler table: a user action on a control and the member that answers it.
//
//   using Command = plat::DialogCommand<CCvYuA>;
//   const Command kCvYuACommands[] = {
//       {201, plat::Notification::Clicked, &CCvYuA::OnE2ModeOff},
//       {1069, plat::Notification::Clicked, &CCvYuA::OnCompleteCycles},
//   };
//   bool CCvYuA::OnCommand(int id, plat::Notification n)
//   {
//       return plat::DispatchCommand(*this, kCvYuACommands, id, n);
//   }
template <class D>
struct DialogCommand {
    int controlId;
    Notification notification;
    void (D::*handler)();
};

// Runs the handler of the first matching row; false when no row matches.
template <class D>
bool DispatchCommand(D& dialog, std::span<const DialogCommand<std::type_identity_t<D>>> commands, int controlId,
                     Notification notification)
{
    for (const DialogCommand<D>& command : commands) {
        if (command.controlId == controlId && command.notification == notification) {
            (dialog.*command.handler)();
            return true;
        }
    }
    return false;
}

}  // namespace plat
