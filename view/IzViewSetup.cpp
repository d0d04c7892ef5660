#include <algorithm>
#include <array>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/Saturate.h"
#include "view/DrawGraph.h"
#include "view/IzView.h"
#include "view/ViewFont.h"
#include "view/ViewGlobals.h"

namespace {

constexpr int kMinimumScreenSize = 10;
constexpr int kScreenFontScale = 25;
constexpr int kPrinterFontScale = 20;
// The reductions of the graph for the header and the panels, as the floats they were stored as.
constexpr double kHeaderShare = static_cast<double>(0.95f);
constexpr double kPanelShare = static_cast<double>(0.8f);

// A piece shorter than this is drawn point by point: the run drawing maps whole blocks.
constexpr std::int64_t kLeastRunPoints = 256;

constexpr std::array<std::int32_t, 17> kSymbolIntervals = {1,  2,  4,   5,   8,   10,  16,  20, 32,
                                                           50, 64, 100, 128, 200, 256, 500, 512};

}  // namespace

bool CIzView::SetUpDevice(plat::DrawContext& dc)
{
    if (!m_printing) {
        m_deviceWidth = g_plotWidth;
        m_deviceHeight = g_plotHeight;
        if (m_deviceWidth < kMinimumScreenSize || m_deviceHeight < kMinimumScreenSize) {
            return false;
        }
        m_aspect = static_cast<float>(m_deviceWidth) / static_cast<float>(m_deviceHeight);
        m_showBaseline = g_plotOptions[6];
        m_showHeader = g_plotOptions[7];
        m_showAxes = g_plotOptions[5];
        m_showParams = g_plotOptions[8];
        m_showResults = g_plotOptions[9];
        m_fontScale = kScreenFontScale;
    } else {
        m_deviceWidth = std::max(1, dc.Caps().widthPixels);
        m_deviceHeight = std::max(1, dc.Caps().heightPixels);
        m_showBaseline = g_plotOptions[0];
        m_showHeader = g_plotOptions[1];
        m_showAxes = g_plotOptions[2];
        m_showParams = g_plotOptions[3];
        m_showResults = g_plotOptions[4];
        m_fontScale = kPrinterFontScale;
    }
    m_graphExtX = m_deviceWidth;
    m_graphExtY = m_deviceHeight;
    m_plotLeft = 2000;
    m_plotRight = 9500;
    m_plotBottom = 2000;
    m_plotTop = 9500;
    m_pickLineShown = 0;
    m_pickCount = 0;
    m_circleClicks = 0;
    m_moveCount = 0;
    m_crossHairShown = 0;
    m_panelLine = 0.0f;
    return true;
}

