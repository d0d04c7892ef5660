#pragma once

// Installs the macro subsystem's entries of the document hooks (g_docHooks): reading and checking a
// macro file named on the command line, and running it.
void InstallMacroHooks();
