/*
 * Paints a single plot from the document's display arrays, with its axes, curves, fit lines,
 * header, panels, legend and print footer. The axis ranges make a round trip: they are computed
 * into the set-up, copied to the view and the graph, possibly widened while the axes are drawn,
 * and read back before the curves are walked. The live CV fit runs between the axes and that
 * reading back, because it needs the mapping as drawn. Legend code places its rows by the shared
 * m_panelLine and m_lineHeight, so the order of the panel calls decides where the text lands. The
 * point mode is a global that the fitted curve sets and clears again.
 */
#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "view/DrawGraph.h"
#include "view/GraphGlobals.h"
#include "view/IzView.h"
#include "view/ViewFont.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

// Technique and plotData2 come from the header of the data, the Fourier switch from the set-up.
// The answer must be the same in SinglePlotRanges and DrawSingleCurves, or the second block would
// be drawn on axes that were not widened for it.
bool BothBlocksShown(const CIzDoc& doc)
{
    const ExperimentParams& header = doc.m_dataParams;
    return (header.technique == 0 || header.technique == 2) && header.plotData2 == 2 && !doc.m_params.procFourier;
}

// Legend texts by technique and plot kind; an empty entry keeps the previous text, a skipped one
// draws its sample only.
struct LegendTexts {
    // Both arrays are indexed by curve style; styles from 4 on have no entry, so DrawLegend tests
    // the index before reading.
    std::array<const char*, 4> texts{};
    std::array<bool, 4> skipped{};
};

// A technique or plot kind without a case returns four null texts, and DrawLegend then draws
// samples beside a text that is still empty.
LegendTexts LegendFor(const ExperimentParams& header)
{
    LegendTexts legend;
    const int kind = header.plotKind;
    switch (header.technique) {
    case 8:
        if (kind == 4) {
            legend.texts = {"Forward", "Reverse", nullptr, nullptr};
        } else if (kind == 5) {
            legend.texts = {"Difference", "Forward", "Reverse", nullptr};
        } else if (kind == 6) {
            legend.texts = {"Sum", "Forward", "Reverse", nullptr};
        }
        return legend;
    case 14:
        if (kind == 4 || kind == 7) {
            legend.texts = {"Z\"", "Z'", nullptr, nullptr};
        }
        return legend;
    case 31:
        if (kind == 1) {
            // Style 0 gets a sample without text here, and the text belongs to style 1.
            legend.texts = {nullptr, "Current 2", nullptr, nullptr};
            legend.skipped[0] = true;
        } else if (kind == 2) {
            legend.texts = {nullptr, "Current 3", nullptr, nullptr};
            legend.skipped[0] = true;
        } else if (kind == 3) {
            legend.texts = {"Current 1", "Current 2", "Current 3", nullptr};
        }
        return legend;
    case 20:
        if (header.plotData2 == 1 || header.plotData2 == 2) {
            legend.texts = {"Current 1", "Current 2", "Current 3", "Current 4"};
        }
        return legend;
    default:
        if (header.dualChannelData && (header.plotData2 == 1 || header.plotData2 == 2)) {
            legend.texts = {"Current 1", "Current 2", nullptr, nullptr};
        }
        return legend;
    }
}

}  // namespace

