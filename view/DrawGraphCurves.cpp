// Curves of the plotting engine: mapping data points into the plot box, pen lifts, and the
// fifteen point figures.

#include <array>
#include <cmath>
#include <initializer_list>

#include "platform/Saturate.h"
#include "view/CurveMap.h"
#include "view/DrawGraph.h"
#include "view/GraphGlobals.h"

namespace {

// m_symbol is compared with these numbers, so inserting a kind in the middle would change the
// figure that existing settings select.
enum Kind {
    kLine = 0,
    kPoint,
    kFrameCircle,
    kSolidCircle,
    kFrameSquare,
    kSolidSquare,
    kFrameDiamond,
    kSolidDiamond,
    kFrameTriangle,
    kSolidTriangle,
    kFrameStar,
    kSolidStar,
    kNormalCross,
    kDiagonalCross,
    kAsterisk,
};

// Half the size of a figure per unit of line width, measured along the shorter side of the device.
constexpr int kSymbolUnits = 15;
constexpr int kMoveOnlyMode = 1;
constexpr int kOverlayMode = 2;
const plat::Pen kOverlayPen{plat::PenStyle::Solid, 0, {0x00, 0x3F, 0x3F}};

// A corner as a multiple of the symbol's half width and half height, with y pointing up.
struct Factor {
    double x;
    double y;
};

// An equilateral triangle of side 2 with its centre of gravity on the data point: the three y
// values add up to zero.
constexpr std::array<Factor, 3> kTriangle = {{{-1.0, -0.57735}, {1.0, -0.57735}, {0.0, 1.1547}}};
// Tips and notches alternate, so joining the points in order traces the outline without crossing
// it.
constexpr std::array<Factor, 10> kStarOutline = {{{0.0, 1.0},
                                                  {-0.22875, 0.29375},
                                                  {-0.95625, 0.29375},
                                                  {-0.36625, -0.12875},
                                                  {-0.5875, -0.8125},
                                                  {0.0, -0.39125},
                                                  {0.5875, -0.8125},
                                                  {0.36625, -0.12875},
                                                  {0.95625, 0.29375},
                                                  {0.22875, 0.29375}}};
// The five tips taken two apart, so the edges cross; the fill mode set in SelectSymbol decides
// whether the middle is filled.
constexpr std::array<Factor, 5> kPentagram = {
    {{0.0, 1.0}, {-0.5875, -0.8125}, {0.95625, 0.29375}, {-0.95625, 0.29375}, {0.5875, -0.8125}}};
// Consecutive pairs are the ends of three strokes, 60 degrees apart.
constexpr std::array<Factor, 6> kAsteriskStrokes = {
    {{-1.0, 0.0}, {1.0, 0.0}, {0.5, 0.866}, {-0.5, -0.866}, {-0.5, 0.866}, {0.5, -0.866}}};

plat::Rgb ToRgb(ColorRef colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

bool IsSolidFigure(int kind)
{
    return kind == kSolidCircle || kind == kSolidSquare || kind == kSolidDiamond || kind == kSolidTriangle ||
           kind == kSolidStar;
}

}  // namespace

// Rebuilds pens and brush from the current colour and width. SelectSymbol picks among the pens, so
// it has to run again afterwards.
void CDrawGraph::SelectCurvePen(plat::DrawContext& dc)
{
    // The context gets its old pen and brush back before the members are cleared, so it does not
    // keep using a tool that is going away.
    dc.SelectPen(m_oldPen);
    dc.SelectBrush(m_oldBrush);
    m_curvePen.reset();
    m_scalePen.reset();
    m_symbolPen.reset();
    m_curveBrush.reset();
    const plat::Rgb colour = ToRgb(m_curveColor);
    // A Fourier spectrum is drawn as a line whatever its symbol, so it needs the line pen too.
    if (m_symbol == kLine || m_fourierData) {
        // A width of 1 is passed on as it is, while larger ones are multiplied by ten, so 3 gives
        // a pen of 30.
        m_curvePen = plat::Pen{plat::PenStyle::Solid, m_lineWidth == 1 ? 1 : m_lineWidth * 10, colour};
    }
    m_symbolPen = plat::Pen{plat::PenStyle::Solid, 1, colour};
    m_curveBrush = plat::Brush{plat::BrushStyle::Solid, colour};
    dc.SelectBrush(*m_curveBrush);
}

void CDrawGraph::SelectSymbol(plat::DrawContext& dc)
{
    // Keeps figures equally wide and high on the device, where one logical unit spans more pixels
    // along the longer side. With a line width of 2 on a 2000 by 1000 device the height is 30 and
    // the width 15.
    if (m_deviceWidth < m_deviceHeight) {
        m_symbolWidth = m_lineWidth * kSymbolUnits;
        m_symbolHeight = plat::SaturateToInt(static_cast<double>(m_symbolWidth) * m_deviceWidth / m_deviceHeight);
    } else {
        m_symbolHeight = m_lineWidth * kSymbolUnits;
        m_symbolWidth = plat::SaturateToInt(static_cast<double>(m_symbolHeight) * m_deviceHeight / m_deviceWidth);
    }
    const int kind = m_fourierData ? kLine : m_symbol;
    // Turns a table into offsets from the data point, so DrawFigure only adds the position.
    // m_symbolPoints must hold as many entries as the longest table, now ten.
    const auto fill = [this](auto const& table) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            m_symbolPoints[i] = {plat::SaturateToInt(table[i].x * m_symbolWidth),
                                 plat::SaturateToInt(table[i].y * m_symbolHeight)};
        }
    };
    switch (kind) {
    case kFrameTriangle:
    case kSolidTriangle:
        fill(kTriangle);
        break;
    case kFrameStar:
        fill(kStarOutline);
        break;
    case kSolidStar:
        fill(kPentagram);
        break;
    case kAsterisk:
        fill(kAsteriskStrokes);
        break;
    default:
        break;
    }
    // SelectCurvePen creates m_curvePen only for lines and spectra, and the same condition picks
    // it here.
    Select(dc, kind == kLine ? m_curvePen : m_symbolPen);
    if (IsSolidFigure(kind)) {
        Select(dc, m_curveBrush);
        // Winding also fills the middle of the self-crossing pentagram, which Alternate would
        // leave open.
        dc.SetPolyFillMode(plat::PolyFillMode::Winding);
    } else {
        dc.SetPolyFillMode(plat::PolyFillMode::Alternate);
    }
}

