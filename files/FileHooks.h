#pragma once

// Connects the document core to the data-file subsystem: the retrieve of the run journal when a
// document is created (app/DocHooks.h). Called once at start-up.
void InstallFileHooks();
