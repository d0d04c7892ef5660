#include "app/RunningMark.h"

#include "app/DocGlobals.h"

CRunningMark::CRunningMark()
{
    ++g_running;
}

CRunningMark::~CRunningMark()
{
    --g_running;
}
