#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "view/IzView.h"
#include "view/ReadoutTable.h"
#include "view/ViewFont.h"

namespace {

constexpr int kImageTechnique = 23;
constexpr int kProbeImageTechnique = 34;
constexpr int kTextLeft = 100;
constexpr int kCrossArm = 100;
constexpr int kSkippedMoves = 2;

// The numerical text style among the plot fonts and colours.
constexpr std::size_t kNumericalFont = 6;
constexpr std::size_t kNumericalColour = 5;

constexpr std::size_t kCursorCross = 2;
constexpr std::size_t kCursorUpArrow = 3;

}  // namespace

void CIzView::UseNumericalFont(plat::DrawContext& dc)
{
    dc.SelectFont(ViewFont(g_plotFonts[kNumericalFont], m_fontScale));
    dc.SetTextColour(ViewColour(g_fontColors[kNumericalColour]));
    dc.SetBackgroundColour(ViewColour(g_backgroundColor));
    dc.SetBackgroundMode(plat::BackgroundMode::Opaque);
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    m_lineHeight = metrics.height + 3 * metrics.externalLeading;
}

// The first crossing of x from the start of the display range, the earlier of two equally near
// points; the last point when nothing crosses. -1 for an empty range.
std::int32_t CIzView::SnapIndex(float x) const
{
    const CIzDoc& doc = m_doc;
    const auto capacity = static_cast<std::int32_t>(std::min({doc.m_xDisp.size(), doc.m_yDisp.size(), doc.m_xRaw.size()}));
    const std::int32_t from = std::clamp(doc.m_dataParams.displayFrom, 0, capacity);
    const std::int32_t to = std::clamp(doc.m_dataParams.displayTo, from, capacity);
    if (from == to) {
        return -1;
    }
    const DataArray& xs = doc.m_xDisp;
    const auto at = [&xs](std::int32_t i) { return xs[static_cast<std::size_t>(i)]; };
    const bool startsAbove = at(from) - x >= 0.0f;
    std::int32_t i = from;
    while (i < to && !(startsAbove ? at(i) - x < 0.0f : at(i) - x > 0.0f)) {
        ++i;
    }
    if (i == to) {
        return to - 1;
    }
    if (i > from && std::fabs(at(i - 1) - x) <= std::fabs(at(i) - x)) {
        return i - 1;
    }
    return i;
}

// Arms of the same length on the screen: the vertical one scaled by the aspect of the device.
void CIzView::DrawCross(plat::DrawContext& dc, plat::Point centre) const
{
    const int vertical = plat::SaturateToInt(static_cast<double>(m_aspect) * kCrossArm);
    dc.MoveTo({centre.x - kCrossArm, centre.y});
    dc.LineTo({centre.x + kCrossArm, centre.y});
    dc.MoveTo({centre.x, centre.y - vertical});
    dc.LineTo({centre.x, centre.y + vertical});
}

void CIzView::ReadOut(plat::DrawContext& dc, plat::Point at)
{
    CIzDoc& doc = m_doc;
    if (doc.m_dataParams.technique == kImageTechnique ||
        (doc.m_params.technique == kProbeImageTechnique && doc.m_graphData >= 1)) {
        return;
    }
    if (!HasCapture()) {
        SetCapture(true);
    }
    if (ToolWaits()) {
        SetCursor(doc.m_cursors[kCursorUpArrow]);
    } else {
        SetCursor(g_graphOptionB ? plat::CursorShape::Blank : doc.m_cursors[kCursorCross]);
    }
    float x = LogicalToDataX(at.x);
    float y = LogicalToDataY(at.y);
    float raw = x;
    if ((g_graphOptionB || doc.m_pickState[1]) && !m_dragging) {
        if (m_moveCount < kSkippedMoves) {
            ++m_moveCount;
            return;
        }
        const std::int32_t i = SnapIndex(x);
        if (i >= 0) {
            const auto snapped = static_cast<std::size_t>(i);
            const plat::Point centre{DataToLogicalX(doc.m_xDisp[snapped]), DataToLogicalY(doc.m_yDisp[snapped])};
            DrawInverted(dc, [&] {
                if (m_crossHairShown) {
                    DrawCross(dc, m_points[0]);
                }
                DrawCross(dc, centre);
            });
            m_points[0] = centre;
            m_crossHairShown = 1;
            if (g_graphOptionB) {
                x = doc.m_xDisp[snapped];
                y = doc.m_yDisp[snapped];
                raw = doc.m_xRaw[snapped];
            }
        }
    }
    const ExperimentParams& setup = doc.m_params;
    const bool derived = setup.procFourier || doc.m_analysisPlot || doc.m_peakParamPlot || doc.m_semilogPlot;
    const std::string text =
        ReadoutText({doc.m_dataParams, setup, doc.m_graphData2, g_graphOptionB, derived, x, y, raw});
    dc.TextOut({kTextLeft, m_lineHeight}, text);
    m_readoutLength = std::max(m_readoutLength, static_cast<std::int32_t>(text.size()));
}

// The longest text since the pointer came in, with three of the widest characters to spare.
void CIzView::EraseReadout(plat::DrawContext& dc)
{
    if (!m_dragging && m_crossHairShown) {
        DrawInverted(dc, [&] { DrawCross(dc, m_points[0]); });
        m_crossHairShown = 0;
    }
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    const int right = (m_readoutLength - 3) * metrics.averageCharWidth + 3 * metrics.maxCharWidth + kTextLeft;
    dc.FillRect({kTextLeft, m_lineHeight, right, 0}, {plat::BrushStyle::Solid, ViewColour(g_backgroundColor)});
    m_readoutLength = 0;
}
