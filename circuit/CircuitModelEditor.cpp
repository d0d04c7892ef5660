// The circuit editor's paint: one reported event, then the pending command, then the circuit and
// the fitting lines. The document's commands only post codes; everything happens here.
#include <string>

#include "app/FrameGlobals.h"
#include "circuit/CircuitModel.h"
#include "circuit/CircuitPens.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/UiServices.h"

namespace {

// Turns reported input and pending codes into editor actions during a paint. RunEditorCommand lets
// RunInteractionEvent handle input, then TranslateKey turn a key into a code, then
// RunPendingCommand run that code; this order lets a key take effect in the same paint. The steps
// communicate through m_pendingCommand, m_keyCode and the mouse flags, which are reset once
// handled. A successful simulation ends the paint early, without redrawing the circuit.
constexpr plat::Rgb kProgressRed{255, 0, 0};
constexpr plat::Rgb kAllFixedRed{190, 0, 0};

}  // namespace

// Needs one placed element, two wires and a link on the inner side of both terminals; it does not
// trace whether a path joins them.
bool CCircuitModel::IsComplete() const
{
    return m_elementCount >= 3 && m_wireCount >= 2 && m_elements[kLeftTerminal].rightCount >= 1 &&
           m_elements[kRightTerminal].leftCount >= 1;
}

std::int32_t CCircuitModel::OnDraw(plat::DrawContext& dc)
{
    PrepareDC(dc);
    RunEditorCommand(dc);
    return 1;
}

void CCircuitModel::RunEditorCommand(plat::DrawContext& dc)
{
    // Fitting takes two paints: the first only arms it, and the update handler asks for the second.
    if (m_pendingCommand == kCodeFitting && m_fitArmed == 0) {
        // The command code stays pending, so the next paint finds the fit armed and goes on below.
        m_fitArmed = 1;
        return;
    }
    // Counted before events and commands run, so the progress lines use the state at the start of
    // the paint.
    const std::int32_t fixedCount = FixedElementCount();
    RunInteractionEvent(dc);
    TranslateKey();
    if (!RunPendingCommand(dc)) return;
    m_keyCode = 0;
    DrawElements(dc);
    DrawWires(dc);
    if (m_showFitText != 0) DrawProgressLines(fixedCount, dc);
}

std::int32_t CCircuitModel::FixedElementCount() const
{
    // Starts at 2 for the terminals, so the result compares directly with m_elementCount: three
    // placed elements, each shorted or without free parameters, give 5 of 5.
    std::int32_t count = 2;
    const std::int32_t last = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    for (std::int32_t k = 3; k <= last; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        if (m_elements[slot].freeCount < 1 || m_shorted[slot] != 0) ++count;
    }
    return count;
}

// At most one of the reported events per paint, by priority; the others stay pending.
void CCircuitModel::RunInteractionEvent(plat::DrawContext& dc)
{
    if (m_dblClickPending != 0) {
        SignalBeep();
        EditElement(dc);
        m_dblClickPending = 0;
    } else if (m_pendingCommand == kCodeCut || m_keyCode == kScanDelete) {
        m_showFitText = 0;
        CutSelection();
        // Clearing both the key and the code keeps the later steps of this paint from acting on
        // them again.
        m_keyCode = 0;
        m_pendingCommand = 0;
        SignalBeep();
    } else if (m_lButtonUpPending != 0) {
        SignalBeep();
        OnEditorButtonUp(dc);
        m_lButtonUpPending = 0;
    } else if (m_lButtonDownPending != 0) {
        OnEditorButtonDown(dc);
        m_lButtonDownPending = 0;
    } else if (m_mouseMovePending != 0) {
        OnEditorMouseMove(dc);
        m_mouseMovePending = 0;
    }
}

// An arrow key replaces a code already waiting and records its direction; RunPendingCommand then
// leads its code to ShiftCircuit.
void CCircuitModel::TranslateKey()
{
    struct KeyRow {
        std::int32_t scanCode;
        std::int32_t direction;
        std::int32_t code;
    };
    constexpr KeyRow kKeys[] = {
        {kScanRight, 1, kCodeRight},
        {kScanLeft, 2, kCodeLeft},
        {kScanUp, 3, kCodeUp},
        {kScanDown, 4, kCodeDown},
    };
    for (const KeyRow& key : kKeys) {
        if (m_keyCode == key.scanCode) {
            m_moveDirection = key.direction;
            m_pendingCommand = key.code;
        }
    }
    if (m_keyCode == kScanEscape) m_pendingCommand = kCodeFittingStop;
}

