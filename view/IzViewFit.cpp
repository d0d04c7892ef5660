/*
 * Turns a straight line held as slope and intercept into points of the plot box, draws it and
 * writes the fit results as text. ClipFitLine reads m_fitSlope and m_fitIntercept, cuts the line
 * to the plot's ranges and hands both ends to StoreFitPoint, which picks the m_points slots by
 * m_pickCount. DrawAnalysisFitResults runs the whole path: get the fit, draw the line, then write
 * text downwards from m_panelLine. The fit members must be set before clipping, and m_lineHeight
 * before a result line is written.
 */
#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "dataproc/DataEngine.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "plot/PlotGlobals.h"
#include "view/IzView.h"
#include "view/ViewFont.h"
#include "view/ViewGlobals.h"

namespace {

// Offset of a data value into a plot-box span of `box` units; an empty range maps onto the edge.
double BoxOffset(float value, float minimum, float maximum, int box)
{
    // The subtraction runs in double. With a range of -0.5 to 0.5 and a box of 8000 units, 0.25
    // gives 0.75 / 1 * 8000 = 6000.
    const double span = static_cast<double>(maximum) - minimum;
    return span != 0.0 ? (value - static_cast<double>(minimum)) / span * box : 0.0;
}

// The point of the plot box at the offsets, from the edges the axes start at.
plat::Point BoxPoint(double dx, double dy, int left, int right, int bottom, int top, bool xReversed, bool yReversed)
{
    // A reversed axis counts back from the opposite edge: in a box from 1000 to 9000 an offset of
    // 6000 lands on 7000, or on 3000 when reversed.
    return {xReversed ? plat::SaturateOffset(right, -dx) : plat::SaturateOffset(left, dx),
            yReversed ? plat::SaturateOffset(top, -dy) : plat::SaturateOffset(bottom, dy)};
}

}  // namespace

// The pick count selects the slots: 1 fills m_points[3] and [4], 2 fills [5] and [6], and other
// counts store nothing. Storing the far end also raises the count, so the start (end = 0) must be
// stored first or the two ends would go to different pairs.
void CIzView::StoreFitPoint(float x, float y, int end)
{
    plat::Point point = BoxPoint(BoxOffset(x, m_xMin, m_xMax, m_plotRight - m_plotLeft),
                                 BoxOffset(y, m_yMin, m_yMax, m_plotTop - m_plotBottom), m_plotLeft, m_plotRight,
                                 m_plotBottom, m_plotTop, IsXReversed() != 0, IsYReversed() != 0);
    // std::clamp needs ordered bounds, so the box must have left <= right and bottom <= top.
    point.x = std::clamp(point.x, m_plotLeft, m_plotRight);
    point.y = std::clamp(point.y, m_plotBottom, m_plotTop);
    if (m_pickCount == 1) {
        m_points[end ? 4 : 3] = point;
    } else if (m_pickCount == 2) {
        m_points[end ? 6 : 5] = point;
    }
    if (end) {
        ++m_pickCount;
    }
}

// Unlike StoreFitPoint, a point outside the box becomes {0, 0} instead of moving to the edge, and
// m_pickCount is neither read nor changed.
void CIzView::StoreBaselinePoint(float x, float y, int end)
{
    const plat::Point point = BoxPoint(BoxOffset(x, m_xMin, m_xMax, m_plotRight - m_plotLeft),
                                       BoxOffset(y, m_yMin, m_yMax, m_plotTop - m_plotBottom), m_plotLeft, m_plotRight,
                                       m_plotBottom, m_plotTop, IsXReversed() != 0, IsYReversed() != 0);
    const bool inside = point.x >= m_plotLeft && point.x <= m_plotRight && point.y >= m_plotBottom && point.y <= m_plotTop;
    m_points[end ? 6 : 5] = inside ? point : plat::Point{0, 0};
}

