#pragma once

#include <array>
#include <cstdint>
#include <string>

// What the positioner panels know of the stage, shared by every panel and read-out: positions in
// micrometres, written from each position reply and read by the others.

// Last known absolute X, Y, Z of the stepper stage.
extern std::array<double, 3> g_stagePosition;
// Zero of the relative stepper read-outs.
extern std::array<double, 3> g_stageZero;
// 1 when the stepper positions are trusted; 0 makes a panel offer a reset when it opens.
extern std::int32_t g_stageHomed;
// Stepper stage type 0, 1 or 2; type 2 doubles every count sent and halves every position read.
extern std::int32_t g_stageType;
// Length of one period of the stepper controller's position table, nm (16000 for stage type 0,
// 10000 for types 1 and 2).
extern double g_stagePeriod;
// Commanded position of each piezo axis, 0 .. its full range.
extern std::array<float, 3> g_piezoPosition;
// Zero of the relative piezo read-outs.
extern std::array<float, 3> g_piezoZero;

// The inchworm stage of the click-counter panel: each motor runs on a ramp counter that sweeps
// between g_rampMin and a top; every half ramp moves it by one click. The stage reports no
// position: the panel follows the counters and counts the clicks.
// Distance that g_inchwormClicks clicks of each axis cover, um.
extern std::array<float, 3> g_inchwormDistance;
extern std::array<float, 3> g_inchwormClicks;
extern std::uint32_t g_rampMin;
extern std::uint32_t g_rampMax;
// Upper turning point of the X and Y ramps in the present move (Z turns at g_rampMax).
extern std::array<std::uint32_t, 2> g_rampTop;
extern std::array<std::uint32_t, 3> g_rampCounter;
// 1: the click fraction grows with the counter; 0: it grows as the counter falls.
extern std::array<std::int32_t, 3> g_rampPhase;
// Signed clicks since the reverse limit.
extern std::array<std::int32_t, 3> g_clickTotal;
// The probe or substrate current is being measured and shown, and its last value in A.
extern std::int32_t g_probeCurrentShown;
extern std::int32_t g_substrateCurrentShown;
extern float g_probeCurrent;
extern float g_substrateCurrent;

// A current read-out: "%.3e" of the last value while it is being measured, else six blanks.
std::string CurrentReadoutText(std::int32_t shown, float amps);

// The period of a stage type; other types keep `current`.
double StagePeriodOfType(std::int32_t stageType, double current);

// The start-up values.
void ResetPositionerState();
void ResetClickCounterState();
