#pragma once

#include "platform/Window.h"

namespace plat {

// A frame window: the main frame with its menu, tool bars and status bar, or a document's frame.
class Frame : public Window {
public:
    virtual void SetStatusText(int pane, const std::string& text) = 0;
    virtual std::string StatusText(int pane) const = 0;
    // Shows the menu of the command table's menu resource.
    virtual void SetMenu(int menuResourceId) = 0;
    virtual int MenuId() const = 0;
    virtual void ShowToolBar(int toolBarResourceId, bool shown) = 0;
    virtual bool IsToolBarShown(int toolBarResourceId) const = 0;
    // Makes every bar ask the update handlers for its commands' states now.
    virtual void RefreshCommandStates() = 0;
    // The outer size, frame and bars included.
    virtual WindowSize OuterSize() const = 0;
    // Resizes the outer window, keeping its top-left corner.
    virtual void Resize(WindowSize size) = 0;
    virtual void ShowMaximized() = 0;
    virtual bool IsMinimized() const = 0;
    // Brings a minimised frame back as it was before; nothing when it is not minimised.
    virtual void RestoreMinimized() = 0;
};

}  // namespace plat
