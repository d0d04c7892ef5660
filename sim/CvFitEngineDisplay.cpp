// What a running fit draws on the view: the measured curve, the present best fit, the fitting
// window, the fit error and the elapsed time; and the stop check between evaluations.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/DocGlobals.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/MessagePump.h"
#include "sim/CvFitEngine.h"
#include "view/ViewFont.h"

namespace {

// Draws the progress of a fit in the plot's logical units, where y grows upwards, and polls for a
// stop or a resize. DrawFitSummary leads the drawing: it writes the window labels, the error and
// the time, then calls DrawCurves, which removes the old simulated curve, redraws both curves and
// marks the window. Erasing means drawing the same shape again in white, so the last simulated
// heights are kept in m_screenSimY and the former window edges in their own fields. The curves
// read m_simCurrent, which must hold the best vector's simulation when they are drawn.
constexpr int kOrigin = 2000;
constexpr int kTopEdge = 9490;
constexpr int kBottomEdge = 2010;
constexpr int kMarkTop = 9400;
// The labels hang from the top of the plot area, above the plot box.
constexpr int kLabelY = 10000;
constexpr ColorRef kWindowColour = MakeColorRef(127, 127, 255);
constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);
constexpr ColorRef kMeasuredColour = MakeColorRef(255, 0, 0);

// A 10-point Arial font in the present mapping's logical units.
plat::FontSpec TenPointArial(const plat::DrawContext& dc)
{
    // Converts 10 points of 1/72 inch to pixels; the added 36 rounds to the nearest. At 96 pixels
    // per inch this is 996 / 72 = 13.
    const int pixels = (10 * dc.Caps().pixelsPerInchY + 36) / 72;
    // Two points are converted and subtracted so that the origin of the mapping cancels and its
    // scale remains.
    const plat::Point a = dc.DeviceToLogical({0, 0});
    const plat::Point b = dc.DeviceToLogical({0, pixels});
    plat::FontSpec font;
    font.height = -std::max(1, std::abs(b.y - a.y));
    font.faceName = "Arial";
    return font;
}

// Simulated heights are clamped to the edges, so a height on an edge stands for a value at or
// beyond the plot's limits.
bool OnEdge(int y)
{
    return y >= kTopEdge || y <= kBottomEdge;
}

bool SameEdge(int a, int b)
{
    return (a >= kTopEdge && b >= kTopEdge) || (a <= kBottomEdge && b <= kBottomEdge);
}

}  // namespace

int CCvFitEngine::ScreenXOf(float e) const
{
    // The left edge of the potential axis lands on kOrigin.
    return static_cast<int>(std::trunc((e - m_leftEdgeE) * m_xScale)) + kOrigin;
}

// A resize during the search keeps the plot's own mapping: the view lays the plot out in
// proportion to its client size, so the viewport scales with it.
int CCvFitEngine::PollStop(plat::DrawContext& dc)
{
    // Handling the waiting messages lets the stop request and the client size change while the
    // search is running; both are read after it.
    plat::Pump().PumpPending();
    const bool resized = m_clientWidth != g_cvFitClientWidth || m_clientHeight != g_cvFitClientHeight;
    // The global sizes are those the mapping was last scaled for, and the members are the present
    // ones. The old sizes are divisors below and must be above zero.
    if (m_stopRequested == 0 && resized && g_cvFitClientWidth > 0 && g_cvFitClientHeight > 0) {
        const plat::Mapping& mapping = dc.GetMapping();
        const auto scaled = [](int value, int now, int before) {
            // The product is formed in 64 bits so that it cannot overflow. An origin of 300 with
            // the width going from 800 to 1000 becomes 375.
            return static_cast<int>(static_cast<std::int64_t>(value) * now / before);
        };
        const auto extentScaled = [&scaled](int value, int now, int before) {
            const int extent = scaled(value, now, before);
            // An extent must not shrink to zero, which would leave the mapping without a scale. It
            // becomes 1 or -1, keeping the direction of the axis.
            return extent != 0 ? extent : (value < 0 ? -1 : 1);
        };
        const plat::Point origin = mapping.ViewportOrg();
        const plat::Size extent = mapping.ViewportExt();
        dc.SetViewportOrg({scaled(origin.x, m_clientWidth, g_cvFitClientWidth),
                           scaled(origin.y, m_clientHeight, g_cvFitClientHeight)});
        dc.SetViewportExt({extentScaled(extent.cx, m_clientWidth, g_cvFitClientWidth),
                           extentScaled(extent.cy, m_clientHeight, g_cvFitClientHeight)});
        // The sizes are recorded once the mapping is scaled; otherwise the next poll would scale
        // it again.
        g_cvFitClientWidth = m_clientWidth;
        g_cvFitClientHeight = m_clientHeight;
        // m_simCurrent may hold the last trial's curve, so the best vector is simulated again
        // before drawing.
        m_bestError = FitError(m_best, true);
        // An iteration past the maximum counts as not running, so the summary is drawn even if the
        // error is at its cap.
        DrawFitSummary(dc, m_maxIterations + 1);
    }
    return m_stopRequested;
}

