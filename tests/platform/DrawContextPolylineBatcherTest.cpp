/*
 * Checks that PolylineBatcher thins a pen path without changing the picture. DrawBothWays turns
 * one list of pen steps into two sets of polylines, one with every point and one as the batcher
 * emits them; PictureDifference rasterises both onto grids of equal size and compares them pixel
 * by pixel. Other tests pin down the exact points kept within a column, the silence after a move
 * without a line, and an upper bound on the points emitted. Each path ends with a Flush before its
 * results are read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <climits>
#include <string>
#include <vector>

#include "platform/PolylineBatcher.h"

namespace {

using plat::Point;
using plat::PolylineBatcher;
using Polylines = std::vector<std::vector<Point>>;

// A picture: the set pixels of the area that all polylines span.
class Picture {
public:
    // Both pictures of a comparison must be built from the same two sets, so that they share
    // origin and size and FirstDifference can compare them index by index. At least one point is
    // needed, because the bounds start at opposite ends of the int range.
    Picture(const Polylines& a, const Polylines& b)
    {
        for (const Polylines* lines : {&a, &b})
            for (const auto& line : *lines)
                for (const Point& p : line) {
                    low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
                    high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
                }
        width_ = high_.x - low_.x + 1;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(high_.y - low_.y + 1), 0);
    }
    void Set(Point p)
    {
        // Pixels are stored row by row. With low_ (10, 5) and width 4, point (12, 6) has index 1 *
        // 4 + 2 = 6, and FirstDifference turns 6 back into 10 + 6 % 4 = 12 and 5 + 6 / 4 = 6.
        pixels_[static_cast<std::size_t>(p.y - low_.y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(p.x - low_.x)] = 1;
    }
    // The first pixel where two pictures differ, for the failure message.
    std::string FirstDifference(const Picture& other) const
    {
        for (std::size_t i = 0; i < pixels_.size(); ++i)
            if (pixels_[i] != other.pixels_[i])
                return "(" + std::to_string(low_.x + static_cast<int>(i % static_cast<std::size_t>(width_))) + ", " +
                       std::to_string(low_.y + static_cast<int>(i / static_cast<std::size_t>(width_))) + ")";
        return "none";
    }

private:
    Point low_{INT_MAX, INT_MAX};
    Point high_{INT_MIN, INT_MIN};
    int width_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// One-pixel line from a to b (Bresenham); the device leaves the end pixel out unless told.
void RasteriseSegment(Point a, Point b, bool includeEnd, Picture& picture)
{
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    // From (0, 0) to (3, 1), dx is 3, dy is -1 and err starts at 2; the loop sets (0, 0), (1, 0)
    // and (2, 1), then stops at the end point without setting it.
    int err = dx + dy;
    Point p = a;
    while (!(p == b)) {
        picture.Set(p);
        // Taken once, before err changes, so that the x and y decisions of one step rest on the
        // same error; both may move, which gives a diagonal step.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
    // When a equals b the loop sets nothing, so a repeated point leaves a mark only here.
    if (includeEnd)
        picture.Set(b);
}

// An end pixel left out of one segment is set as the start of the next, so includeEnd matters only
// for the last pixels of a polyline. A polyline of one point has no segment and sets nothing
// either way.
void Rasterise(const Polylines& lines, bool includeEnd, Picture& picture)
{
    for (const auto& points : lines)
        for (std::size_t i = 1; i < points.size(); ++i)
            RasteriseSegment(points[i - 1], points[i], includeEnd, picture);
}

// A pen path: MoveTo starts a polyline, the rest are LineTos; optional flushes in between.
struct PenStep {
    enum Kind { Move, Line, Flush } kind;
    Point at;
};

struct Drawn {
    Polylines direct;
    Polylines batched;
    std::size_t emitted = 0;
};

// The first step must be a Move, since a Line extends the latest direct polyline. Flush steps are
// ignored on the direct side: they may split the batched output but must not alter the picture.
Drawn DrawBothWays(const std::vector<PenStep>& steps)
{
    Drawn result;
    for (const PenStep& step : steps) {
        if (step.kind == PenStep::Move)
            result.direct.push_back({step.at});
        else if (step.kind == PenStep::Line)
            result.direct.back().push_back(step.at);
    }
    PolylineBatcher batcher([&](std::span<const Point> polyline) {
        // Copies the points, so the result does not depend on the span after the callback returns.
        result.batched.emplace_back(polyline.begin(), polyline.end());
    });
    for (const PenStep& step : steps) {
        switch (step.kind) {
        case PenStep::Move: batcher.MoveTo(step.at); break;
        case PenStep::Line: batcher.LineTo(step.at); break;
        case PenStep::Flush: batcher.Flush(); break;
        }
    }
    // Hands over the tail of the path; PointsEmitted is read afterwards so that the tail counts
    // too.
    batcher.Flush();
    result.emitted = batcher.PointsEmitted();
    return result;
}

// Empty when both ways draw the same pixels, else where they first differ.
std::string PictureDifference(const Drawn& drawn, bool includeEnd)
{
    Picture direct(drawn.direct, drawn.batched);
    Picture batched(drawn.direct, drawn.batched);
    Rasterise(drawn.direct, includeEnd, direct);
    Rasterise(drawn.batched, includeEnd, batched);
    const std::string difference = direct.FirstDifference(batched);
    return difference == "none" ? std::string() : difference;
}

// Needs at least one point. Each callback overwrites out, so this suits a path that comes back as
// a single polyline.
std::vector<Point> Reduce(const std::vector<Point>& points)
{
    std::vector<Point> out;
    PolylineBatcher batcher([&](std::span<const Point> polyline) { out.assign(polyline.begin(), polyline.end()); });
    batcher.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        batcher.LineTo(points[i]);
    batcher.Flush();
    return out;
}

std::vector<Point> Column(int x, std::initializer_list<int> ys)
{
    std::vector<Point> points;
    for (int y : ys)
        points.push_back({x, y});
    return points;
}

TEST(PolylineBatcherTest, ColumnRunsKeepEndsAndExtremesInDrawingOrder)
{
    struct Case {
        const char* what;
        std::vector<Point> in;
        std::vector<Point> out;
    };
    // A run in one column shrinks to its first point, its extremes in the order reached, and its
    // last point, without needless repeats. {0, 5, 3, 5} must not become {0, 5}: with the end
    // pixel left out, that would lose pixel 5, which the full path sets when it turns back to 3.
    // {0, 2, 5, 5} never leaves 5 again, so {0, 5} is enough.
    const std::vector<Case> cases{
        {"max reached before min", Column(1, {3, 9, 1, 4}), Column(1, {3, 9, 1, 4})},
        {"many points, one column", Column(1, {3, 5, 9, 7, 2, 1, 6, 4}), Column(1, {3, 9, 1, 4})},
        {"first point is the low extreme", Column(1, {0, 2, 5, 5}), Column(1, {0, 5})},
        {"back to a covered top at the end", Column(1, {0, 5, 3, 5}), Column(1, {0, 5, 0, 5})},
        {"one pixel drawn twice", Column(1, {2, 2, 2}), Column(1, {2, 2})},
        {"runs between columns",
         {{0, 0}, {1, 3}, {1, 9}, {1, 5}, {1, 1}, {1, 4}, {2, 0}, {1, 7}, {1, 2}},
         {{0, 0}, {1, 3}, {1, 9}, {1, 1}, {1, 4}, {2, 0}, {1, 7}, {1, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Reduce(c.in), c.out) << c.what;
}

TEST(PolylineBatcherTest, LoneMoveDrawsNothing)
{
    int calls = 0;
    PolylineBatcher batcher([&](std::span<const Point>) { ++calls; });
    batcher.MoveTo({1, 1});
    batcher.MoveTo({2, 2});
    batcher.Flush();
    EXPECT_EQ(calls, 0);
}

// Random walks that go back and forth in x with many points per column, spikes, jumps across
// columns, pen lifts and flushes: the batched picture must equal the point-by-point one.
std::vector<PenStep> RandomWalk(unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> smallStep(-3, 3);
    std::uniform_int_distribution<int> bigStep(-40, 40);
    std::vector<PenStep> steps{{PenStep::Move, {50, 50}}};
    Point at{50, 50};
    int direction = 1;
    for (int i = 0; i < count; ++i) {
        const int roll = percent(random);
        if (roll < 2)
            direction = -direction;
        // Rolls 0 to 24 move one column and 25 and 26 jump; the other 73 in 100 stay in the
        // column, which builds the runs to be thinned.
        if (roll < 25)
            at.x += direction;
        else if (roll < 27)
            at.x += bigStep(random);
        at.y += roll % 10 == 0 ? bigStep(random) : smallStep(random);
        // The point of a Flush is not drawn, yet the walk has moved on, so the next Line runs from
        // the last point drawn.
        if (roll == 98)
            steps.push_back({PenStep::Move, at});
        else if (roll == 97)
            steps.push_back({PenStep::Flush, at});
        else
            steps.push_back({PenStep::Line, at});
    }
    return steps;
}

TEST(PolylineBatcherTest, RandomWalksDrawTheSamePixels)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::vector<PenStep> walk = RandomWalk(seed, 4000);
        const Drawn drawn = DrawBothWays(walk);
        for (const bool includeEnd : {false, true})
            ASSERT_EQ(PictureDifference(drawn, includeEnd), "") << "seed " << seed << (includeEnd ? " closed" : " half-open");
    }
}

TEST(PolylineBatcherTest, ACyclicScanCostsAFewPointsPerColumn)
{
    // Two cycles of a 500-pixel-wide scan with 100 samples per column and noise in y.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-20, 20);
    std::vector<PenStep> steps{{PenStep::Move, {0, 300}}};
    std::size_t columnChanges = 0;
    int lastX = 0;
    for (int i = 1; i < 100'000; ++i) {
        // The phase runs from 0 to 999, so x climbs from 0 to 499 and falls back to 0. Phases 499
        // and 500 both give 499, which makes one run of 200 samples at the turn.
        const int phase = (i / 100) % 1000;
        const int x = phase < 500 ? phase : 999 - phase;
        columnChanges += x != lastX ? 1 : 0;
        lastX = x;
        steps.push_back({PenStep::Line, {x, 300 + (x * x) / 1000 + noise(random)}});
    }
    const Drawn drawn = DrawBothWays(steps);
    EXPECT_EQ(PictureDifference(drawn, false), "");
    // Four points per run are first, two extremes and last; the added 1 is the starting column,
    // which no change counts. With 998 changes the limit is 3996 points for 100,000 drawn.
    EXPECT_LE(drawn.emitted, 4 * (columnChanges + 1));
}

}  // namespace
