#pragma once

#include <cstddef>

// out[i] = scale x (sum over j = 0 .. i of kernel[i - j] x data[j]) for i = 0 .. length - 1, the
// sums taken in double precision through one transform of both sequences together and one
// inverse: O(length log length) however long. `out` may be `data` or `kernel`.
void CausalConvolution(const float* kernel, const float* data, std::size_t length, double scale, float* out);
