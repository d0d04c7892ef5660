#pragma once

// Connects the document core to the link: the first document's detection, detection on request
// and the port opening (app/DocHooks.h). Called once at start-up; tests call it when they want the
// real link behind a document.
void InstallLinkHooks();
