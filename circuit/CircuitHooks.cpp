/*
 * Points three global view hooks at lambdas that forward to the document passed in.
 */
#include "circuit/CircuitHooks.h"

#include "app/IzDoc.h"
#include "view/ViewHooks.h"

// Plain assignments, so a repeated call just stores equivalent handlers again.
void InstallCircuitHooks()
{
    g_viewHooks.onSimMechanism = [](CIzDoc& document) { document.OnSimMechanism(); };
    g_viewHooks.drawCircuitEditor = [](CIzDoc& document, plat::DrawContext& dc, const plat::Rect& window,
                                       int printing) { document.DrawCircuitEditor(dc, window, printing); };
    g_viewHooks.takeCircuitResults = [](CIzDoc& document) { document.TakeCircuitResults(); };
}
