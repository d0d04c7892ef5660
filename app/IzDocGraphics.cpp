/*
 * Carries out the Graphics menu commands: style dialogs, zooming, manual results, peak definition,
 * graph options and copying the plot. Each dialog command works on a copy of the settings and
 * stores it only once the user accepts. The style and graph option commands then meet in
 * RefreshAfterOptions, which prepares the present data again where needed and redraws through
 * RedrawAllViews. Zooming, manual results and the refresh share m_pickState, so one command can
 * end what another started. While CommandsHeld is true, copying is the one command that still does
 * its work.
 */
#include <cstdint>

#include "app/DocGlobals.h"
#include "app/GraphOptionsBinding.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "platform/UiServices.h"
#include "plot/Color.h"
#include "plot/FontDlg.h"
#include "plot/GraphOptions.h"
#include "plot/PeakDefinition.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

bool CommandsHeld(const CIzDoc& doc)
{
    return doc.m_running != 0 || g_commandsLocked != 0;
}

bool DisplayRangeEmpty(const CIzDoc& doc)
{
    // The limits must differ by at least one: 10 to 11 passes, while 10 to 10 or a reversed 10 to
    // 5 counts as empty and brings message 37 in the callers.
    return doc.m_dataParams.displayTo - doc.m_dataParams.displayFrom < 1;
}

bool SpecialViewShown(const CIzDoc& doc)
{
    return doc.m_zoomMode != 0 || doc.m_pickState[2] != 0 || doc.m_analysisPlot != 0 || doc.m_peakParamPlot != 0 ||
           doc.m_semilogPlot != 0 || doc.m_specialPlot != 0;
}

// The data choices that decide what the display preparation makes of the present data.
struct DisplayChoices {
    std::int32_t graphData;
    std::int32_t graphData2;
    std::int32_t plotData2;
    std::int32_t segmentFrom;
    std::int32_t segmentTo;
    float phase;
    float electrodeArea;

    static DisplayChoices Of(const CIzDoc& doc)
    {
        // The values go to the members by position, and several neighbours share a type, so a
        // swapped pair would still compile; keep this list in the order of the declarations.
        return {doc.m_graphData,          doc.m_graphData2,        doc.m_params.plotData2,
                doc.m_params.segmentFrom, doc.m_params.segmentTo,  doc.m_params.phase,
                doc.m_params.electrodeArea};
    }
    bool operator==(const DisplayChoices&) const = default;
};

// What Graph Options, Color and Legend and Font have in common at their end: the present data
// prepared again unless a special view stays as it is, then the redraw.
void RefreshAfterOptions(CIzDoc& doc, bool keepShownPlot)
{
    if (!keepShownPlot) {
        if (doc.m_params.pointCount < 1) {
            return;
        }
        doc.m_pickState[2] = 0;
        doc.m_pickState[3] = 0;
        // Has to come before PreparePlotData: OnGraphicsManualResults may have left plotKind at 1
        // or 2 for its own measurement, and the choice in m_graphData takes over again here.
        doc.m_params.plotKind = doc.m_graphData;
        doc.PreparePlotData();
    }
    if (DisplayRangeEmpty(doc)) {
        doc.ErrorMessage(37);
        return;
    }
    doc.m_pickState[0] = 0;
    doc.m_pickState[1] = 0;
    doc.m_plotReady = 1;
    doc.RedrawAllViews();
}

// Brings the header of the shown data into line with the set-up. It reads m_params, so it must run
// after StoreGraphOptions has taken the dialog's values.
void TakeGraphOptionsIntoHeader(CIzDoc& doc)
{
    ExperimentParams& header = doc.m_dataParams;
    const ExperimentParams& setup = doc.m_params;
    header.plotOptionA = setup.plotOptionA;
    header.plotOptionB = setup.plotOptionB;
    header.plotOptionE = setup.plotOptionE;
    header.plotOptionF = setup.plotOptionF;
    header.plotOptionG = setup.plotOptionG;
    header.axisXMin = setup.axisXMin;
    header.axisXMax = setup.axisXMax;
    header.axisYMin = setup.axisYMin;
    header.axisYMax = setup.axisYMax;
    header.axisExtraA = setup.axisExtraA;
    header.axisExtraB = setup.axisExtraB;
    doc.m_dataText[2] = doc.m_paramText[2];
    doc.m_dataText[3] = doc.m_paramText[3];
    doc.m_dataRefElectrode = g_refElectrode;
}

PeakDefinition PeakDefinitionOf(const CIzDoc& doc)
{
    PeakDefinition d;
    d.manualResults = doc.m_pickState[2];
    d.reportArea = g_peakOptions[0];
    d.reportPotential = g_peakOptions[1];
    d.reportHalfPeak = g_peakOptionD;
    d.reportCurrent = g_peakOptions[2];
    d.technique = doc.m_params.technique;
    d.peakShape = doc.m_params.peakShape;
    d.dataPlotKind = doc.m_graphWordA;
    d.thresholdIndex = doc.m_peakSearchC;
    d.polarity = doc.m_params.peakDataForm;
    d.peakWidth = doc.m_params.peakWidth;
    d.peakParamB = doc.m_params.peakParamB;
    d.peakParamC = doc.m_params.peakParamC;
    d.phase = doc.m_params.phase;
    d.incrE = doc.m_params.incrE;
    return d;
}

