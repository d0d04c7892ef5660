#include <algorithm>
#include <array>

#include "app/IzDoc.h"
#include "view/IzView.h"
#include "view/ViewFont.h"

namespace {

struct HistoryItem {
    std::int32_t ExperimentParams::*flag;
    const char* text;
};

constexpr std::array<HistoryItem, 17> kHistory = {{
    {&ExperimentParams::procSmoothed, "Smoothing; "},
    {&ExperimentParams::procDeriv1, "1st Deriv; "},
    {&ExperimentParams::procDeriv2, "2nd Deriv; "},
    {&ExperimentParams::procDeriv3, "3rd Deriv; "},
    {&ExperimentParams::procDeriv4, "4th Deriv; "},
    {&ExperimentParams::procDeriv5, "5th Deriv; "},
    {&ExperimentParams::procIntegrated, "Integral; "},
    {&ExperimentParams::procSemiDerivative, "Semi-Deriv; "},
    {&ExperimentParams::procSemiIntegral, "Semi-Integ; "},
    {&ExperimentParams::procInterpolated, "Interpolation; "},
    {&ExperimentParams::procBaseline, "Baseline; "},
    {&ExperimentParams::procPointsRemoved, "Removing; "},
    {&ExperimentParams::procPointsModified, "Modifying; "},
    {&ExperimentParams::procBackgroundSub, "Bkgnd Sub; "},
    {&ExperimentParams::procAveraged, "Signal Avrg; "},
    {&ExperimentParams::procXMath, "X Math; "},
    {&ExperimentParams::procYMath, "Y Math; "},
}};

// Slot of the annotation font and colour among the plot fonts; the Font Selection dialog does not
// offer it.
constexpr std::size_t kAnnotationFont = 7;
constexpr std::size_t kAnnotationColour = 6;

}  // namespace

void CIzView::DrawAnnotations(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    if (doc.m_analysisPlot) {
        return;
    }
    LogFontRecord font = g_plotFonts[kAnnotationFont];
    SetGraphMapping(dc);
    dc.SetTextColour(ViewColour(g_fontColors[kAnnotationColour]));
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    m_lineHeight = metrics.height + metrics.externalLeading;
    const auto count = static_cast<std::size_t>(std::clamp<std::int32_t>(doc.m_annotationCount, 0, CIzDoc::kMaxAnnotations));
    for (std::size_t i = 0; i < count; ++i) {
        if (doc.m_annotationPlotKind[i] != doc.m_params.plotKind) {
            continue;
        }
        const int x = DataToLogicalX(doc.m_annotationX[i]);
        const int y = DataToLogicalY(doc.m_annotationY[i]);
        if (x < m_plotLeft || x > m_plotRight || y < m_plotBottom || y > m_plotTop) {
            continue;
        }
        const int angle = doc.m_annotationAngle[i];
        if (!m_printing) {
            font.escapement = font.orientation = 10 * angle;
        } else if (g_yTitleRotation == 0) {
            font.escapement = font.orientation = 3600 - 10 * angle;
        } else if (g_yTitleRotation == 1) {
            font.escapement = font.orientation = 10 * angle;
        }
        const plat::FontSpec previous = dc.SelectFont(ViewFont(font, m_fontScale));
        dc.SetBackgroundMode(plat::BackgroundMode::Transparent);
        dc.TextOut({x, y}, doc.m_annotationText[i]);
        dc.SelectFont(previous);
    }
}

void CIzView::DrawPrintFooter(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    if (doc.m_analysisPlot) {
        return;
    }
    LogFontRecord record;
    record.height = -160;
    record.weight = 400;
    record.outPrecision = 3;
    record.clipPrecision = 2;
    record.quality = 1;
    record.pitchAndFamily = 34;
    record.SetFace(u"Arial Narrow");
    const plat::FontSpec previous = dc.SelectFont(ViewFont(record, 1));
    SetPageMapping(dc);
    std::string history;
    for (const HistoryItem& item : kHistory) {
        if (doc.m_dataParams.*item.flag) {
            history += item.text;
        }
    }
    dc.SetTextColour({0, 0, 0});
    if (!history.empty()) {
        dc.SetTextAlign({plat::HorizontalAlign::Right, plat::VerticalAlign::Top});
        dc.TextOut({9850, 200}, "DataProc:  " + history);
    }
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    dc.TextOut({150, 200}, doc.m_dataText[3]);
    dc.SelectFont(previous);
}
