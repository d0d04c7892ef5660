// The line of Linear Baseline Correction dragged over a Gaussian peak on a sloped background, and
// single points dragged by Data Point Modifying, through the view's mouse handlers.

#include <cmath>
#include <utility>
#include <vector>

#include "app/ProcOptions.h"
#include "app/TechniqueIds.h"
#include "tests/view/MouseToolsKit.h"
#include "view/ViewFont.h"

namespace {

constexpr float kA = 1.0f;  // background a + b E
constexpr float kB = 0.5f;

// Height 2 at 0.5 V with a standard deviation of 0.05 V. At 0.1 V and 0.9 V the distance is eight
// deviations, where the peak is about 2.5e-14, so the ends of a baseline there rest on pure
// background.
float Peak(float e)
{
    return 2.0f * std::exp(-(e - 0.5f) * (e - 0.5f) / (2.0f * 0.05f * 0.05f));
}

// Builds a curve whose background is known exactly, so the expected result of a correction can be
// computed from Peak and a straight line. `before` keeps the display values as they were ahead of
// the drag; slope and intercept are filled in only by SetBackgroundThrough.
class DragTools : public MouseTools {
protected:
    // X from 0 to 1 V in 201 points; the view shows 0..1 by -1..4, so logical (2000 + 7500 E, ...).
    void SetPeakOnBackground(float a, float b)
    {
        std::vector<float> xs;
        std::vector<float> ys;
        // The step is 0.005 V, so a point's index is E / 0.005: point 100 is the top of the peak
        // at 0.5 V, and points 20 and 180 lie at 0.1 V and 0.9 V.
        for (int i = 0; i <= 200; ++i) {
            const float e = 0.005f * static_cast<float>(i);
            xs.push_back(e);
            ys.push_back(a + b * e + Peak(e));
        }
        SetDisplay(TechId::IT, 0, xs, ys);
        Ranges();
        // Taken after the display is set, because the tests compare with what the document holds
        // and not with the computed input.
        before = std::vector<float>(doc->m_yDisp.begin(), doc->m_yDisp.begin() + 201);
    }

    void Ranges()
    {
        view->m_xMin = 0.0f;
        view->m_xMax = 1.0f;
        view->m_yMin = -1.0f;
        view->m_yMax = 4.0f;
    }

    // A background through two logical points exactly as the view reads them back.
    void SetBackgroundThrough(plat::Point p, plat::Point q)
    {
        // This first call only puts the maps in place, so that the logical points can be read as
        // data. The second call below then lays the background through those readings, with b as
        // the rise over the run and a as y1 - b x1. Rounded values such as 0.1 V would leave a
        // small tilt after the correction.
        SetPeakOnBackground(kA, kB);  // the maps follow the technique's axis directions
        const float x1 = view->LogicalToDataX(p.x);
        const float x2 = view->LogicalToDataX(q.x);
        const float b = (view->LogicalToDataY(q.y) - view->LogicalToDataY(p.y)) / (x2 - x1);
        SetPeakOnBackground(view->LogicalToDataY(p.y) - b * x1, b);
        slope = b;
        intercept = view->LogicalToDataY(p.y) - b * x1;
    }

    float Y(int i) const { return doc->m_yDisp[static_cast<std::size_t>(i)]; }
    float X(int i) const { return doc->m_xDisp[static_cast<std::size_t>(i)]; }

