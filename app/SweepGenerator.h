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

// How far a move may pass a limit without turning, in volts.
inline constexpr double kVertexTolerance = 1e-6;

// Moves e by step in the direction (0 down, 1 up), between low and high; true when it turned.
// Inline: a file's rebuild calls it for every point of up to 16,777,216.
inline bool Advance(double& e, std::int32_t& direction, double step, double low, double high)
{
    if (direction == 0) {
        e -= step;
        if (e < low - kVertexTolerance) {
            e = 2.0 * low - e;
            direction = 1;
            return true;
        }
    } else {
        e += step;
        if (e > high + kVertexTolerance) {
            e = 2.0 * high - e;
            direction = 0;
            return true;
        }
    }
    return false;
}

}  // namespace sweep
