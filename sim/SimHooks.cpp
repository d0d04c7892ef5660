/*
 * Hands the view captureless lambdas through the shared g_viewHooks table, each forwarding the
 * document and paint's drawing context to a CIzDoc method.
 */
#include "sim/SimHooks.h"

#include "app/IzDoc.h"
#include "view/ViewHooks.h"

void InstallSimHooks()
{
    g_viewHooks.editSimMechanism = [](CIzDoc& document, plat::DrawContext& dc) { document.EditSimMechanism(dc); };
    g_viewHooks.runCvSimulation = [](CIzDoc& document, plat::DrawContext& dc) { document.RunCvSimulation(dc); };
    g_viewHooks.runCvFitting = [](CIzDoc& document, plat::DrawContext& dc) { document.RunCvFitting(dc); };
}
