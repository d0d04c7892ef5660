// A line curve of many points without a call per point: the mapping of PlotPoint with the
// invariants taken out of the loop, and a segment drawn only where the logical position changes
// (a segment to the point the pen stands on draws nothing), so the picture is that of PlotPoint
// point by point.

#include <cmath>
#include <limits>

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

}  // namespace

bool CDrawGraph::CanPlotLineRun() const
{
    return m_symbol == 0 && !m_fourierData && g_pointDrawMode == 0;
}

void CDrawGraph::PlotLineRun(plat::DrawContext& dc, const float* x, const float* y, std::int64_t from, std::int64_t to)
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
    plat::Point at = dc.CurrentPosition();
    for (std::int64_t i = from; i < to; ++i) {
        const float px = x[i];
        const float py = y[i];
        if (!(px >= xLow && px <= xHigh && py >= m_yMin && py <= m_yMax)) {
            m_penUp = 1;
            continue;
        }
        int lx = TruncatedQuotient(width * (px - xMin), xSpan, xReciprocal);
        int ly = TruncatedQuotient(height * (static_cast<double>(py) - yMin), ySpan, yReciprocal);
        lx = m_xReversed ? m_plotRight - lx : m_plotLeft + lx;
        ly = m_yReversed ? m_plotTop - ly : m_plotBottom + ly;
        if (m_penUp) {
            at = {lx, ly};
            dc.MoveTo(at);
            m_penUp = 0;
        } else if (at.x != lx || at.y != ly) {
            at = {lx, ly};
            dc.LineTo(at);
        }
    }
}
