/*
 * Checks the drawing context through RecordingDrawContext, which keeps each drawing call as an
 * entry that can be read back instead of painting it. A test describes a device with Screen,
 * usually sets the graph mapping, selects state and draws, then looks at the entries, their
 * logical and device points and the state they were drawn with. State set before a call belongs to
 * that entry, so the order of the calls is part of what is tested. The remaining tests cover what
 * the context answers without drawing: previous selections, saved state, pen widths, font metrics
 * and device queries.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/RecordingDrawContext.h"

namespace {

using plat::Point;
using plat::RecordedKind;
using plat::RecordingDrawContext;

// The caps not set here keep their defaults; the last test relies on such a device not being a
// printer.
plat::DeviceCaps Screen(int width, int height)
{
    plat::DeviceCaps caps;
    caps.widthPixels = width;
    caps.heightPixels = height;
    return caps;
}

// The graph's mapping on the whole device: 10000 x 10000 logical units, y up.
void UseGraphMapping(plat::DrawContext& dc)
{
    // The origin sits at the bottom edge and the negative height turns y upwards. On a 1000 x 1000
    // device, logical (1000, 9000) becomes x = 1000 * 1000 / 10000 = 100 and y = 1000 - 900 = 100.
    dc.SetWindowExt({10000, 10000});
    dc.SetViewportOrg({0, dc.Caps().heightPixels});
    dc.SetViewportExt({dc.Caps().widthPixels, -dc.Caps().heightPixels});
}

// The viewport width is also the device width, because the graph mapping covers the whole device.
struct PenWidthCase {
    int logicalWidth;
    int viewportWidth;
    int deviceWidth;
};

class DrawContextPenWidthTest : public testing::TestWithParam<PenWidthCase> {};

TEST_P(DrawContextPenWidthTest, LogicalWidthScalesWithTheXExtent)
{
    const PenWidthCase& c = GetParam();
    // The height stays at 500 in all cases, so a width scaled by the y extent would show: logical
    // 20 on 10000 pixels must give 20, while the y extent would give 1.
    RecordingDrawContext dc(Screen(c.viewportWidth, 500));
    UseGraphMapping(dc);
    dc.SelectPen({plat::PenStyle::Solid, c.logicalWidth, {}});
    EXPECT_EQ(dc.DevicePenWidth(), c.deviceWidth);
}

// The device width is logicalWidth * viewportWidth / 10000, rounded to the nearest pixel and at
// least 1. For example, 60 * 640 / 10000 = 3.84 gives 4.
INSTANTIATE_TEST_SUITE_P(Widths, DrawContextPenWidthTest,
                         testing::Values(PenWidthCase{0, 640, 1},     // cosmetic pen
                                         PenWidthCase{1, 640, 1},     // never thinner than a pixel
                                         PenWidthCase{10, 1000, 1},   // the frame pen of thickness 1
                                         PenWidthCase{10, 2000, 2},
                                         PenWidthCase{15, 1000, 2},   // 1.5 px rounds up
                                         PenWidthCase{60, 640, 4},    // 3.84 px
                                         PenWidthCase{100, 640, 6},   // 6.4 px
                                         PenWidthCase{20, 10000, 20}));

TEST(DrawContextTest, StyledPensWiderThanAPixelDrawSolid)
{
    RecordingDrawContext dc(Screen(1000, 1000));
    UseGraphMapping(dc);
    // Width 1 is a tenth of a pixel here and is raised to one pixel, so the dots stay. Width 30 is
    // three pixels, which turns a styled pen solid, but a Null pen must stay invisible at that
    // width.
    dc.SelectPen({plat::PenStyle::Dot, 1, {}});
    EXPECT_EQ(dc.DevicePenStyle(), plat::PenStyle::Dot);
    dc.SelectPen({plat::PenStyle::DashDotDot, 30, {}});
    EXPECT_EQ(dc.DevicePenStyle(), plat::PenStyle::Solid);
    dc.SelectPen({plat::PenStyle::Null, 30, {}});
    EXPECT_EQ(dc.DevicePenStyle(), plat::PenStyle::Null);
}

TEST(DrawContextTest, SelectingReturnsWhatWasSelectedBefore)
{
    RecordingDrawContext dc(Screen(100, 100));
    const plat::Pen red{plat::PenStyle::Dash, 5, {255, 0, 0}};
    const plat::Brush blue{plat::BrushStyle::Solid, {0, 0, 255}};
    plat::FontSpec arial;
    arial.faceName = "Arial";
    arial.height = -160;

    const plat::Pen oldPen = dc.SelectPen(red);
    // The first selection hands back the default. Selecting that again must return red, which
    // proves that red was really in effect; brush and font are checked the same way.
    EXPECT_EQ(oldPen, plat::Pen{});
    EXPECT_EQ(dc.SelectPen(oldPen), red);
    EXPECT_EQ(dc.SelectBrush(blue), plat::Brush{});
    EXPECT_EQ(dc.SelectBrush({plat::BrushStyle::Null, {}}), blue);
    EXPECT_EQ(dc.SelectFont(arial), plat::FontSpec{});
    EXPECT_EQ(dc.SelectFont({}), arial);
    EXPECT_EQ(dc.SetTextColour({1, 2, 3}), (plat::Rgb{0, 0, 0}));
    EXPECT_EQ(dc.SetBackgroundMode(plat::BackgroundMode::Transparent), plat::BackgroundMode::Opaque);
    EXPECT_EQ(dc.SetRasterOp(plat::RasterOp::Not), plat::RasterOp::Copy);
    EXPECT_EQ(dc.SetPolyFillMode(plat::PolyFillMode::Winding), plat::PolyFillMode::Alternate);
    const plat::TextAlign centreBaseline{plat::HorizontalAlign::Center, plat::VerticalAlign::Baseline};
    EXPECT_EQ(dc.SetTextAlign(centreBaseline), plat::TextAlign{});
}

TEST(DrawContextTest, RestoreBringsBackStateAndPosition)
{
    RecordingDrawContext dc(Screen(640, 480));
    dc.MoveTo({10, 20});
    const plat::DrawState before = dc.State();
    // The returned value is the number of states saved, so the first save gives 1. The one restore
    // below uses it up, and the second restore must report failure.
    EXPECT_EQ(dc.SaveState(), 1);
    UseGraphMapping(dc);
    dc.SelectPen({plat::PenStyle::Solid, 30, {0, 128, 0}});
    dc.SetRasterOp(plat::RasterOp::Not);
    dc.SetClipRect({0, 10000, 5000, 0});
    dc.MoveTo({500, 600});
    EXPECT_TRUE(dc.RestoreState());
    EXPECT_EQ(dc.State(), before);
    // The position is compared on its own, because DrawState equality alone would not show that
    // MoveTo was undone.
    EXPECT_EQ(dc.CurrentPosition(), (Point{10, 20}));
    EXPECT_FALSE(dc.RestoreState());
}

TEST(DrawContextTest, ZeroExtentIsRefused)
{
    RecordingDrawContext dc(Screen(640, 480));
    UseGraphMapping(dc);
    const plat::Mapping before = dc.GetMapping();
    // One zero component is enough to refuse the whole call, and the non-zero one must not be
    // taken over either. A zero window extent would mean a division by zero when points are
    // mapped.
    EXPECT_FALSE(dc.SetViewportExt({0, -480}));
    EXPECT_FALSE(dc.SetWindowExt({10000, 0}));
    EXPECT_EQ(dc.GetMapping(), before);
}

TEST(DrawContextTest, InvertingDrawingIsRecordedWithItsState)
{
    RecordingDrawContext dc(Screen(1000, 1000));
    UseGraphMapping(dc);
    const plat::RasterOp previous = dc.SetRasterOp(plat::RasterOp::Not);
    dc.MoveTo({1000, 1000});
    dc.LineTo({9000, 9000});
    // Changing the raster operation after the first line must not reach back into its entry, which
    // keeps Not.
    dc.SetRasterOp(previous);
    dc.MoveTo({1000, 9000});
    dc.LineTo({9000, 1000});

    ASSERT_EQ(dc.Ops().size(), 2u);
    EXPECT_EQ(dc.StateOf(dc.Ops()[0]).rasterOp, plat::RasterOp::Not);
    EXPECT_EQ(dc.StateOf(dc.Ops()[1]).rasterOp, plat::RasterOp::Copy);
    const auto device = dc.DevicePoints(dc.Ops()[0]);
    ASSERT_EQ(device.size(), 2u);
    EXPECT_EQ(device[0], (Point{100, 900}));
    EXPECT_EQ(device[1], (Point{900, 100}));
}

TEST(DrawContextTest, ConnectedLinesBecomeOneEntryUntilTheStateOrPenPositionBreaksThem)
{
    RecordingDrawContext dc(Screen(1000, 1000));
    UseGraphMapping(dc);
    dc.MoveTo({0, 0});
    for (int i = 1; i <= 1000; ++i)
        dc.LineTo({i * 10, (i % 7) * 100});
    // A new pen ends the first entry, which holds the MoveTo point and 1000 line ends, 1001 points
    // in all. Its last point is (10000, 600), since 1000 % 7 is 6, and the next entry has to
    // repeat it as its start.
    dc.SelectPen({plat::PenStyle::Solid, 20, {255, 0, 0}});
    dc.LineTo({0, 0});  // continues from the current position in the new pen
    dc.MoveTo({5, 5});
    dc.LineTo({6, 6});

    ASSERT_EQ(dc.Ops().size(), 3u);
    EXPECT_EQ(dc.Ops()[0].pointCount, 1001u);
    EXPECT_EQ(dc.LogicalPoints(dc.Ops()[0])[1000], (Point{10000, 600}));
    EXPECT_EQ(dc.DevicePoints(dc.Ops()[0])[1000], (Point{1000, 940}));
    const auto second = dc.LogicalPoints(dc.Ops()[1]);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], (Point{10000, 600}));
    EXPECT_EQ(dc.StateOf(dc.Ops()[1]).pen.width, 20);
    EXPECT_EQ(dc.LogicalPoints(dc.Ops()[2])[0], (Point{5, 5}));
    // Three entries share two states: the MoveTo before the last line breaks the polyline but
    // leaves the pen alone.
    EXPECT_EQ(dc.States().size(), 2u);  // one snapshot per state actually used
}

TEST(DrawContextTest, AMillionPointCurveIsOneEntry)
{
    RecordingDrawContext dc(Screen(1000, 1000));
    UseGraphMapping(dc);
    std::vector<Point> curve;
    curve.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        curve.push_back({i / 100, 5000 + (i % 2000) - 1000});
    dc.Polyline(curve);
    ASSERT_EQ(dc.Ops().size(), 1u);
    EXPECT_EQ(dc.Ops()[0].kind, RecordedKind::Polyline);
    EXPECT_EQ(dc.TotalPoints(), 1'000'000u);
    // The last point is logical (9999, 5999), since 999,999 % 2000 is 1999. That maps to (999.9,
    // 400.1) and rounds to (1000, 400), where cutting off the fraction would give 999 in x.
    EXPECT_EQ(dc.DevicePoints(dc.Ops()[0])[999'999], (Point{1000, 400}));
}

TEST(DrawContextTest, ShapesRecordOrderedDeviceCorners)
{
    RecordingDrawContext dc(Screen(1000, 1000));
    UseGraphMapping(dc);
    dc.Rectangle({2000, 9500, 9500, 2000});
    dc.Ellipse({100, 100, 300, 300});
    dc.Arc({100, 300, 300, 100}, {100, 200}, {100, 200});
    dc.FillRect({0, 0, 100, 100}, {plat::BrushStyle::Solid, {9, 9, 9}});
    dc.FillRect({0, 0, 100, 100}, {plat::BrushStyle::Null, {}});  // nothing to fill
    dc.SetPixel({5000, 5000}, {1, 2, 3});

    // Six calls leave five entries, because the Null brush adds none; the indices below count only
    // what was recorded.
    const auto& ops = dc.Ops();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, RecordedKind::Rectangle);
    EXPECT_EQ(dc.DevicePoints(ops[0])[0], (Point{200, 50}));
    EXPECT_EQ(dc.DevicePoints(ops[0])[1], (Point{950, 800}));
    EXPECT_EQ(dc.LogicalPoints(ops[0])[0], (Point{2000, 9500}));
    EXPECT_EQ(ops[2].kind, RecordedKind::Arc);
    // An arc stores the two corners of its box, then its start and end points. Index 2 is the
    // start, logical (100, 200), which lands on (10, 980).
    ASSERT_EQ(ops[2].pointCount, 4u);
    EXPECT_EQ(dc.DevicePoints(ops[2])[2], (Point{10, 980}));
    // The colour comes from the brush passed to FillRect, not from a selected one.
    EXPECT_EQ(ops[3].colour, (plat::Rgb{9, 9, 9}));
    EXPECT_EQ(ops[4].kind, RecordedKind::Pixel);
    EXPECT_EQ(ops[4].colour, (plat::Rgb{1, 2, 3}));
    EXPECT_EQ(dc.DevicePoints(ops[4])[0], (Point{500, 500}));
}

TEST(DrawContextTest, ClipRectangleStaysOnTheDeviceWhenTheMappingChanges)
{
    RecordingDrawContext dc(Screen(1000, 1000));
    UseGraphMapping(dc);
    dc.SetClipRect({2000, 9500, 9500, 2000});
    // Under the halved mapping the same logical rectangle would be {100, 525, 475, 900}. The clip
    // must keep the pixels it had when it was set.
    dc.SetViewportExt({500, -500});
    ASSERT_TRUE(dc.State().clipDevice.has_value());
    EXPECT_EQ(*dc.State().clipDevice, (plat::Rect{200, 50, 950, 800}));
    dc.ClearClip();
    EXPECT_FALSE(dc.State().clipDevice.has_value());
}

TEST(DrawContextTest, TextIsRecordedWithItsAlignmentAndColours)
{
    RecordingDrawContext dc(Screen(1000, 1000));
    UseGraphMapping(dc);
    // Alignment, background mode and colour have to be set before TextOut, since the entry refers
    // to the state at that moment. The recorded point is the one passed in, mapped but not shifted
    // for right or bottom alignment.
    dc.SetTextAlign({plat::HorizontalAlign::Right, plat::VerticalAlign::Bottom});
    dc.SetBackgroundMode(plat::BackgroundMode::Transparent);
    dc.SetTextColour({0, 0, 128});
    dc.TextOut({8000, 9500}, "E / V");
    ASSERT_EQ(dc.Ops().size(), 1u);
    const auto& op = dc.Ops()[0];
    EXPECT_EQ(op.kind, RecordedKind::Text);
    EXPECT_EQ(dc.Text(op), "E / V");
    EXPECT_EQ(dc.DevicePoints(op)[0], (Point{800, 50}));
    EXPECT_EQ(dc.StateOf(op).textAlign.horizontal, plat::HorizontalAlign::Right);
    EXPECT_EQ(dc.StateOf(op).backgroundMode, plat::BackgroundMode::Transparent);
    EXPECT_EQ(dc.StateOf(op).textColour, (plat::Rgb{0, 0, 128}));
}

struct FontCase {
    const char* what;
    int height, width;
    plat::TextMetrics metrics;
};

TEST(DrawContextTest, FontModelOnAOneToOneMapping)
{
    // The sign of the height makes no difference in this font model: 20 and -20 give equal
    // metrics. A given width replaces only the two character widths, 10 and 20 becoming 7 and 14,
    // and height 0 falls back to 16 pixels.
    const std::array cases{
        FontCase{"cell height", 20, 0, {20, 16, 4, 0, 2, 10, 20}},
        FontCase{"character height", -20, 0, {20, 16, 4, 0, 2, 10, 20}},
        FontCase{"given width", 20, 7, {20, 16, 4, 0, 2, 7, 14}},
        FontCase{"device default", 0, 0, {16, 13, 3, 0, 1, 8, 16}},
    };
    // No mapping is set, so logical units are pixels and the metrics can be read directly.
    RecordingDrawContext dc(Screen(640, 480));
    for (const FontCase& c : cases) {
        plat::FontSpec font;
        font.height = c.height;
        font.width = c.width;
        dc.SelectFont(font);
        EXPECT_EQ(dc.GetTextMetrics(), c.metrics) << c.what;
    }
}

TEST(DrawContextTest, FontIsRealisedInPixelsAndMeasuredInLogicalUnits)
{
    RecordingDrawContext dc(Screen(1000, 500));
    UseGraphMapping(dc);
    plat::FontSpec font;
    // One pixel is 10000 / 500 = 20 logical units high but only 10 wide. The ascent of 16 pixels
    // is thus reported as 320, and the leading of 2 as 40.
    font.height = 400;  // 20 pixels on this device
    font.escapement = 2700;
    font.weight = 700;
    dc.SelectFont(font);
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    EXPECT_EQ(metrics.height, 400);
    EXPECT_EQ(metrics.ascent, 320);
    EXPECT_EQ(metrics.externalLeading, 40);
    EXPECT_EQ(metrics.averageCharWidth, 100);  // 10 pixels, 10 logical units each in x
    // Six characters of 100 units each. The escapement does not turn the extent and the weight
    // does not widen it.
    EXPECT_EQ(dc.GetTextExtent("1.5e-6"), (plat::Size{600, 400}));
    // The literal is split because a hex escape takes in all hex digits that follow, so the A
    // would become part of it. The three bytes count as two characters.
    EXPECT_EQ(dc.GetTextExtent("\xC2\xB5" "A"), (plat::Size{200, 400}));  // "µA": two characters
    // Empty text has no width but keeps the line height.
    EXPECT_EQ(dc.GetTextExtent(""), (plat::Size{0, 400}));
}

TEST(DrawContextTest, BitmapsRecordTheirDevicePlaceAndPixels)
{
    RecordingDrawContext dc(Screen(1000, 1000));
    UseGraphMapping(dc);
    plat::RgbImage image(4, 3, {10, 20, 30});
    image.SetPixel(3, 2, {255, 0, 0});
    dc.BitBlt({1000, 9000}, image);
    // The source rectangle is cut from {2, 1, 10, 3} to columns 2 and 3 and rows 1 and 2, a 2 x 2
    // part. Its pixel (1, 1) is the image's (3, 2), the red one set above.
    dc.StretchBlt({0, 10000, 10000, 0}, image, {2, 1, 10, 3});  // source cut to the picture
    dc.StretchBlt({0, 10000, 10000, 0}, image, {5, 5, 9, 9});   // nothing of the picture
    dc.BitBlt({0, 0}, plat::RgbImage());

    // The source outside the picture and the empty image leave no entry, so only two of the four
    // calls count.
    ASSERT_EQ(dc.Ops().size(), 2u);
    const auto blit = dc.DevicePoints(dc.Ops()[0]);
    EXPECT_EQ(blit[0], (Point{100, 100}));
    // BitBlt maps only the position; the size stays 4 x 3 pixels whatever the mapping is.
    EXPECT_EQ(blit[1], (Point{104, 103}));
    EXPECT_EQ(dc.Image(dc.Ops()[0]), image);
    const plat::RgbImage& part = dc.Image(dc.Ops()[1]);
    EXPECT_EQ(part.Width(), 2);
    EXPECT_EQ(part.Height(), 2);
    EXPECT_EQ(part.Pixel(1, 1), (plat::Rgb{255, 0, 0}));
    // The target still covers the whole device although the source was cut.
    EXPECT_EQ(dc.DevicePoints(dc.Ops()[1])[1], (Point{1000, 1000}));
}

TEST(DrawContextTest, DeviceQueriesComeFromTheCaps)
{
    // The values are given by position, so they depend on the order of the fields in DeviceCaps;
    // the last one is what IsPrinting reports.
    plat::DeviceCaps printer{6600, 5100, 279, 216, 600, 600, true};
    RecordingDrawContext dc(printer);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.Caps().widthMillimetres, 279);
    EXPECT_EQ(dc.Caps().pixelsPerInchY, 600);
    EXPECT_FALSE(RecordingDrawContext(Screen(10, 10)).IsPrinting());
}

}  // namespace
