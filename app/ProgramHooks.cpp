#include "app/ProgramHooks.h"

#include "app/HelpTopic.h"
#include "circuit/CircuitHooks.h"
#include "platform/HelpPages.h"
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
    plat::InstallDialogHelpHandler(&ShowDialogHelp);
}
