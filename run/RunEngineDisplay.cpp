// The live run display: panes of the drawing area, the current axis that grows in 1-2-5 steps,
// folding of values outside a frozen axis, and the full redraw after a repaint of the view.

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "platform/DrawContext.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"

namespace {

constexpr std::int32_t kLeftColumn = 1;
constexpr std::int32_t kRightColumn = 2;
constexpr std::int32_t kSingleColumn = 0;
// Limits the one-span steps in each direction; Fold uses a remainder for values still outside
// after that.
constexpr int kFoldSteps = 1000;

std::int32_t Trunc(double value)
{
    return plat::SaturateToInt(value);
}

// The techniques that RedrawLivePlot hands to RedrawTimeBase, apart from one two-channel layout of
// technique 11.
bool IsTimeBase(std::int32_t technique)
{
    return technique == 11 || technique == 18 || technique == 19 || technique == 20 || technique == 33;
}

}  // namespace

// Places the origin at the pane's lower left; the negative height makes Y grow upwards. The graph
// object gets the same size, the axis directions and the pane's own Y limits, while its X limits
// stay as they are.
void CRunEngine::SelectPane(plat::DrawContext& dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                            std::int32_t paneIndex)
{
    dc.SetViewportOrg({x, y});
    dc.SetViewportExt({w, -h});
    m_graph.m_deviceWidth = w;
    m_graph.m_deviceHeight = h;
    m_graph.m_xReversed = IsXAxisReversed();
    m_graph.m_yReversed = IsYAxisReversed();
    // Six panes have stored limits, so the index is held within 0 to 5.
    const auto index = static_cast<std::size_t>(std::clamp(paneIndex, 0, 5));
    m_graph.m_yMin = m_word.F(RunSlot::kPaneYMin + index);
    m_graph.m_yMax = m_word.F(RunSlot::kPaneYMax + index);
}

// Pane 0 lies at the bottom. With two panes on a height of 1000, pane 0 starts at 980 and pane 1
// at 480, each 480 high, which leaves a gap of 20 between them.
void CRunEngine::SelectStackedPane(plat::DrawContext& dc, std::int32_t column, std::int32_t pane)
{
    const std::int32_t n = m_graphPanes;
    if (pane == 0 && n <= 1) {
        return;  // one pane keeps the whole area
    }
    const std::int32_t width = m_canvasWidth;
    const std::int32_t height = m_canvasHeight;
    std::int32_t y = 0;
    std::int32_t h = 10000;
    if (n == 2 || n == 3) {
        y = height - Trunc(static_cast<double>(pane) * height / n + height * 0.02);
        h = Trunc(height * (n == 2 ? 0.48 : 0.32));
    }
    std::int32_t x = 0;
    std::int32_t w = width;
    if (column != kSingleColumn) {
        // Each column covers 90 percent of half the width behind a small margin: on a width of
        // 1000 the left one runs from 25 to 475, the right one from 525 to 975.
        x = (column == kRightColumn ? width / 2 : 0) + Trunc(width * 0.025);
        w = Trunc(width / 2 * 0.9);
    }
    // The right column's Y limits are stored behind the three of the left or single column.
    SelectPane(dc, x, y, w, h, pane + (column == kRightColumn ? 3 : 0));
}

void CRunEngine::SelectFullPane0(plat::DrawContext& dc) { SelectStackedPane(dc, kSingleColumn, 0); }
void CRunEngine::SelectFullPane1(plat::DrawContext& dc) { SelectStackedPane(dc, kSingleColumn, 1); }
void CRunEngine::SelectFullPane2(plat::DrawContext& dc) { SelectStackedPane(dc, kSingleColumn, 2); }
void CRunEngine::SelectLeftPane0(plat::DrawContext& dc) { SelectStackedPane(dc, kLeftColumn, 0); }
void CRunEngine::SelectLeftPane1(plat::DrawContext& dc) { SelectStackedPane(dc, kLeftColumn, 1); }
void CRunEngine::SelectLeftPane2(plat::DrawContext& dc) { SelectStackedPane(dc, kLeftColumn, 2); }
void CRunEngine::SelectRightPane0(plat::DrawContext& dc) { SelectStackedPane(dc, kRightColumn, 0); }
void CRunEngine::SelectRightPane1(plat::DrawContext& dc) { SelectStackedPane(dc, kRightColumn, 1); }
void CRunEngine::SelectRightPane2(plat::DrawContext& dc) { SelectStackedPane(dc, kRightColumn, 2); }

