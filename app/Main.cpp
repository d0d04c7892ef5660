// The program entry: the Qt application with the Qt backends of the platform layer, the
// application object and the window host that gives it a main window and document windows.

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLineInfoZOV.h"
#include "app/IzApp.h"
#include "app/ProgramHost.h"
#include "circuit/CircuitHooks.h"
#include "files/FileHooks.h"
#include "link/LinkHooks.h"
#include "platform/qt/QtApplication.h"
#include "run/RunHooks.h"
#include "sim/SimHooks.h"

namespace {

bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// A macro run needs no screen: without one it draws offscreen, unless the user chose a platform.
void ChooseOffscreenForMacroRun(const std::vector<std::string>& arguments)
{
    CCommandLineInfoZOV info;
    ParseCommandLine(arguments, info);
    if (info.m_hasMacro != 0 && !HasDisplay() && std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    ChooseOffscreenForMacroRun(arguments);
    plat::QtApplication application(argc, argv);
    application.InstallBackends();
    InstallLinkHooks();
    InstallRunHooks();
    InstallSimHooks();
    InstallFileHooks();
    InstallCircuitHooks();
    ProgramHost host;
    CIzApp app(host);
    host.SetApp(app);
    if (!app.InitInstance(arguments))
        return 1;
    application.Run();
    return app.ExitInstance();
}
