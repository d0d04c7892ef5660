#pragma once

#include <cstdint>

// The potential of a cyclic or linear sweep as the run generates it, point by point: the step is
// the sample interval on the generator's 0.1 mV grid, every point moves first (so the first point
// lies one step from the initial potential), and a move that passes a limit by more than 1 uV is
// reflected at it and turns. The run labels its points so, and a data file's potentials are
// rebuilt the same way, so that a run and its saved file agree point for point.
namespace sweep {

// The step of one point for a sample interval in volts.
double GeneratorStep(float sampleInterval);

// Moves e by step in the direction (0 down, 1 up), between low and high; true when it turned.
bool Advance(double& e, std::int32_t& direction, double step, double low, double high);

}  // namespace sweep
