// The circuit editor's commands. A handler checks its preconditions and posts an editor code;
// the view's next paint carries it out (CCircuitModel::RunEditorCommand).
#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "app/TechniqueIds.h"
#include "circuit/CircuitDialogs.h"
#include "platform/Format.h"
#include "platform/Frame.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "res/CommandIds.h"
#include "view/ViewHooks.h"

namespace {

using Code = CCircuitModel::EditorCode;

// The codes refused while the circuit is not complete.
bool NeedsCompleteCircuit(std::int32_t code)
{
    // The two range tests rely on the order of the enumerators: a code inserted between kCodeMode1
    // and kCodeMode4, or between kCodeRight and kCodeDown, would be refused as well. Undo, Redo,
    // Cut and Read are not listed, so they work on a circuit still being built.
    return code == Code::kCodeRank || code == Code::kCodeMove || code == Code::kCodeSave ||
           code == Code::kCodeSimulate || code == Code::kCodeFitting || code == Code::kCodeFittingStop ||
           code == Code::kCodeClear || (code >= Code::kCodeMode1 && code <= Code::kCodeMode4) ||
           (code >= Code::kCodeRight && code <= Code::kCodeDown);
}

void RefusalBeep()
{
    plat::Ui().Beep(plat::BeepKind::Default);
}

// Save, Simulate and Fitting on an incomplete circuit.
void RefuseIncompleteCircuit()
{
    RefusalBeep();
    plat::ShowMessage("Error!", "Invalid circuit!", plat::MessageIcon::None);
}

// Gives nullptr when there is no main frame; ChooseCircuitFile hands the result on to the file
// dialog as it is.
const plat::Window* MainWindow()
{
    CMainFrame* frame = TheMainFrame();
    return frame != nullptr ? &frame->Host().Window() : nullptr;
}

// The fitter's own refusal, given before the fit when the data cannot be fitted.
void RefuseUnfittableData()
{
    CCircuitModel::SignalBeep();
    plat::ShowMessage("Error", "No data Available.", plat::MessageIcon::Warning);
}

void SendToMainFrame(plat::CommandId command)
{
    if (CMainFrame* frame = TheMainFrame()) frame->OnCommand(command);
}

}  // namespace

// The common gate for most editor commands. It holds one pending code, not a queue, so a second
// post before the next paint replaces the first.
void CIzDoc::PostEditorCommand(std::int32_t code)
{
    // While a fit runs, the request to stop it is the one code let through.
    if (g_circuitFitRunning != 0 && code != Code::kCodeFittingStop) {
        RefusalBeep();
        return;
    }
    if (!m_circuit.IsComplete() && NeedsCompleteCircuit(code)) {
        RefusalBeep();
        return;
    }
    m_circuit.m_pendingCommand = code;
    // The code is stored before the views are told to update, because the paint is what reads it.
    // The hook may be unset, and then the code waits for the next paint.
    if (g_viewHooks.updateAllViews) g_viewHooks.updateAllViews(*this);
}

// A depth of 49 still allows an undo and 50 does not, the same limit as in OnUpdateCircuitUndo.
// With nothing to undo the command is dropped without a beep.
void CIzDoc::OnCircuitUndo()
{
    const CCircuitModel& c = m_circuit;
    if (c.m_undoPos < 50 && (c.m_undoHasElements > 0 || c.m_undoHasWires > 0)) PostEditorCommand(Code::kCodeUndo);
}

void CIzDoc::OnCircuitRedo()
{
    if (m_circuit.m_undoPos > 0) PostEditorCommand(Code::kCodeRedo);
}

void CIzDoc::OnCircuitRank()
{
    m_circuit.CycleRankMode();
    PostEditorCommand(Code::kCodeRank);
}

void CIzDoc::OnCircuitMove()
{
    PostEditorCommand(Code::kCodeMove);
}

void CIzDoc::OnCircuitCut()
{
    if (m_circuit.m_selectedWire != 0 || m_circuit.m_selectedElement != 0) PostEditorCommand(Code::kCodeCut);
}

