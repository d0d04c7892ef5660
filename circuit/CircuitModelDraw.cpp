// The circuit drawing: the drawing space, the terminals, each element with its label and values,
// the wires with their junction dots, and the end markers of the editor.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/FrameGlobals.h"
#include "circuit/CircuitModel.h"
#include "circuit/CircuitPens.h"
#include "platform/CodePage.h"
#include "platform/DrawContext.h"
#include "platform/Saturate.h"

namespace {

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

// Truncates towards zero and saturates instead of overflowing. The scale is the width to height
// ratio, so it suits vertical lengths.
std::int32_t Scaled(float length, float s)
{
    return plat::SaturateToInt(std::trunc(length * s));
}

// The ends are excluded and may come in either order.
bool StrictlyBetween(std::int32_t value, std::int32_t a, std::int32_t b)
{
    return std::min(a, b) < value && value < std::max(a, b);
}

// The label ends at the first null character, or at the end of the array if it holds none.
std::string LabelText(const CircuitElement& element)
{
    const auto end = std::find(element.label.begin(), element.label.end(), '\0');
    return plat::Cp1252ToUtf8(std::string_view(element.label.data(), static_cast<std::size_t>(end - element.label.begin())));
}

}  // namespace

// Sets up the 10000 by 10000 drawing space and the font and scale figures the other drawing
// methods rely on, so it must run before them. Returns 0 without touching the context's mapping
// when there is no area to draw on.
std::int32_t CCircuitModel::PrepareDC(plat::DrawContext& dc)
{
    plat::Rect rect = m_viewRect;
    if (m_printing != 0) {
        const plat::DeviceCaps& caps = dc.Caps();
        const std::int64_t width = rect.right - rect.left;
        const std::int64_t height = rect.bottom - rect.top;
        if (caps.widthMillimetres == 0 || width == 0 || height == 0) return 0;
        const std::int64_t horzRes = caps.widthPixels;
        // The page height in pixels is derived from the width and the paper's proportions, as if
        // pixels were square: 4000 pixels on 200 by 280 mm give 5600. The 64-bit values keep the
        // products below from overflowing.
        const std::int64_t vertRes = horzRes * caps.heightMillimetres / caps.widthMillimetres;
        rect.left = static_cast<int>(rect.left * horzRes / width);
        rect.right = static_cast<int>(rect.right * horzRes / width);
        rect.top = static_cast<int>(rect.top * vertRes / height);
        rect.bottom = static_cast<int>(rect.bottom * vertRes / height);
        // The scaled rectangle replaces the member, so later users work with the page size.
        m_viewRect = rect;
    }
    const std::int32_t w = rect.right - rect.left;
    const std::int32_t h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0) return 0;
    // Both axes span 10000 units whatever the shape of the area, so a vertical length must be
    // multiplied by this ratio to look equal to a horizontal one. At 1200 by 800 pixels, 50 units
    // across and 75 units up are both 6 pixels.
    m_symbolScale = static_cast<float>(w) / static_cast<float>(h);
    m_pixelToLogicalX = 10000.0f / static_cast<float>(w);
    m_pixelToLogicalY = 10000.0f / static_cast<float>(h);
    CreateLabelFont();
    plat::Mapping mapping;
    mapping.SetWindowExt({10000, 10000});
    // The origin at the bottom and the negative height make y grow upwards.
    mapping.SetViewportOrg({0, h});
    mapping.SetViewportExt({w, -h});
    dc.SetMapping(mapping);
    dc.SelectFont(m_font);
    dc.SetTextColour(kCircuitBlue);
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    // The text is measured only after the mapping and the font have been set, as the figures
    // depend on the selected font.
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    m_charWidth = metrics.maxCharWidth;
    m_lineHeight = metrics.height * 5 / 4 + Scaled(64.0f, m_symbolScale);
    // The terminals return to their home positions on every call, whatever was stored for them.
    m_elements[kLeftTerminal].type = kLeftTerminalType;
    m_elements[kLeftTerminal].x = kLeftTerminalHome.x;
    m_elements[kLeftTerminal].y = kLeftTerminalHome.y;
    m_elements[kRightTerminal].type = kRightTerminalType;
    m_elements[kRightTerminal].x = kRightTerminalHome.x;
    m_elements[kRightTerminal].y = kRightTerminalHome.y;
    m_rubberEnd = {};
    m_prevRubberEnd = {};
    return 1;
}