// Runs one code and clears it. A code without a branch here, or a read or save with no file
// chosen, stays pending. Returns false only after a successful simulation, when the page has been
// blanked and the caller must not draw the circuit again.
bool CCircuitModel::RunPendingCommand(plat::DrawContext& dc)
{
    const std::int32_t code = m_pendingCommand;
    if (code == kCodeUndo || code == kCodeRedo) {
        SignalBeep();
        m_showFitText = 0;
        UndoRedo(code == kCodeUndo ? 1 : 0);
        m_pendingCommand = 0;
    } else if (code == kCodeRank || (code >= kCodeMode1 && code <= kCodeMode4)) {
        SignalBeep();
        PushUndo();
        ArrangeCircuit();
        m_pendingCommand = 0;
    } else if (code == kCodeMove || (code >= kCodeRight && code <= kCodeDown)) {
        SignalBeep();
        ShiftCircuit();
        m_pendingCommand = 0;
    } else if (code == kCodeRead && m_fileChosen != 0) {
        m_pendingCommand = 0;
        PushUndo();
        if (ReadFile() != 0) {
            PushUndo();
            m_showFitText = 0;
            m_rankMode = 0;
        } else {
            SignalBeep();
        }
    } else if (code == kCodeSave && m_fileChosen != 0) {
        // A file that could not be written was reported in its own box.
        const std::int32_t written = WriteFile();
        m_pendingCommand = 0;
        if (written != 0) SignalBeep();
    } else if (code == kCodeSimulate) {
        m_pendingCommand = 0;
        m_showFitText = 0;
        if (Simulate() == 1) {
            StoreResults(kSimulatedCurve);
            dc.SelectPen(g_penErase);
            dc.Rectangle({0, 0, 10000, 10000});
            dc.SelectPen(g_penThin);
            m_exitRequested = 1;
            return false;
        }
    } else if (code == kCodeFitting) {
        m_pendingCommand = 0;
        RunFitting(dc);
    } else if (code == kCodeFittingStop) {
        m_keyCode = 0;
        g_circuitFitRunning = 0;
        g_circuitFitStop = 1;
        SignalBeep();
        m_pendingCommand = 0;
        m_showFitText = 1;
    } else if (code == kCodeClear) {
        // A running fit blocks the clearing, but the command is used up either way.
        if (g_circuitFitRunning == 0) {
            PushUndo();
            Clear();
        }
        m_pendingCommand = 0;
        m_showFitText = 0;
    }
    return true;
}

void CCircuitModel::RunFitting(plat::DrawContext& dc)
{
    if (PrepareFitData() == 0) {
        SignalBeep();
        plat::ShowMessage("Error", "No data Available.", plat::MessageIcon::Warning);
    } else {
        m_fitArmed = 0;
        m_fitError = 1e20f;
        SignalBeep();
        // Drops a stop request left from before, such as an Escape pressed with no fit running.
        g_circuitFitStop = 0;
        m_showFitText = 1;
        Fit(dc);
        StoreResults(kFittedCurve);
        // Set again so that the progress lines show after the fit, whatever happened to the flag
        // during it.
        m_showFitText = 1;
    }
    // Disarmed on both paths, so the next fitting command again takes two paints.
    m_fitArmed = 0;
}

void CCircuitModel::DrawProgressLines(std::int32_t fixedCount, plat::DrawContext& dc)
{
    dc.SetTextColour(kProgressRed);
    std::string text = plat::Format("Error = %10.4g     ", static_cast<double>(m_fitError));
    // Clearing first and copying at most one byte less than the buffer holds leaves a terminator
    // after the copied text.
    std::fill(m_text.begin(), m_text.end(), '\0');
    std::copy_n(text.begin(), std::min(text.size(), m_text.size() - 1), m_text.begin());
    CompactNumberText(m_text);
    dc.TextOut({1000, 9500}, std::string(m_text.data()));
    dc.TextOut({3500, 9500}, plat::Format("Time = %.1f sec     ", static_cast<double>(m_fitElapsedMs) / 1000.0));
    if (fixedCount >= m_elementCount) {
        dc.SetTextColour(kAllFixedRed);
        dc.TextOut({3000, 9500}, "All parameter be fixed .....");
    }
    dc.SetTextColour(kCircuitBlue);
}
