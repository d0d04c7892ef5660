/*
 * Turns mouse presses, moves and releases over the plot into axis rescaling, a zoom box, or calls
 * to the baseline, point and manual tools. A move finds the axis strip or plot box under the
 * pointer; a press reads the strip flags it left and sets m_dragging; the release finishes the
 * drag. Points are converted from device to logical units before they are compared with the box.
 * For the zoom box m_points[1] is the fixed corner and m_points[0] the moving one. Both ways of
 * changing the axis limits end in UpdateAllViews.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "platform/UiServices.h"
#include "view/IzView.h"

namespace {

constexpr int kImpedance = 14;
constexpr int kImageTechnique = 23;
constexpr int kNoLeftButtonTechnique = 34;
constexpr int kStripDepth = 500;  // logical units of an axis strip beside the plot box

// The document's standard cursors.
constexpr std::size_t kCursorArrow = 0;
constexpr std::size_t kCursorWait = 1;
constexpr std::size_t kCursorSizeWE = 4;
constexpr std::size_t kCursorSizeNS = 5;

// Smallest |p - r| / |p + r| of an axis drag that counts. Press 5000 and release 5010 give about
// 0.001 and are ignored; release 5030 gives about 0.003 and rescales.
constexpr double kRescaleLimit = 0.002;
constexpr double kZoomLimit = 0.0001;

// Region of a coordinate along an axis: 0 before the box, 1 its first half, 2 its second half, 3 past it.
int Region(int c, int low, int high)
{
    const int middle = low + (high - low) / 2;
    if (c < low) {
        return 0;
    }
    if (c < middle) {
        return 1;
    }
    return c <= high ? 2 : 3;
}

// Which end of the axis a drag keeps, by the regions of press (row) and release (column).
enum class Kept { Low, High, None };
// The first half of the axis holds the high end until the release passes that end: row 1 gives
// High in column 2 but Low in column 3. None stands where press and release lie past opposite
// ends, which RescaleAxis answers with a message instead of a new range.
constexpr std::array<std::array<Kept, 4>, 4> kKeptEnd{{
    {Kept::High, Kept::High, Kept::High, Kept::None},
    {Kept::High, Kept::High, Kept::High, Kept::Low},
    {Kept::High, Kept::High, Kept::Low, Kept::Low},
    {Kept::None, Kept::Low, Kept::Low, Kept::Low},
}};

// A zoom edge pair too close to tell apart, relative to its size.
bool TooNarrow(float from, float to)
{
    // Taking equal edges first also avoids 0/0 when both are zero.
    if (from == to) {
        return true;
    }
    const double a = from;
    const double b = to;
    // Edges 0.5 and 0.50005 give 0.00005 / 1.00005, which is below the limit, so that pair is
    // refused.
    return std::fabs(a - b) / (std::fabs(b) + std::fabs(a)) < kZoomLimit;
}

}  // namespace

bool CIzView::ToolsRefused() const
{
    const CIzDoc& doc = m_doc;
    return doc.m_running || !doc.m_plotReady || doc.m_dataParams.pointCount <= 0 || doc.m_displayMode == 2 ||
           doc.m_displayMode == 3;
}

bool CIzView::InPlotBox(plat::Point at) const
{
    // The right and top edges are outside here, while ClampToPlotBox can return them, so a clamped
    // point may fail this test.
    return m_plotLeft <= at.x && at.x < m_plotRight && m_plotBottom <= at.y && at.y < m_plotTop;
}

plat::Point CIzView::ClampToPlotBox(plat::Point at) const
{
    return {std::clamp(at.x, m_plotLeft, m_plotRight), std::clamp(at.y, m_plotBottom, m_plotTop)};
}

bool CIzView::ToolWaits() const
{
    const CIzDoc& doc = m_doc;
    return doc.m_zoomMode || doc.m_pickState[0] || doc.m_pickState[1] || doc.m_pickState[2];
}

void CIzView::SetCursor(plat::CursorShape shape) const
{
    plat::Ui().SetCursor(shape);
}

void CIzView::SetCapture(bool captured)
{
    // The flag follows what the surface reports, not what was asked for; without a surface it
    // simply records the request.
    const bool held = m_surface != nullptr ? m_surface->SetCapture(captured) : captured;
    m_mouseCaptured = held ? 1 : 0;
}

bool CIzView::HasCapture() const
{
    return m_mouseCaptured != 0 && (m_surface == nullptr || m_surface->HasCapture());
}

ViewClientDrawing CIzView::OpenClient() const
{
    ViewClientDrawing client(m_surface);
    SetGraphMapping(client.Context());
    return client;
}

// A box of no size draws nothing, as a line to its own start does.
void CIzView::DrawZoomRectangle(plat::DrawContext& dc) const
{
    const plat::Point a = m_points[0];
    const plat::Point b = m_points[1];
    if (a == b) {
        return;
    }
    const std::array<plat::Point, 5> path{{a, {a.x, b.y}, b, {b.x, a.y}, a}};
    dc.Polyline(path);
}

void CIzView::OnLButtonDown(plat::Point device)
{
    CIzDoc& doc = m_doc;
    if (g_circuitEditorShown) {
        CircuitLButtonDown(device);
        return;
    }
    if (doc.m_cvFit.m_fitRunning || doc.m_params.technique == kNoLeftButtonTechnique || ToolsRefused()) {
        return;
    }
    const plat::Point at = DeviceToLogical(device);
    // While the point tool is on, m_points[0] keeps its earlier value, and the press goes to
    // PointPress instead.
    if (!doc.m_pickState[1]) {
        m_points[0] = at;
    }
    // The strip flags come from the last mouse move. They must be tested before InPlotBox, because
    // the strips lie outside the box and the return below would drop the press.
    if (m_onXAxis) {
        m_dragging = 1;
        m_pressX = at.x;
    }
    if (m_onYAxis) {
        m_dragging = 1;
        m_pressY = at.y;
    }
    if (!InPlotBox(at) || (g_graphOptionB && !doc.m_pickState[1] && !doc.m_zoomMode)) {
        return;
    }
    ErasePickedLines();
    if (doc.m_zoomMode) {
        m_dragging = 1;
        m_points[1] = at;
    }
    if (doc.m_pickState[0]) {
        BaselinePress(at);
    }
    if (doc.m_pickState[1]) {
        PointPress(at);
    }
    if (doc.m_pickState[2]) {
        ManualPress(at);
    }
}

// The hover strips are looser than HitTestAxes: any y beside the Y axis, any x below the X axis.
void CIzView::HoverAxisStrips(plat::Point at)
{
    const CIzDoc& doc = m_doc;
    // With the strips off while a tool waits, a move cannot prepare an axis drag that would
    // compete with the tool for m_dragging.
    const bool strips = !ToolWaits() && doc.m_params.technique != kImageTechnique &&
                        doc.m_params.technique != kNoLeftButtonTechnique;
    // With m_plotLeft at 1000 the strip covers x from 501 to 998. The Y strip is tested first, so
    // the corner where both strips meet belongs to it.
    const bool onY = m_plotLeft - kStripDepth < at.x && at.x < m_plotLeft - 1;
    const bool onX = !onY && m_plotBottom - kStripDepth < at.y && at.y < m_plotBottom - 1;
    m_onYAxis = strips && onY ? 1 : 0;
    m_onXAxis = strips && onX ? 1 : 0;
    if (m_onYAxis) {
        SetCursor(doc.m_cursors[kCursorSizeWE]);
    } else if (m_onXAxis) {
        SetCursor(doc.m_cursors[kCursorSizeNS]);
    }
}

void CIzView::OnMouseMove(plat::Point device)
{
    CIzDoc& doc = m_doc;
    if (doc.m_cvFit.m_fitRunning || doc.m_simRunning || (g_circuitEditorShown && g_circuitFitRunning)) {
        SetCursor(doc.m_cursors[kCursorWait]);
        return;
    }
    if (doc.m_params.technique == kImpedance && doc.m_circuitEditorOn) {
        if (doc.m_running) {
            SetCursor(doc.m_cursors[kCursorWait]);
        } else {
            CircuitMouseMove(device);
        }
        return;
    }
    if (doc.m_running || !doc.m_plotReady) {
        SetCapture(false);
        SetCursor(doc.m_cursors[kCursorArrow]);
        return;
    }
    if (doc.m_dataParams.pointCount <= 0 || doc.m_displayMode == 2 || doc.m_displayMode == 3 ||
        (doc.m_dataParams.plotOptionI == 2 && doc.m_params.secmMode != 3)) {
        return;
    }
    ViewClientDrawing client = OpenClient();
    plat::DrawContext& dc = client.Context();
    UseNumericalFont(dc);
    const plat::Point at = DeviceToLogical(device);
    HoverAxisStrips(at);
    m_inPlotBox = InPlotBox(at) ? 1 : 0;
    if (m_inPlotBox) {
        ReadOut(dc, at);
    } else {
        EraseReadout(dc);
        // A running drag keeps its capture outside the box, so that it can still be followed
        // there.
        if (!m_dragging) {
            SetCapture(false);
        }
        if (!m_onXAxis && !m_onYAxis) {
            SetCursor(doc.m_cursors[kCursorArrow]);
        }
    }
    if (doc.m_pickState[1] && m_dragging) {
        PointMove(dc, at);
    }
    const plat::Point clamped = ClampToPlotBox(at);
    if (doc.m_zoomMode && m_dragging) {
        // The first call inverts the old outline again, which removes it, and the second draws the
        // new one. On the first move both corners are equal, so there is nothing to remove.
        DrawInverted(dc, [&] {
            DrawZoomRectangle(dc);
            m_points[0] = clamped;
            DrawZoomRectangle(dc);
        });
    }
    if (doc.m_pickState[0] && m_dragging) {
        BaselineMove(dc, clamped);
    }
    if (doc.m_pickState[2] && m_dragging) {
        ManualMove(dc, clamped);
    }
}

void CIzView::OnLButtonUp(plat::Point device)
{
    CIzDoc& doc = m_doc;
    if (g_circuitEditorShown) {
        CircuitLButtonUp(device);
        return;
    }
    if (doc.m_cvFit.m_fitRunning || doc.m_params.technique == kNoLeftButtonTechnique || ToolsRefused() ||
        !m_dragging) {
        return;
    }
    const plat::Point at = DeviceToLogical(device);
    // Axis drags take the release unclamped, since RescaleAxis needs to know when it lies past an
    // end of the box.
    if (m_onXAxis) {
        m_dragging = 0;
        RescaleAxis(true, at.x);
        return;
    }
    if (m_onYAxis) {
        m_dragging = 0;
        RescaleAxis(false, at.y);
        return;
    }
    if (doc.m_pickState[1]) {
        PointRelease(at);
    }
    const plat::Point clamped = ClampToPlotBox(at);
    // m_dragging is tested again before each tool, because EndZoomBox clears it and the tools
    // below must then not run for the same release.
    if (doc.m_zoomMode && m_dragging) {
        EndZoomBox(clamped);
    }
    if (doc.m_pickState[0] && m_dragging) {
        BaselineRelease(clamped);
    }
    if (doc.m_pickState[2] && m_dragging) {
        ManualRelease(clamped);
    }
}

// The division counts go back to automatic also when the box is refused.
void CIzView::EndZoomBox(plat::Point release)
{
    CIzDoc& doc = m_doc;
    m_dragging = 0;
    {
        // m_points[0] must still be the corner last drawn, so that this second drawing removes the
        // outline. The block closes the client before the views are updated.
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        DrawInverted(dc, [&] { DrawZoomRectangle(dc); });
    }
    m_zoomXFrom = LogicalToDataX(m_points[1].x);
    m_zoomYFrom = LogicalToDataY(m_points[1].y);
    m_zoomXTo = LogicalToDataX(release.x);
    m_zoomYTo = LogicalToDataY(release.y);
    doc.m_dataParams.axisDivisions.fill(0);
    if (TooNarrow(m_zoomXFrom, m_zoomXTo) || TooNarrow(m_zoomYFrom, m_zoomYTo)) {
        return;
    }
    // Sorting the edges makes the direction of the drag, and a reversed axis, irrelevant to the
    // limits.
    m_xMin = std::min(m_zoomXFrom, m_zoomXTo);
    m_xMax = std::max(m_zoomXFrom, m_zoomXTo);
    m_yMin = std::min(m_zoomYFrom, m_zoomYTo);
    m_yMax = std::max(m_zoomYFrom, m_zoomYTo);
    doc.m_zoomed = 1;
    UpdateAllViews();
}

// The data value under the press comes to lie under the release while the kept end stays put.
void CIzView::RescaleAxis(bool xAxis, int release)
{
    CIzDoc& doc = m_doc;
    const int p = xAxis ? m_pressX : m_pressY;
    const int r = release;
    const double u = std::fabs(static_cast<double>(p - r) / static_cast<double>(p + r));
    if (u < kRescaleLimit) {
        return;
    }
    const int low = xAxis ? m_plotLeft : m_plotBottom;
    const int high = xAxis ? m_plotRight : m_plotTop;
    const Kept kept = kKeptEnd[static_cast<std::size_t>(Region(p, low, high))][static_cast<std::size_t>(Region(r, low, high))];
    if (kept == Kept::None) {
        ViewMessage(4);
        return;
    }
    // A release exactly on the kept end would make the divisor below zero.
    if ((kept == Kept::High && r == high) || (kept == Kept::Low && r == low)) {
        return;
    }
    float& minimum = xAxis ? m_xMin : m_yMin;
    float& maximum = xAxis ? m_xMax : m_yMax;
    // On a reversed axis the data minimum lies at the high coordinate, so keeping the high end
    // there means keeping the minimum and moving the maximum.
    const bool reversed = (xAxis ? IsXReversed() : IsYReversed()) != 0;
    const float span = maximum - minimum;
    if (kept == Kept::High) {
        // With a box from 0 to 10000, press 2000 and release 4000, stretch is 8000 / 6000 of the
        // span. The maximum stays, and the value that was at 2000 now lies at 4000.
        const float stretch = static_cast<float>(high - p) / static_cast<float>(high - r) * span;
        (reversed ? maximum : minimum) = reversed ? minimum + stretch : maximum - stretch;
    } else {
        const float stretch = static_cast<float>(p - low) / static_cast<float>(r - low) * span;
        (reversed ? minimum : maximum) = reversed ? maximum - stretch : minimum + stretch;
    }
    doc.m_dataParams.axisDivisions.fill(0);
    doc.m_zoomed = 1;
    UpdateAllViews();
}
