#pragma once

#include <memory>

namespace plat {

class QtDialogBackend;

// The Qt application of the process and the Qt backends of the platform layer: desktop services,
// dialogs and the message-pump link. One per process; the clock stays the platform's real clock.
class QtApplication {
public:
    // argc and argv must outlive the object (Qt keeps them).
    QtApplication(int& argc, char** argv);
    ~QtApplication();
    QtApplication(const QtApplication&) = delete;
    QtApplication& operator=(const QtApplication&) = delete;

    // Makes the Qt backends the installed ones; the destructor takes them away again.
    void InstallBackends();
    void UninstallBackends();
    QtDialogBackend& Dialogs();

    // Runs Qt's event loop until the last window has closed; returns the exit code.
    int Run();
    // Handles what is pending without waiting (tests, benchmarks).
    static void ProcessEvents();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat
