#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/ColumnRunReducer.h"
#include "platform/ColumnRunTables.h"
#include "platform/PolylineBatcher.h"
#include "platform/RecordingDrawContext.h"

namespace {

using plat::Point;
using Polylines = std::vector<std::vector<Point>>;

// A context whose lines go through a polyline batcher, as the QPainter context's do; what the
// batcher hands on is what the device would draw.
class BatchingContext : public plat::RecordingDrawContext {
public:
    BatchingContext() : RecordingDrawContext(Caps())
    {
        // Five logical units per pixel across, three down, y up: several logical positions share
        // a pixel, as on a graph.
        SetWindowExt({5000, 3000});
        SetViewportOrg({0, 1000});
        SetViewportExt({1000, -1000});
        MoveTo({2500, 1400});  // the pen stands in the walks' first column
    }
    bool BatchesColumnRuns() const override { return true; }
    Polylines Drawn()
    {
        batcher_.Flush();
        return drawn_;
    }
    std::size_t PointsReceived() const { return batcher_.PointsReceived(); }

protected:
    void DoMoveTo(Point to) override { batcher_.MoveTo(LogicalToDevice(to)); }
    void DoLineTo(Point, Point to) override { batcher_.LineTo(LogicalToDevice(to)); }

private:
    static plat::DeviceCaps Caps()
    {
        plat::DeviceCaps caps;
        caps.widthPixels = 1000;
        caps.heightPixels = 1000;
        return caps;
    }

    Polylines drawn_;
    plat::PolylineBatcher batcher_{[this](std::span<const Point> line) { drawn_.emplace_back(line.begin(), line.end()); }};
};

struct Step {
    bool move;
    Point at;
};

// Back-and-forth walks with many points per column, spikes, jumps, pen lifts and points outside
// the reducer's tables.
std::vector<Step> Walk(unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> smallStep(-4, 4);
    std::uniform_int_distribution<int> bigStep(-300, 300);
    std::vector<Step> steps{{false, {2500, 1500}}};  // continues from the pen
    Point at{2500, 1500};
    int direction = 1;
    for (int i = 0; i < count; ++i) {
        const int roll = percent(random);
        if (roll < 2)
            direction = -direction;
        if (roll < 30)
            at.x += direction * 2;
        else if (roll < 32)
            at.x += bigStep(random);
        at.y += roll % 10 == 0 ? bigStep(random) : smallStep(random);
        steps.push_back({roll == 99, at});
    }
    return steps;
}

// Short walks that stay in one or two columns over a few pixel rows, so that ties of the
// extremes, stretches at the last point's pixel and repeated points are common.
std::vector<Step> NarrowWalk(unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> roll(0, 19);
    std::uniform_int_distribution<int> row(0, 2);
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        const int r = roll(random);
        const int x = r == 0 ? 2507 : 2501 + r % 3;  // columns 500 and 501
        steps.push_back({r == 1, {x, 1500 + 3 * row(random) + r % 2}});
    }
    return steps;
}

// Where two drawings part, for the failure message.
std::string FirstDifference(const Polylines& a, const Polylines& b)
{
    for (std::size_t line = 0; line < std::max(a.size(), b.size()); ++line) {
        if (line >= a.size() || line >= b.size())
            return "polyline " + std::to_string(line) + " missing";
        for (std::size_t i = 0; i < std::max(a[line].size(), b[line].size()); ++i) {
            if (i >= a[line].size() || i >= b[line].size() || !(a[line][i] == b[line][i])) {
                std::string text = "polyline " + std::to_string(line) + " point " + std::to_string(i) + ":";
                for (const Polylines* lines : {&a, &b}) {
                    text += " |";
                    for (std::size_t k = i >= 3 ? i - 3 : 0; k < std::min(i + 4, (*lines)[line].size()); ++k)
                        text += " " + std::to_string((*lines)[line][k].x) + "," + std::to_string((*lines)[line][k].y);
                }
                return text;
            }
        }
    }
    return "";
}

