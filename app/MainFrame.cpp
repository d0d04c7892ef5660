#include "app/MainFrame.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/HelpTopic.h"
#include "app/IzApp.h"
#include "app/MainFrameHost.h"
#include "platform/CommandUi.h"
#include "platform/Frame.h"
#include "platform/MessagePump.h"
#include "platform/UiServices.h"
#include "res/CommandIds.h"
#include "res/MenuTable.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

CMainFrame* g_mainFrame = nullptr;

constexpr const char* kBarProfile = "MFCToolBar_";
constexpr int kTechniqueCv = 0;
constexpr int kTechniqueLsv = 1;
constexpr int kTechniqueImpedance = 14;

// Menu resources of the document menus: old help shows its contents page for them.
constexpr int kDocumentMenuHelpIds[] = {284, 285, 286, 287, 288, 421, 434, 473, 511, 539, 707, 737, 738, 884};

constexpr plat::CommandId kFrameCommands[] = {
    kIdMechanismRequest, kIdExitCircuitEditor, kIdApplyBarLayout, kIdViewCustomize,
    kIdWindowList,       kIdNextWindow,        kIdPreviousWindow,
};

void WarnOverFrame(const std::string& text, const plat::Window& owner)
{
    plat::ShowMessage("Warning", text, plat::MessageIcon::Warning, plat::MessageButtons::Ok, &owner);
}

std::filesystem::path HelpFile()
{
    const CIzApp* app = TheIzApp();
    return app != nullptr ? app->GetHelpFilePath() : std::filesystem::path();
}

bool UseOldHelp()
{
    const CIzApp* app = TheIzApp();
    return app != nullptr && app->GetUseOldHelp() != 0;
}

}  // namespace

CMainFrame* TheMainFrame()
{
    return g_mainFrame;
}

CMainFrame::CMainFrame(MainFrameHost& host)
    : m_host(host),
      m_mainToolBar(kControlMainToolBar, kToolBarMain, kStrMainToolbar, host.Commands()),
      m_menuBar(host.Commands())
{
    g_mainFrame = this;
    g_viewHooks.refreshBars = [this] { OnApplyBarLayout(); };
}

CMainFrame::~CMainFrame()
{
    g_viewHooks.refreshBars = nullptr;
    if (g_mainFrame == this) {
        g_mainFrame = nullptr;
    }
}

int CMainFrame::OnCreate()
{
    KeepLandscape(false);
    m_menuBar.SetCurrentMenu(kMenuMainFrame);
    plat::Frame& window = m_host.Window();
    window.ShowToolBar(kToolBarMain, true);
    window.ShowToolBar(kToolBarSimulation, false);
    m_host.SetQuickCustomize(true);
    g_circuitEditorShown = 0;
    return 0;
}

void CMainFrame::KeepLandscape(bool widen)
{
    plat::Frame& window = m_host.Window();
    const plat::WindowSize size = window.OuterSize();
    if (size.height > size.width) {
        window.Resize({size.width, size.width * 5 / 8});
    } else if (widen) {
        window.Resize({size.height * 8 / 5, size.height});
    }
}

void CMainFrame::WarnCloseRefused()
{
    WarnOverFrame("Please terminate the present experiment or simulation before closing the application.",
                  m_host.Window());
}

bool CMainFrame::OnClose()
{
    if (g_circuitEditorShown == 0) {
        SaveBarState();
    }
    if (g_running != 0) {
        WarnCloseRefused();
        return false;
    }
    if (g_frameTechnique == kTechniqueImpedance && g_circuitEditorShown == 1) {
        if (g_circuitFitRunning != 0) {
            g_circuitFitRunning = 0;
            g_circuitFitStop = 1;
            return false;
        }
        OnExitCircuitEditor();
    }
    if (g_cvFitActive > 0) {
        // A fit of any technique, not only of CV data, holds its document: stop it instead.
        m_host.SendCommandToAllDocuments(kIdStopRun);
        return false;
    }
    // Any other loop that pumps messages (a macro, a series of runs) still uses its document.
    if (plat::Pump().IsInLongLoop()) {
        WarnCloseRefused();
        return false;
    }
    m_host.CloseAllDocuments();
    if (g_viewCount > 0) {
        return false;
    }
    m_host.DestroyFrame();
    return true;
}

void CMainFrame::ShowHelpContext(int contextId)
{
    if (UseOldHelp()) {
        WinHelp(static_cast<std::uint32_t>(contextId), kHelpContext);
    } else {
        HtmlHelp(static_cast<std::uint32_t>(contextId), kHtmlHelpContext);
    }
}

void CMainFrame::WinHelp(std::uint32_t data, int command)
{
    if (!UseOldHelp()) {
        plat::ShowMessage("", "Error - CMainFrame::WinHelp redirected to htmlhelp\n", plat::MessageIcon::None);
        HtmlHelp(data, command);
        return;
    }
    const int resource = static_cast<int>(data & 0xFFFF);
    if (command == kHelpContext &&
        std::find(std::begin(kDocumentMenuHelpIds), std::end(kDocumentMenuHelpIds), resource) !=
            std::end(kDocumentMenuHelpIds)) {
        data = 0;
        command = kHelpFinder;
    }
    // The help-topics window is topic 0.
    plat::Ui().RequestHelp(HelpFile(), command == kHelpFinder ? 0 : static_cast<int>(data));
}

