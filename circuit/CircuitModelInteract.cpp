// Editing the circuit with the mouse: placing, dragging, linking ends, bending wires and cutting.
// The view only records the events; these handlers run from the editor's paint, draw their
// feedback into the freshly erased view and leave the circuit for the paint to draw over it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "circuit/CircuitModel.h"
#include "circuit/CircuitPens.h"
#include "circuit/ElementTypeTable.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Saturate.h"

namespace {

// Turns recorded mouse events into edits of the element and wire tables. A press places a new
// element or picks what to work on: an element body, an element end or a wire segment. Moves then
// drag the element or segment, or draw a rubber line from the end, and the release commits the
// drop, the route or the link. The handlers share the selection, hover and link fields, so the
// order counts: an end can start a link only if an earlier move found the pointer over it. In
// signed end numbers, a positive one is an element's right end and a negative one its left.
constexpr std::int32_t kRefusalMilliseconds = 500;
constexpr std::int32_t kMaxBendPoints = 19;  // a bend needs a free route point
// Coordinates that differ by up to 19 count as aligned; a difference of 20 does not.
constexpr std::int32_t kStraightTolerance = 20;
// An element's position is its left end and its right end lies 400 further on, so -200 puts the
// middle of the symbol under the pointer.
constexpr CircuitPoint kGhostOffset{-200, -100};
constexpr std::int32_t kStubLength = 150;

// Both limits are exclusive, so a box left at all zeros contains no point.
bool Between(std::int32_t low, std::int32_t value, std::int32_t high)
{
    return low < value && value < high;
}

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

CircuitPoint Plus(CircuitPoint a, CircuitPoint b)
{
    return {a.x + b.x, a.y + b.y};
}

plat::Point ToPoint(CircuitPoint p)
{
    return {p.x, p.y};
}

// The logical box a straight segment is hit in; empty for a slanted one.
struct SegmentBox {
    std::int32_t left = 0, right = 0, low = 0, high = 0;
    bool Contains(std::int32_t x, std::int32_t y) const { return Between(left, x, right) && Between(low, y, high); }
};

}  // namespace

// Accepts the codes 6 to 10 and 31 to 35.
bool CCircuitModel::IsPlacementCommand(std::int32_t code)
{
    return (code >= 6 && code <= 10) || (code >= 31 && code <= 35);
}

// Returns the first element in slot order whose body holds the point, or 0. A hit also records the
// drag origin and grab offset and drops a pending command that is not a placement. The search
// starts at 3, so slots 1 and 2 cannot be grabbed.
std::int32_t CCircuitModel::HitTestElementBody(std::int32_t x, std::int32_t y)
{
    // Only the height follows the symbol scale: at scale 1 the body reaches 100 above and below
    // the axis. Its width is fixed and stops 50 short of each end.
    const std::int32_t h = plat::SaturateToInt(std::trunc(100.0f * m_symbolScale));
    for (std::int32_t i = 3; i <= m_elementCount; ++i) {
        const CircuitElement& element = m_elements[Slot(i)];
        if (!Between(element.x + 50, x, element.x + 350) || !Between(element.y - h, y, element.y + h)) continue;
        m_dragOrigin = {element.x, element.y};
        // Adding this to a later pointer position gives the element's position without a jump:
        // grabbed at 1200 with its left end at 1000, the offset is -200, and a pointer at 1500
        // puts it at 1300.
        m_grabOffset = {element.x - x, element.y - y};
        if (!IsPlacementCommand(m_pendingCommand)) m_pendingCommand = 0;
        return i;
    }
    return 0;
}

