#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/QtImageCanvas.h"
#include "tests/qt/QtTestApp.h"
#include "view/DrawGraph.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Curve {
    std::vector<float> x;
    std::vector<float> y;
};

// A noisy cyclic scan, many samples per pixel column, leaving the ranges now and then.
Curve NoisyScan(std::size_t count)
{
    Curve curve;
    std::uint32_t seed = 11;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float jitter = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
        const float phase = static_cast<float>(i % 200000) / 100000.0f;
        curve.x.push_back(phase < 1.0f ? phase : 2.0f - phase);
        curve.y.push_back(1e-6f * (std::sin(phase * 6.0f) + 0.3f * jitter) * (i % 4999 == 0 ? 3.0f : 1.0f));
    }
    return curve;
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

    plat::QtImageCanvas canvas;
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

TEST(PlotLineRunPicture, ReducedColumnsDrawTheSamePixelsAsPointByPoint)
{
    TestQtApp();
    const Curve curve = NoisyScan(600'000);
    for (const int reversed : {0, 1}) {
        GraphImage single(reversed, 1 - reversed);
        GraphImage run(reversed, 1 - reversed);
        for (std::size_t i = 0; i < curve.x.size(); ++i)
            single.graph.PlotPoint(single.canvas.Context(), curve.x[i], curve.y[i]);
        run.graph.PlotLineRun(run.canvas.Context(), curve.x.data(), curve.y.data(), 0,
                              static_cast<std::int64_t>(curve.x.size()));
        EXPECT_EQ(run.canvas.Context().CurrentPosition(), single.canvas.Context().CurrentPosition());
        single.canvas.Context().Flush();
        run.canvas.Context().Flush();
        EXPECT_EQ(FirstDifference(single.canvas.Picture(), run.canvas.Picture()), "") << reversed;
    }
}

}  // namespace
