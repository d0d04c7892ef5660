// A line curve of many points without a call per point: PlotPoint's test and mapping with the
// invariants taken out of the loop, done two points at a time in blocks, and a segment drawn only
// where the logical position changes (a segment to the point the pen stands on draws nothing),
// so the picture is that of PlotPoint point by point.
//
// For a context that batches lines the curve is cut into stretches that are mapped and reduced
// to column runs on several threads, then drawn in order on the calling thread. The walk of a
// stretch starts from the state the point before it leaves, which is the state the walk of the
// whole curve would be in there, so the stretches join exactly.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/ColumnRunReducer.h"
#include "platform/ColumnRunTables.h"
#include "platform/Saturate.h"
#include "platform/WorkerPool.h"
#include "view/DrawGraph.h"
#include "view/GraphGlobals.h"

namespace {

// Points mapped per block, an even count.
constexpr int kBlock = 512;
// Points reduced between two drawings on the calling thread: bounds what the stretches hold.
constexpr std::int64_t kRoundPoints = std::int64_t{1} << 22;
// The least stretch worth handing to another thread.
constexpr std::int64_t kLeastStretch = std::int64_t{1} << 16;
// Several stretches per thread, taken in turn, so that a thread held up on a busy machine does
// not hold up the others.
constexpr std::int64_t kStretchesPerThread = 4;

// One axis as PlotPoint maps it: origin + sign * trunc(scale * (value - min) / span).
struct AxisMap {
    double scale;  // the plot's width or height in logical units
    double min;    // the data value at the axis origin
    double span;
    int origin;    // the logical coordinate of the origin
    int sign;      // -1 on a reversed axis

    int Logical(float value) const
    {
        return origin + sign * plat::SaturateToInt(scale * (static_cast<double>(value) - min) / span);
    }
};

// PlotPoint's test and mapping for a point of a line curve.
struct LineRunMap {
    AxisMap x;
    AxisMap y;
    double xLow;  // the x range widened by PlotPoint's tolerance
    double xHigh;
    float yLow;
    float yHigh;

    bool Inside(float px, float py) const
    {
        const double wide = px;
        return wide >= xLow && wide <= xHigh && py >= yLow && py <= yHigh;
    }
};

// Two lanes of SSE2, which every x86-64 processor has. Written out with the compiler's vector
// types: the automatic vectoriser leaves a loop with a conversion after a select alone.
using Doubles = double __attribute__((vector_size(16)));
using Lanes = std::int64_t __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(8)));

// A block of points tested and mapped as LineRunMap does it one by one: the same divisions, and
// plat::SaturateToInt as clamps before the conversion.
struct MappedBlock {
    std::array<int, kBlock> inside;
    std::array<int, kBlock> x;  // trunc of the quotient, before origin and sign
    std::array<int, kBlock> y;

    void Map(const LineRunMap& map, const float* __restrict xs, const float* __restrict ys)
    {
        const Doubles zero = {0.0, 0.0};
        const Doubles highest = {2147483647.0, 2147483647.0};
        const Doubles lowest = {-2147483648.0, -2147483648.0};
        const auto truncate = [&](Doubles quotient) {
            quotient = quotient == quotient ? quotient : zero;  // NaN gives 0
            quotient = quotient < highest ? quotient : highest;
            quotient = quotient > lowest ? quotient : lowest;
            return __builtin_convertvector(quotient, Ints);
        };
        for (int k = 0; k < kBlock; k += 2) {
            const Doubles px = {xs[k], xs[k + 1]};
            const Doubles py = {ys[k], ys[k + 1]};
            const Lanes in = (px >= map.xLow) & (px <= map.xHigh) & (py >= static_cast<double>(map.yLow)) &
                             (py <= static_cast<double>(map.yHigh));
            const Ints tx = truncate(map.x.scale * (px - map.x.min) / map.x.span);
            const Ints ty = truncate(map.y.scale * (py - map.y.min) / map.y.span);
            for (int lane = 0; lane < 2; ++lane) {
                inside[static_cast<std::size_t>(k + lane)] = static_cast<int>(in[lane]);
                x[static_cast<std::size_t>(k + lane)] = tx[lane];
                y[static_cast<std::size_t>(k + lane)] = ty[lane];
            }
        }
    }
};

// Where a walk stands: a pen lift pending, or on the logical position of the last point.
struct WalkState {
    bool penUp = true;
    plat::Point at;
};

// The state the point at index leaves, whatever came before it.
WalkState StateAfter(const LineRunMap& map, const float* x, const float* y, std::int64_t index)
{
    if (!map.Inside(x[index], y[index]))
        return {true, {}};
    return {false, {map.x.Logical(x[index]), map.y.Logical(y[index])}};
}

