#pragma once

// Connects the mechanism dialog to the view's paint, which opens it on its drawing context after
// Sim > Mechanism. Called once at start-up; tests call it when they want the real dialog behind a
// document.
void InstallSimHooks();
