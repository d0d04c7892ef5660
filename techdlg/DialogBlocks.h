#pragma once

#include "platform/Dialog.h"
#include "techdlg/ChannelGroup.h"
#include "techdlg/ElectrodeBlock.h"
#include "techdlg/SecondElectrodeGroup.h"

// The groups of controls that many technique dialogs of the multi-electrode and multi-channel
// instruments share, as one class carries them: each present one is opened after the class's own
// lists and gets the clicks on its controls.
template <class M>
struct DialogBlocks {
    const ElectrodeBlock<M>* electrodes = nullptr;
    const SecondElectrodeGroup<M>* secondElectrode = nullptr;
    const ChannelGroup<M>* channels = nullptr;
};

template <class M>
void OpenBlocks(plat::Dialog& dialog, M& members, const DialogBlocks<M>& blocks)
{
    if (blocks.electrodes != nullptr) {
        OpenElectrodeBlock(dialog, members, *blocks.electrodes);
    }
    if (blocks.secondElectrode != nullptr) {
        OpenSecondElectrode(dialog, members, *blocks.secondElectrode);
    }
    if (blocks.channels != nullptr) {
        OpenChannelGroup(dialog, members, *blocks.channels);
    }
}

// A user action on a block's control; false when no block has the control.
template <class M>
bool BlocksCommand(plat::Dialog& dialog, M& members, const DialogBlocks<M>& blocks, int id,
                   plat::Notification notification)
{
    if (blocks.electrodes != nullptr && ElectrodeBlockCommand(dialog, members, *blocks.electrodes, id, notification)) {
        return true;
    }
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    if (blocks.secondElectrode != nullptr && SecondElectrodeClick(dialog, members, *blocks.secondElectrode, id)) {
        return true;
    }
    return blocks.channels != nullptr && ChannelGroupClick(dialog, members, *blocks.channels, id);
}
