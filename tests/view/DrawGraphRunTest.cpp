#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/view/GraphTestKit.h"
#include "view/GraphGlobals.h"

namespace {

struct Curve {
    std::vector<float> x;
    std::vector<float> y;
};

// A noisy cyclic scan that leaves the ranges now and then, with runs of repeated positions.
Curve NoisyScan(std::size_t count)
{
    Curve curve;
    std::uint32_t seed = 7;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float jitter = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
        const float phase = static_cast<float>(i % 2000) / 1000.0f;
        curve.x.push_back(phase < 1.0f ? phase : 2.0f - phase);
        curve.y.push_back(1e-6f * (std::sin(phase * 6.0f) + 0.4f * jitter) * (i % 997 == 0 ? 3.0f : 1.0f));
    }
    return curve;
}

// Points far outside the ranges, in turn above and below: each segment crosses the whole box.
Curve Zigzag(std::size_t count)
{
    Curve curve;
    for (std::size_t i = 0; i < count; ++i) {
        curve.x.push_back(static_cast<float>(i) / static_cast<float>(count));
        curve.y.push_back((i % 2 == 0 ? 5e-6f : -4e-6f) * (i % 7 == 0 ? 0.1f : 1.0f));
    }
    return curve;
}

// A wave three times the height of the box whose x runs past both ends of the range: the curve
// leaves the box and comes back through every edge, with long stretches wholly beyond one edge.
Curve Excursions(std::size_t count)
{
    Curve curve;
    for (std::size_t i = 0; i < count; ++i) {
        const float phase = static_cast<float>(i % 20000) / 10000.0f;
        curve.x.push_back(-0.3f + 1.6f * (phase < 1.0f ? phase : 2.0f - phase));
        curve.y.push_back(3.6e-6f * std::sin(static_cast<float>(i) * 7e-4f));
    }
    return curve;
}

void Prepare(GraphCanvas& canvas, int xReversed, int yReversed)
{
    canvas.graph.m_xMin = 0.0f;
    canvas.graph.m_xMax = 1.0f;
    canvas.graph.m_yMin = -1.2e-6f;
    canvas.graph.m_yMax = 1.2e-6f;
    canvas.graph.m_xReversed = xReversed;
    canvas.graph.m_yReversed = yReversed;
    canvas.graph.CreateTools(canvas.dc);
    canvas.graph.SelectCurvePen(canvas.dc);
    canvas.graph.SelectSymbol(canvas.dc);
}

std::vector<plat::Point> AllPoints(const plat::RecordingDrawContext& dc)
{
    std::vector<plat::Point> points;
    for (const plat::RecordedOp& op : dc.Ops()) {
        const auto run = dc.LogicalPoints(op);
        points.insert(points.end(), run.begin(), run.end());
        points.push_back({-1, -1});  // op boundary: a pen lift shows
    }
    return points;
}

TEST(DrawGraphRun, SamePictureAsPointByPoint)
{
    for (const Curve& curve : {NoisyScan(50'000), Zigzag(300'000), Excursions(200'000)})
    for (const int reversed : {0, 1}) {
        GraphCanvas single(1920, 1080);
        GraphCanvas run(1920, 1080);
        Prepare(single, reversed, 1 - reversed);
        Prepare(run, reversed, 1 - reversed);
        for (std::size_t i = 10; i < curve.x.size(); ++i) {
            single.graph.PlotPoint(single.dc, curve.x[i], curve.y[i]);
        }
        ASSERT_TRUE(run.graph.CanPlotLineRun());
        run.graph.PlotLineRun(run.dc, curve.x.data(), curve.y.data(), 10, static_cast<std::int64_t>(curve.x.size()));
        EXPECT_EQ(AllPoints(single.dc), AllPoints(run.dc)) << reversed;
        EXPECT_EQ(single.graph.m_penUp, run.graph.m_penUp);
        EXPECT_EQ(single.graph.m_lastOutside, run.graph.m_lastOutside);
    }
}

TEST(DrawGraphRun, OnlyForPlainLines)
{
    GraphCanvas canvas;
    EXPECT_TRUE(canvas.graph.CanPlotLineRun());
    canvas.graph.m_symbol = 3;
    EXPECT_FALSE(canvas.graph.CanPlotLineRun());
    canvas.graph.m_symbol = 0;
    canvas.graph.m_fourierData = 1;
    EXPECT_FALSE(canvas.graph.CanPlotLineRun());
    canvas.graph.m_fourierData = 0;
    g_pointDrawMode = 2;
    EXPECT_FALSE(canvas.graph.CanPlotLineRun());
}

}  // namespace
