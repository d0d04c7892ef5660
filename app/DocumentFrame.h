#pragma once

#include <string>

#include "platform/Frame.h"

namespace plat {
class View;
}

// The frame of one document window as the frame logic sees it. Document windows are tabs of the
// main window: they share its menu, bars and status bar, and they are always maximised, so
// those requests go to the main frame and the window itself keeps only its title and size.
class DocumentFrame : public plat::Frame {
public:
    DocumentFrame(plat::View& view, plat::Frame& mainFrame);

    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    void Invalidate() override;
    void Update() override;
    plat::WindowSize ClientSize() const override;
    const plat::Window* Owner() const override;

    void SetStatusText(int pane, const std::string& text) override;
    std::string StatusText(int pane) const override;
    void SetMenu(int menuResourceId) override;
    int MenuId() const override;
    void ShowToolBar(int toolBarResourceId, bool shown) override;
    bool IsToolBarShown(int toolBarResourceId) const override;
    void RefreshCommandStates() override;
    plat::WindowSize OuterSize() const override;
    // A tab fills the main window: its size follows that window.
    void Resize(plat::WindowSize size) override;
    void ShowMaximized() override;
    // A tab is never minimised on its own.
    bool IsMinimized() const override;
    void RestoreMinimized() override;

private:
    plat::View& m_view;
    plat::Frame& m_mainFrame;
};