void CIzView::DrawSinglePlot(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    // Index of the last curve style used, raised by DrawSingleCurves through the reference. If it
    // is still 0 afterwards, there is no legend.
    int curve = 0;
    PlaceGraphRectangle(dc, paint.graph);
    // This also draws the axes, so it has to come before StartCvFit, which reads the ranges and
    // directions the axes left in the graph.
    SinglePlotRanges(dc, paint);
    StartCvFit(dc, paint);

    TakeEngineRanges(paint.graph);
    DrawSingleCurves(dc, paint, curve);

    // Three of the plots need a second flag here, while ResultsBlocked looks at the first flag
    // alone. With m_analysisPlot set and m_xyPlot clear, for instance, neither the fit results nor
    // the two panels appear.
    if ((doc.m_analysisPlot && doc.m_xyPlot) || (doc.m_peakParamPlot && doc.m_peakParamPlotOption) ||
        (doc.m_semilogPlot && doc.m_semilogPlotOption) || doc.m_specialPlot) {
        DrawAnalysisFitResults(dc);
    }
    DrawTafelLines(dc);
    // Selected only now because StartCvFit may have left the graph's text font in the context.
    dc.SelectFont(paint.headerFont);
    DrawHeaderLine(dc);
    if (m_showParams && !ResultsBlocked()) {
        DrawParameterPanel(dc);
    }
    DrawSpectrumReadout(dc);
    if (curve != 0 && !doc.m_dataParams.auxInputOn && !doc.m_params.qcmOn) {
        DrawLegend(dc, paint, curve);
    }
    if (m_showResults && !ResultsBlocked()) {
        DrawResultsPanel(dc);
    }
    if (g_textDisplayEnabled && doc.m_annotationCount > 0) {
        DrawAnnotations(dc);
    }
    if (m_printing) {
        DrawPrintFooter(dc);
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
}

// Gates the parameter and results panels only; the header line, spectrum readout, legend and
// annotations are drawn without asking it.
bool CIzView::ResultsBlocked() const
{
    const CIzDoc& doc = m_doc;
    return doc.m_pickState[3] || doc.m_pickState[1] || doc.m_analysisPlot || doc.m_peakParamPlot ||
           doc.m_semilogPlot || doc.m_specialPlot;
}

void CIzView::SinglePlotRanges(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    ExperimentParams& setup = doc.m_params;
    doc.ComputeAxisRanges(paint.from, paint.to);
    if (BothBlocksShown(doc)) {
        // ComputeAxisRanges writes its result into the set-up, so the first block's ranges are
        // saved before the second call replaces them. The union is then stored: X from 0 to 1 and
        // from -0.5 to 0.8 gives -0.5 to 1.
        const float xMin = setup.axisXMin;
        const float xMax = setup.axisXMax;
        const float yMin = setup.axisYMin;
        const float yMax = setup.axisYMax;
        const auto capacity = static_cast<std::int32_t>(std::min(doc.m_xDisp.size(), doc.m_yDisp.size()));
        // The second block starts n elements after the first and is cut at the shorter display
        // array. With n = 1000, a range of 0 to 1000 and 1800 stored values, it covers 1000 to
        // 1800.
        doc.ComputeAxisRanges(std::min(paint.n + paint.from, capacity), std::min(paint.n + paint.to, capacity));
        setup.axisXMin = std::min(xMin, setup.axisXMin);
        setup.axisXMax = std::max(xMax, setup.axisXMax);
        setup.axisYMin = std::min(yMin, setup.axisYMin);
        setup.axisYMax = std::max(yMax, setup.axisYMax);
    }
    DrawPresentAxes(dc, paint.graph);
}

// The axes of the set-up's ranges, unless the user's zoom holds the view's.
void CIzView::DrawPresentAxes(plat::DrawContext& dc, CDrawGraph& graph)
{
    const ExperimentParams& setup = m_doc.m_params;
    if (!m_doc.m_zoomed) {
        m_xMin = setup.axisXMin;
        m_xMax = setup.axisXMax;
        m_yMin = setup.axisYMin;
        m_yMax = setup.axisYMax;
    }
    // The graph works on its own copy of the ranges, which is why TakeEngineRanges has to fetch
    // them after the axes are drawn.
    graph.m_xMin = m_xMin;
    graph.m_xMax = m_xMax;
    graph.m_yMin = m_yMin;
    graph.m_yMax = m_yMax;
    graph.DrawXAxis(dc);
    graph.DrawYAxis(dc);
}

// The ranges as the axes widened them become the view's and, unless zoomed, the set-up's.
void CIzView::TakeEngineRanges(const CDrawGraph& graph)
{
    CIzDoc& doc = m_doc;
    m_xMin = graph.m_xMin;
    m_xMax = graph.m_xMax;
    m_yMin = graph.m_yMin;
    m_yMax = graph.m_yMax;
    // Under zoom the set-up keeps the ranges computed from the data, and only the view follows the
    // zoomed axes.
    if (!doc.m_zoomed) {
        doc.m_params.axisXMin = m_xMin;
        doc.m_params.axisXMax = m_xMax;
        doc.m_params.axisYMin = m_yMin;
        doc.m_params.axisYMax = m_yMax;
    }
}

void CIzView::StartCvFit(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    CCvFitEngine& fit = doc.m_cvFit;
    if (doc.m_params.technique != 0 || !fit.m_fitRequested || fit.m_stopRequested) {
        return;
    }
    CDrawGraph& graph = paint.graph;
    // Cleared before UpdateAllViews and the fit hook, so that a paint arriving during either
    // returns at the test above instead of starting a second fit.
    fit.m_fitRequested = 0;
    fit.m_titleShown = (m_showHeader && !doc.m_dataText[2].empty()) ? 1 : 0;
    // The live fit draws in the plot's own mapping, on the axes as drawn: the edges follow the
    // axis directions.
    const float leftEdge = graph.m_xReversed ? graph.m_xMax : graph.m_xMin;
    const float rightEdge = graph.m_xReversed ? graph.m_xMin : graph.m_xMax;
    const float bottomEdge = graph.m_yReversed ? graph.m_yMax : graph.m_yMin;
    const float topEdge = graph.m_yReversed ? graph.m_yMin : graph.m_yMax;
    // The spans carry a sign. An X axis from 0 to 1 drawn reversed has left edge 1 and right edge
    // 0, so the span is -1, and a plot 6000 units wide gives a scale of -6000.
    const float xSpan = rightEdge - leftEdge;
    const float ySpan = topEdge - bottomEdge;
    // An empty range gives scale 0 instead of a division by zero.
    fit.m_xScale = xSpan != 0.0f ? static_cast<float>(m_plotRight - m_plotLeft) / xSpan : 0.0f;
    fit.m_yScale = ySpan != 0.0f ? static_cast<float>(m_plotTop - m_plotBottom) / ySpan : 0.0f;
    fit.m_rightEdgeE = rightEdge;
    fit.m_leftEdgeE = leftEdge;
    fit.m_yOrigin = bottomEdge;
    fit.m_clientWidth = g_plotWidth;
    fit.m_clientHeight = g_plotHeight;
    if (graph.m_labelFont) {
        dc.SelectFont(*graph.m_labelFont);
    }
    UpdateAllViews();
    if (g_viewHooks.runCvFitting) {
        g_viewHooks.runCvFitting(doc, dc);
    }
    // The hook draws into the same context, so colour, alignment and font are set again for the
    // text that follows.
    dc.SetTextColour({0, 0, 0});
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    if (graph.m_textFont) {
        dc.SelectFont(*graph.m_textFont);
    }
}

void CIzView::DrawSingleCurves(plat::DrawContext& dc, PaintState& paint, int& curve)
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& header = doc.m_dataParams;
    const bool cvOrStaircase = header.technique == 0 || header.technique == 2;
    if (cvOrStaircase && header.plotData2 == 1) {
        // The curve takes style 1, the same style and colour that the legend's second sample uses.
        curve = 1;
        ApplyStyle(dc, paint.graph, curve);
    }
    if (BothBlocksShown(doc)) {
        WalkCurve(dc, paint, {paint.from, paint.to}, curve, WalkRules{});
        // The second block gets the next style, which also leaves `curve` above 0 and so brings up
        // the legend. This branch returns without the fitted curve.
        curve = curve + 1;
        ApplyStyle(dc, paint.graph, curve);
        WalkCurve(dc, paint, {paint.n + paint.from, paint.n + paint.to}, curve, WalkRules{});
        return;
    }
    WalkCurve(dc, paint, {paint.from, paint.to}, curve, PresentRules(true));
    DrawFittedCurve(dc, paint);
}

