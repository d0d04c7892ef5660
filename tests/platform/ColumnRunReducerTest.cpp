#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/ColumnRunReducer.h"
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
void Draw(Pen& pen, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        if (step.move)
            pen.MoveTo(step.at);
        else
            pen.LineTo(step.at);
    }
}

TEST(ColumnRunReducer, TheBatcherDrawsExactlyWhatEveryPointGives)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const std::vector<Step> walk = Walk(seed, 5000);
        BatchingContext every;
        every.MoveTo({2500, 1400});  // the pen stands in the walk's first column
        Draw(every, walk);
        BatchingContext reduced;
        reduced.MoveTo({2500, 1400});
        {
            plat::ColumnRunReducer reducer(reduced, {2000, 1000, 3000, 2000});
            Draw(reducer, walk);
        }
        EXPECT_EQ(reduced.CurrentPosition(), walk.back().at) << seed;
        EXPECT_EQ(FirstDifference(reduced.Drawn(), every.Drawn()), "") << "seed " << seed;
        EXPECT_LT(reduced.PointsReceived(), every.PointsReceived()) << seed;
    }
}

}  // namespace
