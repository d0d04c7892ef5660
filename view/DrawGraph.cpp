/*
 * Builds the pens, brushes and fonts of a drawing pass from the style fields, paints the
 * background and hands the context back as it was. CreateTools fills the optional tool members and
 * remembers what was selected before; ReleaseTools selects that again and empties them. In
 * between, the Select helpers skip a tool that was not made, leaving the current one in place.
 */
#include "view/DrawGraph.h"

#include "platform/CodePage.h"

namespace {

constexpr int kLogicalExtent = 10000;
constexpr int kPrinterFontScale = 20;

plat::Rgb ToRgb(ColorRef colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

plat::Pen SolidPen(int width, ColorRef colour)
{
    return {plat::PenStyle::Solid, width, ToRgb(colour)};
}

// Styles 0 and 1 both give dots. A style outside 0 to 5 gives no pen at all.
std::optional<plat::Pen> GridPen(int style, ColorRef colour)
{
    plat::PenStyle penStyle = plat::PenStyle::Dot;
    switch (style) {
    case 0:
    case 1:
        penStyle = plat::PenStyle::Dot;
        break;
    case 2:
        penStyle = plat::PenStyle::Dash;
        break;
    case 3:
        penStyle = plat::PenStyle::DashDot;
        break;
    case 4:
        penStyle = plat::PenStyle::DashDotDot;
        break;
    case 5:
        penStyle = plat::PenStyle::Solid;
        break;
    default:
        return std::nullopt;
    }
    return plat::Pen{penStyle, 1, ToRgb(colour)};
}

// Angles of the font descriptions are those of a y-down device; under the engine's y-up mapping
// the same direction on the device is the mirrored angle.
int MirroredAngle(int tenths)
{
    // 900 becomes 2700 and 0 stays 0, thanks to the outer remainder. Negative angles also end up
    // within 0 to 3599.
    return (3600 - tenths % 3600) % 3600;
}

}  // namespace

plat::FontSpec CDrawGraph::MakeFont(const LogFontRecord& description) const
{
    plat::FontSpec font;
    font.height = description.height;
    font.width = description.width;
    font.escapement = MirroredAngle(description.escapement);
    font.orientation = MirroredAngle(description.orientation);
    font.weight = description.weight;
    font.italic = description.italic != 0;
    font.underline = description.underline != 0;
    font.strikeOut = description.strikeOut != 0;
    font.pitchAndFamily = description.pitchAndFamily;
    font.faceName = plat::Utf16ToUtf8(description.Face());
    return font;
}

// The description is taken by value, so scaling it leaves the caller's record unscaled.
void CDrawGraph::CreateScaledFont(std::optional<plat::FontSpec>& tool, LogFontRecord description)
{
    description.height *= m_fontScale;
    description.width *= m_fontScale;
    tool = MakeFont(description);
}

void CDrawGraph::Select(plat::DrawContext& dc, const std::optional<plat::Pen>& pen)
{
    if (pen) {
        dc.SelectPen(*pen);
    }
}

void CDrawGraph::Select(plat::DrawContext& dc, const std::optional<plat::Brush>& brush)
{
    if (brush) {
        dc.SelectBrush(*brush);
    }
}

void CDrawGraph::Select(plat::DrawContext& dc, const std::optional<plat::FontSpec>& font)
{
    if (font) {
        dc.SelectFont(*font);
    }
}

void CDrawGraph::CreateTools(plat::DrawContext& dc)
{
    // Overwrites the member, so the printer scale stays in force for this object after the pass.
    if (m_printing) {
        m_fontScale = kPrinterFontScale;
    }
    m_backPen = SolidPen(1, m_backColor);
    m_framePen = SolidPen(m_axisThickness * 10, m_axisColor);
    m_tickPen = SolidPen(m_axisThickness * 6, m_axisColor);
    m_thinPen = SolidPen(1, m_titleColor);
    // Width 1 stays one logical unit, while width 2 becomes 20. A symbol curve without Fourier
    // data gets no line pen here.
    if (m_symbol == 0 || m_fourierData) {
        m_curvePen = SolidPen(m_lineWidth == 1 ? 1 : m_lineWidth * 10, m_curveColor);
    }
    m_symbolPen = SolidPen(1, m_curveColor);
    m_scalePen = SolidPen(1, m_scaleColor);
    m_gridPen = GridPen(m_gridStyle, m_gridColor);
    m_backBrush = plat::Brush{plat::BrushStyle::Solid, ToRgb(m_backColor)};
    m_curveBrush = plat::Brush{plat::BrushStyle::Solid, ToRgb(m_curveColor)};

    m_workLogFont = m_labelLogFont;
    CreateScaledFont(m_labelFont, m_workLogFont);
    m_workLogFont = m_titleLogFont;
    // Scaled in place rather than through CreateScaledFont, because the Y title font below reuses
    // the scaled record and changes only its angles. Scaling again there would enlarge it twice.
    m_workLogFont.height *= m_fontScale;
    m_workLogFont.width *= m_fontScale;
    m_xTitleFont = MakeFont(m_workLogFont);
    // MakeFont mirrors these angles, so 2700 reaches the font as 900. When printing, a rotation
    // other than 0 or 1 keeps the angles of the title description.
    if (!m_printing) {
        m_workLogFont.escapement = m_workLogFont.orientation = 2700;
    } else if (m_yTitleRotation == 0) {
        m_workLogFont.escapement = m_workLogFont.orientation = 900;
    } else if (m_yTitleRotation == 1) {
        m_workLogFont.escapement = m_workLogFont.orientation = 2700;
    }
    m_yTitleFont = MakeFont(m_workLogFont);
    m_workLogFont = m_textLogFont;
    CreateScaledFont(m_textFont, m_workLogFont);

    // Selecting returns the previous tool. A second call without ReleaseTools between would store
    // the engine's own tools here and lose the caller's.
    m_oldPen = dc.SelectPen(*m_backPen);
    m_oldBrush = dc.SelectBrush(*m_backBrush);
    m_oldFont = dc.SelectFont(*m_labelFont);
}

void CDrawGraph::ReleaseTools(plat::DrawContext& dc)
{
    // The caller's tools go back into the context before the engine's own are dropped.
    dc.SelectPen(m_oldPen);
    dc.SelectBrush(m_oldBrush);
    dc.SelectFont(m_oldFont);
    for (auto* pen : {&m_backPen, &m_framePen, &m_tickPen, &m_thinPen, &m_curvePen, &m_scalePen, &m_symbolPen,
                      &m_gridPen}) {
        pen->reset();
    }
    m_backBrush.reset();
    m_curveBrush.reset();
    for (auto* font : {&m_labelFont, &m_xTitleFont, &m_yTitleFont, &m_textFont}) {
        font->reset();
    }
}

void CDrawGraph::DrawBackground(plat::DrawContext& dc)
{
    dc.SetBackgroundColour(ToRgb(m_backColor));
    dc.SetBackgroundMode(plat::BackgroundMode::Transparent);
    Select(dc, m_backBrush);
    // The outline uses the background colour too, so no border shows around the square.
    Select(dc, m_backPen);
    dc.Rectangle({0, 0, kLogicalExtent, kLogicalExtent});
}

// Erases the curve inside the box and redraws the frame but its right side, which the labels
// and ticks never cover.
void CDrawGraph::ClearPlotArea(plat::DrawContext& dc)
{
    // The brush is empty outside CreateTools and ReleaseTools, and dereferencing it then would be
    // undefined; the fill is skipped instead.
    if (m_backBrush) {
        dc.FillRect({m_plotLeft, m_plotTop, m_plotRight, m_plotBottom}, *m_backBrush);
    }
    Select(dc, m_framePen);
    dc.MoveTo({m_plotRight, m_plotBottom});
    dc.LineTo({m_plotLeft, m_plotBottom});
    dc.LineTo({m_plotLeft, m_plotTop});
    dc.LineTo({m_plotRight, m_plotTop});
}
