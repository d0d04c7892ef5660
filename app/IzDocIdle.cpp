// The idle hook: the update handler of Graphics > Present Data Plot runs at every idle pass
// while the main tool bar shows its button, and keeps the status pane and the titles current.

#include <string>

#include "app/DocGlobals.h"
#include "app/EquationHelp.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "app/SettingsGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/CommandUi.h"
#include "platform/Frame.h"
#include "platform/MessagePump.h"
#include "view/ViewHooks.h"

namespace {

constexpr int kStatusPane = 1;

// The model title with its edition letter replaced ("A" to "G" for editions 1 to 7) or, for
// edition 0, removed; any other edition leaves it as it is.
std::string MainWindowTitle(std::int32_t modelNumber, std::int32_t edition)
{
    std::string title = ModelCatalog::Title(modelNumber);
    const std::size_t space = title.find(' ');
    // A title without a space, or one that starts with it, has no edition letter to change.
    if (space == std::string::npos || space == 0) {
        return title;
    }
    if (edition == 0) {
        title.erase(space - 1, 1);
    } else if (edition >= 1 && edition <= 7) {
        title[space - 1] = static_cast<char>('A' + edition - 1);
    }
    return title;
}

}  // namespace

void CIzDoc::OnUpdatePresentDataPlot(plat::CommandUi& ui)
{
    // The command states are refreshed as long loops start and end and while they pump too; the
    // idle work waits for a true idle pass, since a run may be using the link.
    if (!plat::Pump().IsInLongLoop() && !plat::Pump().IsRefreshingCommandStates()) {
        RunIdleWork();
    }
    const bool dataPresent = m_params.pointCount >= 1 || m_params.dataSetsA >= 1 || m_params.dataSetsB >= 1;
    ui.Enable(m_running == 0 && dataPresent);
}

void CIzDoc::RunIdleWork()
{
    if (IsUnattendedSequenceDue()) {
        RunUnattendedSequence();
    }
    g_frameTechnique = m_params.technique;
    if (g_replotPending != 0) {
        if (g_viewHooks.updateAllViews) {
            g_viewHooks.updateAllViews(*this);
        }
        g_replotPending = 0;
        OnGraphicsPresentDataPlot();
    }
    ShowTechniqueStatus();
    CMainFrame* frame = TheMainFrame();
    if (m_titlePending != 0) {
        if (frame != nullptr) {
            frame->Host().SetDocumentTitle(*this, m_titleText);
        }
        m_titlePending = 0;
    }
    if (m_idleTitleState != 1) {
        m_idleTitleState = 1;
        if (frame != nullptr) {
            frame->Host().Window().SetTitle(MainWindowTitle(m_modelNumber, g_modelExt));
        }
    }
}

void CIzDoc::ShowTitle(const std::string& title)
{
    m_titleText = title;
    // The idle pass shows it once more: the document may have no window yet.
    m_titlePending = 1;
    if (CMainFrame* frame = TheMainFrame()) {
        frame->Host().SetDocumentTitle(*this, m_titleText);
    }
}

void CIzDoc::ShowTechniqueStatus()
{
    std::string status = m_paramText[0];
    if (g_checkComIdle != 0) {
        plat::CurrentClock().Sleep(1);
        m_showErrors = 0;
        g_linkOk = 0;
        // Every pass opens the port anew: on the device it had, or the check would find whatever
        // took its number after the instrument went, and the next Run would drive that.
        OpenComPortBy(&CComPort::ReopenConfiguredPort);
        m_showErrors = 1;
        status += g_linkOk == 1 ? "        COM OK" : "        No COM";
    }
    if (CMainFrame* frame = TheMainFrame()) {
        frame->Host().Window().SetStatusText(kStatusPane, status);
    }
}

void CIzDoc::OnViewEquations()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    CEquationHelp help;
    help.m_technique = m_params.technique;
    help.ShowForTechnique();
}