// Side-by-side panes for two channels. Unlike SelectPane it loads X and Y limits from the
// channel's saved set, so those slots must be filled before the first call, and a changed axis
// must be saved or the next selection undoes it.
void CRunEngine::SelectChannelPane(plat::DrawContext& dc, std::int32_t channel)
{
    const std::int32_t width = m_canvasWidth;
    const std::int32_t height = m_canvasHeight;
    const std::int32_t x = (channel == 0 ? 0 : width / 2) + Trunc(width * 0.05);
    const std::int32_t y = Trunc(height - height * 0.05);
    const std::int32_t w = Trunc(width / 2 * 0.9);
    const std::int32_t h = Trunc(height * 0.9);
    dc.SetViewportOrg({x, y});
    dc.SetViewportExt({w, -h});
    m_graph.m_deviceWidth = w;
    m_graph.m_deviceHeight = h;
    m_graph.m_xReversed = IsXAxisReversed();
    m_graph.m_yReversed = IsYAxisReversed();
    LoadRanges(channel == 0 ? RunSlot::kSavedRange1 : RunSlot::kSavedRange2);
}

void CRunEngine::SelectChannel1Pane(plat::DrawContext& dc) { SelectChannelPane(dc, 0); }
void CRunEngine::SelectChannel2Pane(plat::DrawContext& dc) { SelectChannelPane(dc, 1); }

// Uses four slots in a row: X minimum, X maximum, Y minimum, Y maximum. LoadRanges and
// RedrawTimeBase, which writes the second slot directly, depend on this order.
void CRunEngine::SaveRanges(std::size_t firstSlot)
{
    m_word.SetF(firstSlot, m_graph.m_xMin);
    m_word.SetF(firstSlot + 1, m_graph.m_xMax);
    m_word.SetF(firstSlot + 2, m_graph.m_yMin);
    m_word.SetF(firstSlot + 3, m_graph.m_yMax);
}

void CRunEngine::LoadRanges(std::size_t firstSlot)
{
    m_graph.m_xMin = m_word.F(firstSlot);
    m_graph.m_xMax = m_word.F(firstSlot + 1);
    m_graph.m_yMin = m_word.F(firstSlot + 2);
    m_graph.m_yMax = m_word.F(firstSlot + 3);
}

void CRunEngine::DrawAxes(plat::DrawContext& dc)
{
    m_graph.DrawXAxis(dc);
    m_graph.DrawYAxis(dc);
}

// Picks the next half range from the steps 2, 5 and 10 after scaling the magnitude into 1 to 10:
// 3.2e-6 scales to 3.2, takes 5 and returns 5e-6. The limits 1.99 and 4.99 move a value close to a
// step on to the next one.
float CRunEngine::NextHalfRange(float current)
{
    float r = std::fabs(current);
    int up = 0;
    int down = 0;
    while (r > 10.0001f) {
        r /= 10.0f;
        ++up;
    }
    // The test for r above zero keeps a zero current from looping for ever; it ends with a half
    // range of 2.
    while (r < 0.999999f && r > 0.0f) {
        r *= 10.0f;
        ++down;
    }
    float step = r > 4.99f ? 10.0f : (r < 1.99f ? 2.0f : 5.0f);
    for (int k = 0; k < up; ++k) {
        step *= 10.0f;
    }
    for (int k = 0; k < down; ++k) {
        step /= 10.0f;
    }
    return step;
}

