// The two DataProc tools that end on the graph: the line of Linear Baseline Correction, taken off
// the displayed data when it is released, and the drag of single points of Data Point Modifying.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/IzDoc.h"
#include "app/ProcOptions.h"
#include "app/SettingsGlobals.h"
#include "plot/PeakMeasure.h"
#include "view/IzView.h"
#include "view/ViewFont.h"

namespace {

constexpr int kImpedance = 14;
constexpr float kLn10 = 2.302585f;

}  // namespace

void CIzView::SubtractBaselineLine(std::int32_t sloped)
{
    CIzDoc& doc = m_doc;
    CPeakMeasure measure;
    if (!measure.Init()) {
        return;
    }
    const ExperimentParams& header = doc.m_dataParams;
    const auto size = static_cast<std::int32_t>(
        std::min({doc.m_xDisp.size(), doc.m_yDisp.size(), doc.m_yRaw.size(), measure.xWork.size()}));
    const std::int32_t to = std::clamp(header.displayTo, 0, size);
    const std::int32_t from = std::clamp(header.displayFrom, 0, to);
    measure.technique = header.technique;
    measure.fromIndex = from;
    measure.toIndex = to;
    measure.scanPolarity = header.initPolarity;
    measure.markX[0] = m_zoomXFrom;
    measure.markX[1] = m_zoomXTo;
    measure.markY[0] = m_zoomYFrom;
    measure.markY[1] = m_zoomYTo;
    std::copy(doc.m_xDisp.begin() + from, doc.m_xDisp.begin() + to, measure.xWork.begin() + from);
    std::copy(doc.m_yDisp.begin() + from, doc.m_yDisp.begin() + to, measure.yWork.begin() + from);
    if (sloped != 0) {
        measure.SubtractLinearBaseline();
    } else {
        measure.SubtractOffset();
    }
    std::copy(measure.yWork.begin() + from, measure.yWork.begin() + to, doc.m_yDisp.begin() + from);
    if (doc.m_procOptions[ProcOption::LinearBaseline] != 0) {
        std::copy(measure.yWork.begin() + from, measure.yWork.begin() + to, doc.m_yRaw.begin() + from);
        doc.ShowTitle("Baseline Corr Unsaved");
        doc.m_params.procBaseline = 1;
        doc.m_dataSaved = 0;
    }
    measure.Free();
}

// ---- Linear Baseline Correction ----

void CIzView::BaselinePress(plat::Point at)
{
    m_dragging = 1;
    m_points[1] = at;
}

void CIzView::BaselineMove(plat::DrawContext& dc, plat::Point clamped)
{
    DrawInverted(dc, [&] {
        DrawSegment(dc, m_points[0], m_points[1]);
        m_points[0] = clamped;
        DrawSegment(dc, m_points[0], m_points[1]);
    });
}

// The mode ends with this line, whether or not it subtracts anything.
void CIzView::BaselineRelease(plat::Point clamped)
{
    CIzDoc& doc = m_doc;
    m_dragging = 0;
    doc.m_pickState[0] = 0;
    {
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        DrawInverted(dc, [&] { DrawSegment(dc, m_points[0], m_points[1]); });
    }
    m_zoomXFrom = LogicalToDataX(m_points[1].x);
    m_zoomYFrom = LogicalToDataY(m_points[1].y);
    m_zoomXTo = LogicalToDataX(clamped.x);
    m_zoomYTo = LogicalToDataY(clamped.y);
    if (m_zoomXFrom == m_zoomXTo) {
        return;
    }
    SubtractBaselineLine(m_zoomYFrom != m_zoomYTo ? 1 : 0);
    UpdateAllViews();
}

// ---- Data Point Modifying ----

// The cross keeps m_points[0] where the hover left it.
void CIzView::PointPress(plat::Point at)
{
    const std::int32_t index = SnapIndex(LogicalToDataX(at.x));
    if (index < 0) {
        return;
    }
    m_dragging = 1;
    m_points[1] = at;
    m_dragIndex = index;
}

// Only Y follows the pointer, and only inside the plot box.
plat::Point CIzView::DraggedPointAt(int pointerY) const
{
    const auto i = static_cast<std::size_t>(m_dragIndex);
    const int y = DataToLogicalY(m_doc.m_yDisp[i]) + (pointerY - m_points[1].y);
    return {DataToLogicalX(m_doc.m_xDisp[i]), std::clamp(y, m_plotBottom, m_plotTop)};
}

void CIzView::PointMove(plat::DrawContext& dc, plat::Point at)
{
    m_points[4] = DraggedPointAt(at.y);
    DrawInverted(dc, [&] {
        if (m_crossHairShown) {
            DrawCross(dc, m_points[0]);
        }
        DrawCross(dc, m_points[4]);
    });
    m_points[0] = m_points[4];
    m_crossHairShown = 1;
}

// The mode stays on for the next point.
void CIzView::PointRelease(plat::Point at)
{
    CIzDoc& doc = m_doc;
    m_dragging = 0;
    const auto i = static_cast<std::size_t>(m_dragIndex);
    const plat::Point before{DataToLogicalX(doc.m_xDisp[i]), DataToLogicalY(doc.m_yDisp[i])};
    m_points[4] = DraggedPointAt(at.y);
    {
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        dc.SetPixel(before, ViewColour(g_backgroundColor));
        dc.SetPixel(m_points[4], ViewColour(g_curveColors[0]));
    }
    const float value = LogicalToDataY(m_points[4].y);
    doc.m_yDisp[i] = value;
    if (doc.m_procOptions[ProcOption::PointModifying] != 0) {
        doc.m_params.procPointsModified = 1;
        float raw = value;
        if (doc.m_dataParams.technique == kImpedance) {
            // The display holds the logarithm of the magnitude; the imaginary block is stored negative.
            raw = std::exp(value * kLn10);
            if (doc.m_selectedSegment == 1) {
                raw = -raw;
            }
        }
        doc.m_yRaw[i] = raw;
        doc.m_dataSaved = 0;
    }
    UpdateAllViews();
}
