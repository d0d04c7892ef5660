#include "view/ViewHooks.h"

ViewHooks g_viewHooks;

void ResetViewHooks()
{
    // Assigning a fresh struct empties every entry, including ones added later.
    g_viewHooks = ViewHooks{};
}
