#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Process-wide state of the run engine. The run-control requests (g_stopRequest, ...) live with
// the document core (app/DocGlobals.h), g_rotatorOn with the link (link/LinkGlobals.h) and
// g_triggerMode with the settings (app/SettingsGlobals.h).

// The view repainted while a run draws: the running loop redraws its live plot.
extern std::int32_t g_runRedrawRequest;
// The run waits where Run ends the wait early (preconditioning, deposition, quiet time, trigger).
extern std::int32_t g_runWaitSkippable;
// Graph Options "Y Freeze during Run": the live current axes are never rescaled. Not stored.
extern std::int32_t g_yFreezeDuringRun;
// A macro is executing: an abort at a level ends the run without its message box.
extern std::int32_t g_macroExecuting;
// The view's double-click mark; a run clears it when it starts.
extern std::int32_t g_dblClickMark;
// The instrument's information text has been read since the program started (command 62).
extern std::int32_t g_infoQueried;
// The instrument's information text (16 characters as the instrument sent them).
extern std::string g_instrumentInfo;
// The A.C. excitation table this program last sent to the instrument, word by word; empty until
// one has been sent. The instrument keeps its table between runs and answers only an identity
// word, which tells neither the scan direction nor every pair of cycle length and amplitude apart.
extern std::vector<std::int32_t> g_acTableSent;

// Where the scan's Reverse Scan went out: the point index of the sweep loop's iteration that sent
// the reverse byte, and the points (a partly received one counted whole) that had reached the input
// by then (the generator turns that many iterations later than two after it). Iteration -1: none
// since the scan began.
struct ReverseSent {
    std::int32_t iteration = -1;
    std::int32_t pointsWaiting = 0;
};
extern ReverseSent g_reverseSent;

void ResetRunGlobals();
