#pragma once

#include "platform/Dialog.h"
#include "techdlg/MemberSlot.h"

// "Electrode 2" of the two-channel instruments. The scanning form adds a "Scan" ("Step", "Pulse")
// box that hands the electrode to the potential program of electrode 1, so its own potential edit
// is usable only while the box is clear; the fixed and current-channel forms only exchange.
enum class SecondElectrodeForm { Scanning, Fixed, CurrentChannel };

template <class M>
struct SecondElectrodeGroup {
    SecondElectrodeForm form;
    int potentialId;  // 522, or 1416 in the pulse families
    int scanId;       // 538 in the scanning form, else 0
    Slot<M, int> scan;
    // Some classes carry the scanning form's box without its enabling and its handler.
    bool scanRuled = true;

    bool RulesScan() const { return form == SecondElectrodeForm::Scanning && scanRuled; }
};

template <class M>
void OpenSecondElectrode(plat::Dialog& dialog, M& members, const SecondElectrodeGroup<M>& group)
{
    if (group.RulesScan()) {
        dialog.Enable(group.potentialId, group.scan(members) == 0);
    }
}

template <class M>
bool SecondElectrodeClick(plat::Dialog& dialog, M& members, const SecondElectrodeGroup<M>& group, int id)
{
    if (!group.RulesScan() || id != group.scanId) {
        return false;
    }
    int& scan = group.scan(members);
    scan = scan == 0 ? 1 : 0;
    dialog.Enable(group.potentialId, scan == 0);
    return true;
}