    std::vector<float> before;
    float slope = 0.0f;
    float intercept = 0.0f;
};

// ---- Linear Baseline Correction ----

TEST_F(DragTools, LineBetweenTwoBackgroundPointsLeavesThePeakOnTheLevelAtTheFirstEnd)
{
    const plat::Point left{2000 + 750, 4000};   // about 0.1 V
    const plat::Point right{2000 + 6750, 6000};  // about 0.9 V
    // The background follows the very line that will be dragged, so subtracting the line's rise
    // must leave the peak on a flat level.
    SetBackgroundThrough(left, right);
    doc->m_pickState[0] = 1;
    doc->m_procOptions[ProcOption::LinearBaseline] = 0;
    Drag(left, right);
    // The correction takes slope * (e - x1) off each point between the ends. On the background
    // that leaves intercept + slope * x1, which is the line's own value at the end pressed first.
    const float x1 = view->LogicalToDataX(left.x);
    const float level = intercept + slope * x1;
    EXPECT_EQ(doc->m_pickState[0], 0);
    EXPECT_EQ(updates, 1);
    for (int i = 0; i <= 200; ++i) {
        SCOPED_TRACE(i);
        const float e = X(i);
        // The limits sit half a step below the ends, so that rounding cannot decide the branch:
        // point 19 at 0.095 V is below 0.0975 and stays unchanged, point 20 at 0.1 V is corrected.
        // At the other end point 179 falls between the ends and point 180 beyond them.
        if (e < 0.1f - 0.0025f) {
            ASSERT_EQ(Y(i), before[static_cast<std::size_t>(i)]) << "before the first end nothing changes";
        } else if (e < 0.9f - 0.0025f) {
            ASSERT_NEAR(Y(i), Peak(e) + level, 1e-6 * 4);
        } else {
            ASSERT_NEAR(Y(i), before[static_cast<std::size_t>(i)] - slope * (0.9f - x1), 1e-6 * 4)
                << "beyond the second end the slope goes on as a constant";
        }
    }
    // With the option at 0 just the display values change: the raw data, the title and the
    // processing flag must all stay as they were.
    EXPECT_FLOAT_EQ(doc->m_yRaw[100], before[100]) << "without override the raw data stay";
    EXPECT_EQ(doc->m_titleText, "");
    EXPECT_EQ(doc->m_params.procBaseline, 0);
}

TEST_F(DragTools, LineDrawnRightToLeftKeepsTheValueAtTheRightEnd)
{
    const plat::Point left{2000 + 750, 4000};
    const plat::Point right{2000 + 6750, 6000};
    SetBackgroundThrough(left, right);
    doc->m_pickState[0] = 1;
    Drag(right, left);
    // The right end is pressed first here, so it gives the level, and the points to its right are
    // the ones left alone.
    const float level = intercept + slope * view->LogicalToDataX(right.x);
    // Points 20 and 180 are the ends themselves, so the loop keeps one point inside them.
    for (int i = 21; i < 180; ++i) {
        ASSERT_NEAR(Y(i), Peak(X(i)) + level, 1e-6 * 4) << i;
    }
    EXPECT_NEAR(Y(200), before[200], 1e-6 * 4) << "the far side of the first end keeps its values";
}

// A level line has no slope, so its height is subtracted instead. The line runs from 3000 to 8000,
// yet points outside that stretch are lowered by the same amount.
TEST_F(DragTools, LevelLineSubtractsItsLevelFromTheWholeRangeAndOverrideReplacesTheRawData)
{
    SetPeakOnBackground(kA, kB);
    doc->m_pickState[0] = 1;
    doc->m_procOptions[ProcOption::LinearBaseline] = 1;
    Drag({3000, 4000}, {8000, 4000});
    const float level = view->LogicalToDataY(4000);
    for (int i = 0; i <= 200; ++i) {
        ASSERT_FLOAT_EQ(Y(i), before[static_cast<std::size_t>(i)] - level) << i;
        // With the override option the corrected values are written back to the raw data as well,
        // and the title and the flag record it.
        ASSERT_EQ(doc->m_yRaw[static_cast<std::size_t>(i)], Y(i)) << i;
    }
    EXPECT_EQ(doc->m_titleText, "Baseline Corr Unsaved");
    EXPECT_EQ(doc->m_params.procBaseline, 1);
}

// Two ends at the same x would make the slope a division by zero. The data stay as they are and no
// repaint is asked for, but the tool is still used up.
TEST_F(DragTools, LineOfEqualXChangesNothingButEndsTheMode)
{
    SetPeakOnBackground(kA, kB);
    doc->m_pickState[0] = 1;
    Drag({5000, 3000}, {5000, 7000});
    EXPECT_EQ(doc->m_pickState[0], 0);
    EXPECT_EQ(updates, 0);
    for (int i = 0; i <= 200; ++i) {
        ASSERT_EQ(Y(i), before[static_cast<std::size_t>(i)]) << i;
    }
}

// The line is drawn by inverting pixels, so a second drawing at the same place restores them. An
// even number of segments at the end means that no line is left on the picture.
TEST_F(DragTools, RubberLineIsErasedByDrawingItAgain)
{
    SetPeakOnBackground(kA, kB);
    doc->m_pickState[0] = 1;
    view->OnMouseMove(Device(3000, 4000));
    view->OnLButtonDown(Device(3000, 4000));
    view->OnMouseMove(Device(6000, 5000));
    view->OnMouseMove(Device(7000, 5000));
    view->OnLButtonUp(Device(7000, 5000));
    // Drawn at the first move, redrawn and drawn at the second, redrawn at the release.
    EXPECT_EQ(surface.InvertedSegments(), 4u);
}

TEST_F(DragTools, WithoutOverrideTheNextPreparationBringsTheCurveBack)
{
    std::vector<float> xs;
    std::vector<float> ys;
    for (int i = 0; i <= 200; ++i) {
        xs.push_back(0.005f * static_cast<float>(i));
        ys.push_back(kA + kB * xs.back() + Peak(xs.back()));
    }
    // This test needs data that PreparePlotData can build the display from again, so it loads
    // present data and not only display values.
    SetPresentData(TechId::IT, xs, ys);
    const std::vector<float> prepared(doc->m_yDisp.begin(), doc->m_yDisp.begin() + 201);
    view->m_graphOrgX = 0;
    view->m_graphOrgY = 10000;
    view->m_graphExtX = 10000;
    view->m_graphExtY = 10000;
    Ranges();
    doc->m_pickState[0] = 1;
    doc->m_procOptions[ProcOption::LinearBaseline] = 0;
    Drag({3000, 4000}, {8000, 6000});
    // Point 150 lies at 0.75 V, which is logical 7625 and so between the ends of the drag. The
    // check proves that the correction took place before the preparation undoes it.
    EXPECT_NE(doc->m_yDisp[150], prepared[150]);
    doc->PreparePlotData();
    for (int i = 0; i <= 200; ++i) {
        ASSERT_EQ(Y(i), prepared[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(doc->m_params.procBaseline, 0);
}

// ---- Data Point Modifying ----

TEST_F(DragTools, PointDraggedAboveTheBoxStopsAtItsTopEdgeAndTheModeStaysOn)
{
    SetPeakOnBackground(kA, kB);
    doc->m_pickState[1] = 1;
    doc->m_procOptions[ProcOption::PointModifying] = 0;
    const int x = view->DataToLogicalX(X(40));
    // The press is at height 5000 and not on the point: only x chooses the point, and the way from
    // press to release gives the shift. This one would carry the point past the top edge at 9500,
    // where it stops.
    Drag({x, 5000}, {x, 9900});
    EXPECT_EQ(view->m_dragIndex, 40);
    EXPECT_EQ(Y(40), view->LogicalToDataY(9500));
    EXPECT_EQ(doc->m_yRaw[40], before[40]) << "without override only the display changes";
    EXPECT_EQ(doc->m_params.procPointsModified, 0);
    // Unlike the baseline line, which ends its mode at the release, this tool stays on, so the
    // next drag below needs no new start.
    EXPECT_EQ(doc->m_pickState[1], 1);
    EXPECT_EQ(updates, 1);

    const int x2 = view->DataToLogicalX(X(120));
    // Read before the drag, because the drag changes Y(120). The expected height is then y2 -
    // 1000, from the way 5000 to 4000.
    const int y2 = view->DataToLogicalY(Y(120));
    Drag({x2, 5000}, {x2, 4000});
    EXPECT_EQ(view->m_dragIndex, 120);
    EXPECT_EQ(Y(120), view->LogicalToDataY(y2 - 1000)) << "the point moves by the drag, wherever it was pressed";
}

TEST_F(DragTools, PointDragDrawsTheCrossAndSetsThePixels)
{
    SetPeakOnBackground(kA, kB);
    doc->m_pickState[1] = 1;
    const int x = view->DataToLogicalX(X(60));
    view->OnLButtonDown(Device(x, 5000));
    view->OnMouseMove(Device(x, 6000));
    // Copied before the release, so that the pixel checks below compare with the place shown
    // during the drag.
    const plat::Point moved = view->m_points[0];
    EXPECT_EQ(moved.x, view->DataToLogicalX(X(60)));
    EXPECT_EQ(moved.y, view->DataToLogicalY(before[60]) + 1000);
    view->OnLButtonUp(Device(x, 6000));
    std::vector<std::pair<plat::Point, plat::Rgb>> pixels;
    // The pixels are looked for in the latest drawing, the one in which the point was redrawn.
    // Their order matters: wiping the old place after setting the new one could erase the point
    // when both fall together.
    const plat::RecordingDrawContext& dc = *surface.drawings.back();
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == plat::RecordedKind::Pixel) {
            pixels.emplace_back(dc.LogicalPoints(op)[0], op.colour);
        }
    }
    ASSERT_EQ(pixels.size(), 2u);
    EXPECT_EQ(pixels[0].first, (plat::Point{moved.x, view->DataToLogicalY(before[60])}));
    EXPECT_EQ(pixels[0].second, ViewColour(g_backgroundColor)) << "the old place is wiped";
    EXPECT_EQ(pixels[1].first, moved);
    EXPECT_EQ(pixels[1].second, ViewColour(g_curveColors[0]));
    EXPECT_EQ(view->m_crossHairShown, 1);
}

TEST_F(DragTools, HoverCrossIsTakenOverByTheDrag)
{
    SetPeakOnBackground(kA, kB);
    doc->m_pickState[1] = 1;
    const int x = view->DataToLogicalX(X(80));
    for (int move = 0; move < 3; ++move) {
        // The pointer is one unit beside the point and far from its height, so a cross at the
        // pointer would be told apart from one on the point.
        view->OnMouseMove(Device(x + 1, 3000));  // the snapping walk starts after two moves
    }
    ASSERT_EQ(view->m_crossHairShown, 1);
    const plat::Point cross{x, view->DataToLogicalY(before[80])};
    EXPECT_EQ(view->m_points[0], cross) << "the cross sits on the point, not the pointer";
    // Remembered so that the later count covers the lines of the drag alone, without those of the
    // hover.
    const std::size_t hoverLines = surface.InvertedSegments();
    view->OnLButtonDown(Device(x + 1, 3000));
    EXPECT_EQ(view->m_points[0], cross) << "the press leaves the cross where it is";
    view->OnMouseMove(Device(x + 1, 3500));
    // The hover cross drawn again to erase it, and the cross at the new place: two arms each.
    EXPECT_EQ(surface.InvertedSegments() - hoverLines, 4u);
    // The shift of 500 is the pointer's way from 3000 to 3500, added to the point's own height and
    // not to the pointer's.
    EXPECT_EQ(view->m_points[0], (plat::Point{x, cross.y + 500}));
}

TEST_F(DragTools, ImpedancePointInTheImaginaryBlockIsStoredNegativeWithOverride)
{
    std::vector<float> xs;
    std::vector<float> ys;
    for (int i = 0; i < 50; ++i) {
        // The display values are logarithms to base 10, from 1.0 to 1.98. Point 10 shows 1.2,
        // which stands for about 15.8; dragged upwards, it must be stored as a negative number of
        // larger size.
        xs.push_back(static_cast<float>(i) * 0.1f);
        ys.push_back(1.0f + 0.02f * static_cast<float>(i));
    }
    SetDisplay(TechId::IMP, 0, xs, ys);
    doc->m_pickState[1] = 1;
    doc->m_procOptions[ProcOption::PointModifying] = 1;
    doc->m_selectedSegment = 1;
    const int x = view->DataToLogicalX(xs[10]);
    Drag({x, 5000}, {x, 5300});
    const float shown = doc->m_yDisp[10];
    EXPECT_GT(shown, ys[10]);
    EXPECT_LT(doc->m_yRaw[10], 0.0f);
    // The tolerance grows with the value, because a small error in the logarithm becomes a
    // relative error once the power is taken.
    EXPECT_NEAR(doc->m_yRaw[10], -std::pow(10.0f, shown), 1e-4 * std::pow(10.0f, shown));
    EXPECT_EQ(doc->m_params.procPointsModified, 1);
}

}  // namespace
