// Double-click editing on the graph: Axis Options for the axis under the pointer, Insert Text for
// the annotation there or a new one.

#include <algorithm>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "plot/Instext.h"
#include "plot/OptionX.h"
#include "view/GraphGlobals.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"

namespace {

constexpr int kAnnotationReach = 200;  // logical units either way of the click
constexpr auto kMaxAnnotations = static_cast<std::int32_t>(CIzDoc::kMaxAnnotations);

// Slots among the plot's fonts, colours and point sizes.
constexpr std::size_t kLabelStyle = 0;
constexpr std::size_t kTitleStyle = 1;
constexpr std::size_t kAnnotationFont = 7;
constexpr std::size_t kAnnotationStyle = 6;

constexpr std::size_t kCursorArrow = 0;

// What Axis Options edits of one axis.
struct AxisSettings {
    std::int32_t ExperimentParams::*freeze;
    float ExperimentParams::*from;
    float ExperimentParams::*to;
    std::int32_t* grid;
    std::size_t invert;  // into m_axisOptions
    std::int32_t ExperimentParams::*titleOn;
    std::size_t title;  // into m_paramText; the unit follows
    std::size_t divisions;  // into axisDivisions; the short ticks follow
    std::int32_t* engineering;
};

AxisSettings SettingsOf(int axis)
{
    if (axis == 1) {
        return {&ExperimentParams::plotOptionE, &ExperimentParams::axisXMin, &ExperimentParams::axisXMax,
                &g_axisOptionA, 0, &ExperimentParams::plotOptionA, 4, 0, &g_xLabelEngineering};
    }
    return {&ExperimentParams::plotOptionF, &ExperimentParams::axisYMin, &ExperimentParams::axisYMax,
            &g_axisOptionB, 1, &ExperimentParams::plotOptionB, 6, 2, &g_yLabelEngineering};
}

template <typename T>
bool Take(T& target, const T& value)
{
    const bool changed = !(target == value);
    target = value;
    return changed;
}

}  // namespace

bool CIzView::OnXStrip(int x, int y) const
{
    return m_plotLeft < x && x < m_plotRight && m_plotBottom - 500 < y && y < m_plotBottom - 1;
}

bool CIzView::OnYStrip(int x, int y) const
{
    return m_plotBottom < y && y < m_plotTop && m_plotLeft - 500 < x && x < m_plotLeft - 1;
}

void CIzView::OnLButtonDblClk(plat::Point device)
{
    const CIzDoc& doc = m_doc;
    if (g_cvFitActive > 0) {
        return;
    }
    if (g_circuitEditorShown) {
        CircuitLButtonDblClk(device);
        return;
    }
    const plat::Point at = DeviceToLogical(device);
    if (doc.m_running || !doc.m_plotReady || doc.m_dataParams.pointCount <= 0 || doc.m_displayMode == 2 ||
        doc.m_displayMode == 3 || doc.m_displayMode == 4) {
        return;
    }
    if (OnXStrip(at.x, at.y)) {
        EditAxisOptions(1);
    } else if (OnYStrip(at.x, at.y)) {
        EditAxisOptions(2);
    } else if (InPlotBox(at)) {
        EditAnnotationAt(at.x, at.y);
    }
}

std::int32_t CIzView::FindAnnotationAt(int x, int y) const
{
    const CIzDoc& doc = m_doc;
    std::int32_t found = -1;
    const std::int32_t count = std::clamp(doc.m_annotationCount, 0, kMaxAnnotations);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int ax = DataToLogicalX(doc.m_annotationX[k]);
        const int ay = DataToLogicalY(doc.m_annotationY[k]);
        if (x - kAnnotationReach <= ax && ax < x + kAnnotationReach && y - kAnnotationReach <= ay &&
            ay < y + kAnnotationReach && doc.m_annotationPlotKind[k] == doc.m_params.plotKind) {
            found = i;
        }
    }
    return found;
}