// With refresh false the time measured last is shown again, so the display need not follow the
// clock.
void CCvFitEngine::DrawElapsedTime(plat::DrawContext& dc, bool refresh)
{
    const plat::FontSpec previous = dc.SelectFont(TenPointArial(dc));
    if (refresh) {
        m_elapsedMs = plat::CurrentClock().TickCount() - m_startTick;
    }
    const unsigned s = m_elapsedMs / 1000;
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    dc.SetTextColour(ViewColour(m_textColour));
    // 3725 seconds show as 01:02:05. The blanks at the end cover what is left of a longer text
    // when the background is opaque.
    dc.TextOut({10, 900}, plat::Format("Time = %2.2d:%2.2d:%2.2d    ", s / 3600, (s % 3600) / 60, s % 60));
    dc.SelectFont(previous);
}

void CCvFitEngine::DrawFitSummary(plat::DrawContext& dc, int iteration)
{
    const plat::FontSpec previous = dc.SelectFont(TenPointArial(dc));
    // Failed evaluations and the start value of 1e40 are capped here, which gives the test below
    // one value to recognise.
    if (m_bestError > 1e20) {
        m_bestError = 1e20f;
    }
    const bool running = iteration < m_maxIterations;
    // Nothing is drawn for iteration 0, nor during a search that has no usable result yet.
    if (iteration >= 1 && !(running && m_bestError >= 1e20f)) {
        DrawWindowLabels(dc, m_windowLowShown, m_windowHighShown, kWindowColour);
        dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
        dc.SetBackgroundMode(plat::BackgroundMode::Opaque);
        dc.SetTextColour(ViewColour(m_textColour));
        dc.TextOut({0, 1350}, CompactExponent(plat::Format("FitError=%6.4g   ", m_bestError)));
        DrawElapsedTime(dc, true);
        DrawCurves(dc);
    }
    dc.SelectFont(previous);
}

// A window edge is marked when it lies inside the plotted potentials, whichever way the axis runs.
bool CCvFitEngine::WindowEdgeShown(float e, bool lowEdge) const
{
    // An edge within two sample intervals of the plot's end gets no mark or label. With a plot
    // from -0.5 to 0.5 and an interval of 0.001, a low edge at -0.499 is left out and one at -0.49
    // is shown.
    const float margin = 2.0f * m_sampleInterval;
    return lowEdge ? e > std::min(m_leftEdgeE, m_rightEdgeE) + margin : e < std::max(m_leftEdgeE, m_rightEdgeE) - margin;
}

void CCvFitEngine::DrawWindowLabels(plat::DrawContext& dc, float low, float high, ColorRef colour)
{
    dc.SetTextAlign({plat::HorizontalAlign::Center, plat::VerticalAlign::Top});
    dc.SetTextColour(ViewColour(colour));
    if (WindowEdgeShown(low, true)) {
        dc.TextOut({ScreenXOf(low), kLabelY}, TrimTrailingZeros(plat::Format("%.3f", low)) + "V");
    }
    if (WindowEdgeShown(high, false)) {
        dc.TextOut({ScreenXOf(high), kLabelY}, TrimTrailingZeros(plat::Format("%.3f", high)) + "V");
    }
}

void CCvFitEngine::DrawWindowMark(plat::DrawContext& dc, float e, ColorRef colour)
{
    dc.SelectPen({plat::PenStyle::DashDotDot, 4, ViewColour(colour)});
    const int x0 = ScreenXOf(e);
    // Three lines side by side form one mark. Erasing goes through the same function, so it covers
    // exactly these lines.
    for (const int x : {x0, x0 + 4, x0 + 12}) {
        dc.MoveTo({x, kOrigin});
        dc.LineTo({x, kMarkTop});
    }
}

void CCvFitEngine::DrawFitWindowMarks(plat::DrawContext& dc)
{
    if (WindowEdgeShown(m_windowLowShown, true)) {
        DrawWindowMark(dc, m_windowLowShown, kWindowColour);
    }
    if (WindowEdgeShown(m_windowHighShown, false)) {
        DrawWindowMark(dc, m_windowHighShown, kWindowColour);
    }
}

