#include "platform/ProcessState.h"

#include "platform/Clock.h"
#include "platform/MessagePump.h"

namespace plat {

void ResetPlatformState()
{
    InstallClock(nullptr);
    Pump().Reset();
    // The installed UiServices stay: they are the program's wiring, not state, and the test main
    // installs a fresh headless desktop before every test anyway.
}

}  // namespace plat
