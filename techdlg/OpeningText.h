#pragma once

#include <string_view>
#include <vector>

#include "platform/Dialog.h"

// A control whose text the opening sets, where the template holds only a placeholder for it.
// Used as SharedBlock<M, OpeningText> among a descriptor's blocks.
template <class M>
struct OpeningText {
    int controlId;
    std::string_view text;
};

template <class M>
void OpenBlock(plat::Dialog& dialog, M&, const OpeningText<M>& label)
{
    dialog.SetText(label.controlId, label.text);
}

template <class M>
bool BlockCommand(plat::Dialog&, M&, const OpeningText<M>&, int, plat::Notification)
{
    return false;
}

template <class M>
std::vector<int> BlockControlIds(const OpeningText<M>& label)
{
    return {label.controlId};
}
