/*
 * Holds the macro editor's dialog as one constant table and hands it out by reference, so callers
 * share a single instance.
 */
#include "res/MacroDialogTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Within the dialog the mnemonics E, R, S, T, M, U and H are taken, so a further control needs
// another letter. The editor combines two flags, for several lines and for accepting Return as
// text.
const plat::DialogTemplate kMacroCommand{
    kIddMacroCommand,
    "Macro Command",
    {
        ControlTemplate{ControlKind::Label, plat::kIdStatic, "Macro Command &Editor:"},
        ControlTemplate{ControlKind::Edit, kIdcMacroEditor, "", plat::kMultiLine | plat::kWantReturn},
        ControlTemplate{ControlKind::PushButton, kIdcMacroRead, "&Read"},
        ControlTemplate{ControlKind::PushButton, kIdcMacroSave, "&Save"},
        ControlTemplate{ControlKind::PushButton, kIdcMacroTest, "&Test"},
        ControlTemplate{ControlKind::PushButton, kIdcMacroRun, "Run &Macro"},
        ControlTemplate{ControlKind::CheckBox, kIdcMacroRunOnOk, "R&un on OK"},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK"},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    },
};

}  // namespace

const plat::DialogTemplate& MacroCommandTemplate()
{
    return kMacroCommand;
}
