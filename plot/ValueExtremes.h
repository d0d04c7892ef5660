#pragma once

#include <cstdint>

// The smallest and largest of values[from, end) as one pass in order finds them from min and max
// as given: a value replaces the minimum only when it is smaller (a tie keeps the first, so -0
// and +0 keep their order) and a not-a-number never replaces nor is replaced by a comparison.
// Long ranges are scanned in parts side by side on the worker pool; the parts' results are joined
// in order by the same rule, which gives the same values as the single pass.
void ScanExtremes(const float* values, std::int64_t from, std::int64_t end, float& min, float& max);
