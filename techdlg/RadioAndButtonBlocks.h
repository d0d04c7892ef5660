#pragma once

#include <span>
#include <vector>

#include "platform/Dialog.h"
#include "platform/RadioGroup.h"
#include "techdlg/TechniqueDescriptor.h"

// Two small blocks of the technique-dialog engine, listed among a descriptor's blocks:
// radio groups checked at opening from their members, and push buttons that raise a flag and then
// press OK for the user.

// Checks the button at `position` in the radio group that `firstRadioId` starts, counted in
// template order (the ids need not be consecutive, and controls that do not start a group may
// stand between the buttons), and clears the others; a position outside the group clears them all.
inline void CheckRadioPosition(plat::Dialog& dialog, int firstRadioId, int position)
{
    const std::vector<int> buttons = plat::RadioGroupIds(dialog.Template(), firstRadioId);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        dialog.SetCheck(buttons[index], static_cast<int>(index) == position ? 1 : 0);
    }
}

// A radio group that opening checks from its member.
template <class M>
struct RadioAtOpen {
    int firstRadioId;
    int M::*position;
};

template <class M>
class OpeningRadioChecks : public TechniqueBlock<M> {
public:
    constexpr explicit OpeningRadioChecks(std::span<const RadioAtOpen<M>> groups) : m_groups(groups) {}

    void Open(plat::Dialog& dialog, M& members) const override
    {
        for (const RadioAtOpen<M>& group : m_groups) {
            CheckRadioPosition(dialog, group.firstRadioId, members.*group.position);
        }
    }

    bool Command(plat::Dialog&, M&, int, plat::Notification) const override { return false; }

    std::vector<int> NamedControlIds() const override
    {
        std::vector<int> ids;
        for (const RadioAtOpen<M>& group : m_groups) {
            ids.push_back(group.firstRadioId);
        }
        return ids;
    }

private:
    std::span<const RadioAtOpen<M>> m_groups;
};

// A push button that sets its flag to 1 and then does what OK does: every field is exchanged and
// checked; when all pass the dialog ends with OK, else it stays open with the flag already set.
template <class M>
class FlagThenOkButton : public TechniqueBlock<M> {
public:
    constexpr FlagThenOkButton(int buttonId, int M::*flag) : m_buttonId(buttonId), m_flag(flag) {}

    void Open(plat::Dialog&, M&) const override {}

    bool Command(plat::Dialog& dialog, M& members, int id, plat::Notification notification) const override
    {
        if (id != m_buttonId || notification != plat::Notification::Clicked) {
            return false;
        }
        members.*m_flag = 1;
        if (dialog.UpdateData(true)) {
            dialog.EndDialog(plat::kIdOk);
        }
        return true;
    }

    std::vector<int> NamedControlIds() const override { return {m_buttonId}; }

private:
    int m_buttonId;
    int M::*m_flag;
};
