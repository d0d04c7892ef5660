#pragma once

#include <string>

namespace plat {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// A window as the system's code sees it; each backend implements it.
class Window {
public:
    virtual ~Window() = default;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Asks for the whole window to be repainted later.
    virtual void Invalidate() = 0;
    // Repaints now if something was invalidated.
    virtual void Update() = 0;
    virtual WindowSize ClientSize() const = 0;
    // The window that owns this one (boxes and dialogs above it), or null.
    virtual const Window* Owner() const = 0;
};

}  // namespace plat
