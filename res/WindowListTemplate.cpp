/*
 * Builds one constant template for the Windows dialog: a label, a list that is sorted and allows
 * several selections, and the buttons. The accessor hands out a reference to that single object,
 * so its callers share it and none of them owns it.
 */
#include "res/WindowListTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Activate is the default button, not OK. Help is part of the template but starts hidden.
const plat::DialogTemplate kWindowList{
    kIddWindowList,
    "Windows",
    {
        ControlTemplate{ControlKind::Label, kIdcWindowListLabel, "Select &window:"},
        ControlTemplate{ControlKind::ListBox, kIdcWindowList, "", plat::kSorted | plat::kMultiSelect},
        ControlTemplate{ControlKind::DefaultButton, kIdcWindowActivate, "&Activate"},
        ControlTemplate{ControlKind::PushButton, plat::kIdOk, "&OK"},
        ControlTemplate{ControlKind::PushButton, kIdcWindowSave, "&Save"},
        ControlTemplate{ControlKind::PushButton, kIdcWindowClose, "&Close Window(s)"},
        ControlTemplate{ControlKind::PushButton, kIdcWindowCascade, "Cascade"},
        ControlTemplate{ControlKind::PushButton, kIdcWindowTileHorizontally, "Tile &Horizontally"},
        ControlTemplate{ControlKind::PushButton, kIdcWindowTileVertically, "Tile &Vertically"},
        ControlTemplate{ControlKind::PushButton, kIdcWindowMinimize, "&Minimize"},
        ControlTemplate{ControlKind::PushButton, kIdcWindowHelp, "&Help", plat::kHidden},
    },
};

}  // namespace

const plat::DialogTemplate& WindowListTemplate()
{
    // The object has static storage, so the reference does not dangle after the call.
    return kWindowList;
}
