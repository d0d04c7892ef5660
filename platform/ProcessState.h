#pragma once

namespace plat {

// Puts every process-wide variable of the platform layer back to its start-up value.
// Tests call ResetGlobalState() (app/GlobalState.h), which calls this first.
void ResetPlatformState();

}  // namespace plat