// Moves a value by whole axis spans until it lies within the Y limits: on an axis from -1 to 1,
// 2.5 becomes 0.5. The stored data are not touched, just the plotted position.
float CRunEngine::Fold(float y)
{
    const float span = m_graph.m_yMax - m_graph.m_yMin;
    m_word.SetF(RunSlot::kFoldSpan, span);
    // An empty or reversed axis, or a value that is not finite, cannot be folded and is returned
    // unchanged.
    if (!(span > 0.0f) || !std::isfinite(y) || !std::isfinite(span)) {
        return y;
    }
    for (int step = 0; step < kFoldSteps && y > m_graph.m_yMax; ++step) {
        y -= span;
    }
    for (int step = 0; step < kFoldSteps && y < m_graph.m_yMin; ++step) {
        y += span;
    }
    if (y > m_graph.m_yMax || y < m_graph.m_yMin) {
        // Far outside: whole spans in one go rather than a step at a time.
        float offset = std::fmod(y - m_graph.m_yMin, span);
        // fmod keeps the sign of its first argument, so a value below the axis leaves a negative
        // remainder that needs one more span.
        if (offset < 0.0f) {
            offset += span;
        }
        y = m_graph.m_yMin + offset;
    }
    return y;
}

void CRunEngine::PlotFolded(plat::DrawContext& dc, float x, float y)
{
    const float folded = Fold(y);
    // A line does not run across the box where the fold moves the curve by a span.
    const float span = m_graph.m_yMax - m_graph.m_yMin;
    // Rounded because the float difference is rarely an exact multiple. On an axis from -1 to 1,
    // 2.5 lies 1 span away and a following 0.8 lies 0 away, so the pen lifts between them.
    // m_foldSpans carries the count from one call to the next.
    const long spans = span > 0.0f && std::isfinite(y) ? std::lround((y - folded) / span) : 0;
    if (spans != m_foldSpans) {
        m_graph.m_penUp = 1;
    }
    m_foldSpans = spans;
    m_graph.PlotPoint(dc, x, folded);
}

// Gives the value to draw for a point, which for some techniques is derived from two parts of the
// Y array. The second channel or series begins at the middle of the array; technique 20 also
// splits each half into two quarters and draws their difference.
float CRunEngine::ChannelValue(std::int32_t k, std::int32_t channel) const
{
    const std::size_t c = m_yData.size();
    // An index beyond the array reads as zero instead of touching memory outside it.
    const auto at = [&](std::size_t index) { return index < c ? m_yData[index] : 0.0f; };
    const auto i = static_cast<std::size_t>(k);
    if (channel == 0) {
        switch (m_technique) {
        // A ratio to the first value of the upper half; while that value is zero the result is
        // zero rather than a division by zero.
        case 12: return at(c / 2) == 0.0f ? 0.0f : std::fabs(at(c / 2 + i) / at(c / 2));
        case 18: return at(i) - at(c / 2 + i);
        case 20: return at(i) - at(c / 4 + i);
        default: return at(i);
        }
    }
    return m_technique == 20 ? at(c / 2 + i) - at(3 * c / 4 + i) : at(c / 2 + i);
}

// Widens the Y axis when a value passes the current half range, then clears the pane and replays
// the earlier points. The caller must have selected the channel's pane and plots the new point
// itself, since m_pointCount does not yet include it in the acquisition loops.
void CRunEngine::RescaleAxis(plat::DrawContext& dc, float current, std::int32_t channel)
{
    const std::size_t halfSlot = channel == 0 ? RunSlot::kHalfRange1 : RunSlot::kHalfRange2;
    // With a frozen axis nothing is rescaled, and PlotFolded brings outlying values back into
    // view. The small factor keeps a value exactly on the limit from causing a redraw.
    if (g_yFreezeDuringRun != 0 || std::fabs(current) < m_word.F(halfSlot) * 1.00001f) {
        return;
    }
    const float half = NextHalfRange(current);
    m_word.SetF(halfSlot, half);
    // The plot kind is set before AxisTitle is called, so that the title is made for this channel.
    if (channel == 0) {
        m_graph.m_plotKind = 0;
    } else if (m_word.I(RunSlot::kPlotKind2) != 0) {
        m_graph.m_plotKind = m_word.I(RunSlot::kPlotKind2);
    }
    m_graph.AxisTitle();
    m_graph.DrawBackground(dc);
    // Technique 12 plots magnitudes of a ratio, which are never negative, so its axis starts at
    // zero.
    m_graph.m_yMin = channel == 0 && m_technique == 12 ? 0.0f : -half;
    m_graph.m_yMax = half;
    DrawAxes(dc);
    // Without this the next SelectChannelPane would load the old limits and undo the rescale.
    SaveRanges(channel == 0 ? RunSlot::kSavedRange1 : RunSlot::kSavedRange2);
    // The curve starts afresh on the cleared background, so its first point must not be joined to
    // the last one drawn.
    m_graph.m_penUp = 1;
    for (std::int32_t k = 0; k < m_pointCount && static_cast<std::size_t>(k) < m_xData.size(); ++k) {
        PlotFolded(dc, m_xData[static_cast<std::size_t>(k)], ChannelValue(k, channel));
    }
}

