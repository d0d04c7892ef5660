#pragma once

namespace plat {

// "Integer part of": truncates toward zero, saturates at the int range, NaN gives 0.
int SaturateToInt(double value);

}  // namespace plat