void CIzView::FillEngine(CDrawGraph& graph) const
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& header = doc.m_dataParams;
    const ExperimentParams& setup = doc.m_params;
    graph.m_technique = header.technique;
    graph.m_plotKind = header.plotKind;
    if (setup.technique == 39) {
        if (header.plotKind == 0) {
            graph.m_plotKind = setup.secmScanDir;
        } else if (header.plotKind == 1) {
            graph.m_plotKind = setup.plotData2;
        }
    }
    if ((header.technique == 0 || header.technique == 1) && (setup.auxInputOn || setup.qcmOn)) {
        graph.m_plotKind = header.plotData2;
    }
    graph.m_graphData2 = doc.m_graphData2;
    graph.m_auxSignal = header.auxInputOn;
    graph.m_qcmSignal = header.qcmOn;
    graph.m_procDeriv1 = header.procDeriv1;
    graph.m_procDeriv2 = header.procDeriv2;
    graph.m_procDeriv3 = header.procDeriv3;
    graph.m_procDeriv4 = header.procDeriv4;
    graph.m_procDeriv5 = header.procDeriv5;
    graph.m_procIntegrated = header.procIntegrated;
    graph.m_procSemiIntegral = header.procSemiIntegral;
    graph.m_procSemiDerivative = header.procSemiDerivative;
    graph.m_penUp = 1;
    graph.m_printing = m_printing;
    graph.m_showAxes = m_showAxes;
    graph.m_xReversed = IsXReversed();
    graph.m_yReversed = IsYReversed();
    graph.m_xGrid = g_axisOptionA;
    graph.m_yGrid = g_axisOptionB;
    const bool userTitles = doc.m_analysisPlot || doc.m_peakParamPlot || doc.m_semilogPlot;
    graph.m_userXTitle = userTitles ? 1 : header.plotOptionA;
    graph.m_userYTitle = userTitles ? 1 : header.plotOptionB;
    graph.m_vsReference = g_graphOptionA;
    graph.m_fourierData = setup.procFourier;
    graph.m_analysisPlot = doc.m_analysisPlot;
    graph.m_currentDensity = header.currentDensity;
    graph.m_dualChannel = header.dualChannelData;
    graph.m_ecnMode = header.ecnMode;
    if (doc.m_simDimensionless != 0 && (setup.srcSimulation || setup.srcFitted)) {
        graph.m_dimensionless = doc.m_simDimensionless;
    }
    graph.m_axisThickness = g_axisThickness;
    graph.m_yTitleRotation = g_yTitleRotation;
    graph.m_ftXMode = setup.ftOptionA;
    graph.m_ftYMode = setup.ftOptionB;
    graph.m_ftOptionC = setup.ftOptionC;
    graph.m_secmMode = setup.secmMode;
    graph.m_imageCurrentMode = setup.plotOptionH;
    graph.m_imageImpedanceMode = header.plotOptionI;
    graph.m_colorPalette = g_colorBar;
    graph.m_xDivisions = header.axisDivisions[0];
    graph.m_xShortTicks = header.axisDivisions[1];
    graph.m_yDivisions = header.axisDivisions[2];
    graph.m_yShortTicks = header.axisDivisions[3];
    graph.m_curveColor = g_curveColors[0];
    graph.m_backColor = g_backgroundColor;
    graph.m_gridColor = g_gridColor;
    graph.m_axisColor = g_axisColor;
    graph.m_labelColor = g_fontColors[0];
    graph.m_titleColor = g_fontColors[1];
    graph.m_labelLogFont = g_plotFonts[0];
    graph.m_titleLogFont = g_plotFonts[1];
    graph.m_symbol = setup.procFourier ? 0 : g_curveSymbol[0];
    graph.m_lineWidth = g_curveSymbolSize[0];
    graph.m_gridStyle = g_gridStyle;
    graph.m_fontScale = m_fontScale;
    graph.m_userXTitleText = doc.m_dataText[4];
    graph.m_userXUnitText = doc.m_dataText[5];
    graph.m_userYTitleText = doc.m_dataText[6];
    graph.m_userYUnitText = doc.m_dataText[7];
    graph.m_refElectrode = doc.m_dataRefElectrode;
}

// Display ranges and block lengths come from data headers (files, runs); they are bounded here,
// once, by the display arrays, so that no later step indexes past them. The header is left as
// it is.
void CIzView::BoundDisplayRange(PaintState& paint) const
{
    const CIzDoc& doc = m_doc;
    const auto capacity = static_cast<std::int32_t>(std::min(doc.m_xDisp.size(), doc.m_yDisp.size()));
    paint.n = std::clamp(doc.m_dataParams.pointCount, 0, capacity);
    paint.from = std::clamp(doc.m_dataParams.displayFrom, 0, capacity);
    paint.to = std::clamp(doc.m_dataParams.displayTo, paint.from, capacity);
}

std::int32_t CIzView::SymbolInterval(std::int32_t index)
{
    if (index < 1 || index > static_cast<std::int32_t>(kSymbolIntervals.size())) {
        return 1;  // the dialog's default; the walk always advances
    }
    return kSymbolIntervals[static_cast<std::size_t>(index - 1)];
}

void CIzView::PlaceGraphRectangle(plat::DrawContext& dc, CDrawGraph& graph)
{
    const CIzDoc& doc = m_doc;
    const int width = m_deviceWidth;
    const int height = m_deviceHeight;
    const double xScale = g_xScale;
    const double yScale = g_yScale;
    const bool header = m_showHeader && !doc.m_dataText[2].empty();
    const bool panels = m_showParams || m_showResults;
    const int graphHeight = header ? plat::SaturateToInt(height * kHeaderShare) : height;
    const int graphWidth = panels ? plat::SaturateToInt(width * kPanelShare) : width;
    m_graphOrgX = plat::SaturateToInt(graphWidth * (1.0 - xScale) / 2.0);
    m_graphOrgY = height - plat::SaturateToInt(graphHeight * (1.0 - yScale) / 2.0);
    m_graphExtX = std::max(1, plat::SaturateToInt(graphWidth * xScale));
    m_graphExtY = std::max(1, plat::SaturateToInt(graphHeight * yScale));
    m_panelOrgX = m_graphOrgX;
    m_panelOrgY = m_graphOrgY;
    m_panelExtX = m_graphExtX;
    m_panelExtY = m_graphExtY;
    if (header) {
        m_panelExtY = plat::SaturateToInt(m_graphExtY / kHeaderShare);
    }
    if (panels || doc.m_pickState[3]) {
        m_panelExtX = plat::SaturateToInt(m_graphExtX / kPanelShare);
    }
    SetGraphMapping(dc);
    graph.m_deviceWidth = m_graphExtX;
    graph.m_deviceHeight = m_graphExtY;
}