// Packs wire and segment into one number, wire * 100 + segment, so segment 2 of wire 3 gives 302
// and 0 means no hit. A segment is named by the index of its end point, hence the start at 2.
// GrabAt takes the number apart again.
std::int32_t CCircuitModel::HitTestWire(std::int32_t x, std::int32_t y) const
{
    SegmentBox box;  // the last straight segment's box serves a slanted one
    for (std::int32_t w = 1; w <= m_wireCount; ++w) {
        const CircuitWire& wire = m_wires[Slot(w)];
        const std::int32_t last = std::min(wire.pointCount, CircuitTables::kMaxWirePoints - 1);
        for (std::int32_t k = 2; k <= last; ++k) {
            const CircuitPoint from = wire.points[Slot(k - 1)];
            const CircuitPoint to = wire.points[Slot(k)];
            if (from.x == to.x) {
                // The margin of 50 applies on all sides: a vertical segment at x = 500 from y =
                // 1000 to 1400 is hit between 450 and 550 and between 950 and 1450.
                box = {from.x - 50, from.x + 50, std::min(from.y, to.y) - 50, std::max(from.y, to.y) + 50};
            } else if (from.y == to.y) {
                box = {std::min(from.x, to.x) - 50, std::max(from.x, to.x) + 50, from.y - 50, from.y + 50};
            }
            if (box.Contains(x, y)) return w * 100 + k;
        }
    }
    return 0;
}

void CCircuitModel::ClearLinkState()
{
    m_hoverRightEnd = m_hoverLeftEnd = 0;
    m_linkFromRightEnd = m_linkFromLeftEnd = 0;
}

void CCircuitModel::ShowRefusal(CircuitPoint at, std::string_view text, plat::DrawContext& dc)
{
    const std::uint32_t start = plat::CurrentClock().TickCount();
    // The view has just been erased, so the circuit is drawn first; otherwise the message would be
    // held over an empty picture.
    DrawElements(dc);
    DrawWires(dc);
    dc.SetTextColour(kCircuitRefusalRed);
    dc.TextOut({at.x, at.y - 150}, text);
    HoldPicture(dc, start, kRefusalMilliseconds);
}

// --- Button down ------------------------------------------------------------------------------

void CCircuitModel::OnEditorButtonDown(plat::DrawContext& dc)
{
    m_lButtonUpPending = 0;
    // The old wire has to be redrawn in the plain pen now, because the next step forgets which one
    // it was.
    if (m_selectedWire != 0) {
        dc.SelectPen(g_penThin);
        DrawWire(m_selectedWire, dc);
    }
    m_selectedSegment = m_selectedWire = m_activeElement = m_selectedElement = m_dragging = 0;
    if (IsPlacementCommand(m_pendingCommand)) {
        PlaceElement(dc);
        m_pendingCommand = 0;  // one click places one element
        return;
    }
    GrabAt(PixelToLogical(m_lButtonDownPoint));
}

// Adds the element as the last slot at the pointer and lets ResolveOverlap adjust the position. If
// that finds no place, the new slot is given up again and the refusal is shown.
void CCircuitModel::PlaceElement(plat::DrawContext& dc)
{
    if (InsertElement() == 0) return;
    ClearLinkState();
    const std::int32_t n = m_elementCount;
    m_activeElement = m_selectedElement = n;
    m_dragging = 1;
    // The grab offset comes from the ghost drawn on the last move: with (-200, -100), a click at
    // (2000, 3000) places the element at (1800, 2900).
    CircuitPoint anchor = Plus(PixelToLogical(m_lButtonDownPoint), m_grabOffset);
    CircuitElement& element = m_elements[Slot(n)];
    element.x = anchor.x;
    element.y = anchor.y;
    if (ResolveOverlap(anchor, n) != 0) {
        element.x = anchor.x;
        element.y = anchor.y;
        return;
    }
    // The new element is the last one, so lowering the count is enough to take it out of the
    // table.
    m_elementCount = n - 1;
    m_activeElement = m_selectedElement = m_dragging = 0;
    ShowRefusal(anchor, "Disallow,again...", dc);
}

