// Enabling of the circuit editor's commands. Every command is disabled outside the editor of an
// impedance document; the Fitting and Exit rules also keep the frame in step with the document.
#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/TechniqueIds.h"
#include "platform/CommandUi.h"
#include "res/CommandIds.h"
#include "view/ViewHooks.h"

namespace {

bool InEditor(const CIzDoc& doc)
{
    return doc.m_params.technique == TechId::IMP && doc.m_circuitEditorOn != 0;
}

// Outside the editor the frame takes the document's technique and leaves the editor's mode.
void KeepFrameInStep(CIzDoc& doc, bool leaveEditorMode)
{
    if (doc.m_params.technique != TechId::IMP) g_frameTechnique = doc.m_params.technique;
    if (doc.m_circuitEditorOn == 0) g_circuitEditorShown = 0;
    // Only a frame still in the editor's mode is sent back: the exit also asks for a replot.
    if (leaveEditorMode && g_commandsLocked != 0) {
        if (CMainFrame* frame = TheMainFrame()) frame->OnCommand(kIdExitCircuitEditor);
    }
}

}  // namespace

void CIzDoc::OnUpdateCircuitUndo(plat::CommandUi& ui)
{
    const CCircuitModel& c = m_circuit;
    ui.Enable(InEditor(*this) && c.m_undoPos <= 49 && (c.m_undoHasElements >= 1 || c.m_undoHasWires >= 1) &&
              c.m_fitArmed == 0);
}

void CIzDoc::OnUpdateCircuitRedo(plat::CommandUi& ui)
{
    ui.Enable(InEditor(*this) && m_circuit.m_undoPos >= 1 && m_circuit.m_fitArmed == 0);
}

void CIzDoc::OnUpdateCircuitCut(plat::CommandUi& ui)
{
    const CCircuitModel& c = m_circuit;
    ui.Enable(InEditor(*this) && (c.m_selectedWire != 0 || c.m_selectedElement != 0) && c.m_fitArmed == 0);
}

void CIzDoc::OnUpdateCircuitClear(plat::CommandUi& ui)
{
    const CCircuitModel& c = m_circuit;
    ui.Enable(InEditor(*this) && (c.m_elementCount >= 3 || c.m_wireCount >= 1) && c.m_fitArmed == 0);
}

void CIzDoc::OnUpdateCircuitComplete(plat::CommandUi& ui)
{
    ui.Enable(InEditor(*this) && m_circuit.IsComplete() && m_circuit.m_fitArmed == 0);
}

void CIzDoc::OnUpdateCircuitEdit(plat::CommandUi& ui)
{
    ui.Enable(InEditor(*this) && m_circuit.m_fitArmed == 0);
}

void CIzDoc::OnUpdateCircuitFitting(plat::CommandUi& ui)
{
    if (!InEditor(*this)) {
        KeepFrameInStep(*this, true);
        ui.Enable(false);
        return;
    }
    if (m_circuit.m_fitArmed != 0) {
        // The second paint of Fitting runs the fit.
        g_frameTechnique = m_params.technique;
        if (g_viewHooks.updateAllViews) g_viewHooks.updateAllViews(*this);
    }
    ui.Enable(m_circuit.IsComplete() && m_params.pointCount >= 1 && m_circuit.m_fitArmed == 0);
}

void CIzDoc::OnUpdateCircuitFittingStop(plat::CommandUi& ui)
{
    ui.Enable(InEditor(*this) && m_circuit.m_fitArmed != 0);
}

void CIzDoc::OnUpdateCircuitExit(plat::CommandUi& ui)
{
    if (!InEditor(*this)) KeepFrameInStep(*this, false);
    ui.Enable(InEditor(*this));
}