void CIzView::SetGraphMapping(plat::DrawContext& dc) const
{
    dc.SetWindowExt({10000, 10000});
    dc.SetViewportOrg({m_graphOrgX, m_graphOrgY});
    dc.SetViewportExt({m_graphExtX, -m_graphExtY});
}

void CIzView::SetPanelMapping(plat::DrawContext& dc) const
{
    dc.SetWindowExt({10000, 10000});
    dc.SetViewportOrg({m_panelOrgX, m_panelOrgY});
    dc.SetViewportExt({m_panelExtX, -m_panelExtY});
}

void CIzView::SetPageMapping(plat::DrawContext& dc) const
{
    dc.SetWindowExt({10000, 10000});
    dc.SetViewportOrg({0, m_deviceHeight});
    dc.SetViewportExt({m_deviceWidth, -m_deviceHeight});
}

void CIzView::ApplyStyle(plat::DrawContext& dc, CDrawGraph& graph, int curve) const
{
    const auto k = static_cast<std::size_t>(std::clamp(curve, 0, static_cast<int>(kCurveCount) - 1));
    graph.m_curveColor = g_curveColors[k];
    graph.m_symbol = g_curveSymbol[k];
    graph.m_lineWidth = g_curveSymbolSize[k];
    graph.m_penUp = 1;
    graph.SelectCurvePen(dc);
    graph.SelectSymbol(dc);
}

bool CIzView::CurveBreaks::SegmentStart(std::int64_t i) const
{
    return segmentLength > 0 && i % segmentLength == 0 && static_cast<float>(i / segmentLength) < segments;
}

bool CIzView::CurveBreaks::BlockStart(std::int64_t i) const
{
    return block > 0 && (i == block || i == 2 * block || i == 3 * block);
}

std::int64_t CIzView::CurveBreaks::NextAfter(std::int64_t i, std::int64_t to) const
{
    std::int64_t next = to;
    // The segment starts end with the header's segments: past the first that is none, none are.
    if (segmentLength > 0 && SegmentStart((i / segmentLength + 1) * segmentLength)) {
        next = std::min(next, (i / segmentLength + 1) * segmentLength);
    }
    for (const std::int64_t start : {block, 2 * block, 3 * block}) {
        if (block > 0 && start > i) {
            next = std::min(next, start);
        }
    }
    return next;
}

// The curve walk over [range.from, range.to): every interval-th point and the last one, with the
// pen breaks that the rules ask for.
void CIzView::WalkCurve(plat::DrawContext& dc, PaintState& paint, WalkRange range, int& curve, const WalkRules& rules)
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& header = doc.m_dataParams;
    CDrawGraph& graph = paint.graph;
    const auto capacity = static_cast<std::int32_t>(std::min(doc.m_xDisp.size(), doc.m_yDisp.size()));
    const std::int32_t from = std::clamp(range.from, 0, capacity);
    const std::int32_t to = std::clamp(range.to, from, capacity);
    const std::int32_t step = paint.interval;
    const std::int32_t n = paint.n;
    const int technique = header.technique;
    const bool stepTechnique = technique == 4 || technique == 5;
    const bool potentiometric = technique == 15 || technique == 43;
    const bool noBreaks = !rules.breaks || (rules.blockStyles && technique == 0) ||
                          (potentiometric && header.plotKind == 6 && header.plotOptionD);
    const bool toggles = !noBreaks && potentiometric && (header.plotKind == 4 || header.plotKind == 5);
    // Only the single plot breaks chronoamperometric and potentiometric curves at the blocks too.
    const bool blockTest = rules.blockStyles || (!stepTechnique && !potentiometric);
    CurveBreaks breaks;
    if (!noBreaks) {
        breaks.segmentLength = stepTechnique ? std::max(header.segmentCount, 0) : 0;
        breaks.segments = header.segments;
        breaks.block = blockTest ? std::max(n, 0) : 0;
    }

    if (step == 1 && !toggles && !rules.sticks && !doc.m_cvFit.m_fitRunning) {
        WalkInPieces(dc, graph, {from, to}, breaks, curve, rules);
        return;
    }
    int toggledStyle = 0;
    for (std::int64_t i = from; i < to; i += step) {
        const auto at = static_cast<std::size_t>(i);
        bool toggled = false;
        if (toggles && i > 0 && doc.m_xDisp[at] < doc.m_xDisp[at - 1] / 2.0f) {
            toggledStyle = 1 - toggledStyle;
            ApplyStyle(dc, graph, toggledStyle);
            toggled = true;
        }
        BreakAt(dc, graph, breaks, i, toggled, curve, rules);
        DrawWalkPoint(dc, graph, doc.m_xDisp[at], doc.m_yDisp[at], rules);
        if (i + step >= to && i + step <= to + step - 2) {
            i = to - step - 1;
        }
    }
}

