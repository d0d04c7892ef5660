#pragma once

// Joins the subsystems to the document and the view: every hook the program runs with. The
// program's entry and the real-window tests install the same set.
void InstallProgramHooks();