void CIzView::EditAnnotationAt(int x, int y)
{
    CIzDoc& doc = m_doc;
    const float dataX = LogicalToDataX(x);
    const float dataY = LogicalToDataY(y);
    if (IsSnapOrEditMode()) {
        return;
    }
    SetCapture(false);
    SetCursor(doc.m_cursors[kCursorArrow]);
    const std::int32_t found = FindAnnotationAt(x, y);
    const auto k = static_cast<std::size_t>(std::max(found, 0));
    CInstext dialog;
    if (found >= 0) {
        dialog.m_text = doc.m_annotationText[k];
        dialog.m_x = doc.m_annotationX[k];
        dialog.m_y = doc.m_annotationY[k];
        dialog.m_rotation = doc.m_annotationAngle[k];
    } else {
        dialog.m_x = dataX;
        dialog.m_y = dataY;
    }
    dialog.m_font = g_plotFonts[kAnnotationFont];
    dialog.m_color = g_fontColors[kAnnotationStyle];
    dialog.m_size = g_fontSizes[kAnnotationStyle];
    dialog.m_textDisplayEnabled = g_textDisplayEnabled;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    bool changed = false;
    if (found >= 0) {
        changed |= Take(doc.m_annotationX[k], dialog.m_x);
        changed |= Take(doc.m_annotationY[k], dialog.m_y);
        changed |= Take(doc.m_annotationText[k], dialog.m_text);
        changed |= Take(doc.m_annotationAngle[k], dialog.m_rotation);
    } else if (!dialog.m_text.empty() && doc.m_annotationCount < kMaxAnnotations) {
        const auto next = static_cast<std::size_t>(std::max(doc.m_annotationCount, 0));
        doc.m_annotationX[next] = dialog.m_x;
        doc.m_annotationY[next] = dialog.m_y;
        doc.m_annotationText[next] = dialog.m_text;
        doc.m_annotationAngle[next] = dialog.m_rotation;
        doc.m_annotationPlotKind[next] = doc.m_params.plotKind;
        doc.m_annotationCount = static_cast<std::int32_t>(next) + 1;
        changed = true;
    }
    g_plotFonts[kAnnotationFont] = dialog.m_font;
    changed |= Take(g_fontColors[kAnnotationStyle], dialog.m_color);
    changed |= Take(g_fontSizes[kAnnotationStyle], dialog.m_size);
    changed |= Take(g_textDisplayEnabled, dialog.m_textDisplayEnabled);
    doc.WriteSettingsFile(0);
    if (found >= 0 && doc.m_annotationText[k].empty()) {
        DeleteAnnotation(found);
    }
    if (changed) {
        UpdateAllViews();
    }
}

void CIzView::DeleteAnnotation(std::int32_t index)
{
    CIzDoc& doc = m_doc;
    const auto from = static_cast<std::size_t>(index);
    const auto count = static_cast<std::size_t>(std::clamp(doc.m_annotationCount, 0, kMaxAnnotations));
    for (std::size_t i = from; i + 1 < count; ++i) {
        doc.m_annotationX[i] = doc.m_annotationX[i + 1];
        doc.m_annotationY[i] = doc.m_annotationY[i + 1];
        doc.m_annotationText[i] = doc.m_annotationText[i + 1];
        doc.m_annotationAngle[i] = doc.m_annotationAngle[i + 1];
        doc.m_annotationPlotKind[i] = doc.m_annotationPlotKind[i + 1];
    }
    doc.m_annotationCount = static_cast<std::int32_t>(count) - 1;
}

