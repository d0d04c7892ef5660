#include "app/RequestedRun.h"

#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "platform/MessagePump.h"

namespace {

// Pump passes in which the view's paint may take a requested run.
constexpr int kRunStartPasses = 100;
constexpr const char* kRunNotStarted = "The run did not start: no view took it.";

}  // namespace

bool PumpUntilRequestedRunEnds(CIzDoc& document)
{
    // Paints may come first that only note a changed technique or draw another document, each
    // asking for the next; the request's own repaint is queued, so a pump that finds nothing to do
    // means no view will take the run.
    for (int pass = 0; document.m_running != 0 && document.m_runStarted == 0 && document.m_stopBatch == 0 &&
                       pass < kRunStartPasses;
         ++pass) {
        if (plat::Pump().PumpPending() == 0) {
            break;
        }
    }
    if (document.m_running == 0 || document.m_runStarted != 0) {
        return true;
    }
    const bool stopped = document.m_stopBatch != 0;
    document.EndRunHold();
    // A Stop withdrew the run on purpose; anything else would end a macro or a series without a
    // word, unless error boxes are off or the program is still starting (a macro named on the
    // command line, which may have nobody to answer).
    if (!stopped) {
        document.StartupSilentError(kRunNotStarted);
    }
    if (CMainFrame* frame = TheMainFrame()) {
        frame->RefreshCommandUI();
    }
    return false;
}
