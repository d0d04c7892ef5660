#pragma once

// Connects the run to the view's paint (which starts a requested run on its drawing context) and
// to the set-up commands that offer to run at once. Called once at start-up; tests call it when
// they want the real run behind a document.
void InstallRunHooks();
