#include <cstdint>

#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/TechniqueIds.h"
#include "res/CommandIds.h"
#include "sim/SimDlg.h"
#include "sim/SimSetupExchange.h"
#include "view/ViewHooks.h"

// The impedance branch (the circuit editor) belongs to the editor; until it is built the command
// leaves an impedance document as it is.
void CIzDoc::OnSimMechanism()
{
    if (m_params.technique == TechId::IMP) {
        return;
    }
    m_circuitEditorOn = 0;
    if (CMainFrame* frame = TheMainFrame()) {
        frame->OnCommand(kIdMechanismRequest);
    }
    if (g_viewHooks.updateAllViews) {
        g_viewHooks.updateAllViews(*this);
    }
}

void CIzDoc::EditSimMechanism(plat::DrawContext&)
{
    if (m_running != 0 || m_params.technique == TechId::IMP) {
        return;
    }
    CSimDlg dialog;
    TransferSimSetup(*this, dialog, SimSetupTransfer::ToDialog);
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    TransferSimSetup(*this, dialog, SimSetupTransfer::ToDocument);
    dialog.m_text = dialog.m_mechanismText;
    if (dialog.ParseMechanism() == 0) {
        return;
    }
    dialog.BuildReactionTable();
    dialog.ComputeEquilibriumConstants();
    if (dialog.CheckKinetics() != 0 && dialog.PrepareEquilibrium() != 0) {
        TransferSimSetup(*this, dialog, SimSetupTransfer::MechanismToDocument);
    }
}
