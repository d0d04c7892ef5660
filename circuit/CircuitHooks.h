#pragma once

// Connects the circuit editor to the view's paint: Sim > Mechanism's re-entry, the editor's
// paint and the hand-over of its results. The program and the tests that paint the editor call it.
void InstallCircuitHooks();
