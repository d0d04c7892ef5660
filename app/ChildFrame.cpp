#include "app/ChildFrame.h"

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/MainFrameHost.h"
#include "link/LinkGlobals.h"
#include "platform/Frame.h"
#include "platform/MessagePump.h"
#include "platform/UiServices.h"
#include "res/CommandIds.h"

namespace {

constexpr int kTechniqueImpedance = 14;

}  // namespace

CChildFrame::CChildFrame(plat::Frame& window, MainFrameHost& host) : m_window(window), m_host(host)
{
    // The next port-open of the document does nothing.
    g_skipNextPortOpen = 1;
}

void CChildFrame::PreCreateWindow()
{
    m_window.ShowMaximized();
}

void CChildFrame::WarnCloseRefused()
{
    plat::ShowMessage("Warning", "Please terminate experiment or simulation before close this window.",
                      plat::MessageIcon::Warning, plat::MessageButtons::Ok, &m_host.Window());
}

bool CChildFrame::OnClose()
{
    if (g_running != 0) {
        WarnCloseRefused();
        return false;
    }
    if (g_frameTechnique == kTechniqueImpedance && g_commandsLocked != 0) {
        if (g_circuitFitRunning != 0) {
            g_circuitFitStop = 1;
        } else {
            m_host.SendCommand(kIdCircuitExit);
        }
        return false;
    }
    if (g_cvFitActive > 0 && m_window.Title() == g_fitDocTitle) {
        // A fit of any technique holds its document: stop it instead.
        m_host.SendCommand(kIdStopRun);
        return false;
    }
    // A macro or a series of runs still uses its document (and others may be read by it).
    if (plat::Pump().IsInLongLoop()) {
        WarnCloseRefused();
        return false;
    }
    return true;
}

void CChildFrame::OnSize(int width, int height)
{
    m_clientRect = plat::Rect{0, 0, width, height};
    g_plotWidth = width;
    g_plotHeight = height;
    plat::Pump().PumpPending();
}
