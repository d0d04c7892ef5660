#pragma once

#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "tests/TestEnvironment.h"

// Script steps for the timed prompts on the virtual clock.

// Waits `milliseconds` in steps of `period`, so that every tick of the prompt comes on time.
inline plat::HeadlessDialogScript& WaitTicks(plat::HeadlessDialogScript& script, unsigned milliseconds,
                                             unsigned period = 200)
{
    for (unsigned waited = 0; waited < milliseconds; waited += period) {
        script.Wait(period);
    }
    return script;
}

// A step's action: lets the prompt's timer run, 100 ms at a time, until the prompt has ended.
inline void UntilEnded(plat::Dialog& dialog)
{
    while (!dialog.IsEnded()) {
        TestClock().Sleep(100);
        plat::Pump().PumpPending();
    }
}