// Takes a point in data units and carries the line's state from call to call: whether the pen is
// up, and where the previous point was. The map is built anew on each call, so it follows the
// current range.
void CDrawGraph::PlotPoint(plat::DrawContext& dc, float x, float y)
{
    const CurveMap map = CurveMap::Of(*this);
    const bool inside = map.Inside(x, y);
    const bool line = m_symbol == kLine || m_fourierData;
    if (!line || g_pointDrawMode == kMoveOnlyMode) {
        // Symbols just leave an outside point out; a pen that only moves does not join across it.
        if (inside) {
            DrawPoint(dc, map.Logical(x, y));
        } else if (line) {
            m_penUp = 1;
        }
        m_lastOutside = false;
        return;
    }
    // A line that leaves the box, comes back or passes through it is cut at its edges.
    if (!m_penUp && (m_lastOutside || !inside)) {
        if (const auto piece = map.Clip(m_lastX, m_lastY, x, y)) {
            // A line coming from outside has no pen position at the edge yet, so the pen is lifted
            // and DrawPoint first moves to the entry point. If the previous point was inside, the
            // pen already stands there.
            if (m_lastOutside) {
                m_penUp = 1;
                DrawPoint(dc, piece->first);
            }
            DrawPoint(dc, piece->second);
        }
    } else if (inside) {
        DrawPoint(dc, map.Logical(x, y));
    }
    // A point that is not a number breaks the line.
    m_penUp = std::isfinite(x) && std::isfinite(y) ? 0 : 1;
    // Kept for outside points as well: nothing may have been drawn, but the next segment is cut
    // starting from this point.
    m_lastOutside = !inside;
    m_lastX = x;
    m_lastY = y;
}

void CDrawGraph::DrawPoint(plat::DrawContext& dc, plat::Point at)
{
    DrawPoint(dc, at.x, at.y);
}

