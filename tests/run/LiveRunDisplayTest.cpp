// The live run display: the current axis that grows in 1-2-5 steps, folding, and pane geometry.

#include <cstdint>

#include <gtest/gtest.h>

#include "run/RunGlobals.h"
#include "run/RunWordBlock.h"
#include "tests/run/RunTestSupport.h"

namespace {

// Drives the engine's display routines directly against a draw context that records each stroke,
// so results are read back from the engine's word block, the graph's limits, the context's mapping
// and the recorded strokes. No run is started: a test stores points and ranges by hand, calls one
// routine and checks what it left behind. The graph's drawing tools must exist before anything is
// drawn, so the constructor makes them once the mapping is set, and the destructor releases them
// while the context is still alive.
class LiveRunDisplayTest : public RunEngineTest {
protected:
    LiveRunDisplayTest()
    {
        // The negative height turns the axis upward from device row 480: logical y 5000 lands at
        // 480 - 5000 * 480 / 10000 = 240.
        dc.SetWindowExt({10000, 10000});
        dc.SetViewportOrg({0, 480});
        dc.SetViewportExt({640, -480});
        engine->m_graph.CreateTools(dc);
    }
    ~LiveRunDisplayTest() override { engine->m_graph.ReleaseTools(dc); }
};

TEST_F(LiveRunDisplayTest, HalfRangeGrowsInOneTwoFiveSteps)
{
    struct Case {
        float current;
        float range;
    };
    // The sign is ignored, and a current exactly on a step takes the next one (1.0 gives 2.0). One
    // just under a step does too: 4.995e-9 gives 1e-8, not 5e-9.
    for (const Case& c : {Case{1.3e-6f, 2e-6f}, Case{2.4e-6f, 5e-6f}, Case{6e-6f, 1e-5f}, Case{-6e-6f, 1e-5f},
                          Case{1.0f, 2.0f}, Case{35.0f, 50.0f}, Case{4.995e-9f, 1e-8f}}) {
        EXPECT_FLOAT_EQ(CRunEngine::NextHalfRange(c.current), c.range) << c.current;
    }
}

TEST_F(LiveRunDisplayTest, RescaleOnlyBeyondThePresentHalfRange)
{
    engine->m_word.SetF(RunSlot::kHalfRange1, 1e-6f);
    // A current equal to the half range still fits, so the axis must stay exactly as it was.
    engine->RescaleCurrentAxis(dc, 1e-6f);
    EXPECT_EQ(engine->m_word.F(RunSlot::kHalfRange1), 1e-6f);

    engine->RescaleCurrentAxis(dc, 1e-6f * 1.00001f);
    EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kHalfRange1), 2e-6f);
    EXPECT_FLOAT_EQ(engine->m_graph.m_yMin, -2e-6f);
    EXPECT_FLOAT_EQ(engine->m_graph.m_yMax, 2e-6f);
    // The new ranges are kept for a later full redraw.
    EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kSavedRange1 + 3), 2e-6f);
}

TEST_F(LiveRunDisplayTest, RescaleReplotsTheStoredPoints)
{
    engine->m_word.SetF(RunSlot::kHalfRange1, 1e-6f);
    engine->m_graph.m_xMin = 0.0f;
    engine->m_graph.m_xMax = 1.0f;
    for (std::size_t k = 0; k < 3; ++k) {
        engine->m_xData[k] = 0.25f * static_cast<float>(k + 1);
        engine->m_yData[k] = 0.5e-6f * static_cast<float>(k + 1);
    }
    engine->m_pointCount = 3;
    // Drops what was recorded so far, so that the count below sees only the strokes of the
    // rescale.
    dc.Clear();
    engine->RescaleCurrentAxis(dc, 2.4e-6f);
    EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kHalfRange1), 5e-6f);
    std::size_t curvePoints = 0;
    for (const plat::RecordedOp& op : dc.Ops()) {
        // Strokes made with another pen must not enter the sum of curve points.
        if (op.kind == plat::RecordedKind::Lines && dc.StateOf(op).pen == *engine->m_graph.m_curvePen) {
            curvePoints += op.pointCount;
        }
    }
    EXPECT_EQ(curvePoints, 3u);
}

