/*
 * Checks the view's conversions between device, logical and data coordinates, and the small
 * queries that mouse handling builds on. The tests set ranges, technique or flags directly on the
 * view and document, then compare the returned values. The plot box spans 2000 to 9500, and the
 * technique decides whether X runs left to right or is reversed. Message boxes and the global view
 * count are covered as well.
 */
#include "platform/headless/HeadlessUi.h"
#include "tests/view/IzViewTestKit.h"

namespace {

class ViewMaps : public ViewTest {
protected:
    // Technique 6 under the default conventions runs its potential axis right to left; a
    // chronoamperometry time axis runs left to right.
    void UseTechnique(int technique)
    {
        doc->m_params.technique = technique;
        doc->m_dataParams.technique = technique;
    }
};

TEST_F(ViewMaps, InitialGeometryMapsBothWays)
{
    UseTechnique(4);
    ASSERT_EQ(view->IsXReversed(), 0);
    EXPECT_FLOAT_EQ(view->LogicalToDataX(2000), -0.1f);
    EXPECT_FLOAT_EQ(view->LogicalToDataX(9500), 0.1f);
    EXPECT_FLOAT_EQ(view->LogicalToDataX(5750), 0.0f);
    EXPECT_EQ(view->DataToLogicalX(0.0f), 5750);
    EXPECT_EQ(view->DataToLogicalY(1e-6f), 9500);
    // Beyond the box the map goes on linearly.
    EXPECT_FLOAT_EQ(view->LogicalToDataX(9500 + 7500), 0.3f);
}

TEST_F(ViewMaps, ReversedAxisMapsTheLeftEdgeToTheMaximum)
{
    UseTechnique(6);
    ASSERT_EQ(view->IsXReversed(), 1);
    EXPECT_FLOAT_EQ(view->LogicalToDataX(2000), 0.1f);
    EXPECT_EQ(view->DataToLogicalX(0.1f), 2000);
    EXPECT_EQ(view->DataToLogicalX(-0.1f), 9500);
}

TEST_F(ViewMaps, DataToLogicalTruncatesTowardTheStartEdge)
{
    UseTechnique(4);
    const float justInside = -0.1f + 0.2f * 0.5f / 7500.0f;  // half a logical unit from the left edge
    // The offset of 0.5 is cut to 0, leaving the left edge.
    EXPECT_EQ(view->DataToLogicalX(justInside), 2000);
    UseTechnique(6);  // reversed: toward the right edge
    // The offset is counted from the right edge, where the minimum lies: 9500 - 0 = 9500. Near the
    // maximum it is 7499.5, cut to 7499, which gives 2001 and not 2000.
    EXPECT_EQ(view->DataToLogicalX(justInside), 9500);
    EXPECT_EQ(view->DataToLogicalX(0.1f - 0.2f * 0.5f / 7500.0f), 2001);
}

TEST_F(ViewMaps, EmptyRangeDoesNotDivideByZero)
{
    // Both divisors become zero: the data range for one direction, the box width for the other.
    // The results fall back to the left edge and the range's minimum.
    view->m_xMin = view->m_xMax = 0.25f;
    view->m_plotRight = view->m_plotLeft;
    EXPECT_EQ(view->DataToLogicalX(1.0f), view->m_plotLeft);
    EXPECT_FLOAT_EQ(view->LogicalToDataX(5000), 0.25f);
}

TEST_F(ViewMaps, AxisStripsAreStrict)
{
    struct Case {
        int x, y, onX, onY;
    };
    // 1501 is in the strip and 1500 is not; 1999 is already out, so the strip ends short of the
    // box. The box corners, 2000 along X and 9500 along Y, are out too.
    const Case cases[] = {
        {5000, 1700, 1, 0}, {5000, 1501, 1, 0}, {5000, 1500, 0, 0}, {5000, 1999, 0, 0},
        {2000, 1700, 0, 0}, {1700, 5000, 0, 1}, {1999, 5000, 0, 0}, {1700, 9500, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view->HitTestAxes(c.x, c.y), (c.onX || c.onY) ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(view->m_onXAxis, c.onX);
        EXPECT_EQ(view->m_onYAxis, c.onY);
    }
}

TEST_F(ViewMaps, DevicePointsMapThroughTheLastPaintsMapping)
{
    // Device Y grows downward and logical Y upward, from an origin at 700: (700 - 350) / 700 of
    // 10000 is 5000.
    view->m_graphOrgX = 0;
    view->m_graphOrgY = 700;
    view->m_graphExtX = 1000;
    view->m_graphExtY = 700;
    EXPECT_EQ(view->DeviceToLogical({500, 350}), (plat::Point{5000, 5000}));
    // The second argument is the window's screen position, taken off first: (600, 450) becomes
    // (500, 350).
    EXPECT_EQ(view->ScreenToLogical({600, 450}, {100, 100}), (plat::Point{5000, 5000}));
}

TEST_F(ViewMaps, ToolPredicates)
{
    EXPECT_EQ(view->IsBaselineOrPointMode(), 0);
    // The flags add up from here on, so the order of the steps matters.
    doc->m_pickState[1] = 1;
    EXPECT_EQ(view->IsBaselineOrPointMode(), 1);
    EXPECT_EQ(view->IsSnapOrEditMode(), 1);
    EXPECT_EQ(view->IsZoomOrPickMode(), 0);
    g_graphOptionB = 1;
    EXPECT_EQ(view->IsZoomOrPickMode(), 1);
    doc->m_runStarted = 1;
    doc->m_plotReady = 0;
    EXPECT_EQ(view->IsRunFinishing(), 1);
    doc->m_displayMode = 2;
    EXPECT_EQ(view->IsParallelMode(), 1);
    EXPECT_EQ(view->IsOverlayMode(), 0);
    doc->m_dataParams.pointCount = 0;
    EXPECT_EQ(view->HasNoData(), 1);
}

TEST_F(ViewMaps, ViewMessagesBeepAndShowTheirText)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    view->ViewMessage(2);
    // Number 7 has no text, yet its box is still shown and beeps.
    view->ViewMessage(7);
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Reverse step does not exist.");
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
    EXPECT_EQ(TestUi().Messages()[1].text, "");
    EXPECT_EQ(TestUi().Beeps().size(), 2u);
}

TEST_F(ViewMaps, ViewCountFollowsConstructionAndDestruction)
{
    EXPECT_EQ(g_viewCount, 1);
    {
        // The fixture already holds one view, and leaving the scope destroys this second one.
        CIzView second(*doc);
        EXPECT_EQ(g_viewCount, 2);
    }
    EXPECT_EQ(g_viewCount, 1);
}

}  // namespace
