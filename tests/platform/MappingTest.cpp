/*
 * Tests the conversion between logical and device coordinates and its rounding. Most tests build
 * the graph's mapping with GraphMapping and compare converted points with hand-computed ones; the
 * others move the origins or push the values to the limits of int. A coordinate is taken relative
 * to one origin, scaled by the ratio of the extents, rounded, and then added to the other origin.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "platform/Mapping.h"

namespace {

using plat::Mapping;
using plat::Point;

// The graph's mapping: a 10000 x 10000 logical square, y up, on a W x H pixel area.
Mapping GraphMapping(int width, int height)
{
    Mapping mapping;
    mapping.SetWindowExt({10000, 10000});
    mapping.SetViewportOrg({0, height});
    // The negative height turns the y axis over: logical 0 lands on device row height, and logical
    // 10000 on row 0.
    mapping.SetViewportExt({width, -height});
    return mapping;
}

// One conversion: the pixel area for GraphMapping, a logical point and the device point it must
// give.
struct MappingCase {
    int width, height;
    Point logical;
    Point device;
};

class GraphMappingTest : public testing::TestWithParam<MappingCase> {};

TEST_P(GraphMappingTest, LogicalToDevice)
{
    const MappingCase& c = GetParam();
    EXPECT_EQ(GraphMapping(c.width, c.height).LogicalToDevice(c.logical), c.device);
}

// Nothing is clipped. In the last case x is -500 * 640 / 10000 = -32, and y is 480 - 12000 * 480 /
// 10000 = -96.
INSTANTIATE_TEST_SUITE_P(
    Corners, GraphMappingTest,
    testing::Values(MappingCase{640, 480, {0, 0}, {0, 480}},         // bottom-left: one past the last row
                    MappingCase{640, 480, {10000, 10000}, {640, 0}},  // top-right
                    MappingCase{640, 480, {5000, 5000}, {320, 240}},
                    MappingCase{640, 480, {10000, 0}, {640, 480}},
                    MappingCase{640, 480, {-500, 12000}, {-32, -96}}));  // outside the square maps linearly

// The scaled offset is rounded before the origin is added. For {10, 10} on 500 x 500 the offsets
// are 0.5 and -0.5, which become 1 and -1, so y is 500 - 1 = 499.
INSTANTIATE_TEST_SUITE_P(
    Rounding, GraphMappingTest,
    testing::Values(MappingCase{640, 480, {7, 0}, {0, 480}},     // 0.448 px
                    MappingCase{640, 480, {8, 0}, {1, 480}},     // 0.512 px
                    MappingCase{640, 480, {78, 0}, {5, 480}},    // 4.992 px
                    MappingCase{500, 500, {10, 10}, {1, 499}},   // exact halves go away from the origin on both axes
                    MappingCase{500, 500, {-10, -10}, {-1, 501}},
                    MappingCase{500, 500, {30, 30}, {2, 498}},   // 1.5 px
                    MappingCase{640, 480, {9999, 9999}, {640, 0}},
                    MappingCase{640, 480, {9990, 9990}, {639, 0}}));

TEST(MappingTest, DeviceToLogicalRoundsToNearestUnit)
{
    const Mapping mapping = GraphMapping(640, 480);
    EXPECT_EQ(mapping.DeviceToLogical({0, 480}), (Point{0, 0}));
    EXPECT_EQ(mapping.DeviceToLogical({640, 0}), (Point{10000, 10000}));
    EXPECT_EQ(mapping.DeviceToLogical({1, 479}), (Point{16, 21}));  // 15.625 and 20.833
    EXPECT_EQ(mapping.DeviceToLogical({320, 240}), (Point{5000, 5000}));
}

TEST(MappingTest, EveryPixelSurvivesTheRoundTrip)
{
    // Logical units are finer than pixels here, so device -> logical -> device is exact.
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1023, 767}, std::pair{7, 3}}) {
        // Even at 1023 pixels one pixel spans about 9.8 units, so the half unit lost by rounding
        // is about 0.05 pixel and cannot move the result to a neighbour.
        const Mapping mapping = GraphMapping(width, height);
        // Starts and ends two pixels outside the area, so negative coordinates are covered as
        // well.
        for (int x = -2; x <= width + 2; ++x)
            ASSERT_EQ(mapping.LogicalToDevice(mapping.DeviceToLogical({x, 0})).x, x) << width;
        for (int y = -2; y <= height + 2; ++y)
            ASSERT_EQ(mapping.LogicalToDevice(mapping.DeviceToLogical({0, y})).y, y) << height;
    }
}

TEST(MappingTest, LogicalRoundTripStaysWithinHalfAPixel)
{
    const Mapping mapping = GraphMapping(640, 480);
    // The step of 7 lands on many different fractions of a pixel, and the range runs 100 units
    // past both ends of the square.
    for (int v = -100; v <= 10100; v += 7) {
        const Point back = mapping.DeviceToLogical(mapping.LogicalToDevice({v, v}));
        EXPECT_LE(std::abs(back.x - v), 8) << v;   // half a pixel is 7.8 units in x
        EXPECT_LE(std::abs(back.y - v), 11) << v;  // and 10.4 units in y
    }
}

TEST(MappingTest, OriginsShiftBothWays)
{
    // A panel mapping: viewport origin inside the window, window origin moved.
    Mapping mapping;
    // The window origin maps onto the viewport origin. For x = 10100 the offset is 10000, scaled
    // by 200 / 10000 to 200, plus 50 gives 250; y gives 300 - 100 = 200.
    mapping.SetWindowOrg({100, 200});
    mapping.SetWindowExt({10000, 10000});
    mapping.SetViewportOrg({50, 300});
    mapping.SetViewportExt({200, -100});
    EXPECT_EQ(mapping.LogicalToDevice({100, 200}), (Point{50, 300}));
    EXPECT_EQ(mapping.LogicalToDevice({10100, 10200}), (Point{250, 200}));
    EXPECT_EQ(mapping.DeviceToLogical({250, 200}), (Point{10100, 10200}));
}

TEST(MappingTest, LengthsKeepTheAxisDirection)
{
    const Mapping mapping = GraphMapping(2000, 1000);
    EXPECT_EQ(mapping.LogicalToDeviceX(10), 2);
    // Lengths leave the origins out; with the viewport origin added this would be 999 instead of
    // -1.
    EXPECT_EQ(mapping.LogicalToDeviceY(10), -1);
    EXPECT_EQ(mapping.DeviceToLogicalY(-1), 10);
}

TEST(MappingTest, RectanglesComeOutOrderedOnTheDevice)
{
    const Mapping mapping = GraphMapping(1000, 1000);
    // With y pointing up, 9500 is the upper edge and maps to 1000 - 950 = 50, while 2000 maps to
    // 800. The smaller device value therefore comes first.
    const plat::Rect device = mapping.LogicalToDeviceRect({2000, 9500, 9500, 2000});
    EXPECT_EQ(device, (plat::Rect{200, 50, 950, 800}));
}

TEST(MappingTest, ZeroExtentsAreRefusedAndChangeNothing)
{
    Mapping mapping = GraphMapping(640, 480);
    const Mapping before = mapping;
    // The window extent is the divisor for logical to device and the viewport extent for the way
    // back, so a zero on one axis is enough to refuse the pair.
    EXPECT_FALSE(mapping.SetWindowExt({0, 10000}));
    EXPECT_FALSE(mapping.SetViewportExt({640, 0}));
    EXPECT_EQ(mapping, before);
}

TEST(MappingTest, ExtremeValuesSaturateInsteadOfOverflowing)
{
    Mapping mapping;
    mapping.SetViewportExt({INT_MAX, INT_MIN});
    mapping.SetViewportOrg({INT_MAX, INT_MIN});
    // Results beyond int are clamped to its limits and do not wrap round. The negative y extent
    // sends a large positive y to INT_MIN.
    EXPECT_EQ(mapping.LogicalToDevice({INT_MAX, INT_MAX}), (Point{INT_MAX, INT_MIN}));
    EXPECT_EQ(mapping.LogicalToDevice({INT_MIN, INT_MIN}), (Point{INT_MIN, INT_MAX}));
    // The product is about 4.6e18, which needs 64-bit arithmetic before the result is clamped.
    EXPECT_EQ(plat::ScaleRounded(INT_MAX, INT_MAX, 1), INT_MAX);
}

}  // namespace