TEST_F(LiveRunDisplayTest, FrozenAxisFoldsValuesBackByWholeSpans)
{
    g_yFreezeDuringRun = 1;
    engine->m_word.SetF(RunSlot::kHalfRange1, 1e-6f);
    engine->RescaleCurrentAxis(dc, 5e-6f);
    EXPECT_EQ(engine->m_word.F(RunSlot::kHalfRange1), 1e-6f);

    // The span is 1 - (-1) = 2, so 2.5 - 2 = 0.5 and -3.5 + 2 * 2 = 0.5, while 0.25 is inside and
    // stays.
    engine->m_graph.m_yMin = -1.0f;
    engine->m_graph.m_yMax = 1.0f;
    EXPECT_FLOAT_EQ(engine->Fold(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(engine->Fold(-3.5f), 0.5f);
    EXPECT_FLOAT_EQ(engine->Fold(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(engine->m_word.F(RunSlot::kFoldSpan), 2.0f);
    // Far outside the axis the fold still ends inside it.
    const float folded = engine->Fold(1e9f);
    // Floats near 1e9 lie 64 apart, so subtracting a single span of 2 there changes nothing; only
    // the bounds are checked.
    EXPECT_GE(folded, -1.0f);
    EXPECT_LE(folded, 1.0f);
}

TEST_F(LiveRunDisplayTest, ChannelPanesSitSideBySide)
{
    engine->m_word.SetF(RunSlot::kSavedRange2 + 2, -3e-6f);
    engine->m_word.SetF(RunSlot::kSavedRange2 + 3, 3e-6f);
    engine->SelectChannel2Pane(dc);
    // On the 640 by 480 area this pane spans columns 352 to 640 and rows 456 up to 24.
    EXPECT_EQ(dc.GetMapping().ViewportOrg(), (plat::Point{352, 456}));
    EXPECT_EQ(dc.GetMapping().ViewportExt(), (plat::Size{288, -432}));
    EXPECT_EQ(engine->m_graph.m_deviceWidth, 288);
    EXPECT_EQ(engine->m_graph.m_deviceHeight, 432);
    EXPECT_EQ(engine->m_graph.m_yMax, 3e-6f);

    engine->SelectChannel1Pane(dc);
    // Selected right after the other pane, it still starts at column 32, so panes are placed from
    // the whole area and not inside the previous pane.
    EXPECT_EQ(dc.GetMapping().ViewportOrg(), (plat::Point{32, 456}));
}

TEST_F(LiveRunDisplayTest, StackedPanesByPaneCount)
{
    struct Case {
        std::int32_t panes;
        void (CRunEngine::*select)(plat::DrawContext&);
        plat::Point origin;
        plat::Size extent;
    };
    // The origin is a pane's bottom edge: two panes lie 240 rows apart (471, 231), three lie 160
    // apart (471, 311, 151). Half panes start 16 columns into their half, at 16 and 336. With one
    // pane, the second is sent upward from row 0, out of view.
    for (const Case& c : {Case{2, &CRunEngine::SelectFullPane0, {0, 471}, {640, -230}},
                          Case{2, &CRunEngine::SelectFullPane1, {0, 231}, {640, -230}},
                          Case{3, &CRunEngine::SelectFullPane1, {0, 311}, {640, -153}},
                          Case{3, &CRunEngine::SelectLeftPane2, {16, 151}, {288, -153}},
                          Case{3, &CRunEngine::SelectRightPane0, {336, 471}, {288, -153}},
                          Case{1, &CRunEngine::SelectFullPane1, {0, 0}, {640, -10000}}}) {
        engine->m_graphPanes = c.panes;
        (engine.get()->*c.select)(dc);
        EXPECT_EQ(dc.GetMapping().ViewportOrg(), c.origin) << c.panes;
        EXPECT_EQ(dc.GetMapping().ViewportExt(), c.extent) << c.panes;
    }
}

TEST_F(LiveRunDisplayTest, OnePaneKeepsTheWholeAreaAndPanesTakeTheirOwnYRange)
{
    engine->m_graphPanes = 1;
    engine->SelectFullPane0(dc);
    EXPECT_EQ(dc.GetMapping().ViewportOrg(), (plat::Point{0, 480}));
    EXPECT_EQ(dc.GetMapping().ViewportExt(), (plat::Size{640, -480}));

    engine->m_graphPanes = 2;
    // Entry 4 is the one the right half of pane 1 reads; uneven limits would show a swapped
    // minimum and maximum.
    engine->m_word.SetF(RunSlot::kPaneYMin + 4, -7.0f);
    engine->m_word.SetF(RunSlot::kPaneYMax + 4, 9.0f);
    engine->SelectRightPane1(dc);
    EXPECT_EQ(engine->m_graph.m_yMin, -7.0f);
    EXPECT_EQ(engine->m_graph.m_yMax, 9.0f);
}

TEST_F(LiveRunDisplayTest, RepaintRequestRedrawsAxesAndStoredPoints)
{
    // The redraw must take the request back, or it would stay pending.
    g_runRedrawRequest = 1;
    engine->m_graph.m_xMin = 0.0f;
    engine->m_graph.m_xMax = 1.0f;
    engine->m_xData[0] = 0.2f;
    engine->m_yData[0] = 0.0f;
    engine->m_xData[1] = 0.4f;
    engine->m_yData[1] = 0.0f;
    engine->m_pointCount = 2;
    dc.Clear();
    engine->RedrawLivePlot(dc);
    EXPECT_EQ(g_runRedrawRequest, 0);
    EXPECT_FALSE(dc.Ops().empty());
}

}  // namespace
