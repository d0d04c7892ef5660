// The right button: the graph's context menu chosen by the state of the document, the place of
// the click and the tool that is on, the commands only that menu offers, and the menu pictures.

#include <algorithm>
#include <array>
#include <utility>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/HelpTopic.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/SettingsGlobals.h"
#include "platform/UiServices.h"
#include "res/CommandIds.h"
#include "res/ContextMenuResource.h"
#include "view/IzView.h"
#include "view/MenuIcons.h"
#include "view/ViewHooks.h"

namespace {

constexpr int kImpedance = 14;
constexpr int kImageTechnique = 23;
constexpr int kProbeImageTechnique = 34;
constexpr plat::Point kMenuKeyPoint{-1, -1};
constexpr int kMenuKeyOffset = 4;

void SetIcons(plat::PopupMenu& popup, std::initializer_list<plat::CommandId> commands)
{
    for (const plat::CommandId command : commands) {
        SetMenuItemIcon(popup, command);
    }
}

}  // namespace

bool CIzView::IsMenuItemText(const plat::PopupMenu& popup, std::size_t position, const std::string& text)
{
    return position < popup.Items().size() && popup.TextAt(position) == text;
}

bool CIzView::OnRButtonDown() const
{
    return m_doc.m_params.technique == kProbeImageTechnique;
}

bool CIzView::OnRButtonUp() const
{
    return !m_doc.m_cvFit.m_fitRunning && m_doc.m_params.technique != kProbeImageTechnique;
}

std::int32_t CIzView::IsContextMenuBlocked() const
{
    const CIzDoc& doc = m_doc;
    const std::int32_t technique = doc.m_params.technique;
    const bool blocked = g_cvFitActive > 0 || doc.m_cvFit.m_fitRunning || doc.m_displayMode == 3 || g_circuitEditorShown ||
           g_circuitFitRunning || (technique == kImpedance && doc.m_circuitEditorOn) ||
           (m_inPlotBox && (doc.m_pickState[0] || doc.m_pickState[1] || g_graphOptionB)) ||
           (technique == kProbeImageTechnique && (doc.m_dataParams.pointCount > 0 || doc.m_running)) ||
           doc.m_dataParams.technique == kImageTechnique;
    return blocked ? 1 : 0;
}

void CIzView::OnContextMenu(plat::Point screen, plat::Point windowTopLeft)
{
    if (IsContextMenuBlocked()) {
        return;
    }
    m_helpCommand = 0;
    const plat::Menu menu = GraphContextMenu();
    if (screen == kMenuKeyPoint) {
        screen = {windowTopLeft.x + kMenuKeyOffset, windowTopLeft.y + kMenuKeyOffset};
    }
    std::optional<plat::PopupMenu> popup;
    if (IsRunning()) {
        popup = BuildDuringRunMenu(menu);
    } else if (IsRunFinishing()) {
        popup = BuildAfterRunMenu(menu);
    } else if (HasNoData()) {
        popup = BuildBeforeRunMenu(menu);
    } else if (IsParallelMode()) {
        popup = BuildParallelMenu(menu);
    } else if (IsBaselineOrPointMode()) {
        popup = BuildExitOnlyMenu(menu);
    } else {
        popup = BuildDefaultMenu(menu, ScreenToLogical(screen, windowTopLeft));
    }
    if (popup && g_viewHooks.trackPopupMenu) {
        g_viewHooks.trackPopupMenu(*popup, screen);
    }
}

std::optional<plat::PopupMenu> CIzView::PopupOf(const plat::Menu& menu, int which)
{
    const auto index = static_cast<std::size_t>(which);
    if (index >= menu.items.size()) {
        return std::nullopt;
    }
    return plat::PopupMenu(menu.items[index]);
}

std::optional<plat::PopupMenu> CIzView::BuildDuringRunMenu(const plat::Menu& menu)
{
    std::optional<plat::PopupMenu> popup = PopupOf(menu, static_cast<int>(ContextPopup::DuringRun));
    if (!popup) {
        return popup;
    }
    SetIcons(*popup, {kIdRunExperiment, kIdPauseResume, kIdStopRun});
    if (m_doc.CanReverseScan()) {
        popup->InsertBefore(kIdViewContextHelp, kIdReverseScan, "&Reverse Scan");
        SetMenuItemIcon(*popup, kIdReverseScan);
    }
    if (m_doc.CanZeroCurrentOrTime()) {
        popup->InsertBefore(kIdViewContextHelp, kIdZeroCurrent, "Zero &Current");
        SetMenuItemIcon(*popup, kIdZeroCurrent);
        popup->InsertBefore(kIdViewContextHelp, kIdZeroTime, "Zero &Time");
    }
    popup->InsertBefore(kIdViewContextHelp, 0, "");
    m_helpCommand = kIdRunExperiment;
    return popup;
}

std::optional<plat::PopupMenu> CIzView::BuildAfterRunMenu(const plat::Menu& menu)
{
    std::optional<plat::PopupMenu> popup = PopupOf(menu, static_cast<int>(ContextPopup::AfterRun));
    if (popup) {
        SetMenuItemIcon(*popup, kIdPresentDataPlot);
    }
    return popup;
}

