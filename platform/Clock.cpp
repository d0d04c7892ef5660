/*
 * Hands out one process-wide clock: the installed one, or a static real clock while none is
 * installed.
 */
#include "platform/Clock.h"

#include "platform/RealClock.h"

namespace plat {

namespace {
RealClock g_realClock;
Clock* g_installedClock = nullptr;
}  // namespace

Clock& CurrentClock()
{
    return g_installedClock != nullptr ? *g_installedClock : g_realClock;
}

void InstallClock(Clock* clock)
{
    g_installedClock = clock;
}

}  // namespace plat