void CRunEngine::RescaleCurrentAxis(plat::DrawContext& dc, float current) { RescaleAxis(dc, current, 0); }
void CRunEngine::RescaleCurrent2Axis(plat::DrawContext& dc, float current) { RescaleAxis(dc, current, 1); }

// Variant for loops that show one stretch of the data: it replays points from first up to but not
// including end. It ignores the freeze setting and draws the Y array as stored, without
// ChannelValue.
void CRunEngine::RescaleCurrentAxisRange(plat::DrawContext& dc, float current, std::int32_t first, std::int32_t end)
{
    if (std::fabs(current) < m_word.F(RunSlot::kHalfRange1) * 1.001f) {
        return;
    }
    const float half = NextHalfRange(current);
    m_word.SetF(RunSlot::kHalfRange1, half);
    m_graph.m_plotKind = 0;
    m_graph.AxisTitle();
    m_graph.DrawBackground(dc);
    m_graph.m_yMin = -half;
    m_graph.m_yMax = half;
    DrawAxes(dc);
    SaveRanges(RunSlot::kSavedRange1);
    m_graph.m_penUp = 1;
    // The shorter of the two arrays bounds the replay, so a caller's end beyond the data is
    // harmless.
    const auto limit = static_cast<std::int32_t>(std::min(m_xData.size(), m_yData.size()));
    for (std::int32_t k = std::max(first, 0); k < end && k < limit; ++k) {
        PlotFolded(dc, m_xData[static_cast<std::size_t>(k)], m_yData[static_cast<std::size_t>(k)]);
    }
}

void CRunEngine::RedrawRange(plat::DrawContext& dc, std::int32_t first, std::int32_t end)
{
    // Cleared before drawing, so a request that arrives meanwhile stays set for the next check.
    g_runRedrawRequest = 0;
    m_graph.DrawBackground(dc);
    DrawAxes(dc);
    m_graph.m_penUp = 1;
    const auto limit = static_cast<std::int32_t>(std::min(m_xData.size(), m_yData.size()));
    for (std::int32_t k = std::max(first, 0); k < end && k < limit; ++k) {
        PlotFolded(dc, m_xData[static_cast<std::size_t>(k)], m_yData[static_cast<std::size_t>(k)]);
    }
}

// Draws both channel panes with their saved ranges. The caller has already painted the background
// of the whole area; channel 2's pane paints it again. On return channel 2's pane and plot kind
// are still selected.
void CRunEngine::RedrawChannelPanes(plat::DrawContext& dc, std::int32_t kind2)
{
    const auto points = std::min<std::int32_t>(m_pointCount, static_cast<std::int32_t>(m_xData.size()));
    for (std::int32_t channel = 0; channel < 2; ++channel) {
        SelectChannelPane(dc, channel);
        m_graph.m_plotKind = channel == 0 ? 0 : kind2;
        m_graph.AxisTitle();
        if (channel == 1) {
            m_graph.DrawBackground(dc);
        }
        DrawAxes(dc);
        m_graph.m_penUp = 1;
        for (std::int32_t k = 0; k < points; ++k) {
            PlotFolded(dc, m_xData[static_cast<std::size_t>(k)], ChannelValue(k, channel));
        }
    }
}