// Tries the body first, then the ends noted while hovering, then the wires. A wire hit clears the
// link starts again, so one press does not both start a link and bend a wire.
void CCircuitModel::GrabAt(CircuitPoint at)
{
    m_grabOffset = {0, 0};
    m_activeElement = m_selectedElement = HitTestElementBody(at.x, at.y);
    // Clearing the hovered ends here keeps a press on the body from starting a link below.
    if (m_activeElement != 0) ClearLinkState();
    m_linkFromRightEnd = m_linkFromLeftEnd = 0;
    if (m_hoverRightEnd >= 1 && m_hoverRightEnd <= m_elementCount) {
        m_linkFromRightEnd = m_hoverRightEnd;
        m_hoverRightEnd = 0;
    }
    if (m_hoverLeftEnd >= 1 && m_hoverLeftEnd <= m_elementCount) {
        m_linkFromLeftEnd = m_hoverLeftEnd;
        m_hoverLeftEnd = 0;
    }
    const std::int32_t hit = HitTestWire(at.x, at.y);
    if (hit == 0) return;
    PushUndo();
    ClearLinkState();
    m_selectedSegment = hit % 100;
    m_selectedWire = hit / 100;
    // State 1 means grabbed but not yet moved, 2 that the segment is being dragged, and 3 that the
    // pointer left the drawing area and the drag is over.
    m_segmentDragState = 1;
}

// --- Pointer move -----------------------------------------------------------------------------

void CCircuitModel::OnEditorMouseMove(plat::DrawContext& dc)
{
    // While a placement command is pending, the symbol follows the pointer as a ghost that is not
    // yet in the element table.
    if (IsPlacementCommand(m_pendingCommand)) {
        m_grabOffset = kGhostOffset;
        m_cursorPos = PixelToLogical(m_mouseMovePoint);
        if (const auto* row = ElementTypeForCommand(m_pendingCommand)) {
            dc.SelectPen(g_penThin);
            dc.SetTextColour(kCircuitBlack);
            const CircuitPoint anchor = Plus(m_cursorPos, m_grabOffset);
            DrawSymbol(row->type, anchor.x, anchor.y, dc);
        }
    }
    if (IsPlaced(m_activeElement)) {
        DragElement(dc);
    } else {
        TrackEnds(dc);
    }
    if (m_selectedSegment != 0 && m_segmentDragState < 3) DragSegment(dc);
}

// Moves only m_dragPos and draws the element there; its stored position stays the same until
// DropElement. Leaving the drawing area deletes it at once, after an undo step.
void CCircuitModel::DragElement(plat::DrawContext& dc)
{
    m_dragging = 1;
    m_selectedSegment = m_selectedWire = 0;
    m_dragOrigin = m_dragPos;
    m_dragPos = Plus(PixelToLogical(m_mouseMovePoint), m_grabOffset);
    const bool outside = m_dragPos.x < 100 || m_dragPos.y < 200 || m_dragPos.x > 9600 || m_dragPos.y > 9800;
    if (outside) {
        PushUndo();
        DeleteElement(m_activeElement);
        m_linkFromRightEnd = m_linkFromLeftEnd = 0;
        // The slot numbers moved down: nothing may stay selected by number.
        m_activeElement = m_selectedElement = 0;
        return;
    }
    DrawElementAt(m_activeElement, m_dragPos.x, m_dragPos.y, 1, dc);
}

// Draws a marker at a right end, a left end or both; a number outside the table draws none. The
// two terminals have their own offsets because their ends lie elsewhere than those of ordinary
// elements.
void CCircuitModel::MarkEnds(std::int32_t rightOf, std::int32_t leftOf, plat::DrawContext& dc) const
{
    if (rightOf >= 1 && rightOf <= m_elementCount) {
        const CircuitElement& element = m_elements[Slot(rightOf)];
        DrawEndMarker(element.x + (rightOf == kLeftTerminal ? 108 : 408), element.y, dc);
    }
    if (leftOf >= 1 && leftOf <= m_elementCount) {
        const CircuitElement& element = m_elements[Slot(leftOf)];
        DrawEndMarker(element.x - (leftOf == kRightTerminal ? 200 : 8), element.y, dc);
    }
}

