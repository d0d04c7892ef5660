/*
 * Checks how a graph engine turns data values into recorded drawing operations: curves clipped to
 * the plot box, point symbols, and the pens, fonts and fills behind them. A canvas pairs the
 * engine with a recording draw context, and the tests read back operations, logical points and
 * drawing state. Curve tests need a fixed order: ranges and symbol first, then CreateTools,
 * SelectCurvePen and SelectSymbol, then a clear of the recording so that counts cover only what
 * the test plots. Expected coordinates are logical units in a box from 2000 to 9500 on both axes,
 * with y growing upward.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/view/GraphTestKit.h"
#include "view/GraphGlobals.h"

namespace {

using Points = std::vector<plat::Point>;

// An engine with tools made and the unit square mapped onto the default plot box.
class Curves : public testing::Test {
protected:
    void SetUp() override { Prepare(canvas); }

    // The symbol has to be set before the tools are made and selected, since those calls prepare
    // the drawing for it.
    static void Prepare(GraphCanvas& c, int symbol = 0)
    {
        c.graph.m_xMin = 0.0f;
        c.graph.m_xMax = 1.0f;
        c.graph.m_yMin = 0.0f;
        c.graph.m_yMax = 1.0f;
        c.graph.m_symbol = symbol;
        c.graph.CreateTools(c.dc);
        c.graph.SelectCurvePen(c.dc);
        c.graph.SelectSymbol(c.dc);
        // With the pen up, the first plotted point only sets the start of the line, so no segment
        // runs to it from an older position.
        c.graph.m_penUp = 1;
        c.dc.Clear();
    }

    // Gives the logical points of the index-th recorded polyline. An index past the end yields an
    // empty list, so a missing line fails the comparison instead of reading out of bounds.
    // Connected segments are recorded as one operation, so a second index means that the line was
    // broken.
    Points LinePoints(std::size_t index) const
    {
        const auto lines = canvas.OpsOf(plat::RecordedKind::Lines);
        if (index >= lines.size()) {
            return {};
        }
        const auto points = canvas.dc.LogicalPoints(*lines[index]);
        return {points.begin(), points.end()};
    }

    GraphCanvas canvas;
};

// One unit of data spans 7500 logical units from 2000: 0.5 gives 2000 + 3750 = 5750 and 0.25 gives
// 2000 + 1875 = 3875.
TEST_F(Curves, PointsMapIntoThePlotBox)
{
    CDrawGraph& g = canvas.graph;
    g.PlotPoint(canvas.dc, 0.0f, 0.0f);
    g.PlotPoint(canvas.dc, 0.5f, 0.25f);
    g.PlotPoint(canvas.dc, 1.0f, 1.0f);
    EXPECT_EQ(LinePoints(0), (Points{{2000, 2000}, {5750, 3875}, {9500, 9500}}));
    EXPECT_EQ(canvas.dc.StateOf(*canvas.OpsOf(plat::RecordedKind::Lines)[0]).pen.colour, (plat::Rgb{255, 0, 0}));
}

// Reversal measures from the far edge: x = 0.2 lands at 9500 - 1500 = 8000, and y = 1 lands at
// 2000.
TEST_F(Curves, ReversedAxesPutTheMinimumAtTheFarEdge)
{
    CDrawGraph& g = canvas.graph;
    g.m_xReversed = 1;
    g.m_yReversed = 1;
    g.PlotPoint(canvas.dc, 0.0f, 0.0f);
    g.PlotPoint(canvas.dc, 0.2f, 1.0f);
    EXPECT_EQ(LinePoints(0), (Points{{9500, 9500}, {8000, 2000}}));
}

// A line that leaves the box is cut at its edge where it leaves and where it comes back, not
// left open between the last point inside and the first one back.
TEST_F(Curves, LineLeavingTheRangeIsClippedAtTheEdge)
{
    CDrawGraph& g = canvas.graph;
    g.PlotPoint(canvas.dc, 0.0f, 0.5f);
    g.PlotPoint(canvas.dc, 0.25f, 0.75f);
    g.PlotPoint(canvas.dc, 0.5f, 1.25f);  // above the range: the segment ends at the top edge
    g.PlotPoint(canvas.dc, 0.75f, 0.75f);
    g.PlotPoint(canvas.dc, 1.0f, 0.5f);
    // The way out crosses y = 1 halfway between x = 0.25 and 0.5. That is x = 0.375, or 2000 +
    // 2812.5, cut to 4812.
    EXPECT_EQ(LinePoints(0), (Points{{2000, 5750}, {3875, 7625}, {4812, 9500}}));
    // The way back crosses y = 1 at x = 0.625, which is 6687.5 cut to 6687. This is a new
    // operation because the pen was lifted outside the box.
    EXPECT_EQ(LinePoints(1), (Points{{6687, 9500}, {7625, 7625}, {9500, 5750}}));
}

// A point outside still has to be remembered, because the segment to the next outside point may
// cross the box. Testing the end points alone would lose the whole vertical line.
TEST_F(Curves, SegmentWithBothEndsOutsideShowsWhatCrossesTheBox)
{
    CDrawGraph& g = canvas.graph;
    g.PlotPoint(canvas.dc, 0.5f, -1.0f);  // below the box: the line starts here
    g.PlotPoint(canvas.dc, 0.5f, 2.0f);   // above it: the vertical line through the box
    g.PlotPoint(canvas.dc, 1.5f, 2.0f);   // along the outside: nothing
    g.PlotPoint(canvas.dc, 1.5f, -1.0f);
    EXPECT_EQ(LinePoints(0), (Points{{5750, 2000}, {5750, 9500}}));
    EXPECT_EQ(canvas.OpsOf(plat::RecordedKind::Lines).size(), 1u);
}

// The x excess of 0.5e-6 is accepted and drawn at the edge, 9500. For y, even the next float above
// 1 counts as outside; the segment is then clipped at the top edge, so its last visible point is
// still (9500, 9500).
TEST_F(Curves, ToleranceInXButNoneInY)
{
    CDrawGraph& g = canvas.graph;
    g.PlotPoint(canvas.dc, 0.5f, 0.5f);
    g.PlotPoint(canvas.dc, 1.0f + 0.5e-6f, 0.5f);  // within x tolerance
    EXPECT_EQ(LinePoints(0).size(), 2u);
    g.PlotPoint(canvas.dc, 1.0f, 1.0000001f);  // any amount above y is outside: the line stops at the edge
    EXPECT_EQ(LinePoints(0), (Points{{5750, 5750}, {9500, 5750}, {9500, 9500}}));
}

// A NaN has no position to clip towards, so it lifts the pen. The point after it only starts a new
// line, and with no further point nothing is drawn.
TEST_F(Curves, NotANumberBreaksTheLine)
{
    CDrawGraph& g = canvas.graph;
    g.PlotPoint(canvas.dc, 0.5f, 0.5f);
    g.PlotPoint(canvas.dc, std::nanf(""), 0.5f);
    EXPECT_EQ(g.m_penUp, 1);
    g.PlotPoint(canvas.dc, 0.75f, 0.5f);
    EXPECT_TRUE(canvas.OpsOf(plat::RecordedKind::Lines).empty());
}

// The thousand x values differ by less than 1e-6, under 0.01 logical units, so they all map to
// 5750. Only the step to 0.6, at 2000 + 4500 = 6500, may add a point.
TEST_F(Curves, RepeatedPixelsAddNoSegments)
{
    CDrawGraph& g = canvas.graph;
    for (int i = 0; i < 1000; ++i) {
        g.PlotPoint(canvas.dc, 0.5f + i * 1e-9f, 0.5f);
    }
    g.PlotPoint(canvas.dc, 0.6f, 0.5f);
    EXPECT_EQ(LinePoints(0), (Points{{5750, 5750}, {6500, 5750}}));
}

// In mode 1 a point moves the current position to (3500, 3500) without drawing.
TEST_F(Curves, MoveOnlyModeStartsTheNextSegment)
{
    CDrawGraph& g = canvas.graph;
    g_pointDrawMode = 1;
    g.PlotPoint(canvas.dc, 0.2f, 0.2f);
    EXPECT_TRUE(canvas.OpsOf(plat::RecordedKind::Lines).empty());
    g_pointDrawMode = 0;
    // Lowering the pen by hand makes the next point draw from the moved-to position instead of
    // starting a new line there.
    g.m_penUp = 0;
    g.PlotPoint(canvas.dc, 0.4f, 0.2f);
    EXPECT_EQ(LinePoints(0), (Points{{3500, 3500}, {5000, 3500}}));
}

// The overlay pen must be in force only while a segment is drawn. If it stayed selected, later
// curve segments would take its colour, so the pen is compared before and after.
TEST_F(Curves, OverlayModeDrawsWithTheOverlayPenAndPutsThePenBack)
{
    CDrawGraph& g = canvas.graph;
    const plat::Pen before = canvas.dc.State().pen;
    g_pointDrawMode = 2;
    g.PlotPoint(canvas.dc, 0.2f, 0.2f);
    g.PlotPoint(canvas.dc, 0.4f, 0.2f);
    const auto lines = canvas.OpsOf(plat::RecordedKind::Lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(canvas.dc.StateOf(*lines[0]).pen, (plat::Pen{plat::PenStyle::Solid, 0, {0x00, 0x3F, 0x3F}}));
    EXPECT_EQ(canvas.dc.State().pen, before);
}

// Symbols stand alone, so a point out of range is skipped without clipping and three points give
// two squares.
TEST(CurveSymbols, SymbolCurveJustOmitsOutsidePoints)
{
    GraphCanvas canvas;
    canvas.graph.m_xMin = 0.0f;
    canvas.graph.m_xMax = 1.0f;
    canvas.graph.m_yMin = 0.0f;
    canvas.graph.m_yMax = 1.0f;
    canvas.graph.m_symbol = 4;  // frame square
    canvas.graph.CreateTools(canvas.dc);
    canvas.graph.SelectCurvePen(canvas.dc);
    canvas.graph.SelectSymbol(canvas.dc);
    canvas.dc.Clear();
    canvas.graph.PlotPoint(canvas.dc, 0.5f, 0.5f);
    canvas.graph.PlotPoint(canvas.dc, 0.5f, 2.0f);
    canvas.graph.PlotPoint(canvas.dc, 0.6f, 0.5f);
    const auto squares = canvas.OpsOf(plat::RecordedKind::Lines);
    ASSERT_EQ(squares.size(), 2u);
    // The point maps to (5750, 5750) and the square reaches 15 units to each side, 5735 to 5765.
    // The first corner is repeated at the end to close the outline.
    const auto square = canvas.dc.LogicalPoints(*squares[0]);
    EXPECT_EQ(std::vector<plat::Point>(square.begin(), square.end()),
              (Points{{5735, 5735}, {5735, 5765}, {5765, 5765}, {5765, 5735}, {5735, 5735}}));
}

// The area is twice as wide as it is high, so a logical unit covers twice as many pixels across as
// down. The symbol width is therefore halved, 15 * 100 / 200 = 7 after truncation, to look square
// in pixels.
TEST(CurveSymbols, SymbolsLookSquareOnAWideArea)
{
    GraphCanvas canvas(200, 100);
    canvas.graph.m_symbol = 9;
    canvas.graph.CreateTools(canvas.dc);
    canvas.graph.SelectCurvePen(canvas.dc);
    canvas.graph.SelectSymbol(canvas.dc);
    EXPECT_EQ(canvas.graph.m_symbolHeight, 15);
    EXPECT_EQ(canvas.graph.m_symbolWidth, 7);
    EXPECT_EQ(canvas.graph.m_symbolPoints[0], (plat::Point{-7, -8}));
    EXPECT_EQ(canvas.graph.m_symbolPoints[1], (plat::Point{7, -8}));
    EXPECT_EQ(canvas.graph.m_symbolPoints[2], (plat::Point{0, 17}));
    EXPECT_EQ(canvas.dc.State().fillMode, plat::PolyFillMode::Winding);

    canvas.dc.Clear();
    // DrawPoint takes logical coordinates, not data values, and adds the symbol's offsets to them:
    // 1000 - 7 = 993 and 1000 + 17 = 1017.
    canvas.graph.DrawPoint(canvas.dc, 1000, 1000);
    const auto polygons = canvas.OpsOf(plat::RecordedKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    const auto triangle = canvas.dc.LogicalPoints(*polygons[0]);
    EXPECT_EQ(std::vector<plat::Point>(triangle.begin(), triangle.end()),
              (Points{{993, 992}, {1007, 992}, {1000, 1017}}));
}

// One symbol kind with the operation it must record, how many of them, and the size of the first.
struct FigureCase {
    int kind;
    plat::RecordedKind recorded;
    std::size_t ops;
    std::size_t points;  // of the first op
};

class CurveFigures : public testing::TestWithParam<FigureCase> {};

TEST_P(CurveFigures, EachKindDrawsItsOutline)
{
    const FigureCase c = GetParam();
    GraphCanvas canvas;
    canvas.graph.m_symbol = c.kind;
    canvas.graph.CreateTools(canvas.dc);
    canvas.graph.SelectCurvePen(canvas.dc);
    canvas.graph.SelectSymbol(canvas.dc);
    canvas.dc.Clear();
    canvas.graph.DrawPoint(canvas.dc, 5000, 5000);
    const auto ops = canvas.OpsOf(c.recorded);
    ASSERT_EQ(ops.size(), c.ops) << c.kind;
    EXPECT_EQ(ops[0]->pointCount, c.points) << c.kind;
    // Counting every operation as well shows that the symbol records nothing of another kind.
    EXPECT_EQ(canvas.dc.Ops().size(), c.ops) << c.kind;
}

// A closed outline drawn as Lines repeats its first point, so kind 4 has five points for four
// corners, while a Polygon closes itself and kind 7 has four. Kinds 12 to 14 are separate
// two-point strokes.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, CurveFigures,
    testing::Values(FigureCase{1, plat::RecordedKind::Pixel, 1, 1}, FigureCase{2, plat::RecordedKind::Arc, 1, 4},
                    FigureCase{3, plat::RecordedKind::Ellipse, 1, 2},
                    FigureCase{4, plat::RecordedKind::Lines, 1, 5},
                    FigureCase{5, plat::RecordedKind::FillRect, 1, 2},
                    FigureCase{6, plat::RecordedKind::Lines, 1, 5},
                    FigureCase{7, plat::RecordedKind::Polygon, 1, 4},
                    FigureCase{8, plat::RecordedKind::Lines, 1, 4},
                    FigureCase{9, plat::RecordedKind::Polygon, 1, 3},
                    FigureCase{10, plat::RecordedKind::Lines, 1, 11},
                    FigureCase{11, plat::RecordedKind::Polygon, 1, 5},
                    FigureCase{12, plat::RecordedKind::Lines, 2, 2},
                    FigureCase{13, plat::RecordedKind::Lines, 2, 2},
                    FigureCase{14, plat::RecordedKind::Lines, 3, 2}));

// The Fourier flag overrides the symbol for drawing only: m_symbol keeps its 9, yet the two points
// are joined by a line and no triangle is recorded.
TEST(CurveSymbols, FourierDataIsDrawnAsALine)
{
    GraphCanvas canvas;
    canvas.graph.m_xMin = 0.0f;
    canvas.graph.m_xMax = 1.0f;
    canvas.graph.m_yMin = 0.0f;
    canvas.graph.m_yMax = 1.0f;
    canvas.graph.m_symbol = 9;
    canvas.graph.m_fourierData = 1;
    canvas.graph.CreateTools(canvas.dc);
    canvas.graph.SelectCurvePen(canvas.dc);
    canvas.graph.SelectSymbol(canvas.dc);
    canvas.dc.Clear();
    canvas.graph.m_penUp = 1;
    canvas.graph.PlotPoint(canvas.dc, 0.0f, 0.0f);
    canvas.graph.PlotPoint(canvas.dc, 1.0f, 1.0f);
    EXPECT_EQ(canvas.graph.m_symbol, 9);
    ASSERT_EQ(canvas.OpsOf(plat::RecordedKind::Lines).size(), 1u);
    EXPECT_TRUE(canvas.OpsOf(plat::RecordedKind::Polygon).empty());
    EXPECT_EQ(canvas.dc.StateOf(*canvas.OpsOf(plat::RecordedKind::Lines)[0]).pen.width, 1);
}

// Pen widths and font heights are scaled from the settings: line width 2 gives 20, and font height
// 10 gives 250 on screen but 200 when printing, where the scale is 20. Escapements are in tenths
// of a degree.
TEST(DrawGraphTools, PenWidthsFontScaleAndTitleAngle)
{
    GraphCanvas screen;
    screen.graph.m_axisThickness = 1;
    screen.graph.m_lineWidth = 2;
    screen.graph.m_titleLogFont.height = 10;
    screen.graph.m_yTitleRotation = 0;
    screen.graph.CreateTools(screen.dc);
    EXPECT_EQ(screen.graph.m_framePen->width, 10);
    EXPECT_EQ(screen.graph.m_tickPen->width, 6);
    EXPECT_EQ(screen.graph.m_curvePen->width, 20);
    EXPECT_EQ(screen.graph.m_xTitleFont->height, 250);
    // On screen the Y title runs upward whatever the printer setting.
    EXPECT_EQ(screen.graph.m_yTitleFont->escapement, 900);
    EXPECT_EQ(screen.graph.m_xTitleFont->escapement, 0);
    // A font left empty is the device's default font.
    EXPECT_EQ(screen.graph.m_labelFont->height, 0);
    EXPECT_EQ(screen.dc.State().font, *screen.graph.m_labelFont);

    GraphCanvas printer;
    printer.graph.m_printing = 1;
    printer.graph.m_titleLogFont.height = 10;
    printer.graph.m_yTitleRotation = 0;
    printer.graph.CreateTools(printer.dc);
    EXPECT_EQ(printer.graph.m_fontScale, 20);
    EXPECT_EQ(printer.graph.m_xTitleFont->height, 200);
    // When printing, the rotation setting does count: 0 turns the Y title to 270 degrees, where
    // the screen had 90.
    EXPECT_EQ(printer.graph.m_yTitleFont->escapement, 2700);
    EXPECT_EQ(printer.graph.m_framePen->width, 100);
    EXPECT_EQ(printer.graph.m_gridPen->style, plat::PenStyle::Dot);
}

// Pen, brush and font must be those selected before the engine drew, and the engine's own tools
// must be gone afterwards.
TEST(DrawGraphTools, ReleasePutsTheCallersToolsBack)
{
    GraphCanvas canvas;
    const plat::DrawState before = canvas.dc.State();
    canvas.graph.m_gridStyle = 9;
    canvas.DrawAxes();
    // Grid style 9 makes no grid pen, so the release also has to cope with a tool that was never
    // created.
    EXPECT_FALSE(canvas.graph.m_gridPen.has_value());
    canvas.graph.ReleaseTools(canvas.dc);
    EXPECT_EQ(canvas.dc.State().pen, before.pen);
    EXPECT_EQ(canvas.dc.State().brush, before.brush);
    EXPECT_EQ(canvas.dc.State().font, before.font);
    EXPECT_FALSE(canvas.graph.m_framePen.has_value());
    EXPECT_FALSE(canvas.graph.m_textFont.has_value());
}

// The frame is one open polyline along the bottom, the left and the top. It starts and ends at x =
// 9500, so no stroke joins the two right corners.
TEST(DrawGraphTools, ClearPlotAreaLeavesTheRightSide)
{
    GraphCanvas canvas;
    canvas.graph.CreateTools(canvas.dc);
    canvas.dc.Clear();
    canvas.graph.ClearPlotArea(canvas.dc);
    const auto fills = canvas.OpsOf(plat::RecordedKind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    const auto lines = canvas.OpsOf(plat::RecordedKind::Lines);
    ASSERT_EQ(lines.size(), 1u);
    const auto frame = canvas.dc.LogicalPoints(*lines[0]);
    EXPECT_EQ(std::vector<plat::Point>(frame.begin(), frame.end()),
              (Points{{9500, 2000}, {2000, 2000}, {2000, 9500}, {9500, 9500}}));
}

// The colour value keeps red in its lowest byte, so 0x00102030 becomes red 0x30, green 0x20 and
// blue 0x10.
TEST(DrawGraphTools, BackgroundCoversTheLogicalSquare)
{
    GraphCanvas canvas;
    canvas.graph.m_backColor = 0x00102030;
    canvas.graph.CreateTools(canvas.dc);
    canvas.graph.DrawBackground(canvas.dc);
    const auto rects = canvas.OpsOf(plat::RecordedKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(canvas.dc.StateOf(*rects[0]).brush.colour, (plat::Rgb{0x30, 0x20, 0x10}));
    EXPECT_EQ(canvas.dc.State().backgroundMode, plat::BackgroundMode::Transparent);
}

}  // namespace
