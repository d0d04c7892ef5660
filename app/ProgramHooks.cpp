#include "app/ProgramHooks.h"

#include "circuit/CircuitHooks.h"
#include "files/FileHooks.h"
#include "link/LinkHooks.h"
#include "macro/MacroHooks.h"
#include "run/RunHooks.h"
#include "sim/SimHooks.h"

void InstallProgramHooks()
{
    InstallLinkHooks();
    InstallRunHooks();
    InstallSimHooks();
    InstallFileHooks();
    InstallMacroHooks();
    InstallCircuitHooks();
}
