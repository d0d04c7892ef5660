#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/PolylineBatcher.h"
#include "platform/RecordingDrawContext.h"
#include "platform/qt/QtImageCanvas.h"
#include "tests/qt/QtTestApp.h"
#include "view/DrawGraph.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Polylines = std::vector<std::vector<plat::Point>>;

struct Curve {
    std::vector<float> x;
    std::vector<float> y;
};

// A curve of count points from a function of the index and a pseudo-random jitter in [-0.5, 0.5).
Curve MakeCurve(std::size_t count, const std::function<void(std::size_t, float, float&, float&)>& point)
{
    Curve curve;
    curve.x.resize(count);
    curve.y.resize(count);
    std::uint32_t seed = 11;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        point(i, static_cast<float>(seed >> 8) / 16777216.0f - 0.5f, curve.x[i], curve.y[i]);
    }
    return curve;
}

// A noisy cyclic scan, many samples per pixel column, leaving the ranges now and then.
void NoisyScan(std::size_t i, float jitter, float& x, float& y)
{
    const float phase = static_cast<float>(i % 200000) / 100000.0f;
    x = phase < 1.0f ? phase : 2.0f - phase;
    y = 1e-6f * (std::sin(phase * 6.0f) + 0.3f * jitter) * (i % 4999 == 0 ? 3.0f : 1.0f);
}

// x from 0 to 1 and y from -1.2e-6 to 1.2e-6 in a 1920 x 1080 picture.
void SetUpGraph(CDrawGraph& graph, plat::DrawContext& dc, int xReversed, int yReversed)
{
    graph.m_deviceWidth = kWidth;
    graph.m_deviceHeight = kHeight;
    graph.m_xMin = 0.0f;
    graph.m_xMax = 1.0f;
    graph.m_yMin = -1.2e-6f;
    graph.m_yMax = 1.2e-6f;
    graph.m_xReversed = xReversed;
    graph.m_yReversed = yReversed;
    graph.CreateTools(dc);
    graph.SelectCurvePen(dc);
    graph.SelectSymbol(dc);
}

// The engine's mapping (a logical square of 10000 units, y up) on a Qt image.
class GraphImage {
public:
    GraphImage(int xReversed, int yReversed) : canvas(kWidth, kHeight)
    {
        plat::DrawContext& dc = canvas.Context();
        dc.SetWindowExt({10000, 10000});
        dc.SetViewportOrg({0, kHeight});
        dc.SetViewportExt({kWidth, -kHeight});
        SetUpGraph(graph, dc, xReversed, yReversed);
    }

    plat::QtImageCanvas canvas;
    CDrawGraph graph;
};

// The engine's mapping on a context whose lines go through a polyline batcher, as the QPainter
// context's do, recording the polylines the batcher hands on: an exact account of what the
// device is asked to draw.
class PolylineGraph {
public:
    class Context : public plat::RecordingDrawContext {
    public:
        Context() : RecordingDrawContext(Caps()) {}
        bool BatchesColumnRuns() const override { return true; }
        Polylines Drawn()
        {
            batcher_.Flush();
            return drawn_;
        }

    protected:
        void DoMoveTo(plat::Point to) override { batcher_.MoveTo(LogicalToDevice(to)); }
        void DoLineTo(plat::Point, plat::Point to) override { batcher_.LineTo(LogicalToDevice(to)); }

    private:
        static plat::DeviceCaps Caps()
        {
            plat::DeviceCaps caps;
            caps.widthPixels = kWidth;
            caps.heightPixels = kHeight;
            return caps;
        }

        Polylines drawn_;
        plat::PolylineBatcher batcher_{
            [this](std::span<const plat::Point> line) { drawn_.emplace_back(line.begin(), line.end()); }};
    };

    PolylineGraph(int xReversed, int yReversed)
    {
        dc.SetWindowExt({10000, 10000});
        dc.SetViewportOrg({0, kHeight});
        dc.SetViewportExt({kWidth, -kHeight});
        SetUpGraph(graph, dc, xReversed, yReversed);
    }

    Context dc;
    CDrawGraph graph;
};

std::string FirstDifference(const plat::RgbImage& a, const plat::RgbImage& b)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!(a.Pixel(x, y) == b.Pixel(x, y)))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

struct Case {
    const char* name;
    std::size_t count;
    std::function<void(std::size_t, float, float&, float&)> point;
    int xReversed = 0;
    int yReversed = 1;
    std::size_t from = 0;
    int penUp = 1;  // the engine's pen state before the curve
};

std::string FirstDifference(const Polylines& a, const Polylines& b)
{
    for (std::size_t line = 0; line < std::max(a.size(), b.size()); ++line) {
        if (line >= a.size() || line >= b.size())
            return "polyline " + std::to_string(line) + " missing";
        for (std::size_t i = 0; i < std::max(a[line].size(), b[line].size()); ++i)
            if (i >= a[line].size() || i >= b[line].size() || !(a[line][i] == b[line][i]))
                return "polyline " + std::to_string(line) + " point " + std::to_string(i);
    }
    return "";
}