void CIzView::ClipFitLine(float a, float b, float c)
{
    float low = std::min({a, b, c});
    float high = std::max({a, b, c});
    // The axis range may be stored in descending order, so its ends are sorted before they serve
    // as clamp bounds.
    low = std::clamp(low, std::min(m_xMin, m_xMax), std::max(m_xMin, m_xMax));
    high = std::clamp(high, std::min(m_xMin, m_xMax), std::max(m_xMin, m_xMax));
    const float slope = m_fitSlope;
    const float intercept = m_fitIntercept;
    // With a zero slope the crossings are infinite; StoreFitPoint puts them on the box edge.
    const auto clipped = [&](float x) {
        // An end beyond the Y range slides along the line to the limit: with slope 2, intercept 1
        // and m_yMax 5, x = 4 gives y = 9 and is replaced by x = (5 - 1) / 2 = 2, y = 5.
        const float y = slope * x + intercept;
        if (y > m_yMax) {
            return std::pair{(m_yMax - intercept) / slope, m_yMax};
        }
        if (y < m_yMin) {
            return std::pair{(m_yMin - intercept) / slope, m_yMin};
        }
        return std::pair{x, y};
    };
    const auto [startX, startY] = clipped(low);
    const auto [endX, endY] = clipped(high);
    StoreFitPoint(startX, startY, 0);
    StoreFitPoint(endX, endY, 1);
}

void CIzView::DrawStoredFitLine(plat::DrawContext& dc)
{
    // A zero y in either slot counts as no stored line.
    if (m_points[3].y != 0 && m_points[4].y != 0) {
        dc.MoveTo(m_points[4]);
        dc.LineTo(m_points[3]);
    }
}

// A straight line through the present data's display points: m_fitSlope, m_fitIntercept and
// m_fitCorrelation.
void CIzView::FitLineThroughDisplay(CDataEngine& engine)
{
    const CIzDoc& doc = m_doc;
    const auto limit = static_cast<std::int32_t>(std::min({doc.m_xDisp.size(), doc.m_yDisp.size(), engine.m_x.size()}));
    const std::int32_t count = std::clamp(doc.m_dataParams.pointCount, 0, limit);
    // The regression works on the engine's own arrays, so the display points must be copied first.
    CopyDisplayToEngine(engine, 0, count);
    engine.LinearRegression(0, count);
    m_fitSlope = engine.m_slope;
    m_fitIntercept = engine.m_intercept;
    m_fitCorrelation = engine.m_correlation;
}

// The fitted line across the plot's X range, in the mapping of the moment. It is a part of the
// plot, drawn once on it in black: an inverting line would take the inverse colour of the curve
// and the grid where it crosses them, as the marks the mouse tools draw and take back do.
void CIzView::DrawFitLineAcross(plat::DrawContext& dc)
{
    const std::int32_t keptCount = m_pickCount;
    // Count 1 sends the ends to slots 3 and 4, the pair DrawStoredFitLine reads. Storing them
    // raises the count to 2, hence the restore at the end; the former contents of both slots are
    // lost.
    m_pickCount = 1;
    ClipFitLine(m_xMin, m_xMin, m_xMax);
    dc.SetRasterOp(plat::RasterOp::Copy);
    const plat::Pen previousPen = dc.SelectPen({plat::PenStyle::Solid, 1, {0, 0, 0}});
    DrawStoredFitLine(dc);
    dc.SelectPen(previousPen);
    m_pickCount = keptCount;
}

