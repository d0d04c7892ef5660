#include "files/FileGlobals.h"

std::string g_openPath;

void ResetFileGlobals()
{
    g_openPath.clear();
}
