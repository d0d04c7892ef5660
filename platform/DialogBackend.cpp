/*
 * Holds the process-wide, non-owning pointer to the dialog backend; asking for it while it is null
 * throws std::logic_error.
 */
#include "platform/DialogBackend.h"

#include <stdexcept>

namespace plat {

namespace {

DialogBackend* g_dialogBackend = nullptr;

}  // namespace

DialogBackend& CurrentDialogBackend()
{
    if (g_dialogBackend == nullptr) {
        throw std::logic_error("no dialog backend installed");
    }
    return *g_dialogBackend;
}

void InstallDialogBackend(DialogBackend* backend)
{
    g_dialogBackend = backend;
}

}  // namespace plat