// PlotPoint's pen handling for every point of [from, to), handing moves and segments to the pen.
template <typename Pen>
WalkState Walk(Pen& pen, const LineRunMap& map, WalkState state, const float* x, const float* y, std::int64_t from,
               std::int64_t to)
{
    std::array<float, kBlock> tailX{};
    std::array<float, kBlock> tailY{};
    MappedBlock block;
    const int xOrigin = map.x.origin, xSign = map.x.sign, yOrigin = map.y.origin, ySign = map.y.sign;
    for (std::int64_t base = from; base < to; base += kBlock) {
        const int count = static_cast<int>(std::min<std::int64_t>(kBlock, to - base));
        const float* bx = x + base;
        const float* by = y + base;
        if (count < kBlock) {
            std::copy(bx, bx + count, tailX.begin());
            std::copy(by, by + count, tailY.begin());
            bx = tailX.data();
            by = tailY.data();
        }
        block.Map(map, bx, by);
        for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
            if (!block.inside[k]) {
                state.penUp = true;
                continue;
            }
            const plat::Point p{xOrigin + xSign * block.x[k], yOrigin + ySign * block.y[k]};
            if (state.penUp) {
                pen.MoveTo(p);
                state = {false, p};
            } else if (p != state.at) {
                pen.LineTo(p);
                state.at = p;
            }
        }
    }
    return state;
}

// Reduces [from, to) in stretches side by side and draws them; returns the state at the end.
WalkState ReduceRound(plat::DrawContext& dc, const plat::ColumnRunTables& tables, const LineRunMap& map,
                      WalkState state, const float* x, const float* y, std::int64_t from, std::int64_t to)
{
    plat::WorkerPool& workers = plat::Workers();
    const std::int64_t stretches =
        std::clamp<std::int64_t>((to - from) / kLeastStretch, 1, kStretchesPerThread * workers.Threads());
    const auto bound = [&](std::int64_t i) { return from + (to - from) * i / stretches; };
    std::vector<plat::ColumnRunReducer> reducers(static_cast<std::size_t>(stretches), plat::ColumnRunReducer(tables));
    std::vector<WalkState> ends(static_cast<std::size_t>(stretches));
    workers.Run(stretches, [&](std::int64_t i) {
        const std::int64_t begin = bound(i);
        const WalkState start = i == 0 ? state : StateAfter(map, x, y, begin - 1);
        const auto at = static_cast<std::size_t>(i);
        ends[at] = Walk(reducers[at], map, start, x, y, begin, bound(i + 1));
        reducers[at].Finish();
    });
    for (const plat::ColumnRunReducer& reducer : reducers)
        reducer.Draw(dc);
    return ends.back();
}

}  // namespace

bool CDrawGraph::CanPlotLineRun() const
{
    return m_symbol == 0 && !m_fourierData && g_pointDrawMode == 0;
}

void CDrawGraph::PlotLineRun(plat::DrawContext& dc, const float* x, const float* y, std::int64_t from, std::int64_t to)
{
    if (from >= to)
        return;
    const double xMin = m_xMin;
    const double xMax = m_xMax;
    const double tolerance = std::fabs(xMax - xMin) * 1e-6;
    const LineRunMap map{
        {static_cast<double>(m_plotRight - m_plotLeft), xMin, xMax - xMin, m_xReversed ? m_plotRight : m_plotLeft,
         m_xReversed ? -1 : 1},
        {static_cast<double>(m_plotTop - m_plotBottom), m_yMin, static_cast<double>(m_yMax) - m_yMin,
         m_yReversed ? m_plotTop : m_plotBottom, m_yReversed ? -1 : 1},
        xMin - tolerance,
        xMax + tolerance,
        m_yMin,
        m_yMax};
    WalkState state{m_penUp != 0, dc.CurrentPosition()};

    const plat::Rect logicalRange{std::min(m_plotLeft, m_plotRight) - 1, std::min(m_plotBottom, m_plotTop) - 1,
                                  std::max(m_plotLeft, m_plotRight) + 1, std::max(m_plotBottom, m_plotTop) + 1};
    // The reducer's mapping tables pay off only for runs much longer than the plot is wide.
    const std::int64_t tableSize = std::int64_t{logicalRange.right - logicalRange.left} +
                                   (logicalRange.bottom - logicalRange.top);
    if (!dc.BatchesColumnRuns() || to - from <= 4 * tableSize) {
        state = Walk(dc, map, state, x, y, from, to);
    } else {
        const plat::ColumnRunTables tables(dc.GetMapping(), logicalRange);
        for (std::int64_t round = from; round < to; round += kRoundPoints)
            state = ReduceRound(dc, tables, map, state, x, y, round, std::min(to, round + kRoundPoints));
    }
    m_penUp = state.penUp ? 1 : 0;
}