// The reverse of PeakDefinitionOf, except that manualResults, technique and incrE are input only
// and are not written back.
void StorePeakDefinition(const PeakDefinition& d, CIzDoc& doc)
{
    for (ExperimentParams* params : {&doc.m_params, &doc.m_dataParams}) {
        params->peakShape = d.peakShape;
        params->peakWidth = d.peakWidth;
        params->peakParamB = d.peakParamB;
        params->peakParamC = d.peakParamC;
    }
    doc.m_graphWordA = d.dataPlotKind;
    doc.m_peakSearchC = d.thresholdIndex;
    doc.m_params.peakDataForm = d.polarity;
    g_peakOptions[0] = d.reportArea;
    g_peakOptions[1] = d.reportPotential;
    g_peakOptionD = d.reportHalfPeak;
    g_peakOptions[2] = d.reportCurrent;
    doc.m_params.phase = d.phase;
}

// The values of the definition that change what the graph shows.
bool SamePeakSettings(const PeakDefinition& a, const PeakDefinition& b)
{
    // Phase, threshold, plot kind and the report flags are not compared, so a change in those
    // alone is stored without a redraw.
    return a.peakShape == b.peakShape && a.polarity == b.polarity && a.peakWidth == b.peakWidth &&
           a.peakParamB == b.peakParamB && a.peakParamC == b.peakParamC;
}

// The settings each style dialog edits, in one list for both directions: `copy` gets the member
// and its setting.
template <class Copy>
void ColorSettings(CIzDoc& doc, CColor& d, Copy copy)
{
    copy(d.m_gridStyle, g_gridStyle);
    copy(d.m_curveSymbol, g_curveSymbol);
    copy(d.m_curveWidth, g_curveSymbolSize);
    copy(d.m_curveInterval, doc.m_legendOption);
    copy(d.m_axisThickness, g_axisThickness);
    copy(d.m_colorBarScheme, g_colorBar);
    copy(d.m_curveColor, g_curveColors);
    copy(d.m_backgroundColor, g_backgroundColor);
    copy(d.m_gridColor, g_gridColor);
    copy(d.m_axisColor, g_axisColor);
    copy(d.m_customColors, g_customColors);
}

template <class Copy>
void FontSettings(CIzDoc&, CFontDlg& d, Copy copy)
{
    for (std::size_t i = 0; i < CFontDlg::kStyleCount; ++i) {
        // Fonts sit in g_plotFonts at the slot that kTextStyleFontSlots gives for the style;
        // colours and sizes are indexed by the style itself.
        copy(d.m_textFont[i], g_plotFonts[kTextStyleFontSlots[i]]);
        copy(d.m_textColor[i], g_fontColors[i]);
        copy(d.m_textSize[i], g_fontSizes[i]);
    }
    copy(d.m_yTitleRotation, g_yTitleRotation);
}

// Color and Legend and Font: the dialog on copies of its settings, which take its values after OK.
template <class Dialog, class Settings>
void EditStyleSettings(CIzDoc& doc, Settings settings)
{
    if (CommandsHeld(doc)) {
        return;
    }
    Dialog dialog;
    settings(doc, dialog, [](auto& member, const auto& setting) { member = setting; });
    // Any result other than kIdCancel is taken as acceptance.
    if (dialog.DoModal() == plat::kIdCancel) {
        return;
    }
    settings(doc, dialog, [](const auto& member, auto& setting) { setting = member; });
    doc.WriteSettingsFile(0);
    RefreshAfterOptions(doc, SpecialViewShown(doc));
}

}  // namespace

void CIzDoc::OnGraphicsColorAndLegend()
{
    // The generic lambda stands in for the function template, which cannot be passed as a value
    // itself and is needed with two different copy functions.
    EditStyleSettings<CColor>(*this, [](CIzDoc& doc, CColor& d, auto copy) { ColorSettings(doc, d, copy); });
}

void CIzDoc::OnGraphicsFont()
{
    EditStyleSettings<CFontDlg>(*this, [](CIzDoc& doc, CFontDlg& d, auto copy) { FontSettings(doc, d, copy); });
}

void CIzDoc::RedrawAllViews()
{
    if (g_viewHooks.updateAllViews) {
        g_viewHooks.updateAllViews(*this);
    }
}

void CIzDoc::OnGraphicsZoomIn()
{
    if (CommandsHeld(*this)) {
        return;
    }
    m_zoomMode = m_zoomMode != 0 ? 0 : 1;
    m_pickState[0] = 0;
    m_pickState[1] = 0;
    m_pickState[2] = 0;
    if (DisplayRangeEmpty(*this)) {
        ErrorMessage(37);
        return;
    }
    // Only leaving the zoom mode with a zoomed plot on screen needs a redraw here; entering the
    // mode does not cause one.
    if (m_zoomMode == 0 && m_zoomed != 0) {
        m_zoomed = 0;
        RedrawAllViews();
    }
}

