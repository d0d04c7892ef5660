#include "app/GlobalState.h"

#include "platform/ProcessState.h"

void ResetGlobalState()
{
    plat::ResetPlatformState();
}
