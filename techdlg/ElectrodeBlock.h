#pragma once

#include <span>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "techdlg/MemberSlot.h"
#include "techdlg/SensitivityLists.h"

// The electrode rows of the multi-electrode technique dialogs: for each of electrodes 2 to 8 (or 2
// to 4 in the four-channel form) a potential edit, a sensitivity combo, an "On" box and, in most
// families, a "Scan" (or "Step") box that hands the electrode to the potential program of electrode
// 1 and disables its own potential; and in the eight-electrode form the group row that sets all
// seven at once. The exchange itself stays in the class's field table (its order is the class's);
// the block fills the combos, sets the enabling and handles the clicks.

template <class M>
struct ElectrodeRow {
    int potentialId;
    int sensitivityId;
    int scanId;  // 0: the family has no Scan box
    Slot<M, float> potential;
    Slot<M, int> sensitivity;
    Slot<M, int> on;
    Slot<M, int> scan;  // null with scanId 0
};

// How a group handler treats text typed since the last exchange: replaced by the members, or first
// read into them (a refused field shows its message and the handler goes on).
enum class GroupHandlerForm { LoadOnly, SaveFirst };

template <class M>
struct ElectrodeGroupRow {
    int potentialId;    // "E2-8 (V):"
    int onId;           // all "On"
    int scanId;         // all "Scan" / "Step"
    int sensitivityId;  // 517
    int copyId;         // "^"
    Slot<M, float> potential;
    Slot<M, int> on;
    Slot<M, int> scan;
    Slot<M, int> sensitivity;
    GroupHandlerForm form;
};

template <class M>
struct ElectrodeBlock {
    std::span<const ElectrodeRow<M>> rows;
    const ElectrodeGroupRow<M>* groupRow = nullptr;  // none in the four-channel form
};

template <class M>
void EnableElectrodePotentials(plat::Dialog& dialog, M& members, const ElectrodeBlock<M>& block)
{
    for (const ElectrodeRow<M>& row : block.rows) {
        if (row.scan != nullptr) {
            dialog.Enable(row.potentialId, row.scan(members) == 0);
        }
    }
}

// The common course of the group handlers: (read the controls, whatever a field refuses,) set
// every electrode, show the members.
template <class M, class SetOne>
void SetAllElectrodes(plat::Dialog& dialog, const ElectrodeBlock<M>& block, GroupHandlerForm form, SetOne setOne)
{
    if (form == GroupHandlerForm::SaveFirst) {
        dialog.UpdateData(true);
    }
    for (const ElectrodeRow<M>& row : block.rows) {
        setOne(row);
    }
    dialog.UpdateData(false);
}

// Opening, after the class's own lists: every block combo gets the block's list and shows its
// member; each potential edit is usable while its electrode does not scan. With the group row, its
// combo shows electrode 2's entry, its "On" and "Scan" are raised when all seven electrodes are,
// and all members are shown again (so the group combo ends on its own member).
template <class M>
void OpenElectrodeBlock(plat::Dialog& dialog, M& members, const ElectrodeBlock<M>& block)
{
    for (const ElectrodeRow<M>& row : block.rows) {
        for (const auto entry : g_sensDecadeFrom1e3To1e9) {
            dialog.InsertItem(row.sensitivityId, -1, entry);
        }
        dialog.SetSelection(row.sensitivityId, row.sensitivity(members));
    }
    if (block.groupRow != nullptr) {
        for (const auto entry : g_sensDecadeFrom1e3To1e9) {
            dialog.InsertItem(block.groupRow->sensitivityId, -1, entry);
        }
        if (!block.rows.empty()) {
            dialog.SetSelection(block.groupRow->sensitivityId, block.rows.front().sensitivity(members));
        }
    }
    EnableElectrodePotentials(dialog, members, block);
    if (block.groupRow == nullptr) {
        return;
    }
    bool allOn = true;
    bool allScan = true;
    for (const ElectrodeRow<M>& row : block.rows) {
        allOn = allOn && row.on(members) != 0;
        allScan = allScan && row.scan != nullptr && row.scan(members) != 0;
    }
    if (allOn) {
        block.groupRow->on(members) = 1;
    }
    if (allScan && block.groupRow->scan != nullptr) {
        block.groupRow->scan(members) = 1;
    }
    dialog.UpdateData(false);
}

// A click on one of the block's controls; false when the control is not the block's.
template <class M>
bool ElectrodeBlockCommand(plat::Dialog& dialog, M& members, const ElectrodeBlock<M>& block, int id,
                           plat::Notification notification)
{
    if (notification == plat::Notification::Clicked) {
        for (const ElectrodeRow<M>& row : block.rows) {
            if (row.scanId != 0 && row.scanId == id) {
                int& scan = row.scan(members);
                scan = scan == 0 ? 1 : 0;
                dialog.Enable(row.potentialId, scan == 0);
                return true;
            }
        }
    }
    const ElectrodeGroupRow<M>* group = block.groupRow;
    if (group == nullptr) {
        return false;
    }
    if (notification == plat::Notification::SelectionChanged && id == group->sensitivityId) {
        group->sensitivity(members) = dialog.Selection(id);
        SetAllElectrodes(dialog, block, group->form, [&](const ElectrodeRow<M>& row) {
            row.sensitivity(members) = group->sensitivity(members);
        });
        return true;
    }
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    if (id == group->onId) {
        int& allOn = group->on(members);
        allOn = allOn == 0 ? 1 : 0;
        SetAllElectrodes(dialog, block, group->form,
                         [&](const ElectrodeRow<M>& row) { row.on(members) = group->on(members); });
        return true;
    }
    if (id == group->scanId && group->scan != nullptr) {
        int& allScan = group->scan(members);
        allScan = allScan == 0 ? 1 : 0;
        SetAllElectrodes(dialog, block, group->form, [&](const ElectrodeRow<M>& row) {
            if (row.scan != nullptr) {
                row.scan(members) = group->scan(members);
            }
        });
        EnableElectrodePotentials(dialog, members, block);
        return true;
    }
    if (id == group->copyId) {
        // The copy reaches the disabled edits too: their values still go to the instrument.
        SetAllElectrodes(dialog, block, GroupHandlerForm::SaveFirst,
                         [&](const ElectrodeRow<M>& row) { row.potential(members) = group->potential(members); });
        return true;
    }
    return false;
}
