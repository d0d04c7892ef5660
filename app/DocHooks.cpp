/*
 * Holds the single hook table; a reset replaces it whole, dropping all installed entries at once.
 */
#include "app/DocHooks.h"

DocHooks g_docHooks;

void ResetDocHooks()
{
    g_docHooks = DocHooks{};
}
