// The two-plot display of data with a second recorded signal: the first signal in the upper box,
// the second (stored after the first, from the set-up's point count on) in the lower box.
#include <algorithm>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/Saturate.h"
#include "view/DrawGraph.h"
#include "view/IzView.h"
#include "view/PresentDataKeeper.h"
#include "view/ViewFont.h"

namespace {

constexpr int kNoise = 37;
// The reductions of the boxes for the header and the panels, as the floats they were stored as.
constexpr double kHeaderShare = static_cast<double>(0.95f);
constexpr double kPanelShare = static_cast<double>(0.8f);

std::int32_t UpperPlotKind(const ExperimentParams& header)
{
    switch (header.technique) {
    case 0:
    case 1:
    case 2: return header.plotData2;
    case 14: return 0;
    default: return header.plotKind;
    }
}

std::int32_t LowerPlotKind(const ExperimentParams& header)
{
    switch (header.technique) {
    case 0:
    case 1:
    case 2: return header.plotData2;
    case 14:
    case kNoise: return 1;
    default: return header.plotKind;
    }
}

bool Potentiometric(const ExperimentParams& header)
{
    return header.technique == 15 || header.technique == 43;
}

}  // namespace

void CIzView::DrawTwoPlots(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    CDrawGraph& graph = paint.graph;
    const double xScale = g_xScale;
    const double yScale = g_yScale;
    int height = m_graphExtY;
    int width = m_graphExtX;
    if (m_showHeader && !doc.m_dataText[2].empty()) {
        height = plat::SaturateToInt(height * kHeaderShare);
    }
    if (m_showParams || m_showResults) {
        width = plat::SaturateToInt(width * kPanelShare);
    }
    m_graphOrgX = plat::SaturateToInt(width * (1.0 - xScale) / 2.0);
    m_graphOrgY = m_deviceHeight - plat::SaturateToInt(height * (1.0 - yScale) / 4.0) - height / 2;
    m_graphExtX = std::max(1, plat::SaturateToInt(width * xScale));
    m_graphExtY = std::max(1, plat::SaturateToInt(height / 2.0 * yScale * kHeaderShare));
    SetGraphMapping(dc);
    graph.m_deviceWidth = m_graphExtX;
    graph.m_deviceHeight = m_graphExtY;
    graph.m_plotVariant = 3;

    PresentDataKeeper present(doc);
    doc.PreparePlotData();
    BoundDisplayRange(paint);
    doc.ComputeAxisRanges(paint.from, paint.to);
    SetGraphRanges(graph, doc.m_params);
    const ExperimentParams& header = doc.m_dataParams;
    graph.m_plotKind = UpperPlotKind(header);
    if (Potentiometric(header) && header.plotKind == 11) {
        graph.m_dualChannel = 0;
    }
    graph.m_auxSignal = 0;
    graph.m_qcmSignal = 0;
    graph.AxisTitle();
    graph.DrawXAxis(dc);
    graph.DrawYAxis(dc);
    int curve = 0;
    WalkRules upperRules;
    upperRules.breaks = true;
    WalkCurve(dc, paint, {paint.from, paint.to}, curve, upperRules);

    m_graphOrgY = m_deviceHeight - plat::SaturateToInt(height * (1.0 - yScale) / 4.0);
    SetGraphMapping(dc);
    graph.m_deviceWidth = m_graphExtX;
    graph.m_deviceHeight = m_graphExtY;
    const auto capacity = static_cast<std::int64_t>(std::min(doc.m_xDisp.size(), doc.m_yDisp.size()));
    const std::int64_t offset = std::max(doc.m_params.pointCount, 0);
    const auto lowerFrom = static_cast<std::int32_t>(std::min(offset + paint.from, capacity));
    const auto lowerTo = static_cast<std::int32_t>(std::min(offset + paint.to, capacity));
    graph.m_plotKind = LowerPlotKind(header);
    if (Potentiometric(header) && header.plotKind == 11) {
        graph.m_dualChannel = doc.m_params.dualChannelData;
    }
    graph.m_auxSignal = header.auxInputOn;
    graph.m_qcmSignal = header.qcmOn;
    graph.AxisTitle();
    graph.m_xReversed = IsXReversed();
    doc.ComputeLowerAxisRanges(lowerFrom, lowerTo);
    SetGraphRanges(graph, header);
    graph.DrawXAxis(dc);
    graph.DrawYAxis(dc);
    graph.m_penUp = 1;
    WalkCurve(dc, paint, {lowerFrom, lowerTo}, curve, WalkRules{});

    present.Restore();
    BoundDisplayRange(paint);
    dc.SelectFont(paint.headerFont);
    // The header goes above the boxes, in the whole drawing area's height.
    WriteHeaderLine(dc, m_deviceHeight, m_deviceHeight);
    if (m_showParams) {
        m_panelOrgX = 0;
        m_panelOrgY = m_deviceHeight;
        m_panelExtX = m_deviceWidth;
        m_panelExtY = m_deviceHeight;
        DrawParameterPanel(dc);
    }
    if (header.technique == kNoise) {
        DrawResults(dc);
    }
}
