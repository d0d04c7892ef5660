/*
 * Exchanges the fields listed in a dialog's row with the shared option members, and adjusts the
 * radio groups and the Electrode 2 box as the row asks.
 */
#include "setup/ControlOptionDialog.h"

#include "res/ControlDialogTemplates.h"

ControlOptionDialog::ControlOptionDialog(const ControlOptionRow& row) : plat::Dialog(row.dialogTemplate()), m_row(row)
{
    // Replaces the default 0, which would select each group's first button.
    if (row.radiosStartUnset) {
        m_depositionSource = -1;
        m_quietSource = -1;
        m_dischargeProtection = -1;
    }
}

bool ControlOptionDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    if (m_row.electrode2Box) {
        Enable(kIdcPrecondElectrode2, m_electrode2Allowed != 0);
    }
    return true;
}

void ControlOptionDialog::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, static_cast<ControlOptionMembers&>(*this), m_row.fields);
}