void CIzView::EditAxisOptions(int axis)
{
    CIzDoc& doc = m_doc;
    if (IsBaselineOrPointMode() || (axis != 1 && axis != 2)) {
        return;
    }
    ExperimentParams& setup = doc.m_params;
    const AxisSettings s = SettingsOf(axis);
    COptionX dialog;
    dialog.freeze = setup.*s.freeze;
    dialog.axisMin = setup.*s.from;
    dialog.axisMax = setup.*s.to;
    dialog.grid = *s.grid;
    dialog.invert = doc.m_axisOptions[s.invert];
    dialog.titleOn = setup.*s.titleOn;
    dialog.title = doc.m_paramText[s.title];
    dialog.unit = doc.m_paramText[s.title + 1];
    dialog.longDivisions = setup.axisDivisions[s.divisions];
    dialog.shortTicks = setup.axisDivisions[s.divisions + 1];
    dialog.labelNotation = *s.engineering;
    dialog.eVsReference = g_graphOptionA;
    dialog.refElectrode = g_refElectrode;
    dialog.currentDensity = setup.currentDensity;
    dialog.electrodeArea = setup.electrodeArea;
    dialog.gridColor = g_gridColor;
    dialog.axisColor = g_axisColor;
    dialog.gridStyle = g_gridStyle;
    dialog.axisThickness = g_axisThickness;
    dialog.yTitleRotation = g_yTitleRotation;
    dialog.labelFont = g_plotFonts[kLabelStyle];
    dialog.labelColor = g_fontColors[kLabelStyle];
    dialog.labelPointSize = g_fontSizes[kLabelStyle];
    dialog.titleFont = g_plotFonts[kTitleStyle];
    dialog.titleColor = g_fontColors[kTitleStyle];
    dialog.titlePointSize = g_fontSizes[kTitleStyle];
    dialog.customColors = g_customColors;
    const std::int32_t freezeBefore = dialog.freeze;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    if (dialog.freeze != freezeBefore) {
        doc.m_zoomed = 0;
    }
    setup.*s.freeze = dialog.freeze;
    setup.*s.from = dialog.axisMin;
    setup.*s.to = dialog.axisMax;
    *s.grid = dialog.grid;
    doc.m_axisOptions[s.invert] = dialog.invert;
    setup.*s.titleOn = dialog.titleOn;
    doc.m_paramText[s.title] = dialog.title;
    doc.m_paramText[s.title + 1] = dialog.unit;
    setup.axisDivisions[s.divisions] = dialog.longDivisions;
    setup.axisDivisions[s.divisions + 1] = dialog.shortTicks;
    *s.engineering = dialog.labelNotation;
    g_graphOptionA = dialog.eVsReference;
    g_refElectrode = dialog.refElectrode;
    setup.currentDensity = dialog.currentDensity;
    setup.electrodeArea = dialog.electrodeArea;
    g_gridColor = dialog.gridColor;
    g_axisColor = dialog.axisColor;
    g_gridStyle = dialog.gridStyle;
    g_axisThickness = dialog.axisThickness;
    g_yTitleRotation = dialog.yTitleRotation;
    g_plotFonts[kLabelStyle] = dialog.labelFont;
    g_fontColors[kLabelStyle] = dialog.labelColor;
    g_fontSizes[kLabelStyle] = dialog.labelPointSize;
    g_plotFonts[kTitleStyle] = dialog.titleFont;
    g_fontColors[kTitleStyle] = dialog.titleColor;
    g_fontSizes[kTitleStyle] = dialog.titlePointSize;
    g_customColors = dialog.customColors;
    ApplyAxisOptions();
}

// The header mirrors what the set-up now says; the display data follow unless a tool or a
// special plot owns them.
void CIzView::ApplyAxisOptions()
{
    CIzDoc& doc = m_doc;
    ExperimentParams& setup = doc.m_params;
    ExperimentParams& header = doc.m_dataParams;
    header.plotOptionA = setup.plotOptionA;
    header.plotOptionB = setup.plotOptionB;
    header.axisXMin = setup.axisXMin;
    header.axisXMax = setup.axisXMax;
    header.axisYMin = setup.axisYMin;
    header.axisYMax = setup.axisYMax;
    header.currentDensity = setup.currentDensity;
    doc.m_dataRefElectrode = g_refElectrode;
    doc.WriteSettingsFile(0);
    const bool derivedPlot = doc.m_analysisPlot || doc.m_peakParamPlot || doc.m_semilogPlot;
    if (!derivedPlot) {
        std::copy(doc.m_paramText.begin() + 4, doc.m_paramText.begin() + 8, doc.m_dataText.begin() + 4);
    }
    if (!doc.m_zoomMode && !doc.m_pickState[2] && !derivedPlot && !doc.m_specialPlot) {
        if (setup.pointCount < 1) {
            return;
        }
        doc.m_pickState[2] = 0;
        doc.m_pickState[3] = 0;
        setup.plotKind = doc.m_graphData;
        doc.PreparePlotData();
    }
    doc.m_pickState[0] = 0;
    doc.m_pickState[1] = 0;
    doc.m_plotReady = 1;
    UpdateAllViews();
}