// The curve point by point through PlotPoint on one graph and through PlotLineRun on the other;
// the pen positions and states after the curve must agree. The pen starts in the middle of the
// plot, so a curve continued without a pen lift joins it.
void DrawBoth(const Case& test, CDrawGraph& single, plat::DrawContext& singleDc, CDrawGraph& run,
              plat::DrawContext& runDc)
{
    const Curve curve = MakeCurve(test.count, test.point);
    for (plat::DrawContext* dc : {&singleDc, &runDc})
        dc->MoveTo({5000, 5000});
    single.m_penUp = run.m_penUp = test.penUp;
    for (std::size_t i = test.from; i < curve.x.size(); ++i)
        single.PlotPoint(singleDc, curve.x[i], curve.y[i]);
    run.PlotLineRun(runDc, curve.x.data(), curve.y.data(), static_cast<std::int64_t>(test.from),
                    static_cast<std::int64_t>(curve.x.size()));
    EXPECT_EQ(runDc.CurrentPosition(), singleDc.CurrentPosition()) << test.name;
    EXPECT_EQ(run.m_penUp, single.m_penUp) << test.name;
}

// What the device is asked to draw: exactly the polylines of point-by-point drawing.
void ExpectSamePolylines(const Case& test)
{
    PolylineGraph single(test.xReversed, test.yReversed);
    PolylineGraph run(test.xReversed, test.yReversed);
    DrawBoth(test, single.graph, single.dc, run.graph, run.dc);
    EXPECT_EQ(FirstDifference(single.dc.Drawn(), run.dc.Drawn()), "") << test.name;
}

// What the QPainter context draws: the pixels of point-by-point drawing.
void ExpectSamePicture(const Case& test)
{
    GraphImage single(test.xReversed, test.yReversed);
    GraphImage run(test.xReversed, test.yReversed);
    DrawBoth(test, single.graph, single.canvas.Context(), run.graph, run.canvas.Context());
    single.canvas.Context().Flush();
    run.canvas.Context().Flush();
    EXPECT_EQ(FirstDifference(single.canvas.Picture(), run.canvas.Picture()), "") << test.name;
}

void PenLifts(std::size_t i, float jitter, float& x, float& y)
{
    NoisyScan(i, jitter, x, y);
    if (i % 7 == 3)
        x = kNaN;
    if (i % 11 == 5)
        y = kNaN;
}

void NoisyX(std::size_t i, float jitter, float& x, float& y)
{
    x = 0.5f + 0.4f * jitter;
    y = 1e-6f * std::sin(static_cast<float>(i) * 0.01f);
}

// Long enough that each curve is reduced in several stretches side by side; pen lifts, points
// outside the plot and repeated positions fall where stretches begin and end.
std::vector<Case> Cases()
{
    return {
        {"noisy scan", 200'000, NoisyScan},
        {"noisy scan, x reversed", 200'000, NoisyScan, 1, 0},
        {"noisy scan, both reversed", 200'000, NoisyScan, 1, 1},
        {"noisy scan, neither reversed, from an offset, pen down", 200'000, NoisyScan, 0, 0, 12'345, 0},
        {"noisy scan ending outside the plot", 200'000,
         [](std::size_t i, float jitter, float& x, float& y) {
             NoisyScan(i, jitter, x, y);
             if (i >= 199'990)
                 y = kNaN;
         }},
        {"pen lifts: a NaN every few points", 200'000, PenLifts},
        {"whole stretches outside the plot", 200'000,
         [](std::size_t i, float jitter, float& x, float& y) {
             x = -1.0f + 3.0f * static_cast<float>(i) / 200'000.0f;  // -1 .. 2, the plot 0 .. 1
             y = 1e-6f * (std::sin(x * 9.0f) + 0.3f * jitter);
             if (i / 1000 % 5 == 0)
                 y = 2e-6f;  // above the plot
         }},
        {"one column", 200'000,
         [](std::size_t, float jitter, float& x, float& y) {
             x = 0.5f;
             y = 2e-6f * jitter;
         }},
        {"one point", 200'000,
         [](std::size_t, float, float& x, float& y) {
             x = 0.25f;
             y = 1e-7f;
         }},
        {"one point, pen down", 200'000,
         [](std::size_t, float, float& x, float& y) {
             x = 0.25f;
             y = 1e-7f;
         },
         0, 1, 0, 0},
        {"stairs: long repeats of one position", 200'000,
         [](std::size_t i, float, float& x, float& y) {
             x = static_cast<float>(i / 30'000) / 10.0f;
             y = 1e-7f * static_cast<float>(i / 45'000);
         }},
        {"noisy x: a new column at nearly every point", 200'000, NoisyX},
    };
}

TEST(PlotLineRunPicture, ReducedColumnsGiveTheDeviceThePolylinesOfPointByPoint)
{
    for (const Case& test : Cases())
        ExpectSamePolylines(test);
}

TEST(PlotLineRunPicture, ReducedColumnsDrawTheSamePixelsAsPointByPoint)
{
    TestQtApp();
    const std::vector<Case> cases = {
        {"noisy scan", 200'000, NoisyScan},
        {"noisy scan, x reversed", 200'000, NoisyScan, 1, 0},
        {"pen lifts: a NaN every few points", 200'000, PenLifts},
        {"noisy x: a new column at nearly every point", 200'000, NoisyX},
    };
    for (const Case& test : cases)
        ExpectSamePicture(test);
}

// A curve longer than the points reduced between two drawings: the pen state crosses from one
// batch of stretches to the next.
TEST(PlotLineRunPicture, SeveralBatchesOfStretchesGiveThePolylinesOfPointByPoint)
{
    ExpectSamePolylines({"slow scan with gaps", 4'500'000, [](std::size_t i, float jitter, float& x, float& y) {
                             x = static_cast<float>(i) / 4'500'000.0f;
                             y = 1e-6f * (std::sin(x * 20.0f) + 0.05f * jitter);
                             if (i % 700'001 < 3)
                                 y = kNaN;
                         }});
}

}  // namespace
