// The overlay and parallel displays: the present data with the data files chosen by the user,
// each read from disk during the paint through the document's loader, in one plot box or in a
// grid of boxes. The present data are put back as the paint found them.
#include <algorithm>
#include <array>
#include <filesystem>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "view/DrawGraph.h"
#include "view/IzView.h"
#include "view/PresentDataKeeper.h"
#include "view/ViewFont.h"
#include "view/ViewGlobals.h"

namespace {

constexpr std::int32_t kMaxParallelFiles = 99;
// The reduction of the graph for the header, as the float it was stored as.
constexpr double kHeaderShare = static_cast<double>(0.95f);

// Columns and rows of a grid of n plots: the upper bound of each band of n.
struct GridShape {
    std::int32_t upTo;
    std::int32_t columns;
    std::int32_t rows;
};
constexpr std::array<GridShape, 20> kGridShapes = {{
    {1, 1, 1},   {2, 2, 1},   {4, 2, 2},   {6, 3, 2},   {8, 4, 2},   {9, 3, 3},   {12, 4, 3},
    {16, 4, 4},  {20, 5, 4},  {25, 5, 5},  {30, 6, 5},  {36, 6, 6},  {42, 7, 6},  {49, 7, 7},
    {56, 8, 7},  {64, 8, 8},  {72, 9, 8},  {81, 9, 9},  {90, 10, 9}, {100, 10, 10},
}};

// The file name of a chosen path, for legends and cell titles.
std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

}  // namespace

void CIzView::LayoutParallelGrid(std::int32_t n)
{
    for (const GridShape& shape : kGridShapes) {
        if (n >= 1 && n <= shape.upTo) {
            m_gridColumns = shape.columns;
            m_gridRows = shape.rows;
            return;
        }
    }
}

void CIzView::DrawOverlayPlot(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    CDrawGraph& graph = paint.graph;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    PlaceGraphRectangle(dc, graph);
    PresentDataKeeper present(doc);
    if (!doc.m_analysisPlot) {
        doc.PreparePlotData();
    }
    BoundDisplayRange(paint);
    doc.ComputeAxisRanges(paint.from, paint.to);
    DrawPresentAxes(dc, graph);
    TakeEngineRanges(graph);
    int curve = 0;
    WalkCurve(dc, paint, {paint.from, paint.to}, curve, PresentRules(false));

    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    WalkRules fileRules;
    fileRules.breaks = true;
    const std::size_t files = std::min(static_cast<std::size_t>(std::max(doc.m_fileListCount, 0)), doc.m_overlayNames.size());
    for (std::size_t k = 0; k < files; ++k) {
        plat::Ui().SetCursor(plat::CursorShape::Wait);
        if (doc.LoadOverlayFile()) {
            doc.AddToOverlayList();
            const auto style = static_cast<int>((k + 1) % kCurveCount);
            ApplyStyle(dc, graph, style);
            const std::int32_t index = doc.m_legendOption[static_cast<std::size_t>(style)];
            if (index >= 1 && index <= 17) {
                paint.interval = SymbolInterval(index);
            }
            BoundDisplayRange(paint);
            WalkCurve(dc, paint, {paint.from, paint.to}, curve, fileRules);
        }
        plat::Ui().SetCursor(plat::CursorShape::Arrow);
    }
    present.Restore();
    BoundDisplayRange(paint);

    DrawHeaderAndPanels(dc, paint);
    if (g_textDisplayEnabled && doc.m_annotationCount > 0) {
        DrawAnnotations(dc);
    }
    doc.m_overlayNames = doc.m_overlayFolder;
    if (m_showResults) {
        DrawOverlayLegend(dc, paint);
    }
    if (m_printing) {
        DrawPrintFooter(dc);
    }
    doc.m_overlayNames = doc.m_overlayFolder;
}

// The header line and the panels by their switches, in the one plot of the overlay and channels.
void CIzView::DrawHeaderAndPanels(plat::DrawContext& dc, PaintState& paint)
{
    dc.SelectFont(paint.headerFont);
    DrawHeaderLine(dc);
    if (m_showParams) {
        DrawParameterPanel(dc);
    }
    if (m_showResults) {
        DrawResultsPanel(dc);
    }
}

