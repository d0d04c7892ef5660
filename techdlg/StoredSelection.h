#pragma once

#include <vector>

#include "platform/Dialog.h"

// A combo that no exchange reads: each new choice is stored in its member at once, so OK hands
// back the caller's value until the user picks an entry. The class's list fill selects the
// member's entry at opening. Used as SharedBlock<M, StoredSelection> among a descriptor's blocks.
template <class M>
struct StoredSelection {
    int comboId;
    int M::*position;
};

template <class M>
void OpenBlock(plat::Dialog&, M&, const StoredSelection<M>&)
{
}

template <class M>
bool BlockCommand(plat::Dialog& dialog, M& members, const StoredSelection<M>& combo, int id,
                  plat::Notification notification)
{
    if (notification != plat::Notification::SelectionChanged || id != combo.comboId) {
        return false;
    }
    members.*combo.position = dialog.Selection(id);
    return true;
}

template <class M>
std::vector<int> BlockControlIds(const StoredSelection<M>& combo)
{
    return {combo.comboId};
}