std::optional<plat::PopupMenu> CIzView::BuildBeforeRunMenu(const plat::Menu& menu)
{
    std::optional<plat::PopupMenu> popup = PopupOf(menu, static_cast<int>(ContextPopup::BeforeRun));
    if (popup) {
        SetIcons(*popup, {kIdFileOpen, kIdMacroCommand, kIdSetupTechnique, kIdSetupParameters, kIdRunExperiment});
    }
    return popup;
}

std::optional<plat::PopupMenu> CIzView::BuildParallelMenu(const plat::Menu& menu)
{
    std::optional<plat::PopupMenu> popup = PopupOf(menu, static_cast<int>(ContextPopup::Parallel));
    if (popup) {
        SetIcons(*popup, {kIdPresentDataPlot, kIdGraphOptions});
        m_helpCommand = kIdNewParallelPlots;
    }
    return popup;
}

std::optional<plat::PopupMenu> CIzView::BuildExitOnlyMenu(const plat::Menu& menu)
{
    std::optional<plat::PopupMenu> popup = PopupOf(menu, static_cast<int>(ContextPopup::ExitOnly));
    if (!popup) {
        return popup;
    }
    const bool baseline = m_doc.m_pickState[0] != 0;
    m_helpCommand = baseline ? kIdLinearBaseline : kIdPointModifying;
    const plat::PopupMenuItem* exit = popup->Find(kIdPresentDataPlot);
    const std::string text = exit != nullptr ? exit->text : std::string();
    popup->SetText(kIdPresentDataPlot,
                   text + " " + (baseline ? "Linear Baseline Correction" : "Data Point Modifying") + " Mode");
    SetMenuItemIcon(*popup, kIdPresentDataPlot);
    return popup;
}

std::optional<plat::PopupMenu> CIzView::BuildDefaultMenu(const plat::Menu& menu, plat::Point at)
{
    std::optional<plat::PopupMenu> popup = PopupOf(menu, static_cast<int>(ContextPopup::Default));
    if (!popup) {
        return popup;
    }
    const CIzDoc& doc = m_doc;
    m_helpCommand = kIdPresentDataPlot;
    SetIcons(*popup, {kIdFileNew, kIdFileOpen, kIdFileSaveAs});
    if (HitTestAxes(at.x, at.y)) {
        popup->Delete(kIdGraphOptions);
        popup->InsertBefore(kIdViewContextHelp, kIdAxisOptions, "&Axis Options...");
        if (!IsZoomOrPickMode()) {
            popup->InsertBefore(kIdViewContextHelp, kIdRescaleAxis, "&Rescale Axis");
        }
    } else {
        SetMenuItemIcon(*popup, kIdGraphOptions);
    }
    if (m_inPlotBox) {
        if (!IsSnapOrEditMode()) {
            popup->InsertBefore(kIdViewContextHelp, kIdInsertText, "&Insert Text...");
            m_insertTextPoint = at;
        }
    } else if (g_graphOptionB) {
        popup->InsertBefore(kIdViewContextHelp, kIdExitCursorLock, "&Exit Cursor Lock (Graph Options)");
    }
    if (IsOverlayMode()) {
        popup->InsertBefore(kIdViewContextHelp, kIdManageOverlay, "&Manage Data Series...");
        popup->InsertBefore(kIdViewContextHelp, kIdPresentDataPlot, "&Exit Overlay Mode");
        SetMenuItemIcon(*popup, kIdPresentDataPlot);
    }
    if (doc.m_zoomMode) {
        popup->InsertBefore(kIdViewContextHelp, kIdZoomIn, "&Exit Zoom Mode");
        SetMenuItemCheckIcon(*popup, kIdZoomIn);
        m_helpCommand = kIdZoomIn;
    } else if (doc.m_pickState[2]) {
        popup->InsertBefore(kIdViewContextHelp, kIdManualResults, "&Exit Manual Results Mode");
        SetMenuItemCheckIcon(*popup, kIdManualResults);
        m_helpCommand = kIdManualResults;
        popup->InsertBefore(kIdViewContextHelp, kIdPeakDefinition, "&Peak Definition...");
        SetMenuItemIcon(*popup, kIdPeakDefinition);
    }
    popup->InsertBefore(kIdViewContextHelp, 0, "");
    return popup;
}

// ---- The commands only the context menu offers ----

void CIzView::OnContextHelp()
{
    if (CMainFrame* frame = TheMainFrame()) {
        frame->ShowHelpContext(kCommandHelpBase + m_helpCommand);
    }
}

void CIzView::OnAxisOptions()
{
    EditAxisOptions(m_onXAxis ? 1 : (m_onYAxis ? 2 : 0));
}

void CIzView::OnRescaleAxis()
{
    plat::ShowMessage("",
                      "Left-click and drag this axis to rescale it (the mouse cursor will become a double-headed "
                      "arrow).",
                      plat::MessageIcon::None);
}

void CIzView::OnInsertText()
{
    EditAnnotationAt(m_insertTextPoint.x, m_insertTextPoint.y);
}

// Takes effect at the next paint; the settings file keeps it.
void CIzView::OnExitCursorLock()
{
    g_graphOptionB = 0;
    m_doc.WriteSettingsFile(0);
}