// Draws the terminal knobs and then each element with its symbol and label line. The pen and text
// colour are set again for every element because the label line changes the colour, and the thin
// pen is left selected for whatever is drawn next.
void CCircuitModel::DrawElements(plat::DrawContext& dc)
{
    // The search for shorted elements is skipped during a running fit, and the marks found earlier
    // are used.
    if (g_circuitFitRunning == 0) FindShortedElements();
    dc.SelectPen(g_penThick);
    dc.SelectBrush(plat::Brush{});
    const std::int32_t knob = Scaled(50.0f, m_symbolScale);
    dc.Ellipse({250, 5000 + knob, 350, 5000 - knob});
    dc.Ellipse({9600, 5000 + knob, 9700, 5000 - knob});
    for (std::int32_t i = 3; i <= m_elementCount; ++i) {
        const CircuitElement& element = m_elements[Slot(i)];
        if (m_shorted[Slot(i)] != 0) {
            dc.SetTextColour(kCircuitRed);
            dc.TextOut({element.x, element.y - m_lineHeight / 4}, "shorted!");
        }
        const bool selected = i == m_selectedElement;
        dc.SelectPen(selected ? g_penSelect : g_penThin);
        dc.SetTextColour(selected ? kCircuitRed : kCircuitBlack);
        DrawSymbol(element.type, element.x, element.y, dc);
        DrawLabelLine(i, dc);
    }
    dc.SelectPen(g_penThin);
}

// Measures label and values first, since the line is centred on its full length, then clears the
// area and writes the pieces from left to right.
void CCircuitModel::DrawLabelLine(std::int32_t i, plat::DrawContext& dc)
{
    const CircuitElement& element = m_elements[Slot(i)];
    const auto labelLength =
        static_cast<std::int32_t>(std::find(element.label.begin(), element.label.end(), '\0') - element.label.begin());
    const std::int32_t params = std::clamp(element.paramCount, 0, static_cast<std::int32_t>(kParamSlots));
    std::int32_t length = labelLength;
    for (std::int32_t c = 0; c < params; ++c) {
        // The order matters: CompactNumberText works on m_text, which must hold this value's text.
        // Numbers count half per unit because they are also advanced by half a character width
        // below.
        FormatValue(element.value[Slot(c)]);
        length += CompactNumberText(m_text) / 2;
    }
    const float lift = m_printing != 0 ? 0.2f : 0.05f;
    std::int32_t lx = element.x + 200 - plat::SaturateToInt(std::trunc(static_cast<float>(length * m_charWidth) / 2.0f));
    const std::int32_t ly = element.y + m_lineHeight +
                            plat::SaturateToInt(std::trunc(static_cast<float>(m_lineHeight) * lift * m_symbolScale));
    // Clears the old text with one character of margin on both sides, because a shorter new value
    // would leave remains of a longer one. The caller's pen is put back.
    const plat::Pen previous = dc.SelectPen(g_penErase);
    dc.Rectangle({lx - m_charWidth, ly - m_lineHeight / 2, lx + (length + 1) * m_charWidth, ly - 10});
    dc.SelectPen(previous);
    dc.SetBackgroundMode(plat::BackgroundMode::Opaque);
    dc.SetTextColour(kCircuitBlue);
    dc.TextOut({lx, ly}, LabelText(element));
    // The widest character would leave gaps, so a letter advances by three fifths of it. Five
    // letters at width 100 take 50 + 300 = 350 units.
    lx += m_charWidth / 2 + labelLength * (m_charWidth * 3 / 5);
    for (std::int32_t c = 0; c < params; ++c) {
        // The text is copied before m_text is passed on for measuring. Fixed parameters appear in
        // red, free ones in blue.
        const std::string text(FormatValue(element.value[Slot(c)]));
        dc.SetTextColour(element.fixed[Slot(c)] != 0 ? kCircuitFixedRed : kCircuitBlue);
        dc.TextOut({lx, ly}, text);
        lx += (m_charWidth / 2) * CompactNumberText(m_text);
    }
}

// Pruning comes first so that the loop uses the wire count left by it, and the dots come last so
// that they lie on top of the lines. Unselected wires use the pen the caller has selected.
void CCircuitModel::DrawWires(plat::DrawContext& dc)
{
    if (m_wireCount >= 1) PruneWires();
    for (std::int32_t w = 1; w <= m_wireCount; ++w) {
        if (w == m_selectedWire) {
            const plat::Pen previous = dc.SelectPen(g_penSelect);
            DrawWire(w, dc);
            dc.SelectPen(previous);
        } else {
            DrawWire(w, dc);
        }
    }
    DrawJunctionDots(dc);
}

void CCircuitModel::DrawWire(std::int32_t w, plat::DrawContext& dc) const
{
    if (w < 1 || w > m_wireCount) return;
    const CircuitWire& wire = m_wires[Slot(w)];
    // Points 0 to the count are joined in order, and slot 20 closes the line as its end point. A
    // count of 3 draws 0, 1, 2, 3 and 20. Clamping keeps a bad count within the array.
    const std::int32_t last = std::clamp(wire.pointCount, 0, CircuitTables::kMaxWirePoints - 1);
    std::vector<plat::Point> line;
    for (std::int32_t i = 0; i <= last; ++i) line.push_back({wire.points[Slot(i)].x, wire.points[Slot(i)].y});
    line.push_back({wire.points[20].x, wire.points[20].y});
    dc.Polyline(line);
}