void CDrawGraph::DrawPoint(plat::DrawContext& dc, int px, int py)
{
    if (g_pointDrawMode == kMoveOnlyMode) {
        dc.MoveTo({px, py});
        return;
    }
    const int kind = m_fourierData ? kLine : m_symbol;
    if (g_pointDrawMode == kOverlayMode) {
        // The overlay pen serves for a single figure, after which the previous pen returns and the
        // curve goes on unchanged.
        const plat::Pen previous = dc.SelectPen(kOverlayPen);
        DrawFigure(dc, kind, px, py);
        dc.SelectPen(previous);
        return;
    }
    DrawFigure(dc, kind, px, py);
}

// Draws one figure centred on the given position, using the sizes, offsets and fill mode that
// SelectSymbol prepared. Only the line kind depends on the points before it.
void CDrawGraph::DrawFigure(plat::DrawContext& dc, int kind, int px, int py)
{
    const int w = m_symbolWidth;
    const int h = m_symbolHeight;
    const auto at = [&](std::size_t i) { return plat::Point{px + m_symbolPoints[i].x, py + m_symbolPoints[i].y}; };
    const auto line = [&](plat::Point from, plat::Point to) {
        dc.MoveTo(from);
        dc.LineTo(to);
    };
    const auto path = [&](std::initializer_list<plat::Point> points) {
        auto it = points.begin();
        dc.MoveTo(*it);
        for (++it; it != points.end(); ++it) {
            dc.LineTo(*it);
        }
    };
    if (kind == kFrameCircle || kind == kSolidCircle || kind == kSolidSquare) {
        m_cellRect = {px - w, py - h, px + w, py + h};
    }
    switch (kind) {
    case kLine:
        // A lifted pen turns this point into the start of a new line, and the flag is used up by
        // it.
        if (m_penUp) {
            dc.MoveTo({px, py});
            m_penUp = 0;
        } else if (dc.CurrentPosition() != plat::Point{px, py}) {
            // A segment to the current position draws nothing: leave it out.
            dc.LineTo({px, py});
        }
        break;
    case kPoint:
        dc.SetPixel({px, py}, ToRgb(m_curveColor));
        break;
    case kFrameCircle:
        // Start and end of the arc coincide, which gives the whole ellipse as an outline.
        dc.Arc(m_cellRect, {px - w, py}, {px - w, py});
        break;
    case kSolidCircle:
        dc.Ellipse(m_cellRect);
        break;
    case kFrameSquare:
        path({{px - w, py - h}, {px - w, py + h}, {px + w, py + h}, {px + w, py - h}, {px - w, py - h}});
        break;
    case kSolidSquare:
        if (m_curveBrush) {
            dc.FillRect(m_cellRect, *m_curveBrush);
        }
        break;
    case kFrameDiamond:
        path({{px, py - h}, {px - w, py}, {px, py + h}, {px + w, py}, {px, py - h}});
        break;
    case kSolidDiamond: {
        // A polygon closes itself, so the first corner is not repeated as it is in the outline
        // paths.
        const std::array<plat::Point, 4> diamond = {{{px, py - h}, {px - w, py}, {px, py + h}, {px + w, py}}};
        dc.Polygon(diamond);
        break;
    }
    case kFrameTriangle:
        path({at(0), at(1), at(2), at(0)});
        break;
    case kSolidTriangle: {
        const std::array<plat::Point, 3> triangle = {at(0), at(1), at(2)};
        dc.Polygon(triangle);
        break;
    }
    case kFrameStar:
        path({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(0)});
        break;
    case kSolidStar: {
        const std::array<plat::Point, 5> star = {at(0), at(1), at(2), at(3), at(4)};
        dc.Polygon(star);
        break;
    }
    case kNormalCross:
        line({px - w, py}, {px + w, py});
        line({px, py + h}, {px, py - h});
        break;
    case kDiagonalCross:
        line({px + w, py + h}, {px - w, py - h});
        line({px - w, py + h}, {px + w, py - h});
        break;
    case kAsterisk:
        line(at(0), at(1));
        line(at(2), at(3));
        line(at(4), at(5));
        break;
    default:
        break;
    }
}