void CIzView::DrawAnalysisFitResults(plat::DrawContext& dc)
{
    CIzDoc& doc = m_doc;
    CDataEngine engine(g_maxPoints);
    if (!engine.Init()) {
        return;
    }
    const plat::Pen previousPen = dc.SelectPen({plat::PenStyle::Solid, 1, {0, 0, 0}});
    const plat::FontSpec previousFont = dc.SelectFont(ViewFont(g_plotFonts[4], m_fontScale));
    if (doc.m_stdAddPlot) {
        m_fitSlope = g_stdAddSlope;
        m_fitIntercept = g_stdAddIntercept;
        m_fitCorrelation = g_stdAddCorrelation;
    } else {
        FitLineThroughDisplay(engine);
    }
    // The line must be drawn before the viewport extent changes for the text, and before the
    // special plot replaces m_fitSlope by its reciprocal.
    DrawFitLineAcross(dc);

    dc.SetViewportExt({m_deviceWidth, -m_deviceHeight});
    dc.SetTextColour(ViewColour(g_fontColors[4]));
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    m_lineHeight = metrics.height + metrics.externalLeading;
    if (doc.m_specialPlot) {
        const std::int32_t count = std::clamp(doc.m_dataParams.pointCount, 0,
                                              static_cast<std::int32_t>(std::min(doc.m_xDisp.size(), doc.m_yDisp.size())));
        for (std::int32_t i = 0; i + 1 < count; ++i) {
            const float y0 = doc.m_yDisp[static_cast<std::size_t>(i)];
            const float y1 = doc.m_yDisp[static_cast<std::size_t>(i + 1)];
            if ((y0 >= 0.0f && y1 <= 0.0f) || (y0 <= 0.0f && y1 >= 0.0f)) {
                // At the first sign change or zero, the neighbour closer to zero gives the
                // potential: y values of -3 and 1 take the second point's x, and a tie takes the
                // first. Without a crossing no E line is written.
                const float x = std::fabs(y1) < std::fabs(y0) ? doc.m_xDisp[static_cast<std::size_t>(i + 1)]
                                                              : doc.m_xDisp[static_cast<std::size_t>(i)];
                WriteResultLine(dc, plat::Format("E (V, i=0) = %.3f ", static_cast<double>(x)), 1.0f);
                break;
            }
        }
        m_fitSlope = std::fabs(m_fitSlope);
        // From here m_fitSlope holds a resistance: a slope of -0.002 becomes 500, and a zero slope
        // gives 1e20 instead of a division by zero.
        m_fitSlope = m_fitSlope > 0.0f ? 1.0f / m_fitSlope : 1e20f;
        const std::string resistance = FormatNumber(m_fitSlope);
        WriteResultLine(dc, doc.m_params.currentDensity ? "R = " + resistance + " ohm cm^2" : "Polar. R = " + resistance + " ohm", 1.0f);
        m_fitCorrelation = std::fabs(m_fitCorrelation);
        WriteResultLine(dc, plat::Format("Cor = %.5f", static_cast<double>(m_fitCorrelation)), 1.5f);
    } else {
        WriteResultLine(dc, "Slp = " + FormatNumber(m_fitSlope), 1.0f);
        if (!doc.m_stdAddPlot) {
            WriteResultLine(dc, "Int = " + FormatNumber(m_fitIntercept), 1.0f);
        }
        WriteResultLine(dc, plat::Format("Cor = %.5f", static_cast<double>(m_fitCorrelation)), 1.5f);
        // A calibration plot shows its concentration only when it is not zero; a standard addition
        // plot shows it in either case.
        if ((doc.m_calibPlot && g_analysisUnknownConc != 0.0f) || doc.m_stdAddPlot) {
            WriteResultLine(dc, "Conc. = " + FormatNumber(g_analysisUnknownConc), 1.5f);
        }
    }
    dc.SelectPen(previousPen);
    dc.SelectFont(previousFont);
    engine.Release();
}

// The display points of [from, to) into the engine's work arrays at the same indices.
void CIzView::CopyDisplayToEngine(CDataEngine& engine, std::int32_t from, std::int32_t to) const
{
    const CIzDoc& doc = m_doc;
    const auto limit = static_cast<std::int32_t>(std::min({doc.m_xDisp.size(), doc.m_yDisp.size(), engine.m_x.size(), engine.m_y.size()}));
    const std::int32_t first = std::clamp(from, 0, limit);
    // The lower bound is first, so a reversed or outside range copies nothing: with limit 100, a
    // request for 120 to 150 becomes 100 to 100.
    const std::int32_t last = std::clamp(to, first, limit);
    std::copy(doc.m_xDisp.begin() + first, doc.m_xDisp.begin() + last, engine.m_x.data() + first);
    std::copy(doc.m_yDisp.begin() + first, doc.m_yDisp.begin() + last, engine.m_y.data() + first);
}

// m_panelLine counts text lines, fractions included, and is shared with the manual results. With a
// line height of 300 and a count of 2.5 the text goes to 9500 - 750 = 8750; the advance then sets
// the gap to the next line.
void CIzView::WriteResultLine(plat::DrawContext& dc, const std::string& text, float advance)
{
    dc.TextOut({8000, 9500 - plat::SaturateToInt(m_lineHeight * m_panelLine)}, text);
    m_panelLine += advance;
}