// The fitted CV curve is stored right after the data, from index n.
void CIzView::DrawFittedCurve(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    if (doc.m_params.technique != 0 || doc.m_cvFit.m_fitRunning || !doc.HasFitResults()) {
        return;
    }
    const auto capacity = static_cast<std::int64_t>(std::min(doc.m_xDisp.size(), doc.m_yDisp.size()));
    const std::int64_t first = doc.m_params.pointCount;
    // The point before `first` is read below, so index 0 is refused as well as one beyond the
    // shorter array.
    if (first < 1 || first >= capacity) {
        return;
    }
    CDrawGraph& graph = paint.graph;
    const auto at = static_cast<std::size_t>(first);
    // The first fitted point is plotted in mode 1 only if both its coordinates differ from those
    // of the last data point; if either is equal, mode 0 stays.
    g_pointDrawMode = 0;
    if (doc.m_xDisp[at] != doc.m_xDisp[at - 1] && doc.m_yDisp[at] != doc.m_yDisp[at - 1]) {
        g_pointDrawMode = 1;
    }
    graph.PlotPoint(dc, doc.m_xDisp[at], doc.m_yDisp[at]);
    // Computed in 64 bits, so doubling a large index cannot overflow. With 1000 points, paint.to =
    // 1000 and interval 1, the point at 1000 is plotted above and the loop takes 1001 to 1999.
    const std::int64_t end = std::min<std::int64_t>(2LL * paint.to, capacity);
    for (std::int64_t i = paint.to + 1LL; i < end; i += paint.interval) {
        g_pointDrawMode = 2;
        graph.PlotPoint(dc, doc.m_xDisp[static_cast<std::size_t>(i)], doc.m_yDisp[static_cast<std::size_t>(i)]);
    }
    if (!(doc.m_zoomMode && doc.m_zoomed && !m_dragging) && g_viewHooks.drawFitWindowMarks) {
        g_viewHooks.drawFitWindowMarks(doc, dc);
    }
    // The mode is global, so it is put back to 0 for whatever plots next.
    g_pointDrawMode = 0;
}

