/*
 * Fills three g_docHooks entries with lambdas that forward to the CIzDoc they are given, so
 * callers of the hooks need not name its link methods.
 */
#include "link/LinkHooks.h"

#include "app/DocHooks.h"
#include "app/IzDoc.h"

void InstallLinkHooks()
{
    g_docHooks.detectInstrument = [](CIzDoc& document) { document.DetectInstrument(); };
    g_docHooks.autoDetectInstrument = [](CIzDoc& document, int force, int showErrors) {
        document.AutoDetectInstrument(force, showErrors);
    };
    g_docHooks.openComPort = [](CIzDoc& document) { return document.OpenComPort(); };
}