void CIzDoc::OnGraphicsManualResults()
{
    if (CommandsHeld(*this)) {
        return;
    }
    const std::int32_t from = m_dataParams.displayFrom;
    const std::int32_t to = m_dataParams.displayTo;
    const std::int32_t plotKind = m_params.plotKind;
    const std::int32_t shown = m_pickState[3];

    const std::int32_t technique = m_params.technique;
    if (technique >= 0 && technique <= 3) {
        // Only the first chosen segment is measured.
        const std::int32_t segmentTo = m_params.segmentTo;
        // Narrowed for the preparation only: with segments 2 to 5 chosen, the data are prepared
        // for 2 to 2 and segmentTo then goes back to 5.
        m_params.segmentTo = m_params.segmentFrom;
        PreparePlotData();
        m_params.segmentTo = segmentTo;
    } else {
        if (technique == 4 || technique == 5) {
            m_params.plotKind = 1;
        } else if (technique == 15 || technique == 16 || technique == 21 || technique == 26 || technique == 32 ||
                   technique == 43) {
            m_params.plotKind = 2;
        }
        PreparePlotData();
    }
    if (DisplayRangeEmpty(*this)) {
        ErrorMessage(37);
        return;
    }
    m_zoomMode = 0;
    m_zoomed = 0;
    m_pickState[0] = 0;
    m_pickState[1] = 0;
    m_pickState[2] = m_pickState[2] != 0 ? 0 : 1;
    m_pickState[3] = m_pickState[2];
    // OnGraphicsZoomIn clears m_pickState[2] but not [3], so coming back from zooming can find
    // shown set with the same range and kind, and the redraw is skipped. Switching manual results
    // off does not redraw either.
    const bool unchanged = m_dataParams.displayFrom == from && m_dataParams.displayTo == to &&
                           m_params.plotKind == plotKind && shown != 0;
    if (m_pickState[2] != 0 && !unchanged) {
        RedrawAllViews();
    }
}

void CIzDoc::OnGraphicsPeakDefinition()
{
    if (CommandsHeld(*this)) {
        return;
    }
    PeakDefinition definition = PeakDefinitionOf(*this);
    const PeakDefinition before = definition;
    if (EditPeakDefinition(definition) == 0) {
        return;
    }
    StorePeakDefinition(definition, *this);
    if (m_pickState[2] == 0 && !SamePeakSettings(before, definition)) {
        RedrawAllViews();
    }
}

void CIzDoc::OnGraphicsGraphOptions()
{
    if (CommandsHeld(*this)) {
        return;
    }
    const DisplayChoices before = DisplayChoices::Of(*this);
    CGraphOptions options;
    FillGraphOptions(*this, options);
    const std::int32_t xFreeze = options.xFreeze;
    const std::int32_t yFreeze = options.yFreeze;
    if (options.Edit() == 0) {
        return;
    }
    if (options.xFreeze != xFreeze || options.yFreeze != yFreeze) {
        m_zoomed = 0;
        m_dataParams.axisDivisions.fill(0);
    }
    if (m_displayMode == 3) {
        m_displayMode = 0;
    }
    StoreGraphOptions(options, *this);
    TakeGraphOptionsIntoHeader(*this);
    WriteSettingsFile(0);
    // Texts 4 to 7 of the data are left alone while an analysis, peak parameter or semilog plot is
    // shown, so the texts in place for it survive.
    if (m_analysisPlot == 0 && m_peakParamPlot == 0 && m_semilogPlot == 0) {
        for (std::size_t i = 4; i < 8; ++i) {
            m_dataText[i] = m_paramText[i];
        }
    }
    // A special view is kept only if no choice that feeds the preparation changed and m_graphWordA
    // equals m_graphData. A new phase, for example, has the data prepared again and ends manual
    // results.
    const bool keepShownPlot =
        SpecialViewShown(*this) && DisplayChoices::Of(*this) == before && m_graphWordA == m_graphData;
    RefreshAfterOptions(*this, keepShownPlot);
}

void CIzDoc::OnGraphicsCopyToClipboard()
{
    if (!CommandsHeld(*this)) {
        // Raised before the redraw so that the request already stands when the views are updated;
        // this branch makes no copy itself.
        g_clipboardCopyPending = 1;
        RedrawAllViews();
        return;
    }
    if (!g_viewHooks.mainDrawingAreaSize || !g_viewHooks.copyMainDrawingArea) {
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    const plat::WindowSize area = g_viewHooks.mainDrawingAreaSize();
    g_plotWidth = area.width;
    g_plotHeight = area.height;
    // An area without width or height skips the copy without a message, since the test stops
    // before the hook is called; message 4 is for a copy that fails.
    if (area.width > 0 && area.height > 0 && !g_viewHooks.copyMainDrawingArea()) {
        ErrorMessage(4);
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
}