// The document title and every chosen file, also those that could not be read.
void CIzView::DrawOverlayLegend(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    StartLegend(dc, paint);
    DrawLegendSample(dc, paint.graph, 0);
    WriteLegendText(dc, 0, doc.m_titleText);
    const std::size_t files = std::min(static_cast<std::size_t>(std::max(doc.m_fileListCount, 0)), doc.m_overlayNames.size());
    for (std::size_t k = 0; k < files; ++k) {
        doc.TakeNextSelectedFile();
        const auto style = static_cast<int>((k + 1) % kCurveCount);
        DrawLegendSample(dc, paint.graph, style);
        WriteLegendText(dc, style, FileNameOf(doc.m_currentFolder));
        if (LegendFull()) {
            return;
        }
    }
}

void CIzView::StartLegend(plat::DrawContext& dc, PaintState& paint)
{
    SetPanelMapping(dc);
    dc.SelectFont(paint.resultsFont);
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    m_lineHeight = metrics.height + metrics.externalLeading;
}

// Less than one and a half lines left above the bottom of the panel.
bool CIzView::LegendFull() const
{
    return 9500.0f - static_cast<float>(m_lineHeight) * m_panelLine < 1.5f * static_cast<float>(m_lineHeight);
}

void CIzView::DrawParallelPlot(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    CDrawGraph& graph = paint.graph;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    doc.m_fileListCount = std::clamp(doc.m_fileListCount, 0, kMaxParallelFiles);
    LayoutParallelGrid(doc.m_fileListCount + 1);
    const double cellWidth = static_cast<double>(m_deviceWidth) / m_gridColumns;
    const double cellHeight = static_cast<double>(GridHeight()) / m_gridRows;
    PlaceGridCell(graph, cellWidth, cellHeight, 0, 1);
    SetGraphMapping(dc);

    PresentDataKeeper present(doc);
    if (!doc.m_analysisPlot) {
        doc.PreparePlotData();
    }
    BoundDisplayRange(paint);
    doc.ComputeAxisRanges(paint.from, paint.to);
    SetGraphRanges(graph, doc.m_params);
    graph.DrawXAxis(dc);
    graph.DrawYAxis(dc);
    DrawCellTitle(dc, paint, doc.m_titleText, m_plotTop + 750);
    ApplyStyle(dc, graph, 0);
    int curve = 0;
    WalkCurve(dc, paint, {paint.from, paint.to}, curve, PresentRules(false));

    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    int column = 1;
    int row = 1;
    const std::size_t files = std::min(static_cast<std::size_t>(doc.m_fileListCount), doc.m_overlayNames.size());
    for (std::size_t k = 0; k < files; ++k) {
        plat::Ui().SetCursor(plat::CursorShape::Wait);
        PlaceGridCell(graph, cellWidth, cellHeight, column, row);
        SetGraphMapping(dc);
        if (doc.LoadOverlayFile()) {
            DrawParallelFile(dc, paint);
        }
        if (++column == m_gridColumns) {
            column = 0;
            ++row;
        }
        plat::Ui().SetCursor(plat::CursorShape::Arrow);
    }
    present.Restore();
    BoundDisplayRange(paint);
    dc.SelectFont(paint.headerFont);
    DrawPageHeaderLine(dc);
    doc.m_overlayNames = doc.m_overlayFolder;
}

// The file just loaded, in its own cell with its own axes and titles.
void CIzView::DrawParallelFile(plat::DrawContext& dc, PaintState& paint)
{
    CIzDoc& doc = m_doc;
    CDrawGraph& graph = paint.graph;
    const ExperimentParams& header = doc.m_dataParams;
    doc.AddToParallelList();
    graph.m_penUp = 1;
    const std::int32_t presentFourier = doc.m_params.procFourier;
    doc.m_params.procFourier = header.procFourier;
    graph.m_fourierData = header.procFourier;
    ApplyStyle(dc, graph, 0);
    if (header.procFourier) {
        graph.m_symbol = 0;
        graph.m_lineWidth = 1;
        graph.SelectCurvePen(dc);
        graph.SelectSymbol(dc);
    }
    SetCellTitles(graph, doc.m_analysisPlot != 0);
    BoundDisplayRange(paint);
    doc.ComputeLowerAxisRanges(paint.from, paint.to);
    SetGraphRanges(graph, header);
    graph.DrawXAxis(dc);
    graph.DrawYAxis(dc);
    DrawCellTitle(dc, paint, FileNameOf(doc.m_currentFolder), m_plotTop + 750);
    doc.m_params.procFourier = presentFourier;
    WalkRules rules;
    rules.breaks = true;
    rules.sticks = header.procFourier || (header.technique == 41 && header.plotKind == 11);
    rules.stickLogY = header.ftOptionB;
    int curve = 0;
    WalkCurve(dc, paint, {paint.from, paint.to}, curve, rules);
}