void CMainFrame::HtmlHelp(std::uint32_t data, int command)
{
    const std::filesystem::path helpFile = HelpFile();
    std::error_code error;
    if (helpFile.empty() || !std::filesystem::exists(helpFile, error)) {
        plat::ShowMessage("Help", plat::MissingHelpFileText(helpFile), plat::MessageIcon::None, plat::MessageButtons::Ok,
                          &m_host.Window());
        return;
    }
    if (UseOldHelp()) {
        plat::ShowMessage("", "Error - CMainFrame::HtmlHelp redirected to WinHelp", plat::MessageIcon::None);
        WinHelp(data, command);
        return;
    }
    OpenHtmlHelpPage(helpFile, command == kHtmlHelpContext ? static_cast<int>(data) : 0, &m_host.Window());
}

void CMainFrame::RefreshCommandUI()
{
    m_host.Window().RefreshCommandStates();
}

void CMainFrame::RestoreMinimized()
{
    m_host.Window().RestoreMinimized();
}

void CMainFrame::RedrawPauseButton()
{
    // The bars ask for every command's state again, the Pause / Resume check mark among them.
    m_host.Window().RefreshCommandStates();
}

void CMainFrame::SaveBarState()
{
    CMFCToolBarZOV::SaveParameters(kBarProfile);
    m_mainToolBar.SaveState(kBarProfile, -1, -1);
    m_menuBar.SaveState(kBarProfile, -1, -1);
}

void CMainFrame::RestoreBarState()
{
    const CIzApp* app = TheIzApp();
    CMFCToolBarZOV::LoadParameters(kBarProfile);
    if (app == nullptr || app->CanRestoreBarState() != 0) {
        m_mainToolBar.LoadState(kBarProfile, -1, -1);
    }
    if (app == nullptr || app->IsVersionChanged() == 0) {
        m_menuBar.LoadState(kBarProfile, -1, -1);
    }
}

void CMainFrame::OnMechanismRequest()
{
    if (g_frameTechnique == kTechniqueCv || g_frameTechnique == kTechniqueLsv) {
        g_simMechanismPending = 1;
    } else if (g_frameTechnique == kTechniqueImpedance) {
        g_commandsLocked = 1;
        g_circuitEditorShown = 1;
        OnApplyBarLayout();
    }
}

void CMainFrame::OnApplyBarLayout()
{
    g_barRefreshPending = 0;
    const bool editor = g_circuitEditorShown != 0;
    plat::Frame& window = m_host.Window();
    window.ShowToolBar(kToolBarMain, !editor);
    window.ShowToolBar(kToolBarSimulation, editor);
    m_host.SetQuickCustomize(!editor);
    if (editor) {
        m_host.MaximizeActiveDocument();
        KeepLandscape(true);
    }
}

void CMainFrame::OnExitCircuitEditor()
{
    if (g_frameTechnique == kTechniqueImpedance && g_circuitFitRunning != 0) {
        g_circuitFitRunning = 0;
        g_circuitFitStop = 1;
        return;
    }
    g_circuitEditorShown = 0;
    OnApplyBarLayout();
    g_commandsLocked = 0;
    g_replotPending = 1;
}

void CMainFrame::OnViewCustomize()
{
    m_host.ShowCustomizeDialog();
}

int CMainFrame::OnCustomizeToolbar(int starting)
{
    if (starting == 0) {
        m_mainToolBar.ApplyButtonStyles();
        RefreshCommandUI();
    }
    return 1;
}

void CMainFrame::OnToolbarCustomHelp()
{
    ShowHelpContext(kCommandHelpBase + kIdViewCustomize);
}

bool CMainFrame::OnCommand(plat::CommandId command)
{
    switch (command) {
    case kIdMechanismRequest:
        OnMechanismRequest();
        return true;
    case kIdExitCircuitEditor:
        OnExitCircuitEditor();
        return true;
    case kIdApplyBarLayout:
        OnApplyBarLayout();
        return true;
    case kIdViewCustomize:
        OnViewCustomize();
        return true;
    case kIdWindowList:
        m_host.RunWindowList();
        return true;
    case kIdNextWindow:
        m_host.ActivateNextDocument(true);
        return true;
    case kIdPreviousWindow:
        m_host.ActivateNextDocument(false);
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnUpdate(plat::CommandId command, plat::CommandUi& ui)
{
    switch (command) {
    case kIdViewCustomize:
        ui.Enable(g_circuitEditorShown == 0);
        return true;
    case kIdViewToolbar:
    case kIdViewStatusBar:
        // The bars cannot be hidden from the menu.
        ui.SetCheck(1);
        ui.Enable(false);
        return true;
    default:
        return false;
    }
}

bool CMainFrame::QueryUpdate(plat::CommandId command)
{
    plat::CommandUi ui(command);
    OnUpdate(command, ui);
    return ui.Enabled().value_or(true);
}

bool CMainFrame::HandlesCommand(plat::CommandId command) const
{
    return std::find(std::begin(kFrameCommands), std::end(kFrameCommands), command) != std::end(kFrameCommands);
}