void CIzView::DrawTafelLines(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    if (doc.m_params.technique != 3 || !doc.m_corrosionPlot) {
        return;
    }
    // An index outside the raw data gives 0 instead of reading past the array.
    const auto rawX = [&doc](std::int32_t index) {
        const auto size = static_cast<std::int32_t>(doc.m_xRaw.size());
        return (index >= 0 && index < size) ? doc.m_xRaw[static_cast<std::size_t>(index)] : 0.0f;
    };
    const auto& options = doc.m_corrosionOptions;
    const auto& v = doc.m_corrosionValues;
    const float x0 = rawX(options[4]);
    const float xa = rawX(options[2]);
    const float xb = rawX(options[3]);
    const float xc = rawX(options[0]);
    const float xd = rawX(options[1]);
    // Not inverts the pixels under the line, so drawing the same line a second time would remove
    // it.
    dc.SetRasterOp(plat::RasterOp::Not);
    if (options[2] != 0 || options[3] != 0) {
        m_pickCount = 1;
        StoreFitPoint(x0, v[18], 0);
        // Takes the pick farther to the positive side of x0: with offsets 0.05 and 0.12 the line
        // ends at xb. Elements 18 and 11 serve as the value at x0 and the slope.
        const float xe = (xa - x0 < xb - x0) ? xb : xa;
        StoreFitPoint(xe, (xe - x0) * v[11] + v[18], 1);
        DrawStoredFitLine(dc);
    }
    if (options[0] != 0 || options[1] != 0) {
        m_pickCount = 1;
        StoreFitPoint(x0, v[19], 0);
        // Mirror case towards negative X: with x0 = 0, xc = -0.05 and xd = -0.12 the line ends at
        // xd.
        const float xe = (x0 - xc < x0 - xd) ? xd : xc;
        StoreFitPoint(xe, (xe - x0) * v[12] + v[19], 1);
        DrawStoredFitLine(dc);
    }
    m_points[3] = {0, 0};
    m_points[4] = {0, 0};
}

void CIzView::DrawHeaderLine(plat::DrawContext& dc)
{
    WriteHeaderLine(dc, m_panelOrgY, m_panelExtY);
}

// The header text centred above the plot box, the height mapped from `originY` over `extentY`.
void CIzView::WriteHeaderLine(plat::DrawContext& dc, int originY, int extentY)
{
    const CIzDoc& doc = m_doc;
    if (!m_showHeader || doc.m_dataText[2].empty()) {
        return;
    }
    // The negative viewport height makes Y grow upwards, so m_plotTop + 500 lies above the box and
    // the text hangs down from there.
    dc.SetWindowExt({10000, 10000});
    dc.SetViewportOrg({m_graphOrgX, originY});
    dc.SetViewportExt({m_graphExtX, -extentY});
    dc.SetTextColour(ViewColour(g_fontColors[2]));
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    dc.TextOut({m_plotLeft + (m_plotRight - m_plotLeft) / 2, m_plotTop + 500}, doc.m_dataText[2]);
}

