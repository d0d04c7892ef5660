#pragma once

#include <cstdint>
#include <memory>

#include "platform/PumpBackend.h"

namespace plat {

// Joins our message pump to Qt's event loop: long loops that pump handle Qt's events, tasks posted
// from any thread wake Qt's loop and run there, due pump timers fire from Qt's loop, and the
// idle hook runs whenever Qt's loop is about to wait.
class QtPumpBackend : public PumpBackend {
public:
    QtPumpBackend();
    ~QtPumpBackend() override;
    QtPumpBackend(const QtPumpBackend&) = delete;
    QtPumpBackend& operator=(const QtPumpBackend&) = delete;

    void ProcessToolkitEvents() override;
    void WaitForEvents(std::uint32_t maxMilliseconds) override;
    void Wake() override;

    // While a window is being shown or a size change is handled the toolkit is inside its own
    // dispatch: a pump called from there runs our tasks and timers but leaves the toolkit's events
    // to the toolkit's loop, since they include deferred deletions of widgets still in use there
    // (the menu whose click made the window). A long loop started inside pumps as usual.
    class ToolkitDispatch {
    public:
        ToolkitDispatch();
        ~ToolkitDispatch();
        ToolkitDispatch(const ToolkitDispatch&) = delete;
        ToolkitDispatch& operator=(const ToolkitDispatch&) = delete;
    };
    static bool InsideToolkitDispatch();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat
