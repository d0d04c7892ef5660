// A line curve of many points without a call per point: the mapping of PlotPoint with the
// invariants taken out of the loop, and a segment drawn only where the logical position changes
// (a segment to the point the pen stands on draws nothing), so the picture is that of PlotPoint
// point by point.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/ColumnRunReducer.h"
#include "view/DrawGraph.h"
#include "view/GraphGlobals.h"

namespace {

// plat::SaturateToInt, inlined into the loop.
inline int Truncate(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(truncated);
}

// trunc(numerator / denominator) as PlotPoint computes it, by a multiplication with the
// reciprocal: the product lies within a few units of the last place of the quotient, so its
// integer part is the quotient's unless it lies next to an integer; only then is the division
// done.
inline int TruncatedQuotient(double numerator, double denominator, double reciprocal)
{
    const double estimate = numerator * reciprocal;
    const double whole = std::trunc(estimate);
    const double fraction = std::fabs(estimate - whole);
    const double margin = 1e-9 * (std::fabs(estimate) + 1.0);
    if (fraction > margin && 1.0 - fraction > margin && std::fabs(estimate) < 1e9) {
        return static_cast<int>(whole);
    }
    return Truncate(numerator / denominator);
}

// The linear map of one axis to logical units as PlotLineRun uses it.
struct AxisMap {
    double scale;      // the plot's width or height in logical units
    double min;        // the data value at the axis origin
    double reciprocal; // 1 / the data span
    int origin;        // the logical coordinate of the origin
    int sign;          // -1 on a reversed axis
};

// TruncatedQuotient's fast path without branches: the truncated product, and 1 where it is the
// quotient's integer part for certain (else the caller divides). Kept simple so that the
// compiler vectorises the block loop.
inline int EstimateAxis(double value, double scale, double min, double reciprocal, int& whole)
{
    const double estimate = scale * (value - min) * reciprocal;
    const double magnitude = std::fabs(estimate);
    const int small = magnitude < 1e9;
    const double bounded = small ? estimate : 0.0;
    whole = static_cast<int>(bounded);
    const double fraction = std::fabs(bounded - static_cast<double>(whole));
    const double margin = 1e-9 * (magnitude + 1.0);
    return small & (fraction > margin) & (1.0 - fraction > margin);
}

void EstimateBlock(const float* __restrict xs, const float* __restrict ys, int count, const AxisMap& xMap,
                   const AxisMap& yMap, const double (&xRange)[2], const float (&yRange)[2], int* __restrict lxs,
                   int* __restrict lys, int* __restrict flags)
{
    const double xScale = xMap.scale, xMin = xMap.min, xReciprocal = xMap.reciprocal;
    const double yScale = yMap.scale, yMin = yMap.min, yReciprocal = yMap.reciprocal;
    const int xOrigin = xMap.origin, xSign = xMap.sign, yOrigin = yMap.origin, ySign = yMap.sign;
    const double xLow = xRange[0], xHigh = xRange[1];
    const float yLow = yRange[0], yHigh = yRange[1];
    for (int k = 0; k < count; ++k) {
        const double px = xs[k];
        const float py = ys[k];
        const int inside = (px >= xLow) & (px <= xHigh) & (py >= yLow) & (py <= yHigh);
        int wx = 0;
        int wy = 0;
        const int sureX = EstimateAxis(px, xScale, xMin, xReciprocal, wx);
        const int sureY = EstimateAxis(static_cast<double>(py), yScale, yMin, yReciprocal, wy);
        lxs[k] = xOrigin + xSign * wx;
        lys[k] = yOrigin + ySign * wy;
        flags[k] = inside | ((sureX & sureY) << 1);
    }
}

}  // namespace

bool CDrawGraph::CanPlotLineRun() const
{
    return m_symbol == 0 && !m_fourierData && g_pointDrawMode == 0;
}

void CDrawGraph::PlotLineRun(plat::DrawContext& dc, const float* x, const float* y, std::int64_t from, std::int64_t to)
{
    const plat::Rect logicalRange{std::min(m_plotLeft, m_plotRight) - 1, std::min(m_plotBottom, m_plotTop) - 1,
                                  std::max(m_plotLeft, m_plotRight) + 1, std::max(m_plotBottom, m_plotTop) + 1};
    // The reducer's mapping tables pay off only for runs much longer than the plot is wide.
    const std::int64_t tableSize = std::int64_t{logicalRange.right - logicalRange.left} +
                                   (logicalRange.bottom - logicalRange.top);
    if (dc.BatchesColumnRuns() && to - from > 4 * tableSize) {
        plat::ColumnRunReducer reducer(dc, logicalRange);
        WalkLineRun(reducer, dc.CurrentPosition(), x, y, from, to);
        return;
    }
    WalkLineRun(dc, dc.CurrentPosition(), x, y, from, to);
}

template <typename Pen>
void CDrawGraph::WalkLineRun(Pen& pen, plat::Point at, const float* x, const float* y, std::int64_t from,
                             std::int64_t to)
{
    const double xMin = m_xMin;
    const double xMax = m_xMax;
    const double tolerance = std::fabs(xMax - xMin) * 1e-6;
    const double xLow = xMin - tolerance;
    const double xHigh = xMax + tolerance;
    const double yMin = m_yMin;
    const int width = m_plotRight - m_plotLeft;
    const int height = m_plotTop - m_plotBottom;
    const double xSpan = xMax - xMin;
    const double ySpan = static_cast<double>(m_yMax) - m_yMin;
    const double xReciprocal = 1.0 / xSpan;
    const double yReciprocal = 1.0 / ySpan;
    const int xOrigin = m_xReversed ? m_plotRight : m_plotLeft;
    const int xSign = m_xReversed ? -1 : 1;
    const int yOrigin = m_yReversed ? m_plotTop : m_plotBottom;
    const int ySign = m_yReversed ? -1 : 1;
    const AxisMap xMap{static_cast<double>(width), xMin, xReciprocal, xOrigin, xSign};
    const AxisMap yMap{static_cast<double>(height), yMin, yReciprocal, yOrigin, ySign};
    const double xRange[2] = {xLow, xHigh};
    const float yRange[2] = {m_yMin, m_yMax};

    // Blocks: first the mapping of every point without branches, then the walk over the mapped
    // points; the rare point whose quotient lies next to an integer is divided exactly in the walk.
    constexpr int kBlock = 512;
    std::array<int, kBlock> lxs{};
    std::array<int, kBlock> lys{};
    std::array<int, kBlock> flags{};
    for (std::int64_t base = from; base < to; base += kBlock) {
        const int count = static_cast<int>(std::min<std::int64_t>(kBlock, to - base));
        EstimateBlock(x + base, y + base, count, xMap, yMap, xRange, yRange, lxs.data(), lys.data(), flags.data());
        for (int k = 0; k < count; ++k) {
            if ((flags[k] & 1) == 0) {
                m_penUp = 1;
                continue;
            }
            int lx = lxs[k];
            int ly = lys[k];
            if ((flags[k] & 2) == 0) {
                const float px = x[base + k];
                const float py = y[base + k];
                lx = xOrigin + xSign * TruncatedQuotient(width * (px - xMin), xSpan, xReciprocal);
                ly = yOrigin + ySign * TruncatedQuotient(height * (static_cast<double>(py) - yMin), ySpan, yReciprocal);
            }
            if (m_penUp) {
                at = {lx, ly};
                pen.MoveTo(at);
                m_penUp = 0;
            } else if (at.x != lx || at.y != ly) {
                at = {lx, ly};
                pen.LineTo(at);
            }
        }
    }
}