// Two elements and no wire count as an empty circuit, so there is nothing to clear; a third
// element or a first wire makes the command go ahead.
void CIzDoc::OnCircuitClear()
{
    if (m_circuit.m_elementCount > 2 || m_circuit.m_wireCount > 0) PostEditorCommand(Code::kCodeClear);
}

// Does not pass through PostEditorCommand, so it tests for a running fit itself. The code is set
// before the file dialog, since ChooseCircuitFile ends by updating the views, and that paint
// carries out the read.
void CIzDoc::OnCircuitRead()
{
    if (g_circuitFitRunning != 0) return;
    m_circuit.m_pendingCommand = Code::kCodeRead;
    ChooseCircuitFile(1);
}

void CIzDoc::OnCircuitSave()
{
    // Tested before the file dialog opens, so the user is not asked for a name that cannot be
    // used. PostEditorCommand, which would make this test, is not on this path.
    if (!m_circuit.IsComplete()) {
        RefuseIncompleteCircuit();
        return;
    }
    m_circuit.m_pendingCommand = Code::kCodeSave;
    ChooseCircuitFile(0);
}

// open is 1 to read and 0 to save. The earlier choice is wiped first, so a cancelled dialog leaves
// no old file name behind; the title and the views then stay as they are.
void CIzDoc::ChooseCircuitFile(std::int32_t open)
{
    m_circuit.m_fileChosen = 0;
    m_circuit.m_fileName.clear();
    m_circuit.m_fileChosen = m_circuit.ChooseFile(open, MainWindow());
    if (m_circuit.m_fileChosen == 0) return;
    const std::string name = CCircuitModel::FileNamePart(m_circuit.m_fileName);
    // Keeps the title up to its first space, or all of it when it has none: a title "Data1 - old"
    // and a file "cell" give "cell - Data1".
    const std::string title = m_titleText.substr(0, m_titleText.find(' '));
    ShowTitle(plat::Format("%s - %s", name.c_str(), title.c_str()));
    if (g_viewHooks.updateAllViews) g_viewHooks.updateAllViews(*this);
}

// The dialog starts from the data's own range until a range has once been accepted, and from the
// accepted range after that. Cancel leaves the circuit's range untouched.
void CIzDoc::OnCircuitParam()
{
    CCircuitModel& c = m_circuit;
    const ExperimentParams& header = m_dataParams;
    CSIPar dialog;
    if (c.m_freqRangeSet == 0) {
        // The header keeps the points per decade as a float; the fraction is cut off, so 12.9 is
        // offered as 12.
        dialog.m_pointsPerDecade = plat::SaturateToInt(std::trunc(header.impParamA));
        dialog.m_lowFreq = header.lowFreq;
        dialog.m_highFreq = header.highFreq;
    } else {
        dialog.m_pointsPerDecade = c.m_pointsPerDecade;
        dialog.m_lowFreq = c.m_lowFreq;
        dialog.m_highFreq = c.m_highFreq;
    }
    if (dialog.DoModal() != plat::kIdOk) return;
    // The limits are put in order before they are held to the data's range. For data from 1 to
    // 100, an entry of 1000 and 10 becomes 10 and 1000, and then 10 and 100.
    if (dialog.m_highFreq < dialog.m_lowFreq) std::swap(dialog.m_highFreq, dialog.m_lowFreq);
    // Both tests are made before either limit is corrected, so one message covers both
    // corrections.
    const bool belowData = dialog.m_lowFreq < header.lowFreq;
    const bool aboveData = dialog.m_highFreq > header.highFreq;
    if (belowData) dialog.m_lowFreq = header.lowFreq;
    if (aboveData) dialog.m_highFreq = header.highFreq;
    if (belowData || aboveData) {
        plat::ShowMessage("Error", "Frequency out of range. Corrected.", plat::MessageIcon::Error);
    }
    // From here on Simulate and Fitting use this range instead of the header's, even if OK was
    // pressed with nothing changed.
    c.m_freqRangeSet = 1;
    c.m_pointsPerDecade = dialog.m_pointsPerDecade;
    c.m_lowFreq = dialog.m_lowFreq;
    c.m_highFreq = dialog.m_highFreq;
}

