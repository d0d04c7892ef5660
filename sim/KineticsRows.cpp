/*
 * Fills one dialog row with a reaction and its constants, choosing captions and fields by whether
 * the reaction contains an electron, and can hide the row's reaction text and captions again.
 */
#include "sim/KineticsRows.h"

#include "sim/MechanismText.h"

namespace {

void ShowValue(plat::Dialog& dialog, int valueId, int fixId)
{
    dialog.Show(valueId);
    // An id of 0 means the value has no fix control.
    if (fixId != 0) {
        dialog.Show(fixId);
    }
}

}  // namespace

void SetupKineticsRow(plat::Dialog& dialog, const SimKineticsRowIds& row, const std::u16string& form, bool determined,
                      bool captionDetermined)
{
    dialog.SetText(row.reaction, SpacedReaction(form));
    const bool electron = HasElectron(form);
    dialog.SetText(row.caption1, electron ? "ko" : "kf");
    ShowValue(dialog, row.value1, row.fix1);
    if (!determined || captionDetermined) {
        dialog.SetText(row.caption2, electron ? "Eo" : "kb");
    }
    // A determined second constant gets a marker in place of its value field, and its caption is
    // written only on request.
    if (determined) {
        dialog.SetText(row.marker, "Determined");
        dialog.Show(row.marker);
    } else {
        ShowValue(dialog, row.value2, row.fix2);
    }
    if (electron) {
        dialog.SetText(row.caption3, "alpha");
        ShowValue(dialog, row.value3, row.fix3);
    }
}

void HideKineticsRow(plat::Dialog& dialog, const SimKineticsRowIds& row)
{
    for (const int id : {row.reaction, row.caption1, row.caption2, row.caption3}) {
        dialog.Show(id, false);
    }
}