// Works on the edges saved in Fit before the dialog opened, not on the present ones.
void CCvFitEngine::EraseFitWindowMarks(plat::DrawContext& dc)
{
    if (WindowEdgeShown(m_prevWindowLow, true)) {
        DrawWindowMark(dc, m_prevWindowLow, kWhite);
    }
    if (WindowEdgeShown(m_prevWindowHigh, false)) {
        DrawWindowMark(dc, m_prevWindowHigh, kWhite);
    }
    DrawWindowLabels(dc, m_prevWindowLow, m_prevWindowHigh, kWhite);
}

void CCvFitEngine::DrawCurves(plat::DrawContext& dc)
{
    const int stride = std::max(1, m_stride);
    // A quarter of the drawn points: 1000 points at stride 2 give 500 drawn and a limit of 125.
    const int limit = m_pointCount / 4 / stride;
    int above = 0;
    int below = 0;
    for (int i = 0; i < m_pointCount; i += stride) {
        const float value = m_simCurrent[static_cast<std::size_t>(i)];
        const double y = std::trunc((value - m_yOrigin) * m_yScale) + kOrigin;
        // A value of exactly zero counts on both sides, so the zeroed curve left by Prepare
        // exceeds the limits and is not drawn.
        above += value == 0.0f || y > kTopEdge ? 1 : 0;
        below += value == 0.0f || y < kBottomEdge ? 1 : 0;
    }
    const bool simulatedShown = above <= limit && below <= limit;
    if (simulatedShown) {
        // The erasing pass must come before the other two: white drawn later would cut the
        // measured curve, and drawing the new curve overwrites the heights needed to retrace the
        // old one.
        DrawCurve(dc, true, MakeColorRef(255, 255, 255), true);
    }
    DrawCurve(dc, false, kMeasuredColour, false);
    if (simulatedShown) {
        DrawCurve(dc, true, m_textColour, false);
    }
    DrawFitWindowMarks(dc);
    DrawWindowLabels(dc, m_windowLowShown, m_windowHighShown, kWindowColour);
}

// One curve over the stride points; the pen lifts where the sweep turns and, for the simulated
// curve, between two points on the same edge. Erasing retraces the last simulated drawing.
void CCvFitEngine::DrawCurve(plat::DrawContext& dc, bool simulated, ColorRef colour, bool erase)
{
    const int stride = std::max(1, m_stride);
    dc.SelectPen({plat::PenStyle::Solid, 2, ViewColour(colour)});
    int previousY = 0;
    for (int i = 0; i < m_pointCount; i += stride) {
        const auto k = static_cast<std::size_t>(i);
        int y = m_screenExpY[k];
        if (simulated && !erase) {
            const double raw = std::trunc((m_simCurrent[k] - m_yOrigin) * m_yScale) + kOrigin;
            // Clamped while still a double, since converting a value too large for an int is
            // undefined.
            y = static_cast<int>(std::clamp(raw, static_cast<double>(kBottomEdge), static_cast<double>(kTopEdge)));
            m_screenSimY[k] = y;
        } else if (simulated) {
            y = m_screenSimY[k];
        }
        const bool turned = i > 0 && m_sweepSign[k] != m_sweepSign[static_cast<std::size_t>(i - stride)];
        // The heights of -10 set by Prepare all lie on the bottom edge, so an erasing pass before
        // the first drawing keeps the pen up throughout.
        const bool lift = i == 0 || turned || (simulated && SameEdge(previousY, y) && OnEdge(y));
        if (lift) {
            dc.MoveTo({m_screenX[k], y});
        } else {
            dc.LineTo({m_screenX[k], y});
        }
        previousY = y;
    }
}

// Shortens the exponent: 1.2e+05 becomes 1.2e5 and 1.2e-05 becomes 1.2e-5.
std::string CCvFitEngine::CompactExponent(std::string text)
{
    if (text.size() <= 1) {
        return text;
    }
    for (std::size_t k = 2; k < text.size() && k < 100;) {
        const bool afterE = text[k - 1] == 'e' && (text[k] == '+' || text[k] == '0');
        const bool afterMinus = k >= 2 && text[k - 2] == 'e' && text[k - 1] == '-' && text[k] == '0';
        if (afterE || afterMinus) {
            text.erase(k, 1);
            // k stays in place after an erasure because the next character has moved into it: once
            // the plus is gone, the zero behind it is tested too.
            continue;
        }
        ++k;
    }
    if (!text.empty() && (text.back() == 'e' || text.back() == '-' || text.back() == '+')) {
        text.pop_back();
    }
    return text;
}

std::string CCvFitEngine::TrimTrailingZeros(std::string text)
{
    if (text.size() <= 1) {
        return text;
    }
    // A text without a decimal point is left alone, so 100 keeps its zeros.
    if (text.find('.') < std::min<std::size_t>(30, text.size()) && (text.back() == '.' || text.back() == '0')) {
        text.pop_back();
    }
    return text;
}