void CIzDoc::OnCircuitSimulate()
{
    CCircuitModel& c = m_circuit;
    // PostEditorCommand would refuse too, but with no more than a beep; the test here adds the
    // message.
    if (!c.IsComplete()) {
        RefuseIncompleteCircuit();
        return;
    }
    // m_freqRangeSet stays 0, so the next simulation takes the range from the header again and
    // follows newly loaded data.
    if (c.m_freqRangeSet == 0) {
        c.m_highFreq = m_dataParams.highFreq;
        c.m_lowFreq = m_dataParams.lowFreq;
        c.m_pointsPerDecade = plat::SaturateToInt(std::trunc(m_dataParams.impParamA));
    }
    PostEditorCommand(Code::kCodeSimulate);
}

// Copies the present impedance data into the circuit, settles which points to fit and then posts
// the command. The fit itself starts later, from the view's paints.
void CIzDoc::OnCircuitFitting()
{
    if (g_circuitFitRunning != 0) return;
    if (m_params.pointCount <= 0) {
        ErrorMessage(37);
        return;
    }
    CCircuitModel& c = m_circuit;
    if (!c.IsComplete()) {
        RefuseIncompleteCircuit();
        return;
    }
    // Longer data than the fit takes are refused before anything is copied, so the circuit keeps
    // what it held; Z'' follows all pointCount values of Z' in Y.
    const auto points = static_cast<std::size_t>(m_params.pointCount);
    // Y has to hold two values per point. Halving its size tests this without doubling the count:
    // for 100 points, 199 values give 99 and are refused, 200 are enough.
    if (m_params.pointCount > CCircuitModel::kMaxFitPoints || m_xRaw.size() < points || m_yRaw.size() / 2 < points) {
        RefuseUnfittableData();
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(points);
    std::copy_n(m_xRaw.begin(), count, c.m_dataFreq.begin());
    std::copy_n(m_yRaw.begin(), count, c.m_dataZre.begin());
    std::copy_n(m_yRaw.begin() + count, count, c.m_dataZim.begin());
    c.m_pointCount = static_cast<std::int32_t>(points);
    // Without a chosen range all points are fitted: 60 points give a first of 0, a last of 60 and
    // a count of 60. Otherwise SetFitWindow picks the points from the accepted frequencies.
    if (c.m_freqRangeSet == 0) {
        c.m_lowFreq = m_dataParams.lowFreq;
        c.m_highFreq = m_dataParams.highFreq;
        c.m_fitFirst = 0;
        c.m_fitLast = c.m_fitPointCount = c.m_pointCount;
    } else if (c.SetFitWindow() == 0) {
        // A window without a point has no error to fit.
        RefuseUnfittableData();
        return;
    }
    // Recorded once the window is settled, so the document's copy agrees with the one the fit
    // uses.
    m_params.circuitFitResult = {c.m_fitFirst, c.m_fitLast, c.m_fitPointCount};
    // TakeCircuitResults reads this count as the length of the curve and places the fitted points
    // behind the measured ones by it.
    c.m_dataCount = c.m_pointCount;
    PostEditorCommand(Code::kCodeFitting);
}

void CIzDoc::OnCircuitFittingStop()
{
    if (g_circuitFitRunning == 0) return;
    // The stop flag is set before the post, so it stands even if PostEditorCommand refuses the
    // code.
    g_circuitFitStop = 1;
    PostEditorCommand(Code::kCodeFittingStop);
}

void CIzDoc::OnCircuitExit()
{
    if (m_params.technique != TechId::IMP) return;
    m_circuitEditorOn = 0;
    g_circuitEditorShown = 0;
    SendToMainFrame(kIdExitCircuitEditor);
}

// The window and the printing flag are stored in the model before OnDraw, which is given just the
// drawing context.
void CIzDoc::DrawCircuitEditor(plat::DrawContext& dc, const plat::Rect& window, std::int32_t printing)
{
    m_circuit.m_viewRect = window;
    m_circuit.m_printing = printing;
    m_circuit.OnDraw(dc);
    if (m_circuit.m_exitRequested != 0) {
        // The request is cleared before it is acted on, so a later paint does not leave the editor
        // a second time. It is handled after OnDraw has returned, not in the middle of the
        // drawing.
        m_circuit.m_exitRequested = 0;
        OnCircuitExit();
    }
}