// Without a link start it looks for ends under the pointer and remembers them for the next press.
// With one it looks for target ends and draws a line from the start to the pointer.
void CCircuitModel::TrackEnds(plat::DrawContext& dc)
{
    m_cursorPos = PixelToLogical(m_mouseMovePoint);
    if (m_linkFromRightEnd == 0 && m_linkFromLeftEnd == 0) {
        m_hoverRightEnd = m_hoverLeftEnd = 0;
        EndsAt(m_cursorPos.x, m_cursorPos.y, m_hoverRightEnd, m_hoverLeftEnd);
        MarkEnds(m_hoverRightEnd, m_hoverLeftEnd, dc);
        return;
    }
    m_targetRightEnd = m_targetLeftEnd = 0;
    EndsAt(m_cursorPos.x, m_cursorPos.y, m_targetRightEnd, m_targetLeftEnd);
    MarkEnds(m_targetRightEnd, m_targetLeftEnd, dc);
    m_selectedSegment = m_selectedWire = 0;
    // The stub leaves the start end outwards; with both starts set the left-end stub is continued.
    CircuitPoint from;
    CircuitPoint to;
    if (m_linkFromRightEnd >= 1 && m_linkFromRightEnd <= m_elementCount) {
        const CircuitElement& element = m_elements[Slot(m_linkFromRightEnd)];
        from = {element.x + (m_linkFromRightEnd == kLeftTerminal ? 50 : 400), element.y};
        to = {from.x + kStubLength, from.y};
    }
    if (m_linkFromLeftEnd >= 1 && m_linkFromLeftEnd <= m_elementCount) {
        const CircuitElement& element = m_elements[Slot(m_linkFromLeftEnd)];
        from = {element.x, element.y};
        to = {from.x - kStubLength, from.y};
    }
    dc.SelectPen(g_penThin);
    dc.MoveTo(ToPoint(from));
    dc.LineTo(ToPoint(to));
    m_prevRubberEnd = m_rubberEnd;
    m_rubberEnd = PixelToLogical(m_mouseMovePoint);
    dc.LineTo(ToPoint(m_rubberEnd));
}

// Shifts a segment across its own direction. Its two points belong to the neighbouring segments as
// well, so those stretch along with it.
void CCircuitModel::DragSegment(plat::DrawContext& dc)
{
    if (m_selectedWire < 1 || m_selectedWire > m_wireCount) return;
    CircuitWire& wire = m_wires[Slot(m_selectedWire)];
    // The bend is added once, on the first move. It can renumber the selected segment, so k may be
    // read only after this call.
    if (m_segmentDragState == 1 && !InsertBend(wire, dc)) return;
    m_segmentDragState = 2;
    const std::int32_t k = m_selectedSegment;
    if (k < 2 || k > std::min(wire.pointCount, CircuitTables::kMaxWirePoints - 1)) return;
    CircuitPoint& from = wire.points[Slot(k - 1)];
    CircuitPoint& to = wire.points[Slot(k)];
    const CircuitPoint p = PixelToLogical(m_mouseMovePoint);
    if (p.x < 350 || p.x > 9650 || p.y < 200 || p.y > 9800) {
        // The points keep their last position inside the area, and OnEditorMouseMove stops calling
        // this method for the rest of the drag.
        m_segmentDragState = 3;
    } else if (from.x == to.x) {
        // A vertical segment moves only sideways and a horizontal one only up or down, which keeps
        // the route at right angles.
        from.x = to.x = p.x;
    } else if (from.y == to.y) {
        from.y = to.y = p.y;
    }
    const plat::Pen previous = dc.SelectPen(g_penSelect);
    dc.MoveTo(ToPoint(from));
    dc.LineTo(ToPoint(to));
    dc.SelectPen(previous);
}

// The first move of a first or last route segment adds a bend so that the wire's ends stay put.
bool CCircuitModel::InsertBend(CircuitWire& wire, plat::DrawContext& dc)
{
    const std::int32_t k = m_selectedSegment;
    const bool first = k == 2;
    const bool last = k == wire.pointCount;
    // An inner segment has a neighbour on both sides to take up the movement, so it needs no extra
    // point.
    if (!first && !last) return true;
    if (wire.pointCount >= kMaxBendPoints) {
        const std::int32_t at = std::clamp(k, 1, CircuitTables::kMaxWirePoints - 1);
        const CircuitPoint a = wire.points[Slot(at - 1)];
        const CircuitPoint b = wire.points[Slot(at)];
        SignalBeep();
        dc.TextOut({(a.x + b.x) / 2, (a.y + b.y) / 2}, "The twist is too many!");
        m_selectedSegment = 0;
        // With the selection and state cleared, the remaining moves of this drag do nothing to the
        // wire.
        m_segmentDragState = 0;
        return false;
    }
    if (first) {
        // Copies from the back so that no point is overwritten before it has moved. A route P1,
        // P2, P3 becomes P1, P1, P2, P3, and the grabbed segment is now number 3.
        for (std::int32_t i = wire.pointCount; i >= 2; --i) wire.points[Slot(i + 1)] = wire.points[Slot(i)];
        ++wire.pointCount;
        wire.points[2] = wire.points[1];
        m_selectedSegment = 3;
    } else {
        // The last point is doubled, so the grabbed segment keeps its number but now ends at the
        // inner copy.
        ++wire.pointCount;
        wire.points[Slot(wire.pointCount)] = wire.points[Slot(wire.pointCount - 1)];
    }
    return true;
}

