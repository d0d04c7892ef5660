#pragma once

// Rounding and grid steps shared by every parameter-set normaliser (the supported series' set and
// the sets of the other series). Fields are single precision; each step widens them, computes in
// double and stores the result as single precision. Grid steps and addends are the single-precision
// values of their decimals widened; every integer part goes through the saturating helper, so NaN
// and infinities give a value, never undefined behaviour.
namespace param_grid {

// The nearest multiple of q, halves away from zero: trunc(x / q + 0.5) * q for x not below 0,
// trunc(x / q - 0.5) * q below 0.
float Nearest(float x, float q);

// Potentials on whole millivolts (q = 0.001 held as single precision).
float Millivolts(float x);

// Tolerance form: trunc(x / g + t) * g with t = 0.1 in single precision: the value moves down onto
// the grid unless it lies within a tenth of a step below the next grid point. The quiet time uses
// it on the 0.1 s grid.
float Tolerance(float x, float g);

// Near-half form: trunc(x / g + 0.49) * g with 0.49 in single precision.
float NearHalf(float x, float g);

// A pulse width on a grid that coarsens with its size, each step on the value the previous left:
// 0.1 ms; above 3 ms 0.5 ms; above 0.1 s 1 ms; above 1 s 10 ms; above 10 s 0.1 s (all with
// tolerance); above 100 s whole seconds by truncation.
float StepWidthLadder(float width);

// Staircase increments: 0.1 ms grid with tolerance, then 0.2 mV between 0.11 and 0.49 mV, 0.5 mV
// between 0.51 and 0.99 mV, whole millivolts with tolerance above 1.01 mV.
float StaircaseIncrement(float increment);

}  // namespace param_grid
