/*
 * Checks the drawing of scan images: the palette lookup, number labels, the flat image with its
 * colour bar and cells, and the perspective box with its line profiles. The ImagePlot fixture sets
 * the ranges, makes the tools and clears the recording; a test then adjusts the engine's fields,
 * calls a drawing method and reads the recorded operations back. DrawImageFrame and DrawImageBox
 * also compute the geometry that later calls use, so the box must be drawn before Project3d or
 * DrawLine3d. Logical y grows upward, so a top is larger than a bottom.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "tests/view/GraphTestKit.h"

namespace {

// Splits a packed colour into the form that the recorder reports, so that both can be compared.
plat::Rgb ColourOf(ColorRef colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

// Looks a colour up in a fresh engine, so neither a previous lookup nor the state of the tested
// canvas can influence the expected value.
plat::Rgb ScaleColour(int palette, int index)
{
    CDrawGraph graph;
    graph.m_colorPalette = palette;
    graph.ScaleColor(index);
    return ColourOf(graph.m_scaleColor);
}

struct PaletteCase {
    int palette;
    int index;
    plat::Rgb colour;
};

// Valid indices run from 0 to 1279. Palette 0 shows the stepping: it is five ramps of 256, so
// index 300 is 44 into the second ramp and red has fallen to 255 - 44 = 211.
TEST(ImagePalette, IndicesOverAllSixPalettes)
{
    const std::vector<PaletteCase> cases{
        {0, 0, {255, 0, 0}},      {0, 256, {255, 255, 0}},    {0, 300, {211, 255, 0}},  {0, 700, {0, 255, 188}},
        {0, 900, {0, 123, 255}},  {0, 1100, {76, 0, 255}},    {0, 1279, {255, 0, 255}},
        {1, 0, {0, 135, 0}},      {1, 300, {0, 228, 0}},      {1, 500, {108, 255, 108}}, {1, 700, {201, 255, 150}},
        {1, 850, {245, 252, 150}}, {1, 900, {251, 243, 150}}, {1, 1100, {225, 195, 78}}, {1, 1279, {192, 150, 2}},
        {2, 0, {55, 55, 55}},     {2, 500, {133, 133, 133}},  {2, 1279, {255, 255, 255}},
        {3, 0, {110, 0, 0}},      {3, 464, {255, 0, 0}},      {3, 467, {255, 0, 0}},    {3, 900, {255, 136, 136}},
        {4, 300, {0, 203, 0}},    {4, 1279, {254, 255, 254}},
        {5, 500, {11, 11, 255}},  {5, 1100, {198, 198, 255}},
    };
    for (const PaletteCase& c : cases) {
        EXPECT_EQ(ScaleColour(c.palette, c.index), c.colour) << "palette " << c.palette << " index " << c.index;
    }
}

// A lookup that misses leaves m_scaleColor as it was. The indices are tried with a valid palette
// and the palettes with a valid index, so each check is exercised alone; 1280 and 6 are the first
// values past the end.
TEST(ImagePalette, IndexOrPaletteOutsideTheTableKeepsTheColour)
{
    CDrawGraph graph;
    graph.m_scaleColor = MakeColorRef(1, 2, 3);
    graph.m_colorPalette = 0;
    for (const int index : {-1, 1280, 5000}) {
        graph.ScaleColor(index);
        EXPECT_EQ(graph.m_scaleColor, MakeColorRef(1, 2, 3)) << index;
    }
    for (const int palette : {-1, 6}) {
        graph.m_colorPalette = palette;
        graph.ScaleColor(100);
        EXPECT_EQ(graph.m_scaleColor, MakeColorRef(1, 2, 3)) << palette;
    }
}

// The magnitude picks the format: 1000 is still written plainly while 1500 takes an exponent, and
// 0.003 is fixed while 1e-4 is not. Trimming must stop at the decimal point, or 250 would lose its
// own zero. At 150.7 no decimals are kept, so it rounds to 151.
TEST(ImageFormatValue, TrimsByTheSizeOfTheValue)
{
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, "0"},
        // Exponent form: trailing mantissa zeros, a bare point and the exponent's leading zeros go.
        {1.5e-5f, "1.5e-5"},
        {1e-4f, "1e-4"},
        {-2e-4f, "-2e-4"},
        {1500.0f, "1.5e+3"},
        {2.5e7f, "2.5e+7"},
        {1.234e-20f, "1.234e-20"},
        // Within 0.001 of the integer part.
        {2.0004f, "2"},
        {250.0f, "250"},
        {-3.0002f, "-3"},
        {1000.0f, "1000"},
        // Fixed decimals by magnitude, trailing zeros cut.
        {0.25f, "0.25"},
        {0.003f, "0.003"},
        {0.05f, "0.05"},
        {5.5f, "5.5"},
        {12.3f, "12.3"},
        {-0.75f, "-0.75"},
        {150.7f, "151"},
    };
    CDrawGraph graph;
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(graph.FormatValue(value), text) << value;
        // The text is also left in m_labelText, so both results must agree.
        EXPECT_EQ(graph.m_labelText, text);
    }
}

// Infinity and NaN have no mantissa or exponent to trim. Only a non-empty text is required; its
// spelling is left open.
TEST(ImageFormatValue, NonFiniteValuesDoNotUpsetTheTrimming)
{
    CDrawGraph graph;
    EXPECT_FALSE(graph.FormatValue(std::numeric_limits<float>::infinity()).empty());
    EXPECT_FALSE(graph.FormatValue(-std::numeric_limits<float>::infinity()).empty());
    EXPECT_FALSE(graph.FormatValue(std::numeric_limits<float>::quiet_NaN()).empty());
}

// An engine with tools on a square area of 1000 x 1000 pixels.
class ImagePlot : public testing::Test {
protected:
    // The ranges describe an image of 100 by 50 micrometres with values from 0 to 1. The size
    // parameters let a derived fixture choose another area shape.
    explicit ImagePlot(int width = 1000, int height = 1000) : canvas(width, height)
    {
        CDrawGraph& g = canvas.graph;
        g.m_xMin = 0.0f;
        g.m_xMax = 100.0f;
        g.m_yMin = 0.0f;
        g.m_yMax = 50.0f;
        g.m_zMin = 0.0f;
        g.m_zMax = 1.0f;
        g.CreateTools(canvas.dc);
        canvas.dc.Clear();
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const plat::RecordedOp* op : canvas.OpsOf(plat::RecordedKind::Text)) {
            texts.push_back(canvas.dc.Text(*op));
        }
        return texts;
    }

    // Needs the whole text to match, so "0 um" is not found inside "100 um".
    bool HasText(const std::string& text) const
    {
        for (const std::string& t : Texts()) {
            if (t == text) {
                return true;
            }
        }
        return false;
    }

    // Takes the first two points of an operation as opposite corners, so it suits rectangles only.
    // The corners are not sorted; callers use min and max where the drawing direction may differ.
    plat::Rect LogicalRect(const plat::RecordedOp& op) const
    {
        const auto points = canvas.dc.LogicalPoints(op);
        return {points[0].x, points[0].y, points[1].x, points[1].y};
    }

    GraphCanvas canvas;
};

// The bar's bands run upward from 2000 in index order. Each upper edge uses the same formula as
// the next lower edge, so rounding leaves no gap: band 37 goes from 2000 + 203 to 2000 + 208.
TEST_F(ImagePlot, FrameDrawsTheBarIn1280BandsInPaletteOrder)
{
    CDrawGraph& g = canvas.graph;
    g.m_colorPalette = 2;
    g.DrawImageFrame(canvas.dc);
    const auto bands = canvas.OpsOf(plat::RecordedKind::FillRect);
    ASSERT_EQ(bands.size(), 1280u);
    // Every 37th band is sampled, which spreads 35 checks over the bar.
    for (int s = 0; s < 1280; s += 37) {
        const plat::RecordedOp& band = *bands[static_cast<std::size_t>(s)];
        EXPECT_EQ(band.colour, ScaleColour(2, s)) << s;
        const auto corners = canvas.dc.LogicalPoints(band);
        EXPECT_EQ(corners[0].x, 1400);
        EXPECT_EQ(corners[1].x, 1700);
        EXPECT_EQ(std::min(corners[0].y, corners[1].y), 2000 + 7000 * s / 1275) << s;
        EXPECT_EQ(std::max(corners[0].y, corners[1].y), 2000 + 7000 * (s + 1) / 1275) << s;
    }
    // The red frame around the image area.
    const auto frames = canvas.OpsOf(plat::RecordedKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(canvas.dc.StateOf(*frames[0]).pen.colour, (plat::Rgb{255, 0, 0}));
    // The frame stands 15 units outside the image on each side, so the outermost cells do not
    // cover it.
    EXPECT_EQ(LogicalRect(*frames[0]), (plat::Rect{2000 - 15, g.m_plotTop + 15, 9000 + 15, g.m_plotBottom - 15}));
    // The text state is left for the caller's notes.
    EXPECT_EQ(canvas.dc.State().backgroundMode, plat::BackgroundMode::Opaque);
    EXPECT_EQ(canvas.dc.State().textColour, (plat::Rgb{0, 0, 0}));
}

// The aspect a is the Y range over the X range, and the longer side gets the full 7000 units. For
// a = 0.5 the height is 3500, hence 1750 either side of the centre; for a = 2 the width is 7000 /
// 2 = 3500.
TEST_F(ImagePlot, ImageAreaKeepsEqualMicrometresPerPixel)
{
    CDrawGraph& g = canvas.graph;
    // 100 x 50 um on a square area: a = 0.5, a wide image centred at 5500.
    g.DrawImageFrame(canvas.dc);
    EXPECT_EQ((plat::Rect{g.m_plotLeft, g.m_plotTop, g.m_plotRight, g.m_plotBottom}),
              (plat::Rect{2000, 5500 + 1750, 9000, 5500 - 1750}));
    // 100 x 200 um: a = 2, a tall image from the bottom.
    g.m_yMax = 200.0f;
    g.DrawImageFrame(canvas.dc);
    EXPECT_EQ((plat::Rect{g.m_plotLeft, g.m_plotTop, g.m_plotRight, g.m_plotBottom}),
              (plat::Rect{2000, 9000, 2000 + 3500, 2000}));
    // a = 1 exactly: the whole square.
    g.m_yMax = 100.0f;
    g.DrawImageFrame(canvas.dc);
    EXPECT_EQ((plat::Rect{g.m_plotLeft, g.m_plotTop, g.m_plotRight, g.m_plotBottom}),
              (plat::Rect{2000, 9000, 9000, 2000}));
}

// The bytes C2 B5 are the micro sign in UTF-8. With g_orientalWindows set, the labels use a plain
// "u" instead.
TEST_F(ImagePlot, ExtentLabelsNameMicrometres)
{
    canvas.graph.DrawImageFrame(canvas.dc);
    EXPECT_TRUE(HasText("0 \xC2\xB5m"));
    EXPECT_TRUE(HasText("100 \xC2\xB5m"));
    EXPECT_TRUE(HasText("50 \xC2\xB5m"));
    canvas.dc.Clear();
    g_orientalWindows = 1;
    canvas.graph.DrawImageFrame(canvas.dc);
    EXPECT_TRUE(HasText("100 um"));
    EXPECT_FALSE(HasText("100 \xC2\xB5m"));
}

// m_secmMode selects the quantity first. The current mode then matters in the rows with mode 0 and
// the impedance mode in those with mode 3, where the same value 1 becomes a logarithm, a phase or
// ohms.
TEST_F(ImagePlot, ScaleLabelsFollowTheKindOfSignal)
{
    struct Case {
        int secmMode;
        int currentMode;
        int impedanceMode;
        std::string top;  // the label of m_zMax = 1
    };
    const std::vector<Case> cases{
        {0, 0, 0, "1.00e+0 A"}, {0, 1, 0, "1 \xC2\xB5m"}, {1, 0, 0, "1.0000 V"},   {2, 0, 0, "1 \xC2\xB5m"},
        {3, 0, 0, "1.000e+0 Log Z"}, {3, 0, 1, "1.00 deg"}, {3, 0, 4, "1.000e+0 ohm"},
    };
    CDrawGraph& g = canvas.graph;
    for (const Case& c : cases) {
        canvas.dc.Clear();
        g.m_secmMode = c.secmMode;
        g.m_imageCurrentMode = c.currentMode;
        g.m_imageImpedanceMode = c.impedanceMode;
        g.DrawImageFrame(canvas.dc);
        // The five scale labels stand at x = 1200, left of the bar. Clearing before each frame
        // keeps the count to one set.
        EXPECT_EQ(canvas.TextsAtX(1200).size(), 5u) << c.top;
        EXPECT_TRUE(HasText(c.top)) << c.top;
    }
    // A current shown as another quantity has no labels.
    canvas.dc.Clear();
    g.m_secmMode = 0;
    g.m_imageCurrentMode = 2;
    g.DrawImageFrame(canvas.dc);
    EXPECT_TRUE(canvas.TextsAtX(1200).empty());
}

// A cell's pitch is 7000 / 10 = 700 units, so column 2 is offset by 1400 and row 3 by 2100. The
// drawn size of 781 exceeds the pitch, so neighbours overlap instead of showing gaps.
TEST_F(ImagePlot, CellsArePlacedByTheSignsOfTheScanLengths)
{
    CDrawGraph& g = canvas.graph;
    g.m_plotLeft = 2000;
    g.m_plotRight = 9000;
    g.m_plotBottom = 2000;
    g.m_plotTop = 9000;
    g.m_yMax = 10.0f;
    g.m_xMax = 10.0f;
    // 10 x 10 cells of 71 pixels, 11 logical units each: 781 units.
    g.DrawImageCell(canvas.dc, 2, 3, 0.5f);
    g.m_xMin = -10.0f;
    g.m_xMax = 0.0f;
    g.m_yMin = -10.0f;
    g.m_yMax = 0.0f;
    // Negative lengths reverse the scan: columns are now counted from the right edge and rows from
    // the bottom.
    g.m_imageXLength = -500.0f;
    g.m_imageYLength = -500.0f;
    g.DrawImageCell(canvas.dc, 2, 3, 0.5f);
    const auto cells = canvas.OpsOf(plat::RecordedKind::FillRect);
    ASSERT_EQ(cells.size(), 2u);
    const plat::Rect forward = LogicalRect(*cells[0]);
    EXPECT_EQ(std::min(forward.left, forward.right), 3400);
    EXPECT_EQ(std::max(forward.left, forward.right), 3400 + 781);
    EXPECT_EQ(std::max(forward.top, forward.bottom), 9000 - 2100);
    EXPECT_EQ(std::min(forward.top, forward.bottom), 9000 - 2100 - 781);
    const plat::Rect backward = LogicalRect(*cells[1]);
    EXPECT_EQ(std::max(backward.left, backward.right), 9000 - 1400);
    EXPECT_EQ(std::min(backward.left, backward.right), 9000 - 1400 - 781);
    EXPECT_EQ(std::min(backward.top, backward.bottom), 2000 + 2100);
    EXPECT_EQ(std::max(backward.top, backward.bottom), 2000 + 2100 + 781);
    // The value 0.5 lies in the middle of the 0 to 1 scale, so its index is 1280 / 2 = 640. No
    // palette is set in this test, so palette 1 is the engine's default.
    EXPECT_EQ(cells[0]->colour, ScaleColour(1, 640));
}

// The index must be held within 0 to 1279. A value of exactly 1 would otherwise scale to 1280,
// which the lookup ignores, and the cell would take the colour of the one before it.
TEST_F(ImagePlot, ValuesAtOrBeyondTheScaleTakeItsEndColours)
{
    CDrawGraph& g = canvas.graph;
    g.m_colorPalette = 0;
    g.m_xMax = 10.0f;
    g.m_yMax = 10.0f;
    for (const float value : {1.0f, 7.0f, 0.0f, -3.0f}) {
        g.DrawImageCell(canvas.dc, 0, 0, value);
    }
    const auto cells = canvas.OpsOf(plat::RecordedKind::FillRect);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->colour, (plat::Rgb{255, 0, 255}));
    EXPECT_EQ(cells[1]->colour, (plat::Rgb{255, 0, 255}));
    EXPECT_EQ(cells[2]->colour, (plat::Rgb{255, 0, 0}));
    EXPECT_EQ(cells[3]->colour, (plat::Rgb{255, 0, 0}));
}

// A range of 10 holds ten cells, but 0.5 or 0.9 holds no whole one, which leaves no cell size to
// divide by. Each axis is made too short in turn, so either one alone must stop the drawing.
TEST_F(ImagePlot, RangeSmallerThanOneScanStepDrawsNoCell)
{
    CDrawGraph& g = canvas.graph;
    g.m_xMax = 0.5f;
    g.m_yMax = 10.0f;
    g.DrawImageCell(canvas.dc, 0, 0, 0.5f);
    g.m_xMax = 10.0f;
    g.m_yMax = 0.9f;
    g.DrawImageCell(canvas.dc, 0, 0, 0.5f);
    EXPECT_TRUE(canvas.OpsOf(plat::RecordedKind::FillRect).empty());
}

TEST_F(ImagePlot, ProjectionMapsBoxCornersOntoTheFaces)
{
    CDrawGraph& g = canvas.graph;
    // The box is drawn first because it sets the positions of both faces. It sets the data limits
    // too, so the test's own limits have to come afterwards.
    g.DrawImageBox(canvas.dc);
    g.m_boxXMin = 0.0f;
    g.m_boxXMax = 10.0f;
    g.m_boxYMin = 0.0f;
    g.m_boxYMax = 20.0f;
    g.m_boxZMin = -1.0f;
    g.m_boxZMax = 1.0f;
    struct Corner {
        float x, y, z;
        plat::Point at;
    };
    // The largest Y lies on the front face, given by the m_plot fields, and the smallest on the
    // back face, given by the m_box fields. X runs from left to right and Z from bottom to top on
    // both.
    const std::vector<Corner> corners{
        {0.0f, 20.0f, -1.0f, {g.m_plotLeft, g.m_plotBottom}}, {10.0f, 20.0f, -1.0f, {g.m_plotRight, g.m_plotBottom}},
        {0.0f, 20.0f, 1.0f, {g.m_plotLeft, g.m_plotTop}},     {10.0f, 20.0f, 1.0f, {g.m_plotRight, g.m_plotTop}},
        {0.0f, 0.0f, -1.0f, {g.m_boxLeft, g.m_boxBottom}},    {10.0f, 0.0f, -1.0f, {g.m_boxRight, g.m_boxBottom}},
        {0.0f, 0.0f, 1.0f, {g.m_boxLeft, g.m_boxTop}},        {10.0f, 0.0f, 1.0f, {g.m_boxRight, g.m_boxTop}},
    };
    for (const Corner& c : corners) {
        g.Project3d(c.x, c.y, c.z);
        EXPECT_EQ((plat::Point{g.m_projectedX, g.m_projectedY}), c.at) << c.x << " " << c.y << " " << c.z;
    }
}

TEST_F(ImagePlot, BoxHas21TicksPerAxisAndTitlesByMode)
{
    CDrawGraph& g = canvas.graph;
    g.m_secmMode = 1;
    g.DrawImageBox(canvas.dc);
    // A square area: the front face is 5000 wide, the back one 4000, half of it to the right.
    EXPECT_EQ((plat::Rect{g.m_plotLeft, g.m_plotTop, g.m_plotRight, g.m_plotBottom}), (plat::Rect{2000, 7000, 7000, 2000}));
    // The back face is shifted by half the front width: 2000 + 2500 = 4500, and 4500 + 4000 =
    // 8500.
    EXPECT_EQ((plat::Rect{g.m_boxLeft, g.m_boxTop, g.m_boxRight, g.m_boxBottom}), (plat::Rect{4500, 8500, 8500, 4500}));
    // Ticks are told from the box edges by their pen, since both are recorded as Lines.
    int ticks = 0;
    for (const plat::RecordedOp* op : canvas.OpsOf(plat::RecordedKind::Lines)) {
        ticks += canvas.dc.StateOf(*op).pen == *g.m_tickPen ? 1 : 0;
    }
    EXPECT_EQ(ticks, 3 * 21);
    // Eleven labels for 21 ticks means that every other tick has one, starting with the first.
    EXPECT_EQ(canvas.TextsAtY(2000 - 200).size(), 11u);  // X labels
    EXPECT_TRUE(HasText("X / um"));
    EXPECT_TRUE(HasText("Y / um"));
    EXPECT_TRUE(HasText("Potential / V"));
    // Squared: 0..100 by 0..50 becomes 0..100 by 0..100.
    EXPECT_EQ(g.m_boxYMax, 100.0f);
    // Drawing the box also sets the symbol to 0, so that the profiles come out as lines.
    EXPECT_EQ(g.m_symbol, 0);
}

// Both lateral ranges are 100 wide, so making them equal changes nothing and the limits show the
// exchange alone. Kind 4 puts the Y range on the box's X axis and the X range, reversed, on its
// depth.
TEST_F(ImagePlot, PlotKindsExchangeTheBoxAxes)
{
    CDrawGraph& g = canvas.graph;
    g.m_yMin = -100.0f;
    g.m_yMax = 0.0f;
    g.m_zMin = 1.0f;
    g.m_zMax = 2.0f;
    g.m_plotKind = 4;
    g.DrawImageBox(canvas.dc);
    EXPECT_EQ((std::vector<float>{g.m_boxXMin, g.m_boxXMax, g.m_boxYMin, g.m_boxYMax}),
              (std::vector<float>{-100.0f, 0.0f, 100.0f, 0.0f}));
    EXPECT_TRUE(HasText("Y / um"));
    g.m_plotKind = 7;
    g.m_zReversed = 1;
    g.DrawImageBox(canvas.dc);
    // Kind 7 puts the value range on the depth axis and the Y range on the vertical one.
    EXPECT_EQ((std::vector<float>{g.m_boxYMin, g.m_boxYMax, g.m_boxZMin, g.m_boxZMax}),
              (std::vector<float>{1.0f, 2.0f, -100.0f, 0.0f}));
}

class TallImagePlot : public ImagePlot {
protected:
    TallImagePlot() : ImagePlot(400, 1000) {}
};

// Horizontal lengths grow by 1000 / 400 = 2.5 against the square area: the front width 5000
// becomes 12500, the shift 2500 becomes 6250 and the back width 4000 becomes 10000.
TEST_F(TallImagePlot, BoxOnAnAreaTallerThanWideUsesTheRealAspect)
{
    CDrawGraph& g = canvas.graph;
    g.DrawImageBox(canvas.dc);
    EXPECT_EQ(g.m_plotRight, 2000 + 12500);
    EXPECT_EQ(g.m_boxLeft, 2000 + 6250);
    EXPECT_EQ(g.m_boxRight, 2000 + 6250 + 10000);
}

// Asking for 600 points must still give 512, so that a long scan line cannot run past the limit.
TEST_F(ImagePlot, ScanLineProfilesFollowThePlotKindAndStopAt512Points)
{
    CDrawGraph& g = canvas.graph;
    g.DrawImageBox(canvas.dc);
    canvas.dc.Clear();
    for (std::size_t i = 0; i < g.m_lineValues.size(); ++i) {
        g.m_lineValues[i] = 0.5f;
    }
    g.m_plotKind = 2;
    g.DrawLine3d(canvas.dc, 0, 0, 600);
    auto lines = canvas.OpsOf(plat::RecordedKind::Lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(canvas.dc.LogicalPoints(*lines[0]).size(), 512u);
    // Neighbouring points are one micrometre apart in X, so the second is expected where the
    // projection puts x = 1 at the common value 0.5.
    g.Project3d(1.0f, 0.0f, 0.5f);
    EXPECT_EQ(canvas.dc.LogicalPoints(*lines[0])[1], (plat::Point{g.m_projectedX, g.m_projectedY}));

    // The pointers in lines refer to operations recorded before this clear, so the list is fetched
    // anew below. Plot kind 1 draws no profile for this line.
    canvas.dc.Clear();
    g.m_plotKind = 1;
    g.DrawLine3d(canvas.dc, 0, 0, 10);
    EXPECT_TRUE(canvas.OpsOf(plat::RecordedKind::Lines).empty());
}

}  // namespace