// --- Button up --------------------------------------------------------------------------------

void CCircuitModel::OnEditorButtonUp(plat::DrawContext& dc)
{
    m_lButtonDownPending = 0;
    // DropElement and FinishLink both work from this release position.
    m_cursorPos = PixelToLogical(m_lButtonUpPoint);
    if (m_selectedSegment != 0 && m_selectedWire >= 1 && m_selectedWire <= m_wireCount) {
        PushUndo();
        // A wire pressed but not moved is still in state 1 and stays selected, so that
        // CutSelection can delete it.
        if (m_segmentDragState == 2 || m_segmentDragState == 3) {
            RemoveStraightBends(m_wires[Slot(m_selectedWire)]);
            m_selectedSegment = m_selectedWire = m_segmentDragState = 0;
        }
    }
    // A dragged element takes precedence over a link that was started by the same press.
    if (IsPlaced(m_activeElement)) {
        DropElement(dc);
    } else if (m_linkFromRightEnd != 0 || m_linkFromLeftEnd != 0) {
        FinishLink(dc);
    }
    m_activeElement = 0;
}

// Drops the middle one of three successive points that are nearly in line. With x values 100, 110
// and 105, the first becomes 105 and the second is removed. The scan starts over after each
// removal because the later points have moved down, and it ends because every removal shortens the
// route.
void CCircuitModel::RemoveStraightBends(CircuitWire& wire)
{
    auto near = [](std::int32_t a, std::int32_t b) { return std::abs(a - b) < kStraightTolerance; };
    for (bool removed = true; removed;) {
        removed = false;
        const std::int32_t count = std::min(wire.pointCount, CircuitTables::kMaxWirePoints - 1);
        for (std::int32_t i = 1; i <= count - 2; ++i) {
            CircuitPoint& a = wire.points[Slot(i)];
            const CircuitPoint b = wire.points[Slot(i + 1)];
            const CircuitPoint c = wire.points[Slot(i + 2)];
            if (near(a.x, b.x) && near(b.x, c.x)) {
                a.x = c.x;
            } else if (near(a.y, b.y) && near(b.y, c.y)) {
                a.y = c.y;
            } else {
                continue;
            }
            for (std::int32_t j = i + 1; j < count; ++j) wire.points[Slot(j)] = wire.points[Slot(j + 1)];
            --wire.pointCount;
            removed = true;
            break;
        }
    }
}

// Settles the element at the release point, or puts it back at its old position with a refusal if
// ResolveOverlap finds no place. After a real drag, an element without links is spliced into the
// wires under it, and one with links has its wires routed again.
void CCircuitModel::DropElement(plat::DrawContext& dc)
{
    CircuitElement& element = m_elements[Slot(m_activeElement)];
    const CircuitPoint old{element.x, element.y};
    CircuitPoint anchor = Plus(m_cursorPos, m_grabOffset);
    element.x = anchor.x;
    element.y = anchor.y;
    if (ResolveOverlap(anchor, m_activeElement) == 0) {
        element.x = old.x;
        element.y = old.y;
        m_activeElement = 0;
        SignalBeep();
        ShowRefusal(old, "The target is not appropriate...", dc);
        return;
    }
    element.x = anchor.x;
    element.y = anchor.y;
    PushUndo();
    // A press and release without a move leaves m_dragging at 0, so the wires are not touched.
    if (m_dragging != 0) {
        if (element.leftCount == 0 && element.rightCount == 0) {
            WiresAt(element.x, element.y);
            SpliceIntoWires(m_activeElement, dc);
        } else {
            for (std::int32_t w = 1; w <= m_wireCount; ++w) {
                const CircuitWire& wire = m_wires[Slot(w)];
                // A wire stores signed ends, so the absolute value finds the element whichever
                // side the wire joins.
                if (std::abs(wire.endA) == m_activeElement || std::abs(wire.endB) == m_activeElement) RouteWire(w);
            }
        }
    }
    if (m_linkFromRightEnd == m_activeElement) m_linkFromRightEnd = 0;
    if (m_linkFromLeftEnd == m_activeElement) m_linkFromLeftEnd = 0;
}

