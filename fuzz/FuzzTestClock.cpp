// The simulated stages' in-memory lines (tests/support) move the test's virtual clock; in a fuzz
// target that is the virtual clock its fresh process installed.

#include "platform/Clock.h"
#include "platform/VirtualClock.h"
#include "tests/TestEnvironment.h"

plat::VirtualClock& TestClock()
{
    return dynamic_cast<plat::VirtualClock&>(plat::CurrentClock());
}
