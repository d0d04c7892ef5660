#pragma once

#include <string>

// Process-wide state of the data files.
extern std::string g_openPath;  // path of the data file being opened

void ResetFileGlobals();
