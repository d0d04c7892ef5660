// The program entry: the Qt application with the Qt backends of the platform layer, the
// application object and the window host that gives it a main window and document windows.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/IzApp.h"
#include "app/ProgramHooks.h"
#include "app/ProgramHost.h"
#include "platform/qt/QtApplication.h"

namespace {

bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Qt's own platform choice, or a display to show the window on.
bool CanShowWindows()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return HasDisplay() || (platform != nullptr && *platform != '\0');
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A macro run without a screen names Qt's offscreen platform (QT_QPA_PLATFORM=offscreen).
    if (!CanShowWindows()) {
        std::fputs("izlab: no display (DISPLAY or WAYLAND_DISPLAY is not set); to run without one, set "
                   "QT_QPA_PLATFORM=offscreen\n",
                   stderr);
        return 1;
    }
    plat::QtApplication application(argc, argv);
    application.InstallBackends();
    InstallProgramHooks();
    ProgramHost host;
    CIzApp app(host);
    host.SetApp(app);
    if (!app.InitInstance(arguments))
        return 1;
    application.Run();
    return app.ExitInstance();
}