// The sign of end picks the list: AppendLink(-4, 2) adds entry 2 to the left links of element 4.
// Slots count from 1, so the count is raised before it is used as the index. When the list is
// full, the entry is dropped without notice.
void CCircuitModel::AppendLink(std::int32_t end, std::int32_t entry)
{
    CircuitElement& element = m_elements[Slot(std::abs(end))];
    std::int32_t& count = end < 0 ? element.leftCount : element.rightCount;
    auto& links = end < 0 ? element.leftLinks : element.rightLinks;
    if (count >= static_cast<std::int32_t>(CircuitElement::kLinkSlots) - 1) return;
    links[Slot(++count)] = entry;
}

// Joins the link start to the end under the pointer, if there is one. The link state is cleared
// either way, so a release over empty space just cancels the link.
void CCircuitModel::FinishLink(plat::DrawContext& dc)
{
    m_targetRightEnd = m_targetLeftEnd = 0;
    EndsAt(m_cursorPos.x, m_cursorPos.y, m_targetRightEnd, m_targetLeftEnd);
    const std::int32_t a = m_linkFromRightEnd;
    const std::int32_t b = m_linkFromLeftEnd;
    const std::int32_t tr = m_targetRightEnd;
    const std::int32_t tl = m_targetLeftEnd;
    // The wire's two ends in the order AddWire takes them, and the two ends it joins.
    struct LinkRow {
        bool applies;
        std::int32_t first;
        std::int32_t second;
    };
    // Dragging from the right end of element 3 to the left end of element 5 uses the third row:
    // the wire runs from 3 to -5, element 3 gets -5 among its right links and element 5 gets 3
    // among its left ones. The tests against a and b keep an end from being linked to itself.
    const LinkRow rows[] = {
        {a != 0 && tr != 0 && tr != a, tr, a},
        {b != 0 && tr != 0, tr, -b},
        {a != 0 && tl != 0, a, -tl},
        {b != 0 && tl != 0 && tl != b, -b, -tl},
    };
    for (const LinkRow& row : rows) {
        if (!row.applies) continue;
        m_linkResult = AddWire(row.first, row.second, dc);
        // A refused wire must leave no link entries behind, so both lists are written only after
        // AddWire succeeds.
        if (m_linkResult == 0) continue;
        PushUndo();
        AppendLink(row.first, row.second);
        AppendLink(row.second, row.first);
    }
    m_linkFromRightEnd = m_linkFromLeftEnd = 0;
    m_targetRightEnd = m_targetLeftEnd = 0;
}

// --- Cut --------------------------------------------------------------------------------------

void CCircuitModel::CutSelection()
{
    if (m_selectedElement == 0 && m_selectedWire == 0) {
        SignalBeep();
    } else {
        // One undo step covers both deletions when a wire and an element are selected together.
        PushUndo();
        // The wire goes first: deleting an element renumbers the wires after its own.
        if (m_selectedWire != 0) {
            m_fileName.clear();
            DeleteWire(m_selectedWire);
            m_selectedWire = m_selectedSegment = 0;
        }
        if (m_selectedElement != 0) {
            m_fileName.clear();
            DeleteElement(m_selectedElement);
            m_selectedElement = 0;
        }
    }
    // The pending command and key are cleared even when nothing was selected, so the cut does not
    // run again.
    m_pendingCommand = 0;
    m_keyCode = 0;
}