// Every point of [range.from, range.to) in the pieces between the breaks; a long piece of a plain
// line goes through the engine's run drawing, which gives the same picture faster.
void CIzView::WalkInPieces(plat::DrawContext& dc, CDrawGraph& graph, WalkRange range, const CurveBreaks& breaks,
                           int& curve, const WalkRules& rules)
{
    const CIzDoc& doc = m_doc;
    if (rules.trackFit) {
        m_doc.m_cvFit.m_clientWidth = g_plotWidth;
        m_doc.m_cvFit.m_clientHeight = g_plotHeight;
    }
    for (std::int64_t from = range.from; from < range.to;) {
        BreakAt(dc, graph, breaks, from, false, curve, rules);
        const std::int64_t to = breaks.NextAfter(from, range.to);
        if (to - from >= kLeastRunPoints && graph.CanPlotLineRun()) {
            graph.PlotLineRun(dc, doc.m_xDisp.data(), doc.m_yDisp.data(), from, to);
        } else {
            for (std::int64_t i = from; i < to; ++i) {
                DrawWalkPoint(dc, graph, doc.m_xDisp[static_cast<std::size_t>(i)],
                              doc.m_yDisp[static_cast<std::size_t>(i)], rules);
            }
        }
        from = to;
    }
}

// A pen lift at a segment start; at a block start (unless the point just toggled the style) the
// next curve style or a pen lift.
void CIzView::BreakAt(plat::DrawContext& dc, CDrawGraph& graph, const CurveBreaks& breaks, std::int64_t i,
                      bool toggled, int& curve, const WalkRules& rules) const
{
    if (breaks.SegmentStart(i)) {
        graph.m_penUp = 1;
    }
    if (toggled || !breaks.BlockStart(i)) {
        return;
    }
    if (rules.blockStyles) {
        curve = std::min(curve + 1, static_cast<int>(kCurveCount) - 1);
        ApplyStyle(dc, graph, curve);
    } else {
        graph.m_penUp = 1;
    }
}

void CIzView::DrawWalkPoint(plat::DrawContext& dc, CDrawGraph& graph, float x, float y, const WalkRules& rules)
{
    if (rules.sticks) {
        graph.m_penUp = 1;
        const float base = (graph.m_yMin < 0.0f && rules.stickLogY == 0) ? 0.0f : graph.m_yMin;
        graph.PlotPoint(dc, x, base);
        graph.PlotPoint(dc, x, std::min(y, graph.m_yMax));
        return;
    }
    if (!rules.trackFit) {
        graph.PlotPoint(dc, x, y);
        return;
    }
    CIzDoc& doc = m_doc;
    doc.m_cvFit.m_clientWidth = g_plotWidth;
    doc.m_cvFit.m_clientHeight = g_plotHeight;
    if (!doc.m_cvFit.m_fitRunning) {
        graph.PlotPoint(dc, x, y);
    }
}

// Spectra of the present data are drawn as sticks from the base line.
CIzView::WalkRules CIzView::PresentRules(bool blockStyles) const
{
    const CIzDoc& doc = m_doc;
    WalkRules rules;
    rules.breaks = true;
    rules.blockStyles = blockStyles;
    rules.sticks = doc.m_params.procFourier || (doc.m_dataParams.technique == 41 && doc.m_dataParams.plotKind == 11);
    rules.stickLogY = doc.m_params.ftOptionB;
    rules.trackFit = blockStyles;
    return rules;
}
