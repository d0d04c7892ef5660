/*
 * Counts a long loop in the pump from construction to destruction.
 */
#include "platform/LoopDepthGuard.h"

#include "platform/MessagePump.h"

namespace plat {

LoopDepthGuard::LoopDepthGuard()
{
    Pump().EnterLoop();
}

LoopDepthGuard::~LoopDepthGuard()
{
    Pump().LeaveLoop();
}

}  // namespace plat
