#pragma once

#include <vector>

#include "platform/Dialog.h"

// A radio group that the class does not exchange but shows at opening from its member: the button
// at the member's position is checked, the others of the range are cleared (a position outside
// the range clears them all). Its clicks are the class's RadioClick rows.
template <class M>
struct RadioAtOpen {
    int firstId;
    int lastId;
    int M::*position;
};

template <class M>
void OpenBlock(plat::Dialog& dialog, M& members, const RadioAtOpen<M>& radios)
{
    dialog.CheckRadioButton(radios.firstId, radios.lastId, radios.firstId + members.*radios.position);
}

template <class M>
bool BlockCommand(plat::Dialog&, M&, const RadioAtOpen<M>&, int, plat::Notification)
{
    return false;
}

template <class M>
std::vector<int> BlockControlIds(const RadioAtOpen<M>& radios)
{
    std::vector<int> ids;
    for (int id = radios.firstId; id <= radios.lastId; ++id) {
        ids.push_back(id);
    }
    return ids;
}