// Compares the bends of each wire with the segments of every other wire that shares an end with
// it. The test is one-sided, bends of p against segments of q, so each pair is visited in both
// orders.
void CCircuitModel::DrawJunctionDots(plat::DrawContext& dc) const
{
    const std::int32_t onePixel = plat::SaturateToInt(std::trunc(m_pixelToLogicalX));
    // A radius of one and a half pixels, converted separately for each axis so that the dot stays
    // round.
    const std::int32_t rx = plat::SaturateToInt(std::trunc(1.5f * m_pixelToLogicalX));
    const std::int32_t ry = plat::SaturateToInt(std::trunc(1.5f * m_pixelToLogicalY));
    auto points = [](const CircuitWire& wire) { return std::clamp(wire.pointCount, 0, CircuitTables::kMaxWirePoints - 1); };
    // A zero coordinate is treated as a point that has not been set.
    auto usable = [](CircuitPoint p) { return p.x != 0 && p.y != 0; };
    for (std::int32_t p = 1; p <= m_wireCount; ++p) {
        const CircuitWire& wp = m_wires[Slot(p)];
        const std::int32_t np = points(wp);
        for (std::int32_t q = 1; q <= m_wireCount; ++q) {
            const CircuitWire& wq = m_wires[Slot(q)];
            const bool sharesEnd = wq.endA == wp.endA || wq.endA == wp.endB || wq.endB == wp.endA || wq.endB == wp.endB;
            if (q == p || !sharesEnd) continue;
            const std::int32_t nq = points(wq);
            for (std::int32_t ip = 1; ip <= np; ++ip) {
                const auto [x, y] = wp.points[Slot(ip)];
                bool dot = false;
                for (std::int32_t iq = 1; iq <= nq && !dot; ++iq) {
                    const CircuitPoint Q = wq.points[Slot(iq)];
                    const CircuitPoint before = wq.points[Slot(iq - 1)];
                    const bool nearX = std::abs(x - Q.x) < 15;
                    const bool nearY = std::abs(y - Q.y) < 15;
                    // The bend has the same x, within 15 units, as a point of the other wire. It
                    // is a junction if it lies inside the vertical segment ending there: y 5000
                    // between 4000 and 6000 gives a dot. The next branch does the same for
                    // horizontal segments.
                    if (nearX && !nearY) {
                        dot = Q.x == before.x && StrictlyBetween(y, Q.y, before.y);
                    } else if (!nearX && nearY) {
                        dot = Q.y == before.y && StrictlyBetween(x, Q.x, before.x);
                    } else if (nearX && nearY) {
                        // Both wires bend at the same place, so the neighbouring bends decide.
                        // Only the first and last bends are considered; others give -1 and are
                        // skipped.
                        const std::int32_t aIndex = ip == np ? ip - 1 : ip == 1 ? 2 : -1;
                        const std::int32_t bIndex = iq == 1 ? 2 : iq == nq ? iq - 1 : -1;
                        if (aIndex < 0 || bIndex < 0) continue;
                        const CircuitPoint A = wp.points[Slot(aIndex)];
                        const CircuitPoint B = wq.points[Slot(bIndex)];
                        if (!usable(A) || !usable(B)) continue;
                        // A dot is set when the wires leave in opposite vertical directions, or
                        // when one leaves horizontally by more than a pixel and the other
                        // vertically. Wires running on together get none.
                        dot = (A.x == B.x && StrictlyBetween(y, A.y, B.y)) ||
                              (y != B.y && std::abs(x - A.x) > onePixel && y == A.y && x == B.x) ||
                              (y != A.y && std::abs(x - B.x) > onePixel && y == B.y && x == A.x);
                    }
                }
                if (!dot) continue;
                dc.SelectPen(g_penThick);
                dc.Ellipse({x - rx, y + ry, x + rx, y - ry});
                dc.SelectPen(g_penThin);
            }
        }
    }
}

// Two concentric rings with horizontal radii of 40 and 20, their heights scaled to look round. The
// thick pen stays selected afterwards.
void CCircuitModel::DrawEndMarker(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    dc.SelectPen(g_penThick);
    const std::int32_t outer = Scaled(40.0f, m_symbolScale);
    const std::int32_t inner = Scaled(20.0f, m_symbolScale);
    dc.Ellipse({x - 40, y + outer, x + 40, y - outer});
    dc.Ellipse({x - 20, y + inner, x + 20, y - inner});
}

// Draws the symbol at a given place without moving the element. With show at 0 it is drawn in the
// erasing pen and white, so the same coordinates must be passed to remove an earlier image.
// Terminals and unknown numbers are ignored.
void CCircuitModel::DrawElementAt(std::int32_t i, std::int32_t x, std::int32_t y, std::int32_t show,
                                  plat::DrawContext& dc) const
{
    if (i < 3 || i > m_elementCount) return;
    dc.SelectPen(show != 0 ? g_penThin : g_penErase);
    dc.SetTextColour(show != 0 ? kCircuitBlack : kCircuitWhite);
    DrawSymbol(m_elements[Slot(i)].type, x, y, dc);
    dc.SelectPen(g_penThin);
}
