#pragma once

// What a user does in a dialog, taken from the input: a few actions, each a click on an enabled
// button, check box or radio button, a number typed into an enabled edit, or Stop clicked after a
// number of message pumps (so that it lands inside a wait that pumps); then the dialog is closed
// as a user closes it. Throughout, the user presses Stop again every few thousand pumps, as a user
// ends a wait that only Stop ends (a bench move on a driver that never reports).

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/Format.h"
#include "platform/headless/HeadlessDialogScript.h"

namespace fuzz {

class FuzzedUser {
public:
    static constexpr int kPatientPumps = 3000;

    // `count` actions from the next bytes of the input.
    FuzzedUser(InputBytes& input, int count)
    {
        for (int k = 0; k < count; ++k) {
            Action action;
            action.kind = input.Byte();
            action.choice = input.Byte();
            action.word = static_cast<std::int16_t>(input.Word());
            m_actions.push_back(action);
        }
    }

    // The actions and the close as the one step of a dialog's script.
    plat::HeadlessDialogScript Script() const
    {
        plat::HeadlessDialogScript script;
        script.Run([actions = m_actions](plat::Dialog& dialog) {
            KeepStopping(dialog);
            for (const Action& action : actions) {
                if (dialog.IsEnded()) return;
                Act(dialog, action);
            }
            Close(dialog);
        });
        return script;
    }

    // Escape, and the end forced when the dialog refuses it.
    static void Close(plat::Dialog& dialog)
    {
        if (!dialog.IsEnded()) dialog.UserClose();
        if (!dialog.IsEnded()) dialog.EndDialog(plat::kIdCancel);
    }

private:
    struct Action {
        std::uint8_t kind = 0;
        std::uint8_t choice = 0;
        std::int16_t word = 0;
    };

    static bool Clickable(const plat::DialogControl& control)
    {
        switch (control.kind) {
        case plat::ControlKind::PushButton:
        case plat::ControlKind::DefaultButton:
        case plat::ControlKind::CheckBox:
        case plat::ControlKind::ThreeStateCheckBox:
        case plat::ControlKind::RadioButton: return true;
        default: return false;
        }
    }
    static bool Typable(const plat::DialogControl& control)
    {
        return control.kind == plat::ControlKind::Edit && (control.style & plat::kReadOnly) == 0;
    }
    static bool IsStop(const plat::DialogControl& control)
    {
        std::string label;
        for (const char c : control.label) {
            if (c != '&') label += c;
        }
        return Clickable(control) && label.rfind("Stop", 0) == 0;
    }

    // The ids of the enabled, visible controls that pass `test`.
    template <class Test>
    static std::vector<int> Usable(const plat::Dialog& dialog, Test test)
    {
        std::vector<int> ids;
        for (std::size_t k = 0; k < dialog.ControlCount(); ++k) {
            const plat::DialogControl& control = dialog.ControlAt(k);
            if (test(control) && dialog.IsEnabled(control.id) && dialog.IsVisible(control.id))
                ids.push_back(control.id);
        }
        return ids;
    }

    static void ClickStop(plat::Dialog& dialog)
    {
        for (const int id : Usable(dialog, IsStop)) dialog.UserClick(id);
    }

    static void KeepStopping(plat::Dialog& dialog)
    {
        AfterPumps(kPatientPumps, &dialog, [&dialog] {
            ClickStop(dialog);
            KeepStopping(dialog);
        });
    }

    static void Act(plat::Dialog& dialog, const Action& action)
    {
        switch (action.kind % 3) {
        case 0: {
            const std::vector<int> ids = Usable(dialog, Clickable);
            if (!ids.empty()) dialog.UserClick(ids[action.choice % ids.size()]);
            break;
        }
        case 1: {
            const std::vector<int> ids = Usable(dialog, Typable);
            // Whole numbers scaled by a power of ten from 1e-4 to 1e5.
            const double value = action.word * std::pow(10.0, action.kind / 3 % 10 - 4);
            if (!ids.empty()) dialog.UserEditText(ids[action.choice % ids.size()], plat::Format("%g", value));
            break;
        }
        default:
            AfterPumps(1 + action.choice * 4, &dialog, [&dialog] { ClickStop(dialog); });
            break;
        }
    }

    std::vector<Action> m_actions;
};

}  // namespace fuzz