void CIzView::DrawSpectrumReadout(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& setup = doc.m_params;
    if (setup.technique != 38 || !setup.procFourier || setup.sampleIntervalUsed <= 0.0f || setup.segmentCount <= 0) {
        return;
    }
    float fs = 1.0f / setup.sampleIntervalUsed;
    const float f = setup.frequency;
    const auto count = static_cast<float>(setup.segmentCount);
    std::int64_t k = 1;
    // Doubles fs until it reaches f and keeps the factor in k. The limit on k ends the loop after
    // 40 doublings even for an infinite frequency.
    while (f > fs && k < (1LL << 40)) {
        fs *= 2.0f;
        k *= 2;
    }
    // From half of fs upwards the frequency is folded back from fs. With interval 0.01, f = 130
    // and 1000 segments, fs becomes 200 and k 2, a bin is 0.2 wide, (200 - 130) / 0.2 gives bin
    // 350, and the factor makes it element 700.
    std::int64_t j = f < fs / 2.0f ? plat::SaturateToInt(f / (fs / count) + 0.5f)
                                   : plat::SaturateToInt((fs - f) / (fs / count) + 0.5f);
    j *= k;
    const std::int64_t n = setup.pointCount;
    const auto size = static_cast<std::int64_t>(std::min(doc.m_xRaw.size(), doc.m_yRaw.size()));
    if (j < 0 || n < 0 || j + 2 * n >= size) {
        return;  // the components lie outside the data
    }
    constexpr float kPi = 3.1415927f;
    // The two components lie n and 2n elements after the total. Equal positive components give -45
    // degrees.
    const float phase = -std::atan2(doc.m_yRaw[static_cast<std::size_t>(j + n)], doc.m_yRaw[static_cast<std::size_t>(j + 2 * n)]) *
                        180.0f / kPi;
    dc.TextOut({100, 3 * m_lineHeight},
               plat::Format("Freq=%.1f  Total=%.4e  Phase=%.1f ", static_cast<double>(doc.m_xRaw[static_cast<std::size_t>(j)]),
                            static_cast<double>(doc.m_yRaw[static_cast<std::size_t>(j)]), static_cast<double>(phase)));
}

void CIzView::DrawLegend(plat::DrawContext& dc, PaintState& paint, int lastCurve)
{
    const CIzDoc& doc = m_doc;
    CDrawGraph& graph = paint.graph;
    dc.SelectFont(paint.resultsFont);
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    // Measured after the font is selected, since samples and texts are both spaced by this height.
    m_lineHeight = metrics.height + metrics.externalLeading;
    const LegendTexts legend = LegendFor(doc.m_dataParams);
    // Kept outside the loop so that a null entry, or a style from 4 on, repeats the text before
    // it.
    std::string text;
    for (int k = 0; k <= lastCurve; ++k) {
        DrawLegendSample(dc, graph, k);
        const auto style = static_cast<std::size_t>(k);
        // Skipping does not advance m_panelLine, so the next style's sample falls on the same row.
        if (k < 4 && legend.skipped[style]) {
            continue;
        }
        if (k < 4 && legend.texts[style] != nullptr) {
            text = legend.texts[style];
        }
        WriteLegendText(dc, k, text);
    }
    m_panelLine += 1.0f;
}

// The sample of curve style `style` on the panel line: a short line, or one symbol.
void CIzView::DrawLegendSample(plat::DrawContext& dc, CDrawGraph& graph, int style)
{
    ApplyStyle(dc, graph, style);
    const bool line = g_curveSymbol[static_cast<std::size_t>(style)] == 0;
    graph.m_lineWidth = line ? 1 : 4;
    graph.SelectCurvePen(dc);
    graph.SelectSymbol(dc);
    const int ys = 9500 - plat::SaturateToInt(m_lineHeight * (m_panelLine + 0.5f));
    if (line) {
        graph.DrawPoint(dc, 8000, ys);
        graph.DrawPoint(dc, 8200, ys);
    } else {
        graph.DrawPoint(dc, 8100, ys);
    }
}

// The legend text in the colour of curve style `style`; the next panel line.
void CIzView::WriteLegendText(plat::DrawContext& dc, int style, const std::string& text)
{
    dc.SetTextColour(ViewColour(g_curveColors[static_cast<std::size_t>(style)]));
    dc.TextOut({8250, 9500 - plat::SaturateToInt(m_lineHeight * m_panelLine)}, text);
    m_panelLine += 1.0f;
}
