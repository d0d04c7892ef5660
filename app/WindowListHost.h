#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One document window as the Window List dialog sees it.
struct ListedWindow {
    std::intptr_t handle = 0;
    std::string title;
    bool hasSystemMenu = true;      // false: the windows cannot be arranged from the list
    bool closeDisabled = false;     // its system menu's close item is missing or greyed
    bool readOnlyDocument = false;  // its frame reports the document as read-only
};

// The document windows of the main frame, for the Window List dialog. The Qt program implements it.
class WindowListHost {
public:
    enum class Arrangement { Cascade, TileHorizontally, TileVertically };

    virtual ~WindowListHost() = default;
    // In z order, topmost first.
    virtual std::vector<ListedWindow> DocumentWindows() = 0;
    // The active document window, 0 for none.
    virtual std::intptr_t ActiveWindow() = 0;
    virtual bool IsWindow(std::intptr_t handle) = 0;
    virtual bool IsMinimized(std::intptr_t handle) = 0;
    virtual void Restore(std::intptr_t handle) = 0;
    virtual void Minimize(std::intptr_t handle) = 0;
    virtual void Activate(std::intptr_t handle) = 0;
    // Sends the window a close request; the window may refuse it.
    virtual void RequestClose(std::intptr_t handle) = 0;
    virtual void Arrange(Arrangement arrangement) = 0;
};
