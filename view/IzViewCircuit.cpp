// The view's side of the circuit editor: pointer and key events are only recorded in the
// document's circuit for the editor's next paint, which the view then asks for.
#include <algorithm>
#include <iterator>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "platform/UiServices.h"
#include "view/IzView.h"

namespace {

constexpr std::int32_t kEditorKeys[] = {CCircuitModel::kScanDelete, CCircuitModel::kScanRight, CCircuitModel::kScanLeft,
                                        CCircuitModel::kScanUp, CCircuitModel::kScanDown};
// The cursor over a circuit while an element follows the pointer (cursor resource 417), and
// while a fit runs (418).
constexpr plat::CursorShape kPlacementCursor = plat::CursorShape::ClosedHand;
constexpr plat::CursorShape kFittingCursor = plat::CursorShape::Busy;

CircuitPoint Pixel(plat::Point at)
{
    return {at.x, at.y};
}

}  // namespace

void CIzView::CircuitLButtonDown(plat::Point at)
{
    m_doc.m_circuit.m_lButtonDownPending = 1;
    m_doc.m_circuit.m_lButtonDownPoint = Pixel(at);
    UpdateAllViews();
}

void CIzView::CircuitLButtonUp(plat::Point at)
{
    m_doc.m_circuit.m_lButtonUpPending = 1;
    m_doc.m_circuit.m_lButtonUpPoint = Pixel(at);
    UpdateAllViews();
}

void CIzView::CircuitLButtonDblClk(plat::Point at)
{
    m_doc.m_circuit.m_dblClickPending = 1;
    m_doc.m_circuit.m_dblClickPoint = Pixel(at);
    UpdateAllViews();
}

void CIzView::CircuitMouseMove(plat::Point at)
{
    if (g_cvFitActive != 0) return;
    CCircuitModel& c = m_doc.m_circuit;
    c.m_mouseMovePending = 1;
    c.m_mouseMovePoint = Pixel(at);
    const std::int32_t r = c.HitTest(at.x, at.y);
    const bool newEnd = r >= 1 && r != c.m_hoverRightEnd + 100 && r != c.m_hoverLeftEnd;
    const bool following = c.m_activeElement > 2 || c.m_selectedSegment > 0 || c.m_linkFromRightEnd != 0 ||
                           c.m_linkFromLeftEnd != 0 || CCircuitModel::IsPlacementCommand(c.m_pendingCommand);
    if (newEnd || (r < 1 && following)) UpdateAllViews();
}

void CIzView::OnKeyDown(int scanCode)
{
    m_doc.m_circuit.m_keyCode = scanCode & 0xFF;
    if (m_doc.m_cvFit.m_fitRunning) {
        if (scanCode == CCircuitModel::kScanEscape) m_doc.m_cvFit.m_stopRequested = 1;
        return;
    }
    if (g_circuitEditorShown == 0) return;
    const bool editorKey = std::find(std::begin(kEditorKeys), std::end(kEditorKeys), scanCode) != std::end(kEditorKeys);
    if ((g_circuitFitRunning == 0 && editorKey) || (g_circuitFitRunning != 0 && scanCode == CCircuitModel::kScanEscape)) {
        UpdateAllViews();
    }
}

void CIzView::OnSetCursor()
{
    if (g_circuitEditorShown == 0) return;
    const CCircuitModel& c = m_doc.m_circuit;
    const bool grabbed = c.m_lButtonDownPending != 0 && c.m_activeElement > 2 &&
                         c.m_activeElement <= m_doc.m_impTableCount[0];
    if (CCircuitModel::IsPlacementCommand(c.m_pendingCommand) || grabbed) {
        plat::Ui().SetCursor(kPlacementCursor);
    } else if (g_circuitFitRunning != 0) {
        plat::Ui().SetCursor(kFittingCursor);
    } else {
        plat::Ui().SetCursor(plat::CursorShape::Arrow);
    }
}
