#pragma once

#include <cstdint>

#include "app/MFCMenuBarZOV.h"
#include "app/MFCToolBarZOV.h"
#include "platform/CommandTarget.h"

class MainFrameHost;

// The logic of the multiple-document main window: bar layouts for the normal and the circuit
// editor mode, when the window may close, help routing, the internal hand-off commands and the
// services the run commands call. The window layer builds the bars from the command table and
// hands its window to this object through the host.
class CMainFrame : public plat::CommandTarget {
public:
    explicit CMainFrame(MainFrameHost& host);
    ~CMainFrame() override;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    // After the window layer built the bars: landscape shape, normal layout; 0 (never fails here).
    int OnCreate();
    // A close request; true when the main window was destroyed.
    bool OnClose();

    void KeepLandscape(bool widen);
    void ShowHelpContext(int contextId);
    void WinHelp(std::uint32_t data, int command);
    void HtmlHelp(std::uint32_t data, int command);

    // Makes every bar ask for its commands' states now (the Run command).
    void RefreshCommandUI();
    // A run draws into the window: it must not stay minimised.
    void RestoreMinimized();
    // Redraws the Pause / Resume button with its new check mark.
    void RedrawPauseButton();

    void SaveBarState();
    void RestoreBarState();

    // Hand-off commands.
    void OnMechanismRequest();
    void OnExitCircuitEditor();
    void OnApplyBarLayout();
    void OnViewCustomize();
    // Help from the customisation dialog: the topic of Add or Remove Buttons.
    void OnToolbarCustomHelp();
    // The end of tool-bar customisation (registered message "TOOLBAR_CUSTOMIZE"): 1 always.
    int OnCustomizeToolbar(int starting);

    MainFrameHost& Host() { return m_host; }
    CMFCToolBarZOV& MainToolBar() { return m_mainToolBar; }
    CMFCMenuBarZOV& MenuBar() { return m_menuBar; }

    // The enabled state an update handler of the frame gives a command (enabled when none decides).
    bool QueryUpdate(plat::CommandId command);

    // plat::CommandTarget.
    bool OnCommand(plat::CommandId command) override;
    bool OnUpdate(plat::CommandId command, plat::CommandUi& ui) override;
    bool HandlesCommand(plat::CommandId command) const override;

    // Help commands that end in WinHelp.
    static constexpr int kHelpContext = 1;
    static constexpr int kHelpFinder = 11;
    static constexpr int kHtmlHelpContext = 15;

private:
    void WarnCloseRefused();

    MainFrameHost& m_host;
    CMFCToolBarZOV m_mainToolBar;
    CMFCMenuBarZOV m_menuBar;
};

// The running main frame, or none.
CMainFrame* TheMainFrame();
