/*
 * Draws through plat::DrawContext onto an off-screen Qt canvas, takes the result as a picture and
 * compares single pixels or the bounding box of the ink with values worked out from the drawing
 * calls. The fixture fetches the Qt application before each test body makes its canvas. Where
 * glyph shapes depend on the font, the tests check bounds and proportions instead of exact pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/DrawContext.h"
#include "platform/qt/QtImageCanvas.h"
#include "tests/qt/QtTestApp.h"

namespace {

constexpr plat::Rgb kWhite{255, 255, 255};
constexpr plat::Rgb kBlack{0, 0, 0};
constexpr plat::Rgb kRed{255, 0, 0};

// Starts inside out, so the first inked pixel sets all four sides; a region without ink leaves
// right at -1, below left. Right and bottom are exclusive, so right - left is the width in pixels.
struct Box {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
};

// The bounding box of the pixels that are not white, inside the given region.
Box InkBox(const plat::RgbImage& picture, int left, int top, int right, int bottom)
{
    Box box;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!(picture.Pixel(x, y) == kWhite)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    return box;
}

// A negative height asks for the character size, a positive one for the whole cell. The escapement
// counts tenths of a degree, so 900 is a quarter turn.
plat::FontSpec Arial(int height, int escapement = 0, const std::string& face = "Arial")
{
    plat::FontSpec font;
    font.height = height;
    font.escapement = escapement;
    font.faceName = face;
    return font;
}

class QPainterContext : public testing::Test {
protected:
    void SetUp() override { TestQtApp(); }
};

TEST_F(QPainterContext, TestPatternIsDrawnPixelExact)
{
    plat::QtImageCanvas canvas(240, 200);
    plat::DrawContext& dc = canvas.Context();

    // A dashed one-pixel line: 18 pixels on, 6 off, the end point left out.
    dc.SelectPen({plat::PenStyle::Dash, 0, kBlack});
    dc.MoveTo({10, 10});
    dc.LineTo({70, 10});
    // A circle outlined in red, not filled.
    dc.SelectPen({plat::PenStyle::Solid, 0, kRed});
    dc.SelectBrush({plat::BrushStyle::Null, kWhite});
    // The right and bottom bounds are exclusive: columns 20 to 100 are covered, 81 pixels with the
    // centre at x 60, y 80, which is where the probes below come from.
    dc.Ellipse({20, 40, 101, 121});
    // Text turned a quarter counter-clockwise: it runs upwards from its reference point.
    dc.SetBackgroundMode(plat::BackgroundMode::Transparent);
    dc.SelectFont(Arial(-20, 900));
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Baseline});
    dc.TextOut({200, 180}, "IZLAB");
    const plat::RgbImage picture = canvas.Picture();

    for (int x = 10; x < 28; ++x)
        EXPECT_EQ(picture.Pixel(x, 10), kBlack) << x;
    for (int x = 28; x < 34; ++x)
        EXPECT_EQ(picture.Pixel(x, 10), kWhite) << x;
    EXPECT_EQ(picture.Pixel(34, 10), kBlack);
    // The dash pattern repeats every 24 pixels, so a third dash begins at x 58 and would reach x
    // 75. Pixel 70 is therefore white because the line stops before its end point, not because it
    // falls in a gap.
    EXPECT_EQ(picture.Pixel(70, 10), kWhite) << "the end point of LineTo is not drawn";

    EXPECT_EQ(picture.Pixel(60, 40), kRed) << "top of the circle";
    EXPECT_EQ(picture.Pixel(20, 80), kRed) << "left of the circle";
    EXPECT_EQ(picture.Pixel(60, 80), kWhite) << "inside stays unfilled";
    // This pixel lies 37 columns and 37 rows from the centre, about 52 pixels away, while the
    // radius is about 40.
    EXPECT_EQ(picture.Pixel(23, 43), kWhite) << "the corner of the bounds lies outside the circle";
    // The region starts below the dashed line at y 10 and ends left of the text, so only the
    // circle counts.
    const Box circle = InkBox(picture, 0, 30, 130, 130);
    EXPECT_EQ(circle.left, 20);
    EXPECT_EQ(circle.top, 40);
    EXPECT_EQ(circle.right, 101);
    EXPECT_EQ(circle.bottom, 121);

    const Box text = InkBox(picture, 150, 20, 240, 200);
    EXPECT_GT(text.bottom - text.top, 2 * (text.right - text.left)) << "rotated text is tall and narrow";
    EXPECT_LE(text.bottom, 181) << "it runs upwards from the reference point";
    EXPECT_LE(text.right, 201) << "the glyphs lie left of the baseline";
    EXPECT_GE(text.left, 200 - 20);
}

TEST_F(QPainterContext, InvertedLineDrawnTwiceRestoresEveryPixel)
{
    plat::QtImageCanvas canvas(160, 120);
    plat::DrawContext& dc = canvas.Context();
    dc.FillRect({0, 0, 80, 120}, {plat::BrushStyle::Solid, {30, 120, 200}});
    dc.SelectPen({plat::PenStyle::Solid, 0, kBlack});
    dc.MoveTo({0, 60});
    dc.LineTo({160, 60});
    const plat::RgbImage before = canvas.Picture();

    dc.SetRasterOp(plat::RasterOp::Not);
    // Figures may cross within one pass and flip a shared pixel back, but the second pass repeats
    // the same flips, so each pixel is inverted an even number of times. The probe at {150, 50}
    // lies on the vertical line alone, away from the diagonal and the rectangle.
    for (int pass = 0; pass < 2; ++pass) {
        dc.MoveTo({5, 5});
        dc.LineTo({150, 110});
        dc.LineTo({150, 20});
        dc.Rectangle({40, 30, 120, 90});
        if (pass == 0) {
            const plat::RgbImage inverted = canvas.Picture();
            EXPECT_NE(inverted, before);
            EXPECT_EQ(inverted.Pixel(150, 50), kBlack) << "white inverted is black";
        }
    }
    EXPECT_EQ(canvas.Picture(), before);
}

TEST_F(QPainterContext, FontsComeFromTheRealFaceWithLogicalUnits)
{
    plat::QtImageCanvas canvas(400, 200);
    plat::DrawContext& dc = canvas.Context();
    // Two logical units per pixel, y up.
    dc.SetWindowExt({800, 400});
    dc.SetViewportExt({400, -200});
    // Together with the negative extent this puts logical y 0 at pixel 200, the bottom edge, and
    // logical y 400 at pixel 0.
    dc.SetViewportOrg({0, 200});
    dc.SelectFont(Arial(-40));
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    EXPECT_GT(metrics.ascent, metrics.descent);
    // Metrics come back in logical units: the font is about 20 pixels high on the canvas, so a
    // height reported in pixels would fail here.
    EXPECT_GE(metrics.height, 40);
    EXPECT_LE(metrics.height, 52);
    const plat::Size wide = dc.GetTextExtent("Potential / V");
    dc.SelectFont(Arial(-40, 0, "Arial Narrow"));
    const plat::Size narrow = dc.GetTextExtent("Potential / V");
    // If both names resolved to the same face, the widths would be equal and this would fail.
    EXPECT_LT(narrow.cx, wide.cx * 9 / 10) << "Arial Narrow is the narrow face";
    plat::FontSpec cell = Arial(40);
    dc.SelectFont(cell);
    EXPECT_NEAR(dc.GetTextMetrics().height, 40, 2) << "a positive height is the cell height";
}

TEST_F(QPainterContext, OpaqueTextFillsItsBoxWithTheBackgroundColour)
{
    plat::QtImageCanvas canvas(200, 60);
    plat::DrawContext& dc = canvas.Context();
    dc.SelectFont(Arial(-16));
    dc.SetBackgroundColour({0, 255, 0});
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    // The background mode is left at its initial value, which has to be opaque for this test. The
    // ink box then measures the filled text cell, not the thin glyph.
    dc.TextOut({100, 10}, "i");
    const plat::Size extent = dc.GetTextExtent("i");
    const plat::RgbImage picture = canvas.Picture();
    const Box box = InkBox(picture, 0, 0, 200, 60);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.bottom - box.top, extent.cy);
    EXPECT_NEAR(box.right - box.left, extent.cx, 1);
    EXPECT_NEAR((box.left + box.right) / 2, 100, 1);
    EXPECT_EQ(picture.Pixel(box.left, box.top), (plat::Rgb{0, 255, 0}));
}

TEST_F(QPainterContext, WidePensScaleWithTheMapping)
{
    plat::QtImageCanvas canvas(100, 100);
    plat::DrawContext& dc = canvas.Context();
    dc.SetWindowExt({1000, 1000});
    dc.SetViewportExt({100, 100});
    dc.SelectPen({plat::PenStyle::Dash, 50, kBlack});  // 5 pixels, and drawn solid
    dc.MoveTo({100, 500});
    dc.LineTo({900, 500});
    const plat::RgbImage picture = canvas.Picture();
    const Box line = InkBox(picture, 0, 0, 100, 100);
    EXPECT_NEAR(line.bottom - line.top, 5, 1);
    // The line runs from pixel 10 to 90; the check stays 5 pixels clear of both ends, where the
    // shape of the cap matters, and a dash gap anywhere between would show as white.
    for (int x = 15; x < 85; ++x)
        EXPECT_EQ(picture.Pixel(x, 50), kBlack) << x;
}

}  // namespace
