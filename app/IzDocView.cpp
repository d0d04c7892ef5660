/*
 * Carries out a set of menu commands for the document. The data information and clock commands
 * build a modal dialog on the stack, while the toolbar, status bar and probe commands only flip a
 * flag in the document. Except for the probe toggle and the two test entries, each handler first
 * asks CommandsHeld and returns without effect when it says yes.
 */
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/UiServices.h"
#include "plot/Clock.h"
#include "plot/DataInfo.h"

namespace {

// Either condition alone is enough: a run in this document, or the program-wide lock, which holds
// the commands of every document.
bool CommandsHeld(const CIzDoc& doc)
{
    return doc.m_running != 0 || g_commandsLocked != 0;
}

void FillDataInfo(const CIzDoc& doc, CDataInfo& info)
{
    const ExperimentParams& p = doc.m_params;
    info.m_srcExperiment = p.srcExperiment;
    info.m_srcInternalDummy = p.srcInternalDummy;
    info.m_srcSimulation = p.srcSimulation;
    info.m_srcFitted = p.srcFitted;
    // Matched by position, not by name, so an entry inserted or moved here shifts the ones after
    // it; procBaseline, for example, must stay at index 10.
    info.m_procFlags = {p.procSmoothed,       p.procDeriv1,       p.procDeriv2,         p.procDeriv3,
                        p.procDeriv4,         p.procDeriv5,       p.procIntegrated,     p.procSemiIntegral,
                        p.procSemiDerivative, p.procInterpolated, p.procBaseline,       p.procPointsRemoved,
                        p.procPointsModified, p.procBackgroundSub, p.procAveraged,      p.procFourier,
                        p.procXMath,          p.procYMath};
    info.m_runYear = p.runYear;
    info.m_runMonth = p.runMonth;
    info.m_runDay = p.runDay;
    info.m_runHour = p.runHour;
    info.m_runMinute = p.runMinute;
    info.m_runSecond = p.runSecond;
    info.m_romVersion = p.instrumentCode;
    info.m_programVersion = p.programVersion;
    info.m_model = p.runResultA;
    info.m_edition = p.runResultB;
    info.m_fileName = doc.m_titleText;
    info.m_header = doc.m_paramText[2];
    info.m_note = doc.m_paramText[3];
    info.m_serialNumber = doc.m_paramText8;
}

void ShouldNotBeHere(const char* where)
{
    plat::ShowMessage("", std::string(where) + " - should not be here", plat::MessageIcon::None);
}

}  // namespace

void CIzDoc::OnViewDataInformation()
{
    if (CommandsHeld(*this)) {
        return;
    }
    CDataInfo info;
    // The dialog works on copies, and nothing is copied back after DoModal.
    FillDataInfo(*this, info);
    info.DoModal();
}

void CIzDoc::OnViewClock()
{
    if (CommandsHeld(*this)) {
        return;
    }
    CClock clock;
    clock.DoModal();
}

void CIzDoc::OnViewToolbar()
{
    if (!CommandsHeld(*this)) {
        m_showToolbar = m_showToolbar != 0 ? 0 : 1;
    }
}

void CIzDoc::OnViewStatusBar()
{
    if (!CommandsHeld(*this)) {
        m_showStatusBar = m_showStatusBar != 0 ? 0 : 1;
    }
}

void CIzDoc::OnViewProbeStatus()
{
    // No CommandsHeld test here, so the flag can be flipped during a run.
    m_probeStatusShown = m_probeStatusShown != 0 ? 0 : 1;
}

void CIzDoc::OnGraphicsTestvtk()
{
    ShouldNotBeHere("CIzDoc::OnGraphicsTestvtk");
}

void CIzDoc::OnUpdateGraphicsTestvtk()
{
    ShouldNotBeHere("CIzDoc::OnUpdateGraphicsTestvtk");
}
