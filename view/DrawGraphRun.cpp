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
#include "view/CurveMap.h"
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

    void Map(const CurveMap& map, const float* __restrict xs, const float* __restrict ys)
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

// Where a walk stands: a pen lift pending, or on the logical position of the last point drawn,
// with the last point given (the next segment is clipped from it when it lay outside the box).
struct WalkState {
    bool penUp = true;
    plat::Point at;
    bool lastOutside = false;
    float lastX = 0.0f;
    float lastY = 0.0f;
};

// The state the point at index leaves, whatever came before it.
WalkState StateAfter(const CurveMap& map, const float* x, const float* y, std::int64_t index)
{
    const float px = x[index];
    const float py = y[index];
    if (!std::isfinite(px) || !std::isfinite(py))
        return {true, {}, true, px, py};
    const bool inside = map.Inside(px, py);
    return {false, inside ? map.Logical(px, py) : plat::Point{}, !inside, px, py};
}

// PlotPoint's pen handling for a point where the line starts, or leaves, enters or passes the box.
template <typename Pen>
void Step(Pen& pen, const CurveMap& map, WalkState& state, float px, float py, bool inside)
{
    if (!state.penUp && (state.lastOutside || !inside)) {
        if (const auto piece = map.Clip(state.lastX, state.lastY, px, py)) {
            if (state.lastOutside) {
                pen.MoveTo(piece->first);
                state.at = piece->first;
            }
            if (piece->second != state.at) {
                pen.LineTo(piece->second);
                state.at = piece->second;
            }
        }
    } else if (inside) {
        state.at = map.Logical(px, py);
        pen.MoveTo(state.at);
    }
    state.penUp = !std::isfinite(px) || !std::isfinite(py);
    state.lastOutside = !inside;
}

// PlotPoint's pen handling for every point of [from, to), handing moves and segments to the pen.
template <typename Pen>
WalkState Walk(Pen& pen, const CurveMap& map, WalkState state, const float* x, const float* y, std::int64_t from,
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
            if (!block.inside[k] || state.penUp || state.lastOutside) {
                const std::int64_t index = base + static_cast<std::int64_t>(k);
                if (index > from) {
                    state.lastX = x[index - 1];
                    state.lastY = y[index - 1];
                }
                Step(pen, map, state, bx[k], by[k], block.inside[k] != 0);
                continue;
            }
            const plat::Point p{xOrigin + xSign * block.x[k], yOrigin + ySign * block.y[k]};
            if (p != state.at) {
                pen.LineTo(p);
                state.at = p;
            }
        }
    }
    state.lastX = x[to - 1];
    state.lastY = y[to - 1];
    return state;
}

// Reduces [from, to) in stretches side by side and draws them; returns the state at the end.
WalkState ReduceRound(plat::DrawContext& dc, const plat::ColumnRunTables& tables, const CurveMap& map,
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
    const CurveMap map = CurveMap::Of(*this);
    WalkState state{m_penUp != 0, dc.CurrentPosition(), m_lastOutside, m_lastX, m_lastY};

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
    m_lastOutside = state.lastOutside;
    m_lastX = state.lastX;
    m_lastY = state.lastY;
}
