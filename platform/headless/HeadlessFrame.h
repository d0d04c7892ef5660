/*
 * Declares a frame whose state lives entirely in plain members, so tests can read back what the
 * program asked for. Besides the Frame overrides it offers SetMinimized to play the user's part,
 * and RefreshCount and IsMaximized to observe calls.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/Frame.h"
#include "platform/headless/HeadlessWindowBase.h"

namespace plat {

// A frame that only remembers what it was told to show.
class HeadlessFrame : public HeadlessWindowBase<Frame> {
public:
    explicit HeadlessFrame(const Window* owner = nullptr);

    void SetStatusText(int pane, const std::string& text) override;
    std::string StatusText(int pane) const override;
    void SetMenu(int menuResourceId) override;
    int MenuId() const override;
    void ShowToolBar(int toolBarResourceId, bool shown) override;
    bool IsToolBarShown(int toolBarResourceId) const override;
    void RefreshCommandStates() override;
    WindowSize OuterSize() const override;
    void Resize(WindowSize size) override;
    void ShowMaximized() override;
    bool IsMinimized() const override;
    void RestoreMinimized() override;

    int RefreshCount() const;
    bool IsMaximized() const;
    // The user minimised (or restored) the window.
    void SetMinimized(bool minimized);

private:
    std::map<int, std::string> m_statusTexts;
    // Stays 0 until SetMenu is called.
    int m_menuId = 0;
    std::set<int> m_shownToolBars;
    // Counts calls only; no command state is evaluated.
    int m_refreshes = 0;
    WindowSize m_outerSize;
    // Once set it stays set, as no method here clears it.
    bool m_maximized = false;
    bool m_minimized = false;
};

}  // namespace plat
