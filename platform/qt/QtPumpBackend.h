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

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat
