// The live display of a simulation: the voltammogram panel (and the concentration profiles beside
// it), the species legend, the status line, the current axis that widens in 1-2-5 steps, the full
// redraw on a repaint request, and the run control between points.

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/DocGlobals.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/MessagePump.h"
#include "platform/Saturate.h"
#include "sim/CvSimEngine.h"
#include "view/ViewGlobals.h"

namespace {

// Both logical axes run to 10000 whatever the window size; a panel is chosen by changing the
// viewport alone, and text positions such as 4000 are parts of this extent.
constexpr int kLogicalExtent = 10000;
constexpr int kSinglePixels = 1;
constexpr int kConnectedLines = 0;
constexpr std::uint32_t kPausePollMs = 10;

plat::Rgb ToRgb(ColorRef colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

std::int32_t Trunc(double value)
{
    return plat::SaturateToInt(value);
}

// The next 1-2-5 step at or above |value|; values that are not finite have none.
std::optional<float> AxisScaleFor(float value)
{
    if (!std::isfinite(value) || value == 0.0f) {
        return std::nullopt;
    }
    // Brings the value to a mantissa of about 1 to 10 and counts the decades, then picks 2, 5 or
    // 10. For 3.2e-6 the mantissa is 3.2 with decades -6, which gives 5e-6. The limits lie
    // slightly below 2 and 5, so a mantissa of 1.995 already takes 5 and rounding cannot leave a
    // value on the edge of its axis.
    double s = std::fabs(static_cast<double>(value));
    int decades = 0;
    while (s > 10.0001) {
        s /= 10.0;
        ++decades;
    }
    while (s < 0.999999) {
        s *= 10.0;
        --decades;
    }
    s = s > 4.99 ? 10.0 : (s < 1.99 ? 2.0 : 5.0);
    return static_cast<float>(s * std::pow(10.0, decades));
}

}  // namespace

void CCvSimEngine::SetUpDisplay(plat::DrawContext& dc)
{
    dc.SetWindowOrg({0, 0});
    dc.SetWindowExt({kLogicalExtent, kLogicalExtent});
    // The mapping must be in place before the font is measured, because text metrics come back in
    // logical units and m_textLineY is built from them.
    WholeArea(dc);
    std::optional<plat::FontSpec> font;
    CreateScaledFont(font, m_fonts[2]);
    m_textFont = font.value_or(plat::FontSpec{});
    dc.SelectFont(m_textFont);
    m_textMetrics = dc.GetTextMetrics();
    m_textLineY = m_textMetrics.height + 3 * m_textMetrics.externalLeading;

    ConfigureGraph();
    AxisTitle();
    CreateTools(dc);
    DrawBackground(dc);
    // The current axis starts symmetric about zero at the present scale; AutoscaleCurrent widens
    // it later as points arrive.
    m_cvRange = {m_lowE, m_highE, -m_currentScale, m_currentScale};
    m_currentSpan = 2.0f * m_currentScale;
    DrawCvAxes(dc);
    dc.SetTextColour(ToRgb(m_fontColors[0]));
    if (m_showProfiles == 0) {
        return;
    }
    m_profileRange = {0.0f, m_distRange, 0.0f, m_concRange};
    DrawProfileFrame(dc);
}

// The profile panel's axes with their own titles, and the species legend.
void CCvSimEngine::DrawProfileFrame(plat::DrawContext& dc)
{
    LayoutProfilePanel(dc);
    // AxisTitle picks its titles by this flag. It is cleared and AxisTitle called again
    // afterwards, otherwise the voltammogram's axes would be drawn with the profile titles.
    m_concentrationProfile = 1;
    AxisTitle();
    DrawXAxis(dc);
    DrawYAxis(dc);
    m_concentrationProfile = 0;
    AxisTitle();
    DrawLegend(dc);
}

void CCvSimEngine::ConfigureGraph()
{
    m_xGrid = m_axisOptionA;
    m_yGrid = m_axisOptionB;
    m_backColor = m_colors[0];
    m_gridColor = m_colors[1];
    m_axisColor = m_colors[2];
    m_labelColor = m_fontColors[0];
    m_titleColor = m_fontColors[1];
    m_labelLogFont = m_fonts[0];
    m_titleLogFont = m_fonts[1];
    m_curveColor = m_speciesColors[0];
    m_symbol = kSinglePixels;
}

void CCvSimEngine::DrawLegend(plat::DrawContext& dc)
{
    // Maps the right half of the window only; WholeArea at the end restores the full mapping for
    // the callers.
    dc.SetViewportOrg({m_plotWidth / 2, m_plotHeight});
    dc.SetViewportExt({m_plotWidth / 2, -m_plotHeight});
    dc.SelectFont(m_textFont);
    // Measured in this half's mapping, so that the letters follow the caption.
    const int c = dc.GetTextMetrics().averageCharWidth;
    dc.SetTextColour(ToRgb(m_speciesColors[0]));
    dc.TextOut({4000, m_textLineY}, "Species:");
    // Species are numbered from 1, since colour 0 belongs to the voltammogram curve and the
    // caption. The clamp keeps the index inside the species tables.
    for (int k = 1; k <= std::clamp(m_speciesCount, 0, kSimMaxSpecies); ++k) {
        dc.SetTextColour(ToRgb(m_speciesColors[static_cast<std::size_t>(k)]));
        const char letter = static_cast<char>(m_speciesLetters[static_cast<std::size_t>(k)] & 0x7F);
        // With an average character width of 100, the first letter stands at 4950 and the second
        // at 5100.
        dc.TextOut({Trunc(8.0 * c + 4000 + 1.5 * c * k), m_textLineY}, std::string(1, letter));
    }
    WholeArea(dc);
}

void CCvSimEngine::WholeArea(plat::DrawContext& dc)
{
    // The origin is at the bottom edge and the vertical extent is negative, so logical y grows
    // upwards, as the plotted values do.
    dc.SetViewportOrg({0, m_plotHeight});
    dc.SetViewportExt({m_plotWidth, -m_plotHeight});
    m_deviceWidth = m_plotWidth;
    m_deviceHeight = m_plotHeight;
}

void CCvSimEngine::SelectPanel(plat::DrawContext& dc, std::int32_t left, const std::array<float, 4>& range)
{
    const std::int32_t w = m_plotWidth;
    const std::int32_t h = m_plotHeight;
    // For a window of 1000 by 500 the origin lies at y = 475 and the panel measures 450 by 450.
    // With left at 50 for the voltammogram and 550 for the profiles, the two panels do not
    // overlap.
    dc.SetViewportOrg({left, h - Trunc(0.05 * h)});
    dc.SetViewportExt({Trunc(w / 2 * 0.9), -Trunc(0.9 * h)});
    m_deviceWidth = Trunc(w / 2 * 0.9);
    m_deviceHeight = Trunc(0.9 * h);
    m_xMin = range[0];
    m_xMax = range[1];
    m_yMin = range[2];
    m_yMax = range[3];
}

// Restores everything the voltammogram needs: viewport, axis limits, axis directions, pen and
// symbol. It has to run before plotting there, because the profile panel, the legend and the
// status line leave other settings behind.
void CCvSimEngine::LayoutCvPanel(plat::DrawContext& dc)
{
    if (m_showProfiles != 0) {
        SelectPanel(dc, Trunc(0.05 * m_plotWidth), m_cvRange);
    } else {
        WholeArea(dc);
        m_xMin = m_cvRange[0];
        m_xMax = m_cvRange[1];
        m_yMin = m_cvRange[2];
        m_yMax = m_cvRange[3];
    }
    m_symbol = kSinglePixels;
    m_curveColor = m_speciesColors[0];
    m_xReversed = IsPotentialAxisReversed();
    m_yReversed = IsCurrentAxisReversed();
    SelectCurvePen(dc);
    SelectSymbol(dc);
}

void CCvSimEngine::LayoutProfilePanel(plat::DrawContext& dc)
{
    SelectPanel(dc, Trunc(m_plotWidth / 2 + Trunc(0.05 * m_plotWidth)), m_profileRange);
    m_symbol = kConnectedLines;
    m_lineWidth = 1;
    m_xReversed = 0;
    m_yReversed = 0;
}

void CCvSimEngine::KeepRange(std::array<float, 4>& range) const
{
    range = {m_xMin, m_xMax, m_yMin, m_yMax};
}

void CCvSimEngine::DrawCvAxes(plat::DrawContext& dc)
{
    LayoutCvPanel(dc);
    DrawXAxis(dc);
    DrawYAxis(dc);
    // Stores the limits as they stand after the axes are drawn, so that later points use the same
    // limits as the axes even if drawing them adjusted the range.
    KeepRange(m_cvRange);
}

int CCvSimEngine::IsPotentialAxisReversed() const
{
    if (m_technique == 0 || m_technique == 1) {
        // The axis setting and the reverse switch cancel each other: with m_potentialAxisLeft and
        // m_axisReverseX both 1, the result is 0.
        return m_potentialAxisLeft == 0 ? m_axisReverseX : (m_axisReverseX == 0 ? 1 : 0);
    }
    return m_axisReverseX;
}

int CCvSimEngine::IsCurrentAxisReversed() const
{
    if (m_technique == 0 || m_technique == 1) {
        return m_currentAxisUp == 1 ? m_axisReverseY : (m_axisReverseY == 0 ? 1 : 0);
    }
    return m_axisReverseY;
}

std::string CCvSimEngine::StatusText(std::int32_t system, std::int32_t segment, double potential, float value)
{
    const char* format = system == 1 ? "Seg = %ld, E = %+.3fV  i = %+.3eA " : "Seg = %ld  E = %+.3fV  i = %+.3eA ";
    return plat::Format(format, static_cast<long>(segment), potential, static_cast<double>(value));
}

void CCvSimEngine::ShowPoint(plat::DrawContext& dc, const CvSweepPosition& position, std::int32_t& refreshCountdown,
                             std::int32_t refreshInterval)
{
    const auto h = static_cast<std::size_t>(position.point);
    // With an interval of 5 the profiles are drawn at the first point, then at the sixth, and so
    // on.
    if (m_showProfiles != 0 && --refreshCountdown <= 0) {
        refreshCountdown = refreshInterval;
        DrawProfiles(dc);
    }
    LayoutCvPanel(dc);
    // Scaling comes before plotting. The new point is not yet in m_pointCount, so a replot leaves
    // it out and the next line draws it once.
    AutoscaleCurrent(dc, m_y[h]);
    PlotFolded(dc, m_x[h], m_y[h]);
    WholeArea(dc);
    dc.SelectFont(m_textFont);
    dc.SetTextColour(ToRgb(m_fontColors[0]));
    // Opaque text covers the previous status line without a separate erase; the mode then goes
    // back to transparent for the other labels.
    dc.SetBackgroundMode(plat::BackgroundMode::Opaque);
    dc.SetBackgroundColour(ToRgb(m_backColor));
    m_text = StatusText(m_system, position.segment + 1, position.potential, m_y[h]);
    dc.TextOut({100, m_textLineY}, m_text);
    dc.SetBackgroundMode(plat::BackgroundMode::Transparent);
}

void CCvSimEngine::DrawProfiles(plat::DrawContext& dc)
{
    LayoutProfilePanel(dc);
    ClearPlotArea(dc);
    const int last = std::max(1, m_gridCount);
    for (int k = 1; k <= std::clamp(m_speciesCount, 0, kSimMaxSpecies); ++k) {
        const auto s = static_cast<std::size_t>(k);
        m_curveColor = m_speciesColors[s];
        SelectCurvePen(dc);
        SelectSymbol(dc);
        // Lifts the pen so that this species' curve is not joined to the end of the previous one.
        m_penUp = 1;
        // The surface system has one value per species and no grid, so it is shown as a level line
        // across the panel.
        if (m_system == 1) {
            PlotPoint(dc, 0.0f, static_cast<float>(m_theta[s]));
            PlotPoint(dc, 1.0f, static_cast<float>(m_theta[s]));
            continue;
        }
        // Distances are divided by the outermost grid position, so the last point lands at 1; a
        // point at 2 on a grid reaching 8 is plotted at 0.25.
        const double far = m_gridX[static_cast<std::size_t>(last)];
        for (int g = 1; g <= last; ++g) {
            const auto point = static_cast<std::size_t>(g);
            PlotPoint(dc, static_cast<float>(m_gridX[point] / far), static_cast<float>(m_concNow[point][s]));
        }
    }
}

// A current beyond the axis widens it to the next 1-2-5 step and replots what is stored; a value
// that is not finite leaves the axis as it is.
void CCvSimEngine::AutoscaleCurrent(plat::DrawContext& dc, float current)
{
    // The negated comparison also returns for a NaN, and the small margin keeps a current equal to
    // the scale from triggering a replot. Infinity passes here and is stopped by the empty result
    // below.
    if (!(std::fabs(current) >= m_currentScale * 1.00001f)) {
        return;
    }
    const std::optional<float> scale = AxisScaleFor(current);
    if (!scale) {
        return;
    }
    m_currentScale = *scale;
    m_xGrid = m_axisOptionA;
    m_yGrid = m_axisOptionB;
    AxisTitle();
    LayoutCvPanel(dc);
    DrawBackground(dc);
    // Only the current limits change; DrawCvAxes then lays out the panel again with them, and the
    // stored points are replotted at the new scale.
    m_cvRange[2] = -m_currentScale;
    m_cvRange[3] = m_currentScale;
    m_currentSpan = 2.0f * m_currentScale;
    DrawCvAxes(dc);
    ReplotStored(dc);
}

void CCvSimEngine::ReplotStored(plat::DrawContext& dc)
{
    LayoutCvPanel(dc);
    for (std::int32_t k = 0; k < m_pointCount; ++k) {
        PlotFolded(dc, m_x[static_cast<std::size_t>(k)], m_y[static_cast<std::size_t>(k)]);
    }
}

// A value outside the axis is moved by whole spans into it; a value that is not finite is not
// plotted.
void CCvSimEngine::PlotFolded(plat::DrawContext& dc, float x, float y)
{
    if (!std::isfinite(y) || !std::isfinite(x)) {
        return;
    }
    const float top = m_cvRange[3];
    const float bottom = m_cvRange[2];
    const float span = top - bottom;
    m_currentSpan = span;
    if (span > 0.0f && y > top) {
        // On an axis from -1 to 1 the span is 2, so 3.5 moves down two spans to -0.5, and below
        // the axis -1.5 moves up one span to 0.5.
        y -= (std::trunc((y - top) / span) + 1.0f) * span;
    } else if (span > 0.0f && y < bottom) {
        y -= (std::trunc((y - bottom) / span) - 1.0f) * span;
    }
    PlotPoint(dc, x, y);
}

void CCvSimEngine::Redraw(plat::DrawContext& dc)
{
    // Takes the request and then the view's current size, which all later layout uses. Profile
    // curves are not redrawn here; they return at the next refresh in ShowPoint.
    g_repaintDuringRun = 0;
    m_plotWidth = g_plotWidth;
    m_plotHeight = g_plotHeight;
    WholeArea(dc);
    DrawBackground(dc);
    if (m_showProfiles != 0) {
        DrawProfileFrame(dc);
    }
    DrawCvAxes(dc);
    ReplotStored(dc);
}

// The sweep holds the thread between points, so pending window messages are handled here.
void CCvSimEngine::PumpMessages()
{
    for (int round = 0; round < 2; ++round) {
        plat::Pump().PumpPending(1);
    }
}

int CCvSimEngine::PollStop()
{
    PumpMessages();
    // Stop is tested before Pause, so it wins when both are set.
    if (g_stopRequest != 0) {
        return 1;
    }
    return g_pauseRequest != 0 ? WaitWhilePaused() : 0;
}

int CCvSimEngine::WaitWhilePaused()
{
    for (;;) {
        PumpMessages();
        // Cleared on each round, so a reverse asked for during a pause is dropped and does not
        // turn the sweep on resuming.
        g_reverseRequest = 0;
        // If the pause has ended and Stop is also set, this returns 0; the stop flag stays set,
        // and the next PollStop acts on it.
        if (g_pauseRequest == 0) {
            return 0;
        }
        if (g_stopRequest != 0) {
            return 1;
        }
        plat::Pump().WaitForEvents(kPausePollMs);
    }
}

void CCvSimEngine::Delay(float milliseconds)
{
    const std::int32_t wait = plat::SaturateToInt(milliseconds);
    // Zero and negative waits are skipped; cast to unsigned, a negative one would become a very
    // long sleep.
    if (wait > 0) {
        plat::CurrentClock().Sleep(static_cast<std::uint32_t>(wait));
    }
}
