/*
 * Rounds parameters onto grids by truncating a step count, after an addend that sets where a value
 * moves up, and multiplying back by the step.
 */
#include "setup/ParamGrid.h"

#include "platform/Saturate.h"

namespace param_grid {

namespace {

double F(float value)
{
    return static_cast<double>(value);
}

float OnGrid(double steps, float g)
{
    return static_cast<float>(plat::SaturateToInt(steps) * F(g));
}

}  // namespace

float Nearest(float x, float q)
{
    const double ratio = F(x) / F(q);
    return OnGrid(x >= 0.0f ? ratio + 0.5 : ratio - 0.5, q);
}

float Millivolts(float x)
{
    return Nearest(x, 0.001f);
}

float Tolerance(float x, float g)
{
    return OnGrid(F(x) / F(g) + F(0.1f), g);
}

float NearHalf(float x, float g)
{
    return OnGrid(F(x) / F(g) + F(0.49f), g);
}

// A width of 0.0037 stays on the first grid, then 7.4 + 0.1 truncates to 7 steps of 0.0005, giving
// 0.0035.
float StepWidthLadder(float width)
{
    width = Tolerance(width, 0.0001f);
    if (F(width) > 0.003) {
        width = Tolerance(width, 0.0005f);
    }
    if (F(width) > 0.1) {
        width = Tolerance(width, 0.001f);
    }
    if (F(width) > 1.0) {
        width = Tolerance(width, 0.01f);
    }
    if (F(width) > 10.0) {
        width = Tolerance(width, 0.1f);
    }
    if (F(width) > 100.0) {
        width = static_cast<float>(plat::SaturateToInt(F(width)));
    }
    return width;
}

float StaircaseIncrement(float increment)
{
    increment = Tolerance(increment, 0.0001f);
    // The limits lie a tenth of a step off the grid points, so single-precision error in 0.0001 or
    // 0.0005 cannot trip them; 0.0003 becomes 0.0002.
    if (F(increment) > 0.00011 && F(increment) < 0.00049) {
        increment = 0.0002f;
    }
    if (F(increment) > 0.00051 && F(increment) < 0.00099) {
        increment = 0.0005f;
    }
    if (F(increment) > 0.00101) {
        increment = Tolerance(increment, 0.001f);
    }
    return increment;
}

}  // namespace param_grid