// Redraws the techniques plotted against time, in one to three stacked panes and in two columns
// when there are two series. Each pane replays the whole series against its own Y limits, so the
// same curve appears at different scales.
void CRunEngine::RedrawTimeBase(plat::DrawContext& dc)
{
    const std::int32_t panes = std::max(1, std::min(m_graphPanes, 3));
    const auto points = std::min<std::int32_t>(m_pointCount, static_cast<std::int32_t>(m_xData.size()));
    const bool twoSeries = m_dualChannelData != 0 || m_technique == 20;
    // A single pane per series uses the side-by-side channel layout instead of the stacked one.
    if (twoSeries && panes == 1) {
        // Both channel panes share the time axis as it now stands.
        m_word.SetF(RunSlot::kSavedRange1 + 1, m_graph.m_xMax);
        m_word.SetF(RunSlot::kSavedRange2 + 1, m_graph.m_xMax);
        RedrawChannelPanes(dc, m_graph.m_plotKind);
        return;
    }
    const std::int32_t columns = twoSeries ? 2 : 1;
    for (std::int32_t side = 0; side < columns; ++side) {
        const std::int32_t column = twoSeries ? (side == 0 ? kLeftColumn : kRightColumn) : kSingleColumn;
        for (std::int32_t pane = 0; pane < panes; ++pane) {
            m_graph.AxisTitle();
            SelectStackedPane(dc, column, pane);
            if (twoSeries) {
                m_graph.DrawBackground(dc);
            }
            DrawAxes(dc);
            m_graph.m_penUp = 1;
            for (std::int32_t k = 0; k < points; ++k) {
                PlotFolded(dc, m_xData[static_cast<std::size_t>(k)], ChannelValue(k, side));
            }
        }
    }
}

// Repaints everything from the stored points, which is why the loops store and count a point
// before they check for a redraw request. The order of the tests decides the layout: a second plot
// kind first, then the time-based techniques, then two-channel data, and last a single curve.
void CRunEngine::RedrawLivePlot(plat::DrawContext& dc)
{
    g_runRedrawRequest = 0;
    // Takes over the current plot size first, since the pane functions compute their positions
    // from the canvas fields.
    m_canvasWidth = g_plotWidth;
    m_canvasHeight = g_plotHeight;
    dc.SetViewportOrg({0, m_canvasHeight});
    dc.SetViewportExt({m_canvasWidth, -m_canvasHeight});
    m_graph.DrawBackground(dc);

    const std::int32_t kind2 = m_word.I(RunSlot::kPlotKind2);
    const bool sweepOrStep = m_technique == 0 || m_technique == 1 || m_technique == 4;
    if (kind2 != 0 && (sweepOrStep || (m_technique == 11 && m_graphPanes <= 1))) {
        RedrawChannelPanes(dc, kind2);
        return;
    }
    // Technique 11 with two channels in one pane skips RedrawTimeBase and reaches the two-channel
    // branch below, so its saved time axes are used unchanged.
    const bool itTwoChannelsOnePane = m_technique == 11 && m_dualChannelData != 0 && m_graphPanes <= 1;
    if (IsTimeBase(m_technique) && !itTwoChannelsOnePane) {
        RedrawTimeBase(dc);
        return;
    }
    const auto points = std::min<std::int32_t>(m_pointCount, static_cast<std::int32_t>(m_xData.size()));
    if (m_dualChannelData != 0) {
        RedrawChannelPanes(dc, m_graph.m_plotKind);
        return;
    }
    DrawAxes(dc);
    m_graph.m_penUp = 1;
    for (std::int32_t k = 0; k < points; ++k) {
        float value = ChannelValue(k, 0);
        if (m_technique == 3) {
            const float magnitude = std::fabs(m_yData[static_cast<std::size_t>(k)]);
            // The logarithm of zero is not finite, so a zero reading is drawn as 1e-12, that is at
            // -12.
            value = std::log10(magnitude == 0.0f ? 1e-12f : magnitude);
        }
        PlotFolded(dc, m_xData[static_cast<std::size_t>(k)], value);
    }
}
