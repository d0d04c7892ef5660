#pragma once

#include <vector>

#include "platform/Dialog.h"

// A combo whose choice decides whether another control is usable (a filter type and its cutoff).
// A new choice first reads and checks every field of the dialog; only when all pass does the
// enabling follow the newly read member, so a refused field keeps its prompt and the enabling
// stays as it was. Opening sets the enabling from the member. The target is still exchanged and
// checked while disabled. Used as SharedBlock<M, ValidatedChoice> among a descriptor's blocks.
template <class M>
struct ValidatedChoice {
    int comboId;
    int M::*choice;
    int targetId;
    int enabledAbove;  // the target is usable when the choice is above this position
};

template <class M>
void EnableByChoice(plat::Dialog& dialog, const M& members, const ValidatedChoice<M>& rule)
{
    dialog.Enable(rule.targetId, members.*rule.choice > rule.enabledAbove);
}

template <class M>
void OpenBlock(plat::Dialog& dialog, M& members, const ValidatedChoice<M>& rule)
{
    EnableByChoice(dialog, members, rule);
}

template <class M>
bool BlockCommand(plat::Dialog& dialog, M& members, const ValidatedChoice<M>& rule, int id,
                  plat::Notification notification)
{
    if (notification != plat::Notification::SelectionChanged || id != rule.comboId) {
        return false;
    }
    if (dialog.UpdateData(true)) {
        EnableByChoice(dialog, members, rule);
    }
    return true;
}

template <class M>
std::vector<int> BlockControlIds(const ValidatedChoice<M>& rule)
{
    return {rule.comboId, rule.targetId};
}