template <typename Pen>
void Draw(Pen& pen, std::vector<Step>::const_iterator from, std::vector<Step>::const_iterator to)
{
    for (auto step = from; step != to; ++step) {
        if (step->move)
            pen.MoveTo(step->at);
        else
            pen.LineTo(step->at);
    }
}

Polylines EveryPoint(const std::vector<Step>& steps)
{
    BatchingContext every;
    Draw(every, steps.begin(), steps.end());
    return every.Drawn();
}

// The walk cut at the given positions, each stretch reduced by a reducer of its own, and the
// stretches drawn one after the other.
Polylines Reduced(const std::vector<Step>& steps, std::vector<std::size_t> cuts, std::size_t* pointsReceived = nullptr)
{
    BatchingContext reduced;
    const plat::ColumnRunTables tables(reduced.GetMapping(), {2000, 1000, 3000, 2000});
    cuts.insert(cuts.begin(), 0);
    cuts.push_back(steps.size());
    std::vector<plat::ColumnRunReducer> stretches;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        plat::ColumnRunReducer& reducer = stretches.emplace_back(tables);
        const auto at = [&](std::size_t cut) { return steps.begin() + static_cast<std::ptrdiff_t>(cuts[cut]); };
        Draw(reducer, at(i), at(i + 1));
        reducer.Finish();
    }
    for (const plat::ColumnRunReducer& stretch : stretches)
        stretch.Draw(reduced);
    if (!steps.empty()) {
        EXPECT_EQ(reduced.CurrentPosition(), steps.back().at);
    }
    if (pointsReceived != nullptr)
        *pointsReceived = reduced.PointsReceived();
    return reduced.Drawn();
}

TEST(ColumnRunReducer, TheBatcherDrawsExactlyWhatEveryPointGives)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::vector<Step> walk = Walk(seed, 5000);
        BatchingContext every;
        Draw(every, walk.begin(), walk.end());
        std::size_t reducedPoints = 0;
        EXPECT_EQ(FirstDifference(Reduced(walk, {}, &reducedPoints), every.Drawn()), "") << "seed " << seed;
        EXPECT_LT(reducedPoints, every.PointsReceived()) << seed;
    }
}

TEST(ColumnRunReducer, StretchesReducedApartDrawTheSame)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::vector<Step> walk = Walk(seed, 5000);
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> at(0, walk.size());
        std::vector<std::size_t> cuts(seed % 9 + 1);
        for (std::size_t& cut : cuts)
            cut = at(random);
        cuts.push_back(cuts.front());  // an empty stretch
        std::sort(cuts.begin(), cuts.end());
        EXPECT_EQ(FirstDifference(Reduced(walk, cuts), EveryPoint(walk)), "") << "seed " << seed;
    }
}

// Every way of cutting short walks in one or two columns into three stretches: runs that cross
// one or two cuts, extremes and the last pixel's stretch on either side of a cut, cuts at moves.
TEST(ColumnRunReducer, EveryCutOfANarrowWalkDrawsTheSame)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const std::vector<Step> walk = NarrowWalk(seed, 14);
        const Polylines expected = EveryPoint(walk);
        for (std::size_t first = 0; first <= walk.size(); ++first)
            for (std::size_t second = first; second <= walk.size(); ++second)
                ASSERT_EQ(FirstDifference(Reduced(walk, {first, second}), expected), "")
                    << "seed " << seed << " cuts " << first << ", " << second;
    }
}

TEST(ColumnRunReducer, NothingToDrawLeavesThePen)
{
    BatchingContext dc;
    const plat::ColumnRunTables tables(dc.GetMapping(), {2000, 1000, 3000, 2000});
    plat::ColumnRunReducer empty(tables);
    empty.Finish();
    empty.Draw(dc);
    EXPECT_TRUE(empty.Steps().empty());
    EXPECT_EQ(dc.CurrentPosition(), (Point{2500, 1400}));
    EXPECT_TRUE(dc.Drawn().empty());
}

}  // namespace
