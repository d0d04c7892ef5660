#include "run/RunHooks.h"

#include "app/IzDoc.h"
#include "setup/SetupGlobals.h"
#include "view/ViewHooks.h"

void InstallRunHooks()
{
    g_viewHooks.runExperiment = [](CIzDoc& document, plat::DrawContext& dc) { document.RunExperiment(dc); };
    g_setupHooks.runExperiment = [](CIzDoc& document) { document.OnRunExperiment(); };
}