// The titles, directions and spectrum modes of the header now in the document, for one cell.
void CIzView::SetCellTitles(CDrawGraph& graph, bool userTitles) const
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& header = doc.m_dataParams;
    graph.m_currentDensity = header.currentDensity;
    graph.m_ftXMode = header.ftOptionA;
    graph.m_ftYMode = header.ftOptionB;
    graph.m_ftOptionC = header.ftOptionC;
    graph.m_userXTitle = userTitles ? 1 : header.plotOptionA;
    graph.m_userYTitle = userTitles ? 1 : header.plotOptionB;
    graph.m_userXTitleText = doc.m_dataText[4];
    graph.m_userXUnitText = doc.m_dataText[5];
    graph.m_userYTitleText = doc.m_dataText[6];
    graph.m_userYUnitText = doc.m_dataText[7];
    graph.m_refElectrode = doc.m_dataRefElectrode;
    graph.m_technique = header.technique;
    graph.m_plotKind = header.plotKind;
    graph.m_auxSignal = header.auxInputOn;
    graph.m_qcmSignal = header.qcmOn;
    graph.AxisTitle();
    graph.m_xReversed = IsXReversed();
}

void CIzView::SetGraphRanges(CDrawGraph& graph, const ExperimentParams& ranges) const
{
    graph.m_xMin = ranges.axisXMin;
    graph.m_xMax = ranges.axisXMax;
    graph.m_yMin = ranges.axisYMin;
    graph.m_yMax = ranges.axisYMax;
}

// The height the grids share: the drawing area less the header line when one is shown.
int CIzView::GridHeight() const
{
    const bool header = m_showHeader && !m_doc.m_dataText[2].empty();
    return header ? plat::SaturateToInt(m_deviceHeight * kHeaderShare) : m_deviceHeight;
}

// Cell (column, row) of the grid, rows counted from 1 at the top, as the graph mapping.
void CIzView::PlaceGridCell(CDrawGraph& graph, double cellWidth, double cellHeight, int column, int row)
{
    const double xScale = g_xScale;
    const double yScale = g_yScale;
    m_graphOrgX = plat::SaturateToInt(cellWidth * column) + plat::SaturateToInt(cellWidth * (1.0 - xScale) / 2.0);
    m_graphOrgY = m_deviceHeight - plat::SaturateToInt(cellHeight * (1.0 - yScale) / 2.0) -
                  plat::SaturateToInt(cellHeight * (m_gridRows - row));
    m_graphExtX = std::max(1, plat::SaturateToInt(cellWidth * xScale));
    m_graphExtY = std::max(1, plat::SaturateToInt(cellHeight * yScale * kHeaderShare));
    graph.m_deviceWidth = m_graphExtX;
    graph.m_deviceHeight = m_graphExtY;
}

// A title above the cell's plot box in the Header font and colour, when the header is shown.
void CIzView::DrawCellTitle(plat::DrawContext& dc, PaintState& paint, const std::string& title, int y)
{
    dc.SelectFont(paint.headerFont);
    if (!m_showHeader) {
        return;
    }
    dc.SetTextColour(ViewColour(g_fontColors[2]));
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    dc.TextOut({5755, y}, title);
}

// The header text centred above the whole drawing area.
void CIzView::DrawPageHeaderLine(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    if (!m_showHeader || doc.m_dataText[2].empty()) {
        return;
    }
    SetPageMapping(dc);
    dc.SetTextColour(ViewColour(g_fontColors[2]));
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    dc.TextOut({5000, m_plotTop + 500}, doc.m_dataText[2]);
}
