#pragma once

// One entry that puts all process-wide state (the g_* variables of every subsystem and the
// platform layer's own) back to its start-up value. The test fixture calls it before every test.
void ResetGlobalState();
